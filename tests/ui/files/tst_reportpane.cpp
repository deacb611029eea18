// The history report pane driven through its widgets by object name: the options, a report into
// the grid, Cancel, the spreadsheet target, double click on a row, and printing to PDF.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/iface/RouteHost.h"
#include "files/core/report/HistoryEvaluation.h"
#include "files/ui/ReportPane.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/grid/GridPrinter.h"
#include "shell/core/MainModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Builds a small plant of CFG9 configurations and HST9 histories in a temporary folder, runs
// ReportPane over it through its named widgets and checks the grid, counters, chart, workbook and
// PDF that result. init makes the tree, the pane and a plain widget in the browser's place that
// shows the status texts. runGrid sets the dates and starts a report, which has ended when its
// click returns, so the model is read straight after. Host, prompter and print dialogs are
// replaced through static instances, which cleanup takes off again.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Noon keeps a reading well inside its day, so it does not fall on the edge of a date range, and
// readings of following days are whole days apart.
double at(int y, int mo, int d) { return DayTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(12, 0))); }

// A history of one tab: rows (date, RMS, peak), RMS levels 3 / 5.
QByteArray history(const std::vector<std::tuple<double, const char *, const char *>> &rows)
{
    Json doc = Json::object();
    Json nome = Json::array({"RMS", "Pico"}), ativo = Json::array({true, true});
    // Entry 0 belongs to RMS and entry 1 to the peak: levels 3 and 5 for the first, 8 and 12 for
    // the second.
    Json n1 = Json::array({"3", "8"}), n2 = Json::array({"5", "12"});
    doc["Bandas"] = Json::object({{"Nome", nome}, {"Ativo", ativo}, {"Nivel1", n1}, {"Nivel2", n2}});
    doc["Data"] = Json::array();
    // A row is the date, true, two "0" texts and then the bands in the order of their names, so
    // RMS is at index 4 and the peak at index 5.
    for (const auto &[date, rms, pico] : rows)
        doc["Data"].push_back(Json::array({JsonFile::fromQString(DayTime::toText(date)), true, "0", "0", rms, pico}));
    return QByteArray::fromStdString(JsonFile::dump(doc));
}

// Writes one configuration and, for each channel, a velocity and an acceleration history in their
// own subfolders. The folder must end with a slash, since the names are appended directly to it.
void machine(const QString &folder, const QString &name, const QStringList &channels)
{
    // Each channel has two tabs, Norma 2 first and Norma 1 second, to go with its V and A folders.
    Json canais = Json::array();
    for (const QString &c : channels)
        canais.push_back(Json::object({{"Nome", JsonFile::fromQString(c)},
                                       {"Abas", Json::array({Json::object({{"Norma", 2}, {"FreqMax", 5}, {"NroPontos", 2}}),
                                                             Json::object({{"Norma", 1}, {"FreqMax", 5}, {"NroPontos", 2}})})}}));
    writeBytes(folder + name + QStringLiteral(".CFG9"),
               QByteArray::fromStdString(JsonFile::dump(Json::object({{"Canais", canais}}))));
    for (const QString &c : channels) {
        // The last velocity RMS is 4, between the levels 3 and 5, so each channel made here is
        // above level 1 and below level 2. The acceleration values, 1 and 7, stay below the first
        // levels 3 and 8.
        writeBytes(folder + c + QStringLiteral("/V 2kHz 8k/V 2kHz 8k.HST9"),
                   history({{at(2026, 11, 5), "2", "3"}, {at(2026, 11, 20), "4", "6"}}));
        writeBytes(folder + c + QStringLiteral("/A 2kHz 8k/A 2kHz 8k.HST9"), history({{at(2026, 11, 20), "1", "7"}}));
    }
}

// Notes what the pane asks of the program instead of doing it. Opening and saving both report
// success, so the pane goes on to the next step, and a test reads the order of events from the
// lists.
class RecordingHost : public RouteHost
{
public:
    // The number of channel windows the pane is told of; a test sets it to 0 to act as a program
    // with none open.
    int windows = 1;
    QStringList opened;
    QList<QPair<double, int>> shown;
    int saves = 0;
    bool abreConfig(const QString &path) override
    {
        opened << path;
        return true;
    }
    int channelWindowCount() const override { return windows; }
    bool salvaConfigComo() override
    {
        ++saves;
        return true;
    }
    void mostraLeitura(double dayTime, int mode) override { shown.append({dayTime, mode}); }
};

// Prints into a PDF file instead of asking; the preview paints into one too.
class PdfDialogs : public GridPrintDialogs
{
public:
    // Has to be set before a print or preview starts, since both send their pages there.
    QString file;
    // Returning true stands for a user who accepted the printer dialog.
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    // Calls paint at once and shows no window, so the PDF is complete when the click on the
    // preview button returns.
    void preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint, QWidget *) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        paint(&printer);
    }
};

// The final "-" sends the text to standard output, and -layout keeps words placed as on the page.
// If the program cannot be started the text is empty and the callers' checks fail.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReportPane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void optionsFollowTheKind();
    void gridReportShowsRowsCountersAndChart();
    void cancelKeepsTheCountersAndReleasesTheButtons();
    void spreadsheetTargetWritesAndOpensAWorkbook();
    void doubleClickOpensTheConfigurationAtTheReading();
    void printsTitleAndPageNumbersToPdf();
    void growthRowShowsItsFitOnTheChart();

private:
    // Searches from the browser widget, since the pane's panels are laid out in it. A wrong name
    // ends the program, so the result needs no check.
    template <class T> T *find(const char *name) const
    {
        T *w = browser->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    // The kind of report has to be chosen before this call. The range is the whole of November
    // 2026, which takes in all the readings the tests write.
    void runGrid()
    {
        find<QDateEdit>("PickerInicio")->setDate(QDate(2026, 11, 1));
        find<QDateEdit>("PickerFim")->setDate(QDate(2026, 11, 30));
        find<QPushButton>("BtnVerAbaixo")->click();
    }

    QTemporaryDir tmp;
    QString base;
    // Owns the pane as its child, so pane is a plain pointer that is valid only between init and
    // cleanup.
    std::unique_ptr<QWidget> browser;
    ReportPane *pane = nullptr;
    std::unique_ptr<MainModel> state;
    RecordingHost host;
    ScriptedPrompter prompter;
};

void TestReportPane::init()
{
    // Titles, dates and numbers are compared as exact texts, such as 01/11/2026, so language,
    // decimals and separator are fixed and not taken from the machine.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(u',');
    base = tmp.path() + QStringLiteral("/base/");
    // The temporary folder lasts for all the tests and one of them adds a machine, so the tree is
    // removed and built again to keep the counts below true.
    QDir(base).removeRecursively();
    // Three channels in two machines with two histories each give 6 history files, the number that
    // the counters are checked against.
    machine(base + QStringLiteral("Planta/Bomba/"), QStringLiteral("Bomba"), {QStringLiteral("Motor LA"), QStringLiteral("Motor LOA")});
    machine(base + QStringLiteral("Planta/Ventilador/"), QStringLiteral("Ventilador"), {QStringLiteral("Mancal")});
    state = std::make_unique<MainModel>();
    state->DiretorioBase = base;
    // The instances are in place before the pane is built, so it can use them from its constructor
    // on.
    MainStateView::setInstance(state.get());
    RouteHost::setInstance(&host);
    prompter.answers.clear();
    prompter.calls.clear();
    Prompter::setInstance(&prompter);
    browser = std::make_unique<QWidget>();
    auto *status = new QLabel(browser.get());
    // The labels carry the names that statusChanged sends as its first argument, which is how the
    // handler below finds them.
    status->setObjectName(QStringLiteral("StatusPaneStatus"));
    auto *lidos = new QLabel(browser.get());
    lidos->setObjectName(QStringLiteral("StatusPaneLidos"));
    pane = new ReportPane(browser.get());
    // The browser's status panes follow the report.
    connect(pane, &ReportPane::statusChanged, browser.get(), [this](const QString &name, const QString &text) {
        // Names without a label here, such as StatusPaneArquivo, are passed over.
        if (auto *label = browser->findChild<QLabel *>(name))
            label->setText(text);
    });
    auto *v = new QVBoxLayout(browser.get());
    // Adding the panels to the layout makes them children of the browser, where find looks for
    // them.
    v->addWidget(pane->optionsButton());
    v->addWidget(pane->sidePanel());
    v->addWidget(pane->gridPanel());
    pane->setSourceFolder(base + QStringLiteral("Planta"));
    browser->resize(1000, 700);
    // The widget has to be shown, because isVisible is false for a child of a hidden window.
    browser->show();
}

void TestReportPane::cleanup()
{
    // The pane goes first, while the state, host and prompter it may use are still set.
    browser.reset();
    RouteHost::setInstance(nullptr);
    MainStateView::setInstance(nullptr);
    Prompter::setInstance(nullptr);
    GridPrintDialogs::setInstance(nullptr);
    // Drops the function a test has set, which refers to a list local to that test.
    ReportPane::setOpener({});
    // The host outlives a single test, so its lists, its count of saves and its number of windows
    // go back to their first values.
    host = RecordingHost();
}

void TestReportPane::optionsFollowTheKind()
{
    auto *kind = find<QComboBox>("cmbxReport");
    QCOMPARE(kind->count(), 7);
    // -1 is a combo box without a choice; only opening the panel puts one in.
    QCOMPARE(kind->currentIndex(), -1);
    find<QToolButton>("ControlDropDownArquivos")->click();
    QCOMPARE(kind->currentIndex(), 1);   // "Relatório Padrão 2" when the panel opens without a choice
    pane->optionsPanel()->hide();

    auto *niveis = find<QCheckBox>("CheckBoxIncluiNiveis");
    auto *soMaq = find<QCheckBox>("CheckBoxSoMaqAla");
    auto *apenas = find<QCheckBox>("CheckApenasAla");
    auto *ultima = find<QCheckBox>("CheckBoxUltimaMedida");
    // Each row gives a kind and whether the four boxes are enabled under it, in the order of the
    // fields: kind 0 allows all four, kind 1 only CheckBoxSoMaqAla, kinds 3 and 6 none.
    struct Case { int kind; bool niveis, soMaq, apenas, ultima; };
    for (const Case &c : {Case{0, true, true, true, true}, Case{1, false, true, false, false}, Case{2, true, true, false, false},
                          Case{3, false, false, false, false}, Case{6, false, false, false, false}}) {
        // Enabled and ticked by hand before each change, so that what is found afterwards comes
        // from this change and not from the one before. The kind is 1 at the start and differs at
        // each step, which matters because setting the same index again sends no signal.
        soMaq->setEnabled(true);
        soMaq->setChecked(true);
        kind->setCurrentIndex(c.kind);
        QCOMPARE(niveis->isEnabled(), c.niveis);
        QCOMPARE(soMaq->isEnabled(), c.soMaq);
        QCOMPARE(apenas->isEnabled(), c.apenas);
        QCOMPARE(ultima->isEnabled(), c.ultima);
        QVERIFY(!soMaq->isChecked());   // unticked at every change of kind
    }
    // Back to the kind that enables both boxes, so the click on CheckApenasAla is not lost; it has
    // to tick CheckBoxSoMaqAla as well.
    kind->setCurrentIndex(0);
    apenas->click();
    QVERIFY(soMaq->isChecked());

    auto *list = find<QRadioButton>("RdBtnUsarLista");
    QVERIFY(!find<QWidget>("PanelRelDir")->isVisible());
    list->click();
    QVERIFY(find<QWidget>("PanelRelDir")->isVisible());
    // The side panel grows from 320 to 720 pixels to make room for the list of folders, and
    // shrinks when the single folder is chosen again.
    QCOMPARE(pane->sidePanel()->width(), 720);
    find<QRadioButton>("RdBtnUsarDir")->click();
    QCOMPARE(pane->sidePanel()->width(), 320);

    // The route window's list goes into MemoListaDir and back, one folder a line.
    pane->setReportFolders({QStringLiteral("Planta\\Bomba\\"), QStringLiteral("Planta\\Ventilador\\")});
    // The folders keep their backslashes and their closing one, and no line break follows the
    // last, so reading the text back gives two folders and not a third, empty one.
    QCOMPARE(find<QPlainTextEdit>("MemoListaDir")->toPlainText(), QStringLiteral("Planta\\Bomba\\\nPlanta\\Ventilador\\"));
    QCOMPARE(pane->reportFolders().size(), 2);
}

void TestReportPane::gridReportShowsRowsCountersAndChart()
{
    find<QComboBox>("cmbxReport")->setCurrentIndex(1);
    runGrid();
    ReportTableModel *m = pane->model();
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Relatório Padrão 2 01/11/2026 a 30/11/2026"));
    QCOMPARE(m->rowCount(), 12);
    // Rows count from 0: row 0 is the title, row 1 is drawn in blue, row 4 is a header with icons
    // and row 5 is the first point. The double click test uses the same rows.
    QCOMPARE(m->index(5, 0).data().toString(), QStringLiteral("Motor LA"));
    auto *view = find<QTableView>("GridRelatorio");
    QVERIFY(view->isColumnHidden(4));
    QCOMPARE(view->model()->index(4, 1).data(Qt::DecorationRole).typeId(), QMetaType::QIcon);
    QCOMPARE(view->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(find<QLabel>("StatusPaneStatus")->text(), QStringLiteral("Pronto"));
    QCOMPARE(find<QLabel>("StatusPaneLidos")->text(), QStringLiteral("Arquivos Lidos= 6  Arquivos com Erros= 0"));
    QVERIFY(find<QLabel>("LegendaCresce")->text().contains(QStringLiteral("Máquinas no Diretório = 2")));
    QCOMPARE(find<QPushButton>("BtnVerAbaixo")->text(), QStringLiteral("Vizualizar Abaixo"));
    // The click pressed the checkable button, so the end of the run has to release it as well as
    // give it back its text.
    QVERIFY(!find<QPushButton>("BtnVerAbaixo")->isChecked());
    QVERIFY(find<QWidget>("ToolBarRelatorio")->isVisible());
    // The shares are of the 2 machines. Each has a last velocity RMS of 4 against levels 3 and 5,
    // so both count for level 1, which makes 100%, and none for the group without alarms.
    auto *chart = find<RChart>("RChartCresce");
    QCOMPARE(chart->labels().labelText(1), QStringLiteral("0%"));     // no machine below level 1 everywhere
    QCOMPARE(chart->labels().labelText(2), QStringLiteral("100%"));   // both machines above level 1
    // For a look by eye: ZUNO_SCREENSHOTS names a folder for pictures of the pane.
    if (const QString shots = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !shots.isEmpty()) {
        browser->grab().save(QDir(shots).filePath(QStringLiteral("report-grid.png")));
        pane->optionsPanel()->adjustSize();
        pane->optionsPanel()->grab().save(QDir(shots).filePath(QStringLiteral("report-options.png")));
    }

    // A language switch writes the legend again in the new language.
    struct English : QTranslator
    {
        // A QTranslator with no file loaded calls itself empty, and installTranslator then sends
        // no language change. This answer makes the switch happen.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            static const QHash<QByteArray, QString> words{{"Máquinas no Diretório", "Machines in the folder"},
                                                          {"Alarme", "Alarm"},
                                                          {"Máquinas OK", "Machines OK"},
                                                          {"Sem Alarme Definido", "No alarm set"}};
            // A null string tells Qt that there is no translation, so other contexts and words
            // missing from the table keep their source text.
            return QByteArray(context) == "ReportPane" ? words.value(QByteArray(source)) : QString();
        }
    } english;
    QCoreApplication::installTranslator(&english);
    // The language change reaches the widgets as a posted event, so the legend is still the old
    // one until events are processed.
    QCoreApplication::processEvents();
    // Taken before the translator is removed, since the removal switches the language back and the
    // legend with it.
    const QString legend = find<QLabel>("LegendaCresce")->text();
    QCoreApplication::removeTranslator(&english);
    for (const char *word : {"Machines in the folder = 2", "Alarm 1 = ", "Alarm 2 = ", "Machines OK = ", "No alarm set = "})
        QVERIFY2(legend.contains(QLatin1String(word)), qPrintable(legend));
    QVERIFY2(!legend.contains(QStringLiteral("Máquinas")), qPrintable(legend));
}

void TestReportPane::cancelKeepsTheCountersAndReleasesTheButtons()
{
    find<QComboBox>("cmbxReport")->setCurrentIndex(2);
    int folders = 0;
    // The handler runs inside the report, while the click of runGrid has not yet returned, so it
    // can look at the running state and press "Cancelar" just as a user would.
    connect(pane, &ReportPane::statusChanged, this, [&](const QString &p, const QString &text) {
        // The counter stands last in the condition, so it moves only for a non-empty text during a
        // run. Only the first such text presses the button; a second press would not be a cancel.
        if (p == QLatin1String("StatusPaneArquivo") && !text.isEmpty() && pane->isRunning() && ++folders == 1) {
            QCOMPARE(find<QPushButton>("BtnVerAbaixo")->text(), QStringLiteral("Cancelar"));
            QVERIFY(!find<QPushButton>("btnExpExcel")->isEnabled());
            find<QPushButton>("BtnVerAbaixo")->click();   // "Cancelar"
        }
    });
    runGrid();
    QVERIFY(!pane->isRunning());
    // The first configuration's first history was read before the stop was seen.
    QCOMPARE(pane->counters().lidos, 1);
    // The counters keep what was read up to the stop and do not go back to 0.
    QCOMPARE(find<QLabel>("StatusPaneLidos")->text(), QStringLiteral("Arquivos Lidos= 1  Arquivos com Erros= 0"));
    QCOMPARE(find<QPushButton>("BtnVerAbaixo")->text(), QStringLiteral("Vizualizar Abaixo"));
    QVERIFY(find<QPushButton>("btnExpExcel")->isEnabled());
    QVERIFY(find<QDateEdit>("PickerInicio")->isEnabled());
}

void TestReportPane::spreadsheetTargetWritesAndOpensAWorkbook()
{
    QStringList opened;
    // Takes the place of opening the workbook in another program and reports success, so only the
    // path is noted.
    ReportPane::setOpener([&](const QString &path) {
        opened << path;
        return true;
    });
    find<QComboBox>("cmbxReport")->setCurrentIndex(1);
    find<QDateEdit>("PickerInicio")->setDate(QDate(2026, 11, 1));
    find<QDateEdit>("PickerFim")->setDate(QDate(2026, 11, 30));
    // Declining the save dialog runs nothing.
    prompter.push(std::nullopt);
    find<QPushButton>("btnExpExcel")->click();
    QVERIFY(opened.isEmpty());
    // A declined dialog must leave the button ready for the next try: enabled, and not stuck in
    // the pressed state.
    QVERIFY(find<QPushButton>("btnExpExcel")->isEnabled() && !find<QPushButton>("btnExpExcel")->isChecked());
    // The workbook goes where the user says; the dialog proposes the chosen data folder.
    const QString chosen = tmp.path() + QStringLiteral("/escolhido");
    // The name has no extension; the pane adds .xlsx, as the opened path shows further down.
    prompter.push(chosen);
    find<QPushButton>("btnExpExcel")->click();
    const QStringList proposed = prompter.texts(Prompter::Kind::SaveFile);
    // The declined try and the accepted one each asked once, so the second entry is the name
    // proposed for the workbook that was written.
    QCOMPARE(proposed.size(), 2);
    QCOMPARE(QFileInfo(proposed[1]).absolutePath(), QDir::cleanPath(base + QStringLiteral("Planta")));
    QVERIFY(QFileInfo(proposed[1]).fileName().endsWith(QStringLiteral(".xlsx")));
    QCOMPARE(opened, QStringList{chosen + QStringLiteral(".xlsx")});
    // A single row: the model was not filled by the run that went to the workbook.
    QCOMPARE(pane->model()->rowCount(), 1);   // the grid is not the target
    QProcess p;
    // The workbook is read by openpyxl, a library apart from the program, so the check does not
    // rest on the writer's own idea of the format. It prints cell A1 and then the first four cells
    // of rows 5 and 6, joined by bars.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1])['Planilha1']\n"
                            "print(ws['A1'].value)\nprint('|'.join(str(c.value) for c in ws[5][:4]))\n"
                            "print('|'.join(str(c.value) for c in ws[6][:4]))"),
             opened[0]});
    QVERIFY(p.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n');
    // value gives an empty string for a missing line, so if the script fails the comparison fails
    // and the test does not stop on an index out of range.
    QCOMPARE(lines.value(0), QStringLiteral("Relatório Padrão 2 01/11/2026 a 30/11/2026"));
    QCOMPARE(lines.value(1), QStringLiteral("Ponto|g (PP)|m/s2 (Pk)|mm/s (RMS)"));
    // For Motor LA the 7 is the peak in its acceleration history and the 4 the RMS of its last
    // velocity reading, on 20 November. None is how Python prints an empty cell.
    QCOMPARE(lines.value(2), QStringLiteral("Motor LA|None|7|4"));
    QFile::remove(opened[0]);
}

void TestReportPane::doubleClickOpensTheConfigurationAtTheReading()
{
    find<QComboBox>("cmbxReport")->setCurrentIndex(1);
    runGrid();
    ReportTableModel *m = pane->model();
    // Column 0 and header rows open nothing.
    pane->GridRelatorioDblClickCell(5, 0);
    pane->GridRelatorioDblClickCell(4, 1);
    QVERIFY(host.opened.isEmpty());

    state->MudouConfig = true;
    prompter.push(Prompter::Button::Cancel);
    // With unsaved changes the pane asks first, and Cancel gives up the opening altogether.
    pane->GridRelatorioDblClickCell(5, 3);
    QVERIFY(host.opened.isEmpty());
    QCOMPARE(prompter.calls.last().text, QStringLiteral("Salvar as Alterações?"));

    prompter.push(Prompter::Button::Yes);
    // Yes saves before it opens. The host reports the save as done, so the configuration is opened
    // and the reading shown, each once.
    pane->GridRelatorioDblClickCell(5, 3);
    QCOMPARE(host.saves, 1);
    QCOMPARE(host.opened, QStringList{base + QStringLiteral("Planta/Bomba/Bomba.CFG9")});
    QCOMPARE(host.shown.size(), 1);
    // The date sent to the host is the one kept with the row, so the program shows the very
    // reading that the row was made from.
    QCOMPARE(host.shown[0].first, m->rowDate(5));
    QCOMPARE(host.shown[0].second, 1);   // the acceleration column makes the acceleration tab active

    state->MudouConfig = false;
    // With nothing to save and no channel window open no answer is pushed, and the configuration
    // is still opened.
    host.windows = 0;
    pane->GridRelatorioDblClickCell(5, 1);
    QCOMPARE(host.opened.size(), 2);
    // The mode follows the column clicked: column 3 gave 1, column 1 gives 2.
    QCOMPARE(host.shown.last().second, 2);
    state->AbrindoConfig = true;
    pane->GridRelatorioDblClickCell(5, 1);
    QCOMPARE(host.opened.size(), 2);   // nothing while a configuration is being opened
}

void TestReportPane::printsTitleAndPageNumbersToPdf()
{
    find<QComboBox>("cmbxReport")->setCurrentIndex(0);
    runGrid();
    PdfDialogs dialogs;
    // The file name is set before the instance is put in place and the button clicked, because
    // printing starts within the click.
    dialogs.file = tmp.filePath(QStringLiteral("relatorio.pdf"));
    GridPrintDialogs::setInstance(&dialogs);
    find<QRadioButton>("RdBtnRetrato")->setChecked(true);
    find<QToolButton>("ButtonImprimir")->click();
    const QString text = pdfText(dialogs.file);
    QVERIFY2(text.contains(QStringLiteral("RELATÓRIO DE MEDIDAS DE VIBRAÇÕES - ZUNO VALDRENA")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Página 1 de ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Motor LOA")));

    // Enough rows for several pages: every page is numbered.
    for (int i = 0; i < 400; ++i)
        pane->model()->setCell(pane->model()->addRow(), 0, QStringLiteral("linha %1").arg(i));
    // The rows went straight into the model and not through a report, so it is flushed before the
    // preview reads it.
    pane->model()->flush();
    // The first print is removed, so the text read next can only come from the preview.
    QFile::remove(dialogs.file);
    find<QToolButton>("ButtonPreview")->click();
    const QString more = pdfText(dialogs.file);
    QVERIFY2(more.contains(QStringLiteral("Página 2 de ")), qPrintable(more));
    // At least two hits show that the title is repeated from page to page and not printed on the
    // first alone.
    QVERIFY(more.count(QStringLiteral("RELATÓRIO DE MEDIDAS DE VIBRAÇÕES")) >= 2);
}

// A growth report over a machine whose two bands rise at different rates: choosing a finding's
// row draws that band's readings, the cubic the engine fits to them and its ten samples as
// bars; a row without a fit leaves the chart empty.
void TestReportPane::growthRowShowsItsFitOnTheChart()
{
    const QString compressor = base + QStringLiteral("Planta/Compressor/");
    // Added to the tree after init. The helper's own velocity history has only two readings and is
    // replaced below by six; the acceleration history stays.
    machine(compressor, QStringLiteral("Compressor"), {QStringLiteral("Mancal")});
    // RMS stays flat and then jumps to 6, while the peak rises more gently from 2 to 4,5, so the
    // two rows must show clearly different curves.
    const char *rms[] = {"1", "1", "1", "1,2", "2", "6"};
    const char *pico[] = {"2", "2", "2,1", "2,4", "3", "4,5"};
    std::vector<std::tuple<double, const char *, const char *>> rows;
    for (int i = 0; i < 6; ++i)
        rows.emplace_back(at(2026, 11, 1 + i), rms[i], pico[i]);
    // The six readings lie on 1 to 6 November, within the range of runGrid and one day apart,
    // which gives the day offsets 0 to 5 used for the fit.
    writeBytes(compressor + QStringLiteral("Mancal/V 2kHz 8k/V 2kHz 8k.HST9"), history(rows));

    find<QComboBox>("cmbxReport")->setCurrentIndex(3);
    runGrid();
    ReportTableModel *m = pane->model();
    auto *view = find<QTableView>("GridRelatorio");
    auto *chart = find<RChart>("RChartCresce");
    // Moving the current cell is enough to choose a row; no click is sent.
    auto choose = [&](int row) { view->setCurrentIndex(view->model()->index(row, 1)); };
    // Each bar is a graph of its own. Its height is the value furthest from zero with the sign
    // kept, so a bar that hangs below the axis gives a negative height.
    auto barHeights = [&] {
        std::vector<double> h;
        for (QCPGraph *g : chart->findChildren<QCPGraph *>(QStringLiteral("BarraCrescimento"))) {
            double top = 0;
            for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
                top = std::abs(it->value) > std::abs(top) ? it->value : top;
            h.push_back(top);
        }
        return h;
    };

    // The run ends showing its first finding.
    QCOMPARE(find<QLabel>("LegendaCresce")->text(), QStringLiteral("Mancal  RMS  +214%"));
    const std::vector<double> days = {0, 1, 2, 3, 4, 5};
    struct Case { const char *band; const char *const *values; const char *percent; };
    const Case cases[] = {{"RMS", rms, "+214%"}, {"Pico", pico, "+72%"}};
    std::vector<std::vector<double>> heights;
    for (const Case &c : cases) {
        // -1 stands for not found. Row 0 is the title, so a finding has to be further down.
        int row = -1;
        for (int r = 0; r < m->rows(); ++r)
            if (m->cell(r, 1).text == QLatin1String(c.band))
                row = r;
        QVERIFY2(row > 0, c.band);
        QCOMPARE(m->cell(row, 2).text, QLatin1String(c.percent));
        std::vector<double> y;
        for (int i = 0; i < 6; ++i)
            y.push_back(QString::fromLatin1(c.values[i]).replace(u',', u'.').toDouble());
        // The expected curve comes from the engine's own function, fed with the same readings as
        // day offsets from the first one. The chart is thus held to the engine's fit and not to
        // numbers copied into the test.
        const std::optional<HistReport::GrowthFit> fit = HistReport::fitGrowth(days, y);
        QVERIFY(fit && fit->grows);

        choose(row);
        // Looked up after each choice and not kept from the pass before, since choosing a row can
        // take the earlier plot objects away.
        auto *curve = chart->findChild<QCPCurve *>(QStringLiteral("CurvaCrescimento"));
        QVERIFY2(curve, c.band);
        // The drawn curve runs from the first to the last reading and lies on the engine's cubic.
        QCOMPARE(curve->data()->constBegin()->key, 0.0);
        // The horizontal axis counts days from the first reading, so six daily readings end at 5.
        QCOMPARE((curve->data()->constEnd() - 1)->key, 5.0);
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            QVERIFY2(std::abs(it->value - fit->curve(it->key)) < 1e-9, qPrintable(QString::number(it->key)));
        // The loop above would also accept a curve of very few points. These three make sure that
        // points exist at both ends and in the middle.
        const double probes[] = {0.0, 2.5, 5.0};
        for (double x : probes) {
            auto it = std::find_if(curve->data()->constBegin(), curve->data()->constEnd(),
                                   [&](const QCPCurveData &d) { return std::abs(d.key - x) < 1e-9; });
            QVERIFY2(it != curve->data()->constEnd(), qPrintable(QString::number(x)));
            QVERIFY(std::abs(it->value - fit->curve(x)) < 1e-9);
        }
        auto *readings = chart->findChild<QCPGraph *>(QStringLiteral("LeiturasCrescimento"));
        QVERIFY(readings);
        QCOMPARE(readings->dataCount(), 6);
        // The last reading is compared to tell the bands apart: 6 for RMS and 4,5 for the peak.
        QCOMPARE((readings->data()->constEnd() - 1)->value, y.back());
        // The bars are the ten samples; the last over their mean is the row's percentage.
        const std::vector<double> h = barHeights();
        QCOMPARE(int(h.size()), 10);
        double mean = 0;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(std::abs(h[std::size_t(i)] - fit->samples[std::size_t(i)]) < 1e-9);
            // Dividing by 10 at each step makes the sum the mean of the ten bars, the last one
            // included.
            mean += h[std::size_t(i)] / 10;
        }
        // A last bar 3.14 times the mean gives (3.14 - 1) x 100 = 214, written "+214%". The text
        // in the grid must agree with the bars that are drawn.
        QCOMPARE(QStringLiteral("+%1%").arg(std::lround((h[9] / mean - 1) * 100)), QLatin1String(c.percent));
        QVERIFY(find<QLabel>("LegendaCresce")->text().contains(QLatin1String(c.percent)));
        heights.push_back(h);
    }
    // The last bars of the two bands are more than 1 apart, so the second choice really drew its
    // own band and not the first one again.
    QVERIFY(std::abs(heights[0][9] - heights[1][9]) > 1);

    // A path row has no fit: nothing is left of the last one.
    choose(1);
    QVERIFY(!chart->findChild<QCPCurve *>(QStringLiteral("CurvaCrescimento")));
    // The bars have to go as well as the curve, or the chart would show the growth of a row that
    // is no longer chosen.
    QVERIFY(barHeights().empty());
    if (const QString shots = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !shots.isEmpty()) {
        // The chart is empty by now, so another row is chosen before the picture is taken.
        choose(int(m->rows()) - 1);
        chart->grab().save(QDir(shots).filePath(QStringLiteral("report-growth.png")));
    }
}

QTEST_MAIN(TestReportPane)
#include "tst_reportpane.moc"
