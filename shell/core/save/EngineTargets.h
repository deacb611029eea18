#pragma once
// Tabs and channel windows made of the plain engines (TabSignals, TabHistory, the band
// definitions), for the acquisition and the save without widgets: a tab is both what the
// acquisition reads into and what the save writes. The data folder of a tab is fixed when a
// reading is prepared, as the signal frame fixes it: <data root>/<channel name>/<tab name>/,
// and the tab's history is opened from it.

#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/save/SaveTarget.h"
#include "signal/core/history/TabHistory.h"

#include <QObject>
#include <memory>
#include <vector>

class EngineSaveChannel;

class EngineSaveTab : public QObject, public AcquisitionFrame, public SaveTab
{
    Q_OBJECT
public:
    EngineSaveTab(EngineSaveChannel &channel, const TabSetup &setup);

    // AcquisitionFrame and SaveTab
    TabSignals &engine() override { return m_engine; }
    TabSetup tabSetup() const override { return m_setup; }
    bool isActive() const override { return m_setup.active; }
    int trendRows() const override { return m_history.model()->rowCount(); }
    QObject *context() override { return this; }
    std::optional<QString> prepareReading(const ReadingInputs &inputs, double dataHora) override;
    TabHistory &history() override { return m_history; }
    const TAlarme &alarme() const override { return Alarme; }
    QString dataFolder() const override { return m_dataFolder; }
    QString unit() const override;
    std::vector<SignalFile::Note> notes() const override { return Notes; }
    void afterSave(bool saved) override;

    // Fixes the data folder (and opens the tab's history there) as a prepared reading does.
    // False when the channel name cannot name a folder or no data root is set.
    bool fixDataFolder();

    void setSetup(const TabSetup &setup) { m_setup = setup; }

    TAlarme Alarme;
    std::vector<SignalFile::Note> Notes;
    int savedCount = 0;         // afterSave(true) calls
    int failedCount = 0;        // afterSave(false) calls

private:
    EngineSaveChannel &m_channel;
    TabSetup m_setup;
    TabSignals m_engine;
    TabHistory m_history;
    QString m_dataFolder;
};

class EngineSaveChannel : public AcquisitionChannel, public SaveChannel
{
public:
    EngineSaveChannel(int nrCanal, const QString &nome);
    ~EngineSaveChannel() override;

    EngineSaveTab &addTab(const TabSetup &setup);

    // AcquisitionChannel and SaveChannel
    int nrCanal() const override { return NrCanal; }
    QString nomeCanal() const override { return Nome; }
    QString sensiText() const override { return Sensi; }
    QString unidade() const override { return Unidade; }
    bool acelerometro() const override { return Acel; }
    bool icp() const override { return Icp; }
    int gainIndex() const override { return Ganho; }
    void setGainIndex(int index) override { Ganho = index; }
    bool ganhoAuto() const override { return GanhoAuto; }
    bool verificaCabo() const override { return Cabo; }
    bool caboCurto() const override { return CaboCurto; }
    bool caboAberto() const override { return CaboAberto; }
    bool useK0() const override { return K0; }
    QList<AcquisitionFrame *> frames() override;
    bool &flagOver() override { return m_flagOver; }
    bool &flagSubiuGanho() override { return m_flagSubiuGanho; }
    QList<SaveTab *> tabs() override;
    void setEditRPM(const QString &text) override { EditRPM = text; }
    QString editRPM() const override { return EditRPM; }
    void setStatusOver(bool, const QString &) override {}
    void setCaption(const QString &caption) override { Caption = caption; }

    int NrCanal;
    QString Nome;
    QString Sensi = QStringLiteral("100");
    QString Unidade = QStringLiteral("g");
    bool Acel = true;
    bool Icp = true;
    int Ganho = 0;
    bool GanhoAuto = false;
    bool Cabo = false;
    bool CaboCurto = false;
    bool CaboAberto = false;
    bool K0 = false;
    QString EditRPM;
    QString Caption;

    // Where readings go: the data folder selected in the data tree (with a trailing "/"),
    // the base folder, the backup folder of the preferences (empty: the trash) and the
    // configuration's stored path for the tabs' histories.
    QString dataRoot;
    QString diretorioBase;
    QString backupFolder;
    QString nomeConfigStored;
    Prompter *prompter = nullptr;   // null: Prompter::instance()

private:
    std::vector<std::unique_ptr<EngineSaveTab>> m_tabs;
    bool m_flagOver = false;
    bool m_flagSubiuGanho = false;
};
