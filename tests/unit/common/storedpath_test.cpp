/*
 * Checks the translation between paths as stored, with backslashes and perhaps other letter case,
 * and paths on the local disk. The later tests build small trees in a temporary folder, which is
 * deleted when the test ends, and resolve stored texts against them. Resolving corrects letter
 * case component by component, and the confined form also refuses a path that would leave the base
 * folder, whether by its text or through a link. A resolver reused for many paths must give the
 * same answers as separate calls.
 */
#include "common/core/StoredPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StoredPath, SeparatorsAndRelativeForms)
{
    EXPECT_EQ(StoredPath::toStored(QStringLiteral("Fábrica/Linha 1/M.CFG9")),
              QStringLiteral("Fábrica\\Linha 1\\M.CFG9"));
    // Reading accepts both separators mixed in one path; writing gives backslashes.
    EXPECT_EQ(StoredPath::fromStored(QStringLiteral("Fábrica\\Linha 1/M.CFG9")),
              QStringLiteral("Fábrica/Linha 1/M.CFG9"));

    struct Case { const char *base, *path, *stored; };
    const Case cases[] = {
        {"/d/Dados/", "/d/Dados/F/M.CFG9", "F\\M.CFG9"},
        {"/d/Dados", "/d/Dados/F/M.CFG9", "F\\M.CFG9"},
        {"\\d\\Dados\\", "/d/Dados/./F/../G/M.CFG9", "G\\M.CFG9"},
        {"/d/Dados/", "/d/DadosX/M.CFG9", ""},      // a sibling is outside
        {"/d/Dados/", "/d/Dados", ""},
        {"", "/d/Dados/M.CFG9", ""},
    };
    // The base counts with or without its final separator, and dots are folded first: F/../G
    // leaves G. An empty answer means not below the base, which covers the base itself and an
    // empty base. DadosX shows that the comparison must end at a folder boundary, since its text
    // also begins with /d/Dados.
    for (const Case &c : cases)
        EXPECT_EQ(StoredPath::relativeTo(QString::fromUtf8(c.base), QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.stored))
            << c.base << " " << c.path;
}

TEST(StoredPath, ResolvesLetterCaseAgainstTheDisk)
{
    QTemporaryDir tmp;
    const QString base = tmp.path();
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Fábrica/LINHA 1")));
    QFile f(base + QStringLiteral("/Fábrica/LINHA 1/Motor.CFG9"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // Stored as written on another system, with other letter case.
    EXPECT_EQ(StoredPath::resolve(base + QLatin1Char('/'), QStringLiteral("FÁBRICA\\linha 1\\motor.cfg9")),
              base + QStringLiteral("/Fábrica/LINHA 1/Motor.CFG9"));
    // Missing tail components are kept as given.
    EXPECT_EQ(StoredPath::resolve(base, QStringLiteral("fábrica\\Linha 1\\Canal 1\\V 1kHz 4k")),
              base + QStringLiteral("/Fábrica/LINHA 1/Canal 1/V 1kHz 4k"));
    // FABRICA lacks the accent, which is a different letter and not another case of á, so nothing
    // matches and the path comes back as given.
    EXPECT_EQ(StoredPath::findExisting(base + QStringLiteral("/FABRICA/x")), base + QStringLiteral("/FABRICA/x"));
    EXPECT_EQ(StoredPath::findExisting(base + QStringLiteral("/fábrica/linha 1/MOTOR.cfg9")),
              base + QStringLiteral("/Fábrica/LINHA 1/Motor.CFG9"));
    EXPECT_EQ(StoredPath::findExisting(base + QStringLiteral("\\fábrica\\linha 1")),
              base + QStringLiteral("/Fábrica/LINHA 1"));

    // An exact match wins over another spelling that also exists.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/fábrica")));
    // Fábrica and fábrica now stand side by side, which takes a case-sensitive file system;
    // ignoring case at once could pick either.
    EXPECT_EQ(StoredPath::resolve(base, QStringLiteral("fábrica")), base + QStringLiteral("/fábrica"));
}

TEST(StoredPath, PathsFromFilesStayBelowTheBase)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    // The base is a subfolder of the temporary one, so that fora can be a real folder outside it.
    const QString base = root + QStringLiteral("/Dados");
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Usina/Motor")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/fora/M")));
    // Links below the base: one out, one back inside, one dangling.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/fora"), base + QStringLiteral("/Usina/saida")));
    // QFile::link takes the target first and the link's name second.
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/Usina/Motor"), base + QStringLiteral("/atalho")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/nada"), base + QStringLiteral("/Usina/solto")));

    struct Case { QString stored; QString expected; };   // expected empty: refused
    const QString motor = base + QStringLiteral("/Usina/Motor");
    // Dots are folded as text, so the missing x before .. does no harm, and an empty text means
    // the base itself. A path through atalho keeps the link's name instead of its target. Climbing
    // above the base is refused even when the path comes back in, as in ../Dados/Usina. Drive
    // letters, double leading separators and a tab inside a name are refused too, and so is a
    // dangling link whose target would lie outside.
    const Case cases[] = {
        {QStringLiteral("usina\\MOTOR\\Cfg"), motor + QStringLiteral("/Cfg")},
        {QStringLiteral("\\Usina\\Motor"), motor},
        {QStringLiteral("Usina/./x/../Motor"), motor},
        {QString(), base},
        {base + QStringLiteral("/Usina/Motor/C"), motor + QStringLiteral("/C")},
        {QStringLiteral("atalho\\C"), base + QStringLiteral("/atalho/C")},
        {QStringLiteral("..\\fora\\M"), QString()},
        {QStringLiteral("Usina\\..\\..\\fora\\M"), QString()},
        {QStringLiteral("Usina\\Motor\\..\\..\\..\\..\\fora"), QString()},
        {QStringLiteral("../Dados/Usina"), QString()},
        {QStringLiteral(".."), QString()},
        {root + QStringLiteral("/fora/M"), QString()},
        {QStringLiteral("/etc"), QString()},
        {QStringLiteral("C:\\Dados\\Usina"), QString()},
        {QStringLiteral("c:Usina"), QString()},
        {QStringLiteral("\\\\servidor\\share\\M"), QString()},
        {QStringLiteral("//servidor/share"), QString()},
        {QStringLiteral("Usina\\saida\\M"), QString()},
        {QStringLiteral("Usina\\saida"), QString()},
        {QStringLiteral("Usina\\solto\\novo"), QString()},
        {QStringLiteral("Usina\\Mo\ttor"), QString()},
    };
    for (const Case &c : cases) {
        const StoredPath::Inside r = StoredPath::resolveInside(base, c.stored);
        EXPECT_EQ(r.path, c.expected) << c.stored.toStdString();
        // A result holds either a path or a reason for refusal: ok() goes with a filled path and
        // an empty refusal.
        EXPECT_EQ(r.ok(), !c.expected.isEmpty()) << c.stored.toStdString();
        EXPECT_EQ(r.refusal.isEmpty(), r.ok());
    }
    // The base reached through a link of its own still holds its folders.
    ASSERT_TRUE(QFile::link(base, root + QStringLiteral("/base-link")));
    EXPECT_TRUE(StoredPath::resolveInside(root + QStringLiteral("/base-link"), QStringLiteral("Usina\\Motor")).ok());
    // DadosX shares the text of the base but is a sibling; Usina is relative and is not completed
    // with the base here.
    EXPECT_FALSE(StoredPath::isInside(base, root + QStringLiteral("/DadosX")));
    EXPECT_FALSE(StoredPath::isInside(base, QStringLiteral("Usina")));
}

// One resolver answers a whole list (a route's points) as each path alone would be answered,
// in any order and asked twice: what it learnt of a folder (missing, in another letter case,
// a link out) holds for every later path through it.
TEST(StoredPath, OneResolverAnswersAListAsEachPathAlone)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    const QString base = root + QStringLiteral("/Dados");
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Usina/Motor")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/fora")));
    // chave really exists outside, so its refusal below cannot come from a missing file.
    for (const QString &f : {base + QStringLiteral("/Usina/Motor/Ponto.CFG9"), root + QStringLiteral("/fora/chave")}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/fora"), base + QStringLiteral("/Usina/saida")));
    // Here atalho points to Usina, one level higher than in the test before.
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/Usina"), base + QStringLiteral("/atalho")));

    const QString motor = base + QStringLiteral("/Usina/Motor");
    struct Case { QString stored; QString expected; };   // expected empty: refused
    // The order matters. ponto has no extension, matches no file and is kept as written; that miss
    // must not spoil PONTO.cfg9 two rows later, which has to find Ponto.CFG9. Likewise the refusal
    // of saida must still hold when it is reached as SAIDA or by way of Motor\\.. later on. The
    // row ending in Ponto.CFG9\\x goes on below a plain file, and the rest is kept as given.
    const Case cases[] = {
        {QStringLiteral("usina\\motor\\ponto"), motor + QStringLiteral("/ponto")},
        {QStringLiteral("Usina\\saida\\chave"), QString()},
        {QStringLiteral("USINA\\MOTOR\\PONTO.cfg9"), motor + QStringLiteral("/Ponto.CFG9")},
        {QStringLiteral("Usina\\Motor\\Ponto.CFG9"), motor + QStringLiteral("/Ponto.CFG9")},
        {QStringLiteral("usina\\SAIDA"), QString()},
        {QStringLiteral("Usina\\Motor\\..\\saida\\chave"), QString()},
        {QStringLiteral("atalho\\Motor\\Ponto.CFG9"), base + QStringLiteral("/atalho/Motor/Ponto.CFG9")},
        {QStringLiteral("Nova\\Pasta\\P"), base + QStringLiteral("/Nova/Pasta/P")},
        {QStringLiteral("Usina\\Motor\\Ponto.CFG9\\x"), motor + QStringLiteral("/Ponto.CFG9/x")},
        {QStringLiteral("..\\fora\\chave"), QString()},
    };
    // Made once, outside both loops, so that the second pass meets whatever was learnt in the
    // first. The tree is complete by now and is not changed afterwards, so remembered folders stay
    // true.
    StoredPath::Resolver resolver(base);
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case &c : cases) {
            const StoredPath::Inside r = resolver.resolve(c.stored);
            EXPECT_EQ(r.path, c.expected) << pass << " " << c.stored.toStdString();
            EXPECT_EQ(r.ok(), !c.expected.isEmpty()) << pass << " " << c.stored.toStdString();
            // Asks the same resolver again at once and compares it with the free function, which
            // is given just the base and this one path.
            EXPECT_EQ(resolver.resolve(c.stored).path, StoredPath::resolveInside(base, c.stored).path);
        }
    }
}
