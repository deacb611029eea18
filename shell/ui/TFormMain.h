#pragma once
// The main window: an MDI parent that hosts the channel windows, holds the shared state of the
// running program (MainModel), applies and writes the settings (SettingsModel), switches the
// language and closes everything in order.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class MainModel;
class PlaceholderChannelWindow;
class QActionGroup;
class QLabel;
class QTimer;
class QToolButton;
class SettingsModel;

namespace Ui { class TFormMain; }

class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    // The models are not owned; both must outlive the window.
    TFormMain(MainModel *model, SettingsModel *settings, QWidget *parent = nullptr);
    ~TFormMain() override;

    MainModel *model() const { return m_model; }
    SettingsModel *settings() const { return m_settings; }

    // The one message box of the program (through the Prompter): caption "ATENÇÃO".
    void My_Message(const QString &text);

    // The instrument link (shell/core/link: its LinkModel and InstrumentLinkController) is owned
    // by this window once it joins; the identified hardware code and capabilities are copied
    // into MainModel::setHardware so the other subsystems see them through MainStateView.

    // Channel windows, element i has MyIndex i.
    QList<QPointer<PlaceholderChannelWindow>> FCanal;
    // Creates a channel window; its index, or -1 when it could not be created.
    int NovaJanela(bool unused = false);
    void Gera_Menu_Canais();
    void Organiza_Janelas();

    // Settings passes: first (from the constructor), last (after the splash), writer.
    void SetIniMain();
    void SetIni();
    bool SalvaPreferencias(QString *error = nullptr);
    void DefDirBase();
    // Writes the summary-folder marker; a failure is shown in the status bar.
    bool SalvaDirResumo();
    // Switches the catalogue after the checked language item and re-translates.
    void EspanholMenuClick();
    // Checks the item of "pt", "en" or "es" and switches to it.
    void setLanguage(const QString &code);
    QString language() const;

    // Opens every path by its upper-cased extension through the opener registered for it;
    // returns "path: reason" for each path that could not be opened.
    using FileOpener = std::function<bool(const QString &path)>;
    void registerOpener(const QString &extension, FileOpener opener);
    QStringList GetParam(const QStringList &paths);
    // A second start handed these paths over (maybe none): come to the front and open them.
    QStringList openForwarded(const QStringList &paths);

    // Saving under a new name and saving the machine register are done by their own windows;
    // they register here. Each returns true only when the data were actually written.
    std::function<bool(const QString &path)> configurationWriter;
    std::function<bool()> cadastroSaver;
    // The scheduler registers here: starts a schedule file left active, true when it runs.
    std::function<bool(const QString &scheduleFile)> schedulerStarter;
    bool MenuSalvaConfigClick();

    // The tool windows (hidden at start, hidden again at close), in creation order.
    void setToolWindows(const QList<QWidget *> &windows) { m_toolWindows = windows; }

    // The window of the split button's last command.
    QToolButton *buttonJanela() const { return m_buttonJanela; }

signals:
    void stopRequested();
    // The scheduler left active at start-up has stopped (GetParam and the updater follow).
    void agendadorParou();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void TimerFormCloseTimer();
    void actNovaJanelaExecute();
    void actJanelasHorExecute();
    void actJanelasVerExecute();
    void actCascataExecute();
    void actMinimizarExecute();
    void actFecharExecute();
    void actAjudaExecute();
    void MenuPrefrenciasClick();

private:
    void setupExtras();
    void retranslateExtras();
    void toggleToolWindow(QAction *button, const char *windowName, bool on);
    void takeSplitAction(QAction *menuItem, QAction *action);
    void channelWindowClosing(QWidget *window);
    void updateChannelActions();
    bool refuseClosingWhileBusy();
    void hideToolWindows();

    std::unique_ptr<Ui::TFormMain> ui;
    MainModel *m_model;
    SettingsModel *m_settings;
    QTimer *TimerFormClose = nullptr;
    QList<QWidget *> m_closing;   // identities of channel windows waiting for removal
    QActionGroup *m_linkGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QToolButton *m_buttonJanela = nullptr;
    QLabel *StatusPaneComando = nullptr;
    QLabel *StatusPaneComunica = nullptr;
    QLabel *StatusPaneStatus = nullptr;
    QHash<QString, FileOpener> m_openers;
    QList<QWidget *> m_toolWindows;
    QString m_language = QStringLiteral("pt");
    QString m_helpFile;
};

// The one reference to the main window (null while none exists).
extern TFormMain *FormMain;
