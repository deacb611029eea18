/*
 * Saves the readings that the tabs hold but have not saved, either on their own or right after an
 * acquisition. After the checks and the route question, the signal files are staged and committed
 * as one batch; then each tab whose file is in place gets its history row. The alarm-state file
 * and the route point follow, because they report what the tabs now hold. Sinal_Lido and
 * SalvouSinal in the tab's engine decide what is still to be saved, and one busy flag keeps two
 * saves from overlapping. Problems are collected on the way and reported once at the end.
 */
#include "shell/core/save/SaveAll.h"

#include "signal/core/files/EngineReading.h"

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "common/iface/MainState.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "signal/core/TabSignals.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/history/TabHistory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

void SaveHost::message(const QString &text)
{
    Prompter::instance().warning(QCoreApplication::translate("SaveAll", "ATENÇÃO"), text);
}

// Writes to the log only, so a save with nobody at the screen does not wait for an answer.
void SaveHost::unattendedMessage(const QString &text)
{
    qWarning().noquote() << text;
}

namespace {

// Passes questions on and keeps the messages, so that one save shows its problems once, together.
class CollectingPrompter final : public Prompter
{
public:
    explicit CollectingPrompter(Prompter &inner) : m_inner(inner) {}

    QStringList texts;

    void information(const QString &, const QString &text) override { texts << text; }
    void warning(const QString &, const QString &text) override { texts << text; }
    void error(const QString &, const QString &text) override { texts << text; }
    // A question needs its answer before the save can go on, so it goes straight to the inner
    // prompter, as do the text and file choices below.
    Button question(const QString &title, const QString &text, const QList<Button> &buttons,
                    Button defaultButton) override
    {
        return m_inner.question(title, text, buttons, defaultButton);
    }
    std::optional<QString> text(const QString &title, const QString &label, const QString &initial,
                                bool password) override
    {
        return m_inner.text(title, label, initial, password);
    }
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        return m_inner.openFileName(title, folder, filter);
    }
    QString saveFileName(const QString &title, const QString &fileName, const QString &filter) override
    {
        return m_inner.saveFileName(title, fileName, filter);
    }
    QString folder(const QString &title, const QString &folder) override { return m_inner.folder(title, folder); }

private:
    Prompter &m_inner;
};

QString channelText(int nrCanal)
{
    return SaveAll::tr("para o canal") + QLatin1Char(' ') + QString::number(nrCanal);
}

// The folder as a key that ignores letter case and separators.
QString folderKey(const QString &folder)
{
    // "D:/Dados/M1/" and "d:/dados//m1" both give "d:/dados/m1".
    return QDir::cleanPath(QDir::fromNativeSeparators(folder)).toCaseFolded();
}

QString storedConfigOf(const QString &base, const QString &nomeConfig)
{
    // An empty relative path means the configuration has none under the base folder; its own path
    // is then stored instead.
    const QString rel = StoredPath::relativeTo(base, nomeConfig);
    return rel.isEmpty() ? StoredPath::toStored(nomeConfig) : rel;
}

} // namespace

// A flag passed in is shared with the caller and must outlive this object, as must the host and
// the prompter. Without one, the object guards only against itself.
SaveAll::SaveAll(SaveHost &host, bool *busyFlag, Prompter *prompter)
    : m_host(host), m_busy(busyFlag ? busyFlag : &m_ownBusy), m_prompter(prompter)
{
}

Prompter &SaveAll::prompter() const
{
    return m_prompter ? *m_prompter : Prompter::instance();
}

bool SaveAll::holdsUnsavedReading(SaveTab &tab)
{
    const TabSignals &e = tab.engine();
    // A tab that was never read is not unsaved: both flags are needed.
    return e.Sinal_Lido && !e.SalvouSinal;
}

AcquireStep SaveAll::acquireWith(AcquisitionControl &acquisition)
{
    // The step keeps a reference to the acquisition, which must live as long as the step. The
    // stopped state is read only after the run has ended.
    return [&acquisition] {
        AcquireOutcome out;
        out.ran = acquisition.actAdquireExecute();
        out.stopped = acquisition.stopped();
        return out;
    };
}

SignalFile::Reading SaveAll::readingOf(SaveChannel &channel, SaveTab &tab, const QString &storedConfig)
{
    return SignalFile::readingFromEngine(tab.engine(), tab.tabSetup(), storedConfig, channel.sensiText(),
                                         tab.notes());
}

AlarmState::Input SaveAll::alarmStateInput(SaveHost &host)
{
    AlarmState::Input in;
    in.monitorName = host.monitorName();
    in.configurationName = AlarmState::configurationName(host.diretorioBase(), host.nomeConfig());
    in.versaoHardware = host.versaoHardware();
    for (SaveChannel *ch : host.channels()) {
        AlarmState::ChannelInput c;
        c.nrCanal = ch->nrCanal();
        c.nomeCanal = ch->nomeCanal();
        c.cableCheck = ch->verificaCabo();
        c.cableShort = ch->caboCurto();
        c.cableOpen = ch->caboAberto();
        for (SaveTab *tab : ch->tabs()) {
            AlarmState::TabInput t;
            t.norma = tab->tabSetup().nome();
            t.sinalLido = tab->engine().Sinal_Lido;
            // Bands are given for tabs without a reading too; only the newest rows below depend on
            // one.
            t.bands = History::bandsFrom(tab->alarme());
            if (t.sinalLido)
                t.newestRows = AlarmState::newestRows(*tab->history().model());
            c.tabs.push_back(std::move(t));
        }
        in.channels.push_back(std::move(c));
    }
    return in;
}

bool SaveAll::writeAlarmState(QString *path, QString *error)
{
    const QString file = AlarmState::alarmFilePath(m_host.summaryFolder(), m_host.diretorioBase(), m_host.nomeConfig());
    if (path)
        *path = file;
    // An empty path returns false without setting the error. Callers look at the path to tell "no
    // file to write" from a failed write.
    if (file.isEmpty())
        return false;
    QString why;
    if (AlarmState::write(file, alarmStateInput(m_host), &why))
        return true;
    if (error)
        *error = why.isEmpty()
            ? tr("O arquivo de estado de alarme %1 não pôde ser gravado.").arg(QDir::toNativeSeparators(file))
            : why;
    return false;
}

// The pending mark is cleared only by a successful write. With an empty path nothing is shown and
// the mark stays as it was.
void SaveAll::GeraJSON()
{
    QString path;
    QString error;
    if (writeAlarmState(&path, &error))
        m_alarmStatePending = false;
    else if (!path.isEmpty())
        m_host.message(error);
}

// ---- save all ---------------------------------------------------------------------------------

SaveResult SaveAll::actSalvarTodosExecute(const SaveOptions &options)
{
    // The guard and the scope below live until saveLocked has returned, so the flag also covers
    // the questions asked during the save.
    BusyGuard guard(*m_busy);
    if (!guard) {
        SaveResult r;
        r.status = SaveResult::Status::Busy;
        return r;
    }
    MainBusyScope holdMain;
    return saveLocked(options);
}

// Returns the reason why nothing may be saved, or no value when the save can go on. It may call
// salvaConfigComo on the host, so the configuration name must be read again afterwards.
std::optional<QString> SaveAll::refusal()
{
    auto configExists = [this] {
        const QString path = m_host.nomeConfig();
        return !path.isEmpty() && QFileInfo(path).isFile();
    };
    if (!configExists() || m_host.mudouConfig())
        m_host.salvaConfigComo();
    // Only the existence of the file is tested again: a configuration still marked as changed does
    // not refuse the save.
    if (!configExists())
        return tr("Salve a Configuração antes de salvar o Sinal");

    // A temperature of exactly 0 counts as not measured, and only when the host has a thermometer.
    if (m_host.termometro() && m_host.temperaturaMain() == 0.0f)
        return tr("Falta Medida Temperatura");

    // Two tabs writing into one data folder would mix their signal files and share one history.
    QSet<QString> folders;
    for (SaveChannel *ch : m_host.channels()) {
        for (SaveTab *tab : ch->tabs()) {
            // Tabs already saved take part as well, since they share the history of their folder.
            // A tab without a folder is passed over here and gets its own message in stageSignal.
            if (!tab->engine().Sinal_Lido || tab->dataFolder().isEmpty())
                continue;
            const QString key = folderKey(tab->dataFolder());
            if (folders.contains(key))
                return tr("Configuração Repetida!") + QLatin1Char(' ') + channelText(ch->nrCanal());
            folders.insert(key);
        }
    }
    return std::nullopt;
}

SaveResult SaveAll::saveLocked(const SaveOptions &options)
{
    // Does the whole save; the caller must already hold the busy flag. The order matters: the
    // checks come before anything is written, the signal files before the history rows, and the
    // rows before the alarm-state file that is built from them.
    SaveResult result;
    // Tabs with a reading still to be saved.
    struct Item
    {
        SaveChannel *channel;
        SaveTab *tab;
    };
    // The items keep plain pointers, so the channels and tabs must stay in place until the save
    // ends, also while the host saves the configuration or a question is open.
    std::vector<Item> items;
    for (SaveChannel *ch : m_host.channels())
        for (SaveTab *tab : ch->tabs())
            if (holdsUnsavedReading(*tab))
                items.push_back({ch, tab});
    if (items.empty()) {
        // Every reading is saved but the alarm-state file of the last save was not: F2 writes it.
        if (m_alarmStatePending) {
            QString error;
            result.alarmStateWritten = writeAlarmState(&result.alarmStatePath, &error);
            // An empty path leaves nothing to write, so it ends the pending state just as a
            // successful write does.
            m_alarmStatePending = !result.alarmStatePath.isEmpty() && !result.alarmStateWritten;
            m_host.setSaveEnabled(m_alarmStatePending);
            if (m_alarmStatePending) {
                result.alarmStateError = error;
                result.status = SaveResult::Status::Failed;
                report({error}, {}, options, result);
            } else {
                result.status = SaveResult::Status::Saved;
            }
            return result;
        }
        result.status = SaveResult::Status::NothingToSave;
        return result;
    }
    // Refusals come before the route question, so the user is not asked about a point that cannot
    // be saved.
    if (const std::optional<QString> refused = refusal()) {
        result.status = SaveResult::Status::Refused;
        result.message = *refused;
        if (options.policy == SignalFile::SavePolicy::Ask)
            m_host.message(*refused);
        else
            m_host.unattendedMessage(*refused);
        return result;
    }

    RouteMarking &route = RouteMarking::instance();
    const RouteMarking::Previous previous = options.policy == SignalFile::SavePolicy::Ask
                                                ? route.checkPoint()
                                                : route.checkPointUnattended();
    if (previous == RouteMarking::Previous::Cancel) {
        result.status = SaveResult::Status::Cancelled;
        return result;
    }

    // Taken after refusal(), which may have given the configuration another name.
    const QString storedConfig = storedConfigOf(m_host.diretorioBase(), m_host.nomeConfig());
    const float temperatura = m_host.temperaturaMain();
    RouteReading point;
    point.dataHora = DayTime::now();
    bool allSaved = true;
    QStringList failures;
    CollectingPrompter quiet(prompter());
    // The signal files of all the tabs go in one batch: written, made durable together (one
    // syncfs instead of one fsync per file and folder) and put in place; only then each tab whose
    // file is in place gets its history row.
    std::vector<TabSaveResult> staged;
    // A ticket of -1 marks a tab with nothing in the batch. All slots exist from the start, so the
    // address passed to stageSignal stays valid.
    std::vector<int> tickets(items.size(), -1);
    std::vector<char> existed(items.size(), 0);
    AtomicWrite::Batch batch;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The temperature must be in the engine before staging, because the reading is built from
        // the engine there; the history row later uses the same data.
        items[i].tab->engine().Dados.Temperatura = temperatura;
        bool had = false;
        staged.push_back(stageSignal(*items[i].channel, *items[i].tab, storedConfig, options, quiet, batch, &tickets[i], &had));
        existed[i] = had;
    }
    // Must come before the loop below: finishTab asks the batch whether each file was put in
    // place.
    batch.commit();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        TabSaveResult t = std::move(staged[i]);
        // A tab that ended while staging already has its final status and has had its afterSave
        // call, so it is not finished again.
        if (tickets[i] >= 0)
            finishTab(*item.tab, t, batch, tickets[i], existed[i], options, quiet);
        allSaved = allSaved && t.saved();
        // A declined tab has no message: it makes the save incomplete but adds no line to the
        // report.
        if (!t.saved() && !t.message.isEmpty())
            failures << t.message;

        const TabSignals &e = item.tab->engine();
        const TAlarme &alarme = item.tab->alarme();
        // Bands are evaluated for tabs that failed to save too. The route point gets the values
        // and alarms of all the items, and rt.saved tells which were kept.
        const Bands::Evaluation eval = Bands::evaluate(alarme, e.Dados.Bandas);
        point.highestAlarm = std::max(point.highestAlarm, int(eval.alarmeFrame));
        if (item.tab->tabSetup().modeIndex == TabSetup::Velocity) {
            point.hasValue = true;
            // With several velocity tabs, the last one in list order gives the value of the point.
            point.value = e.Dados.Bandas[0];
        }
        RouteReading::Tab rt;
        rt.tabName = item.tab->tabSetup().nome();
        rt.channelName = item.channel->nomeCanal();
        rt.unit = item.tab->unit();
        rt.saved = t.saved();
        for (int b = 0; b < RouteReading::BandCount; ++b) {
            rt.bandNames[std::size_t(b)] = alarme.Nome[std::size_t(b)].text();
            rt.values[std::size_t(b)] = e.Dados.Bandas[std::size_t(b)];
            rt.states[std::size_t(b)] = eval.flags[std::size_t(b)];
        }
        point.tabs.push_back(std::move(rt));
        result.tabs.push_back(std::move(t));
    }
    point.allSaved = allSaved;


    // The earlier reading of a route point is replaced only where the new one was saved.
    if (previous == RouteMarking::Previous::Replace) {
        // result.tabs has one entry per item in the same order, so one index serves both.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!result.tabs[i].saved())
                continue;
            TabHistory &h = items[i].tab->history();
            // Row 1 is removed only when there are at least two rows. With a single row there is
            // no earlier reading to replace, and the new one stays.
            if (h.model()->rowCount() >= 2 && h.RemoveLinha(1, false, quiet))
                h.SalvaTabela(quiet);
        }
    }

    {
        QString error;
        // Written after the rows were added and replaced, because the file takes the newest rows
        // from the history models.
        result.alarmStateWritten = writeAlarmState(&result.alarmStatePath, &error);
        if (!result.alarmStatePath.isEmpty() && !result.alarmStateWritten) {
            result.alarmStateError = error;
            failures << result.alarmStateError;
        }
        m_alarmStatePending = !result.alarmStatePath.isEmpty() && !result.alarmStateWritten;
    }

    // Every tab still holding an unsaved reading, or an alarm-state file not written, keeps the
    // action enabled for another try.
    bool unsavedLeft = m_alarmStatePending;
    // Looks at every tab again rather than at the items, since the flags in the engines show what
    // is really left.
    for (SaveChannel *ch : m_host.channels())
        for (SaveTab *tab : ch->tabs())
            unsavedLeft = unsavedLeft || holdsUnsavedReading(*tab);
    m_host.setSaveEnabled(unsavedLeft);

    route.markPoint(point);

    // Having no alarm-state path is not a failure; only a file that should have been written and
    // was not counts against the save.
    const bool ok = allSaved && (result.alarmStatePath.isEmpty() || result.alarmStateWritten);
    result.status = ok ? SaveResult::Status::Saved : SaveResult::Status::Failed;

    report(failures, quiet.texts, options, result);
    return result;
}

void SaveAll::report(const QStringList &failures, const QStringList &notes, const SaveOptions &options,
                     SaveResult &result)
{
    // One report for the whole save: what failed first, then any other note of the save.
    QStringList lines = failures;
    // A text already listed as a failure is not repeated. Failures "A" with notes "A", "" and "B"
    // give the heading, then A, then B.
    for (const QString &text : notes)
        if (!text.isEmpty() && !lines.contains(text))
            lines << text;
    if (lines.isEmpty())
        return;
    const QString text = failures.isEmpty()
        ? lines.join(QLatin1Char('\n'))
        : tr("Não foi possível salvar tudo:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    // Also set when the save succeeded but left notes, so a message does not by itself mean
    // failure; the status decides.
    result.message = text;
    if (options.policy == SignalFile::SavePolicy::Ask)
        m_host.message(text);
    else
        m_host.unattendedMessage(text);
}

// Puts the signal file of one tab into the batch without finishing it. Every path that ends the
// tab here sets its status and calls afterSave(false). A staged tab returns without either, and
// finishTab settles it after the commit.
TabSaveResult SaveAll::stageSignal(SaveChannel &channel, SaveTab &tab, const QString &storedConfig,
                                   const SaveOptions &options, Prompter &quiet, AtomicWrite::Batch &batch, int *ticket,
                                   bool *signalExisted)
{
    TabSaveResult t;
    t.nrCanal = channel.nrCanal();
    t.nomeCanal = channel.nomeCanal();
    t.tabName = tab.tabSetup().nome();
    const QString folder = tab.dataFolder();
    if (folder.isEmpty()) {
        t.status = TabSaveResult::Status::NoFolder;
        t.message = tr("Defina um Nome") + QLatin1Char(' ') + channelText(t.nrCanal);
        tab.afterSave(false);
        return t;
    }
    TabSignals &e = tab.engine();
    // Whether the file was there must be found out before the commit, which creates it. finishTab
    // needs the answer to know if it may remove the file again.
    t.signalPath = TabSetup::signalFile(folder, e.Dados.DataHora);
    *signalExisted = QFileInfo::exists(t.signalPath);
    const SignalFile::SaveResult s =
        SignalFile::stageReading(batch, ticket, t.signalPath, readingOf(channel, tab, storedConfig), options.policy, quiet);
    switch (s.outcome) {
    // Saved means only staged at this point: the file is not yet in place, so SalvouSinal is left
    // alone.
    case SignalFile::SaveOutcome::Saved:
        return t;
    case SignalFile::SaveOutcome::Declined:
        t.status = TabSaveResult::Status::Declined;
        tab.afterSave(false);
        return t;
    case SignalFile::SaveOutcome::KeptExisting:
        t.status = TabSaveResult::Status::KeptExisting;
        t.message = s.message;
        tab.afterSave(false);
        return t;
    case SignalFile::SaveOutcome::Failed:
        t.status = TabSaveResult::Status::SignalFailed;
        t.message = s.message.isEmpty() ? tr("Erro ao salvar arquivo") : s.message;
        e.SalvouSinal = false;
        tab.afterSave(false);
        return t;
    }
    return t;
}

// Settles a staged tab after the commit: it checks the signal file, adds the history row, and only
// then marks the reading as saved. A failure in either step leaves SalvouSinal false, so the next
// save takes the tab up again.
void SaveAll::finishTab(SaveTab &tab, TabSaveResult &t, const AtomicWrite::Batch &batch, int ticket, bool signalExisted,
                        const SaveOptions &options, Prompter &quiet)
{
    TabSignals &e = tab.engine();
    if (!batch.replaced(ticket)) {
        // The signal file did not reach the disk whole: no history row, as for a failed write.
        t.status = TabSaveResult::Status::SignalFailed;
        t.message = batch.errorOf(ticket).isEmpty() ? tr("Erro ao salvar arquivo") : batch.errorOf(ticket);
        // The same text also reaches the failures through t.message; report() drops the repeated
        // line.
        if (options.policy == SignalFile::SavePolicy::Ask)
            quiet.warning(QCoreApplication::translate("SignalFile", "Erro ao salvar arquivo"), t.message);
        e.SalvouSinal = false;
        tab.afterSave(false);
        return;
    }
    TabHistory &h = tab.history();
    // A collector of its own separates the messages about this row from those of other tabs, so
    // that they can become the text of this tab's failure.
    CollectingPrompter historyNotes(quiet);
    if (!h.SalvaLinhaHistorico(TabHistory::Reading::from(e.Dados), historyNotes)) {
        // A reading is its signal file and its history row: without the row the tab stays
        // unsaved, and a signal file written just now goes again so the next save starts clean.
        if (!signalExisted)
            QFile::remove(t.signalPath);
        e.SalvouSinal = false;
        t.status = TabSaveResult::Status::HistoryFailed;
        t.message = historyNotes.texts.isEmpty()
            ? tr("A linha de histórico não foi gravada: %1").arg(QDir::toNativeSeparators(h.nomeHistorico()))
            : historyNotes.texts.join(QLatin1Char('\n'));
        tab.afterSave(false);
        return;
    }
    // The row was written, so these texts are only notes and go on to the common report.
    for (const QString &note : std::as_const(historyNotes.texts))
        quiet.warning(QString(), note);
    // Set only once both the file and the row exist, since holdsUnsavedReading relies on it to
    // leave the tab out of the next save.
    e.SalvouSinal = true;
    t.status = TabSaveResult::Status::Saved;
    // Edits of the trend table (ticks, temperatures) that are not in the file yet.
    if (h.tabelaDesatualizada())
        h.SalvaTabela(quiet);
    tab.afterSave(true);
}

// ---- acquire and save -------------------------------------------------------------------------

bool SaveAll::completed(const AcquireOutcome &outcome)
{
    // Tells whether an acquisition gave a complete set. With two active tabs and one inactive,
    // both active ones must hold an unsaved reading, and the inactive one is not looked at.
    if (!outcome.ran || outcome.stopped)
        return false;
    int active = 0;
    for (SaveChannel *ch : m_host.channels()) {
        for (SaveTab *tab : ch->tabs()) {
            if (!tab->isActive())
                continue;
            ++active;
            if (!holdsUnsavedReading(*tab))
                return false;
        }
    }
    // With no active tab nothing was measured, which does not count as complete.
    return active > 0;
}

SaveResult SaveAll::actMedirSalvarExecute(const AcquireStep &acquire, const SaveOptions &options)
{
    SaveResult result;
    // The flag is only tested here, not taken, so it is free while the acquisition step runs.
    if (*m_busy) {
        result.status = SaveResult::Status::Busy;
        return result;
    }
    const AcquireOutcome outcome = acquire ? acquire() : AcquireOutcome{};
    if (!outcome.ran) {
        result.status = SaveResult::Status::NotAcquired;
        return result;
    }
    if (!completed(outcome)) {
        result.status = SaveResult::Status::Incomplete;
        // This text is returned in the result only; neither the host nor the prompter shows it
        // here.
        result.message = tr("A leitura não foi concluída e não foi salva.");
        return result;
    }
    // The flag is taken only now, and checked again because it may have been set since the first
    // test.
    BusyGuard guard(*m_busy);
    if (!guard) {
        result.status = SaveResult::Status::Busy;
        return result;
    }
    MainBusyScope holdMain;
    // Saves every unsaved reading, including one held by an inactive tab that the completeness
    // test passed over.
    return saveLocked(options);
}
