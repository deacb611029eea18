#pragma once
// One run of a history report: the walk of the chosen folders, the evaluation of every history
// file (and, for the audio report, every recording) met, and the rows of the chosen kind written
// into a ReportTableModel, with the counters and the machine statistics of the run.
//
// A report only reads: no configuration, history or other file is ever written. The walk goes
// depth first (the files of a folder by name, then its subfolders by name); each configuration
// (.CFG9) names the history files of its tabs, <folder>/<channel Nome>/<tab>/<tab>.HST9.
// Between files the run calls its tick, which may stop it; whatever was counted and written
// until then stays.

#include "files/core/report/HistoryEvaluation.h"
#include "files/core/report/ReportTableModel.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace HistReport {

enum class Kind {
    Padrao1 = 0,      // "Relatório Padrão 1": every reading of a tab in the window
    Padrao2,          // "Relatório Padrão 2": one row per point, a column per unit
    Padrao3,          // "Relatório Padrão 3": one row per history with its alarm lists
    Crescimento,      // "Relatório de crescimento"
    ErrosAlarmes,     // "Verificar Erros de Alarmes"
    ForaDaMedia,      // "Pontos Fora da Média"
    Audio,            // "Arquivos de Áudio"
};
constexpr int KindCount = 7;

// The kind's caption as the report list shows it (translated).
QString kindCaption(Kind kind);
// Columns of the grid, the hidden configuration column included.
int columnCount(Kind kind);

struct Options
{
    Kind kind = Kind::Padrao2;
    bool incluiNiveis = true;      // "Incluir níveis de alarmes" (kinds 0 and 2)
    bool soMaqAla = false;         // "Só Máquinas Alarmadas" (kinds 0 to 2): histories of grade 2 and up
    bool apenasAla = false;        // "Só parâmetros alarmados" (kind 0): only band values above level 1
    bool ultimaMedida = false;     // "Apenas última medida" (kind 0): only the reported reading
    bool acel = true, vel = true, env = true;
    QDate inicio, fim;
};

// "<kind caption> <start> a <end>" with short dates.
QString reportTitle(const Options &options);

struct Counters
{
    int lidos = 0;     // "Arquivos Lidos": histories that took part or could not be parsed, recordings listed
    int erros = 0;     // "Arquivos com Erros": findings of kinds 3 to 5
};

// Machines met and their grades (the highest grade of their histories).
struct Statistics
{
    int machines = 0;
    std::array<int, 4> perGrade{};   // index = grade 0..3
};

class Run
{
public:
    // base: the base data folder (paths of rows and machines are relative to it).
    Run(ReportTableModel &model, const Options &options, const QString &diretorioBase);

    // Called after every file; returns false to stop the run.
    using Tick = std::function<bool()>;
    void setTick(Tick tick) { m_tick = std::move(tick); }
    // Told the folder of every configuration met (for the status pane).
    void setFolderListener(std::function<void(const QString &)> f) { m_onFolder = std::move(f); }

    // Starts the model over with the title.
    void begin();
    // Walks one folder tree (full path). False when the run was stopped.
    bool walk(const QString &folder);
    // Evaluates one history file or recording (full path) with the configuration path its rows
    // carry; the kind decides which files count.
    void evaluateFile(const QString &path);
    // Collapses the empty rows left between blocks and hands the last rows to the views.
    void finish();

    bool stopped() const { return m_stopped; }
    Counters counters() const { return m_counters; }
    Statistics statistics() const;
    // The configuration path rows carry from now on (relative to the base folder).
    void setConfigPath(const QString &relative) { m_config = relative; }

    // The folders to walk: the one selected in the browser, or the route folder list (lines
    // relative to the base folder; empty lines and folders that do not exist left out, lines
    // that lead outside the base folder refused and named in *refused).
    static QStringList sourceFolders(const QString &diretorioBase, bool useList, const QString &selected,
                                     const QStringList &listLines, QStringList *refused = nullptr);

private:
    struct Machine
    {
        QString name;
        int grade = 0;
        bool pathWritten = false;
        int headerRow = -1;                  // kinds 1 and 2: the date row
        std::map<QString, int> pointRows;    // kind 1: row of each point
        int lastRow = -1;                    // the machine's last row so far
    };

    bool tick();
    void walkFolder(const QString &folder, int depth);
    void readConfiguration(const QString &path);
    void evaluateHistory(const QString &path);
    void evaluateRecording(const QString &path);
    bool typeWanted(MeasureType type) const;
    Machine &machine(const QString &name, bool *isNew);
    int addRow();
    void writePathRows(Machine &m);
    void writeMachineHeader(Machine &m, const Evaluation &e);
    QString relative(const QString &path) const;
    QString valueText(double v) const;

    void rowsPadrao1(Machine &m, const Evaluation &e);
    void rowsPadrao2(Machine &m, const Evaluation &e, const QString &point);
    void rowsPadrao3(Machine &m, const Evaluation &e, const QString &point);
    void rowsFindings(Machine &m, const std::vector<Finding> &findings, const QString &point);

    ReportTableModel &m_model;
    Options m_options;
    QString m_base;
    Window m_window;
    Tick m_tick;
    std::function<void(const QString &)> m_onFolder;
    std::vector<Machine> m_machines;
    std::map<QString, std::size_t> m_machineIndex;
    Counters m_counters;
    QString m_config;
    HistoryData m_data;
    double m_reportedDate = 0;
    bool m_stopped = false;
};

} // namespace HistReport
