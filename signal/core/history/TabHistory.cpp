/*
 * Keeps one tab's history table and its file in step, and runs the operations that change both:
 * save a reading, rebuild, recompute values, remove rows and move old signal files. The table
 * counts rows from the newest, while the file functions take them oldest first, so evaluations are
 * gathered in table order and index conversions matter throughout. Work that must reach the disk
 * goes through the History functions first, and the table usually follows only on success. Long
 * operations share one busy flag and one cancel flag; the asynchronous ones do file reading in a
 * worker and apply the results back in this object's thread.
 */
#include "signal/core/history/TabHistory.h"

#include "common/core/FastCopy.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using History::Row;

// Sets the busy flag for the lifetime of a long operation.
class TabHistory::Busy
{
public:
    // The flag is read before it is set, so a guard made while another operation runs gets
    // acquired() == false and its destructor leaves the first operation's flag alone. Callers must
    // check acquired() before doing anything.
    explicit Busy(TabHistory &h) : m_h(h), m_acquired(!h.m_busy)
    {
        if (m_acquired)
            m_h.setBusy(true);
    }
    ~Busy()
    {
        if (m_acquired)
            m_h.setBusy(false);
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
    bool acquired() const { return m_acquired; }

private:
    TabHistory &m_h;
    bool m_acquired;
};

TabHistory::Reading TabHistory::Reading::from(const TDados &dados)
{
    Reading r;
    r.dataHora = dados.DataHora;
    r.rpm = dados.RPM;
    r.temperatura = dados.Temperatura;
    for (int i = 0; i < History::BandCount; ++i)
        r.bandas[std::size_t(i)] = dados.Bandas[std::size_t(i)];
    return r;
}

TabHistory::TabHistory(QObject *parent) : QObject(parent), m_model(new TrendTableModel(this)) {}

TabHistory::~TabHistory()
{
    // The worker posts to this object: it must end first.
    *m_cancel = true;
    // m_worker is reset to an empty future once a result was taken, and an empty one is not valid,
    // so the wait happens only for a worker whose result is still outstanding.
    if (m_worker.isValid())
        m_worker.waitForFinished();
}

// The cancel flag is cleared at both ends of an operation: a cancel left from an earlier one
// cannot stop the next. Clearing comes before the signal, so a cancel requested by a slot of
// busyChanged is kept.
void TabHistory::setBusy(bool busy)
{
    m_busy = busy;
    *m_cancel = false;
    emit busyChanged(busy);
}

// The comparison with the old folder and path has to come before they are overwritten. Setting the
// same tab again neither cancels a running operation nor drops m_aside.
void TabHistory::setTab(const QString &dataFolder, const QString &tabName)
{
    const QString path = History::historyPath(dataFolder, tabName);
    // A running operation read the old tab's files: its rows must not land in the new tab's history.
    if (m_busy && (path != m_historyPath || dataFolder != m_dataFolder))
        cancel();
    if (path != m_historyPath)
        m_aside.clear();
    m_dataFolder = dataFolder;
    m_historyPath = path;
}

void TabHistory::setAside(const QString &path)
{
    m_aside = path;
}

QString TabHistory::nomeHistoricoCPB() const
{
    return History::abaHistoryPath(m_historyPath);
}

QString TabHistory::bkpFolder() const
{
    return QDir(m_dataFolder).filePath(QStringLiteral("BKP"));
}

// RemoveLinha copies a signal file to the backup folder only when both folders are set and the
// file lies below diretorioBase; otherwise the file goes to the trash.
void TabHistory::setFolders(const QString &diretorioBase, const QString &backupFolder)
{
    m_diretorioBase = diretorioBase;
    m_backupFolder = backupFolder;
}

void TabHistory::setBands(const History::Bands &bands)
{
    m_model->setBands(bands);
}

// The levels are only stored here; they reach the automatic-band file when applyValues next writes
// it.
void TabHistory::setAutomaticLevels(const std::vector<double> &ala1, const std::vector<double> &ala2)
{
    m_ala1 = ala1;
    m_ala2 = ala2;
}

QString TabHistory::signalFileOf(int linha) const
{
    return History::signalFilePath(m_dataFolder, Get_Data_Tend(linha));
}

QString TabHistory::MostraTamanhoBKP() const
{
    return History::bkpCaption(m_dataFolder);
}

// The flag is tested again after the callback because the callback may itself lead to a cancel,
// for example by processing events. Without a callback the flag alone decides.
bool TabHistory::progressOk(const History::Progress &progress, int done, int total)
{
    if (*m_cancel)
        return false;
    if (progress && !progress(done, total))
        return false;
    return !*m_cancel;
}

void TabHistory::warn(Prompter &prompter, const QString &text)
{
    prompter.warning(tr("Atenção"), text);
}

// Rows that could be read are shown even when the file is damaged, so the result can be true
// together with a warning. False means that the table is empty, whatever the reason. What the read
// learnt of the file is kept in m_known for later appends.
bool TabHistory::AbreHistorico(Prompter &prompter)
{
    History::ReadResult r = History::readTable(historyFile(), &m_known);
    m_model->setRows(std::move(r.rows));
    if (r.status == JsonFile::Status::Damaged || r.status == JsonFile::Status::Unreadable || r.partial()) {
        QString text = tr("O histórico %1 não pôde ser lido por inteiro.").arg(QDir::toNativeSeparators(m_historyPath));
        if (!r.error.isEmpty())
            text += u'\n' + r.error;
        text += u'\n' + tr("O arquivo será guardado como cópia numerada antes de qualquer gravação.");
        warn(prompter, text);
    }
    return m_model->rowCount() > 0;
}

// Returns false without a message while another operation runs; a failed write does warn. Numbers
// are stored as formatted text, since a row holds the texts of its cells.
bool TabHistory::SalvaLinhaHistorico(const Reading &reading, Prompter &prompter)
{
    if (m_busy)
        return false;
    Row row;
    row.data = reading.dataHora;
    row.ativo = true;
    row.rpm = NumberFormat::format(reading.rpm);
    row.temperatura = NumberFormat::format(reading.temperatura);
    for (int i = 0; i < History::BandCount; ++i)
        row.bandas[std::size_t(i)] = NumberFormat::format(reading.bandas[std::size_t(i)]);

    // The file first: a row the file did not take is not shown either, so the reading stays
    // unsaved as a whole and the next save adds it again.
    const History::WriteResult w = History::appendRow(historyFile(), row, m_nomeConfig, m_model->bands(), &m_known);
    if (!w.ok) {
        warn(prompter, w.error);
        return false;
    }
    // This applies the same rule as appendRow: dates naming one signal file mean one row. Skipping
    // it would show two rows where the file has one. The search stops at the first match.
    int same = -1;
    for (int i = 0; i < m_model->rowCount() && same < 0; ++i)
        if (History::sameSignalFile(m_model->dateAt(i), row.data))
            same = i;
    if (same >= 0)
        m_model->replaceRow(same, TrendTableModel::tableRow(row));   // the reading was saved again over its file
    else
        m_model->insertByDate(row);
    // A backup path on a successful save means that the old file did not parse and was started
    // anew, so the user is told where the copy is.
    if (!w.backupPath.isEmpty())
        warn(prompter, tr("O histórico %1 estava danificado e foi guardado em %2.")
                           .arg(QDir::toNativeSeparators(m_historyPath), QDir::toNativeSeparators(w.backupPath)));
    return true;
}

bool TabHistory::SalvaTabela(Prompter &prompter)
{
    if (m_busy)
        return false;
    return saveTable(prompter);
}

// Does not test the busy flag, because operations that hold it end by calling this; SalvaTabela is
// the entry that refuses while busy.
bool TabHistory::saveTable(Prompter &prompter)
{
    const History::WriteResult w =
        History::saveRows(historyFile(), m_model->rowsOldestFirst(), m_model->bands(), m_nomeConfig);
    if (!w.ok) {
        warn(prompter, w.error);
        return false;
    }
    if (!w.backupPath.isEmpty())
        warn(prompter, tr("O histórico %1 estava danificado e foi guardado em %2.")
                           .arg(QDir::toNativeSeparators(m_historyPath), QDir::toNativeSeparators(w.backupPath)));
    // A save can succeed without writing, as when the history file does not exist. The table then
    // stays marked as out of date, since its changes are not on disk.
    if (w.written)
        m_model->setOutOfDate(false);
    return true;
}

// The file is emptied first, so after a failure the table still shows the rows that the file
// holds.
bool TabHistory::LimpaHistorico(Prompter &prompter)
{
    if (m_busy)
        return false;
    const History::WriteResult w = History::clear(historyFile());
    if (!w.ok) {
        warn(prompter, w.error);
        return false;
    }
    m_model->clearRows();
    m_model->setOutOfDate(false);
    return true;
}

// Scanning and evaluation both finish before anything is written, so a cancel in either leaves the
// history as it was. The callback sees two runs of (done, total), one for each stage. Without an
// evaluator the rows keep just what the scan read.
TabHistory::Outcome TabHistory::RefazHistorico(Prompter &prompter, const History::Progress &progress,
                                               const SignalEvaluator &evaluate)
{
    Busy busy(*this);
    if (!busy.acquired())
        return Outcome::Busy;
    if (m_dataFolder.isEmpty())
        return Outcome::Failed;
    const auto step = [&](int done, int total) { return progressOk(progress, done, total); };
    History::ScanResult scan = History::scanSignalFolder(m_dataFolder, step);
    if (scan.cancelled)
        return Outcome::Cancelled;
    if (!evaluate)
        return applyRebuild(std::move(scan), prompter, nullptr);
    QStringList paths;
    // The scan is oldest first but applyValues matches evaluations to table rows by index, so the
    // paths are listed in reverse: of three scanned rows, the last becomes path 0 and table row 0.
    for (auto it = scan.rows.rbegin(); it != scan.rows.rend(); ++it)
        paths << History::signalFilePath(m_dataFolder, it->data);
    Evaluations evaluations;
    if (!evaluateAll(paths, evaluate, evaluations, step))
        return Outcome::Cancelled;
    return applyRebuild(std::move(scan), prompter, &evaluations);
}

// Keeps out parallel to paths: a missing file or an empty path leaves an empty entry instead of
// shifting the later ones. Progress runs from (0, n) to (n, n), and a cancel at that last call
// still counts.
bool TabHistory::evaluateAll(const QStringList &paths, const SignalEvaluator &evaluate, Evaluations &out,
                             const History::Progress &progress)
{
    const int n = int(paths.size());
    out.assign(std::size_t(n), std::nullopt);
    for (int i = 0; i < n; ++i) {
        if (progress && !progress(i, n))
            return false;
        const QString &path = paths[i];
        if (evaluate && !path.isEmpty() && QFileInfo::exists(path))
            out[std::size_t(i)] = evaluate(path);
    }
    return !progress || progress(n, n);
}

// Gives one entry for each table row, even where no file can be named, because applyValues relies
// on equal indices.
QStringList TabHistory::rowSignalFiles() const
{
    QStringList paths;
    for (int i = 0; i < m_model->rowCount(); ++i)
        paths << History::signalFilePath(m_dataFolder, m_model->dateAt(i));
    return paths;
}

// The worker holds its own reference to the cancel flag and posts progress as queued calls, so
// progressChanged is emitted in this object's thread. It still uses this as the target of those
// calls, which is why the destructor waits for it.
QFuture<TabHistory::WorkerResult> TabHistory::runWorker(std::function<WorkerResult(const History::Progress &)> work)
{
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    return QtConcurrent::run([this, cancel, work = std::move(work)] {
        return work([this, cancel](int done, int total) {
            QMetaObject::invokeMethod(this, [this, done, total] { emit progressChanged(done, total); },
                                      Qt::QueuedConnection);
            return !*cancel;
        });
    });
}

// The folder and the evaluator are captured by value, so a tab change during the scan cannot
// redirect the worker. The evaluator runs in the worker thread and must not depend on widgets.
bool TabHistory::RefazHistoricoAsync(const SignalEvaluator &evaluate)
{
    if (m_busy || m_dataFolder.isEmpty())
        return false;
    setBusy(true);
    const QString folder = m_dataFolder;
    m_worker = runWorker([folder, evaluate](const History::Progress &progress) {
        WorkerResult r;
        r.scan = History::scanSignalFolder(folder, progress);
        r.cancelled = r.scan.cancelled;
        if (r.cancelled || !evaluate)
            return r;
        QStringList paths;
        for (auto it = r.scan.rows.rbegin(); it != r.scan.rows.rend(); ++it)
            paths << History::signalFilePath(folder, it->data);
        r.cancelled = !evaluateAll(paths, evaluate, r.evaluations, progress);
        return r;
    });
    auto *watcher = new QFutureWatcher<WorkerResult>(this);
    // Having this object as context makes the handler run in its thread, where the model may be
    // changed. The watcher is connected before it gets the future, so a worker that ends at once
    // is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, withValues = bool(evaluate)] {
        watcher->deleteLater();
        WorkerResult r = m_worker.result();
        m_worker = {};
        // The flag is read again because a cancel, such as one from setTab, can arrive after the
        // worker's last progress call. It must be read before setBusy(false), which clears it.
        const Outcome o = r.cancelled || *m_cancel
                              ? Outcome::Cancelled
                              : applyRebuild(std::move(r.scan), Prompter::instance(),
                                             withValues ? &r.evaluations : nullptr);
        // Busy ends before the result is announced, so a slot of refazFinished can start another
        // operation.
        setBusy(false);
        emit refazFinished(o);
    });
    watcher->setFuture(m_worker);
    return true;
}

TabHistory::Outcome TabHistory::applyRebuild(History::ScanResult &&scan, Prompter &prompter,
                                             const Evaluations *evaluations)
{
    // Last point at which a cancel has effect: from here on the history file is replaced.
    if (scan.cancelled || *m_cancel)
        return Outcome::Cancelled;
    const History::WriteResult w = History::writeNew(historyFile(), m_nomeConfig, m_model->bands(), scan.rows);
    if (!w.ok) {
        warn(prompter, w.error);
        return Outcome::Failed;
    }
    // The rows are moved into the table only after they were written. If evaluations follow,
    // applyValues fills in the cells and saves a second time.
    m_model->setRows(std::move(scan.rows));
    if (!evaluations)
        return Outcome::Done;
    return applyValues(*evaluations, prompter);
}

TabHistory::Outcome TabHistory::AtualizaTendencia(const SignalEvaluator &evaluate, Prompter &prompter,
                                                  const History::Progress &progress)
{
    Busy busy(*this);
    if (!busy.acquired())
        return Outcome::Busy;
    return updateValues(evaluate, prompter, progress);
}

// Paths and dates are taken before the worker starts, because the model belongs to this thread.
// The dates stay behind as a fingerprint of the row order the evaluations refer to.
bool TabHistory::AtualizaTendenciaAsync(const SignalEvaluator &evaluate)
{
    if (m_busy)
        return false;
    setBusy(true);
    const QStringList paths = rowSignalFiles();
    std::vector<double> dates;
    for (int i = 0; i < m_model->rowCount(); ++i)
        dates.push_back(m_model->dateAt(i));
    m_worker = runWorker([paths, evaluate](const History::Progress &progress) {
        WorkerResult r;
        r.cancelled = !evaluateAll(paths, evaluate, r.evaluations, progress);
        return r;
    });
    auto *watcher = new QFutureWatcher<WorkerResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, dates = std::move(dates)] {
        watcher->deleteLater();
        WorkerResult r = m_worker.result();
        m_worker = {};
        Outcome o = Outcome::Cancelled;
        // The rows cannot change while the operation runs; should they differ anyway, the
        // values would land on the wrong rows: nothing is applied.
        if (!r.cancelled && !*m_cancel) {
            // Exact comparison is right here: unchanged rows give back the identical doubles, with
            // no arithmetic in between.
            bool same = m_model->rowCount() == int(dates.size());
            for (int i = 0; same && i < m_model->rowCount(); ++i)
                same = m_model->dateAt(i) == dates[std::size_t(i)];
            o = same ? applyValues(r.evaluations, Prompter::instance()) : Outcome::Failed;
        }
        setBusy(false);
        emit atualizaFinished(o);
    });
    watcher->setFuture(m_worker);
    return true;
}

TabHistory::Outcome TabHistory::updateValues(const SignalEvaluator &evaluate, Prompter &prompter,
                                             const History::Progress &progress)
{
    Evaluations evaluations;
    if (!evaluateAll(rowSignalFiles(), evaluate, evaluations,
                     [&](int done, int total) { return progressOk(progress, done, total); }))
        return Outcome::Cancelled;
    return applyValues(evaluations, prompter);
}

// Merges evaluations into the table by index, then writes the automatic-band file and the table.
// Failing to write the first only warns; the outcome depends on the table save.
TabHistory::Outcome TabHistory::applyValues(const Evaluations &evaluations, Prompter &prompter)
{
    const History::Bands &bands = m_model->bands();
    const int n = std::min(m_model->rowCount(), int(evaluations.size()));
    std::vector<History::AbaRow> aba;
    for (int i = 0; i < n; ++i) {
        Row row = m_model->row(i);
        const std::optional<Evaluated> &ev = evaluations[std::size_t(i)];
        if (ev) {
            aba.push_back({ev->dataHora, ev->automaticas});
            // Zero or less counts as no value and empties the cell. A row without an evaluation,
            // for example because its file was moved away, keeps its old speed and temperature.
            row.temperatura = ev->temperatura > 0 ? NumberFormat::format(ev->temperatura) : QString();
            row.rpm = ev->rpm > 0 ? NumberFormat::format(ev->rpm) : QString();
        }
        for (int b = 0; b < History::BandCount; ++b) {
            QString &cell = row.bandas[std::size_t(b)];
            // Unlike speed and temperature, a band value of zero or less leaves the old text.
            // Afterwards inactive bands from index 2 on are emptied, even in rows without an
            // evaluation. With band 3 inactive and a new value of 4.2, the cell ends empty; bands
            // 0 and 1 are not cleared here.
            if (ev && ev->bandas[std::size_t(b)] > 0)
                cell = NumberFormat::format(ev->bandas[std::size_t(b)]);
            if (b >= 2 && !bands.ativo[std::size_t(b)])
                cell.clear();
        }
        m_model->replaceRow(i, row);
    }
    QString why;
    if (!History::writeAbaHistory(nomeHistoricoCPB(), m_ala1, m_ala2, aba, &why))
        warn(prompter, why);
    return saveTable(prompter) ? Outcome::Done : Outcome::Failed;
}

// The signal file goes first and the row only afterwards, so a failed copy, deletion or move keeps
// the row. The history file is not written here: the table is marked out of date until it is
// saved.
bool TabHistory::RemoveLinha(int linha, bool confirm, Prompter &prompter)
{
    if (m_busy || linha < 0 || linha >= m_model->rowCount())
        return false;
    const double date = Get_Data_Tend(linha);
    const QString path = History::signalFilePath(m_dataFolder, date);
    const bool exists = !path.isEmpty() && QFileInfo::exists(path);

    // The question is asked only for a dated row whose file is missing. A row without a date goes
    // without a question, and so does one whose file exists.
    if (confirm && !exists && date > 0) {
        const auto answer = prompter.question(
            tr("Confirmação"), tr("Arquivo não existe. Remover a linha?") + u' ' + History::displayDate(date) + QStringLiteral(" ?"),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (answer != Prompter::Button::Yes)
            return false;
    }

    if (exists) {
        const QString source = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        QString target;
        if (!m_backupFolder.isEmpty() && !m_diretorioBase.isEmpty()) {
            const QString base = QDir::cleanPath(QDir(m_diretorioBase).absolutePath());
            // The slash keeps a sibling such as /data2 from passing as part of /data. With base
            // /data and backup /bkp, /data/T1/a.ZUNO8 maps to /bkp/T1/a.ZUNO8, keeping the
            // subfolder.
            if (source.startsWith(base + u'/', Qt::CaseInsensitive))
                target = QDir::cleanPath(m_backupFolder + u'/' + source.mid(base.size() + 1));
        }
        // A target equal to the source would mean copying the file onto itself and then deleting
        // it, so that case uses the trash instead.
        if (!target.isEmpty() && target.compare(source, Qt::CaseInsensitive) != 0) {
            QString why;
            // Replaces an older copy in the backup folder only once the new one is whole.
            const bool ok = QDir().mkpath(QFileInfo(target).absolutePath())
                && FastCopy::copy(source, target, FastCopy::Mode::Overwrite, {}, &why) != FastCopy::Result::Failed;
            if (!ok) {
                warn(prompter, tr("Não foi possível copiar o arquivo %1 para a pasta de backup %2. "
                                  "O arquivo e a linha foram mantidos.")
                                   .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(m_backupFolder))
                                   + (why.isEmpty() ? QString() : u'\n' + why));
                return false;
            }
            if (!QFile::remove(source)) {
                warn(prompter, tr("Não foi possível apagar o arquivo %1. A linha foi mantida.")
                                   .arg(QDir::toNativeSeparators(source)));
                return false;
            }
        } else if (!QFile::moveToTrash(source)) {
            warn(prompter, tr("Não foi possível mover o arquivo %1 para a lixeira. O arquivo e a linha foram mantidos.")
                               .arg(QDir::toNativeSeparators(source)));
            return false;
        }
    }
    m_model->removeAt(linha);
    m_model->setOutOfDate(true);
    return true;
}

// planByAge returns positions in the oldest-first list, so that same list has to go to
// moveIntoBkp; table row numbers would pick the wrong files.
QStringList TabHistory::moveByLimit(double limit)
{
    const std::vector<Row> &rows = m_model->rowsOldestFirst();
    return History::moveIntoBkp(m_dataFolder, rows, History::planByAge(rows, limit));
}

// The age counts from the newest row, not from today: 30 days with a newest row of 31 March gives
// 1 March as the limit. Only files move; the rows stay in the table.
QStringList TabHistory::EliminaEspectros(int count, bool months)
{
    Busy busy(*this);
    if (!busy.acquired() || m_model->rowCount() == 0)
        return {};
    return moveByLimit(History::ageLimit(m_model->dateAt(0), count, months));
}

// Moves the old files, backs up the history, then drops the rows and saves. The returned list
// holds the files already moved, even when the backup fails and the rows stay.
QStringList TabHistory::EliminaLinhas(int count, bool months, Prompter &prompter)
{
    QStringList moved;
    {
        Busy busy(*this);
        if (!busy.acquired() || m_model->rowCount() == 0)
            return {};
        const double limit = History::ageLimit(m_model->dateAt(0), count, months);
        moved = moveByLimit(limit);

        std::vector<int> remove;   // table rows, newest first
        for (int i = 0; i < m_model->rowCount(); ++i) {
            if (History::olderThan(m_model->dateAt(i), limit))
                remove.push_back(i);
        }
        if (remove.empty())
            return moved;

        // A dated copy of the history before any row goes.
        const QDateTime now = QDateTime::currentDateTime();
        QString target = History::datedBackupPath(m_dataFolder, m_historyPath, now);
        // A name already taken gets -2, -3 and so on after the date part, so an earlier backup is
        // not overwritten.
        for (int k = 2; QFileInfo::exists(target); ++k)
            target = QDir(bkpFolder()).filePath(DataParaNome(DayTime::fromDateTime(now)) + u'-' + QString::number(k) + u' '
                                                + QFileInfo(m_historyPath).fileName());
        if (!QDir().mkpath(bkpFolder()) || !History::copyFileChecked(m_historyPath, target)) {
            warn(prompter, tr("Não foi possivel fazer o Backup do histórico"));
            return moved;
        }
        // Removal runs from the highest index down, because each one shifts the rows after it: for
        // 7, 8 and 9, taking 7 first would make 8 point at the former row 9.
        for (auto it = remove.rbegin(); it != remove.rend(); ++it)
            m_model->removeAt(*it);
        m_model->setOutOfDate(true);
    }
    saveTable(prompter);
    return moved;
}

// Thins out files by position instead of age. With ten rows, n = 2 and an alarm at index 5, rows 3
// to 7 stay around the alarm and 8 and 9 as the newest, so the files of 0, 1 and 2 move. The table
// itself is unchanged.
QStringList TabHistory::FazPilha(int n)
{
    Busy busy(*this);
    if (!busy.acquired())
        return {};
    const std::vector<Row> &rows = m_model->rowsOldestFirst();
    std::vector<bool> alarm(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        alarm[i] = History::rowInAlarm(rows[i], m_model->bands());
    return History::moveIntoBkp(m_dataFolder, rows, History::planStack(alarm, n));
}
