// The file browser without widgets: the preview of signal files and configurations, the
// configuration a signal file opens, the folder walk of the history rebuild with its stop, and
// the history rows that lost their signal files.

#include "common/core/NumberFormat.h"
#include "files/core/browser/FileBrowserCore.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Missing folders on the way are made first, so a test can name a deep path in an empty temporary
// folder. An existing file is emptied by the open. The ASSERT leaves only this helper when the
// open fails; the calling test is marked as failed but runs on.
void write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// The user's number format for one test.
struct UserNumbers
{
    // The member initialisers run before the constructor body, so these two hold the format that
    // was in force before the test changed it.
    int decimals = NumberFormat::decimals();
    QChar separator = NumberFormat::decimalSeparator();
    UserNumbers(int d, QChar s)
    {
        NumberFormat::setDecimals(d);
        NumberFormat::setDecimalSeparator(s);
    }
    // The number format is shared by the whole process. Restoring it in the destructor also covers
    // a test that leaves early through an ASSERT.
    ~UserNumbers()
    {
        NumberFormat::setDecimals(decimals);
        NumberFormat::setDecimalSeparator(separator);
    }
};

// The given lines land inside [Geral] and [Notas], joined by CRLF but without one at their end,
// since it is added here. NomeConfig is fixed, so callers vary only the other keys.
QByteArray signalText(const QByteArray &geral, const QByteArray &notas = {})
{
    return "[Geral]\r\nNomeConfig=Plant\\Pump 1\\Motor LA.CFG9\r\n" + geral + "\r\n[Notas]\r\n" + notas
         + "\r\n[Tempo]\r\nSinal1=\r\n";
}

} // namespace

// Pico is stored with a point and RMS with a comma; both must be read as numbers and shown with
// the user's comma and three decimals, 2.1085224 as 2,109 and 0,6949169 as 0,695.
TEST(FileBrowserPreview, SignalFileFillsNotesAndLabelsInTheUsersNumbers)
{
    const UserNumbers numbers(3, QLatin1Char(','));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("170310_142205.ZUNO8"));
    write(path, signalText("Data=45667.3958333333\r\nPico=2.1085224\r\nRMS=0,6949169\r\nRPM=1780",
                           "Nota0=Rolamento#13Folga no mancal\r\nX0=500\r\nNota1=Desbalanceamento\r\nShow1=1"));

    const FileBrowser::SignalPreview p = FileBrowser::previewSignal(path);
    ASSERT_TRUE(p.read);
    // "#13" in a stored note stands for a line break. The list has five entries whatever the file
    // holds, with the absent notes as empty strings, and the X0 and Show1 keys do not get into it.
    EXPECT_EQ(p.notes, (QStringList{QStringLiteral("Rolamento\nFolga no mancal"), QStringLiteral("Desbalanceamento"),
                                    QString(), QString(), QString()}));
    EXPECT_EQ(p.rms, QStringLiteral("0,695"));
    EXPECT_EQ(p.pico, QStringLiteral("2,109"));
    // The speed stays as stored, without the three decimals that RMS and Pico get.
    EXPECT_EQ(p.rpm, QStringLiteral("1780"));
    // The stored day number is shown as the date-time it stands for.
    EXPECT_EQ(p.data, History::displayDate(45667.3958333333));
    // The fraction of the day number is the time: 0.3958333333 of 24 hours is 9.5 hours, so
    // 09:30:00. The whole part must not show through as a raw number.
    EXPECT_TRUE(p.data.contains(QStringLiteral("09:30:00"))) << p.data.toStdString();
    EXPECT_FALSE(p.data.contains(QStringLiteral("45667")));
}

TEST(FileBrowserPreview, TextsThatAreNotNumbersAreShownAsRead)
{
    const UserNumbers numbers(2, QLatin1Char('.'));
    // Only a text that reads as a number is formatted: "1.5" becomes "1.50" with two decimals,
    // while "abc" passes through unchanged. An empty value stays empty and must not turn into
    // "0.00".
    struct Case { QByteArray geral; QString rms, pico, data; };
    const Case cases[] = {
        // an old file with its date as text
        {"Data=10/01/2025 09:30:00\r\nRMS=1.5\r\nPico=3", "1.50", "3.00", "10/01/2025 09:30:00"},
        // damaged values
        {"Data=ontem\r\nRMS=abc\r\nPico=", "abc", "", "ontem"},
        // nothing at all
        {"", "", "", ""},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QStringLiteral("s.ZUNO8"));
        QFile::remove(path);
        write(path, signalText(c.geral));
        const FileBrowser::SignalPreview p = FileBrowser::previewSignal(path);
        EXPECT_EQ(p.rms, c.rms) << c.geral.constData();
        EXPECT_EQ(p.pico, c.pico) << c.geral.constData();
        EXPECT_EQ(p.data, c.data) << c.geral.constData();
        // Even with an empty [Notas] section there are five notes, so a caller can index them
        // without a check.
        EXPECT_EQ(p.notes.size(), 5);
    }
    // The read flag is what tells a missing file from one whose fields are all empty.
    EXPECT_FALSE(FileBrowser::previewSignal(dir.filePath(QStringLiteral("missing.ZUNO8"))).read);
}

TEST(FileBrowserPreview, ConfigurationShowsItsOwnNameWithoutTheExtension)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("a.CFG9"));
    // In this raw string the doubled backslash is the JSON escape for a single one. The stored
    // name ends in lower-case ".cfg9", so the extension has to be removed whatever its letter
    // case, while the folders in front of it stay.
    write(good, R"({"Versao": "1", "NomeConfig": "Plant\\Pump 1\\Motor LA.cfg9", "Canais": []})");
    EXPECT_EQ(FileBrowser::previewConfiguration(good), QStringLiteral("Plant\\Pump 1\\Motor LA"));
    const QString bad = dir.filePath(QStringLiteral("b.CFG9"));
    // The JSON breaks off inside a string, so it cannot be parsed and the preview is an empty
    // text.
    write(bad, "{\"NomeConfig\": \"x");
    EXPECT_EQ(FileBrowser::previewConfiguration(bad), QString());
}

// The configuration a signal file opens, through each fallback in turn.
TEST(FileBrowserOpen, SignalFileFindsItsConfigurationThroughTheFallbacks)
{
    // Each row sets up the two stored names and the files on disk, then names the one file that
    // must win. An '@' in a name is replaced by the temporary folder when the files are written.
    struct Case
    {
        const char *what;
        QByteArray signalConfig;          // [Geral] NomeConfig
        QByteArray historyConfig;         // "NomeConfig" of the tab's history (none when empty)
        QStringList configurations;       // files made below the base folder
        QString expected;                 // relative to the base folder; empty: none found
    };
    // The order tried is the name in the signal file, the name in the tab's history, a
    // configuration named after the channel folder, and last the only configuration in the machine
    // folder. The first row offers a candidate for three of these, so it also proves that the
    // signal's own name goes first. With two unrelated files left, nothing is chosen.
    const Case cases[] = {
        {"the signal file's own name", "Plant\\Pump 1\\Ponto 3.CFG9", "Plant\\Pump 1\\Bomba.CFG9",
         {"Plant/Pump 1/Ponto 3.CFG9", "Plant/Pump 1/Bomba.CFG9", "Plant/Pump 1/Motor LA.CFG9"}, "Plant/Pump 1/Ponto 3.CFG9"},
        {"stored with other letter case and slashes", "plant/pump 1/ponto 3.cfg9", "",
         {"Plant/Pump 1/Ponto 3.CFG9"}, "Plant/Pump 1/Ponto 3.CFG9"},
        {"the history's name when the signal names a missing file", "Plant\\Pump 1\\Apagado.CFG9",
         "Plant\\Pump 1\\Bomba.CFG9", {"Plant/Pump 1/Bomba.CFG9", "Plant/Pump 1/Motor LA.CFG9"}, "Plant/Pump 1/Bomba.CFG9"},
        {"named after the channel folder", "", "", {"Plant/Pump 1/motor la.cfg9", "Plant/Pump 1/Outra.CFG9"},
         "Plant/Pump 1/motor la.cfg9"},
        {"the only configuration of the machine folder", "", "Plant\\Pump 1\\Apagado.CFG9",
         {"Plant/Pump 1/Ponto 7.CFG9"}, "Plant/Pump 1/Ponto 7.CFG9"},
        {"none among several", "", "", {"Plant/Pump 1/Ponto 7.CFG9", "Plant/Pump 1/Ponto 8.CFG9"}, ""},
        {"nothing at all", "", "", {}, ""},
        // Names that lead outside the base folder (to <temporary>/Outside.CFG9) name nothing.
        {"a name that climbs out", "..\\Outside.CFG9", "..\\..\\Outside.CFG9", {"Plant/Pump 1/Motor LA.CFG9"},
         "Plant/Pump 1/Motor LA.CFG9"},
        {"a climb through a folder", "Plant\\..\\..\\Outside.CFG9", "", {}, ""},
        {"a whole path elsewhere", "@/Outside.CFG9", "@/Outside.CFG9", {"Plant/Pump 1/Ponto 7.CFG9"},
         "Plant/Pump 1/Ponto 7.CFG9"},
        {"a link out of the base", "Plant\\Fora\\Outside.CFG9", "", {}, ""},
        {"a whole path inside", "@/Base/Plant/Pump 1/Ponto 3.CFG9", "", {"Plant/Pump 1/Ponto 3.CFG9"},
         "Plant/Pump 1/Ponto 3.CFG9"},
    };
    for (const Case &c : cases) {
        // A new folder for each case keeps the configurations of one row from answering for the
        // next.
        QTemporaryDir dir;
        // The base is a subfolder so that Outside.CFG9 can lie beside it as a real file. A name
        // that climbs out would then find something, and the empty result shows that it was
        // refused and not merely absent.
        const QString base = dir.filePath(QStringLiteral("Base"));
        write(dir.filePath(QStringLiteral("Outside.CFG9")), "{\"Canais\": []}");
        QDir().mkpath(base + QStringLiteral("/Plant"));
        // The link leads from inside the base back to the temporary folder, so
        // Plant/Fora/Outside.CFG9 exists when the link is followed although its text looks as if
        // it lay within the base.
        ASSERT_TRUE(QFile::link(dir.path(), base + QStringLiteral("/Plant/Fora")));
        // The text is taken by value because replace changes it in place, and the case itself is
        // const.
        const auto named = [&](QByteArray text) { return text.replace('@', dir.path().toUtf8()); };
        // The levels below the base are machine folder "Plant/Pump 1", channel folder "Motor LA"
        // and tab folder "V 2kHz 8k". The last two fallbacks depend on this depth.
        const QString tab = base + QStringLiteral("/Plant/Pump 1/Motor LA/V 2kHz 8k/");
        const QString signal = tab + QStringLiteral("170310_142205.ZUNO8");
        write(signal, "[Geral]\r\nNomeConfig=" + named(c.signalConfig) + "\r\nData=42804.6\r\n");
        // The history bears the name of its tab folder. Its backslashes are doubled because it is
        // JSON, whereas the signal file above takes the name as it is.
        if (!c.historyConfig.isEmpty())
            write(tab + QStringLiteral("V 2kHz 8k.HST9"), "{\"NomeConfig\": \"" + named(c.historyConfig).replace("\\", "\\\\")
                                                             + "\", \"Data\": []}");
        for (const QString &cfg : c.configurations)
            write(base + QLatin1Char('/') + cfg, "{\"Canais\": []}");
        // An empty expectation has to stay empty; joined to the base it would become the path of
        // the base folder and never match "none found".
        const QString expected = c.expected.isEmpty() ? QString() : QFileInfo(base + QLatin1Char('/') + c.expected).absoluteFilePath();
        EXPECT_EQ(FileBrowser::configurationOfSignal(signal, base), expected) << c.what;
    }
}

TEST(FileBrowserWalk, StatusTextLosesTheBaseFolderOnce)
{
    // The base is matched without regard to letter case, and its separator goes with it. The
    // result uses the platform's separators, so the expected text is converted too.
    EXPECT_EQ(FileBrowser::withoutBase(QStringLiteral("/d/Base/Plant/Pump"), QStringLiteral("/d/base")),
              QDir::toNativeSeparators(QStringLiteral("Plant/Pump")));
    // A slash at the end of the base makes no difference, and the base itself leaves an empty
    // text. A path outside it, as below, is kept whole.
    EXPECT_EQ(FileBrowser::withoutBase(QStringLiteral("/d/Base"), QStringLiteral("/d/Base/")), QString());
    EXPECT_EQ(FileBrowser::withoutBase(QStringLiteral("/e/Other"), QStringLiteral("/d/Base")),
              QDir::toNativeSeparators(QStringLiteral("/e/Other")));
}

TEST(FileBrowserWalk, ConfigurationsDepthFirstInNameOrderAnyCase)
{
    QTemporaryDir dir;
    for (const char *f : {"a.cfg9", "B/c.CFG9", "B/D/e.Cfg9", "b.CFG9", "notes.txt", "B/x.HST9"})
        write(dir.filePath(QLatin1String(f)), "{}");
    QStringList got;
    for (const QString &p : FileBrowser::configurationsBelow(dir.path()))
        got << QDir(dir.path()).relativeFilePath(p);
    // Files and folders are sorted together: folder B comes after a.cfg9 and before b.CFG9, and
    // its contents are listed at that place. Inside it c.CFG9 comes before folder D. The .txt and
    // .HST9 files are left out.
    EXPECT_EQ(got, (QStringList{"a.cfg9", "B/c.CFG9", "B/D/e.Cfg9", "b.CFG9"}));
    EXPECT_TRUE(FileBrowser::configurationsBelow(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

// The rebuild opens configuration after configuration; a release stops it after the tabs of
// the configuration at hand, and a configuration that does not open is passed over.
TEST(FileBrowserWalk, RebuildStopsAfterTheCurrentConfiguration)
{
    const QStringList configs{"/b/M1/a.CFG9", "/b/M1/b.CFG9", "/b/M2/c.CFG9"};
    QStringList log;
    bool down = true;
    FileBrowser::RebuildHooks hooks;
    // This hook stands for the button being held down. It takes effect between configurations, not
    // between the tabs of one.
    hooks.running = [&] { return down; };
    // The shown path has the platform's separators; turning them back lets one expected log serve
    // on each platform.
    hooks.showing = [&](const QString &shown) { log << QStringLiteral("show ") + QDir::fromNativeSeparators(shown); };
    hooks.open = [&](const QString &cfg) {
        log << QStringLiteral("open ") + QFileInfo(cfg).fileName();
        return !cfg.endsWith(QLatin1String("b.CFG9"));
    };
    hooks.tabCount = [] { return 2; };
    hooks.rebuildTab = [&](int tab) {
        log << QStringLiteral("tab %1").arg(tab);
        if (log.count(QStringLiteral("tab 0")) == 2)
            down = false;   // released during the first tab of the second opened configuration
        // True counts the tab as rebuilt and false as skipped. Two opened configurations of two
        // tabs each therefore give two of both.
        return tab == 0;
    };
    FileBrowser::RebuildSummary s = FileBrowser::rebuild(configs, QStringLiteral("/b"), hooks);
    // "tab 1" still follows the release in the second "tab 0", and b.CFG9 is shown and tried but
    // gets no tab calls.
    EXPECT_EQ(log, (QStringList{"show M1/a.CFG9", "open a.CFG9", "tab 0", "tab 1", "show M1/b.CFG9", "open b.CFG9",
                                "show M2/c.CFG9", "open c.CFG9", "tab 0", "tab 1"}));
    // A configuration that failed to open is included here and counted again in notOpened.
    EXPECT_EQ(s.configurations, 3);
    EXPECT_EQ(s.notOpened, 1);
    EXPECT_EQ(s.tabs, 2);
    EXPECT_EQ(s.skippedTabs, 2);
    EXPECT_TRUE(s.stopped == false);   // the release came during the last configuration

    // Released during the first configuration: the second is never opened.
    log.clear();
    down = true;
    hooks.rebuildTab = [&](int) {
        down = false;
        return true;
    };
    s = FileBrowser::rebuild(configs, QStringLiteral("/b"), hooks);
    // The new rebuildTab writes no log, so only the show and open entries appear. Both tabs are
    // still rebuilt although the first call already released the button, and stopped is true
    // because configurations were left over.
    EXPECT_EQ(log, (QStringList{"show M1/a.CFG9", "open a.CFG9"}));
    EXPECT_EQ(s.tabs, 2);
    EXPECT_TRUE(s.stopped);
}

// Rows of a history whose signal files were moved away (by a backup) are found before a
// rebuild would drop them; tabs whose history is whole, or absent, count nothing.
TEST(FileBrowserWalk, HistoryRowsWithoutSignalFiles)
{
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("Pump/Motor.CFG9"));
    write(cfg, R"({"NomeConfig": "Pump\\Motor.CFG9", "Canais": [
        {"Nome": "Motor LA", "Abas": [{"Norma": 2, "FreqMax": 5, "NroPontos": 2}, {"Norma": 1, "FreqMax": 5, "NroPontos": 1}]},
        {"Nome": "Motor LO", "Abas": [{"Norma": 0, "FreqMax": 4, "NroPontos": 1}, {"Norma": 7}]}]})");
    const QStringList histories = FileBrowser::historiesOf(cfg);
    QStringList rel;
    for (const QString &h : histories)
        rel << QDir(dir.path()).relativeFilePath(h);
    // The folder and the file of a tab share a name built from its three settings: Norma 2,
    // FreqMax 5 and NroPontos 2 give "V 2kHz 8k". The tab with Norma 7 yields no path at all.
    EXPECT_EQ(rel, (QStringList{"Pump/Motor LA/V 2kHz 8k/V 2kHz 8k.HST9", "Pump/Motor LA/A 2kHz 4k/A 2kHz 4k.HST9",
                                "Pump/Motor LO/E 1kHz 4k/E 1kHz 4k.HST9"}));

    // Builds a history with one row per day number. A decimal comma in the date text is replaced
    // by a point, and the comma between rows is put before every row but the first.
    auto history = [](const std::vector<double> &days) {
        QByteArray rows;
        for (double d : days)
            rows += (rows.isEmpty() ? "" : ",") + ("[\"" + History::dateToText(d).toUtf8().replace(',', '.')
                                                  + "\", true, \"1780\", \"30\", \"1\", \"2\", \"2\"]");
        return "{\"NomeConfig\": \"Pump\\\\Motor.CFG9\", \"Data\": [" + rows + "]}";
    };
    // Signal files lie beside the history, and their names come from the date of the row. That
    // name is the link by which a row finds its file.
    const QString la = QFileInfo(histories[0]).absolutePath();
    write(histories[0], history({45000.25, 45001.25, 45002.25}));
    write(la + QLatin1Char('/') + History::signalFileName(45001.25), "[Geral]\r\n");
    write(histories[1], history({45000.5}));
    write(QFileInfo(histories[1]).absolutePath() + QLatin1Char('/') + History::signalFileName(45000.5), "[Geral]\r\n");

    const FileBrowser::MissingSignals m = FileBrowser::rowsWithoutSignal({cfg});
    // The first history has three rows and a file only for 45001.25, so two rows are missing
    // theirs. The second is complete and the third was never written, so neither adds to the count
    // or to the list.
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.histories, QStringList{histories[0]});
}

// Rows kept through a rebuild go back into the rebuilt history in date order, never twice; a
// history that cannot be read is left alone.
TEST(FileBrowserWalk, RowsWithoutSignalGoBackIntoTheRebuiltHistory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("V 2kHz 8k.HST9"));
    auto row = [](double day, const char *rms) {
        History::Row r;
        r.data = day;
        r.bandas[0] = QLatin1String(rms);
        return r;
    };
    // The bands are set so that the test can see them survive when the file is written again with
    // more rows.
    History::Bands bands;
    bands.nome[0] = QStringLiteral("RMS");
    bands.nivel1[0] = 2.8;
    ASSERT_TRUE(History::writeNew(path, QStringLiteral("Pump\\Motor.CFG9"), bands, {row(45001.5, "1"), row(45003.5, "3")}).ok);

    QString error;
    // 45000.5 goes in front of the existing rows and 45002.5 between them. 45003.5 is already
    // there, so its "9" must be dropped.
    ASSERT_TRUE(FileBrowser::restoreRows(path, {row(45000.5, "0"), row(45002.5, "2"), row(45003.5, "9")}, &error))
        << error.toStdString();
    const History::ReadResult r = History::read(path);
    std::vector<double> days;
    QStringList values;
    for (const History::Row &x : r.rows) {
        days.push_back(x.data);
        values << x.bandas[0];
    }
    EXPECT_EQ(days, (std::vector<double>{45000.5, 45001.5, 45002.5, 45003.5}));
    EXPECT_EQ(values, (QStringList{"0", "1", "2", "3"}));   // the rebuilt row wins over the kept one
    EXPECT_EQ(r.nomeConfig, QStringLiteral("Pump\\Motor.CFG9"));
    ASSERT_TRUE(r.bands.has_value());
    EXPECT_EQ(r.bands->nivel1[0], 2.8);

    const QString damaged = dir.filePath(QStringLiteral("A 2kHz 8k.HST9"));
    // The JSON breaks off within the first row. The call has to fail without writing, and the
    // bytes are compared afterwards to prove that the file was not replaced.
    write(damaged, "{\"Data\": [[\"45000");
    EXPECT_FALSE(FileBrowser::restoreRows(damaged, {row(45000.5, "0")}, &error));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\"Data\": [[\"45000"));
}
