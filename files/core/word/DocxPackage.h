#pragma once
// A word-processor document (.docx, an OOXML package) that the report appends blocks to.
//
// load() reads a template package; the append functions add tables, pictures, paragraphs and
// page breaks at the end of the body (before the final section properties), registering each
// picture's relationship and content type; save() writes the whole package atomically.
// The template file itself is only read.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace Docx {

struct Run
{
    QString text;
    bool bold = false;
};

// One table cell: runs of text, or a picture appended by addPicture() (its drawing XML).
struct Cell
{
    std::vector<Run> runs;
    QByteArray drawing;
};

class Package
{
public:
    // Reads a package from a file or from bytes. False with a translated message naming the
    // file when it is not a document (not a package, or a package without a well-formed main part).
    bool load(const QString &path, QString *error = nullptr);
    bool loadBytes(const QByteArray &bytes, const QString &name, QString *error = nullptr);
    bool isLoaded() const { return !m_entries.empty(); }

    // Stores a picture (bytes of a PNG or JPEG) in the package and returns the drawing XML that
    // shows it at the given size in pixels (96 per inch, scaled down to the text width).
    QByteArray addPicture(const QByteArray &bytes, const QString &extension, QSize pixels);

    void appendTable(const std::vector<std::vector<Cell>> &rows);
    void appendParagraph(const std::vector<Run> &runs = {});
    void appendDrawingParagraph(const QByteArray &drawing);
    void appendPageBreak();

    // The package as .docx bytes.
    QByteArray bytes(QString *error = nullptr) const;
    // Writes the package to path atomically: a failure keeps the previous file.
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr) const;

    // Entry access, for tests and the fuzz target.
    QByteArray entry(const QString &name) const;
    QByteArray documentXml() const { return entry(m_main); }

private:
    struct Entry
    {
        QString name;
        QByteArray data;
    };
    Entry *find(const QString &name);
    void insertBody(const QByteArray &xml);

    std::vector<Entry> m_entries;
    QString m_main;            // "word/document.xml" or what the package relationships name
    QString m_mainRels;        // relationships part of the main part
    qsizetype m_insertAt = 0;  // offset in the main part where blocks go
    int m_nextId = 1;          // for drawing ids and relationship ids
    bool m_wDeclared = true;   // the main part binds the prefix w to the word namespace
};

// Escapes text for an XML element.
QByteArray xmlText(const QString &text);

} // namespace Docx
