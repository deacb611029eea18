// The balancing window offscreen, by object name: its controls, the data check (field, tab,
// message, focus), manual one- and two-plane calculations with their panels and colours, linked
// meter buttons, milligrams, the reaction warning at 19 and 20 %, one-plane mode, a language
// switch, "Valor Inicial", the calibration file round trip and a failed save, readings on the
// virtual machine, skipped re-evaluations, the trial-mass fields and the speed bar's thumb.

#include "tests/support/MemoryStore.h"
#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/Vectormeter.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/NumberFormat.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "common/iface/SettingsStore.h"
#include "common/ui/NumIO.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <complex>

namespace {

// A link that accepts every send and never delivers a block: readBlock reports NoLink. Measured
// values in these tests therefore have to come from the virtual machine handed to attach, not from
// here.
struct NullLink : InstrumentLink
{
    // Handed out by reference through linkState, so what the host writes into it is what a reader
    // of the link sees.
    InstrumentLinkState st;
    SendResult send(const QByteArray &) override { return SendResult::Answered; }
    void writeNoWait(const QByteArray &) override {}
    SendResult readBlock(const InstrumentProtocol::BlockRequest &) override { return SendResult::NoLink; }
    LinkKind linkKind() const override { return LinkKind::Virtual; }
    InstrumentLinkState &linkState() override { return st; }
};

// The main window with the virtual machine as its link.
struct VirtualHost : BalanceHost
{
    NullLink l;
    // Not owned. Mede_RPM reads through it without a check, so a test sets it before the window
    // can ask for the speed.
    VirtualMachine *vm = nullptr;
    // Collects what would be message boxes. The reading tests demand that it stays empty and print
    // its content when it does not.
    QStringList messages;
    InstrumentLink &link() override { return l; }
    bool isVirtual() const override { return true; }
    bool Le_Nivel(int) override { return true; }
    // Copies the machine's present speed into the link state on each call, so a test that changes
    // vm.rpm is noticed at the next measurement. It always reports success.
    bool Mede_RPM() override
    {
        l.st.RotacaoMain = float(vm->rpm);
        return true;
    }
    void Leitura_Habilitada(bool) override {}
    bool readAllDown() const override { return false; }
    void releaseReadAll() override {}
    void My_Message(const QString &t) override { messages << t; }
};

// Finds the field by object name and sets it from code. QLineEdit::setText emits textChanged but
// not textEdited, so only handlers of the former react.
void setText(QWidget &w, const char *name, const QString &text) { child<QLineEdit>(w, name)->setText(text); }

// A complete two-plane data set that passes the check.
void fillValid(TfrmBalance &w)
{
    child<QComboBox>(w, "ComboBoxISO")->setCurrentText(QStringLiteral("2,5"));
    setText(w, "NumIOPesoRotor", "100");
    setText(w, "NumIORPMTrabalho", "3000");
    // The digit after A or F is the measuring plane and the suffix is the run: SM without trial
    // mass, M1 with the mass in plane 1, M2 with it in plane 2. So NumIOA2M1 is the amplitude at
    // plane 2 while the mass sits in plane 1. Decimals use the comma that init() sets.
    const char *const fields[][2] = {
        {"NumIOA1SM", "4"}, {"NumIOF1SM", "0"},   {"NumIOA2SM", "3"},    {"NumIOF2SM", "40"},
        {"NumIOA1M1", "6"}, {"NumIOF1M1", "90"},  {"NumIOA2M1", "3,5"},  {"NumIOF2M1", "60"},
        {"NumIOA1M2", "4,5"}, {"NumIOF1M2", "20"}, {"NumIOA2M2", "7"},   {"NumIOF2M2", "150"},
        {"NumIOPesoM1", "10"}, {"NumIOAnguloM1", "0"}, {"NumIORaioM1", "100"}, {"NumIODiv1", "8"},
        {"NumIOPesoM2", "10"}, {"NumIOAnguloM2", "0"}, {"NumIORaioM2", "100"}, {"NumIODiv2", "8"},
    };
    for (const auto &f : fields)
        setText(w, f[0], QString::fromUtf8(f[1]));
}

// Gives the object name rather than the tab's caption, so comparisons do not depend on the
// language.
QString currentTab(TfrmBalance &w)
{
    return child<QTabWidget>(w, "PageCalibra")->currentWidget()->objectName();
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a matching _data slot exists, with
// init() before and cleanup() after each run. Every test builds its own window, while the number
// format, settings store, prompter and fault hook are process-wide and have to be put in order
// around it.
class BalanceWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts depend on this format: 5.547 is shown as "5,55" only with two decimals
    // and a comma. The prompter is new for each run, so its recorded calls and queued answers
    // start empty.
    void init()
    {
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        prompter = std::make_unique<ScriptedPrompter>();
        Prompter::setInstance(prompter.get());
    }
    // Runs after a failed check too, when the rest of the test function was skipped. Whatever a
    // test leaves installed globally is removed here, so it cannot reach the next one.
    void cleanup()
    {
        AtomicWrite::setFaultHook({});
        SettingsStore::setInstance(nullptr);
        // Unregistered before it is destroyed, so the global pointer never refers to a dead
        // prompter.
        Prompter::setInstance(nullptr);
        prompter.reset();
    }

    // The "Balanceamento" settings go into the controls when the window is made, and changed
    // controls go back into the store without disturbing the rest.
    void settings()
    {
        static MemoryStore store;   // outlives the test whatever its outcome
        // Being static, the store keeps its content between runs; it goes back to the defaults
        // before the values under test are set.
        store.v = SettingsValues();
        store.v.balSensi1 = QStringLiteral("250");
        store.v.balAcel = false;
        store.v.balUnidade = QStringLiteral("mm/s");
        store.v.balCirculos = 7;
        store.v.balCorLinha = 255;
        store.v.balDivisorStyle = 2;
        store.v.balISO = 2;
        // Has to come before the window is constructed, because the controls take their values
        // from the store at that moment.
        SettingsStore::setInstance(&store);
        {
            TfrmBalance w;
            QCOMPARE(child<QLineEdit>(w, "IOSensi1")->text(), QStringLiteral("250"));
            QVERIFY(!child<QCheckBox>(w, "CheckBoxAcel")->isChecked());
            QCOMPARE(child<QLineEdit>(w, "EditUnidade")->text(), QStringLiteral("mm/s"));
            QCOMPARE(w.meter(0)->CircleDivisions(), 7);
            // The stored colour has red in its lowest byte: 255 is 0x0000FF and must come out as
            // pure red, not blue.
            QCOMPARE(w.meter(1)->drawing().LineColor(), QColor(255, 0, 0));
            QCOMPARE(w.meter(1)->PanelDivisor()->styleIndex(), 2);
            QCOMPARE(child<QComboBox>(w, "ComboBoxISO")->currentIndex(), 2);
            // The window is never shown, so isVisible() would be false for everything; isHidden()
            // tells whether the widget itself was hidden. Divisor style 2 offers a second colour,
            // while the residual style left at its default does not.
            QVERIFY(!child<QWidget>(w, "edtColorDivisor2")->isHidden());
            QVERIFY(child<QWidget>(w, "edtColorResidual2")->isHidden());
            // Filling the controls can fire their change handlers. These two checks make sure that
            // construction did not write something else back over the stored values.
            QCOMPARE(store.v.balSensi1, QStringLiteral("250"));
            QCOMPARE(store.v.balCorLinha, 255u);
            // One edit reaches the store at once, without closing the window, and the circle count
            // set earlier stays at 7.
            child<QLineEdit>(w, "IOSensi2")->setText(QStringLiteral("99"));
            QCOMPARE(store.v.balSensi2, QStringLiteral("99"));
            QCOMPARE(store.v.balCirculos, 7);
        }
        SettingsStore::setInstance(nullptr);
    }

    void controlsByName()
    {
        TfrmBalance w;
        const char *const names[] = {
            "rztlbrMain", "tlbtnEscala", "tlbtnValorInicial", "tlbtnValorFinal", "PanelRPM", "LabelRotacao",
            "LabelRPMRef", "TrackBarRPM", "BtnStop", "BtnLerBalance", "PanelMedia", "lblMedia", "cmbxMedia",
            "BtnCalcBal", "tlbtnRelatorio", "tlbtnAbrir", "tlbtnSalvar", "StatusPaneOver", "PageCalibra", "TabOpcoes",
            "TabISO", "TabBalSM", "TabBalM1", "TabBalM2", "TabVectometros", "StatusBarCalibra", "StatusPaneMess",
            "pnFilePath", "chckbx2Planos", "CheckBoxManual", "CheckBoxGost", "RadioGroupResultado", "SpinnerFonteSize",
            "SpinEditEspLinhaQuali", "ColorEditLinhaQuali", "ColorEditAbaixoQuali", "ColorEditAcimaQuali",
            "GroupBoxVetor", "SpinEditCirculos", "SpinEditEspessuraLinha", "ColorEditLinha", "ColorEditFundo",
            "GroupBoxAdquire", "ComboBoxLinhas", "ComboBoxFiltro", "CheckBoxAuto", "LblAdquire", "GroupBoxSensor",
            "CheckBoxAcel", "CheckBoxICP", "EditUnidade", "GroupBoxGanho", "CheckBoxGanhoAuto", "IOSensi1",
            "IOSensi2", "ComboBoxGanho1", "ComboBoxGanho2", "Vetometro1", "Vetometro2", "RadioButtonIso",
            "RadioButtonGramas", "RadioButtonGmm", "ComboBoxISO", "NumIOGramas1", "NumIOGramas2", "CheckBoxmg",
            "ButtonDoisPlanos", "RadioButtonUmPlano", "NumIOPesoRotor", "NumIORPMTrabalho", "grpbxImage", "imgPeca",
            "LabelNomeFigura", "spbtnLimparImagem", "GroupBoxCliente", "lbledtCliente", "lbledtPeca",
            "lbledtOperador", "mmObs", "lbledtCampo1", "lbledtCampo5", "grbPlano2SM", "grbPlano2M1", "NumIOPesoM1",
            "NumIOAnguloM1", "NumIORaioM1", "NumIODiv1", "Edit_R1M1", "Edit_R2M1", "LabelPesoSugeridoP1",
            "lblAvisoReacaoM1", "LblQualidadePlano1", "NumIOPesoM2", "Edit_R1M2", "Edit_R2M2", "tlbtnSimetria",
            "lblAvisoReacaoM2", "LblQualidadePlano2", "pnlPlano1", "pnlPlano2", "cmbxResidualStyle",
            "cmbxResultadoStyle", "cmbxDivisorStyle", "edtColorResidual1", "edtColorResidual2", "edtColorResultado1",
            "edtColorResultado2", "edtColorDivisor1", "edtColorDivisor2", "PopupMenuReport"};
        // Searches for QObject rather than QWidget, so that non-widget objects can be found as
        // well. On failure the missing name is printed.
        for (const char *n : names)
            QVERIFY2(w.findChild<QObject *>(QLatin1String(n)), n);
        QCOMPARE(w.windowTitle(), QStringLiteral("Calibração 2 Planos"));
        QCOMPARE(currentTab(w), QStringLiteral("TabISO"));
        // Reading stays disabled because no machine is attached to this window;
        // readingOnVirtualMachine sees the button enabled after attach().
        QVERIFY(!child<QToolButton>(w, "BtnLerBalance")->isEnabled());
        QCOMPARE(child<QComboBox>(w, "cmbxMedia")->currentText(), QStringLiteral("5"));
        QCOMPARE(child<QComboBox>(w, "ComboBoxGanho2")->currentText(), QStringLiteral("8"));
        QCOMPARE(child<QComboBox>(w, "ComboBoxISO")->currentText(), QStringLiteral("2,5"));
        // "Novo Modelo" waits for the report designer.
        QVERIFY(!w.findChild<QAction *>(QStringLiteral("novoModelo1"))->isEnabled());
    }

    // Each row spoils one field of an otherwise valid set and names the tab, message and field the
    // check must lead to. Angles are tried beyond both ends of the range (400 and -361), and the
    // bad values include empty, zero, negative and non-numeric text.
    void checkTable_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("message");
        QTest::newRow("grade") << "ComboBoxISO" << "" << "TabISO" << "Informe a Qualidade de\nBalanceamento";
        QTest::newRow("rotor") << "NumIOPesoRotor" << "0" << "TabISO" << "Informe o Peso do Rotor";
        QTest::newRow("sm amp") << "NumIOA1SM" << "" << "TabBalSM" << "Informe a Amplitude\nsem massa de prova";
        QTest::newRow("angle 400") << "NumIOAnguloM1" << "400" << "TabBalM1"
                                   << "Informe o ângulo da massa de Prova (-360º -> 360º)";
        QTest::newRow("divisions") << "NumIODiv1" << "" << "TabBalM1" << "Informe quantas divisões tem o Plano";
        QTest::newRow("plane 2 sm") << "NumIOF2SM" << "-361" << "TabBalSM"
                                    << "Informe a Fase\nsem massa de prova (-360º -> 360º)";
        QTest::newRow("plane 2 radius") << "NumIORaioM2" << "-1" << "TabBalM2" << "Informe o Raio da massa de Prova";
        QTest::newRow("plane 1 on M2") << "NumIOA1M2" << "" << "TabBalM2" << "Informe a Amplitude\nPlano 1";
        QTest::newRow("plane 2 on M1") << "NumIOF2M1" << "x" << "TabBalM1" << "Informe a Fase\nPlano 2 (-360º -> 360º)";
    }
    void checkTable()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, tab);
        QFETCH(QString, message);
        TfrmBalance w;
        w.show();
        // Focus can only be checked in a window that is really on screen and active, so this test
        // shows it, unlike most of the others.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // Valid data first, then the one bad value. In the other order fillValid would overwrite
        // it.
        fillValid(w);
        child<QCheckBox>(w, "CheckBoxManual")->setChecked(true);
        if (field == QLatin1String("ComboBoxISO"))
            child<QComboBox>(w, "ComboBoxISO")->setCurrentText(value);
        else
            setText(w, field.toLatin1().constData(), value);
        child<QToolButton>(w, "BtnCalcBal")->click();
        // Comparing with a one-element list also proves that the check stops at the first bad
        // field instead of warning about several.
        QCOMPARE(prompter->texts(Prompter::Kind::Warning), QStringList{message});
        QCOMPARE(currentTab(w), tab);
        QWidget *f = w.findChild<QWidget *>(field);
        // The focus may arrive only after events have been processed, hence the retrying check.
        // The field is looked up as a QWidget because it can be a combo box or a line edit.
        QTRY_VERIFY(f->hasFocus());
    }

    // A good data set passes; one-plane mode never looks at plane 2.
    void onePlaneNeverChecksPlaneTwo()
    {
        TfrmBalance w;
        fillValid(w);
        // Besides the readings at plane 2, this empties the plane 1 readings taken with the second
        // trial mass, since that run does not exist in one-plane mode.
        for (const char *f : {"NumIOA2SM", "NumIOF2SM", "NumIOA2M1", "NumIOF2M1", "NumIOA1M2", "NumIOF1M2", "NumIOA2M2",
                              "NumIOF2M2", "NumIOPesoM2", "NumIOAnguloM2", "NumIORaioM2", "NumIODiv2"})
            setText(w, f, QString());
        // The counter-check: with two planes the same data must fail. It leaves a warning in the
        // prompter, which is cleared so that the later isEmpty() speaks for one-plane mode alone.
        QVERIFY(!w.ChecaDados());
        prompter->calls.clear();
        child<QRadioButton>(w, "RadioButtonUmPlano")->setChecked(true);
        QVERIFY(w.ChecaDados());
        QVERIFY(prompter->calls.isEmpty());
        // isVisibleTo() answers whether the group would appear if the window were shown, which it
        // is not here.
        QVERIFY(!child<QWidget>(w, "grbPlano2SM")->isVisibleTo(&w));
        QVERIFY(!child<QTabWidget>(w, "PageCalibra")->isTabVisible(4));
    }

    // One plane: the correction of 4 @ 0 and 6 @ 90 with 10 g at 0 is 5.55 g at 56 degrees.
    void manualOnePlane()
    {
        TfrmBalance w;
        fillValid(w);
        child<QRadioButton>(w, "RadioButtonUmPlano")->setChecked(true);
        child<QToolButton>(w, "BtnCalcBal")->click();
        QVERIFY(prompter->calls.isEmpty());
        // The trial mass changes the vibration by 6 @ 90 minus 4 @ 0, that is -4+6i, of length
        // 7.211, for 10 g. Cancelling the original 4 takes 4 / 7.211 * 10 = 5.547 g, at atan(6/4)
        // = 56.3 degrees.
        QVERIFY(std::abs(w.computation().Gramas.Final[0] - 5.547f) < 0.01f);
        TVectormeter *m = w.meter(0);
        // The arc is the angle measured along the trial radius: 100 mm * 56.3 * pi / 180 = 98.3,
        // shown as 98 mm.
        QCOMPARE(m->PanelResultado()->text(), QStringLiteral("Adicionar\n5,55g @ 56º\nArco=98mm"));
        QCOMPARE(m->PanelResultado()->textColor(), QColor(Qt::black));
        // The permitted value is taken from the computation and not fixed here. It has to exceed
        // the 5.55 g correction, or the green colour expected below would be wrong.
        const float ideal = w.computation().Gramas.Ideal[0];
        QVERIFY(ideal > 5.55f);
        QCOMPARE(m->PanelResidual()->text(), QStringLiteral("Ideal: %1g\nAtual: 5,55g").arg(NumberFormat::format(ideal)));
        QCOMPARE(m->PanelResidual()->textColor(), QColor(0, 0x80, 0));
        QVERIFY(m->PanelVelocidade()->isVisibleTo(m));

        // A heavier correction than permitted: red, and the meter's target line takes "Abaixo".
        setText(w, "NumIOPesoRotor", "1");
        child<QToolButton>(w, "BtnCalcBal")->click();
        QCOMPARE(m->PanelResidual()->textColor(), QColor(Qt::red));
        // Inverted: "Remover" in red.
        m->ButtonInvertAngle()->click();
        QVERIFY(m->PanelResultado()->text().startsWith(QStringLiteral("Remover\n")));
        QCOMPARE(m->PanelResultado()->textColor(), QColor(Qt::red));
    }

    // Two planes on a linear rotor: the corrections cancel the modelled unbalance.
    void manualTwoPlanes()
    {
        using C = std::complex<double>;
        // H[r][c] is the vibration at measuring plane r per gram in correction plane c, as
        // amplitude and phase. The off-diagonal terms are not zero, so a calculation that treated
        // the planes separately would miss the answer.
        const C H[2][2] = {{std::polar(0.08, 0.4), std::polar(0.03, 1.9)}, {std::polar(0.025, -0.7), std::polar(0.07, 2.6)}};
        // The unbalance to be found, in grams and radians: 18 g at about 63 degrees in plane 1 and
        // 11 g at about 229 degrees in plane 2.
        const C U[2] = {std::polar(18.0, 1.1), std::polar(11.0, 4.0)};
        // T1 is the 10 g at 0 that fillValid enters. T2 differs from its defaults, so the mass and
        // angle fields of plane 2 are set to 8 and 90 further down; model and fields must agree.
        const C T1 = 10.0, T2 = std::polar(8.0, M_PI / 2);
        TfrmBalance w;
        fillValid(w);
        // Writes a complex vibration as amplitude and phase in degrees. Six decimals keep rounding
        // well below the tolerances used later. std::arg gives -180 to 180, so negative phases are
        // entered too, which the check accepts down to -360.
        const auto put = [&](const char *a, const char *f, C v) {
            setText(w, a, QString::number(std::abs(v), 'f', 6).replace('.', ','));
            setText(w, f, QString::number(std::arg(v) * 180 / M_PI, 'f', 6).replace('.', ','));
        };
        // The run without trial mass: each plane feels both unbalances.
        put("NumIOA1SM", "NumIOF1SM", H[0][0] * U[0] + H[0][1] * U[1]);
        put("NumIOA2SM", "NumIOF2SM", H[1][0] * U[0] + H[1][1] * U[1]);
        // The first trial mass adds to the unbalance of plane 1, yet it changes the reading at
        // both planes.
        put("NumIOA1M1", "NumIOF1M1", H[0][0] * (U[0] + T1) + H[0][1] * U[1]);
        put("NumIOA2M1", "NumIOF2M1", H[1][0] * (U[0] + T1) + H[1][1] * U[1]);
        // Here U[0] stands without T1: the first trial mass is taken off before the second run.
        // Leaving it in would describe another procedure and give another answer.
        put("NumIOA1M2", "NumIOF1M2", H[0][0] * U[0] + H[0][1] * (U[1] + T2));
        put("NumIOA2M2", "NumIOF2M2", H[1][0] * U[0] + H[1][1] * (U[1] + T2));
        setText(w, "NumIOPesoM2", "8");
        setText(w, "NumIOAnguloM2", "90");
        child<QToolButton>(w, "BtnCalcBal")->click();
        QVERIFY2(prompter->calls.isEmpty(), qPrintable(prompter->texts(Prompter::Kind::Warning).join('|')));
        for (int p = 0; p < 2; ++p) {
            // Within 2 percent of the modelled unbalance, so 0.36 g for the 18 g of plane 1.
            QVERIFY(std::abs(w.computation().Gramas.Final[p] - std::abs(U[p])) < 0.02 * std::abs(U[p]));
            // The correction belongs opposite the unbalance, hence the 180 degrees: 63 becomes
            // 243. std::remainder folds the difference into -180 to 180, so 359.9 against 0 counts
            // as -0.1 and not as a miss of almost a full turn.
            const double d = std::remainder(w.computation().Fase.Final[p] - (std::arg(U[p]) * 180 / M_PI + 180), 360.0);
            QVERIFY2(std::abs(d) < 1.0, qPrintable(QString::number(d)));
            QVERIFY(w.meter(p)->PanelResultado()->text().startsWith(QStringLiteral("Adicionar\n")));
        }
        // The report's residual keys come from the tolerance of this rotor.
        QVERIFY(w.results().ResidualRotorKg > 0.0f);
    }

    // A permissible value without a correction yet shows "Faltam dados".
    void residualWithoutCorrection()
    {
        TfrmBalance w;
        child<QRadioButton>(w, "RadioButtonGramas")->setChecked(true);
        setText(w, "NumIOGramas1", "3");
        // setChecked on a button that is already checked emits nothing. Going through another
        // option first makes the return to option 0 a real change, which refreshes the panel.
        child<QRadioButton>(w, "RadioGroupResultado2")->setChecked(true);
        child<QRadioButton>(w, "RadioGroupResultado0")->setChecked(true);
        QCOMPARE(w.meter(0)->PanelResidual()->text(), QStringLiteral("Faltam dados"));
        // The limit itself is known, so the meter already has its target although there is no
        // correction to compare with it.
        QCOMPARE(w.meter(0)->TargetValue(), 3.0f);
    }

    // A re-evaluation that cannot be made (no one-plane effect worked out yet, here after a
    // two-plane calculation) leaves no old figures in the residual panel: a reading on the meters
    // tab and a double click on the velocity panel both show "Faltam dados".
    void skippedReevaluationSaysDataMissing()
    {
        VirtualMachine vm;
        vm.setSeed(5);
        vm.LeNivel = true;
        vm.rpm = 1780;
        vm.sensorPoint = {3, 2};
        // Machine and host are declared before the window. Locals are destroyed in reverse order,
        // so the window goes first and never holds pointers to objects that are gone.
        VirtualHost host;
        host.vm = &vm;
        TfrmBalance w;
        w.attach(&host, &vm);
        fillValid(w);
        child<QToolButton>(w, "BtnCalcBal")->click();
        TVectormeter *m = w.meter(0);
        child<QRadioButton>(w, "RadioButtonUmPlano")->setChecked(true);
        // Puts real figures into the panel, so that old text left standing would be noticed. A
        // failed check in here leaves only the lambda, but still marks the test as failed.
        const auto showResidual = [&] {
            child<QRadioButton>(w, "RadioGroupResultado2")->setChecked(true);
            child<QRadioButton>(w, "RadioGroupResultado0")->setChecked(true);
            QVERIFY2(m->PanelResidual()->text().startsWith(QStringLiteral("Ideal: ")), qPrintable(m->PanelResidual()->text()));
        };
        showResidual();
        // The reference equals the machine's speed, so the reading does not have to wait for the
        // rotor as it does in speedThumb.
        w.reading()->RPMReferencia = 1780.0f;
        // The first entry is a single average, which keeps the reading short.
        child<QComboBox>(w, "cmbxMedia")->setCurrentIndex(0);
        // The current tab decides where a reading goes: on this one it lands in the meters, not in
        // the fields of a trial run.
        child<QTabWidget>(w, "PageCalibra")->setCurrentWidget(child<QWidget>(w, "TabVectometros"));
        // The click returns only when the reading is over, so the checks can follow without
        // waiting.
        child<QToolButton>(w, "BtnLerBalance")->click();
        QVERIFY2(host.messages.isEmpty(), qPrintable(host.messages.join('|')));
        // Shows that a reading did arrive. Without this, "Faltam dados" might only mean that
        // nothing had been measured.
        QVERIFY(m->EditAmplitude()->value() > 0);
        QCOMPARE(m->PanelResidual()->text(), QStringLiteral("Faltam dados"));

        // The reading has just emptied the panel, so it is filled again before the second path is
        // tried.
        showResidual();
        QTest::mouseDClick(m->PanelVelocidade(), Qt::LeftButton);
        QCOMPARE(m->PanelResidual()->text(), QStringLiteral("Faltam dados"));
    }

    // The trial-mass, trial-angle and divisions fields keep their own hints for every value
    // (13 included); entering or clicking a trial-mass field selects its text.
    void trialMassFields()
    {
        TfrmBalance w;
        const QString mass = QStringLiteral("Peso da massa de teste"), angle = QStringLiteral("Ângulo da massa de teste"),
                      divisions = QStringLiteral("Divisões possiveis para correção");
        const std::pair<const char *, QString> hints[] = {{"NumIOPesoM1", mass},   {"NumIOPesoM2", mass},
                                                          {"NumIOAnguloM1", angle}, {"NumIOAnguloM2", angle},
                                                          {"NumIODiv1", divisions}, {"NumIODiv2", divisions}};
        // The hint is compared after each change of text, so a handler that swapped it for a
        // particular value would be caught.
        for (const auto &[name, hint] : hints)
            for (const char *value : {"13", "12,6", "8"}) {
                setText(w, name, QString::fromLatin1(value));
                QCOMPARE(child<QLineEdit>(w, name)->toolTip(), hint);
            }

        setText(w, "NumIOPesoM1", "12,5");
        // The fields lie on a tab page; it has to be the current one for mouse clicks to reach
        // them.
        child<QTabWidget>(w, "PageCalibra")->setCurrentWidget(child<QWidget>(w, "TabBalM1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit *peso = child<QLineEdit>(w, "NumIOPesoM1");
        QLineEdit *other = child<QLineEdit>(w, "NumIORaioM1");
        // Moves the focus elsewhere first, so that the next click on the mass field really enters
        // it.
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(3, other->height() / 2));
        QVERIFY(other->hasFocus());
        QTest::mouseClick(peso, Qt::LeftButton, {}, QPoint(peso->width() - 3, peso->height() / 2));   // entering
        QVERIFY(peso->hasFocus());
        // A plain click only places the cursor and drops a selection. The whole text must be
        // selected in spite of that, possibly after the mouse event has finished, so the check
        // retries.
        QTRY_COMPARE(peso->selectedText(), QStringLiteral("12,5"));
        // Clears the first selection; otherwise the second check could pass on what was left of
        // it.
        peso->deselect();
        QTest::mouseClick(peso, Qt::LeftButton, {}, QPoint(3, peso->height() / 2));   // clicking again
        QTRY_COMPARE(peso->selectedText(), QStringLiteral("12,5"));
        QVERIFY(other->selectedText().isEmpty());
    }

    // The speed bar's thumb: a green triangle inside the band, an arrow pointing left below it
    // and right above it, while the reading waits for the speed.
    void speedThumb()
    {
        VirtualMachine vm;
        vm.setSeed(9);
        vm.LeNivel = true;
        vm.rpm = 1780;
        vm.sensorPoint = {3, 2};
        VirtualHost host;
        host.vm = &vm;
        TfrmBalance w;
        w.attach(&host, &vm);
        w.resize(900, 700);
        // Shortens the interval of the speed check, so the waiting states below show up quickly.
        w.reading()->setGatePollMs(20);
        child<QComboBox>(w, "cmbxMedia")->setCurrentIndex(0);
        auto *tabs = child<QTabWidget>(w, "PageCalibra");
        auto *bar = child<QSlider>(w, "TrackBarRPM");
        // Compared pixel by pixel with the grabbed image, so they have to equal the colours the
        // bar paints. Blended edge pixels do not count.
        const QRgb green = qRgb(0, 160, 0), amber = qRgb(230, 140, 0);
        // Where the mark of colour c is narrow: -1 at its left, +1 at its right, 0 neither;
        // 2 when there is no such mark.
        const auto tip = [](const QImage &shot, QRgb c) {
            // In this format pixel() returns opaque values that can be compared directly with
            // those of qRgb.
            const QImage img = shot.convertToFormat(QImage::Format_RGB32);
            int minX = img.width(), maxX = -1;
            QList<int> column(img.width(), 0);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) == c) {
                        ++column[x];
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                    }
            if (maxX < 0)
                return 2;
            int left = 0, right = 0;
            // Both sides are doubled so that the middle needs no fraction. A column exactly in the
            // middle counts to the left half.
            for (int x = minX; x <= maxX; ++x)
                (2 * x < minX + maxX ? left : 2 * x > minX + maxX ? right : left) += column[x];
            // One half must hold less than two thirds of the other to be the narrow one. Columns
            // of 1, 2, 3, 4 give left 3 and right 7; 9 < 14, so the tip is at the left. Columns of
            // 1, 3, 3, 1 give 4 and 4, so neither.
            return 3 * left < 2 * right ? -1 : 3 * right < 2 * left ? 1 : 0;
        };
        // Before any reading the thumb carries neither mark.
        QCOMPARE(tip(bar->grab().toImage(), green), 2);
        QCOMPARE(tip(bar->grab().toImage(), amber), 2);

        // The run without mass comes first because it sets the reference speed. The later
        // readings, on another tab, are held against it.
        tabs->setCurrentWidget(child<QWidget>(w, "TabBalSM"));
        child<QToolButton>(w, "BtnLerBalance")->click();
        QImage shot = bar->grab().toImage();
        QCOMPARE(tip(shot, green), 0);
        QCOMPARE(tip(shot, amber), 2);

        tabs->setCurrentWidget(child<QWidget>(w, "TabBalM1"));
        const std::pair<int, const char *> off[] = {{1500, "Rotação abaixo da Referência"},
                                                    {2050, "Rotação acima da Referência"}};
        for (const auto &[rpm, status] : off) {
            // The reference stays near 1780 while the machine now turns at 1500 or 2050, so the
            // reading cannot start and goes on waiting.
            vm.rpm = rpm;
            QImage waiting;
            QTimer poll;
            // The click on the read button does not return while the reading waits, so the picture
            // has to be taken from a timer that fires during the wait. The init capture of status
            // is needed because a structured binding cannot be captured by reference before C++20.
            connect(&poll, &QTimer::timeout, &w, [&, status = status] {
                if (child<QLabel>(w, "StatusPaneMess")->text() == QString::fromUtf8(status)) {
                    waiting = bar->grab().toImage();
                    // Pressed after the grab, because the picture must show the waiting state.
                    // Stopping is also what lets the blocked click below return.
                    child<QToolButton>(w, "BtnStop")->click();
                }
            });
            poll.start(10);
            child<QToolButton>(w, "BtnLerBalance")->click();
            poll.stop();
            // A null image means the expected status never appeared while the timer ran.
            QVERIFY2(!waiting.isNull(), status);
            QCOMPARE(bar->value(), rpm);
            QCOMPARE(tip(waiting, green), 2);
            QCOMPARE(tip(waiting, amber), rpm < 1780 ? -1 : 1);
        }
    }

    void linkedButtons()
    {
        TfrmBalance w;
        fillValid(w);
        child<QToolButton>(w, "BtnCalcBal")->click();
        TVectormeter *m1 = w.meter(0), *m2 = w.meter(1);
        // Not linked: only the meter clicked.
        m2->ButtonArc()->click();
        QVERIFY(!m1->ButtonArc()->isChecked());
        QCOMPARE(m2->UnitType(), TVectormeter::utArc);
        // Switches the arc off again, so that the linked case starts with both meters in the same
        // state.
        m2->ButtonArc()->click();
        child<QCheckBox>(w, "chckbx2Planos")->setChecked(true);
        m2->ButtonArc()->click();
        QVERIFY(m1->ButtonArc()->isChecked());
        QCOMPARE(m1->UnitType(), TVectormeter::utArc);
        QVERIFY(!m1->PanelResultado()->text().contains(QStringLiteral("º @")));
        // Now from the first meter to the second: the link works in both directions.
        m1->ButtonInvertAngle()->click();
        QVERIFY(m2->ButtonInvertAngle()->isChecked());
        // The hint names what the next click would bring. With the result inverted to "Remover",
        // the button offers "Adicionar".
        QCOMPARE(m2->ButtonInvertAngle()->toolTip(), QStringLiteral("Adicionar"));
        QVERIFY(m2->PanelResultado()->text().startsWith(QStringLiteral("Remover")));
        m2->ButtonMassDivider()->click();
        QVERIFY(m1->MassDivider());
        QVERIFY(!m1->PanelDivisor()->text().isEmpty());
    }

    // Milligrams: 2.5 becomes 2500 and back; results computed in grams are not shown as mg.
    void milligrams()
    {
        TfrmBalance w;
        fillValid(w);
        child<QToolButton>(w, "BtnCalcBal")->click();
        // Changed after the calculation, which worked with 10 g, so the conversion is tested on a
        // value with a decimal part.
        setText(w, "NumIOPesoM1", "2,5");
        child<QCheckBox>(w, "CheckBoxmg")->click();
        // The converted value is written with the two decimals of the number format: 2,5 * 1000
        // gives "2500,00".
        QCOMPARE(child<QLineEdit>(w, "NumIOPesoM1")->text(), QStringLiteral("2500,00"));
        QCOMPARE(child<QLineEdit>(w, "NumIOPesoM2")->text(), QStringLiteral("10000,00"));
        QCOMPARE(child<QLabel>(w, "lblPesoM2")->text(), QStringLiteral("Peso (mg)"));
        QCOMPARE(child<QRadioButton>(w, "RadioButtonGramas")->text(), QStringLiteral("mili gramas"));
        // The figures worked out in grams are dropped, not converted: the panel asks for data and
        // the amplitude returns to zero.
        QCOMPARE(w.meter(0)->PanelResidual()->text(), QStringLiteral("Faltam dados"));
        QCOMPARE(w.meter(0)->Amplitude(), 0.0f);
        child<QCheckBox>(w, "CheckBoxmg")->click();
        // Converting back gives "2,50" and not the "2,5" typed at first, because the text is
        // formatted anew.
        QCOMPARE(child<QLineEdit>(w, "NumIOPesoM1")->text(), QStringLiteral("2,50"));
        QCOMPARE(child<QLabel>(w, "lblPesoM1")->text(), QStringLiteral("Peso (g)"));
    }

    // Taken as vectors from 10 @ 0, 11.85 @ 1.8 is a change of 1.88, or 18.8 percent, and 11.95 @
    // 1.8 is 1.98, or 19.8 percent. The second is shown as 20% and does not warn, so the limit
    // applies to the rounded figure.
    void reaction_data()
    {
        QTest::addColumn<QString>("amplitude");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("warns");
        QTest::newRow("19") << "11,85" << "19%" << true;
        QTest::newRow("20") << "11,95" << "20%" << false;
    }
    void reaction()
    {
        QFETCH(QString, amplitude);
        QFETCH(QString, edit);
        QFETCH(bool, warns);
        TfrmBalance w;
        child<QRadioButton>(w, "RadioButtonUmPlano")->setChecked(true);
        setText(w, "NumIOA1SM", "10");
        setText(w, "NumIOF1SM", "0");
        setText(w, "NumIOF1M1", "1,8");
        setText(w, "NumIOA1M1", amplitude);
        // No button is pressed: the reaction and its warning follow the text of the fields.
        QCOMPARE(child<QLineEdit>(w, "Edit_R1M1")->text(), edit);
        QCOMPARE(child<QLabel>(w, "lblAvisoReacaoM1")->text().isEmpty(), !warns);

        // Two planes: the plane-2 trial tab warns for plane 1 on its own reaction.
        child<QRadioButton>(w, "ButtonDoisPlanos")->setChecked(true);
        setText(w, "NumIOA2SM", "10");
        setText(w, "NumIOF2SM", "0");
        // The readings of plane 2 go from 10 to 30, a reaction of about 200 percent. Any warning
        // can therefore only come from plane 1.
        setText(w, "NumIOA2M1", "30");
        setText(w, "NumIOF2M1", "1,8");
        setText(w, "NumIOA1M2", amplitude);
        setText(w, "NumIOF1M2", "1,8");
        setText(w, "NumIOA2M2", "30");
        setText(w, "NumIOF2M2", "1,8");
        QCOMPARE(child<QLineEdit>(w, "Edit_R1M2")->text(), edit);
        QCOMPARE(child<QLabel>(w, "lblAvisoReacaoM2")->text().startsWith(QStringLiteral("Pouca Reação da Máquina - Plano1")),
                 warns);
    }

    void languageSwitchKeepsFields()
    {
        TfrmBalance w;
        fillValid(w);
        const char *const names[] = {"NumIOA1SM", "NumIOF1SM", "NumIOA2SM", "NumIOF2SM", "NumIOA1M1", "NumIOF1M1",
                                     "NumIOA2M1", "NumIOF2M1", "NumIOA1M2", "NumIOF1M2", "NumIOA2M2", "NumIOF2M2",
                                     "NumIORaioM1", "NumIORaioM2", "NumIOAnguloM1", "NumIOAnguloM2", "NumIOPesoM1",
                                     "NumIOPesoM2", "NumIODiv1", "NumIODiv2"};
        QStringList before;
        int i = 0;
        for (const char *n : names) {
            // Each field gets its own number, 1,5 up to 20,5, so that exchanged fields would be
            // noticed as well as emptied ones.
            setText(w, n, QString::number(++i) + QStringLiteral(",5"));
            before << child<QLineEdit>(w, n)->text();
        }
        child<QComboBox>(w, "ComboBoxLinhas")->setCurrentIndex(1);
        child<QComboBox>(w, "cmbxMedia")->setCurrentIndex(4);
        child<QComboBox>(w, "ComboBoxISO")->setCurrentText(QStringLiteral("6,3"));
        const QString status = child<QLabel>(w, "StatusPaneMess")->text();
        // An empty status would make the comparison after the switch meaningless.
        QVERIFY(!status.isEmpty());
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the window has handled the change when this returns. The
        // test installs no translator, so the texts expected afterwards are the source texts.
        QCoreApplication::sendEvent(&w, &change);
        QCOMPARE(child<QLabel>(w, "StatusPaneMess")->text(), status);
        QCOMPARE(child<QRadioButton>(w, "RadioButtonGramas")->text(), QStringLiteral("Gramas"));
        QStringList after;
        for (const char *n : names)
            after << child<QLineEdit>(w, n)->text();
        QCOMPARE(after, before);
        // The selections made above must survive the retranslation along with the field texts.
        QCOMPARE(child<QComboBox>(w, "ComboBoxLinhas")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(w, "cmbxMedia")->currentIndex(), 4);
        QCOMPARE(child<QComboBox>(w, "ComboBoxISO")->currentText(), QStringLiteral("6,3"));
    }

    // Only Yes replaces the initial values.
    void initialValues()
    {
        TfrmBalance w;
        fillValid(w);
        child<QToolButton>(w, "BtnCalcBal")->click();
        const float final1 = w.computation().Gramas.Final[0];
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled.
        prompter->push(Prompter::Button::No);
        child<QToolButton>(w, "tlbtnValorInicial")->click();
        QCOMPARE(w.computation().Gramas.Inicial[0], 0.0f);
        prompter->push(Prompter::Button::Yes);
        child<QToolButton>(w, "tlbtnValorInicial")->click();
        // Exact equality is meant: the initial value is a copy of the final one, not a new
        // calculation.
        QCOMPARE(w.computation().Gramas.Inicial[0], final1);
        QCOMPARE(w.computation().ISOG.Inicial[1], w.computation().ISOG.Final[1]);
        // A new calculation leaves them alone.
        setText(w, "NumIOA1SM", "5");
        child<QToolButton>(w, "BtnCalcBal")->click();
        QCOMPARE(w.computation().Gramas.Inicial[0], final1);
    }

    // Both save dialogs and the open dialog start in the data folder chosen in the main window
    // (the base data folder when none is), never wherever the process stands.
    void dialogsStartInTheDataFolder()
    {
        static MemoryStore store;
        store.v = SettingsValues();
        QTemporaryDir dir;
        store.v.diretorioBase = dir.filePath("base") + "/";
        QVERIFY(QDir().mkpath(store.v.diretorioBase));
        // Installed before the window exists, as in settings(). The store is static because a
        // failed check leaves the function before it is uninstalled.
        SettingsStore::setInstance(&store);
        const QString machine = dir.filePath("base/Bomba");
        QVERIFY(QDir().mkpath(machine));
        TfrmBalance w;
        fillValid(w);
        child<QToolButton>(w, "tlbtnSalvar")->click();            // cancelled
        child<QToolButton>(w, "tlbtnValorFinal")->click();        // cancelled
        // From here on the window asks this function for the folder; the two saves before it had
        // to use the base folder.
        w.dataFolder = [&] { return machine; };
        child<QToolButton>(w, "tlbtnSalvar")->click();
        child<QToolButton>(w, "tlbtnValorFinal")->click();
        child<QToolButton>(w, "tlbtnAbrir")->click();
        // Recorded in order of the clicks: entries 0 and 1 come from before the folder function
        // was set, 2 and 3 from after.
        const QStringList saves = prompter->texts(Prompter::Kind::SaveFile);
        QCOMPARE(saves.size(), 4);
        // cleanPath removes the trailing slash of the base folder, which absolutePath() never
        // returns.
        QCOMPARE(QFileInfo(saves[0]).absolutePath(), QDir::cleanPath(store.v.diretorioBase));
        QCOMPARE(QFileInfo(saves[1]).absolutePath(), QDir::cleanPath(store.v.diretorioBase));
        // The suggested path carries the file pattern: the save button proposes *.CalBal, "Valor
        // Final" *.BalDados.
        QCOMPARE(saves[2], machine + "/*.CalBal");
        QCOMPARE(saves[3], machine + "/*.BalDados");
        QCOMPARE(prompter->texts(Prompter::Kind::OpenFile), QStringList{machine});
        SettingsStore::setInstance(nullptr);
    }

    void calibrationFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("rotor.CalBal");
        {
            TfrmBalance w;
            fillValid(w);
            setText(w, "lbledtCliente", "Usina São João");
            // Entry 3 is "10", not the default "5", so finding it later proves that it was loaded.
            child<QComboBox>(w, "cmbxMedia")->setCurrentIndex(3);
            prompter->push(QString(path));
            child<QToolButton>(w, "tlbtnSalvar")->click();
            QCOMPARE(child<QLabel>(w, "pnFilePath")->text(), QStringLiteral("rotor"));
        }
        TfrmBalance w;
        prompter->push(QString(path));
        child<QToolButton>(w, "tlbtnAbrir")->click();
        QCOMPARE(child<QComboBox>(w, "cmbxMedia")->currentText(), QStringLiteral("10"));
        // The text returns as it was entered, "150", not reformatted to "150,00".
        QCOMPARE(child<QLineEdit>(w, "NumIOF2M2")->text(), QStringLiteral("150"));
        QCOMPARE(child<QLineEdit>(w, "lbledtCliente")->text(), QStringLiteral("Usina São João"));
        QCOMPARE(child<QLineEdit>(w, "NumIOPesoRotor")->text(), QStringLiteral("100"));

        // A save that fails says so and leaves the file as it was.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        // The hook returns an errno for the write step and 0, meaning go on, for the others. This
        // imitates a full disk; cleanup() removes the hook.
        AtomicWrite::setFaultHook([](AtomicWrite::Step s, int, const QString &) { return s == AtomicWrite::Step::Write ? ENOSPC : 0; });
        // Changes the content first: if the failed save did touch the file, its bytes would
        // differ.
        setText(w, "lbledtCliente", "Outro");
        QVERIFY(!w.saveCalibration(path));
        QCOMPARE(prompter->texts(Prompter::Kind::Error).size(), 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // A reading on the virtual machine fills the fields of the tab without mass and sets the reference.
    void readingOnVirtualMachine()
    {
        VirtualMachine vm;
        vm.setSeed(3);
        vm.LeNivel = true;
        vm.rpm = 1780;
        vm.sensorPoint = {3, 2};
        vm.setLevel(VirtualMachine::DesbalMLA, 80);
        VirtualHost host;
        host.vm = &vm;
        TfrmBalance w;
        // Attaching host and machine is what enables the read button checked below.
        w.attach(&host, &vm);
        child<QComboBox>(w, "cmbxMedia")->setCurrentIndex(0);
        child<QTabWidget>(w, "PageCalibra")->setCurrentWidget(child<QWidget>(w, "TabBalSM"));
        QToolButton *read = child<QToolButton>(w, "BtnLerBalance");
        QVERIFY(read->isEnabled());
        read->click();
        QVERIFY2(host.messages.isEmpty(), qPrintable(host.messages.join('|')));
        // Text that is not a number counts as 0 and fails here as well.
        QVERIFY(NumberFormat::parse(child<QLineEdit>(w, "NumIOA1SM")->text()).value_or(0) > 0);
        // Unlike in the other reading tests on the meters tab, no reference was set by hand; this
        // value is the work of the reading.
        QVERIFY(w.reading()->RPMReferencia >= 1780.0f);
        // The button has to come up again by itself once the reading is done.
        QVERIFY(!read->isChecked());
        QCOMPARE(child<QLabel>(w, "lblMedia")->text(), QStringLiteral("Media 1/1"));
    }

private:
    // Owned by the test object, while Prompter is only given the raw pointer. It exists from
    // init() to cleanup().
    std::unique_ptr<ScriptedPrompter> prompter;
};

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(BalanceWindowTest)
#include "tst_balancewindow.moc"
