// The import of a CSV file into a temporary base folder: configuration, signal files, history
// rows and the error file; a header-only file; a stop after the current line.

#include "channels/core/config/ConfigFile.h"
#include "common/core/NumberFormat.h"
#include "files/core/csv/CsvImport.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

QByteArray sine(int n, double fs, double f, double amp)
{
    QByteArrayList l;
    // The decimal comma matches the separator set in SetUp; the semicolon stays free to part the
    // samples.
    for (int i = 0; i < n; ++i)
        l << QByteArray::number(amp * std::sin(2 * std::numbers::pi * f * i / fs), 'f', 6).replace('.', ',');
    return l.join(';');
}

// Builds a line in the column order of Header. The samples fill the rest of the line, since they
// are parted by the same semicolon as the columns. The fixed 30 is the rotation in turns per
// second, read back as 30 * 60 = 1800 rpm.
QByteArray record(const QByteArray &path, const QByteArray &date, const QByteArray &unit, int n,
                  const QByteArray &duration, const QByteArray &samples)
{
    return path + ";" + date + ";" + unit + ";Pico;1;" + QByteArray::number(n) + ";" + duration + ";30;;" + unit + ";"
        + samples + "\r\n";
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QDirIterator promises no order, and a test indexes into the result, so it is sorted.
QStringList filesUnder(const QString &folder, const QString &pattern)
{
    QStringList out;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

class CsvImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // One level below the temporary folder, so that a file written outside the base can be
        // detected next to it.
        base = dir.path() + "/Base";
        QDir().mkpath(base);
        settings.diretorioBase = base;
        settings.link.virtualMachine = true;
        settings.versao = "1.0";
        settings.windowGeometry = QRect(0, 0, 900, 600);
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
    }

    // The file closes when f goes out of scope, so its bytes are on disk when the import opens it.
    // The error file takes its name from this one: dados.csv gives dadosErro.TXT.
    QString writeCsv(const QByteArray &bytes)
    {
        const QString path = dir.path() + "/dados.csv";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    QString base;
    CsvImportSettings settings;
    ScriptedPrompter quiet;
};

const QByteArray Header = "Caminho;Data;Unidade;Deteccao;Canal;Amostras;Tempo;Rotacao;Processo;Uni;Dados\r\n";

} // namespace

TEST_F(CsvImportTest, OnePointAmongFaultyLines)
{
    // 4096 samples at 2500 Hz last 4096 / 2500 = 1.6384 s, the duration given in the lines.
    const QByteArray good = sine(4096, 2500, 100, 0.5);
    QByteArray csv = Header;
    csv += record("\\Hierarquia\\Plant\\Pump 1\\Motor LAX", "45000,5", "g", 4096, "1,6384", good);       // suffix
    // This line and the next name one point in two units: they share a configuration and become
    // its acceleration and velocity tabs. The last letter is not part of the point's name, "Motor
    // LA".
    csv += record("\\Hierarquia\\Plant\\Pump 1\\Motor LAA", "45000,5", "g", 4096, "1,6384", good);
    csv += record("\\Hierarquia\\Plant\\Pump 1\\Motor LAA", "45000,5", "mm/s", 4096, "1,6384", good);
    csv += record("\\Hierarquia\\..\\Outside\\Motor A", "45000,5", "g", 4096, "1,6384", good);            // escapes
    csv += record("\\Hierarquia\\Plant\\Small A", "45000,5", "g", 512, "0,2", sine(512, 2560, 100, 1)); // 512
    csv += record("\\Hierarquia\\Plant\\Unit A", "45000,5", "in/s", 4096, "1,6384", good);              // unit
    csv += record("\\Hierarquia\\Plant\\Unit A", "45000,5", "in/s", 4096, "1,6384", good);              // once
    csv += "garbage without fields\r\n";
    const QString path = writeCsv(csv);

    CsvImport imp(settings, quiet);
    ASSERT_TRUE(imp.open(path));
    imp.run();
    // Two good lines do not outweigh the faulty ones.
    EXPECT_FALSE(imp.success());
    EXPECT_EQ(imp.importedLines(), 2);
    EXPECT_EQ(imp.NomeListaErroCSV(), dir.path() + "/dadosErro.TXT");
    // Entries name the location as resolved (the base folder in place of "\\Hierarquia\\") and
    // the point; a line that breaks the rules keeps the rest as typed.
    EXPECT_EQ(QString::fromUtf8(readAll(imp.NomeListaErroCSV())),
              base + "/Plant/Pump 1/Motor LAX\r\n" + base + "/../Outside/Motor A\r\n" + base + "/Plant/Small\r\n" + base
                  + "/Plant/Unit\r\ngarbage without fields\r\n");
    EXPECT_TRUE(imp.NomeConfig().isEmpty());
    // The refused path must not have created its folder either.
    EXPECT_FALSE(QDir(dir.path() + "/Outside").exists());

    // the configuration: one channel named by the point, an acceleration and a velocity tab
    const QString cfg = base + "/Plant/Pump 1/Ponto Motor LA.CFG9";
    const ConfigFile::Parsed parsed = ConfigFile::read(cfg);
    ASSERT_TRUE(parsed.doc.has_value()) << parsed.error.toStdString();
    EXPECT_EQ(parsed.doc->nomeConfig, QStringLiteral("Plant\\Pump 1\\Ponto Motor LA.CFG9"));
    ASSERT_EQ(parsed.doc->canais.size(), 1u);
    ChannelConfig ch;
    ASSERT_TRUE(ChannelConfigIO::apply(parsed.doc->canais[0], ch));
    EXPECT_EQ(ch.nome, QStringLiteral("Motor LA"));
    EXPECT_EQ(ch.width, 900);
    EXPECT_EQ(ch.height, 600);
    ASSERT_EQ(ch.abas.size(), 2u);
    EXPECT_EQ(ch.abas[0].norma, 1);
    EXPECT_EQ(ch.abas[1].norma, 2);
    // 4096 samples at this rate give the tab folders named 1kHz 8k used below; with 1024 samples
    // another test finds 2k.
    EXPECT_EQ(ch.abas[0].freqMax, 4);
    EXPECT_EQ(ch.abas[0].nroPontos, 2);

    // two signal files read back, one history row each
    const QStringList signalFiles = filesUnder(base + "/Plant/Pump 1/Motor LA", "*.ZUNO8");
    ASSERT_EQ(signalFiles.size(), 2) << signalFiles.join(" ").toStdString();
    // The list is sorted by full path, so index 0 lies in the A folder and index 1 in the V
    // folder.
    const SignalFile::ReadResult a = SignalFile::read(base + "/Plant/Pump 1/Motor LA/A 1kHz 8k/" + signalFiles[0].section('/', -1));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.reading.norma, 1);
    EXPECT_EQ(a.reading.samples.size(), 4096u);
    // 0.5 g * 9.82 = 4.91 m/s2, while the velocity below stays at 0.5.
    EXPECT_NEAR(a.reading.pico, 0.5 * 9.82, 0.05);   // g in m/s2, equal rates copied
    EXPECT_NEAR(a.reading.rpm, 1800, 1e-3);
    EXPECT_EQ(a.reading.nomeConfig, QStringLiteral("Plant\\Pump 1\\Ponto Motor LA.CFG9"));
    const SignalFile::ReadResult v = SignalFile::read(base + "/Plant/Pump 1/Motor LA/V 1kHz 8k/" + signalFiles[1].section('/', -1));
    ASSERT_TRUE(v.ok());
    EXPECT_NEAR(v.reading.pico, 0.5, 0.005);
    for (const char *tab : {"A 1kHz 8k", "V 1kHz 8k"}) {
        const History::ReadResult h =
            History::read(base + "/Plant/Pump 1/Motor LA/" + tab + "/" + tab + ".HST9");
        EXPECT_EQ(h.rows.size(), 1u) << tab;
        EXPECT_EQ(h.nomeConfig, QStringLiteral("Plant\\Pump 1\\Ponto Motor LA.CFG9")) << tab;
    }
}

TEST_F(CsvImportTest, HeaderOnlyImportsNothingAndSucceeds)
{
    CsvImport imp(settings, quiet);
    ASSERT_TRUE(imp.open(writeCsv(Header)));
    imp.run();
    EXPECT_TRUE(imp.success());
    EXPECT_EQ(imp.importedLines(), 0);
    // No error file is made when there is nothing to list.
    EXPECT_FALSE(QFile::exists(imp.NomeListaErroCSV()));
    // The base folder stays empty: not even a folder is made ahead of the first good line.
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(CsvImportTest, OneFaultyLineIsNoSuccess)
{
    CsvImport imp(settings, quiet);
    // The only data line has the refused ending, so nothing is imported and the point is listed
    // with its full typed name.
    ASSERT_TRUE(imp.open(writeCsv(Header + record("\\Hierarquia\\P\\M LAX", "45000", "g", 4, "1", "1;2;3;4"))));
    imp.run();
    EXPECT_FALSE(imp.success());
    EXPECT_EQ(imp.ListaErroCSV(), QStringList{base + "/P/M LAX"});
}

TEST_F(CsvImportTest, StopEndsAfterTheCurrentLine)
{
    const QByteArray s = sine(1024, 2500, 100, 1);
    QByteArray csv = Header;
    for (int i = 0; i < 3; ++i)
        csv += record("\\Hierarquia\\P\\Point" + QByteArray::number(i) + "A", "45000", "mm/s", 1024, "0,4096", s);
    CsvImport imp(settings, quiet);
    ASSERT_TRUE(imp.open(writeCsv(csv)));
    int lines = 0;
    // The callback counts finished lines and the stop condition reads that count, so it turns true
    // after the first line; End is not counted.
    imp.run([&] { return lines == 1; }, [&](CsvImport::LineStatus st) { lines += st != CsvImport::LineStatus::End; });
    EXPECT_EQ(imp.importedLines(), 1);
    EXPECT_TRUE(QFile::exists(base + "/P/Ponto Point0.CFG9"));
    EXPECT_FALSE(QFile::exists(base + "/P/Ponto Point1.CFG9"));
    // After a stop the import is over: importNext does not go on with the second line.
    EXPECT_EQ(imp.importNext(), CsvImport::LineStatus::End);
}

TEST_F(CsvImportTest, ExistingSignalOfTheSameSecondIsKeptAndListed)
{
    const QByteArray l = record("\\Hierarquia\\P\\M A", "45000", "mm/s", 1024, "0,4096", sine(1024, 2500, 100, 1));
    const QString path = writeCsv(Header + l);
    {
        // The block ends the first import before the second one opens the same file.
        CsvImport imp(settings, quiet);
        ASSERT_TRUE(imp.open(path));
        imp.run();
        ASSERT_TRUE(imp.success());
    }
    CsvImport again(settings, quiet);
    ASSERT_TRUE(again.open(path));
    again.run();
    // Same point, same date, same second: the signal file is already there, so the line counts as
    // an error.
    EXPECT_EQ(again.ListaErroCSV(), QStringList{base + "/P/M"});
    const History::ReadResult h = History::read(base + "/P/M/V 1kHz 2k/V 1kHz 2k.HST9");
    EXPECT_EQ(h.rows.size(), 1u) << filesUnder(base, "*").join(" ").toStdString();   // no second row for the same reading
}

TEST_F(CsvImportTest, ValuesBeyondSinglePrecisionAndPathsOutsideAreLineErrors)
{
    // The folder exists in other letter case: the entry names it as found on disk.
    ASSERT_TRUE(QDir().mkpath(base + "/PLANT"));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/Outside"));
    ASSERT_TRUE(QFile::link(dir.path() + "/Outside", base + "/PLANT/Link"));
    const QByteArray good = sine(1024, 2500, 100, 1);
    QByteArray bigSample = good;
    // Only the first sample is swapped. 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38.
    bigSample.replace(0, bigSample.indexOf(';'), "1e39");
    QByteArray csv = Header;
    csv += record("\\Hierarquia\\plant\\Big A", "45000", "mm/s", 1024, "0,4096", bigSample);
    // 3e38 still fits a float, but the conversion from g multiplies it by 9.82, which gives about
    // 2.9e39.
    csv += record("\\Hierarquia\\plant\\G A", "45000", "g", 1024, "0,4096", "3e38;" + good.mid(good.indexOf(';') + 1));
    QByteArray fast = record("\\Hierarquia\\plant\\Fast A", "45000", "mm/s", 1024, "0,4096", good);
    // The samples carry six decimals, so ";30;" matches the rotation column alone.
    fast.replace(";30;", ";1e300;");
    csv += fast;
    csv += record("\\Hierarquia\\plant\\Long A", "45000", "mm/s", 1024, "1e39", good);
    csv += record("\\Hierarquia\\plant\\Nan A", "45000", "mm/s", 1024, "0,4096", "nan;" + good.mid(good.indexOf(';') + 1));
    // The folder Link lies in the base only by name; resolved, it leads to Outside, which must
    // stay empty.
    csv += record("\\Hierarquia\\plant\\Link\\M A", "45000", "mm/s", 1024, "0,4096", good);
    csv += record("\\Hierarquia\\plant\\Ok A", "45000", "mm/s", 1024, "0,4096", good);
    CsvImport imp(settings, quiet);
    ASSERT_TRUE(imp.open(writeCsv(csv)));
    imp.run();
    EXPECT_EQ(imp.importedLines(), 1);
    // Six of the seven lines are refused, each listed once and in line order.
    EXPECT_EQ(imp.ListaErroCSV(),
              (QStringList{base + "/PLANT/Big", base + "/PLANT/G", base + "/PLANT/Fast", base + "/PLANT/Long",
                           base + "/PLANT/Nan", base + "/PLANT/Link/M"}));
    EXPECT_TRUE(QDir(dir.path() + "/Outside").isEmpty());
    // Nothing but the good point was written, and nothing holds an infinity.
    EXPECT_EQ(filesUnder(base, "*.CFG9"), QStringList{base + "/PLANT/Ponto Ok.CFG9"});
    for (const QString &f : filesUnder(base, "*.HST9")) {
        // Upper case makes the search catch any spelling of the marks.
        const QByteArray bytes = readAll(f).toUpper();
        EXPECT_FALSE(bytes.contains("\"INF\"") || bytes.contains("\"-INF\"") || bytes.contains("\"NAN\"")) << f.toStdString();
    }
}
