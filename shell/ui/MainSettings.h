#pragma once
// The main window's settings: reading them at start (two passes: in the constructor, and after
// the splash once every window exists), applying the preferences of the store, writing them
// back at closing, the base and summary folders, and the language switch. Owned by the main
// window.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

class MainModel;
class SettingsModel;
class TFormMain;
namespace Ui { class TFormMain; }

class MainSettings : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    MainSettings(TFormMain &main, MainModel *model, SettingsModel *settings, Ui::TFormMain &form);

    // Settings passes: first (from the constructor), last (after the splash), writer.
    void SetIniMain();
    void SetIni();
    // The preferences of the settings store in effect: the number of decimals and the chart
    // preferences of every frame; run after the first settings pass and whenever the store
    // reports a change, when every tab applies them again.
    void applyPreferences();
    bool SalvaPreferencias(QString *error = nullptr);
    void DefDirBase();
    // Writes the summary-folder marker; a failure is shown in the status bar.
    bool SalvaDirResumo();
    // The summary folder chosen in the preferences (Transf_Json, then the new folder and its
    // marker). While the summary folder was the base folder itself, the alarm-state files move
    // to the same relative place under an existing new folder and the machine registers are
    // copied there; nothing else of the base folder moves. An empty choice means the base
    // folder. Returns the alarm-state files left in place.
    QStringList changeSummaryFolder(const QString &folder);
    // Switches the catalogue after the checked language item and re-translates.
    void EspanholMenuClick();
    // Checks the item of "pt", "en" or "es" and switches to it.
    void setLanguage(const QString &code);
    QString language() const { return m_language; }

private:
    TFormMain &m;
    MainModel *m_model;
    SettingsModel *m_settings;
    Ui::TFormMain *ui;
    QString m_language = QStringLiteral("pt");
};
