// Where collector readings land: names the collector's character set cannot hold come back to
// their own channel and folders (never to a folder made from the card's "?" text), and each
// section's readings go to the tab measured with the collector's own settings.
#include "ExchangeSupport.h"

#include "files/core/alarmstate/CollectorAlarmState.h"
#include "routes/core/CollectorExchange.h"

#include <QDirIterator>

using namespace exchangetest;
namespace CE = CollectorExchange;

namespace {

class CollectorMatching : public ExchangeTest
{
protected:
    QString routeFile() const { return card + "/R/R.RotaQD1"; }
    CE::ImportResult import()
    {
        CE::ImportOptions o;
        o.diretorioBase = base;
        o.summaryFolder = summary;
        o.alarmWriter = &writer;
        return CE::importReadings(o, routeFile());
    }
    // The exported point files of route R, each given one velocity reading.
    void addReadings()
    {
        for (int k = 0;; ++k) {
            const QString p = card + QStringLiteral("/R/R_%1.QDRT1").arg(k);
            if (!QFileInfo::exists(p))
                break;
            QByteArray bytes = read(p);
            const int at = bytes.indexOf("[N_1]");
            bytes.insert(at < 0 ? bytes.size() : at, "D_0=46000.5\t1\t2\r\n");
            ASSERT_TRUE(write(p, bytes));
        }
    }
    // Every folder below root whose name holds a "?".
    static QStringList questionFolders(const QString &root)
    {
        QStringList out;
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString d = it.next(); QFileInfo(d).fileName().contains(u'?'))
                out << d;
        return out;
    }
    AlarmState::CollectorAlarmStateWriter writer;
};

// A channel "Motor Ω" in a machine folder "Usina Ω": the export names both, the card holds
// "Motor ?" and "Usina ?", and the import puts the readings, history and alarm-state file
// under the real names. A name that stands for two channels, or for none, is refused.
TEST_F(CollectorMatching, NamesTheCardCannotHoldComeBackToTheirChannel)
{
    ASSERT_TRUE(write(at("Usina \u03a9/M/M.CFG9"),
                      configBytes({{"Motor \\u03a9", false, {{2, 5, 2}}}, {"Motor LA", false, {{2, 5, 2}}}})));
    ASSERT_TRUE(write(at("Rotas/R.ROTA8"), routetest::routeBytes({{"Usina \xce\xa9\\M\\M"}})));
    const CE::ExportResult e = CE::exportRoute(base, card, at("Rotas/R.ROTA8"));
    ASSERT_TRUE(e.ok) << e.errors.join(u'\n').toStdString();
    EXPECT_EQ(e.unwritableNames,
              QStringList({QStringLiteral("Usina \u03a9/M/M"), QStringLiteral("Usina \u03a9/M/M: Motor \u03a9")}));
    EXPECT_TRUE(read(card + "/R/R_0.QDRT1").contains("0=Usina ?\r\n"));
    EXPECT_TRUE(read(card + "/R/R_0.QDRT1").contains("Nome=Motor ?\r\n"));

    addReadings();
    const CE::ImportResult r = import();
    EXPECT_TRUE(r.complete()) << r.skipped.join(u'\n').toStdString();
    EXPECT_EQ(r.rowsAdded, 2);
    EXPECT_TRUE(QFileInfo::exists(at("Usina \u03a9/M/Motor \u03a9/V 2kHz 8k/V 2kHz 8k.HST9")));
    EXPECT_TRUE(QFileInfo::exists(summary + QStringLiteral("/Usina \u03a9/M/Motor \u03a9.json")));
    EXPECT_TRUE(questionFolders(tmp.path() + "/base").isEmpty()) << questionFolders(base).join(u' ').toStdString();
    EXPECT_TRUE(questionFolders(summary).isEmpty());

    // "Motor ?" that two channels would give, or none of the configuration's channels: refused,
    // nothing made, the card not done.
    const struct
    {
        const char *channels;
        const char *cardName;
    } refused[] = {{"Motor \\u03a9|Motor \\u0416", "Motor ?"}, {"Motor LA", "Motor ?"}, {nullptr, "Motor ?"}};
    for (const auto &c : refused) {
        SCOPED_TRACE(c.cardName);
        QDir(base + "/P").removeRecursively();
        if (c.channels) {
            std::vector<Channel> channels;
            const QList<QByteArray> names = QByteArray(c.channels).split('|');
            for (const QByteArray &n : names)
                channels.push_back({n.constData(), false, {{2, 5, 2}}});
            ASSERT_TRUE(write(at("P/M/M.CFG9"), configBytes(channels)));
        }
        ASSERT_TRUE(write(routeFile(), "[Geral]\nNome=Rotas\\R\nNR_P=1\n"));
        ASSERT_TRUE(write(card + "/R/R_0.QDRT1", QByteArray("[Dir]\n0=P\n1=M\n2=M\n[Geral]\nNr_Dir=3\nNome=")
                                                     + c.cardName + "\nNr_N=1\n[N_0]\nN=2\nD_0=46000.5\t1\t2\n"));
        const CE::ImportResult bad = import();
        EXPECT_FALSE(bad.complete());
        EXPECT_EQ(bad.pointsRefused, 1);
        EXPECT_EQ(bad.skipped.size(), 1);
        EXPECT_TRUE(questionFolders(base).isEmpty()) << questionFolders(base).join(u' ').toStdString();
        EXPECT_TRUE(questionFolders(summary).isEmpty());
    }
}

// Readings taken in mode N go to the tab whose mode, frequency and lines are the collector's
// own for that mode; then the tab of the section's index when its mode matches; then the first
// tab of the mode.
TEST_F(CollectorMatching, ReadingsGoToTheTabOfTheirSettings)
{
    const struct
    {
        std::vector<Tab> tabs;
        int section;
        int code;
        const char *folder;
    } cases[] = {
        // the tab at the section's index has other settings: the matching tab wins
        {{{2, 4, 1}, {2, 5, 2}}, 0, 2, "V 2kHz 8k"},
        {{{2, 4, 1}, {2, 5, 2}}, 1, 2, "V 2kHz 8k"},
        // two matching tabs: the one at the section's index
        {{{3, 7, 2}, {3, 6, 2}}, 1, 3, "X 5kHz 8k"},
        // none matches: the tab at the index, when of the mode
        {{{2, 4, 2}, {2, 4, 1}}, 1, 2, "V 1kHz 4k"},
        // none matches and the index is of another mode: the first tab of the mode
        {{{1, 6, 2}, {2, 4, 1}, {2, 3, 1}}, 0, 2, "V 1kHz 4k"},
        // no tab of the mode: the fixed name
        {{{1, 6, 2}}, 0, 0, "E 1kHz 8k"},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << round);
        const QString machine = QStringLiteral("P%1").arg(++round);
        ASSERT_TRUE(write(at(machine + "/M/M.CFG9"), configBytes({{"C", false, c.tabs}})));
        ASSERT_TRUE(write(routeFile(), "[Geral]\nNome=Rotas\\R\nNR_P=1\n"));
        QByteArray point = "[Dir]\n0=" + machine.toLatin1() + "\n1=M\n2=M\n[Geral]\nNr_Dir=3\nNome=C\nNr_N="
                           + QByteArray::number(c.section + 1) + "\n";
        for (int t = 0; t <= c.section; ++t)
            point += "[N_" + QByteArray::number(t) + "]\nN=" + QByteArray::number(t == c.section ? c.code : 9) + "\n"
                     + (t == c.section ? "D_0=46000.5\t1\t2\n" : "");
        ASSERT_TRUE(write(card + "/R/R_0.QDRT1", point));
        const CE::ImportResult r = import();
        EXPECT_EQ(r.rowsAdded, 1) << r.skipped.join(u'\n').toStdString();
        const QString tab = QString::fromUtf8(c.folder);
        EXPECT_TRUE(QFileInfo::exists(at(machine + "/M/C/" + tab + u'/' + tab + ".HST9")))
            << QDir(at(machine + "/M/C")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u',').toStdString();
    }
}

} // namespace
