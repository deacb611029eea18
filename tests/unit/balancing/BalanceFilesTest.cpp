// Balancing files: hand-made Windows-1252 fixtures read and written back byte for byte, the
// key order of a new file, save then open, numbers with either separator, line breaks in the
// observation, opening without writing, and a failed save that keeps the old file.

#include "balancing/core/BalanceFiles.h"
#include "common/core/NumberFormat.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/io/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>

namespace BF = BalanceFiles;

namespace {

// Gives an empty array when the file can't be opened, so a caller comparing two reads has to make
// sure one of them holds bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adjacent literals are joined at compile time, so ZUNO_FIXTURES has to expand to a string
// literal, not to a variable.
QString fixture(const char *name) { return QStringLiteral(ZUNO_FIXTURES "/balancing/") + QLatin1String(name); }

// The decimal separator and the fault hook are shared by the whole process, while gtest builds a
// new object, and so a new temporary directory, for each test. SetUp and TearDown keep the shared
// part from passing between tests.
class BalanceFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
    }
    // Runs even when an ASSERT has left the test body early, so a fault hook still installed there
    // can't make the next test's saves fail.
    void TearDown() override
    {
        NumberFormat::setDecimalSeparator(QChar());
        AtomicWrite::setFaultHook({});
    }
    // QFile::copy carries the source's permissions along, so a copy of a read-only fixture
    // couldn't be saved over until they are widened. It also refuses an existing target: copy a
    // given name once per test.
    QString copy(const char *name)
    {
        const QString to = dir.filePath(QLatin1String(name));
        QFile::copy(fixture(name), to);
        QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return to;
    }
    QTemporaryDir dir;
};

// Every fixture, read and saved over a copy of itself, comes back byte for byte; written into
// a new file it gives the fixture's bytes (less its foreign key): sections, key order, blank
// lines, CRLF and Windows-1252 are the writer's own.
TEST_F(BalanceFilesTest, FixturesRoundTripByteForByte)
{
    // foreignLine is a line of the fixture that the loaded struct doesn't carry. Saving over the
    // file keeps it, since the writer leaves unknown keys in place; in the fresh file it is
    // missing, so Versao=7 is cut from the expected bytes.
    struct Case { const char *name; QByteArray foreignLine; };
    const Case cases[] = {{"rotor.CalBal", "Versao=7\r\n"}, {"dois.BalDados", {}}, {"um.BalDados", {}}, {"relatorio.Dados", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = copy(c.name);
        const QByteArray original = readAll(path);
        // readAll also returns nothing on failure; without this check two failed reads would
        // compare equal below.
        ASSERT_FALSE(original.isEmpty());
        const QString fresh = dir.filePath(QStringLiteral("fresh") + QFileInfo(path).suffix());
        QString error;
        const QString suffix = QFileInfo(path).suffix();
        if (suffix == QLatin1String("CalBal")) {
            BF::CalBal v;
            ASSERT_TRUE(BF::loadCalBal(path, v, &error)) << error.toStdString();
            ASSERT_TRUE(BF::saveCalBal(path, v, &error));
            ASSERT_TRUE(BF::saveCalBal(fresh, v, &error));
        } else if (suffix == QLatin1String("BalDados")) {
            BF::BalDados v;
            ASSERT_TRUE(BF::loadBalDados(path, v, &error)) << error.toStdString();
            ASSERT_TRUE(BF::saveBalDados(path, v, &error));
            ASSERT_TRUE(BF::saveBalDados(fresh, v, &error));
        } else {
            BF::DadosAdicionais v;
            ASSERT_TRUE(BF::loadDados(path, v, &error)) << error.toStdString();
            ASSERT_TRUE(BF::saveDados(path, v, &error));
            ASSERT_TRUE(BF::saveDados(fresh, v, &error));
        }
        EXPECT_EQ(readAll(path), original);
        QByteArray expected = original;
        if (!c.foreignLine.isEmpty())
            expected.replace(c.foreignLine, QByteArray());
        EXPECT_EQ(readAll(fresh), expected);
    }
}

// A round trip still passes if reader and writer swap two fields in the same way. The literal
// values here tie the reader to the fixture's own text.
TEST_F(BalanceFilesTest, CalibrationFixtureReadsIntoEveryField)
{
    BF::CalBal v;
    ASSERT_TRUE(BF::loadCalBal(fixture("rotor.CalBal"), v));
    EXPECT_TRUE(v.Iso);
    EXPECT_FALSE(v.Gramas);
    // Weights and vectors are kept as text, comma included: "4,20" below would lose its last zero
    // if it went through a float.
    EXPECT_EQ(v.PesoRotor, QStringLiteral("120,5"));
    EXPECT_EQ(v.IsoG, QStringLiteral("2,5"));
    EXPECT_EQ(v.Medias, 3);   // the item index: "10" averages
    EXPECT_TRUE(v.Planos);
    // Must stop the test when unset, because the next line dereferences the optional.
    ASSERT_TRUE(v.RPMRef.has_value());
    EXPECT_FLOAT_EQ(*v.RPMRef, 1780.0f);
    EXPECT_EQ(v.Nome, QStringLiteral("Usina São João"));
    EXPECT_EQ(v.Peca, QStringLiteral("Ventilador exaustor"));
    EXPECT_EQ(v.Operador, QStringLiteral("José"));
    EXPECT_EQ(v.Obs, QStringLiteral("Mancal LA trocado\nRever em março"));
    EXPECT_EQ(v.Figura, QStringLiteral("C:\\Fotos\\ventilador.jpg"));
    EXPECT_EQ(v.Campos[0], (BF::CampoCliente{QStringLiteral("TAG-0042"), QStringLiteral("Tag")}));
    EXPECT_EQ(v.Campos[4].Titulo, QStringLiteral("Campo 5"));
    EXPECT_EQ(v.Vetores[BF::A1SM], QStringLiteral("4,20"));
    EXPECT_EQ(v.Vetores[BF::F2M2], QStringLiteral("168"));
    EXPECT_EQ(v.Massa[BF::PesoP1], QStringLiteral("12,5"));
    EXPECT_EQ(v.Massa[BF::DivP2], QStringLiteral("8"));
}

// Missing keys read as their defaults; the speed reference reads with either separator, and a
// text that is no number leaves it unset (the window keeps its reference).
TEST_F(BalanceFilesTest, DefaultsAndReference)
{
    // An unset ref differs from zero: "17x0" gives nullopt, while a missing key gives 0.0f, as
    // checked after the loop.
    struct Case { QChar sep; const char *text; std::optional<float> ref; };
    // The first two texts use the separator that is not the current one, and 1780.5 is exact in a
    // float, so plain equality is enough.
    const Case cases[] = {
        {QLatin1Char('.'), "1780,5", 1780.5f},
        {QLatin1Char(','), "1780.5", 1780.5f},
        {QLatin1Char('.'), "17x0", std::nullopt},
    };
    for (const Case &c : cases) {
        NumberFormat::setDecimalSeparator(c.sep);
        IniFile ini;
        ini.loadFromBytes(QByteArray("[Balanceamento]\r\nRPMRef=") + c.text + "\r\n");
        EXPECT_EQ(BF::readCalBal(ini).RPMRef, c.ref) << c.text;
    }
    const BF::CalBal d = BF::readCalBal(IniFile());
    EXPECT_TRUE(d.Iso);
    EXPECT_EQ(d.IsoG, QStringLiteral("6,3"));
    EXPECT_EQ(d.Medias, 1);
    EXPECT_TRUE(d.Planos);
    // Holds only if the optional has a value; nullopt would fail here.
    EXPECT_EQ(d.RPMRef, 0.0f);
    const BF::BalDados r = BF::readBalDados(IniFile());
    EXPECT_FALSE(r.UmPlano);
    EXPECT_FALSE(r.Miligramas);
    EXPECT_EQ(r.PlanoUsado, 1);
    IniFile zero;
    zero.loadFromBytes("[Dados]\r\nPlanoUsado=0\r\n");
    // A stored 0 reads as 2, unlike the missing key above, which reads as 1.
    EXPECT_EQ(BF::readBalDados(zero).PlanoUsado, 2);
}

TEST_F(BalanceFilesTest, SaveThenOpenRestoresEveryField)
{
    BF::CalBal c;
    c.Iso = false;
    c.Gmm = true;
    c.mg = true;
    c.PesoRotor = QStringLiteral("80");
    c.RPMRotor = QStringLiteral("3000");
    c.IsoG = QStringLiteral("6,3");
    c.PesoGramaP1 = QStringLiteral("1500");
    c.PesoGramaP2 = QStringLiteral("1400");
    c.Medias = 5;
    c.Planos = false;
    c.RPMRef = 2999.5f;
    c.Nome = QStringLiteral("Açúcar & Álcool");
    c.Peca = QStringLiteral("Rotor");
    c.Operador = QStringLiteral("Ana");
    // Mixes CRLF and LF on purpose: either break is stored as one #13.
    c.Obs = QStringLiteral("linha 1\r\nlinha 2\nlinha 3");
    c.Figura = QStringLiteral("/tmp/x.png");
    // Text and title differ in case, and the loops below give each index its own value ("1,5",
    // "2,5", ...), so a swapped key or index breaks the final comparison.
    for (int i = 0; i < 5; ++i)
        c.Campos[std::size_t(i)] = {QStringLiteral("t%1").arg(i), QStringLiteral("T%1").arg(i)};
    for (int i = 0; i < BF::VetorCampos; ++i)
        c.Vetores[std::size_t(i)] = QString::number(i + 1) + QStringLiteral(",5");
    for (int i = 0; i < BF::MassaCampos; ++i)
        c.Massa[std::size_t(i)] = QString::number(10 * i);
    const QString path = dir.filePath("a.CalBal");
    ASSERT_TRUE(BF::saveCalBal(path, c));
    // The observation's line breaks stay inside their value: no stray lines in the file.
    EXPECT_TRUE(readAll(path).contains("Obs=linha 1#13linha 2#13linha 3\r\n"));
    BF::CalBal back;
    ASSERT_TRUE(BF::loadCalBal(path, back));
    // Breaks come back as a plain LF, so the expected text is normalised before the structs are
    // compared.
    c.Obs = QStringLiteral("linha 1\nlinha 2\nlinha 3");
    EXPECT_EQ(back, c);

    BF::BalDados d;
    d.Cliente = QStringLiteral("Cliente");
    d.Obs = QStringLiteral("a\nb");
    // The floats in this struct have at most two decimals, as set in SetUp; the comparison after
    // loading is exact, so a digit lost in the text would show.
    d.RPMBalanceamento = 1200.25f;
    d.ResidualRotorKg = 7.96f;
    d.ResidualPlano = 397.89f;
    d.Gramas = {{1.5f, 2.5f}, {0.25f, 0.75f}, {3.0f, 4.0f}};
    // The third pair stays at its default because the section has no key to bring it back; a
    // non-zero value would be lost and the comparison would fail.
    d.Fase = {{10.0f, 20.0f}, {30.0f, 40.0f}, {}};
    d.gmm = {{100.0f, 200.0f}, {50.0f, 60.0f}, {397.89f, 397.89f}};
    d.ISOG = {{4.0f, 3.0f}, {1.0f, 0.5f}, {2.5f, 2.5f}};
    d.UmPlano = true;
    d.Miligramas = true;
    d.Campos[2] = {QStringLiteral("x"), QStringLiteral("y")};
    const QString rpath = dir.filePath("a.BalDados");
    ASSERT_TRUE(BF::saveBalDados(rpath, d));
    BF::BalDados rback;
    ASSERT_TRUE(BF::loadBalDados(rpath, rback));
    EXPECT_EQ(rback, d);
    // "Fase" carries no Ideal keys.
    IniFile ini;
    ASSERT_TRUE(ini.load(rpath));
    EXPECT_EQ(ini.keys(QStringLiteral("Fase")),
              (QStringList{"Inicial1", "Final1", "Inicial2", "Final2"}));
}

TEST_F(BalanceFilesTest, OnePlaneResultCarriesPlaneTwoZeros)
{
    BF::BalDados v;
    ASSERT_TRUE(BF::loadBalDados(fixture("um.BalDados"), v));
    EXPECT_TRUE(v.UmPlano);
    EXPECT_EQ(v.PlanoUsado, 1);
    EXPECT_FLOAT_EQ(v.Gramas.Final[0], 1.2f);
    EXPECT_FLOAT_EQ(v.Gramas.Final[1], 0.0f);
    EXPECT_FLOAT_EQ(v.ResidualPlano, 1609.6f);
    BF::BalDados two;
    ASSERT_TRUE(BF::loadBalDados(fixture("dois.BalDados"), two));
    EXPECT_FALSE(two.UmPlano);
    EXPECT_FLOAT_EQ(two.Fase.Final[1], 118.0f);
    EXPECT_FLOAT_EQ(two.ISOG.Ideal[1], 2.5f);
    EXPECT_FLOAT_EQ(two.RPMBalanceamento, 1779.0f);
    BF::DadosAdicionais extra;
    ASSERT_TRUE(BF::loadDados(fixture("relatorio.Dados"), extra));
    // Stops before the indexing below if an entry is missing.
    ASSERT_EQ(extra.size(), 3);
    EXPECT_EQ(extra[0], (QPair<QString, QString>{QStringLiteral("Ordem de Serviço"), QStringLiteral("OS 2231")}));
    EXPECT_EQ(extra[1].second, QStringLiteral("Márcia"));
}

// Opening reads only: the file keeps its bytes and time, and a missing file is reported, not made.
TEST_F(BalanceFilesTest, OpeningNeverWrites)
{
    const QString path = copy("rotor.CalBal");
    const QByteArray before = readAll(path);
    const QDateTime mtime = QFileInfo(path).lastModified();
    // A non-zero return makes the step fail with that errno, so a stray write is both reported and
    // stopped before it alters the file.
    AtomicWrite::setFaultHook([](AtomicWrite::Step, int, const QString &) -> int {
        ADD_FAILURE() << "opening wrote a file";
        return EIO;
    });
    BF::CalBal v;
    EXPECT_TRUE(BF::loadCalBal(path, v));
    EXPECT_EQ(readAll(path), before);
    // Catches a rewrite with identical bytes, which the comparison above would miss.
    EXPECT_EQ(QFileInfo(path).lastModified(), mtime);
    const QString missing = dir.filePath("nada.CalBal");
    QString error;
    EXPECT_FALSE(BF::loadCalBal(missing, v, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A save that fails at any step keeps the old file and says why.
TEST_F(BalanceFilesTest, FailedSaveKeepsOldFile)
{
    const QString path = copy("dois.BalDados");
    const QByteArray before = readAll(path);
    BF::BalDados v;
    ASSERT_TRUE(BF::loadBalDados(path, v));
    // Makes the new content differ from the old; otherwise a save that did replace the file would
    // still match the bytes in before.
    v.Cliente = QStringLiteral("outro");
    for (AtomicWrite::Step step : {AtomicWrite::Step::Open, AtomicWrite::Step::Write, AtomicWrite::Step::Sync,
                                   AtomicWrite::Step::Rename}) {
        // Steps other than the chosen one get 0 and really run: in the Rename pass the new content
        // has been written and synced, and just the replacement fails.
        AtomicWrite::setFaultHook([step](AtomicWrite::Step s, int, const QString &) { return s == step ? ENOSPC : 0; });
        QString error;
        EXPECT_FALSE(BF::saveBalDados(path, v, &error)) << int(step);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path), before);
    }
    // From here a failure has to come from the file's permissions, not from the hook.
    AtomicWrite::setFaultHook({});
    // A file that cannot be read is not replaced by one holding only the new keys.
    QFile(path).setPermissions(QFileDevice::WriteOwner);
    // A privileged user such as root can read the file despite its mode, so the check is skipped
    // there.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        QString error;
        EXPECT_FALSE(BF::saveBalDados(path, v, &error));
        // Read permission must return before readAll, which would otherwise give an empty array.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readAll(path), before);
    }
    // Restores the mode also when the block above was skipped.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
