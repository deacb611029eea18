#pragma once
// The orbit file (.Orbita): INI text in Windows-1252 with CRLF line ends, sections "Geral",
// "Fase" (once-per-revolution marks), "Notas" (the five notes of the orbit chart) and
// "Tempo1"/"Tempo2" (the raw sinais of both channels).
//
// Samples are coded with the two-character sample code against "MaxP", the largest absolute
// sample of both channels, taken when the file is written. Marks are coded against 16000;
// indices the code cannot carry are written, together with all the others, as a decimal
// list under SignalFile::MarkListKey, which readers prefer.
//
// A save writes the whole file afresh (nothing of a longer earlier file survives); reading
// never writes.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

class IniFile;

namespace OrbitFile {

inline constexpr int NoteCount = 5;

struct Note
{
    QString text;      // multi-line ("\n" between lines); an empty text is not stored
    int x = 500;       // label position in chart pixels
    int y = 40;
    bool show = false;
};

struct Record
{
    QString nome;                 // the reading's file name ("Nome")
    QString dataText;             // date and time as text; kept as read, never parsed
    QString rpm = QStringLiteral("0");   // speed text with the user's decimals
    int norma = 1;                // 1 acceleration, 2 velocity, 3 the sensor's unit
    int taqu = 0;                 // maximum-frequency item
    int pontos = 0;               // line-count item; the block has 2^(pontos + 10) samples
    bool acel = true;
    std::vector<int> marks;       // once-per-revolution sample indices
    std::array<Note, NoteCount> notes{};
    std::array<std::vector<float>, 2> sinais;   // raw signal of channels 1 and 2, in the mode's unit

    Record();
};

enum class Status { Ok, Missing, Unreadable, Damaged };

struct ReadResult
{
    Status status = Status::Missing;
    Record record;
    float maxP = 0.0f;       // full scale found in the file
    bool damaged = false;    // characters outside the code were met (what follows them is dropped)
    QString error;           // a message for the user when status is not Ok
    bool ok() const { return status == Status::Ok; }
};

// Full scale of the stored samples: the largest absolute sample of both channels.
float fullScale(const Record &record);

// Fills an empty document with the record, in the file's key order.
void encode(IniFile &doc, const Record &record);
QByteArray toBytes(const Record &record);

ReadResult read(const QString &path);
ReadResult readBytes(const QByteArray &bytes);
ReadResult readDocument(const IniFile &doc);

// Atomic: the folder is created when missing; on failure the old file stays and *error says why.
[[nodiscard]] bool write(const QString &path, const Record &record, QString *error = nullptr);

// The folder part of an orbit reading's path made from user-typed sensor names: path
// separators, ".." and characters that folders cannot hold become "_".
QString safeFolderName(const QString &name);

} // namespace OrbitFile
