#pragma once
// The channel windows and their signal frames as the acquisition and the save see them.
// One ChannelTarget per live TFrmCanal and one FrameTarget per TFrameSinal; the main window
// keeps them for as long as their windows live, so the pointers the acquisition holds across
// its waits stay valid while the windows do.
//
// A frame's readings go below the data folder selected in the main window:
// <selected folder>/<point name>/<tab name>/, and the tab's history is opened there the first
// time a reading is prepared or saved.

#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/save/SaveTarget.h"
#include "signal/core/history/TabHistory.h"

#include <QPointer>
#include <map>
#include <memory>

class TFormMain;
class TFrmCanal;
class TFrameSinal;
class ChannelTarget;

class FrameTarget : public AcquisitionFrame, public SaveTab
{
public:
    FrameTarget(ChannelTarget &channel, TFrameSinal *frame);

    TFrameSinal *frame() const;

    // AcquisitionFrame and SaveTab
    TabSignals &engine() override;
    TabSetup tabSetup() const override;
    bool isActive() const override;
    int trendRows() const override;
    QObject *context() override;
    std::optional<QString> prepareReading(const ReadingInputs &inputs, double dataHora) override;
    TabSignals::BlockResult GeraGrafico(QByteArrayView line) override;
    TabSignals::BlockResult GeraGraficoSimulado() override;
    void AjustaBandas() override;
    void setSetupEnabled(bool enabled) override;
    // After the averages: the trend shows the mode's usual value (peak for envelope and
    // acceleration, RMS otherwise); the running-speed mark only when drawMarks (the channel's
    // speed is above 0).
    void finishReading(bool drawMarks) override;
    void setLocateEnabled(bool enabled) override;
    TabHistory &history() override;
    const TAlarme &alarme() const override;
    QString dataFolder() const override;
    QString unit() const override;
    // The spectrum's notes go into the signal file, as the frame's own save writes them.
    std::vector<SignalFile::Note> notes() const override;
    void afterSave(bool saved) override;

    // Fixes the data folder of the reading and opens the tab's history there; false when the
    // point name cannot name a folder or no data folder is selected.
    bool fixDataFolder();

private:
    ChannelTarget &m_channel;
    QPointer<TFrameSinal> m_frame;
    TabHistory m_history;
    QString m_dataFolder;
    QString m_historyKey;
};

class ChannelTarget : public AcquisitionChannel, public SaveChannel
{
public:
    ChannelTarget(TFormMain &main, TFrmCanal *window);
    ~ChannelTarget() override;

    TFrmCanal *window() const;
    TFormMain &main() const { return m_main; }

    int nrCanal() const override;
    QString nomeCanal() const override;
    QString sensiText() const override;
    QString unidade() const override;
    bool acelerometro() const override;
    bool icp() const override;
    int gainIndex() const override;
    void setGainIndex(int index) override;
    bool ganhoAuto() const override;
    bool verificaCabo() const override;
    bool caboCurto() const override { return CaboCurto; }
    bool caboAberto() const override { return CaboAberto; }
    bool useK0() const override;
    QList<AcquisitionFrame *> frames() override;
    QList<SaveTab *> tabs() override;
    bool &flagOver() override;
    bool &flagSubiuGanho() override;
    void setEditRPM(const QString &text) override;
    QString editRPM() const override;
    void setStatusOver(bool visible, const QString &text) override;
    void setCableFault(bool fault) override;
    void setCableAnswer(bool shorted, bool open) override;
    void setStatusText(const QString &text) override;
    void setCaption(const QString &caption) override;
    void openSettings() override;
    void setSettingsEnabled(bool enabled) override;
    void setReadEnabled(bool enabled) override;
    void setSensorEnabled(bool enabled) override;
    void bringToFront() override;

    // This channel's last cable answer.
    bool CaboCurto = false;
    bool CaboAberto = false;

private:
    FrameTarget *targetOf(TFrameSinal *frame);

    TFormMain &m_main;
    QPointer<TFrmCanal> m_window;
    bool m_flagOverFallback = false;
    bool m_flagSubiuFallback = false;
    std::map<const TFrameSinal *, std::unique_ptr<FrameTarget>> m_frames;
};
