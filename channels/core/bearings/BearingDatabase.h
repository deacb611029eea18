#pragma once
// The bearing data file: a text file beside the program, one bearing per line, fields
// separated by TAB - maker prefix, model, number of rolling elements ("0" when not given)
// and the four defect factors (cage, rolling element, outer race, inner race) as three-
// character base-64 codes. The file is read once into memory and never written.

#include "common/core/Geral.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class BearingDatabase
{
public:
    // The file's name; looked up beside the program in any case of its letters.
    static constexpr const char *FileName = "ZUNOR.dll";

    // One line of the file split into its fields (the codes as written).
    struct Row
    {
        QString maker;
        QString model;
        QString elements;
        std::array<QString, 4> codes;   // FTF, BSF, BPFO, BPFI
    };
    // A maker key (the first three characters of a line, upper case) and its line count.
    struct Maker
    {
        QString key;
        int count = 0;
    };

    // The file (in any case of its name) in firstFolder, else in the other folders given in
    // order; empty when there is none.
    static QString locate(const QString &firstFolder, const QStringList &otherFolders);

    // Reads the file; false (and the database left empty) when it cannot be read.
    bool load(const QString &path);
    // The same from bytes already read (Windows-1252 text, CRLF or LF line ends).
    void loadBytes(const QByteArray &bytes);
    bool isLoaded() const { return m_loaded; }
    // Bearings of the file (its non-empty lines).
    int lineCount() const { return int(m_lines.size()); }

    // Maker keys in sorted order with their counts; a key is grouped whatever the case of
    // its letters in the file.
    const std::vector<Maker> &makers() const { return m_makers; }
    // Items of the maker list: the all-makers entry first, then "KEY (count)".
    QStringList makerItems(const QString &allName) const;
    // The maker key of a maker-list item (empty for the all-makers item 0).
    static QString makerKeyOfItem(int index, const QString &itemText);

    // Search text normalised: upper case, without blanks, "/", "(", ")", "[", "]" and "-".
    static QString normalise(const QString &text);
    // The rows whose normalised model contains the normalised text, in file order; with a
    // maker key only the lines whose first three characters match it in any case. A text
    // that normalises to nothing finds nothing.
    std::vector<Row> search(const QString &text, const QString &makerKey = {}) const;

    // Value of a three-character code (each character "0" + a base-64 digit) as a 16-bit
    // unsigned number; 0 for a field that is no code (shorter, or outside "0".."o").
    static int decodeCode(const QString &code);
    // Element count as shown in the result grid: "?" when it is "0".
    static QString elementsText(const QString &elements);
    // The bearing of a result row: maker (3 characters), model (15), element count (0 when not
    // a number) and the decoded factors.
    static TRol toRol(const Row &row);
    static Row splitLine(const QString &line);

private:
    // A line of m_text: where it starts, its length and its maker key (the first three
    // characters in upper case, packed).
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0;
        std::uint64_t key = 0;
    };
    static std::uint64_t packKey(QStringView text);
    static QString unpackKey(std::uint64_t key);
    QStringView lineText(const Line &l) const { return QStringView(m_text).mid(l.start, l.length); }

    QString m_text;              // the whole file, decoded
    std::vector<Line> m_lines;   // file order
    std::vector<Maker> m_makers;
    bool m_loaded = false;
};
