#pragma once
// The alarm-state file of a measurement configuration in the summary folder: one JSON
// document per configuration, at the configuration's path relative to the base data folder
// with the extension ".json", stating the newest band values of every channel and
// measurement with their alarm levels and states, for programs that watch the machines
// without reading the measurement files.
//
// The document is built from plain inputs (channel names, tab names, the newest trend rows
// with their stored date numbers, the band definitions), never from widgets. Key names and
// state words are fixed texts read by other programs: they are never translated.
//
// States: 0 "Sem Alarme Definido", 1 "Satisfatório", 2 "ATENÇÃO", 3 "Inaceitável" (see
// summaryBandState for the rule of one band). A date's state is the largest of its bands, a
// measurement's state is the state of its newest reported date (a row that cannot be
// reported does not hide the readings below it), a channel's the largest of its
// measurements, the configuration's the largest of its channels.

#include "platform/core/json/JsonFile.h"
#include "signal/core/history/HistoryFile.h"

#include <QString>
#include <string>
#include <vector>

enum class LinkKind;
class TrendTableModel;

namespace AlarmState {

// Key names and state words exactly as other programs read them.
namespace Key {
inline constexpr const char *NomeDoMonitor = "Nome_do_Monitor";
inline constexpr const char *NomeDaConfiguracao = "Nome_da_Configura\u00e7\u00e3o";
inline constexpr const char *Canais = "Canais";
inline constexpr const char *EstadoDaConfiguracao = "Estado_da_Configura\u00e7\u00e3o";
inline constexpr const char *NumeroDoCanal = "Numero_do_Canal";
inline constexpr const char *NomeDoCanal = "Nome_do_Canal";
inline constexpr const char *CaboDoSensor = "Cabo_do_Sensor";
inline constexpr const char *Medidas = "Medidas";
inline constexpr const char *EstadoDoCanal = "Estado_do_Canal";
inline constexpr const char *NormaDaMedida = "Norma_da_Medida";
inline constexpr const char *Data = "Data";
inline constexpr const char *EstadoDaMedida = "Estado_da_Medida";
inline constexpr const char *DataS = "Data_S";
inline constexpr const char *Bandas = "Bandas";
inline constexpr const char *EstadoDaData = "Estado da Data";   // a blank, not an underscore
inline constexpr const char *Alarme1 = "Alarme_1";
inline constexpr const char *Alarme2 = "Alarme_2";
inline constexpr const char *NomeDaBanda = "Nome_da_Banda";
inline constexpr const char *Valor = "Valor";
inline constexpr const char *Estado = "Estado";
} // namespace Key

enum State { NoAlarmDefined = 0, Satisfactory = 1, Attention = 2, Unacceptable = 3 };

// "Sem Alarme Definido", "Satisfatório", "ATENÇÃO", "Inaceitável" (UTF-8); codes outside
// 0..3 are clamped.
const char *stateWord(int state);
// Code of a state word; -1 for any other text.
int stateOf(const QString &word);

// Cable words of channels with a cable check (hardware code 12 or higher).
inline constexpr const char *CaboOk = "CABO OK";
inline constexpr const char *CaboEmCurto = "CABO EM CURTO";
inline constexpr const char *CaboEmAberto = "CABO EM ABERTO";
inline constexpr int FirstCableHardware = 12;

// Newest rows a measurement reports.
inline constexpr int MaxDates = 4;

// The summary folder's rule for one band value, which the monitoring programs that read these
// files rely on: 0 when the band is not active; otherwise 3 at or above level 2, else 2 at or
// above level 1, else 1. A level of 0 counts as a level like any other, so an active band
// whose two levels are 0 is always 3 ("Inaceitável"). The frame's own evaluation
// (Bands::frameLevelState) agrees on levels of 0 but is strict: a value equal to a level is
// not above it there. Compared in
// the single precision the levels and values are kept in, so a value shown equal to a level
// counts as reaching it.
int summaryBandState(bool active, double value, double nivel1, double nivel2);

// One measurement tab of a channel window.
struct TabInput
{
    QString norma;                        // Norma.Nome, such as "V 2kHz 8k"
    bool sinalLido = false;               // the tab holds a reading; tabs without one are left out
    History::Bands bands;                 // names, active flags and levels of the 15 bands
    std::vector<History::Row> newestRows; // newest first, as the trend table holds them; the first
                                          // MaxDates are used
};

struct ChannelInput
{
    int nrCanal = 1;                      // NrCanal
    QString nomeCanal;                    // the point name
    bool cableCheck = false;              // the channel's cable-check box is ticked
    bool cableShort = false;              // this channel's last cable answer: short circuit
    bool cableOpen = false;               // this channel's last cable answer: open cable
    std::vector<TabInput> tabs;           // in page order
};

struct Input
{
    QString monitorName;                  // see monitorName()
    QString configurationName;            // see configurationName()
    int versaoHardware = 0;               // Versao_Hardware
    std::vector<ChannelInput> channels;   // in window order
};

// "Nome_do_Monitor": the collector name for a network link, "Máquina Virtual" for the
// simulator, otherwise empty.
QString monitorName(LinkKind link, const QString &collectorName);

// "Nome_da_Configuração": the folder of the configuration file relative to the base data
// folder, with "\" separators (such as Plant\Pump 1); empty when the configuration does not
// lie below the base folder. The prefix match ignores letter case.
QString configurationName(const QString &diretorioBase, const QString &nomeConfig);

// NomeArquivoAlarmes: the summary folder + the configuration's path relative to the base
// folder with the extension ".json"; empty when no configuration is given, a folder is not
// set or the configuration does not lie below the base folder.
QString alarmFilePath(const QString &summaryFolder, const QString &diretorioBase, const QString &nomeConfig);

// Relative path of path below folder, with "/" separators; empty when path is not below
// folder (or is folder itself). The prefix match ignores letter case; both "/" and "\" are
// accepted as separators.
QString relativeBelow(const QString &folder, const QString &path);

// The newest rows of a trend table (table rows 0.., newest first), at most max.
std::vector<History::Row> newestRows(const TrendTableModel &model, int max = MaxDates);

// The bytes of the whole document, exactly as JsonFile writes a document (the file is
// written from this text directly, without building a JSON tree). A row whose date is not
// a valid date-time, or whose band cell holds text that is not a number, is left out;
// everything else is written.
std::string render(const Input &input);
// The same document as a JSON value.
Json build(const Input &input);

// Builds and writes the document to path (folders created as needed; written to a temporary
// name and renamed over the old file). False with a message in *error when it could not be
// written; an old file is then unchanged.
[[nodiscard]] bool write(const QString &path, const Input &input, QString *error = nullptr);

// True when doc has the root keys of an alarm-state file ("Nome_do_Monitor" and "Canais").
bool isAlarmStateDocument(const Json &doc);

} // namespace AlarmState
