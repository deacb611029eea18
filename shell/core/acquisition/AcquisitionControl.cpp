/*
 * Runs the acquisition of the channel windows: checks each window, sets its input gain and
 * collects the averages of its active tabs, from the instrument link or from the simulator when
 * the link is virtual. LerTodosCanais makes the passes and calls VerificaCanal, then LerCanal, for
 * one window at a time; LerCanal loops over the level check, Le_Sinal, the speed and handOff,
 * which gives the block to the tab's engine. The methods share the link state, whose Stop flag
 * ends the loops and whose Over and Under flags steer the automatic gain. Waits may let windows
 * and tabs close, so pointers are looked up again in the live lists before further use. A stop is
 * told apart from a failure through stopped(), not through the return value, so callers test it
 * first.
 */
#include "shell/core/acquisition/AcquisitionControl.h"

#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentBlockHandOff.h"
#include "common/iface/InstrumentProtocol.h"
#include "common/iface/MainState.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/acquisition/Unattended.h"
#include "shell/core/link/InstrumentLinkController.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>

namespace P = InstrumentProtocol;

namespace {

// Whether a sample line holds a sample at either end of the converter's range among its
// first np samples (the tokens as the decoder reads them).
bool reachesFullScale(QByteArrayView line, int np)
{
    qsizetype i = 0;
    int samples = 0;
    const qsizetype n = line.size();
    while (i < n && samples < np) {
        // Marks take no place in the sample count: a run of tabs or a mark token is skipped
        // without touching samples, so np counts decoded values alone.
        if (line[i] == P::kMarkTab) {
            while (i < n && line[i] == P::kMarkTab)
                ++i;
            continue;
        }
        if (i + 3 < n && line.sliced(i, 4) == QByteArrayView(P::kMarkToken)) {
            i += 4;
            continue;
        }
        // A single character left at the end is no complete sample, so the scan ends there instead
        // of reading past the line.
        if (i + 1 >= n)
            break;
        // A sample is two characters, each a base-64 digit written as its code minus 48, high
        // digit first. With codes 80 and 50 the sum is 32 * 64 + 2 = 2050, from which the offset
        // is then taken to give the signed value.
        const int v = (int(uchar(line[i])) - 48) * 64 + (int(uchar(line[i + 1])) - 48) - P::kSampleOffset;
        if (v <= P::kSampleMin || v >= P::kSampleMax)
            return true;
        i += 2;
        ++samples;
    }
    // A line shorter than np samples, or an empty one, also ends here as not over range; judging
    // whether the block is complete is left to its processing.
    return false;
}

QString channelText(int nrCanal) { return QString::number(nrCanal); }

} // namespace

// ---------------------------------------------------------------------------------------------

void AcquisitionMain::showStopped()
{
    setPanes(QString(), QCoreApplication::translate(kParadoContext, kParado));
}

// Gives at most one step per call, so the caller must measure the level again before the next one.
// Example: at index 3 an over-range gives 2 and sets the flag; if the next check is under range
// the index stays at 2 and the result is false, which keeps the gain from swinging between the
// two.
bool AcquisitionChannel::AjustaGanho(bool over, bool under)
{
    setStatusText(QCoreApplication::translate("AcquisitionControl", "Ajustando Ganho Canal") + QLatin1Char(' ')
                  + channelText(nrCanal()));
    const int index = gainIndex();
    // At index 0 an over-range has no lower step left: the index stays and the result is false,
    // which the caller takes as the end of the adjustment.
    if (over && index > 0) {
        setGainIndex(index - 1);
        flagSubiuGanho() = true;
        return true;
    }
    if (under && !flagSubiuGanho() && index < InputGainCount - 1) {
        setGainIndex(index + 1);
        return true;
    }
    return false;
}

// An empty result means that the engine accepted the set-up and the reading may begin; a text is
// the refusal, already shown when the caller gets it.
std::optional<QString> AcquisitionFrame::prepareReading(const ReadingInputs &inputs, double dataHora)
{
    auto refusal = engine().Inicia_Leitura(tabSetup(), inputs, dataHora);
    if (refusal)
        Prompter::instance().error(QCoreApplication::translate("AcquisitionControl", "Aquisição"), *refusal);
    return refusal;
}

void AcquisitionMain::message(const QString &text)
{
    Prompter::instance().warning(QCoreApplication::translate("AcquisitionControl", "ATENÇÃO"), text);
}

// ---------------------------------------------------------------------------------------------

AcquisitionControl::AcquisitionControl(AcquisitionMain *main, InstrumentLinkController *link,
                                       VirtualMachine *simulator, QObject *parent)
    : QObject(parent), m_main(main), m_link(link), m_sim(simulator)
{
}

AcquisitionControl::~AcquisitionControl() = default;

// Messages of a reading go through here rather than straight to message(), because an unattended
// run must not stop at a box that nobody closes.
void AcquisitionControl::report(const QString &text)
{
    if (!m_unattended) {
        m_main->message(text);
        return;
    }
    qCWarning(lcUnattended).noquote() << text;
    m_main->notice(text);
}

bool AcquisitionControl::isVirtual() const
{
    return m_link->linkKind() == LinkKind::Virtual;
}

bool AcquisitionControl::stopped() const
{
    return m_link->linkState().Stop;
}

// The flag lives in the link state, where stopped() and the waits look, and is mirrored to the
// main state view if one exists. Set it through this method so that the two stay equal.
void AcquisitionControl::setStopFlag(bool stop)
{
    m_link->linkState().Stop = stop;
    if (MainStateView *state = MainStateView::instance())
        state->setStop(stop);
}

// Without a channel window there is nothing to read, so the button comes back up but stays
// disabled.
void AcquisitionControl::releaseAcquire()
{
    m_main->setAcquireEnabled(!m_main->channels().isEmpty());
    m_main->setAcquireDown(false);
}

// The time is scaled first and cannot go below zero: with a scale of 0.5 a pause of 200 ms becomes
// 100. The stop flag is handed to the wait, so callers test stopped() afterwards.
void AcquisitionControl::pause(int ms)
{
    waitFor(std::max(0, int(ms * m_scale)), &m_link->linkState().Stop);
}

// Counts commands that got no answer or had no link. Other results, a stop among them, leave the
// counter alone, so stopping a reading does not look like a dead collector.
void AcquisitionControl::noteLinkFailure(int result)
{
    if (result == int(SendResult::NoAnswer) || result == int(SendResult::NoLink))
        ++m_linkFailures;
}

bool AcquisitionControl::sendOk(const QByteArray &command)
{
    const SendResult r = m_link->send(command);
    noteLinkFailure(int(r));
    return r == SendResult::Answered;
}

// Between two blocks: the last block has been handed over and processed, the next command
// is not out yet. A job may queue another; that one waits for the next gap.
void AcquisitionControl::runGapJobs()
{
    // The queue is emptied into a local list before the first job runs. A job that calls
    // atNextBlockGap therefore appends to the empty member and neither disturbs this loop nor runs
    // in it.
    std::vector<std::function<void()>> jobs;
    jobs.swap(m_gapJobs);
    for (const std::function<void()> &job : jobs)
        job();
}

// The pointer is compared with the live list and not followed, so this may be asked about a window
// that has closed already. Test it before any access after a wait.
bool AcquisitionControl::alive(AcquisitionChannel *ch)
{
    return ch && m_main->channels().contains(ch);
}

// ---- actions ----------------------------------------------------------------------------------

bool AcquisitionControl::actAdquireExecute(Attendance attendance)
{
    // The guard holds m_busy for the whole action, so a second trigger arriving while a wait
    // handles events is turned away at the next test.
    BusyGuard guard(m_busy);
    if (!guard)
        return false;   // a reading, a save or the scheduler runs: an external trigger is ignored
    MainBusyScope holdMain;
    // Without a person, every message of this reading (its own, the link's, and whatever the
    // frames and files it touches would show) goes to the status bar and the log.
    std::optional<UnattendedScope> quiet;
    if (attendance == Attendance::Unattended)
        quiet.emplace([this](const QString &text) { m_main->notice(text); });
    // The former modes of this object and of the link are kept and put back on every way out,
    // early returns included. Gap jobs still queued are dropped at the same moment, since no
    // further gap will come for them.
    const bool wasUnattended = m_unattended;
    const bool linkWasUnattended = m_link->unattended();
    m_unattended = attendance == Attendance::Unattended;
    m_link->setUnattended(m_unattended);
    const auto restore = qScopeGuard([&] {
        m_unattended = wasUnattended;
        m_link->setUnattended(linkWasUnattended);
        m_gapJobs.clear();
    });
    bool ran = false;
    const QList<AcquisitionChannel *> chs = m_main->channels();
    const NetworkSettings &net = m_link->network;
    const LinkKind kind = m_link->linkKind();
    if (chs.isEmpty()) {
        report(tr("Não há nenhuma janela criada"));
    } else if (kind == LinkKind::Internet && (net.internetAddress.trimmed().isEmpty() || net.porta.trimmed().isEmpty())) {
        report(tr("Defina os parametros de comunicação de Internet"));
    } else if (kind == LinkKind::Intranet
               && (net.ipAddress.trimmed() == QLatin1String("0.0.0.0") || net.ipAddress.trimmed().isEmpty()
                   || net.porta.trimmed().isEmpty())) {
        report(tr("Defina os parametros de comunicação de Intranet"));
    } else {
        // With no link chosen yet the reading falls back to the HID link; the address checks above
        // concern the two network kinds alone.
        if (kind == LinkKind::None)
            m_link->selectLink(LinkKind::Hid);
        const QString selected = m_main->selectedFolder();
        // Both paths are brought to one form before they are compared, since a trailing slash
        // would otherwise make equal folders differ: "data/base/" and "data/base" both become
        // "data/base". The base folder itself is refused, so a folder below it has to be selected.
        const auto norm = [](const QString &p) { return QDir::cleanPath(QDir::fromNativeSeparators(p)); };
        if (selected.trimmed().isEmpty() || norm(selected) == norm(m_main->diretorioBase())) {
            report(tr("Defina um Diretório de Dados"));
        } else if (m_main->acquireEnabled()) {
            m_main->setCaptionFolder(QDir(norm(selected)).dirName());
            LerTodosCanais();
            // True says that the pass was entered. It is also the result when the reading was
            // stopped or met a repeated configuration, so it does not prove that signals were
            // read.
            ran = true;
        }
    }
    // Reached after a refusal as well as after a reading, so the button and the read controls are
    // usable again in both cases.
    m_main->setAcquireDown(false);
    Leitura_Habilitada(true);
    return ran;
}

void AcquisitionControl::ActStopExecute()
{
    // Nothing is waited for here: the flags are set and the controls released at once, while a
    // reading in progress ends by itself when its loops next test the flag.
    setStopFlag(true);
    m_link->linkState().StopBuscaPorta = true;
    releaseAcquire();
    m_main->showStopped();
    for (AcquisitionChannel *ch : m_main->channels())
        ch->setSettingsEnabled(true);
}

void AcquisitionControl::Leitura_Habilitada(bool ena)
{
    for (AcquisitionChannel *ch : m_main->channels()) {
        ch->setReadEnabled(ena);
        // The set-up of a tab with 13 or more trend rows stays locked even when reading is
        // enabled: 12 rows leave it open, 13 close it.
        for (AcquisitionFrame *f : ch->frames())
            f->setSetupEnabled(ena && f->trendRows() < 13);
    }
    m_main->setAcquireEnabled(ena);
    m_main->setOtherReadButtonsEnabled(ena);
}

bool AcquisitionControl::verifyAndRead(int k)
{
    BusyGuard guard(m_busy);
    if (!guard)
        return false;
    MainBusyScope holdMain;
    const auto drop = qScopeGuard([this] { m_gapJobs.clear(); });
    // A single window counts as a pass of its own, and it starts with a cleared stop flag and no
    // link failures; a flag left from an earlier stop would make VerificaCanal fail at once.
    ++m_pass;
    setStopFlag(false);
    m_linkFailures = 0;
    bool ok = false;
    if (VerificaCanal(k))
        ok = LerCanal(k);
    return ok;
}

// ---- checks -----------------------------------------------------------------------------------

bool AcquisitionControl::NomeRepetido()
{
    // Each pair is compared once. Either an equal number or an equal name is enough, and case does
    // not matter: channels 1 and 2 named "Pump" and "pump" are refused. The first pair found ends
    // the search and leaves the stop flag set.
    const QList<AcquisitionChannel *> chs = m_main->channels();
    for (int i = 0; i < chs.size(); ++i) {
        for (int j = i + 1; j < chs.size(); ++j) {
            if (chs[i]->nrCanal() == chs[j]->nrCanal()
                || chs[i]->nomeCanal().compare(chs[j]->nomeCanal(), Qt::CaseInsensitive) == 0) {
                chs[i]->bringToFront();
                report(tr("Configuração Repetida!"));
                m_main->setAcquireDown(false);
                m_main->setStopDown(true);
                setStopFlag(true);
                return true;
            }
        }
    }
    return false;
}

void AcquisitionControl::stopReading()
{
    setStopFlag(true);
    releaseAcquire();
    m_main->setStopDown(true);
}

// False has two meanings. After a link or cable failure the stop flag is left as it is, so
// LerTodosCanais marks the window as not read and goes on; a wrong setting goes through refuse,
// which sets the stop flag and ends the whole reading.
bool AcquisitionControl::VerificaCanal(int k)
{
    const QList<AcquisitionChannel *> chs = m_main->channels();
    if (k < 0 || k >= chs.size())
        return false;
    AcquisitionChannel &ch = *chs[k];
    const int n = ch.nrCanal();
    // This has to come first, because Versao_Hardware decides below how ICP and gain are sent and
    // whether the cable is checked. A missing answer adds to the failure count but does not end
    // the check here.
    if (!isVirtual())
        noteLinkFailure(int(m_link->send(P::cmdIdentify())));   // the answer only refreshes the identification
    if (stopped() || !icpAndGain(ch))
        return false;
    const int hw = m_link->linkState().Versao_Hardware;
    // The cable command is sent for hardware codes 12 and 13 alone. Checa_Cabo returning true
    // means just that an answer came, hence the separate test of the two flags.
    if (ch.verificaCabo() && (hw == 12 || hw == 13)) {
        const InstrumentLinkState &s = m_link->linkState();
        if (!Checa_Cabo(k) || s.FlagCaboAberto || s.FlagCaboCurto)
            return false;
    }
    const QString name = ch.nomeCanal().trimmed();
    ch.setCaption(name);

    const QString forChannel = tr("para o canal") + QLatin1Char(' ') + channelText(n);
    auto refuse = [&](const QString &text, bool openSettings) {
        if (openSettings)
            ch.openSettings();
        report(text);
        stopReading();
        return false;
    };
    // The comparison is written as not greater than zero so that zero, negative values and a NaN
    // are all refused; the sensitivity goes on to the engine through ReadingInputs.
    const std::optional<double> sensi = NumberFormat::parse(ch.sensiText());
    if (ch.sensiText().trimmed().isEmpty() || !sensi || !(*sensi > 0.0))
        return refuse(tr("Defina Sensibilidade") + QLatin1Char('\n') + forChannel, true);
    if (name.isEmpty())
        return refuse(tr("Defina um Nome") + QLatin1Char(' ') + forChannel, true);
    if (ch.unidade().trimmed().isEmpty())
        return refuse(tr("Defina uma Unidade") + QLatin1Char(' ') + forChannel, true);

    const QList<AcquisitionFrame *> frames = ch.frames();
    // Without an accelerometer the sensor can be shown in its own unit alone, so one tab in
    // another mode is enough to refuse the channel.
    if (!ch.acelerometro()) {
        for (AcquisitionFrame *f : frames)
            if (f->tabSetup().modeIndex != TabSetup::OwnUnit)
                return refuse(tr("O Sensor") + QLatin1Char(' ') + channelText(n) + QLatin1Char(' ')
                                  + tr("não é um acelerômetro"),
                              false);
    }
    // Two tabs clash only when lines, frequency and mode all agree; tabs with the same lines and
    // frequency but different modes pass. The message counts tabs from 1, so indexes 0 and 2 are
    // shown as 1 and 3.
    for (int i = 0; i < frames.size(); ++i) {
        const TabSetup a = frames[i]->tabSetup();
        for (int j = i + 1; j < frames.size(); ++j) {
            const TabSetup b = frames[j]->tabSetup();
            if (a.indexPontos == b.indexPontos && a.indexFreq == b.indexFreq && a.modeIndex == b.modeIndex)
                // Two such tabs would write into one data folder; say which and what tells them apart.
                return refuse(tr("Configuração Repetida!") + QLatin1Char(' ') + forChannel + QLatin1Char('\n')
                                  + tr("As abas %1 e %2 têm o mesmo modo, a mesma frequência máxima e o mesmo número "
                                       "de linhas: mude um deles em \"Config.\" da aba %2.")
                                        .arg(i + 1)
                                        .arg(j + 1),
                              false);
        }
    }
    return true;
}

// ICPClick and SetBoxGanho of the channel window: hardware code 6 takes them written
// straight to the port, every other collector answers them.
bool AcquisitionControl::icpAndGain(AcquisitionChannel &ch)
{
    // The simulator takes the gain as an argument of GeraSeno, so there is no command to send and
    // no pause to keep.
    if (isVirtual())
        return !stopped();
    // On the direct path no answer is awaited and ok stays true, so there a failure shows up only
    // later, in the block read. The pauses apply to both paths and separate each command from what
    // follows.
    const bool direct = m_link->linkState().Versao_Hardware == 6;
    bool ok = true;
    if (direct)
        m_link->writeNoWait(P::cmdIcp(ch.nrCanal(), ch.icp()));
    else
        ok = sendOk(P::cmdIcp(ch.nrCanal(), ch.icp()));
    pause(100);
    if (!ok || stopped())
        return false;
    if (direct)
        m_link->writeNoWait(P::cmdGain(ch.nrCanal(), ch.gainIndex()));
    else
        ok = sendOk(P::cmdGain(ch.nrCanal(), ch.gainIndex()));
    pause(200);
    return ok && !stopped();
}

// ---- reading ----------------------------------------------------------------------------------

void AcquisitionControl::LerTodosCanais()
{
    // Cleared before the repeated-configuration check, which may set it again; in the other order
    // a refusal would be wiped out.
    setStopFlag(false);
    QList<AcquisitionChannel *> chs = m_main->channels();
    if (chs.isEmpty())
        return;
    if (NomeRepetido()) {
        Leitura_Habilitada(true);
        return;
    }
    Leitura_Habilitada(false);
    m_main->setSaveEnabled(false);
    m_main->setNavigationEnabled(false);
    m_main->setPanes(QString(), QString());
    m_main->setAcquireDown(true);
    emit readingStarted();

    // Every tab is cleared before the first window is read, so a reading that ends early leaves no
    // result of an earlier pass marked as read.
    for (AcquisitionChannel *ch : chs)
        for (AcquisitionFrame *f : ch->frames())
            f->clearForPass();

    // Both counters cover the whole call, continuous passes included; they are not set back when a
    // new pass or a restart begins.
    m_linkFailures = 0;
    int failedReads = 0;
    bool gaveUp = false;
    do {
        ++m_pass;
        // the windows of this pass, followed by identity: one that closes meanwhile is skipped
        chs = m_main->channels();
        for (int idx = 0; idx < chs.size() && !gaveUp; ++idx) {
            AcquisitionChannel *ch = chs[idx];
            // The index is looked up in the live list because it may differ from idx. With windows
            // A, B and C, if B closes while A is read, C is still at 2 in this list but at 1 in
            // the live one.
            const int k = int(m_main->channels().indexOf(ch));
            if (k < 0)
                continue;
            bool failed = false;
            if (VerificaCanal(k)) {
                ch->setEditRPM(QString());
                ch->flagOver() = false;
                if (stopped())
                    break;
                failed = !LerCanal(k);
            } else if (alive(ch)) {
                ch->setCaption(ch->nomeCanal().trimmed() + QStringLiteral(" (") + tr("Não Lido") + QLatin1Char(')'));
            }
            // Tested before the failure counts, because LerCanal may return false on a stop and
            // that must not lead to a restart.
            if (stopped())
                break;
            // The link is judged before the read count, so when both limits are reached together
            // the message names the collector rather than the channel.
            if (m_linkFailures >= kMaxLinkFailures) {
                report(tr("O coletor não respondeu. A leitura foi interrompida."));
                gaveUp = true;
            } else if (failed && ++failedReads >= kMaxLinkFailures) {
                report(tr("A leitura do canal %1 falhou %2 vezes e foi interrompida.")
                                    .arg(channelText(alive(ch) ? ch->nrCanal() : 0))
                                    .arg(failedReads));
                gaveUp = true;
            }
            if (gaveUp) {
                stopReading();
                break;
            }
            if (failed) {   // start again with the first window
                chs = m_main->channels();
                // The loop's increment turns this into 0, so windows already read are read again.
                // With a limit of 3, the first two failed reads restart the pass and the third
                // ends it.
                idx = -1;
            }
        }
        // Giving up also arrives here as a stop, since stopReading has set the flag; the same flag
        // ends the continuous loop below.
        if (stopped()) {
            Leitura_Habilitada(true);
            m_main->setAcquireDown(false);
        }
    } while (m_main->repeat() && !stopped());

    // Common end for a finished and a stopped reading. After a normal end the windows' own read
    // buttons are still disabled here; actAdquireExecute enables them through Leitura_Habilitada.
    m_main->setStopDown(true);
    m_main->setSaveEnabled(true);
    m_main->setAcquireEnabled(true);
    m_main->setAcquireDown(false);
    for (AcquisitionChannel *ch : m_main->channels())
        ch->setSensorEnabled(true);
    m_main->setNavigationEnabled(true);
    emit readingFinished();
}

// Sets the gain, measures once and leaves the outcome in Over and Under. False means that no level
// was obtained or a stop came, not that the level is bad. Both flags are cleared first so that an
// earlier answer cannot drive the gain.
bool AcquisitionControl::levelStep(AcquisitionChannel &ch)
{
    InstrumentLinkState &s = m_link->linkState();
    s.Over = false;
    s.Under = false;
    ch.flagOver() = false;
    if (isVirtual()) {
        if (!m_sim)
            return false;
        const QList<AcquisitionFrame *> frames = ch.frames();
        TNorma norma;
        norma.Index = TabSetup::Acceleration;
        // The level block uses acceleration and the maximum frequency of the first tab, or index 4
        // when the window has no tab. Its length is fixed and does not depend on the tab's line
        // count.
        norma.IndexFreq = frames.isEmpty() ? 4 : std::uint8_t(std::clamp(frames.first()->tabSetup().indexFreq, 0, 9));
        m_sim->LeNivel = true;
        m_simBlock.assign(kLevelBlockSamples, 0.0f);
        const auto r = m_sim->GeraSeno(norma, ch.nrCanal(), InputGains[std::size_t(std::clamp(ch.gainIndex(), 0, 5))],
                                       false, m_simMarks, m_simBlock);
        m_sim->LeNivel = false;
        if (r != VirtualMachine::Result::Done)
            return false;
        // A simulated peak of 250 or more is over range and one of 100 or less under range; 180,
        // for instance, is neither and leaves the gain alone.
        s.Over = m_sim->MaxSimula >= kSimOver;
        s.Under = m_sim->MaxSimula <= kSimUnder;
        return !stopped();
    }
    if (!icpAndGain(ch))
        return false;
    const int hw = s.Versao_Hardware;
    // For codes 6 and 0 no level command is sent, so their gain is corrected mainly by the
    // full-scale test on each block.
    if (hw != 6 && hw != 0 && !Le_Nivel(ch.nrCanal()))
        return false;
    return !stopped();
}

void AcquisitionControl::showLevel(AcquisitionChannel &ch)
{
    // The pane states the level of this check only: it is hidden again when the level is
    // sound, so an OVER of an earlier check (cleared by the automatic gain, or a reading
    // before this one) never stays on screen.
    const InstrumentLinkState &s = m_link->linkState();
    // Over-range takes precedence when both flags are set. UNDER is shown up to index 4; at 5, the
    // highest gain, the pane is hidden because no further step could cure it.
    if (!s.Over && !s.Under)
        ch.setStatusOver(false, QString());
    else if (s.Over || ch.flagOver())
        ch.setStatusOver(true, tr("OVER"));
    else
        ch.setStatusOver(ch.gainIndex() <= 4, tr("UNDER"));
}

// False asks LerTodosCanais to start the pass again. True covers a complete reading but also a
// window closed meanwhile or a stop between blocks, so it does not mean that all averages were
// taken.
bool AcquisitionControl::LerCanal(int k)
{
    QList<AcquisitionChannel *> chs = m_main->channels();
    if (k < 0 || k >= chs.size())
        return false;
    AcquisitionChannel *ch = chs[k];
    InstrumentLinkState &s = m_link->linkState();
    if (MainStateView *state = MainStateView::instance())
        state->setAbrindoConfig(false);
    // Cleared once per call and not at each new level check, so a gain lowered because of a
    // full-scale block cannot be raised again when the tabs are read anew.
    ch->flagSubiuGanho() = false;
    if (m_main->windowToFront())
        ch->bringToFront();
    ch->setSettingsEnabled(false);

    const QString name = ch->nomeCanal().trimmed();
    auto finish = [&](bool ok) {
        if (alive(ch))
            ch->setCaption(ok ? name : name + QStringLiteral(" - ") + tr("Não Lido"));
        return ok;
    };

    // One budget for both ways of changing the gain, the level loop and the full-scale block. It
    // is declared outside the loop so that returning to the level check cannot renew it.
    int levelPasses = 0;
    bool relevel = true;
    while (relevel) {
        relevel = false;
        // level check, and automatic gain while it changes the gain
        if (!levelStep(*ch))
            return finish(false);
        for (;;) {
            showLevel(*ch);
            // The order of the tests matters: AjustaGanho changes the gain as it is evaluated, so
            // it may be called only after the automatic gain and the remaining passes have been
            // confirmed.
            if ((s.Over || s.Under) && ch->ganhoAuto() && levelPasses < kMaxLevelPasses
                && ch->AjustaGanho(s.Over, s.Under)) {
                ++levelPasses;
                if (!levelStep(*ch))
                    return finish(false);
                continue;
            }
            break;
        }

        // The loop runs over the list as returned at its start. A tab closed later is still in it
        // as a stale pointer, which is why the live list is asked before the frame is touched.
        for (AcquisitionFrame *frame : ch->frames()) {
            if (!alive(ch))
                return true;   // the window closed meanwhile: nothing left to read
            if (!ch->frames().contains(frame))
                continue;      // a tab closed meanwhile
            if (!frame->isActive())
                continue;
            const TabSetup setup = frame->tabSetup();
            ReadingInputs in;
            in.sensi = float(NumberFormat::parse(ch->sensiText()).value_or(0.0));
            in.gainIndex = ch->gainIndex();
            in.accelerometer = ch->acelerometro();
            const InstrumentCapabilities &caps = m_link->model().caps;
            in.mede20kHz = caps.mede20kHz;
            in.mede64kLinhas = caps.mede64kLinhas;
            // A refusal also sets the stop flag, so the pass ends instead of starting over with
            // the same set-up.
            if (frame->prepareReading(in, DayTime::now())) {   // the frame has shown why
                stopReading();
                return finish(false);
            }
            // The speed sum starts anew for each tab, so its mean belongs to the blocks of that
            // tab's own reading.
            s.SomaRotacaoMain = 0;
            s.ContaMediaRotacao = 0;
            int badBlocks = 0;
            TabSignals &engine = frame->engine();
            // a window or tab closed during a wait is left alone: nothing of it is touched again
            auto gone = [&] { return !alive(ch) || !ch->frames().contains(frame); };
            // The engine keeps ContaMedia and this loop does not advance it. With 4 averages the
            // loop still runs at 4 and ends at 5.
            while (engine.ContaMedia <= setup.averages && !stopped()) {
                const bool read = Le_Sinal(*ch, *frame);
                if (gone())
                    return finish(true);
                if (!read) {
                    if (stopped())
                        break;
                    return finish(false);
                }
                frame->AjustaBandas();   // before the block is processed against the bands
                // A full-scale block is dropped only if the gain could really be lowered. The gain
                // belongs to the whole channel, so all active tabs are then read again: an
                // over-range in the second tab at index 3 gives index 2 and repeats the first tab
                // too. Otherwise the block is kept and processed.
                if (m_blockOver) {
                    s.Over = true;
                    ch->flagOver() = true;
                    ch->setStatusOver(true, tr("OVER"));
                    if (ch->ganhoAuto() && levelPasses < kMaxLevelPasses && ch->AjustaGanho(true, false)) {
                        ++levelPasses;
                        relevel = true;
                        break;
                    }
                }
                const bool simulated = isVirtual();
                // Copied before Mede_RPM uses the link again, so the samples remain whatever the
                // speed query leaves in the link state.
                const QByteArray line = simulated ? QByteArray() : s.StrDadosMain;
                if (ch->useK0()) {
                    Mede_RPM();
                    if (gone())
                        return finish(true);
                    if (simulated) {
                        // the set speed with the last digit of a real measurement; a stopped machine stays at 0
                        const float jitter = s.RotacaoMain > 0 ? float(QRandomGenerator::global()->bounded(2)) : 0.0f;
                        s.SomaRotacaoMain += s.RotacaoMain + jitter;
                        s.ContaMediaRotacao += 1;
                    }
                    // The mean runs over the measurements so far: simulated values of 1800 and
                    // 1801 give 1800.5. It is stored before handOff, so the engine has it when it
                    // processes this block.
                    const float rpm = s.ContaMediaRotacao > 0 ? s.SomaRotacaoMain / float(s.ContaMediaRotacao) : 0.0f;
                    engine.Dados.RPM = rpm;
                    ch->setEditRPM(NumberFormat::format(rpm));
                }
                TabSignals::BlockResult result;
                const std::vector<float> samples = simulated ? m_simBlock : std::vector<float>();
                const std::vector<int> marks = simulated ? m_simMarks : std::vector<int>();
                if (!handOff(*frame, line, simulated ? &samples : nullptr, simulated ? &marks : nullptr, result) || gone())
                    return finish(true);   // the frame went away with its window
                if (result.status == TabSignals::BlockStatus::Incomplete || result.status == TabSignals::BlockStatus::Damaged
                    || result.status == TabSignals::BlockStatus::NotStarted) {
                    // With a limit of 3 the fourth bad block ends the reading. The count belongs
                    // to this tab's reading, and a good block in between does not reset it.
                    if (++badBlocks > kMaxBadBlocks) {
                        report(tr("O bloco de dados do canal %1 chegou incompleto ou danificado.")
                                            .arg(channelText(ch->nrCanal())));
                        return finish(false);
                    }
                }
                // The block has been processed and no command is open, so a job may use the link.
                // It can also close windows, hence the check that follows.
                runGapJobs();
                if (gone())
                    return finish(true);
            }
            // Leaves the tab loop with relevel still set, so the outer loop returns to the level
            // check with the new gain.
            if (relevel)
                break;
            if (stopped()) {
                releaseAcquire();
                frame->setLocateEnabled(true);
                ch->setSettingsEnabled(true);
                engine.FimThreadGrafico = true;
                return finish(true);
            }
            // The displayed speed decides whether the revolution marks are drawn; an empty or
            // unreadable field counts as 0 and draws none.
            frame->finishReading(NumberFormat::parse(ch->editRPM()).value_or(0.0) > 0.0);
            frame->setLocateEnabled(true);
            ch->setSettingsEnabled(true);
        }
    }
    if (m_sim)
        m_sim->LeNivel = false;
    return finish(true);
}

bool AcquisitionControl::Le_Sinal(AcquisitionChannel &channel, AcquisitionFrame &frame)
{
    InstrumentLinkState &s = m_link->linkState();
    // Cleared before every way out, so a read that fails cannot pass on the over-range of the
    // block before it.
    m_blockOver = false;
    if (stopped()) {
        stopPath(&frame);
        return false;
    }
    // The marks of the previous block must go before the new ones are filled in; a block without
    // marks would otherwise keep the old ones.
    frame.engine().Tabela_K0.clear();
    const TabSetup setup = frame.tabSetup();
    const int gainIndex = std::clamp(channel.gainIndex(), 0, InputGainCount - 1);

    if (isVirtual()) {
        if (!m_sim)
            return false;
        m_simBlock.assign(std::size_t(setup.np()), 0.0f);
        const auto r = m_sim->GeraSeno(setup.norma(channel.unidade()), channel.nrCanal(), InputGains[std::size_t(gainIndex)],
                                       channel.useK0(), m_simMarks, m_simBlock);
        // A busy simulator is a failed read without a stop, so LerCanal gives up this attempt and
        // the pass may start again.
        if (r == VirtualMachine::Result::Busy)
            return false;
        if (r == VirtualMachine::Result::Stopped) {
            stopPath(&frame);
            return false;
        }
        s.Over = m_sim->MaxSimula >= kSimOver;
        s.Under = m_sim->MaxSimula <= kSimUnder;
        m_blockOver = s.Over;
        s.FimPontos = true;
        return true;
    }

    P::BlockRequest request;
    request.nrCanal = channel.nrCanal();
    request.modeIndex = setup.modeIndex;
    request.indexFreq = setup.indexFreq;
    request.indexPontos = setup.indexPontos;
    request.useK0 = channel.useK0();
    request.gainIndex = gainIndex;
    const SendResult r = m_link->readBlock(request);   // on a stop it has written "R" already
    if (r == SendResult::Answered) {
        // The test is limited to the np samples of the set-up, so values beyond them cannot cause
        // a gain change.
        m_blockOver = reachesFullScale(s.StrDadosMain, setup.np());
        return true;
    }
    // A stop is handled before the failure is counted; otherwise a reading stopped by the user
    // would add to the unanswered commands.
    if (r == SendResult::Stopped || stopped()) {
        stopPath(&frame);
        return false;
    }
    noteLinkFailure(int(r));
    return false;
}

// Handles pending events first, then frees the acquire button and tells the frame's graph work
// that it is over through FimThreadGrafico.
void AcquisitionControl::stopPath(AcquisitionFrame *frame)
{
    QCoreApplication::processEvents();
    releaseAcquire();
    if (frame) {
        frame->setLocateEnabled(true);
        frame->engine().FimThreadGrafico = true;
    }
}

// The block goes to the frame through its graph thread, which hands it to the GUI thread.
// The block travels as a copy, so the next block cannot overwrite it before it is processed.
bool AcquisitionControl::handOff(AcquisitionFrame &frame, const QByteArray &line, const std::vector<float> *samples,
                                 const std::vector<int> *marks, TabSignals::BlockResult &result)
{
    // The state is shared with the job rather than kept on this stack, because the job may still
    // run after the wait below has ended and this function has returned.
    struct State { bool done = false; TabSignals::BlockResult result; };
    auto state = std::make_shared<State>();
    AcquisitionFrame *fp = &frame;
    const bool simulated = samples != nullptr;
    std::vector<float> block = simulated ? *samples : std::vector<float>();
    std::vector<int> blockMarks = marks ? *marks : std::vector<int>();
    auto work = [state, fp, line, simulated, block = std::move(block), blockMarks = std::move(blockMarks)]() {
        TabSignals &e = fp->engine();
        if (simulated) {
            // The copy is bounded by the shorter side: a block of 2048 samples and a buffer of
            // 1024 gives 1024 copied values and no write past the end.
            std::copy_n(block.begin(), std::min(block.size(), e.Adquirido.Sinal.size()), e.Adquirido.Sinal.begin());
            e.Tabela_K0 = blockMarks;
            state->result = fp->GeraGraficoSimulado();
        } else {
            state->result = fp->GeraGrafico(line);
        }
        // Set last, since the waiting side reads the result as soon as it sees this flag.
        state->done = true;
    };
    // The guarded pointer turns null when the frame's object is destroyed, which ends the wait
    // below. Without a context object the block is processed directly in this call.
    QPointer<QObject> context = frame.context();
    m_thread.reset();   // the previous graph thread has ended (its destructor waits)
    if (!context) {
        work();
    } else {
        m_thread = std::make_unique<GuiHandOffThread>(context.data(), work);
        m_thread->start();
        WaitOptions o;
        o.timeoutMs = 30000;
        waitUntil([&] { return state->done || !context; }, o);
    }
    // Reached when the context went away or 30 seconds passed without the job being done; result
    // is then left untouched and must not be used.
    if (!state->done)
        return false;
    result = state->result;
    return true;
}

// ---- level, cable, speed ------------------------------------------------------------------------

bool AcquisitionControl::Le_Nivel(int nrCanal)
{
    // Both flags are cleared before the command, so what they hold afterwards stems from this
    // query and not from an earlier channel.
    InstrumentLinkState &s = m_link->linkState();
    s.Over = false;
    s.Under = false;
    return sendOk(P::cmdLevel(nrCanal));
}

bool AcquisitionControl::Checa_Cabo(int k)
{
    const QList<AcquisitionChannel *> chs = m_main->channels();
    if (k < 0 || k >= chs.size())
        return false;
    AcquisitionChannel &ch = *chs[k];
    InstrumentLinkState &s = m_link->linkState();
    s.FlagCaboAberto = false;
    s.FlagCaboCurto = false;
    // Without an answer the window's cable display is left as it was, since nothing new is known
    // about the cable.
    if (!sendOk(P::cmdCable(ch.nrCanal()))) {
        releaseAcquire();
        return false;
    }
    const bool fault = s.FlagCaboCurto || s.FlagCaboAberto;
    ch.setCableAnswer(s.FlagCaboCurto, s.FlagCaboAberto);
    // A short takes precedence over an open cable if both are reported. The pane is the one used
    // for the level, so a sound cable hides it with an empty text.
    ch.setStatusOver(fault, s.FlagCaboCurto ? tr("CABO EM CURTO") : s.FlagCaboAberto ? tr("CABO EM ABERTO") : QString());
    ch.setCableFault(fault);
    return true;
}

bool AcquisitionControl::Mede_RPM()
{
    InstrumentLinkState &s = m_link->linkState();
    // Minus one stands for no speed yet, which keeps it apart from a measured 0; the waits and
    // tests below depend on the difference.
    s.RotacaoMain = -1;
    if (isVirtual()) {
        s.RotacaoMain = m_sim ? float(std::clamp(m_sim->rpm, 0, VirtualMachine::kMaxRpm)) : 0.0f;
        return true;
    }
    // A shaft at standstill gives no revolution to time: the collector may not answer at all.
    // That is no lost link: the link stays open and this block's speed is 0.
    SendResult r = m_link->query(P::cmdSpeed());
    if (r == SendResult::Answered && s.RotacaoMain < 0)
        r = m_link->waitWatchdog([&s] { return s.RotacaoMain >= 0; });   // a malformed answer: wait for a good one
    if (s.RotacaoMain < 0) {
        // The marker is replaced by 0 so that no negative speed stays in the link state. LerCanal
        // does not use the return value and works with the sum and count of the measurements.
        s.RotacaoMain = 0;   // no speed within the watchdog
        return false;
    }
    return r == SendResult::Answered;
}
