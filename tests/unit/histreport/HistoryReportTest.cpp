// Every report kind over a data folder of two machines, the filters, the route folder list,
// Cancel, and a report that leaves every file as it was.
#include "ReportFixture.h"
#include "platform/core/grid/GridExport.h"
#include "platform/core/grid/GridXlsx.h"
#include "tests/support/XlsxDump.h"

#include <QJsonObject>

using namespace HistReport;
using namespace ReportTest;

namespace {

// Drives the report generator over small data folders on disk and compares its table, as lines of
// text, with hand-written rows. The fixture builds two machines under a temporary base folder, and
// most tests then set options and call run(), which does begin, walk and finish on a fresh Run and
// copies out counters and statistics. Options, table model and results are fixture members, so an
// option set in a test still holds for its later runs. Tests that need to stop a walk, walk
// several folders or feed a single file build the Run themselves in the same order.
const QString V = QStringLiteral("V 2kHz 8k"), A = QStringLiteral("A 2kHz 8k"), E = QStringLiteral("E 1kHz 8k");
// The three numbers must match the folder names above, because the walk finds a history through
// its configuration: frequency index 5 goes with "2kHz" and 4 with "1kHz", points index 2 goes
// with "8k", and the first number picks the quantity (2 for V, 1 for A, 0 for E).
const Tab TabV{2, 5, 2}, TabA{1, 5, 2}, TabE{0, 4, 2};

// Planta/Bomba (channels "Motor LA" and "Motor LOA", tabs V and A) and Planta/Ventilador
// (channel "Mancal", tabs V and E; E measured before the window only).
class Tree : public Env
{
protected:
    // The expected rows in the tests are worked out from these readings and from the default
    // levels, RMS 3 and 5, Pico 8 and 12. Changing a value here moves rows, alarm pictures and
    // counters in many tests at once.
    void SetUp() override
    {
        // Must come first: it sets the base folder that the paths below start with, and the comma
        // and two decimals that the expected texts rely on.
        Env::SetUp();
        const QString bomba = base + QStringLiteral("Planta/Bomba/");
        const QString vent = base + QStringLiteral("Planta/Ventilador/");
        writeConfig(bomba + QStringLiteral("Bomba.CFG9"), {{QStringLiteral("Motor LA"), {TabV, TabA}},
                                                           {QStringLiteral("Motor LOA"), {TabV, TabA}}});
        writeConfig(vent + QStringLiteral("Ventilador.CFG9"), {{QStringLiteral("Mancal"), {TabV, TabE}}});
        hst(bomba + QStringLiteral("Motor LA/"), V, {row(dateText(at(2026, 11, 5)), {s("2"), s("3")}),
                                                      row(dateText(at(2026, 11, 20)), {s("4"), s("6")})});
        hst(bomba + QStringLiteral("Motor LA/"), A, {row(dateText(at(2026, 11, 20)), {s("1"), s("7")})});
        hst(bomba + QStringLiteral("Motor LOA/"), V, {row(dateText(at(2026, 11, 21)), {s("6"), s("2")})});
        hst(bomba + QStringLiteral("Motor LOA/"), A, {row(dateText(at(2026, 11, 21)), {s("1"), s("13")})});
        std::vector<Json> mancal;
        // Ten daily readings from 13/11 to 22/11: nine RMS values of 1, then 30 on the last day.
        // That jump is what the growth and out-of-average reports must find, while Pico stays at
        // 2.
        for (int i = 0; i < 10; ++i)
            mancal.push_back(row(dateText(at(2026, 11, 13 + i)), {i == 9 ? s("30") : s("1"), s("2")}));
        std::vector<BandDef> ventBands = defaultBands();
        // Pico levels of 250 and 300 against readings of 2 are the finding of the ErrosAlarmes
        // report. The RMS levels stay at 3 and 5, so the last reading of 30 is still above the
        // second one.
        ventBands[1].nivel1 = s("250");
        ventBands[1].nivel2 = s("300");
        hst(vent + QStringLiteral("Mancal/"), V, mancal, ventBands);
        hst(vent + QStringLiteral("Mancal/"), E, {row(dateText(at(2026, 10, 1)), {s("0,5"), s("1")})});
        options.inicio = QDate(2026, 11, 1);
        options.fim = QDate(2026, 11, 30);
    }

    static QString s(const char *t) { return QString::fromUtf8(t); }
    // A row of "Relatório Padrão 1" as dump() shows it: the leading cells, empties, the configuration.
    static QString p1(const QStringList &cells, const QString &cfg)
    {
        QStringList all = cells;
        // Pads to 17 cells so that the configuration lands in the column with index 17; a reading
        // with a date and two values gets 14 empty cells.
        while (all.size() < 17)
            all << QString();
        return (all << cfg).join(u'|');
    }

    // Stores the history as channel/tab/tab.HST9. The channel path must end with a slash, since
    // the tab name is appended to it directly.
    void hst(const QString &channel, const QString &tab, const std::vector<Json> &rows,
             const std::vector<BandDef> &bands = defaultBands())
    {
        writeBytes(channel + tab + u'/' + tab + QStringLiteral(".HST9"), historyBytes(rows, bands));
    }

    // Runs one whole report over "Planta" and returns the table as text. The model is reused, yet
    // the row numbers in a test's later runs again count from the title. Counters and statistics
    // are overwritten by each call, so check them before the next one.
    QStringList run(Kind kind)
    {
        options.kind = kind;
        HistReport::Run r(model, options, base);
        r.begin();
        r.walk(base + QStringLiteral("Planta"));
        r.finish();
        counters = r.counters();
        stats = r.statistics();
        return dump(model);
    }

    Options options;
    ReportTableModel model;
    Counters counters;
    Statistics stats;
    // The configuration column shows the path relative to the base folder with backslashes,
    // although the files are created with forward slashes.
    const QString cfgB = QStringLiteral("Planta\\Bomba\\Bomba.CFG9");
    const QString cfgV = QStringLiteral("Planta\\Ventilador\\Ventilador.CFG9");
};

} // namespace

// Each point shows its last reading in the window, one column per unit: velocity takes the RMS
// band and acceleration the Pico band, so "Motor LA" gives 4,00 and 7,00. The pump's date row says
// 20/11 although "Motor LOA" was measured on the 21st.
TEST_F(Tree, Padrao2GivesOneRowPerPointWithAColumnPerUnit)
{
    const QStringList rows = run(Kind::Padrao2);
    const QString header = QStringLiteral("Ponto|mm/s (RMS)|g (PP)|m/s2 (Pk)");
    EXPECT_EQ(rows, QStringList({QStringLiteral("Relatório Padrão 2 01/11/2026 a 30/11/2026"), s("Planta"), s("Bomba"),
                                 s("20/11/2026"), header, s("Motor LA|4,00||7,00|") + cfgB,
                                 s("Motor LOA|6,00||13,00|") + cfgB, s("Planta"), s("Ventilador"), s("22/11/2026"),
                                 header, s("Mancal|30,00|||") + cfgV}))
        << rows.join(u'\n').toStdString();
    EXPECT_EQ(counters.lidos, 5);   // the envelope tab lies before the window
    EXPECT_EQ(counters.erros, 0);
    EXPECT_EQ(stats.machines, 2);
    // Three histories are above their second level (6, 13 and 30), so the 2 expected here is not a
    // count of histories.
    EXPECT_EQ(stats.perGrade[3], 2);
    // Alarm pictures beside the values, unit pictures in the header, blue path and header cells.
    auto image = [&](int r, int c) { return model.index(r, c).data(ReportTableModel::ImageRole); };
    // Picture 21 belongs to 4, between the levels 3 and 5; 20 to 7, below 8; 22 to 13, above 12.
    // The g column of this point has no value and therefore no picture.
    EXPECT_EQ(image(5, 1).toInt(), 21);
    EXPECT_EQ(image(5, 3).toInt(), 20);
    EXPECT_EQ(image(6, 3).toInt(), 22);
    EXPECT_FALSE(image(5, 2).isValid());
    EXPECT_EQ(image(4, 1).toInt(), 6);
    EXPECT_EQ(image(4, 2).toInt(), 4);
    EXPECT_EQ(image(4, 3).toInt(), 5);
    EXPECT_EQ(model.index(1, 0).data(ReportTableModel::ColourRole).toUInt(), 0x0000FFu);
    EXPECT_EQ(model.index(4, 0).data(ReportTableModel::ColourRole).toUInt(), 0x0000FFu);
    EXPECT_NEAR(model.index(11, 0).data(ReportTableModel::DateRole).toDouble(), at(2026, 11, 22), 1e-6);
}

// A value is listed only under the highest level it passes: 4 gives "3(RMS)" in Alarme 1, while 6
// passes both 3 and 5 but gives only "5(RMS)" in Alarme 2. A value below both levels, such as 7
// against 8, keeps its row with both lists empty.
TEST_F(Tree, Padrao3GivesOneRowPerHistoryWithItsAlarmLists)
{
    const QStringList rows = run(Kind::Padrao3);
    const QString header = s("Ponto|Valor|Unidade|Alarme 1|Alarme 2");
    EXPECT_EQ(rows.mid(1), QStringList({s("Planta"), s("Bomba"), s("20/11/2026"), header,
                                        s("Motor LA|4,00|mm/s|3(RMS)||") + cfgB, s("Motor LA|7,00|m/s2|||") + cfgB,
                                        s("Motor LOA|6,00|mm/s||5(RMS)|") + cfgB,
                                        s("Motor LOA|13,00|m/s2||12(Pico)|") + cfgB, s("Planta"), s("Ventilador"),
                                        s("22/11/2026"), header, s("Mancal|30,00|mm/s||5(RMS)|") + cfgV}))
        << rows.join(u'\n').toStdString();
    EXPECT_EQ(model.index(5, 3).data(ReportTableModel::ColourRole).toUInt(), 0x800000u);
    EXPECT_EQ(model.index(7, 4).data(ReportTableModel::ColourRole).toUInt(), 0xFF0000u);

    // Without the levels the two alarm columns go from the header, and the rest of the layout
    // stays.
    options.incluiNiveis = false;
    EXPECT_EQ(run(Kind::Padrao3).at(4), s("Ponto|Valor|Unidade"));
}

// The path is written again before each tab's block, which is why the slice ends with another
// "Planta". Band "FC" is inactive: it has a heading among the alarms but an empty level, and no
// column among the readings.
TEST_F(Tree, Padrao1ListsEveryReadingOfEachTabInTheWindow)
{
    const QStringList rows = run(Kind::Padrao1);
    EXPECT_EQ(rows.mid(1, 11),
              QStringList({s("Planta"), s("Bomba"), s("Motor LA"), V, s("Alarmes|RMS|Pico|FC"), s("Nível 1|3|8"),
                           s("Nível 2|5|12"), s("Medidas|RMS|Pico"),
                           p1({s("05/11/2026 12:00:00"), s("2,00"), s("3,00")}, cfgB),
                           p1({s("20/11/2026 12:00:00"), s("4,00"), s("6,00")}, cfgB), s("Planta")}))
        << rows.join(u'\n').toStdString();
    EXPECT_EQ(model.index(10, 1).data(ReportTableModel::ColourRole).toUInt(), 0x800000u);   // 4 > 3
    EXPECT_FALSE(model.index(9, 1).data(ReportTableModel::ColourRole).isValid());
    EXPECT_EQ(rows.count(s("Medidas|RMS|Pico")), 5);   // one block per tab that took part

    // With only the last reading and no levels, the reading follows the tab name directly: the
    // alarm lines and the "Medidas" heading both disappear.
    options.ultimaMedida = true;
    options.incluiNiveis = false;
    const QStringList last = run(Kind::Padrao1);
    EXPECT_EQ(last.mid(1, 5), QStringList({s("Planta"), s("Bomba"), s("Motor LA"), V,
                                           p1({s("20/11/2026 12:00:00"), s("4,00"), s("6,00")}, cfgB)}));

    // The levels stay switched off from the run before. Of the reading 4 and 6 on 20/11 only the 4
    // remains, since 6 is below the Pico level 8; the reading of 05/11 has no value above a level
    // and loses its row.
    options.ultimaMedida = false;
    options.apenasAla = true;
    options.soMaqAla = true;
    const QStringList alarmed = run(Kind::Padrao1);
    // Only the values above a level remain, and only the histories of grade 2 and up.
    EXPECT_TRUE(alarmed.contains(p1({s("20/11/2026 12:00:00"), s("4,00")}, cfgB))) << alarmed.join(u'\n').toStdString();
    EXPECT_FALSE(alarmed.join(u'\n').contains(s("05/11/2026")));
    EXPECT_EQ(alarmed.count(A), 1);   // the quiet acceleration tab of "Motor LA" is left out
}

// The pump was measured in the window too but has no finding, so not even its path rows appear.
// Its "Motor LA" doubles from 2 to 4 over two readings, and that is not reported as growth.
TEST_F(Tree, FindingKindsWritePathRowsOnlyForMachinesWithFindings)
{
    QStringList rows = run(Kind::Crescimento);
    ASSERT_EQ(rows.size(), 4) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows.mid(1, 2), QStringList({s("Planta"), s("Ventilador")}));
    EXPECT_TRUE(rows[3].startsWith(s("Mancal|RMS|+"))) << rows[3].toStdString();
    EXPECT_TRUE(rows[3].endsWith(cfgV));
    // For these kinds erros counts findings, while lidos still counts the histories read.
    EXPECT_EQ(counters.erros, 1);

    rows = run(Kind::ErrosAlarmes);
    EXPECT_EQ(rows.mid(1), QStringList({s("Planta"), s("Ventilador"), s("Mancal|Pico|Alarme 1 = 250|Alarme 2 = 300|") + cfgV}));
    EXPECT_EQ(counters.erros, 1);
    EXPECT_EQ(counters.lidos, 5);

    // The average of the ten readings is 3.9, and only the 30 of the last day stands out from it.
    rows = run(Kind::ForaDaMedia);
    EXPECT_EQ(rows.mid(1), QStringList({s("Planta"), s("Ventilador"), s("Mancal|RMS|22/11/2026 12:00:00|") + cfgV}));
}

// The recording time comes from the file name, as year, month, day and then the time:
// 261120_101500 becomes 20/11/2026 10:15:00. The extension is accepted in capitals, and files
// outside the window or with other names are not counted either.
TEST_F(Tree, AudioReportListsRecordingsOfTheWindowUnderTheirMachine)
{
    writeBytes(base + s("Planta/Bomba/Motor LA/261120_101500.MP3"), "ID3");
    writeBytes(base + s("Planta/Bomba/Motor LOA/261001_080000.mp3"), "ID3");   // before the window
    writeBytes(base + s("Planta/Bomba/Motor LOA/nota.mp3"), "ID3");            // not a recording name
    const QStringList rows = run(Kind::Audio);
    EXPECT_EQ(rows.mid(1), QStringList({s("Planta"), s("Bomba"), s("20/11/2026 10:15:00|Motor LA|") + cfgB}));
    EXPECT_EQ(counters.lidos, 1);
}

// Every date a report shows reaches the spreadsheet as a date cell (sortable, chartable), read
// back by openpyxl: reading rows, the date row, the date of a finding, a recording's date.
TEST_F(Tree, DatesReachTheWorkbookAsDateCells)
{
    writeBytes(base + s("Planta/Bomba/Motor LA/261120_101500.MP3"), "ID3");
    for (const Kind kind : {Kind::Padrao1, Kind::Padrao2, Kind::ForaDaMedia, Kind::Audio}) {
        run(kind);
        // A new folder for each kind, so a workbook left by the kind before can't be read by
        // mistake.
        QTemporaryDir tmp;
        const QString path = tmp.filePath(s("r.xlsx"));
        QString error;
        ASSERT_TRUE(GridXlsx::write(path, model, GridExport::columns(model, {model.configColumn()}), s("Planilha1"), &error));
        const QJsonArray sheets = xlsxDump(path, &error);
        ASSERT_EQ(sheets.size(), 1) << error.toStdString();
        const QJsonObject cells = sheets[0].toObject()[s("cells")].toObject();
        int dates = 0;
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.configColumn(); ++c) {
                const QVariant v = model.index(r, c).data(ReportTableModel::DateValueRole);
                if (!v.isValid())
                    continue;
                ++dates;
                // Sheet rows count from 1 and model rows from 0, so model cell (3, 0) is "A4". The
                // single letter is enough for up to 26 columns.
                const QString ref = QChar(u'A' + c) + QString::number(r + 1);
                const QJsonArray cell = cells[ref].toArray();
                // A plain date is stored as a date with time zero, so it is compared with the
                // start of that day.
                const QDateTime expected = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                EXPECT_EQ(cell[0].toString(), s("datetime")) << int(kind) << ' ' << ref.toStdString();
                EXPECT_EQ(cell[1].toString(), expected.toString(Qt::ISODate)) << int(kind) << ' ' << ref.toStdString();
            }
        }
        // Without this check a kind that offered no dates at all would pass the loop unnoticed.
        EXPECT_GT(dates, 0) << int(kind);
    }
    // The grid still shows the dates as text.
    EXPECT_EQ(model.index(3, 0).data().toString(), s("20/11/2026 10:15:00"));
}

// The filter acts after a history is read and graded, so the count stays at five even though the
// quiet acceleration row is gone.
TEST_F(Tree, SoMaquinasAlarmadasLeavesOutQuietHistoriesButCountsThem)
{
    options.soMaqAla = true;
    const QStringList rows = run(Kind::Padrao3);
    EXPECT_FALSE(rows.contains(s("Motor LA|7,00|m/s2|||") + cfgB));   // grade 1
    EXPECT_TRUE(rows.contains(s("Motor LA|4,00|mm/s|3(RMS)||") + cfgB));
    EXPECT_EQ(counters.lidos, 5);
}

// Unlike the alarm filter, a type that is switched off is skipped before counting: only the three
// velocity histories remain. The m/s2 column stays in the table, empty.
TEST_F(Tree, TypeBoxesLeaveOutTheirHistoriesUncounted)
{
    options.acel = false;
    const QStringList rows = run(Kind::Padrao2);
    EXPECT_EQ(rows[5], s("Motor LA|4,00|||") + cfgB);
    EXPECT_EQ(counters.lidos, 3);
}

TEST_F(Tree, DamagedAndUnparsableHistoriesCountAsReadWithoutRows)
{
    // JSON cut off in the middle of a row. The file still counts as read, but its 13,00 must not
    // appear.
    writeBytes(base + s("Planta/Bomba/Motor LOA/A 2kHz 8k/A 2kHz 8k.HST9"), "{\"Data\": [[\"46346\"");
    const QStringList rows = run(Kind::Padrao3);
    EXPECT_EQ(counters.lidos, 5);
    EXPECT_FALSE(rows.join(u'\n').contains(s("13,00")));
    // An unreadable configuration is passed over.
    writeBytes(base + s("Planta/Ventilador/Ventilador.CFG9"), "{ nada");
    run(Kind::Padrao3);
    // Histories are reached through their configuration, so the one under "Mancal" is no longer
    // read; the damaged file still counts among the four.
    EXPECT_EQ(counters.lidos, 4);
}

TEST_F(Tree, CancelStopsTheWalkAndKeepsTheCountersReached)
{
    options.kind = Kind::Padrao3;
    HistReport::Run r(model, options, base);
    // "Cancelar" pressed while the second history is read.
    r.setTick([&] { return r.counters().lidos < 2; });
    r.begin();
    EXPECT_FALSE(r.walk(base + s("Planta")));
    // finish() is called after a cancelled walk as well, and the statistics are read only after
    // it.
    r.finish();
    EXPECT_TRUE(r.stopped());
    EXPECT_EQ(r.counters().lidos, 2);
    EXPECT_EQ(dump(model).size(), 7);   // title, path, date, header and the two rows reached
    EXPECT_EQ(r.statistics().machines, 1);
}

TEST_F(Tree, AReportWritesNothing)
{
    // A configuration as older versions left it: the report must not "clean" it.
    writeBytes(base + s("Planta/Bomba/Bomba.CFG9"),
               "{\"Arquivos\": [1], \"NomeConfig\": \"outro\", \"Canais\": [{\"Nome\": \"Motor LA\", \"Abas\": "
               "[{\"Norma\": 2, \"FreqMax\": 5, \"NroPontos\": 2, \"Data\": 1}]}]}");
    // The snapshot holds names, bytes and modification times, so it catches a file that is added,
    // removed or rewritten with the same content. Empty folders are not part of it.
    const auto before = snapshot(base);
    for (int k = 0; k < KindCount; ++k)
        run(Kind(k));
    EXPECT_EQ(snapshot(base), before);
}

// Of the five lines, the empty one, the blank one and the folder that doesn't exist are dropped.
// With the list switched off, the lines are ignored and the given folder is returned alone.
TEST_F(Tree, RouteListLinesAreFoldersBelowTheBase)
{
    const QStringList lines = {s("Planta\\Bomba\\"), s(""), s("  "), s("Planta\\Nada\\"), s("planta\\ventilador\\")};
    const QStringList folders = HistReport::Run::sourceFolders(base, true, base + s("Planta"), lines);
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders[0].endsWith(s("Planta/Bomba")) || folders[0].endsWith(s("Planta/Bomba/")));
    EXPECT_TRUE(folders[1].contains(s("Planta/Ventilador")));   // found whatever the letter case
    EXPECT_EQ(HistReport::Run::sourceFolders(base, false, base + s("Planta"), lines), QStringList{base + s("Planta")});

    options.kind = Kind::Padrao2;
    HistReport::Run r(model, options, base);
    r.begin();
    // All folders are walked between one begin() and one finish(), so the machines add up to a
    // single report.
    for (const QString &f : folders)
        r.walk(f);
    r.finish();
    EXPECT_EQ(r.statistics().machines, 2);
}

// Another plant's data beside the base folder: neither a list line that climbs to it (".." or a
// whole path) nor a channel folder that is a link to it brings it into the report.
TEST_F(Tree, NothingOutsideTheBaseFolderIsReported)
{
    // Both temporary folders normally share a parent, so "..\\" plus this folder's name really
    // leads to existing data. A refusal then can't be explained by a missing folder.
    QTemporaryDir otherPlant;
    const QString other = otherPlant.path() + QStringLiteral("/Bomba/");
    writeConfig(other + QStringLiteral("Bomba.CFG9"), {{QStringLiteral("Motor LA"), {TabV}}});
    hst(other + QStringLiteral("Motor LA/"), V, {row(dateText(at(2026, 11, 20)), {s("99"), s("99")})});
    const QString name = QFileInfo(otherPlant.path()).fileName();
    const QStringList lines = {s("..\\") + name + s("\\Bomba\\"), s("Planta\\..\\..\\") + name + s("\\Bomba"),
                               other, s("Planta\\Bomba\\")};
    QStringList refused;
    const QStringList folders = HistReport::Run::sourceFolders(base, true, QString(), lines, &refused);
    ASSERT_EQ(folders.size(), 1);
    EXPECT_TRUE(folders[0].contains(s("Planta/Bomba")));
    // The two climbing lines and the whole path are handed back to the caller as refused; only
    // "Planta\\Bomba" passes.
    EXPECT_EQ(refused.size(), 3);

    // A machine whose channel folder is a link to the other plant's channel.
    writeConfig(base + s("Planta/Espiao/Espiao.CFG9"), {{QStringLiteral("Motor LA"), {TabV}}});
    // The configuration had to be written first, because that creates the folder in which the link
    // is placed. The value 99 occurs in no other history, so finding it would prove that the link
    // was followed.
    ASSERT_TRUE(QFile::link(other + QStringLiteral("Motor LA"), base + s("Planta/Espiao/Motor LA")));
    const QStringList rows = run(Kind::Padrao3);
    EXPECT_FALSE(rows.join(u'\n').contains(s("99"))) << rows.join(u'\n').toStdString();
    // The machine with the link adds no history, so it is not counted as a machine either.
    EXPECT_EQ(stats.machines, 2);
}

TEST_F(Tree, APointMetAgainAfterAnotherMachineJoinsItsOwnBlock)
{
    options.kind = Kind::Padrao2;
    HistReport::Run r(model, options, base);
    r.begin();
    r.walk(base + s("Planta/Bomba"));
    r.walk(base + s("Planta/Ventilador"));
    // The route list names the pump again with a channel the first walk did not see.
    writeConfig(base + s("Planta/Bomba/Extra.CFG9"), {{s("Motor Novo"), {TabV}}});
    hst(base + s("Planta/Bomba/Motor Novo/"), V, {row(dateText(at(2026, 11, 25)), {s("2,5"), s("1")})});
    // evaluateFile() is called here without a walk, so the text for the configuration column must
    // be set beforehand; it shows up as the "x" in the row.
    r.setConfigPath(s("x"));
    r.evaluateFile(base + s("Planta/Bomba/Motor Novo/V 2kHz 8k/V 2kHz 8k.HST9"));
    r.finish();
    const QStringList rows = dump(model);
    // Rows 5 and 6 are the pump's first two points. The new one is inserted at row 7, before the
    // path rows of the fan, instead of being added at the end.
    EXPECT_EQ(rows[7], s("Motor Novo|2,50|||x")) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows[8], s("Planta"));
}
