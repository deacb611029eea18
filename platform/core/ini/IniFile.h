#pragma once
// INI-style text files (settings, signal, balancing, orbit and collector files).
//
// Order-preserving; section and key look-ups ignore letter case; values are raw
// (no quoting, no escaping, no trimming beyond the blanks around "="); lines the
// program does not touch are written back byte for byte; new lines end in CRLF.
// Saving goes through AtomicWrite: a failed write leaves the old file intact.
//
// Reading follows the Windows profile reader: the first of two sections or keys of the
// same name wins, spaces and tabs around names and values are dropped, a line starting
// with ";" is a comment and a line without "=" holds no key. Values keep quotes, ";",
// "#" and "\" as they are. Lines end in CRLF, LF or a lone CR.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class IniFile
{
public:
    enum class Encoding {
        Windows1252,          // single-byte data files (signal, balancing, orbit, collector files)
        Utf8,                 // written UTF-8
        Utf8OrWindows1252     // read: UTF-8 when the bytes are valid UTF-8, else Windows-1252; written UTF-8
    };

    explicit IniFile(Encoding encoding = Encoding::Windows1252);
    ~IniFile();
    IniFile(const IniFile &);
    IniFile &operator=(const IniFile &);
    IniFile(IniFile &&) noexcept;
    IniFile &operator=(IniFile &&) noexcept;

    // Reads a file. A missing file gives an empty document and true; an unreadable
    // one gives false and a message in *error (the document is then empty).
    bool load(const QString &path, QString *error = nullptr);
    void loadFromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;
    // Atomic save (temporary file in the same folder, renamed over the old one).
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr) const;

    Encoding encoding() const;

    QStringList sections() const;                 // in file order, as spelled in the file
    QStringList keys(const QString &section) const;
    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;

    QString value(const QString &section, const QString &key, const QString &def = QString()) const;
    int valueInt(const QString &section, const QString &key, int def) const;        // def when absent or not a number
    // Decimal, or hexadecimal as "$1F" / "0x1F" (valueInt too); wide enough for colour values
    // such as 4278190095.
    qint64 valueInt64(const QString &section, const QString &key, qint64 def) const;
    double valueDouble(const QString &section, const QString &key, double def) const; // reads "." and ","
    bool valueBool(const QString &section, const QString &key, bool def) const;      // "0" false, other numbers true

    // Changes only the line of that key (or appends the key after the last key of its
    // section, creating the section at the end of the file when needed, set apart by a
    // blank line). A line break inside a value or name is stored as a blank, so that it
    // cannot start a line of its own.
    void setValue(const QString &section, const QString &key, const QString &value);
    void setInt(const QString &section, const QString &key, int value);
    void setBool(const QString &section, const QString &key, bool value);          // writes "1" / "0"

    // Remove every line of the key (and every section of that name), so that no
    // duplicate further down takes their place.
    void removeKey(const QString &section, const QString &key);
    void removeSection(const QString &section);
    void clear();

private:
    struct Data;
    std::unique_ptr<Data> d;
};
