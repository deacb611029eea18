#pragma once
// Global alarms: the alarm levels of one standard band (0 RMS, 1 peak, 2 crest factor) set at
// once in many measurement configurations, in the tabs of one measurement type.
//
// Only these entries of a matching tab object ("Canais"[c]."Abas"[t]) are written:
// "Bandas"."Ativo"[k], "Bandas"."Nivel1"[k], "Bandas"."Nivel2"[k] for the chosen band k, and
// "Filtro" when the filter is to be set. The root keys "FreqFiltroIntegral" and
// "TipoFiltroIntegral" are removed from every configuration processed. Every other key and
// value, and the key order, stay as they were. The history file of every tab whose band was
// set gets the same three entries, so that reports read the new levels.

#include "platform/core/json/JsonFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace GlobalAlarms {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(GlobalAlarms)
};

struct Options
{
    int norma = 2;                // tab mode to change: 1 acceleration, 2 velocity, 0 envelope
    int band = 0;                 // 0 RMS, 1 peak, 2 crest factor
    bool ativa = true;            // the band's active flag to write
    QString nivel1;               // level texts, written as given
    QString nivel2;
    bool ajustarFiltro = false;   // also write the tab's "Filtro"
    QString filtro = QStringLiteral("5");
    bool naoAlterarPrevio = true; // leave a band whose level 1 is already not 0
};

// Why the options cannot run (levels that are not numbers, level 2 below level 1 for an
// active band, a filter frequency outside 0.1..10000 Hz), or an empty text.
QString refusal(const Options &options);

// A tab whose band was set: what names its history file.
struct TabRef
{
    QString channel;    // the channel's "Nome"
    int norma = 0;
    int freqMax = 0;
    int nroPontos = 0;
    Json bandas;        // the tab's "Bandas" as written: completes a history's band arrays
};

struct DocResult
{
    bool valid = false;     // the document is an object (nothing is changed otherwise)
    bool changed = false;   // anything was written or removed
    int tabs = 0;           // tabs of the chosen type examined
    std::vector<TabRef> bandsSet;
};

// Rewrites one configuration document in place.
DocResult apply(Json &doc, const Options &options);

// Sets the band's entries in a history document; false when nothing changed (or the document
// is not an object). tabBandas: the tab's "Bandas" in its configuration; a band array the
// history lacks, or holds shorter than all the bands, is completed with the tab's values.
bool applyToHistory(Json &doc, const Options &options, const Json *tabBandas = nullptr);

// A history's bytes with the band's entries set (applyToHistory), as a write of the whole
// document gives them; a history in the program's own layout has only its band arrays written
// again. nullopt when nothing changes, and (with *notObject set) when the bytes do not hold a
// JSON object.
std::optional<QByteArray> updatedHistory(const QByteArray &bytes, const Options &options, bool *notObject = nullptr,
                                         const Json *tabBandas = nullptr);

enum class FileStatus { Changed, Unchanged, Failed };

struct FileResult
{
    FileStatus status = FileStatus::Failed;
    int tabs = 0;
    int histories = 0;          // history files updated
    QString error;              // Failed: why (names the file)
    QStringList historyErrors;  // histories that could not be read or written
};

// Reads, rewrites and (when changed) saves one configuration, and updates the histories of the
// tabs whose band was set or already held these levels (a history an earlier run could not write
// is completed). All of it through one AtomicWrite::Batch.
FileResult changeFile(const QString &path, const Options &options);

// Every ".CFG9" below folder (any letter case), depth first in listing order.
QStringList configurations(const QString &folder);

// The configuration open in the main window: changed in memory, it is skipped (the next save
// would write the old levels back); unchanged, it is rewritten and the caller reopens it.
struct OpenConfig
{
    QString path;
    bool changed = false;
};

struct RunReport
{
    int files = 0;              // configurations processed
    int changed = 0;            // configurations rewritten
    int tabs = 0;               // tabs of the chosen type examined (the counter)
    int histories = 0;
    QStringList failed;         // "file: reason"
    QStringList historyErrors;
    QString skippedOpen;        // the open configuration, left alone because it has unsaved changes
    bool reopen = false;        // the open configuration was rewritten: reopen it
    bool cancelled = false;
};

// Called after each configuration, one call at a time (from the working threads): (tabs
// counted so far, the file).
using Progress = std::function<void(int tabs, const QString &file)>;

// Changes the files, taken in order by up to threads working threads (0: a few); cancel is
// looked at before each file is taken, so none starts after it. The report lists them in order.
RunReport run(const QStringList &files, const Options &options, const OpenConfig &open = OpenConfig(),
              const std::atomic<bool> *cancel = nullptr, const Progress &progress = Progress(), int threads = 0);

} // namespace GlobalAlarms
