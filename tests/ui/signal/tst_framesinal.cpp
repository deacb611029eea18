// TFrameSinal in a bare host window: layout and set-up strip, encoded blocks shown as
// waveform and spectrum with their labels, scale steps, zoom history, clipboard data,
// save as picture, printing and background pictures.

#include "common/core/Codecs.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SampleLine.h"
#include "signal/ui/ChartScale.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameOutput.h"
#include "signal/ui/FrameSetupStrip.h"
#include "common/core/NumberFormat.h"
#include "tests/support/BareFrameHost.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

class BareHost : public BareFrameHost
{
public:
    QString pdfPath;
    QList<QChar> splits;

    QImage logo() const override
    {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        return img;
    }
    bool choosePrinter(QPrinter &printer) override
    {
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
    void splitterMoved(TFrameSinal *, QChar which, const QList<int> &) override { splits << which; }
};

// A bare host window: the frame in the first tab of a page control.
struct Window
{
    BareHost host;
    QTabWidget tabs;
    TFrameSinal *frame = nullptr;

    explicit Window(bool create = true)
    {
        host.ch.nomeCanal = QStringLiteral("Motor 1");
        host.ch.numeroCanal = QStringLiteral("1");
        host.prefs.prefLinhas = 0;   // "2k": 1024 samples per block
        frame = new TFrameSinal(&host);
        tabs.resize(1100, 800);
        if (create)
            frame->FrameCreate();
        tabs.addTab(frame, QStringLiteral("V"));
    }
};

// A block of 1024 samples: a sine of 8 cycles at amplitude 1000 counts and 4 marks.
QByteArray sineLine(int np = 1024, double amplitude = 1000)
{
    std::vector<int> s(static_cast<size_t>(np));
    for (int k = 0; k < np; ++k)
        s[size_t(k)] = int(std::lround(amplitude * std::sin(2 * M_PI * 8 * k / np)));
    const std::vector<int> marks{0, 128, 256, 384, 512};
    return SampleLine::encode(s, marks);
}

ReadingInputs inputs()
{
    ReadingInputs in;
    in.sensi = 2.0f;
    in.gainIndex = 0;
    return in;
}

QAction *action(TFrameSinal *f, const char *name)
{
    return f->findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

class TestFrameSinal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutAndStrip();
    void modeButtonAndEnvelopeLimit();
    void storedSetUpOutsideTheListsIsKept_data();
    void storedSetUpOutsideTheListsIsKept();
    void fedBlocksShowCharts_data();
    void fedBlocksShowCharts();
    void scaleStepsClampAtBothEnds();
    void sixteenVoltarReturnToStart();
    void panFollowsTheMainCursor();
    void clipboardDataHeaderAndLines();
    void clearingEmptiesTheDisplay();
    void saveAsPictureIntoDottedFolder();
    void printToPdf();
    void backgroundPictureFollowsPreference();
    void splitterMovesReachTheHost();
    void textsANewUserReads();
    void integralRetitlesWaveformAndSpectrum();
    void trendButtonsShowWholeCaptionsInANarrowPart();
    void shortFrameKeepsEveryToolApart();

private:
    ScriptedPrompter m_prompter;
};

void TestFrameSinal::initTestCase()
{
    Prompter::setInstance(&m_prompter);
}

void TestFrameSinal::layoutAndStrip()
{
    Window w(false);
    w.host.state.mede20kHz = false;
    w.host.state.mede64kLinhas = false;
    w.host.prefs.freqVelIni = 1;
    w.frame->FrameCreate();
    for (const char *name : {"ToolbarFrame", "BtnAlarme", "BtnHarmonica", "BtnIntegral", "BtnFiltraFaixa",
                             "ButtonSalvarSinal", "BtnCPB", "BtnMostraNorma", "PanelNomeCanal", "DropDownConfig",
                             "PanelBaseConfig", "PanelBaseSinal", "SplitterCentral", "SplitterEsquerdo",
                             "SplitterDireito", "PanelTendencia", "RChartTendencia", "PanelTabela", "TabTendencia",
                             "PanelEspectro", "RChartFreq", "ToolbarFreq", "PanelTempo", "RChartTempo", "ToolbarTempo",
                             "PanelPolar", "RChartPolar", "StatusBarFrame", "StatusPaneNomeArquivo",
                             "StatusPaneTendencia", "ScrollBarTendencia", "PanelBaseAlarmes", "PanelHarmonica",
                             "PanelOpTendencia", "PanelCPB", "PanelGridCPB", "PanelPrincFreq", "PanelNotas",
                             "PanelBandas", "PanelExtrapola", "ControlDropDownOpTendencia", "BtnNorma",
                             "ComboBoxFiltro", "ComboBoxLinhas", "SpinEditMedia", "NumFreqIntegral", "BtnAtivo",
                             "StatusPaneTaqui", "StatusPaneTTotal"})
        QVERIFY2(w.frame->findChild<QWidget *>(QString::fromLatin1(name)), name);
    auto *ui = frameForm(w.frame);
    QCOMPARE(ui->BtnIntegral->text(), QStringLiteral("Intregral"));
    QCOMPARE(ui->DropDownConfig->toolTip(), QStringLiteral("Configuração da Aquisição"));
    QCOMPARE(ui->PanelNomeCanal->text(), QStringLiteral("Motor 1"));
    QCOMPARE(ui->StatusPaneTendencia->text(), QStringLiteral("0/0"));
    const struct { int col, row; const char *text; } cells[] = {
        {0, 2, "Canal 1"}, {1, 1, "Norma: "}, {4, 1, "N. Pontos"}, {0, 5, "Nível 1"}, {0, 8, "Freq. Sup"},
        {3, 10, "ºC"}, {1, 7, "Hz"}, {3, 2, "2kHz"}, {4, 2, "2k"}, {2, 2, "mm/s"}};
    for (const auto &c : cells) {
        QTableWidgetItem *item = ui->TabTendencia->item(c.row, c.col);
        QVERIFY2(item && item->text() == QString::fromUtf8(c.text), c.text);
    }
    QCOMPARE(w.frame->RChartFreq()->crosshairColor(1), w.host.prefs.cursor1);
    QCOMPARE(w.frame->RChartTempo()->crosshairMode(1), RChart::CrossMode::Both);
    QCOMPARE(w.frame->RChartFreq()->crosshairMode(2), RChart::CrossMode::Off);

    // Items the collector cannot measure stay listed but greyed.
    QCOMPARE(ui->ComboBoxFiltro->count(), 9);
    QCOMPARE(ui->ComboBoxLinhas->count(), 6);
    auto enabled = [](QComboBox *b, int i) {
        return qobject_cast<QStandardItemModel *>(b->model())->item(i)->isEnabled();
    };
    QVERIFY(!enabled(ui->ComboBoxFiltro, 8));
    QVERIFY(enabled(ui->ComboBoxFiltro, 7));
    QVERIFY(!enabled(ui->ComboBoxLinhas, 4) && !enabled(ui->ComboBoxLinhas, 5));
    QVERIFY(enabled(ui->ComboBoxLinhas, 3));

    // A stored set-up on a greyed item keeps its selection and name.
    TabSetup stored;
    stored.indexFreq = 8;
    stored.indexPontos = 5;
    w.frame->setSetup(stored);
    QCOMPARE(ui->ComboBoxFiltro->currentText(), QStringLiteral("20kHz"));
    QCOMPARE(ui->ComboBoxLinhas->currentText(), QStringLiteral("64k"));
    w.frame->SetNorma();
    QCOMPARE(w.frame->Norma.Nome, QStringLiteral("V 20kHz 64k"));
    QVERIFY(w.frame->Inicia_Leitura(inputs()).has_value());
    QVERIFY(!m_prompter.texts(Prompter::Kind::Error).isEmpty());

    // "8k" at "1kHz" with 3 averages: 1.64 s a block, 4.92 s in all.
    TabSetup s;
    s.indexFreq = 4;
    s.indexPontos = 2;
    s.averages = 3;
    w.frame->setSetup(s);
    const QString sep = QString(NumberFormat::decimalSeparator());
    QCOMPARE(ui->StatusPaneTaqui->text(), QStringLiteral("Aqu.= 1") + sep + QStringLiteral("64 s"));
    QCOMPARE(ui->StatusPaneTTotal->text(), QStringLiteral("Total= 4") + sep + QStringLiteral("92 s"));

    // The tab index is found when asked, so closing an earlier tab never misdirects it.
    QCOMPARE(w.frame->MyIndex(), 0);
    auto *other = new QWidget;
    w.tabs.insertTab(0, other, QStringLiteral("E"));
    QCOMPARE(w.frame->MyIndex(), 1);
    delete other;
    QCOMPARE(w.frame->MyIndex(), 0);

    // The strip drops down from its button.
    w.tabs.show();
    QVERIFY(!ui->PanelBaseConfig->isVisible());
    ui->DropDownConfig->click();
    QVERIFY(ui->PanelBaseConfig->isVisible());
}

void TestFrameSinal::modeButtonAndEnvelopeLimit()
{
    Window w;
    auto *ui = frameForm(w.frame);
    QCOMPARE(ui->BtnNorma->text(), QStringLiteral("V"));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        ui->BtnNorma->click();
        seen << ui->BtnNorma->text();
    }
    QCOMPARE(seen, (QStringList{"E", "A", "V"}));
    QCOMPARE(ui->BtnMostraNorma->text(), QStringLiteral("V"));
    QVERIFY(w.frame->MudouParametro);

    // Envelope with "5kHz" comes down to "1kHz" at the next SetNorma.
    ui->BtnNorma->click();   // E
    ui->ComboBoxFiltro->setCurrentIndex(6);
    w.frame->SetNorma();
    QCOMPARE(ui->ComboBoxFiltro->currentText(), QStringLiteral("1kHz"));
    QCOMPARE(w.frame->Norma.Nome, QStringLiteral("E 1kHz 2k"));
    QVERIFY(!ui->BtnIntegral->isEnabled());

    // A channel without accelerometer is mode X, its hint naming the channel.
    w.host.ch.acelerometro = false;
    w.host.ch.unidade = QStringLiteral("mils");
    w.host.ch.numeroCanal = QStringLiteral("3");
    w.frame->SetNorma();
    QCOMPARE(ui->BtnNorma->text(), QStringLiteral("X"));
    QVERIFY(ui->BtnNorma->toolTip().contains(QStringLiteral("3")));
    QCOMPARE(w.frame->Norma.Unidade, QStringLiteral("mils"));
}

void TestFrameSinal::storedSetUpOutsideTheListsIsKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("pontos");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("hasFolder");
    QTest::newRow("40 kHz interval") << int(TabSetup::Velocity) << 9 << 2 << "V 40kHz 8k" << true;
    QTest::newRow("envelope keeps 40 kHz") << int(TabSetup::Envelope) << 9 << 2 << "E 40kHz 8k" << true;
    QTest::newRow("frequency past the table") << int(TabSetup::Velocity) << 12 << 2 << "V  8k" << false;
    QTest::newRow("negative frequency") << int(TabSetup::Velocity) << -1 << 3 << "V  16k" << false;
    QTest::newRow("line count past the list") << int(TabSetup::Acceleration) << 5 << 7 << "A 2kHz " << false;
}

// A damaged or hand-edited configuration: the tab keeps the stored set-up and its name (no
// list item stands in for it), refuses to acquire, and takes a new name only from the user's pick.
void TestFrameSinal::storedSetUpOutsideTheListsIsKept()
{
    QFETCH(int, mode);
    QFETCH(int, freq);
    QFETCH(int, pontos);
    QFETCH(QString, nome);
    QFETCH(bool, hasFolder);
    QTemporaryDir dir;
    Window w;
    w.host.state.pastaSelecionada = dir.path();
    auto *ui = frameForm(w.frame);

    TabSetup stored;
    stored.modeIndex = mode;
    stored.indexFreq = freq;
    stored.indexPontos = pontos;
    w.frame->setSetup(stored);   // as a configuration load does
    w.frame->SetNorma();
    w.frame->setupStrip()->SetaNrPontos();
    w.frame->MontaNome();
    auto check = [&] {
        QCOMPARE(w.frame->setup().indexFreq, freq);
        QCOMPARE(w.frame->setup().indexPontos, pontos);
        QCOMPARE(w.frame->Norma.Nome, nome);
        QCOMPARE(w.frame->DiretorioDeDados.isEmpty(), !hasFolder);
        if (hasFolder)
            QVERIFY(w.frame->NomeHistorico.endsWith(QStringLiteral("/Motor 1/") + nome + QLatin1Char('/') + nome
                                                    + QStringLiteral(".HST9")));
        else
            QVERIFY(w.frame->NomeHistorico.isEmpty());
    };
    check();
    if (freq >= 9 || freq < 0)
        QCOMPARE(ui->ComboBoxFiltro->currentIndex(), -1);
    if (pontos > 5)
        QCOMPARE(ui->ComboBoxLinhas->currentIndex(), -1);

    // Acquisition is refused with a message; the set-up and the names stay.
    const int errors = m_prompter.texts(Prompter::Kind::Error).size();
    QVERIFY(w.frame->Inicia_Leitura(inputs()).has_value());
    QCOMPARE(m_prompter.texts(Prompter::Kind::Error).size(), errors + 1);
    check();

    // Picking one list leaves the other list's stored index as it was.
    ui->ComboBoxFiltro->setCurrentIndex(4);
    QCOMPARE(w.frame->setup().indexPontos, pontos);
    // Once the user has picked both, the tab takes the new name and may acquire.
    ui->ComboBoxLinhas->setCurrentIndex(1);
    w.frame->SetNorma();
    QCOMPARE(w.frame->Norma.Nome, TabSetup::caption(mode) + QStringLiteral(" 1kHz 4k"));
    QVERIFY(!w.frame->setup().acquisitionRefusal(true, true).has_value());
}

void TestFrameSinal::fedBlocksShowCharts_data()
{
    QTest::addColumn<int>("clicks");        // BtnNorma clicks from V
    QTest::addColumn<bool>("accelerometer");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("peakSuffix");
    QTest::newRow("velocity") << 0 << true << "mm/s" << " PkMax";
    QTest::newRow("envelope") << 1 << true << "g" << " P-P";
    QTest::newRow("acceleration") << 2 << true << "m/s2" << " PkMax";
    QTest::newRow("own unit") << 0 << false << "mils" << " P-P";
}

void TestFrameSinal::fedBlocksShowCharts()
{
    QFETCH(int, clicks);
    QFETCH(bool, accelerometer);
    QFETCH(QString, unit);
    QFETCH(QString, peakSuffix);
    Window w;
    w.host.ch.acelerometro = accelerometer;
    w.host.ch.unidade = QStringLiteral("mils");
    w.tabs.show();
    auto *ui = frameForm(w.frame);
    for (int i = 0; i < clicks; ++i)
        ui->BtnNorma->click();
    ui->SpinEditMedia->setValue(2);
    QVERIFY(!w.frame->Inicia_Leitura(inputs()).has_value());
    const QByteArray line = sineLine();
    QCOMPARE(w.frame->GeraGrafico(line).status, TabSignals::BlockStatus::Intermediate);
    QVERIFY(w.frame->isReading());
    QCOMPARE(w.frame->GeraGrafico(line).status, TabSignals::BlockStatus::Final);
    QVERIFY(!w.frame->isReading());

    const TabSignals &e = w.frame->engine();
    RChart *t = w.frame->RChartTempo();
    RChart *f = w.frame->RChartFreq();
    // waveform: samples LimiteSinal .. NP - LimiteSinal at k x Taqu
    const int np = 1024, lim = e.LimiteSinal;
    QCOMPARE(lim, 154);
    QCOMPARE(t->graph(0)->dataCount(), np - 2 * lim + 1);
    QCOMPARE(t->graph(0)->data()->at(0)->key, lim * double(e.Adquirido.Taqu));
    // spectrum: 2 NP lines at i x StepHz
    QCOMPARE(f->graph(0)->dataCount(), 2 * np);
    QVERIFY(std::abs(f->graph(0)->data()->at(10)->key - 10 * double(e.StepHz)) < 1e-6);
    QCOMPARE(f->xTitle(), QStringLiteral("Hz"));

    // labels carry the engine's stored values, in the tab's unit
    QCOMPARE(t->yTitle(), unit);
    QCOMPARE(f->yTitle(), unit);
    QCOMPARE(t->labels().labelText(13), FormataValor(e.Dados.Bandas[0]) + QStringLiteral(" RMS"));
    QCOMPARE(t->labels().labelText(14), FormataValor(e.Dados.Bandas[1]) + peakSuffix);
    QCOMPARE(t->labels().labelText(15), QStringLiteral("FC= ") + FormataValor(e.Dados.Bandas[2]));
    QCOMPARE(f->labels().labelText(13), FormataValor(e.Dados.Bandas[0]) + QStringLiteral(" RMS"));
    QCOMPARE(f->labels().labelText(14), FormataValor(e.Dados.Bandas[1]) + peakSuffix);
    for (int n : {13, 14})
        QCOMPARE(f->labels().labelMode(n), RChart::LabelMode::Box);
    QVERIFY(e.Dados.Bandas[0] > 0);
    QCOMPARE(ui->StatusPaneNomeArquivo->text(), QStringLiteral("Arquivo inexistente"));

    // the automatic scale takes the first step above 1.1 x the largest line
    QCOMPARE(w.frame->ContaEscalaF, clampScaleStep(IndiceEscala(e.Dados.MaxAmpF)));
    QCOMPARE(f->yRange().upper, double(escalaStep(w.frame->ContaEscalaF)));

    // The integrated view changes the labels, never the stored values.
    if (ui->BtnIntegral->isEnabled()) {
        const auto stored = e.Dados.Bandas;
        ui->BtnIntegral->click();
        QCOMPARE(e.Dados.Bandas, stored);
        QCOMPARE(t->yTitle(), clicks == 2 ? QStringLiteral("mm/s") : QStringLiteral("µm"));
        const QString integ = clicks == 2 ? FormataValor(e.SinalIntegrado.Pico) + QStringLiteral(" PkMax")
                                          : FormataValor(e.SinalIntegrado.PP) + QStringLiteral(" P-P");
        QCOMPARE(t->labels().labelText(14), integ);
        QCOMPARE(f->labels().labelText(14), integ);
    }

    // kCPM: the abscissa and the curve follow the channel's unit
    w.host.ch.cpm = true;
    w.frame->AtualizaCPM();
    QCOMPARE(f->xTitle(), QStringLiteral("kCPM"));
    QVERIFY(std::abs(f->graph(0)->data()->at(1000)->key - 1000 * double(e.StepHz) * 0.06) < 1e-3);
}

void TestFrameSinal::scaleStepsClampAtBothEnds()
{
    Window w;
    auto *ui = frameForm(w.frame);
    RChart *f = w.frame->RChartFreq();
    RChart *t = w.frame->RChartTempo();
    QVERIFY(ui->BtnAutoEscFreq->isChecked());
    for (int i = 0; i < 30; ++i)
        ui->ButtonMenosFreq->click();   // "Aumentar Escala"
    QVERIFY(!ui->BtnAutoEscFreq->isChecked());
    QCOMPARE(w.frame->ContaEscalaF, 26);
    QCOMPARE(f->yRange().upper, 1000000.0);
    for (int i = 0; i < 30; ++i)
        ui->ButtonMaisFreq->click();    // "Diminuir Escala"
    QCOMPARE(w.frame->ContaEscalaF, 1);
    QCOMPARE(f->yRange().upper, double(0.005f));
    for (int i = 0; i < 30; ++i)
        ui->ButtonMenosTempo->click();
    QCOMPARE(w.frame->ContaEscalaT, 26);
    QCOMPARE(t->yRange().lower, -1000000.0);
    for (int i = 0; i < 30; ++i)
        ui->ButtonMaisTempo->click();
    QCOMPARE(w.frame->ContaEscalaT, 1);

    // Automatic scale: a maximum past the series takes the last step, 0 takes step 13.
    const struct { float max; int step; } cases[] = {{2.0e6f, 26}, {0.0f, 13}, {0.9f, 8}, {1.0e-6f, 1}};
    for (const auto &c : cases) {
        w.frame->engine().Dados.MaxAmpF = c.max;
        action(w.frame, "MenuEscalaAutoFreq")->trigger();
        QVERIFY(ui->BtnAutoEscFreq->isChecked());
        QCOMPARE(w.frame->ContaEscalaF, c.step);
        QCOMPARE(f->yRange().upper, double(escalaStep(c.step)));
    }

    // Linear spectrum with the default preferences; the menu item toggles it and its caption.
    QAction *log = action(w.frame, "MenuEscalaLinear");
    QVERIFY(!log->isChecked());
    QVERIFY(!f->yLogarithmic());
    QCOMPARE(f->yRange().lower, 0.0);
    QCOMPARE(log->text(), QStringLiteral("Logarítimica"));
    log->trigger();
    QVERIFY(f->yLogarithmic());
    QCOMPARE(log->text(), QStringLiteral("Linear"));
    log->trigger();
    QVERIFY(!f->yLogarithmic());
    QCOMPARE(f->yRange().lower, 0.0);
    QCOMPARE(log->text(), QStringLiteral("Logarítimica"));
}

void TestFrameSinal::sixteenVoltarReturnToStart()
{
    Window w;
    RChart *f = w.frame->RChartFreq();
    const QCPRange start = f->xRange();
    action(w.frame, "MenuZoomFreq")->trigger();
    QVERIFY(!action(w.frame, "MenuCursorFreq")->isChecked());
    for (int i = 1; i <= 16; ++i)
        f->zoom().zoomTo(QCPRange(0, start.upper / (1 << i)), f->yRange());
    for (int i = 0; i < 16; ++i)
        action(w.frame, "VoltarZoom")->trigger();
    QCOMPARE(w.frame->ContaZoomFreq, -15);
    QCOMPARE(f->xRange().upper, start.upper);
    QCOMPARE(f->mouseAction(), RChart::MouseAction::DragCrosshair);
    QVERIFY(action(w.frame, "MenuCursorFreq")->isChecked());
    action(w.frame, "VoltarZoom")->trigger();          // nothing left: stays at the start
    QCOMPARE(f->xRange().upper, start.upper);
    QCOMPARE(w.frame->ContaZoomFreq, -15);
    // choosing a mouse mode resets the counter; the waveform keeps its own
    action(w.frame, "ArrastarSinalFreq")->trigger();
    QCOMPARE(w.frame->ContaZoomFreq, 0);
    QCOMPARE(f->mouseAction(), RChart::MouseAction::Pan);
    RChart *t = w.frame->RChartTempo();
    const QCPRange tStart = t->xRange();
    t->zoom().zoomTo(QCPRange(100, 200), t->yRange());
    action(w.frame, "VoltarZoomTempo")->trigger();
    QCOMPARE(w.frame->ContaZoomTempo, -1);
    QCOMPARE(t->xRange(), tStart);
    QCOMPARE(w.frame->ContaZoomFreq, 0);
}

void TestFrameSinal::panFollowsTheMainCursor()
{
    Window w;
    w.tabs.show();
    frameForm(w.frame)->SpinEditMedia->setValue(1);
    QVERIFY(!w.frame->Inicia_Leitura(inputs()).has_value());
    w.frame->GeraGrafico(sineLine());
    auto *ui = frameForm(w.frame);
    RChart *f = w.frame->RChartFreq();
    const double a = w.frame->Get_EixoX(false, 1);
    ui->ScrollBarF1->setValue(100);
    QCOMPARE(f->crosshairPos(1).x(), 100 * a);
    action(w.frame, "ArrastarSinalFreq")->trigger();
    QVERIFY(ui->BtnAutoEscFreq->isChecked());

    // cursor inside the new window: it stays
    f->zoom().zoomTo(QCPRange(50 * a, 400 * a), f->yRange());
    QCOMPARE(ui->ScrollBarF1->value(), 100);
    QVERIFY(!ui->BtnAutoEscFreq->isChecked());
    // cursor out of view: brought to (hi + lo) / 1.8 in pan mode, (hi + lo) / 2 in zoom modes
    f->zoom().zoomTo(QCPRange(500 * a, 900 * a), f->yRange());
    QCOMPARE(ui->ScrollBarF1->value(), int(std::trunc((1400 * a) / 1.8 / a + 0.5)));
    action(w.frame, "JanelaFreq")->trigger();
    f->zoom().zoomTo(QCPRange(1200 * a, 1600 * a), f->yRange());
    QCOMPARE(ui->ScrollBarF1->value(), 1400);
    QCOMPARE(f->crosshairPos(1).x(), 1400 * a);
}

void TestFrameSinal::clipboardDataHeaderAndLines()
{
    Window w;
    w.tabs.show();
    frameForm(w.frame)->SpinEditMedia->setValue(1);
    QVERIFY(!w.frame->Inicia_Leitura(inputs()).has_value());
    QCOMPARE(w.frame->GeraGrafico(sineLine()).status, TabSignals::BlockStatus::Final);
    const TabSignals &e = w.frame->engine();

    action(w.frame, "AmplitudeeEixoXFreq")->trigger();
    QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("Hz\tArquivo inexistente (mm/s)"));
    QCOMPARE(lines.size(), 1 + 2048);
    QCOMPARE(lines.at(1 + 100), FormataValor(100 * e.StepHz) + QLatin1Char('\t') + FormataValor(e.Dados.AmpF[100]));

    action(w.frame, "AmplitudeFreq")->trigger();
    lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("Arquivo inexistente (mm/s)"));
    QCOMPARE(lines.at(1 + 7), FormataValor(e.Dados.AmpF[7]));

    action(w.frame, "AmplitudeeEixoXTempo")->trigger();
    lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("ms\tArquivo inexistente (mm/s)"));
    QCOMPARE(lines.size(), 1 + 1024);
    QCOMPARE(lines.at(1 + 3), FormataValor(3 * e.Adquirido.Taqu) + QLatin1Char('\t') + FormataValor(e.Dados.Sinal[3]));

    action(w.frame, "AmplitudeTempo")->trigger();
    lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 1024);

    // "&Nome da Janela" copies the caption's folder part, never an empty line by accident
    action(w.frame, "MenuNomedaJanela")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Arquivo inexistente"));

    // An empty spectrum gives the header line only.
    w.frame->engine().Dados.AmpF.clear();
    QCOMPARE(w.frame->output()->spectrumDataText(true), QStringLiteral("Hz\tArquivo inexistente (mm/s)\n"));
}

void TestFrameSinal::clearingEmptiesTheDisplay()
{
    Window w;
    frameForm(w.frame)->SpinEditMedia->setValue(1);
    QVERIFY(!w.frame->Inicia_Leitura(inputs()).has_value());
    w.frame->GeraGrafico(sineLine());
    RChart *t = w.frame->RChartTempo();
    RChart *f = w.frame->RChartFreq();
    QVERIFY(f->labels().labelMode(13) != RChart::LabelMode::Off);
    w.frame->LimpaGraficos();
    QCOMPARE(t->itemCount(1) + f->itemCount(1), 0);
    for (int n : {13, 14})
        QCOMPARE(f->labels().labelMode(n), RChart::LabelMode::Off);
    QCOMPARE(t->labels().labelMode(15), RChart::LabelMode::Off);
    QVERIFY(f->caption().isEmpty());
    QVERIFY(frameForm(w.frame)->StatusPaneNomeArquivo->text().isEmpty());
    const TabSignals &e = w.frame->engine();
    QCOMPARE(e.Dados.Bandas[0], 0.0f);
    QVERIFY(std::all_of(e.Dados.AmpF.begin(), e.Dados.AmpF.end(), [](float v) { return v == 0; }));
}

void TestFrameSinal::saveAsPictureIntoDottedFolder()
{
    QTemporaryDir tmp;
    Window w;
    w.host.state.diretorioBase = tmp.path();
    w.host.state.pastaSelecionada = tmp.path() + QStringLiteral("/Planta.2");
    w.tabs.show();
    QVERIFY(!w.frame->Inicia_Leitura(inputs()).has_value());
    for (int i = 0; i < 3; ++i)
        w.frame->GeraGrafico(sineLine());
    QVERIFY(w.frame->DiretorioDeDados.contains(QStringLiteral("Planta.2/Motor 1/V 1kHz 2k")));
    QCOMPARE(w.frame->output()->proposedSpectrumPictureName(),
             QStringLiteral("Espectro Velocidade - Planta.2 Motor 1.jpg"));
    QVERIFY(QDir().mkpath(w.frame->DiretorioDeDados));

    const QString chosen = w.frame->DiretorioDeDados + QStringLiteral("Espectro Velocidade - Planta.2 Motor 1.jpg");
    m_prompter.calls.clear();
    m_prompter.push(chosen);
    action(w.frame, "MenuSalvaFiguraEspectro")->trigger();
    QCOMPARE(m_prompter.calls.size(), 1);
    QVERIFY(m_prompter.calls.first().text.endsWith(QStringLiteral("/V 1kHz 2k/Espectro Velocidade - Planta.2 Motor 1.jpg")));
    QImageReader reader(chosen);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QVERIFY(!reader.read().isNull());
    QCOMPARE(QDir(w.frame->DiretorioDeDados).entryList(QDir::Files), QStringList{QFileInfo(chosen).fileName()});
    QVERIFY(w.frame->RChartFreq()->BackGroundImg()->Imagem2().isNull());

    // A name without extension gets ".jpg"; a cancelled dialog writes nothing.
    m_prompter.push(w.frame->DiretorioDeDados + QStringLiteral("second"));
    action(w.frame, "MenuSalvaFiguraEspectro")->trigger();
    QVERIFY(QFileInfo::exists(w.frame->DiretorioDeDados + QStringLiteral("second.jpg")));
    action(w.frame, "MenuSalvaFiguraEspectro")->trigger();
    QCOMPARE(QDir(w.frame->DiretorioDeDados).entryList(QDir::Files).size(), 2);

    // Once the reading's signal file exists the caption names its folders and date; the
    // copy headers and "&Nome da Janela" use that caption.
    QFile signal(w.frame->NomeArquivoSinal);
    QVERIFY(signal.open(QIODevice::WriteOnly));
    signal.close();
    w.frame->ColetorUsado = QStringLiteral("QD510");
    action(w.frame, "MenuLinha")->trigger();
    const QString cap = w.frame->readingCaption();
    QVERIFY2(cap.startsWith(QStringLiteral("Coletado por QD510 - Planta.2 - Motor 1 - ")), qPrintable(cap));
    QVERIFY(cap.endsWith(QStringLiteral(" - 2k Linhas")));
    QCOMPARE(w.frame->RChartFreq()->caption(), cap);
    QCOMPARE(frameForm(w.frame)->StatusPaneNomeArquivo->text(), cap);
    action(w.frame, "MenuNomedaJanela")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Planta.2"));
    QVERIFY(w.frame->output()->spectrumDataText(false).startsWith(cap + QStringLiteral(" (mm/s)\n")));
}

void TestFrameSinal::printToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir tmp;
    Window w;
    w.tabs.show();
    action(w.frame, "ImprimirFreq")->trigger();     // dialog cancelled: nothing
    w.host.pdfPath = tmp.filePath(QStringLiteral("espectro.pdf"));
    action(w.frame, "ImprimirFreq")->trigger();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {w.host.pdfPath, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Sistema Zuno - VALDRENA")));
}

void TestFrameSinal::backgroundPictureFollowsPreference()
{
    Window w;
    QImage pic(100, 50, QImage::Format_RGB32);
    pic.fill(Qt::green);
    w.host.prefs.mostraFigura = true;
    w.host.prefs.figuraCanto = false;
    w.host.prefs.figura = pic;
    w.host.prefs.figuraExiste = true;
    w.frame->SetFiguraGrafico();
    for (RChart *c : {w.frame->RChartFreq(), w.frame->RChartTempo(), w.frame->RChartTendencia()}) {
        QCOMPARE(c->BackGroundImg()->Imagem1().size(), QSize(100, 50));
        QCOMPARE(c->BackGroundImg()->FillMode(), bfStretch);
    }
    const QImage img = w.frame->RChartFreq()->toImage(400, 300);
    const QPoint mid = w.frame->RChartFreq()->axisRect()->rect().center();
    QCOMPARE(img.pixelColor(mid + QPoint(3, 3)), QColor(Qt::green));
    // preference on but the picture file missing: no picture
    w.host.prefs.figuraExiste = false;
    w.frame->SetFiguraGrafico();
    QVERIFY(w.frame->RChartFreq()->BackGroundImg()->Imagem1().isNull());
}

void TestFrameSinal::splitterMovesReachTheHost()
{
    Window w;
    w.tabs.resize(1600, 800);   // room for the shares below beside the charts' least widths
    w.tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.tabs));
    auto *ui = frameForm(w.frame);
    const QList<int> sizes = ui->SplitterDireito->sizes();
    QVERIFY(sizes.at(0) > sizes.at(1));   // the spectrum takes most of the right part
    emit ui->SplitterDireito->splitterMoved(100, 1);
    emit ui->SplitterCentral->splitterMoved(100, 1);
    QCOMPARE(w.host.splits, (QList<QChar>{QLatin1Char('D'), QLatin1Char('C')}));
    w.host.state.movendoSplit = true;
    emit ui->SplitterEsquerdo->splitterMoved(100, 1);
    QCOMPARE(w.host.splits.size(), 2);

    // The copy made into another tab moves that splitter without reporting back.
    w.host.state.movendoSplit = false;
    w.frame->setSplitterSizes(QLatin1Char('C'), {600, 1400});   // pixels of a tab, above the least widths
    QVERIFY(std::abs(ui->SplitterCentral->sizes().at(0) * 7 - ui->SplitterCentral->sizes().at(1) * 3) < 30);
    QCOMPARE(w.host.splits.size(), 2);

    // Side tool bars: left of the chart, right of it, or hidden.
    const struct { int item; bool visible; bool leftOfChart; } sides[] = {{1, true, false}, {2, false, false}, {0, true, true}};
    for (const auto &c : sides) {
        w.host.prefs.iconesLaterais = c.item;
        w.frame->AjustaIconesLaterias();
        QApplication::processEvents();
        QCOMPARE(ui->ToolbarFreq->isVisible(), c.visible);
        QCOMPARE(ui->ToolbarTempo->isVisible(), c.visible);
        if (c.visible)
            QCOMPARE(ui->ToolbarFreq->x() < ui->PanelGraficoFreq->x(), c.leftOfChart);
    }
}

// The band editor's frequency labels name the axis unit, the minimum automatic-band level is
// written with the user's decimal separator, and the name bar keeps the point's name across a
// language change.
void TestFrameSinal::textsANewUserReads()
{
    Window w;
    auto *inf = w.frame->findChild<QLabel *>(QStringLiteral("LabelFreqInf"));
    auto *sup = w.frame->findChild<QLabel *>(QStringLiteral("LabelFreqSup"));
    QVERIFY(inf && sup);
    QCOMPARE(inf->text(), QStringLiteral("Hz Inf."));
    QCOMPARE(sup->text(), QStringLiteral("Hz Sup."));
    w.host.ch.cpm = true;
    w.frame->AtualizaCPM();
    QCOMPARE(inf->text(), QStringLiteral("kCPM Inf."));
    QCOMPARE(sup->text(), QStringLiteral("kCPM Sup."));

    const QChar sep = NumberFormat::decimalSeparator();
    for (const QChar use : {QLatin1Char('.'), QLatin1Char(',')}) {
        NumberFormat::setDecimalSeparator(use);
        Window other;
        QCOMPARE(other.frame->findChild<QLineEdit *>(QStringLiteral("NumAlaMinCPB"))->text(), QStringLiteral("0") + use + QStringLiteral("1"));
    }
    NumberFormat::setDecimalSeparator(sep);

    QCOMPARE(frameForm(w.frame)->PanelNomeCanal->text(), QStringLiteral("Motor 1"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.frame, &change);
    QCOMPARE(frameForm(w.frame)->PanelNomeCanal->text(), QStringLiteral("Motor 1"));
}

// "Integral" on an acceleration reading: the waveform and the spectrum both show the velocity
// unit, and both go back together.
void TestFrameSinal::integralRetitlesWaveformAndSpectrum()
{
    Window w;
    w.tabs.show();
    auto *ui = frameForm(w.frame);
    for (int i = 0; i < 2; ++i)
        ui->BtnNorma->click();   // acceleration
    ui->SpinEditMedia->setValue(1);
    QVERIFY(!w.frame->Inicia_Leitura(inputs()).has_value());
    while (w.frame->GeraGrafico(sineLine()).status != TabSignals::BlockStatus::Final)
        QVERIFY(w.frame->isReading());
    RChart *t = w.frame->RChartTempo();
    RChart *f = w.frame->RChartFreq();
    QCOMPARE(t->yTitle(), QStringLiteral("m/s2"));
    QVERIFY(ui->BtnIntegral->isEnabled());
    ui->BtnIntegral->click();
    QCOMPARE(f->yTitle(), QStringLiteral("mm/s"));
    QCOMPARE(t->yTitle(), QStringLiteral("mm/s"));
    ui->BtnIntegral->click();
    QCOMPARE(f->yTitle(), QStringLiteral("m/s2"));
    QCOMPARE(t->yTitle(), QStringLiteral("m/s2"));
}

// The trend table's buttons in a narrow trend part (the trend column beside the charts pushed
// to its least width): every shown button keeps the width its caption needs and lies wholly
// inside the bar (the buttons wrap onto further lines).
void TestFrameSinal::trendButtonsShowWholeCaptionsInANarrowPart()
{
    Window w;
    w.tabs.resize(1100, 420);
    w.tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.tabs));
    w.frame->setSplitterPercents(1, 62, 79);
    auto *bar = w.frame->findChild<QFrame *>(QStringLiteral("ToolbarTabela"));
    QVERIFY(bar);
    QTRY_VERIFY(bar->width() > 0);
    QCoreApplication::processEvents();
    int shown = 0, oneRow = 0;
    for (QToolButton *b : bar->findChildren<QToolButton *>()) {
        if (!b->isVisibleTo(bar))
            continue;
        ++shown;
        oneRow += b->sizeHint().width();
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        QVERIFY2(bar->rect().contains(b->geometry()), qPrintable(b->text()));
    }
    // "Salva Tendencia", "Refaz Tabela ...", "Atualiza Tendencia", "Remove Linha", and the
    // alarm, fit-columns and copy buttons of the trend table
    QCOMPARE(shown, 7);
    QVERIFY2(bar->width() < oneRow, "the trend part is not narrow");
}

// A frame in a short window (two channel windows stacked on a small screen): the chart area
// scrolls rather than squeezing the charts, the tool columns beside the spectrum and the waveform
// keep every button whole and apart, and the trend bar keeps "Extrapolação" whole.
void TestFrameSinal::shortFrameKeepsEveryToolApart()
{
    Window w;
    w.tabs.resize(900, 300);
    w.tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.tabs));
    auto *ui = frameForm(w.frame);
    QTRY_VERIFY(ui->ToolbarFreq->height() > 0);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    for (QWidget *bar : {static_cast<QWidget *>(ui->ToolbarFreq), static_cast<QWidget *>(ui->ToolbarTempo)}) {
        QList<QToolButton *> shown;
        for (QToolButton *b : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (!b->isVisibleTo(bar))
                continue;
            const QByteArray name = b->objectName().toLatin1();
            QVERIFY2(bar->rect().contains(b->geometry()), name.constData());
            QVERIFY2(b->height() >= b->sizeHint().height() && b->width() >= b->sizeHint().width(), name.constData());
            for (const QToolButton *o : std::as_const(shown))
                QVERIFY2(!o->geometry().intersects(b->geometry()), (name + " over " + o->objectName().toLatin1()).constData());
            shown << b;
        }
        QVERIFY(shown.size() >= 6);
    }
    QVERIFY2(w.frame->findChild<QScrollArea *>(QStringLiteral("ScrollBaseSinal"))->verticalScrollBar()->maximum() > 0,
             "the frame is not short");
    auto *extra = w.frame->findChild<QWidget *>(QStringLiteral("CheckBoxExtrapola"));
    QVERIFY(extra && extra->isVisibleTo(w.frame));
    QVERIFY(extra->width() >= extra->sizeHint().width());
    QVERIFY(extra->parentWidget()->rect().contains(extra->geometry()));
}

QTEST_MAIN(TestFrameSinal)
#include "tst_framesinal.moc"
