#include "common/core/StoredPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StoredPath, SeparatorsAndRelativeForms)
{
    EXPECT_EQ(StoredPath::toStored(QStringLiteral("Fábrica/Linha 1/M.CFG9")),
              QStringLiteral("Fábrica\\Linha 1\\M.CFG9"));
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
    EXPECT_EQ(StoredPath::findExisting(base + QStringLiteral("/FABRICA/x")), base + QStringLiteral("/FABRICA/x"));
    EXPECT_EQ(StoredPath::findExisting(base + QStringLiteral("/fábrica/linha 1/MOTOR.cfg9")),
              base + QStringLiteral("/Fábrica/LINHA 1/Motor.CFG9"));
    EXPECT_EQ(StoredPath::findExisting(base + QStringLiteral("\\fábrica\\linha 1")),
              base + QStringLiteral("/Fábrica/LINHA 1"));

    // An exact match wins over another spelling that also exists.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/fábrica")));
    EXPECT_EQ(StoredPath::resolve(base, QStringLiteral("fábrica")), base + QStringLiteral("/fábrica"));
}
