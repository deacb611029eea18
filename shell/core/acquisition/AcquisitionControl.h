#pragma once
// The acquisition control of the main window, without widgets: the acquire action and its
// checks, the repeated-configuration check, the pass over the channel windows (with
// continuous reading), the verification of a channel, the reading of a channel with level
// check and automatic gain, the block read with its stop, the level, cable and speed
// commands, the stop action and the enabling of the read controls.
//
// It drives the windows through three small interfaces that the main window, the channel
// windows and the signal frames implement (tests implement them over real tab engines), and
// the instrument link (or the virtual machine when it is the link).
//
// Bounds the reading keeps so that nothing waits for ever:
// - a block that does not end is aborted with "R" and requested again at most
//   InstrumentProtocol::kMaxBlockRequests times (the link's readBlock);
// - the speed answer is awaited under the command watchdog; without it the block's speed is 0
//   and the link stays open (a shaft at standstill gives no answer, the link is sound);
// - the mean speed of no answer is 0, never a division by zero;
// - an over-range goes back to the level check only when the automatic gain actually lowered
//   the gain, at most kMaxLevelPasses times per channel; otherwise the reading is kept and
//   the level pane shows "OVER";
// - a damaged or short block is requested again at most kMaxBadBlocks times;
// - after kMaxLinkFailures commands of one reading went unanswered the reading stops with a
//   message instead of starting the pass again and again.

#include "signal/core/TabSetup.h"
#include "signal/core/TabSignals.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GuiHandOffThread;
class InstrumentLinkController;
class VirtualMachine;

// One signal frame (one tab of a channel window) as the reading sees it.
class AcquisitionFrame
{
public:
    virtual ~AcquisitionFrame() = default;

    virtual TabSignals &engine() = 0;
    virtual TabSetup tabSetup() const = 0;   // the set-up strip
    virtual bool isActive() const = 0;       // BtnAtivo down
    virtual int trendRows() const = 0;       // rows of the trend table TabTendencia
    // The object in the GUI thread that receives the block hand-off (the frame itself).
    virtual QObject *context() = 0;

    // Start of a pass: charts back to the background colour and redrawn, tab colour reset,
    // Sinal_Lido cleared and the reading's speed set to 0.
    virtual void clearForPass() { engine().Sinal_Lido = false; engine().Dados.RPM = 0.0f; }
    // Integration and band-filter buttons released, then Inicia_Leitura. A refusal is shown to
    // the user here and returned.
    virtual std::optional<QString> prepareReading(const ReadingInputs &inputs, double dataHora);
    // One block handed over from the graph thread, processed and drawn: the collector's sample
    // line, or the simulator's samples already placed in Adquirido.Sinal and Tabela_K0.
    virtual TabSignals::BlockResult GeraGrafico(QByteArrayView line) { return engine().GeraGrafico(line); }
    virtual TabSignals::BlockResult GeraGraficoSimulado() { return engine().GeraGraficoSimulado(); }
    // A block has arrived: the tab's band limits follow a line count or maximum frequency
    // changed since the previous reading (the tab keeps the choice they were expressed in).
    virtual void AjustaBandas() {}
    // After the averages: save button and locate enabled, chart fonts, trend choice; the
    // once-per-revolution marks drawn when drawMarks.
    virtual void finishReading(bool /*drawMarks*/) {}
    virtual void setSetupEnabled(bool) {}    // mode button, line-count and frequency lists
    virtual void setLocateEnabled(bool) {}   // BtnLocate
};

// One channel window.
class AcquisitionChannel
{
public:
    virtual ~AcquisitionChannel() = default;

    virtual int nrCanal() const = 0;             // from 1
    virtual QString nomeCanal() const = 0;       // EditNomeCanal
    virtual QString sensiText() const = 0;       // NumIOSensi
    virtual QString unidade() const = 0;         // EditUnidade
    virtual bool acelerometro() const = 0;       // RdBtnAcel
    virtual bool icp() const = 0;                // CheckBoxICP
    virtual int gainIndex() const = 0;           // ComboBoxGanho 0..5
    virtual void setGainIndex(int index) = 0;    // no command sent
    virtual bool ganhoAuto() const = 0;          // CheckBoxGanhoAuto
    virtual bool verificaCabo() const = 0;       // ckbxCabo
    virtual bool useK0() const = 0;              // BtnK0 down
    virtual QList<AcquisitionFrame *> frames() = 0;   // tabs in order

    // The window's FlagOver (over-range seen in this reading) and FlagSubiuGanho (the
    // automatic gain was lowered in this reading: it is not raised again).
    virtual bool &flagOver() = 0;
    virtual bool &flagSubiuGanho() = 0;

    virtual void setEditRPM(const QString &text) = 0;
    virtual QString editRPM() const = 0;
    // StatusPaneOver: "OVER", "UNDER", "CABO EM CURTO", "CABO EM ABERTO".
    virtual void setStatusOver(bool visible, const QString &text) = 0;
    virtual void setCableFault(bool) {}          // page control red while the cable is faulty
    // This channel's own cable answer (short, open), kept for its alarm-state entry: the
    // link's cable flags hold the answer of whichever channel was checked last.
    virtual void setCableAnswer(bool /*shorted*/, bool /*open*/) {}
    virtual void setStatusText(const QString &) {}   // StatusPaneStatus
    virtual void setCaption(const QString &) = 0;
    virtual void openSettings() {}               // ControlDropDownCanal dropped down
    virtual void setSettingsEnabled(bool) {}     // ControlDropDownCanal and EditNomeCanal
    virtual void setReadEnabled(bool) {}         // BtnLerCanal and EditNomeCanal
    virtual void setSensorEnabled(bool) {}       // sensor choice, ICP box, name edit
    virtual void bringToFront() {}

    // One automatic gain step: over-range lowers the index (and blocks raising it again in
    // this reading), under-range raises it; true when the index changed.
    virtual bool AjustaGanho(bool over, bool under);
};

// The main window's part.
class AcquisitionMain
{
public:
    virtual ~AcquisitionMain() = default;

    virtual QList<AcquisitionChannel *> channels() = 0;   // FCanal in order, live windows only
    virtual QString selectedFolder() const = 0;           // data tree selection, trailing "/" (empty: none)
    virtual QString diretorioBase() const = 0;               // DiretorioBase, trailing "/"
    virtual bool repeat() const { return false; }         // BtnRepeat down
    virtual bool windowToFront() const { return false; }  // preference "Janela_Frente"
    virtual bool acquireEnabled() const { return true; }  // BtnLerTodosCanais enabled

    virtual void setAcquireEnabled(bool) {}                // BtnLerTodosCanais
    virtual void setAcquireDown(bool) {}
    virtual void setStopDown(bool) {}
    virtual void setSaveEnabled(bool) {}                  // actSalvarTodos
    virtual void setNavigationEnabled(bool) {}            // configuration and route menu items
    virtual void setPanes(const QString & /*comunica*/, const QString & /*comando*/) {}
    // The panes after a stop: the communication pane empty, the command pane "Parado" (in
    // the language in use, also after a later language switch).
    virtual void showStopped();
    virtual void setCaptionFolder(const QString &) {}
    virtual void setOtherReadButtonsEnabled(bool) {}      // BtnLerOrbita, BtnLerBalance when shown
    // My_Message; the default goes through the Prompter with the caption "ATENÇÃO".
    virtual void message(const QString &text);
    // A message of a reading that runs without a person: shown without a box (the status
    // bar); the control has written it to the log already.
    virtual void notice(const QString &) {}
};

// Whether a person started the reading (F4, the tool bar, the menu, a read button) or not
// (the hot key, the command file, the scheduler). An unattended reading never waits for a
// click: its messages go to AcquisitionMain::notice and the log, and it goes on or ends by
// itself.
enum class Attendance { Attended, Unattended };

// The command pane's text after a stop.
inline constexpr const char *kParadoContext = "AcquisitionControl";
inline constexpr const char *kParado = QT_TRANSLATE_NOOP("AcquisitionControl", "Parado");

class AcquisitionControl : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxLevelPasses = 12;
    static constexpr int kMaxBadBlocks = 3;
    static constexpr int kMaxLinkFailures = 3;
    static constexpr int kLevelBlockSamples = 2048;
    static constexpr float kSimOver = 250.0f;
    static constexpr float kSimUnder = 100.0f;

    // None owned. The simulator may be null while the virtual machine is not the link.
    AcquisitionControl(AcquisitionMain *main, InstrumentLinkController *link, VirtualMachine *simulator = nullptr,
                       QObject *parent = nullptr);
    ~AcquisitionControl() override;

    void setSimulator(VirtualMachine *simulator) { m_sim = simulator; }
    // Scale of the fixed pauses after the ICP and gain commands (1.0 in the program).
    void setTimeScale(double scale) { m_scale = scale; }

    // The one busy flag of reading, saving and the scheduler: while it is set, the hot key, the
    // command file, a scheduler tick and the acquire action itself are refused.
    bool busy() const { return m_busy; }
    bool &busyFlag() { return m_busy; }

    // ---- actions ---------------------------------------------------------------------------
    // F4, tool bar, menu. Refused (false, nothing done) while busy; true when it ran a reading.
    bool actAdquireExecute(Attendance attendance = Attendance::Attended);
    bool unattended() const { return m_unattended; }
    void ActStopExecute();           // also Esc
    void Leitura_Habilitada(bool ena);

    // ---- steps (public for the channel windows' read button and the other windows) -----------
    bool NomeRepetido();
    void LerTodosCanais();
    bool VerificaCanal(int k);
    // Verifies and reads one window (the channel window's read button): refused while busy.
    bool verifyAndRead(int k);
    bool LerCanal(int k);
    bool Le_Sinal(AcquisitionChannel &channel, AcquisitionFrame &frame);
    bool Le_Nivel(int nrCanal);
    bool Checa_Cabo(int k);
    bool Mede_RPM();

    bool stopped() const;
    int linkFailures() const { return m_linkFailures; }

    // Link work of the program that must not cut into a reading's exchange (the relay command):
    // run at the next gap between two blocks, where the link waits for nothing, so that a
    // continuous reading does not hold it back until it ends. The jobs still queued when the
    // reading ends are dropped: whoever queued one runs it once the program is idle.
    void atNextBlockGap(std::function<void()> job) { m_gapJobs.push_back(std::move(job)); }
    // Counts the passes over the channel windows (and the reads of one window): the work of
    // one pass can tell whether it was done in this pass already.
    int passNumber() const { return m_pass; }

signals:
    void readingStarted();
    void readingFinished();

private:
    bool isVirtual() const;
    void report(const QString &text);   // a message box, or a notice while unattended
    bool sendOk(const QByteArray &command);
    bool icpAndGain(AcquisitionChannel &ch);
    bool levelStep(AcquisitionChannel &ch);
    void showLevel(AcquisitionChannel &ch);
    void stopReading();
    void setStopFlag(bool stop);
    void releaseAcquire();
    void stopPath(AcquisitionFrame *frame);
    bool handOff(AcquisitionFrame &frame, const QByteArray &line, const std::vector<float> *samples,
                 const std::vector<int> *marks, TabSignals::BlockResult &result);
    bool alive(AcquisitionChannel *ch);
    void pause(int ms);
    void noteLinkFailure(int result);
    void runGapJobs();

    AcquisitionMain *m_main;
    InstrumentLinkController *m_link;
    VirtualMachine *m_sim;
    double m_scale = 1.0;
    bool m_busy = false;
    bool m_unattended = false;
    int m_linkFailures = 0;
    bool m_blockOver = false;        // the last block reached full scale
    std::vector<float> m_simBlock;   // the simulator's last block
    std::vector<int> m_simMarks;
    std::unique_ptr<GuiHandOffThread> m_thread;
    std::vector<std::function<void()>> m_gapJobs;
    int m_pass = 0;
};
