#pragma once
// The main window's media and maker's mark: its side of the camera and the word-processor
// report windows (MainMedia.cpp), the logo drawn in the corner of printed, copied and saved
// charts (MainLogo.cpp), the about box and the manual (MainAbout.cpp). Owned by the main window.

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class SettingsModel;
class TFormMain;
class TFormSobre;
namespace Ui { class TFormMain; }

class MainMedia : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    // "&Valdrena" and "Ajuda" (F1) are served from here.
    MainMedia(TFormMain &main, SettingsModel *settings, Ui::TFormMain &form);

    // Camera and word-processor report windows joined to the main window and the route windows
    // (after the tool windows are known).
    void setupMedia();
    // The camera toggle: the camera started and shown, or closed; true when the toggle was the
    // camera's (other windows are the main window's business).
    bool toggleMediaWindow(QAction *button, const char *windowName, bool on);
    // The channel window and tab now active: the word window's labels follow.
    void updateWordLabels(int window, int tab);
    // The word window's phrases saved, the camera closed (the main window closes).
    void closeMedia();
    // The maker's mark (ImageValdrena): drawn in the corner of printed, copied and saved charts.
    QImage logo() const;
    // "&Valdrena": the about box, shown modally; nothing while one is open.
    void MenuValdrenaClick();
    // "Ajuda": the manual, looked up by ProgramData, opened by the desktop.
    void actAjudaExecute();

private:
    TFormMain &m;
    SettingsModel *m_settings;
    Ui::TFormMain *ui;
    int m_wordWindow = -1, m_wordTab = -1;
    QPointer<TFormSobre> m_about;   // the about box while it is open (it is the main window's child)
    QString m_helpFile;   // the manual's file name, looked up by ProgramData when F1 opens it
};
