#pragma once
// The history of one measurement tab as the signal frame uses it: the trend table model,
// the history file (.HST9), the automatic-band history (.HSTABA), the rebuild from the
// signal files, the update of the band values, row removal and the housekeeping of old
// signal files. Questions and messages go through a Prompter; no widgets.
//
// Long operations (RefazHistorico, AtualizaTendencia, the housekeeping) set the busy flag:
// while it is set the frame keeps its tab and window from closing and refuses an
// acquisition, and every further operation here is refused.

#include "signal/core/history/HistoryLayout.h"
#include "signal/core/history/HistoryOps.h"
#include "signal/core/history/TrendTableModel.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Prompter;
struct TDados;

class TabHistory : public QObject
{
    Q_OBJECT
public:
    // Values of one saved reading (TDados): date, speed, temperature and the 15 band values.
    struct Reading
    {
        double dataHora = 0;
        double rpm = 0;
        double temperatura = 0;
        std::array<double, History::BandCount> bandas{};

        static Reading from(const TDados &dados);
    };

    // What the frame's signal reader computes from a signal file for the update of the values.
    struct Evaluated
    {
        double dataHora = 0;
        double rpm = 0;
        double temperatura = 0;
        std::array<double, History::BandCount> bandas{};
        std::vector<double> automaticas;     // values of the automatic bands
    };
    using SignalEvaluator = std::function<std::optional<Evaluated>(const QString &signalPath)>;

    enum class Outcome { Done, Failed, Cancelled, Busy };

    explicit TabHistory(QObject *parent = nullptr);
    ~TabHistory() override;

    // DiretorioDeDados (the tab data folder) and Norma.Nome (the tab name). Another tab while
    // an operation runs (a configuration opened meanwhile) cancels that operation.
    void setTab(const QString &dataFolder, const QString &tabName);
    QString dataFolder() const { return m_dataFolder; }
    QString nomeHistorico() const { return m_historyPath; }
    QString nomeHistoricoCPB() const;
    // While a path is set aside, the history is read and written there instead of the tab's
    // file (nomeHistorico() still names the tab's file): a rebuild builds the new history
    // aside and replaces the tab's file with it in one step at the end. Empty: the tab's file
    // again; another tab (setTab) drops it as well.
    void setAside(const QString &path);
    QString asidePath() const { return m_aside; }
    QString bkpFolder() const;

    // Path of the configuration relative to the base data folder, as stored ("\" separators).
    void setNomeConfig(const QString &storedRelative) { m_nomeConfig = storedRelative; }
    QString nomeConfig() const { return m_nomeConfig; }
    // The base data folder and the backup folder of the preferences (empty: the trash).
    void setFolders(const QString &diretorioBase, const QString &backupFolder);
    void setBands(const History::Bands &bands);
    const History::Bands &bands() const { return m_model->bands(); }
    // Levels of the automatic bands, written into the .HSTABA by the update.
    void setAutomaticLevels(const std::vector<double> &ala1, const std::vector<double> &ala2);

    TrendTableModel *model() const { return m_model; }
    bool tabelaDesatualizada() const { return m_model->isOutOfDate(); }

    bool isBusy() const { return m_busy; }
    // Asks the running long operation to stop at its next file.
    void cancel() { *m_cancel = true; }

    // Loads the table from the history file. A damaged file is reported and left in place;
    // it is copied aside before anything is written over it. True when the table has rows.
    bool AbreHistorico(Prompter &prompter);

    // Adds the row of a saved reading at the top of the table and appends it to the file.
    // When the file cannot be written the row stays in the table, marked out of date, so
    // that the next table save writes it.
    bool SalvaLinhaHistorico(const Reading &reading, Prompter &prompter);

    // Writes the table back (oldest first) with the band arrays; only when the file exists.
    bool SalvaTabela(Prompter &prompter);

    // Keeps the file as the next numbered backup, then empties its rows and the table.
    bool LimpaHistorico(Prompter &prompter);

    // Builds a new history from the tab folder's signal files (sorted by date), after a
    // numbered backup of the old file; then, with an evaluator, updates the values.
    // Cancelled leaves the old file and the table untouched; Failed without a data folder.
    Outcome RefazHistorico(Prompter &prompter, const History::Progress &progress = {},
                           const SignalEvaluator &evaluate = {});

    // The same with the signal files read and evaluated in a worker thread (the evaluator must
    // touch nothing but its own copies); the rows and values are applied and messages go to
    // Prompter::instance() in this object's thread. Progress arrives as progressChanged, the
    // end as refazFinished. False (nothing started) while another operation runs.
    bool RefazHistoricoAsync(const SignalEvaluator &evaluate = {});

    // Re-reads the signal file of every row (newest first), writes speed, temperature and
    // band values into the table and the automatic-band values into the .HSTABA, then saves.
    // Cancelled leaves the table and the files untouched.
    Outcome AtualizaTendencia(const SignalEvaluator &evaluate, Prompter &prompter,
                              const History::Progress &progress = {});

    // The same with the signal files read and evaluated in a worker thread (the evaluator must
    // touch nothing but its own copies); the values are applied in this object's thread.
    // Progress arrives as progressChanged, the end as atualizaFinished. False (nothing
    // started) while another operation runs.
    bool AtualizaTendenciaAsync(const SignalEvaluator &evaluate);

    // Removes table row `linha` (0 = newest) with its signal file. The signal file is first
    // copied into the backup folder (or moved to the trash without one); when that fails the
    // file and the row stay and the user is told. The table is then out of date.
    bool RemoveLinha(int linha, bool confirm, Prompter &prompter);

    // Date of table row `linha`; 0 when there is none.
    double Get_Data_Tend(int linha) const { return m_model->dateAt(linha); }
    // Signal file of a row (empty when it has no date); the file may not exist.
    QString signalFileOf(int linha) const;

    // Housekeeping. Each returns the signal files moved into BKP. An age is `count` days, or
    // `count` calendar months when `months` (the item "Meses", index 0 of the age lists).
    QStringList EliminaEspectros(int count, bool months);
    // Removes rows older than the period (with their files moved into BKP) after a dated copy
    // of the history file in BKP; without that copy nothing is removed or saved.
    QStringList EliminaLinhas(int count, bool months, Prompter &prompter);
    QStringList FazPilha(int n);
    // "Arquivo de Backup = <size>"
    QString MostraTamanhoBKP() const;

signals:
    void busyChanged(bool busy);
    void progressChanged(int done, int total);
    void refazFinished(TabHistory::Outcome outcome);
    void atualizaFinished(TabHistory::Outcome outcome);

private:
    class Busy;
    // What the evaluator gave for each signal file, in the order asked; nullopt when the file
    // is missing or does not read.
    using Evaluations = std::vector<std::optional<Evaluated>>;
    struct WorkerResult
    {
        History::ScanResult scan;
        Evaluations evaluations;   // table rows, newest first
        bool cancelled = false;
    };
    // Evaluates the files (paths may be empty or missing); false when cancelled.
    static bool evaluateAll(const QStringList &paths, const SignalEvaluator &evaluate, Evaluations &out,
                            const History::Progress &progress);
    QStringList rowSignalFiles() const;   // newest first
    QFuture<WorkerResult> runWorker(std::function<WorkerResult(const History::Progress &)> work);
    Outcome applyValues(const Evaluations &evaluations, Prompter &prompter);
    bool progressOk(const History::Progress &progress, int done, int total);
    void warn(Prompter &prompter, const QString &text);
    QStringList moveByLimit(double limit);
    bool saveTable(Prompter &prompter);
    Outcome applyRebuild(History::ScanResult &&scan, Prompter &prompter, const Evaluations *evaluations);
    void setBusy(bool busy);
    Outcome updateValues(const SignalEvaluator &evaluate, Prompter &prompter, const History::Progress &progress);

    TrendTableModel *m_model;
    QString m_dataFolder;
    QString m_historyPath;
    QString m_aside;
    QString historyFile() const { return m_aside.isEmpty() ? m_historyPath : m_aside; }
    QString m_nomeConfig;
    QString m_diretorioBase;
    QString m_backupFolder;
    std::vector<double> m_ala1, m_ala2;
    bool m_busy = false;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    QFuture<WorkerResult> m_worker;   // the worker of RefazHistoricoAsync and AtualizaTendenciaAsync
    History::Layout::Known m_known;   // the rows of the history file as last loaded or appended to
};
