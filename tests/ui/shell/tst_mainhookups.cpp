// What the started program's windows ask of the main window and get: the wizard refused with the
// base folder selected opens the data tree; "Rotas e Inspeção" opens centred on the main window;
// justifying a machine moves on to the next machine's first point; a frame's question puts the
// route window aside and brings it back, and the frames know its analysis mode; the orbit copy
// carries the main window's logo and a note takes several lines; the balance report preview
// turns its pages (buttons, Page Up/Down, the wheel at the page's end); the camera's option
// dialogs change a setting of the device and keep it in the settings. The option dialogs and the
// page buttons are kept as pictures in Portuguese, English and Spanish (hookups-*.png).
//
// No camera exists under the offscreen platform: the camera window runs on a device of the test
// that describes its settings as a camera does (some offered, some not).
#include "ShellTestApp.h"

#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmSimula.h"
#include "channels/ui/TFrmWizard.h"
#include "files/ui/TFrmCamera.h"
#include "files/ui/camera/CameraOptionsDialog.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/report/ReportPreview.h"
#include "routes/core/RouteTree.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/ui/MainRouteCoordinator.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/settings/SettingsModel.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/unit/routes/RouteSupport.h"
#include "shell/ui/MainMedia.h"
#include "shell/ui/MainSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using B = Prompter::Button;

namespace {

// Records what the window sees at the moment a question is asked.
class WatchingPrompter : public ScriptedPrompter
{
public:
    // Empty unless a test sets it; init() empties it again, because a lambda left here may refer
    // to locals of a test that has ended.
    std::function<void()> onQuestion;
    Button question(const QString &title, const QString &text, const QList<Button> &buttons, Button def) override
    {
        // The hook runs before the scripted answer is taken, so it sees the windows as they stand
        // while the question is pending. The check is needed because calling an empty
        // std::function throws.
        if (onQuestion)
            onQuestion();
        return ScriptedPrompter::question(title, text, buttons, def);
    }
};

// A camera as the test describes it: white balance and zoom offered, focus and the rest not.
class DescribedCamera : public CameraSource
{
public:
    // Accepted changes in the order they came. A test compares the whole list and clears it
    // between steps, so an unexpected extra setting fails the comparison too.
    QList<std::pair<QString, double>> applied;
    bool running = false;
    // cameraSettings() reports these and applySetting() writes them, so a value set through a
    // dialog is what the next description of the device shows.
    double white = 0, zoom = 1;

    QStringList devices() const override { return {QStringLiteral("Câmera de teste")}; }
    // The assignment is also the result: starting succeeds and marks the device as running, which
    // is what makes resolutions() return its two sizes.
    bool start(int) override { return running = true; }
    void stop() override { running = false; }
    QList<QSize> resolutions() const override { return running ? QList<QSize>{{640, 480}, {1280, 720}} : QList<QSize>{}; }
    bool setResolution(int) override { return true; }
    // Describes two settings only. A key that is missing here, such as Foco or ISO, is one the
    // device does not offer, and the option dialog is expected to show it disabled.
    QList<CameraSetting> cameraSettings() const override
    {
        CameraSetting wb;
        wb.key = QStringLiteral("BalancoBranco");
        wb.kind = CameraSetting::Kind::Choice;
        wb.available = true;
        wb.value = white;
        // Runs parallel to choiceNames: the position links them, so "Nublado" at index 1 stands
        // for the value 3. The values differ from the indexes on purpose of the check below, where
        // sending the index would give 1.
        wb.choiceValues = {0, 3, 6};
        wb.choiceNames = {"Automático", "Nublado", "Fluorescente"};
        CameraSetting z;
        z.key = QStringLiteral("Zoom");
        z.available = true;
        z.value = zoom;
        z.minimum = 1;
        z.maximum = 4;
        z.step = 0.5;
        z.decimals = 1;
        return {wb, z};
    }
    // Refuses a key the device did not describe before anything is recorded, so the applied list
    // holds accepted changes only.
    bool applySetting(const QString &key, double value) override
    {
        if (key != QLatin1String("BalancoBranco") && key != QLatin1String("Zoom"))
            return false;
        applied.append({key, value});
        (key == QLatin1String("Zoom") ? zoom : white) = value;
        return true;
    }
};

// Counts the pixels whose grey level is under 20, each true comparison adding 1. Converting to
// RGB32 first gives every grab the same pixel format, whatever the platform returned.
int darkPixels(const QImage &image)
{
    int n = 0;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 20;
    return n;
}

} // namespace

// Every test starts its own ShellTestApp and reaches the windows through the main window or their
// global pointers (FrmWizard, frmRotas, FrmOrbita, FrmRelatorioBal). The prompter is the one
// object shared by the tests: it stands in for the message boxes, and init() empties its answers,
// calls and hook before each test.
class TestMainHookups : public QObject
{
    Q_OBJECT
    WatchingPrompter prompter;

    // Opens the demo base with a data folder inside the application's own temporary directory. An
    // empty result from the main window means failure, and the reason is printed here. It returns
    // a bool for the caller to check, since QVERIFY leaves only the function it is written in and
    // would not end the test.
    static bool openDemo(ShellTestApp &app, TFormMain *main)
    {
        QString why;
        const bool ok = !main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                        app.dir.filePath(QStringLiteral("data")), &why).isEmpty();
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    // Qt Test calls this before each test function, so answers left unused or calls recorded by
    // one test do not count in the next.
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        prompter.onQuestion = nullptr;
    }

    void wizardRefusedOpensTheDataTree()
    {
        QTemporaryDir data;
        const QString base = data.filePath(QStringLiteral("Base/"));
        QDir().mkpath(base + QStringLiteral("Usina"));
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        main->model()->DiretorioBase = base;
        // The selected folder is the base itself, not the "Usina" folder below it. This is the
        // state in which the wizard has no data directory to work on.
        main->setPastaSelecionada(base);
        auto *dropDown = main->findChild<QToolButton *>(QStringLiteral("ControlDropDownDirBase"));
        auto *dock = main->findChild<QWidget *>(QStringLiteral("DockDirBase"));
        // The tree is closed first; otherwise the final checks could pass without the refusal
        // having opened anything.
        dropDown->setChecked(false);
        QVERIFY(!dock->isVisibleTo(main));
        main->findChild<QAction *>(QStringLiteral("MenuWizard"))->trigger();
        QVERIFY(FrmWizard);
        // One point with one measurement is filled in, so the plan is not empty when OK is pressed
        // and the warning checked below concerns the directory.
        Wizard::Plan p{};
        p[0].Nome = QStringLiteral("M");
        p[0].Val[0] = {"Velocidade", "1kHz", "2k", "1"};
        FrmWizard->setPlan(p);
        // Called directly instead of through a click, because its return value tells whether the
        // plan was accepted.
        QVERIFY(!FrmWizard->BtnOKWizardClick());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning),
                 QStringList{QStringLiteral(u"Defina um Diretório de Dados\nou um Diretório Base")});
        QVERIFY(dropDown->isChecked());
        QVERIFY(dock->isVisibleTo(main));
    }

    void routeWindowCentredAndJustifyMovesOn()
    {
        QTemporaryDir data;
        const QString base = data.filePath(QStringLiteral("Base/"));
        const QString route = base + QStringLiteral("Rota.ROTA8");
        // Two points on M1 and two on M2, so justifying one machine can be told apart from
        // justifying a single point (one mark) or the whole route (four marks).
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Usina\\M1\\A"}, {"Usina\\M1\\B"},
                                                               {"Usina\\M2\\C", false, 0, 2}, {"Usina\\M2\\D", false, 0, 2}})));
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        main->model()->DiretorioBase = base;
        main->setGeometry(120, 90, 1000, 700);
        main->show();
        // The window already exists at this point but is hidden, so the action below has to place
        // and show it.
        QVERIFY(frmRotas && !frmRotas->isVisible());

        main->findChild<QAction *>(QStringLiteral("actRotas"))->trigger();
        QVERIFY(frmRotas->isVisible());
        // Frame geometry is used on both sides so that title bars and borders count equally. The
        // tolerance is on the sum of both offsets: (2,-2) gives 4 and passes, (3,2) gives 5 and
        // fails.
        const QPoint off = frmRotas->frameGeometry().center() - main->frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));

        QVERIFY(main->routes().openRoute(route));
        // Looks the path up in the runner's model at each call, so the node compared at the end is
        // found in the model as it stands after the justification.
        const auto node = [](const char *path) {
            return RouteTree::MyFindNode(frmRotas->runner().model(), QString::fromUtf8(path));
        };
        // Only point A has the focus, yet B must be marked as well: the button works on the
        // focused point's machine.
        frmRotas->setFocusedNode(node("Usina\\M1\\A"));
        frmRotas->findChild<QPushButton *>(QStringLiteral("BitBtnJustificaRota"))->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        // Both points of the machine justified, and the next machine's first point in focus.
        const QByteArray file = routetest::read(route);
        // The route is read back from disk with no save step in between, so this also shows that
        // the justification was written to the file.
        QCOMPARE(file.count("\"Lido\": true"), 2);
        QCOMPARE(frmRotas->focusedNode(), node("Usina\\M2\\C"));
    }

    // A frame's question with the route window shown: the window is minimised while the
    // question waits and comes back after it; the frames see the route window's analysis mode.
    void routeWindowAsideAroundAFrameQuestion()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QVERIFY(openDemo(app, main));
        TFrmCanal *canal = main->FCanal.first();
        TFrameSinal *frame = canal->frame(0);
        // The trend table needs at least one stored reading to select from. If the demo's frame
        // has none, one is measured and saved first.
        if (frame->history().model()->rowCount() == 0)
            QVERIFY(main->actMedirSalvarExecute(SignalFile::SavePolicy::Unattended).ok());
        QVERIFY(frame->history().model()->rowCount() > 0);
        // A new reading that is not saved is what makes the frame ask before it drops the signal;
        // SalvouSinal being false confirms that condition.
        QVERIFY(main->actAdquireExecute());
        QVERIFY(!frame->engine().SalvouSinal);

        main->routes().actRotasExecute();
        QVERIFY(frmRotas->isVisible() && !frmRotas->isMinimized());
        bool minimisedWhileAsked = false;
        // The state has to be sampled from inside the question. By the time setCurrentCell()
        // returns, the window is already restored and the minimising could no longer be seen.
        prompter.onQuestion = [&] { minimisedWhileAsked = frmRotas->isMinimized(); };
        // The answer is queued beforehand because the question is asked and answered within the
        // setCurrentCell() call below.
        prompter.push(B::No);
        auto *table = frame->findChild<QTableWidget *>(QStringLiteral("TabTendencia"));
        table->setCurrentCell(11, 4);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].text, QStringLiteral("O Sinal não foi salvo. Descartar?"));
        QVERIFY(minimisedWhileAsked);
        QVERIFY(frmRotas->isVisible() && !frmRotas->isMinimized());

        QVERIFY(!canal->routeAnalysisMode());
        {
            // With the box's signals blocked, no handler hears of the change. The channel window
            // must therefore read the current state of the box when it is asked for the mode.
            const QSignalBlocker block(frmRotas->chkbxAnalise);
            frmRotas->chkbxAnalise->setChecked(true);
        }
        QVERIFY(canal->routeAnalysisMode());
        {
            // Puts the box back as it was found, again without running its handlers.
            const QSignalBlocker block(frmRotas->chkbxAnalise);
            frmRotas->chkbxAnalise->setChecked(false);
        }
    }

    void orbitCopyCarriesTheLogoAndNotesTakeLines()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QVERIFY(openDemo(app, main));
        main->findChild<QAction *>(QStringLiteral("BtnOrbita"))->trigger();
        QVERIFY(FrmOrbita && FrmOrbita->isVisible());
        TFrmOrbita &o = *FrmOrbita;
        o.resize(1200, 800);
        o.findChild<QComboBox *>(QStringLiteral("ComboBoxLinhas"))->setCurrentIndex(1);
        o.findChild<QLineEdit *>(QStringLiteral("EditNomeSensor1"))->setText(QStringLiteral("Motor LA H"));
        o.findChild<QLineEdit *>(QStringLiteral("EditNomeSensor2"))->setText(QStringLiteral("Motor LA V"));
        // A fixed seed makes the simulated reading the same at each run.
        FrmSimula->machine().setSeed(5);
        o.findChild<QToolButton *>(QStringLiteral("BtnLerOrbita"))->click();
        auto *chart = o.findChild<RChart *>(QStringLiteral("RChartOrbita"));
        QVERIFY2(chart->plottableCount() > 0, qPrintable(prompter.calls.value(0).text));

        o.findChild<QToolButton *>(QStringLiteral("ToolButtonCopiar"))->click();
        // Both images are brought to RGB32 so that the pixel comparison below sees differences in
        // content and not in format.
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        const QImage bare = chart->toImage(0, 0, false).convertToFormat(QImage::Format_RGB32);
        // The loop reads both images at the same coordinates, so the sizes must agree before it
        // runs.
        QCOMPARE(copied.size(), bare.size());
        // The copy differs from the bare chart only where the logo sits: a patch of its height.
        QRect changed;
        // Counts the differing pixels while "changed" grows to the smallest rectangle that holds
        // them all; uniting a null QRect with the first pixel gives that pixel.
        int n = 0;
        for (int y = 0; y < copied.height(); ++y)
            for (int x = 0; x < copied.width(); ++x)
                if (copied.pixel(x, y) != bare.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                    ++n;
                }
        // A lower bound, so that a copy with no logo, or with a few stray pixels, does not pass.
        QVERIFY2(n > 50, qPrintable(QString::number(n)));
        // The rectangle spans all differences, so a single one elsewhere stretches it past the
        // limit. For example, with a logo 40 high, changes on rows 10 and 60 give a height of 51,
        // over the limit of 44.
        QVERIFY2(changed.height() <= main->media().logo().height() + 4 && changed.width() <= main->media().logo().width() + 4,
                 qPrintable(QStringLiteral("%1x%2").arg(changed.width()).arg(changed.height())));

        // A note of two lines, typed into the grid's memo.
        auto *notes = o.findChild<QTableWidget *>(QStringLiteral("StringGridNotas"));
        notes->setCurrentCell(0, 1);
        notes->editItem(notes->item(0, 1));
        // The cast gives null if the cell opened a one-line editor instead of the multi-line memo.
        auto *memo = qobject_cast<QPlainTextEdit *>(notes->indexWidget(notes->model()->index(0, 1)));
        QVERIFY(memo);
        QTest::keyClicks(memo, QStringLiteral("Folga"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("no mancal"));
        QVERIFY(notes->indexWidget(notes->model()->index(0, 1)));   // Enter started a line, the memo stays
        // commitData and closeEditor are protected slots of the item view, so they are invoked by
        // name. The commit comes first because closing alone would drop the typed text; NoHint
        // ends the editing without opening another cell.
        QMetaObject::invokeMethod(notes, "commitData", Q_ARG(QWidget *, memo));
        QMetaObject::invokeMethod(notes, "closeEditor", Q_ARG(QWidget *, memo),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        QCOMPARE(o.record().notes[0].text, QStringLiteral("Folga\nno mancal"));
        o.close();
    }

    void balanceReportPreviewTurnsPages()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QVERIFY(FrmRelatorioBal);
        TFrmRelatorioBal &w = *FrmRelatorioBal;
        w.resize(1000, 760);
        w.show();
        auto *preview = w.findChild<Report::ReportPreview *>(QStringLiteral("frxPreview"));
        Report::Template t;
        // The first page stays blank and the second carries a large black block, so the amount of
        // dark on screen tells which page is really drawn.
        t.addPage(QStringLiteral("Page1"));
        Report::Page &two = t.addPage(QStringLiteral("Page2"));
        Report::Object block;
        block.name = QStringLiteral("Bloco");
        block.left = 40;
        block.top = 40;
        block.width = 600;
        block.height = 400;
        block.fill = QStringLiteral("#000000");
        t.addObject(two, block);
        preview->setReport(t);
        QCOMPARE(preview->pageCount(), 2);
        QCOMPARE(preview->currentPage(), 0);
        // Grabs the viewport and not the whole widget, which leaves the scroll bars out of the
        // count.
        const auto shownDark = [preview] { return darkPixels(preview->viewport()->grab().toImage()); };
        const int pageOne = shownDark();

        auto *next = w.findChild<QToolButton *>(QStringLiteral("BtnProximaPagina"));
        auto *prior = w.findChild<QToolButton *>(QStringLiteral("BtnPaginaAnterior"));
        auto *label = w.findChild<QLabel *>(QStringLiteral("LabelPagina"));
        QVERIFY(next && prior && label);
        QVERIFY(!prior->isEnabled());
        QCOMPARE(label->text(), QStringLiteral("Página 1 de 2"));
        next->click();
        QCOMPARE(preview->currentPage(), 1);
        QCOMPARE(label->text(), QStringLiteral("Página 2 de 2"));
        QVERIFY(!next->isEnabled());
        // Checks the drawing and not just the page number. The block is 600 by 400 units; even at
        // a quarter of a pixel per unit it covers 150 by 100, or 15,000 dark pixels, which is
        // above the margin of 10,000.
        QVERIFY2(shownDark() > pageOne + 10000, qPrintable(QStringLiteral("%1 %2").arg(shownDark()).arg(pageOne)));
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("ReportPageBar"))->grab().save(QStringLiteral("hookups-paginas-pt.png")));
        prior->click();
        QCOMPARE(preview->currentPage(), 0);

        // Keys.
        QTest::keyClick(preview, Qt::Key_PageDown);
        QCOMPARE(preview->currentPage(), 1);
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(preview->currentPage(), 0);

        // The wheel at the page's end turns it.
        QScrollBar *v = preview->verticalScrollBar();
        // If the whole page fits, the maximum equals the minimum and the bar is already at its
        // end; if it does not, this moves it there.
        v->setValue(v->maximum());
        // Sends one wheel event straight to the middle of the viewport, handled before the call
        // returns. An angle delta of 120 is one notch of a common wheel; negative turns towards
        // the user, that is, down the page.
        const auto wheel = [preview](int dy) {
            const QPointF at(preview->viewport()->width() / 2.0, preview->viewport()->height() / 2.0);
            QWheelEvent e(at, preview->viewport()->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(preview->viewport(), &e);
        };
        wheel(-120);
        QCOMPARE(preview->currentPage(), 1);
        wheel(-120);
        QCOMPARE(preview->currentPage(), 1);   // the last page stays
        // Turning back is expected at the top of a page, so the bar is moved there before the
        // upward notch.
        v->setValue(v->minimum());
        wheel(120);
        QCOMPARE(preview->currentPage(), 0);

        // Zoomed in, the wheel first scrolls down the page.
        preview->setZoom(1.0);
        // Without a scroll range the page would be at its end at once and the notch would turn it,
        // as above, instead of scrolling.
        QVERIFY(v->maximum() > 0);
        v->setValue(v->minimum());
        wheel(-120);
        QCOMPARE(preview->currentPage(), 0);
        QVERIFY(v->value() > v->minimum());
    }

    void cameraOptionsChangeTheDeviceAndAreKept()
    {
        // A stored choice is applied at the start; damaged parts of the stored text are passed over.
        ShellTestApp app(QByteArray("[WEBCAM]\r\nAjustes=lixo;=2;Zoom=abc;BalancoBranco=6;Foco=1\r\n"));
        TFormMain *main = app.run();
        QVERIFY(main);
        // The camera window takes ownership; this plain pointer is kept to inspect the device and
        // is valid while "camera" lives.
        auto *device = new DescribedCamera;
        TFrmCamera camera(nullptr, std::unique_ptr<CameraSource>(device));
        // Constructing the window sets the global pointer, which is how the main window's photo
        // action reaches this one.
        QCOMPARE(FrmCamera, &camera);
        // Must come before the first start, since the stored adjustments are applied when the
        // camera starts.
        camera.setSettings(main->settings());
        auto *foto = main->findChild<QAction *>(QStringLiteral("BtnFoto"));
        // The action is a toggle: this trigger starts the camera and shows its window, and the
        // next one stops it.
        foto->trigger();
        QVERIFY(camera.VideoAtivo());
        QVERIFY(camera.isVisible());
        // Of the five stored parts, "lixo" has no equals sign, "=2" has no key and "Zoom=abc" has
        // no number. "Foco=1" is well formed but the device does not offer it, so white balance 6
        // is the only one applied.
        QCOMPARE(device->applied, (QList<std::pair<QString, double>>{{QStringLiteral("BalancoBranco"), 6.0}}));
        device->applied.clear();

        // "Opções de Imagem": white balance and zoom editable, focus greyed.
        auto *image = camera.findChild<QToolButton *>(QStringLiteral("BtnImageOp"));
        QVERIFY(image->isEnabled());
        image->click();
        auto *dialog = camera.findChild<CameraOptionsDialog *>(QStringLiteral("FrmOpcoesImagem"));
        QVERIFY(dialog && dialog->isVisible());
        auto *wb = dialog->findChild<QComboBox *>(QStringLiteral("BalancoBranco"));
        QVERIFY(wb && wb->isEnabled());
        QCOMPARE(wb->count(), 3);
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("Foco"))->isEnabled());
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("ISO"))->isEnabled());
        QVERIFY(dialog->findChild<QDoubleSpinBox *>(QStringLiteral("Zoom"))->isEnabled());
        QVERIFY(dialog->grab().save(QStringLiteral("hookups-imagem-pt.png")));
        // The entry at index 1 maps to choiceValues[1], so the device must receive 3. Zoom was
        // left alone and must not appear in the list below.
        wb->setCurrentIndex(wb->findText(QStringLiteral("Nublado")));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(device->applied, (QList<std::pair<QString, double>>{{QStringLiteral("BalancoBranco"), 3.0}}));

        // Cancel changes nothing.
        image->click();
        // The dialog closed earlier may still be a child of the window under the same name, so the
        // last match is taken, which is the one just opened.
        dialog = camera.findChildren<CameraOptionsDialog *>(QStringLiteral("FrmOpcoesImagem")).last();
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("Zoom"))->setValue(2.5);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        // Still only the white balance change from the accepted dialog; the zoom of 2.5 never
        // reached the device.
        QCOMPARE(device->applied.size(), 1);

        // "Opções de Vídeo": the resolution list of the window; no frame rates offered.
        camera.findChild<QToolButton *>(QStringLiteral("BtnVideoOp"))->click();
        auto *video = camera.findChild<CameraOptionsDialog *>(QStringLiteral("FrmOpcoesVideo"));
        QVERIFY(video);
        auto *res = video->findChild<QComboBox *>(QStringLiteral("Resolucao"));
        QVERIFY(res->isEnabled());
        QCOMPARE(res->itemText(1), QStringLiteral("1280 x 720"));
        QVERIFY(!video->findChild<QWidget *>(QStringLiteral("Quadros"))->isEnabled());
        res->setCurrentIndex(1);
        video->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // The resolution is kept as an index into the device's list, not as a size: 1 is 1280 x
        // 720.
        QCOMPARE(camera.control()->CameraResolucao, 1);

        // Kept in the settings and applied again at the next start.
        QString error;
        QVERIFY2(main->mainSettings().SalvaPreferencias(&error), qPrintable(error));
        QFile f(app.settingsFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        // White balance went from 6 to 3 and the damaged parts are gone. "Foco=1" survives
        // although this device does not offer it, so a stored adjustment is not lost by using
        // another camera.
        QVERIFY2(stored.contains("Ajustes=BalancoBranco=3;Foco=1\r\n"), stored.constData());
        QVERIFY(stored.contains("Resolucao=1\r\n"));
        foto->trigger();
        QVERIFY(!camera.VideoAtivo());
        device->applied.clear();
        // Sets the device back to automatic behind the window's back, so the 3 seen after the
        // restart can only come from the kept adjustment.
        device->white = 0;
        foto->trigger();
        QVERIFY(camera.VideoAtivo());
        QCOMPARE(device->applied, (QList<std::pair<QString, double>>{{QStringLiteral("BalancoBranco"), 3.0}}));

        // The two dialogs in English and Spanish.
        for (const char *language : {"en", "es"}) {
            main->setLanguage(QString::fromLatin1(language));
            for (const char *button : {"BtnImageOp", "BtnVideoOp"}) {
                // Opens the dialog directly and returns it, so there is no search among dialogs of
                // the same name.
                CameraOptionsDialog *d = camera.openOptions(qstrcmp(button, "BtnImageOp") == 0
                                                                ? CameraOptions::Group::Image
                                                                : CameraOptions::Group::Video);
                QVERIFY(d->grab().save(QStringLiteral("hookups-%1-%2.png")
                                           .arg(QLatin1String(button[3] == 'I' ? "imagem" : "video"),
                                                QLatin1String(language))));
                d->reject();
            }
        }
        main->setLanguage(QStringLiteral("pt"));
        // Toggles the camera off before the window and its device are destroyed at the end of the
        // test.
        foto->trigger();
    }

    void pageButtonsInThreeLanguages()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        TFrmRelatorioBal &w = *FrmRelatorioBal;
        auto *preview = w.findChild<Report::ReportPreview *>(QStringLiteral("frxPreview"));
        Report::Template t;
        t.addPage(QStringLiteral("Page1"));
        t.addPage(QStringLiteral("Page2"));
        preview->setReport(t);
        for (const char *language : {"en", "es"}) {
            main->setLanguage(QString::fromLatin1(language));
            // Lets events posted by the language change, such as layout updates, run before the
            // picture is taken.
            QCoreApplication::processEvents();
            auto *bar = w.findChild<QWidget *>(QStringLiteral("ReportPageBar"));
            QVERIFY(bar->grab().save(QStringLiteral("hookups-paginas-%1.png").arg(QLatin1String(language))));
        }
        main->setLanguage(QStringLiteral("pt"));
        // The label is built from a phrase and two numbers, so this shows that the composed text
        // follows the language too, with the page and count intact.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("LabelPagina"))->text(), QStringLiteral("Página 1 de 2"));
    }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMainHookups)
#include "tst_mainhookups.moc"
