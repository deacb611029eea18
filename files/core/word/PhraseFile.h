#pragma once
// The phrase lists of the report window ("Diagnostico.txt", "Recomenda.txt"): one phrase per
// CSV record. Written as UTF-16LE with a byte-order mark, every phrase quoted; read by its
// byte-order mark (UTF-16LE/BE, UTF-8), else as UTF-8 when it is valid, else as Windows-1252.
// A record split at its commas (an unquoted phrase with commas) is joined back into one phrase.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PhraseFile {

QString decodeText(const QByteArray &bytes);
QStringList parse(const QByteArray &bytes);   // empty records are dropped
QByteArray serialize(const QStringList &phrases);   // empty phrases are dropped

// Missing or unreadable file: an empty list.
QStringList read(const QString &path);
// Atomic: a failure keeps the old file and gives the reason.
[[nodiscard]] bool write(const QString &path, const QStringList &phrases, QString *error = nullptr);

} // namespace PhraseFile
