#pragma once
// The main window's controls of the instrument and of the configuration: the relay test toggle
// (hardware code 12), the thermometer toggle kept with the configuration, the status-bar
// displays that follow the collector's capabilities, the double click on the thermometer, the
// printer of the charts and the preferences' backup folder. Owned by the main window.

#include <QCoreApplication>
#include <QObject>
#include <functional>

class InstrumentLinkController;
class LinkModel;
class MainModel;
class QAction;
class QPrinter;
class SettingsModel;
class TFormMain;
namespace Ui { class TFormMain; }

class MainControls : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    // The toggles go into the main tool bar beside the stop button.
    MainControls(TFormMain &main, MainModel *model, SettingsModel *settings, InstrumentLinkController &link,
                 LinkModel &linkModel, Ui::TFormMain &form);

    // The print dialog of the charts; with no printer installed it offers a PDF file.
    bool choosePrinter(QPrinter &printer);
    // The preferences' backup folder, read when asked (empty: removed files go to the trash).
    QString diretorioBackup() const;
    // An alarm of a relay band: BtnRele pressed and its handler run, once the link is idle.
    void requestRelay();
    // The relay test toggle (hardware code 12 only; hidden for the others).
    void BtnReleClick(bool pressed);
    // Double click on the thermometer display: the USB link identifies its collector.
    void LEDTemperaturaDblClick();
    // The thermometer toggle BtnHabTermometro, loaded from a configuration without its handler.
    void setTermometro(bool down);
    bool termometro() const { return m_termometro; }
    // The relay caption in the language now in effect.
    void retranslateControls();
    QAction *BtnRele = nullptr;
    QAction *BtnHabTermometro = nullptr;

private:
    // Battery bar, thermometer display and relay toggle after the collector's capabilities.
    void applyHardwareDisplays();
    // Runs f once, as soon as the link waits for nothing: at the next gap between two blocks of
    // a reading, or once the link is idle and no reading runs (a command sent from inside
    // another command's wait would take its answer).
    void whenLinkIdle(const std::function<void()> &f);
    void runWhenIdle(const std::function<void()> &once);
    void sendRelay(bool on);   // "SW=1" / "SW=0" now (code 12 only)

    TFormMain &m;
    MainModel *m_model;
    SettingsModel *m_settings;
    InstrumentLinkController *m_link;
    LinkModel *m_linkModel;
    Ui::TFormMain *ui;
    bool m_termometro = false;
    bool m_relayQueued = false;
    int m_relayPass = -1;   // the reading pass in which an alarm switched the relay on
};
