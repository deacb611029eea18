// The simulator window: fault list and level controls, the level file through the dialogs,
// sensors dropped on the points, the hammer and its sounds, the close button, the language.
#include "channels/ui/TFrmSimula.h"
#include "ui_TFrmSimula.h"

#include "platform/core/prompt/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// Drives the simulator window by its widgets and public handlers, then checks both what the
// widgets show and what the machine behind them holds. Each test that needs a window builds its
// own on the stack, so no level, sensor or position carries over. The one prompter is shared: it
// stands in for the dialogs during the whole run and is emptied before each test. An answer must
// be pushed before the click that opens its dialog, because the dialog is answered inside that
// click.
class TestSimulator : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    // Plays a drag without a real mouse: the enter event and then the drop go straight to the
    // panel, and both are handled before sendEvent returns. That is why the mime data can live on
    // the stack. True means the panel accepted both events. Point 0 takes a sensor back off the
    // measuring points.
    static bool drop(TFrmSimula &w, int sensor, int point)
    {
        QMimeData mime;
        mime.setData("application/x-zuno-sensor", QByteArray::number(sensor));
        QWidget *panel = w.pointPanel(point);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &enter);
        if (!enter.isAccepted())
            return false;   // the panel refuses the drag over it
        QDropEvent ev(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &ev);
        return ev.isAccepted();
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    // Qt Test calls this before each test function and each data row, so prompter.calls.last() and
    // the warning counts refer to the current test alone.
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
    }

    void startsWithTheDocumentedState()
    {
        TFrmSimula w;
        // Constructing the window is enough to set the global pointer; nothing has been shown yet.
        QCOMPARE(FrmSimula, &w);
        auto *combo = w.findChild<QComboBox *>("ComboBoxDefeitos");
        QVERIFY(combo);
        QCOMPARE(combo->count(), 11);
        QCOMPARE(combo->itemText(8), QString::fromUtf8("Red. 2º Est. (16:34)"));
        QCOMPARE(w.findChild<QSpinBox *>("SpinEditRPM")->value(), 1780);
        QCOMPARE(w.findChild<QSpinBox *>("SpinEditRPM")->maximum(), 10000);
        QCOMPARE(w.findChild<QLabel *>("LabelPorCento")->text(), QStringLiteral("20%"));
        QCOMPARE(w.findChild<QLabel *>("SmoothStatusIndicatorClose")->text(), QStringLiteral("X"));
        // The lookup goes by object name and accepts any widget class, so renaming a widget in the
        // form fails here, with the missing name as the message.
        for (const char *name : {"panelOrigemSensor", "PanelMLOV", "PanelMLOH", "PanelMLAH", "PanelMLAA", "PanelMLAV",
                                 "PanelRedH", "PanelBOMBAH", "imgSensor1", "imgSensor2", "Martelo", "TrackBarNivel",
                                 "NumIOFase", "BitBtnAbre", "BitBtnSalva", "BitBtnZeraTodos", "BtnFecha",
                                 "CheckBoxTransparente", "spdbtnLiga"})
            QVERIFY2(w.findChild<QWidget *>(name), name);
        QCOMPARE(w.sensorPoint(1), 0);
        QCOMPARE(w.sensorPoint(2), 0);
    }

    void faultListShowsItsLevelPhaseAndLocation()
    {
        TFrmSimula w;
        // isVisible() is false for a child while its window is hidden, so without this call the
        // visibility checks below would fail.
        w.show();
        auto *ui = w.form();
        w.machine().FaseLO = 30;
        w.machine().FaseLA = 45;
        w.ComboBoxDefeitosChange();
        // A null location means that no "Ponto" label may be visible; "shown" is compared only
        // where the phase edit is expected.
        struct Row { int item; bool phase; float shown; const char *location; };
        const Row rows[] = {{0, true, 30, "PontoMLOH"}, {1, true, 45, "PontoMLAH"}, {2, false, 0, "PontoMLOH"},
                            {3, false, 0, "PontoEletrico"}, {5, false, 0, "PontoAcopla"}, {9, false, 0, "PontoBomba"},
                            {10, false, 0, nullptr}};
        for (const Row &r : rows) {
            ui->ComboBoxDefeitos->setCurrentIndex(r.item);
            QCOMPARE(ui->NumIOFase->isVisible(), r.phase);
            QCOMPARE(ui->LabelLO->isVisible(), r.phase);
            if (r.phase)
                QCOMPARE(ui->NumIOFase->text().replace(',', '.').toDouble(), double(r.shown));
            // Counting the visible labels catches one left over from the previous row. A count of
            // 1 plus the named label being visible proves it is the only one.
            int shownLocations = 0;
            for (QLabel *pt : w.findChildren<QLabel *>(QRegularExpression("^Ponto")))
                shownLocations += pt->isVisible();
            QCOMPARE(shownLocations, r.location ? 1 : 0);
            if (r.location)
                QVERIFY(w.findChild<QLabel *>(r.location)->isVisible());
        }
        // the phase edit writes the phase of its item; an emptied edit reads 0
        ui->ComboBoxDefeitos->setCurrentIndex(1);
        ui->NumIOFase->setText("");
        QTest::keyClicks(ui->NumIOFase, "12,5");
        QCOMPARE(w.machine().FaseLA, 12.5f);
        QCOMPARE(w.machine().FaseLO, 30.0f);
        ui->NumIOFase->clear();
        w.NumIOFaseChange();
        QCOMPARE(ui->NumIOFase->text(), QStringLiteral("0"));
        QCOMPARE(w.machine().FaseLA, 0.0f);
    }

    void trackBarSetsTheLevelAndZeraTodosPutsTwenty()
    {
        TFrmSimula w;
        auto *ui = w.form();
        // The slider writes to the selected item, so the item has to be chosen before the value is
        // set.
        ui->ComboBoxDefeitos->setCurrentIndex(6);
        ui->TrackBarNivel->setValue(85);
        QCOMPARE(int(w.machine().Niveis[6]), 85);
        QCOMPARE(ui->LabelPorCento->text(), QStringLiteral("85%"));
        // Item 7 was never touched and still holds 20, so the slider jumps from 85 to 20 by
        // itself. That jump must not be stored in item 6.
        ui->ComboBoxDefeitos->setCurrentIndex(7);
        QCOMPARE(ui->TrackBarNivel->value(), 20);
        QCOMPARE(int(w.machine().Niveis[6]), 85);   // changing the item does not write its level
        ui->BitBtnZeraTodos->click();
        for (auto l : w.machine().Niveis)
            QCOMPARE(int(l), 20);
        ui->ComboBoxDefeitos->setCurrentIndex(6);
        QCOMPARE(ui->TrackBarNivel->value(), 20);
        w.form()->SpinEditRPM->setValue(3600);
        QCOMPARE(w.rpm(), 3600);
    }

    void levelFileThroughTheDialogs()
    {
        QTemporaryDir dir;
        TFrmSimula w;
        // The callback holds dir by reference; dir is declared before the window and therefore
        // outlives it.
        w.diretorioBase = [&] { return dir.path(); };
        w.machine().setLevel(3, 64);
        prompter.push(dir.filePath("nivel"));   // no extension: ".Defcfg" is added
        w.form()->BitBtnSalva->click();
        QVERIFY(QFile::exists(dir.filePath("nivel.Defcfg")));
        QVERIFY(prompter.calls.last().kind == Prompter::Kind::SaveFile);

        // A second window has never been given the 64, so finding it there proves it came from the
        // file. Item 3 is selected first to see the slider follow the load.
        TFrmSimula other;
        other.diretorioBase = [&] { return dir.path(); };
        prompter.push(dir.filePath("nivel.Defcfg"));
        other.form()->ComboBoxDefeitos->setCurrentIndex(3);
        other.form()->BitBtnAbre->click();
        QCOMPARE(int(other.machine().Niveis[3]), 64);
        QCOMPARE(other.form()->TrackBarNivel->value(), 64);
        QCOMPARE(prompter.calls.last().text, dir.path());

        // a cancelled dialog changes nothing; a damaged path is reported
        other.form()->BitBtnAbre->click();
        // No answer was queued for this click, which the prompter treats as a cancelled dialog.
        QCOMPARE(int(other.machine().Niveis[3]), 64);
        prompter.push(dir.filePath("faltando.Defcfg"));
        other.form()->BitBtnAbre->click();
        // One warning in all: the missing file gives it, and the cancelled dialog before it gave
        // none.
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
        QCOMPARE(int(other.machine().Niveis[3]), 64);
    }

    void sensorsAreDroppedOnFreePoints()
    {
        TFrmSimula w;
        w.show();
        QVERIFY(drop(w, 1, 3));
        QCOMPARE(w.sensorPoint(1), 3);
        // Dropping moves the picture itself into the panel as its child.
        QCOMPARE(w.form()->imgSensor1->parentWidget(), w.pointPanel(3));
        QVERIFY(!drop(w, 2, 3));   // the point holds sensor 1
        QCOMPARE(w.sensorPoint(2), 0);
        QVERIFY(drop(w, 2, 4));    // axial point: the turned picture
        QCOMPARE(w.sensorPoint(2), 4);
        // This copy keeps the turned picture, to be compared after the sensor has gone back and
        // its label shows another one.
        const QPixmap turned = w.form()->imgSensor2->pixmap();
        QVERIFY(drop(w, 2, 0));
        QCOMPARE(w.sensorPoint(2), 0);
        // Off the points, sensor 1 rests at x = 5 and sensor 2 one picture width further right,
        // both at y = 8.
        QCOMPARE(w.form()->imgSensor2->pos(), QPoint(w.form()->imgSensor2->width() + 5, 8));
        QVERIFY(turned.toImage() != w.form()->imgSensor2->pixmap().toImage());
        QVERIFY(drop(w, 1, 0));
        QCOMPARE(w.form()->imgSensor1->pos(), QPoint(5, 8));
        QVERIFY(drop(w, 2, 3));    // free again
        // channel 2 now reads at point 3
        QCOMPARE(w.machine().pointOfChannel(2), 3);
    }

    // The rows sit on both sides of each border, 207/208 and 359/360, so a threshold shifted by
    // one fails.
    void hammerSoundsByPosition_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("sound");
        QTest::newRow("motor") << 207 << "pancadaconv4.wav";
        QTest::newRow("reducer low") << 208 << "pancadaconv2.wav";
        QTest::newRow("reducer high") << 359 << "pancadaconv2.wav";
        QTest::newRow("pump") << 360 << "pancadaconv6.wav";
    }
    void hammerSoundsByPosition()
    {
        QFETCH(int, left);
        QFETCH(QString, sound);
        QCOMPARE(TFrmSimula::hammerSound(left), sound);
        QVERIFY(!TFrmSimula::soundUrl(sound).isEmpty());
    }

    // A blow during a paced block replaces the rest of the block with the impact; the window
    // shakes and comes back to where it was.
    void hammerBlowDuringABlock()
    {
        TFrmSimula w;
        w.move(100, 100);
        w.show();
        w.form()->spdbtnLiga->setChecked(true);
        QVERIFY(w.form()->Martelo->isVisible());
        // 400 lies in the pump range, which starts at 360, hence the pancadaconv6.wav expected at
        // the end.
        w.form()->Martelo->move(400, 60);
        int progress = -1, fed = 0;
        w.progressSinal = [&](int p) { progress = std::max(progress, p); };
        w.feedWatchdog = [&] { ++fed; };
        // A timer fires only while events are processed, so the blow can land inside the block
        // only if GeraSeno lets events run while it waits.
        QTimer::singleShot(20, &w, [&] { w.MarteloDblClick(); });
        TNorma n;
        n.Index = 1;
        n.IndexFreq = 4;
        // The buffer starts as zeros, so a last sample other than 0 shows that the block was
        // written to its end.
        std::vector<float> s(8192);
        std::vector<int> marks;
        QCOMPARE(w.GeraSeno(n, 1, 8, true, marks, s), VirtualMachine::Result::Done);
        QVERIFY(fed > 10);
        QVERIFY(progress > 90);
        QCOMPARE(s[0], 0.0f);
        QVERIFY(s.back() != 0.0f);
        // The sound may come after GeraSeno has returned, so this polls; the position is compared
        // only afterwards.
        QTRY_COMPARE(w.lastSound(), QStringLiteral("pancadaconv6.wav"));
        QCOMPARE(w.pos(), QPoint(100, 100));
    }

    void machinePictureFollowsTheLanguage()
    {
        TFrmSimula w;
        const QImage portuguese = w.form()->ShapeMaquina->pixmap().toImage();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/zuno_en.qm")));
        // translate() returns an empty string for an unknown text, so a catalogue lacking this
        // window's texts fails here and not as an unexplained picture mismatch.
        QVERIFY(!english.translate("TFrmSimula", "8 Pás").isEmpty());
        QCoreApplication::installTranslator(&english);
        QTRY_VERIFY(w.form()->ShapeMaquina->pixmap().toImage() != portuguese);   // the change is posted
        QCoreApplication::removeTranslator(&english);
        QTRY_COMPARE(w.form()->ShapeMaquina->pixmap().toImage(), portuguese);
    }

    void closeHidesAndTellsTheMainWindow()
    {
        TFrmSimula w;
        bool told = false;
        w.closed = [&] { told = true; };
        w.show();
        // Closing only hides the window: the object stays usable, and the opacity checks below run
        // on it while hidden.
        w.form()->BtnFecha->click();
        QVERIFY(!w.isVisible());
        QVERIFY(told);
        w.form()->CheckBoxTransparente->setChecked(true);
        QVERIFY(w.windowOpacity() < 0.5);
        w.form()->CheckBoxTransparente->setChecked(false);
        QCOMPARE(w.windowOpacity(), 1.0);
    }
};

// Creates the application object that widgets need and runs the slots. The .moc include after it
// is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
