#pragma once
// The signal file of one reading (YYMMDD_hhmmss.ZUNO8): INI text in Windows-1252 with
// CRLF line ends, sections "Geral", "Fase", "Notas" and "Tempo".
//
// SignalFile::read is a pure reader (path -> reading): it never writes to the file, so
// the history rebuild, the cascade view and the file browser can call it without a
// window and on read-only media. SignalFile::write updates "Geral" key by key (keys it
// does not own, such as "Coletor" or unknown ones, survive) and rewrites "Fase",
// "Notas" and "Tempo" whole, so a shorter signal or fewer marks or notes leave no
// stale keys behind.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class IniFile;

namespace SignalFile {

// One note of the spectrum (a row of the notes grid).
struct Note
{
    int index = 0;          // i of the keys Nota<i>, X<i>, Y<i>, Show<i> (grid row - 1)
    QString text;           // multi-line text ("\n" between lines)
    int x = 500;
    int y = 1;              // default 40 * index + 1
    bool show = false;
};

struct Reading
{
    // Section "Geral"
    QString nomeConfig;      // stored relative path of the configuration ("\" separators)
    QString nome;            // the file's own name with extension
    double dataHora = 0.0;   // date-time float; 0 when absent or unreadable
    QString sensi;           // sensitivity text as written by the channel window
    int ganho = 0;           // gain item 0..5
    float pico = 0.0f;       // peak, also the full scale of the samples
    float rms = 0.0f;
    float rpm = 0.0f;
    float temperatura = 0.0f;   // written with the user's decimals; 0 when not a number
    int norma = 0;           // mode 0..3
    int np = 0;              // line-count item
    int fq = 0;              // maximum-frequency item
    bool acel = true;        // the reading was taken with an accelerometer
    QString coletor;         // portable collector (empty for readings of the link)

    std::vector<int> marks;      // once-per-revolution sample indices, increasing
    std::vector<Note> notes;     // in index order
    std::vector<float> samples;  // the averaged waveform in the mode's unit

    // Crest factor as the reader derives it (peak / RMS, 0 when RMS is 0).
    float crestFactor() const { return rms != 0.0f ? pico / rms : 0.0f; }
};

enum class Status {
    Ok,
    Missing,      // no such file
    Unreadable,   // the file exists but could not be read
    NoDate,       // "Data" absent, zero or not a date: nothing else is taken from the file
    NoSignal      // header read, but "Sinal1" missing or empty (no waveform)
};

struct ReadResult
{
    Status status = Status::Missing;
    Reading reading;          // filled as far as the status allows
    bool dateWasText = false; // "Data" held a date-time text instead of a number
    bool damaged = false;     // characters outside the code were met: what follows them was skipped
    bool blockKnown = false;  // "NP" (0..5) and "FQ" (0..9) are present and inside their tables
    QString error;            // a message for the user when status is Missing or Unreadable
    bool ok() const { return status == Status::Ok; }
};

// Reads a signal file. Never writes to it.
ReadResult read(const QString &path);
// Same, from the bytes of a file (used by the fuzz target and by callers that hold the bytes).
ReadResult readBytes(const QByteArray &bytes);
// Same, from an already loaded document.
ReadResult readDocument(const IniFile &doc);

// The file name of a reading: YYMMDD_hhmmss.ZUNO8.
QString fileName(double dataHora);

// Fills a document the way the writer does: "Geral" updated key by key, "Fase", "Notas"
// and "Tempo" cleared and rewritten. False with *error when the waveform cannot be coded
// (no samples).
bool encode(IniFile &doc, const Reading &reading, QString *error = nullptr);

// Writes a reading into path (folder created when missing; an existing file is updated,
// see above). Atomic: on failure the old file is unchanged and *error holds a message.
[[nodiscard]] bool write(const QString &path, const Reading &reading, QString *error = nullptr);
// What write() puts into path (the folder made when missing): false with *error when it cannot.
[[nodiscard]] bool bytesFor(const QString &path, const Reading &reading, QByteArray *bytes, QString *error = nullptr);

// Old files may hold "Data" as a date-time text: replace it with the number. Only this
// key is touched. Returns false (file unchanged) when there is nothing to replace or the
// write fails; callers ignore the result.
[[nodiscard]] bool storeDateAsNumber(const QString &path, double dataHora);
// Writes [Geral] "RPM" = text into an existing signal file, every other line kept; false when the
// file is missing or could not be written (the old file then stays as it was).
[[nodiscard]] bool storeRpm(const QString &path, const QString &text);

// Full scale used for the once-per-revolution indices of section "Fase".
constexpr float MarkFullScale = 16000.0f;
// Largest mark index the two-character code can carry (code 33855 = 16000 + 17855).
constexpr int MaxCodedMark = 17855;
// Decimal list of every mark, written beside the coded "K0x" keys when some index is too
// large for the code; readers prefer it.
inline constexpr char MarkListKey[] = "K0Lista";

} // namespace SignalFile
