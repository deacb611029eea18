// The main window's side of the camera and the word-processor report windows.

#include "shell/ui/MainMedia.h"
#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/TFormMain.h"
#include "ui_TFormMain.h"

#include "channels/ui/TFrmCanal.h"
#include "files/ui/TFrmCamera.h"
#include "files/ui/TFrmWord.h"
#include "platform/ui/chart/RChart.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/core/ShellText.h"
#include "signal/ui/TFrameSinal.h"

#include <QAction>
#include <QSignalBlocker>

// Only the help file name and the two menu actions are set up here; the camera and word windows
// are joined later by setupMedia.
MainMedia::MainMedia(TFormMain &main, SettingsModel *settings, Ui::TFormMain &form)
    : QObject(&main), m(main), m_settings(settings), ui(&form)
{
    m_helpFile = ShellText::helpFileName();
    connect(ui->actAjuda, &QAction::triggered, this, &MainMedia::actAjudaExecute);
    connect(ui->MenuValdrena, &QAction::triggered, this, &MainMedia::MenuValdrenaClick);
}

// The camera, word and route editor windows are each optional and are skipped when absent. The
// callbacks stored here look up their data when called, so they follow later changes of folder,
// picture or active tab.
void MainMedia::setupMedia()
{
    // The route windows' camera buttons press the camera toggle while it is up (the first press
    // only opens the camera); the route window docks into pnlDock in its analysis mode.
    const auto openCamera = [this] {
        // False tells the caller that the toggle is already down and it can go on. True means this
        // press was spent on triggering the toggle, whether or not the camera then started.
        if (ui->BtnFoto->isChecked())
            return false;
        ui->BtnFoto->trigger();
        return true;
    };
    for (QWidget *w : std::as_const(m.m_toolWindows))
        if (auto *rotas = qobject_cast<TfrmRotas *>(w)) {
            rotas->openCamera = openCamera;
            rotas->setDockPanel(m.routes().dockPanel());
        }
    if (frmEditorRotas)
        frmEditorRotas->openCamera = openCamera;
    // The picture callbacks set below test FrmCamera again when they run and give an empty image
    // without it.
    if (FrmCamera) {
        FrmCamera->setSettings(m_settings);
        FrmCamera->dataFolder = [this] { return m.pastaSelecionada(); };
        // The camera button follows the capture (a camera change, an unplugged camera).
        disconnect(FrmCamera->control(), &CameraControl::activeChanged, this, nullptr);
        // Qt cannot detect a duplicate connection to a lambda, so the earlier one is dropped
        // first; otherwise a second setupMedia would run this twice per change.
        connect(FrmCamera->control(), &CameraControl::activeChanged, this, [this](bool on) {
            // Keeps setChecked from emitting toggled, since the camera has already changed state
            // and must not be switched again.
            const QSignalBlocker block(ui->BtnFoto);
            ui->BtnFoto->setChecked(on);
        });
        // The route window stores the camera's current picture as a point's photo.
        for (QWidget *w : std::as_const(m.m_toolWindows))
            if (auto *rotas = qobject_cast<TfrmRotas *>(w))
                rotas->cameraPicture = [] { return FrmCamera ? FrmCamera->currentPicture() : QImage(); };
        // And the route editor, as the picture of the point it is about to associate.
        if (frmEditorRotas)
            frmEditorRotas->cameraPicture = [] { return FrmCamera ? FrmCamera->currentPicture() : QImage(); };
    }
    if (FrmWord) {
        FrmWord->setSettings(m_settings);
        // Finds the frame by the window and tab last passed to updateWordLabels. Gives nullopt
        // when no channel window has that index or the window has no such tab.
        FrmWord->activeFrame = [this]() -> std::optional<WordFrameData> {
            for (TFrmCanal *w : m.channelWindows()) {
                if (!w || w->MyIndex != m_wordWindow) continue;
                TFrameSinal *f = w->frame(m_wordTab);
                if (!f) return std::nullopt;
                WordFrameData d;
                d.mode = f->Norma.Index;
                d.alarme = f->AlarmeFrame;
                // Charts are drawn at the fixed report size, whatever their size on screen; a
                // missing chart becomes an empty image and the rest of the data is still
                // delivered.
                auto picture = [](RChart *c) {
                    return c ? c->toPixmap(WordFrameData::kChartWidth, WordFrameData::kChartHeight).toImage() : QImage();
                };
                d.espectro = picture(f->RChartFreq());
                d.tempo = picture(f->RChartTempo());
                d.tendencia = picture(f->RChartTendencia());
                return d;
            }
            return std::nullopt;
        };
    }
}

void MainMedia::updateWordLabels(int window, int tab)
{
    // Stored before the FrmWord test, so activeFrame finds the current tab even if the word window
    // appears later.
    m_wordWindow = window;
    m_wordTab = tab;
    if (!FrmWord) return;
    QString point, measurement;
    for (TFrmCanal *w : m.channelWindows()) {
        if (!w || w->MyIndex != window) continue;
        point = w->pointName();
        if (TFrameSinal *f = w->frame(tab)) measurement = f->Norma.Nome;
    }
    // Reached also when nothing matched: point and measurement are then empty and replace the old
    // labels.
    FrmWord->setLabels(m.windowTitle(), point, measurement);
}

bool MainMedia::toggleMediaWindow(QAction *button, const char *windowName, bool on)
{
    // False leaves the toggle to the caller. Past this line the answer is true, even when the
    // camera fails to start, because the press has been dealt with.
    if (qstrcmp(windowName, "FrmCamera") != 0 || !FrmCamera) return false;
    if (!on) {
        FrmCamera->FechaVideo();
        FrmCamera->hide();
        return true;
    }
    if (!FrmCamera->ExisteCamera()) {
        // The button goes back up with its signals blocked, or unchecking it would come back as a
        // request to close the camera.
        const QSignalBlocker block(button);
        button->setChecked(false);
        m.My_Message(tr("Nenhuma câmera encontrada."));
        return true;
    }
    if (!FrmCamera->IniciaVideo()) {
        const QSignalBlocker block(button);
        button->setChecked(false);
        return true;
    }
    // The property marks the window as prepared, so the main window is installed as its event
    // filter on the first showing only.
    if (!FrmCamera->property("zunoToggle").isValid()) {
        FrmCamera->setProperty("zunoToggle", true);
        FrmCamera->installEventFilter(&m);
    }
    FrmCamera->move(100, 100);
    FrmCamera->showNormal();
    FrmCamera->raise();
    return true;
}

void MainMedia::closeMedia()
{
    QString error;
    // A failed save is reported but does not stop the closing: the camera is shut down in either
    // case.
    if (FrmWord && !FrmWord->SalvaFrases(&error))
        m.My_Message(error);
    if (FrmCamera) FrmCamera->FechaVideo();
}
