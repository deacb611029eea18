// Where a shipped file (the manuals, the bearing data) is found: beside the program first, then
// in the data folder that an installation lays out relative to the program's folder.
#include "platform/core/io/ProgramData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void put(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(ProgramData, BesideTheProgramThenTheInstalledDataFolder)
{
    EXPECT_EQ(ProgramData::dataFolderFromProgram(), QStringLiteral("../share/zuno"));

    struct Case
    {
        const char *name;
        bool beside, installed, folderBeside;
        const char *expected;   // relative to the prefix; empty: not found
    };
    const Case cases[] = {
        {"only beside the program", true, false, false, "bin/Manual 1.pdf"},
        {"only in the data folder", false, true, false, "share/zuno/Manual 1.pdf"},
        {"both: beside wins", true, true, false, "bin/Manual 1.pdf"},
        {"neither", false, false, false, ""},
        {"a folder of that name beside is no file", false, true, true, "share/zuno/Manual 1.pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (c.beside)
            put(bin + QStringLiteral("/Manual 1.pdf"));
        if (c.installed)
            put(prefix.filePath(QStringLiteral("share/zuno/Manual 1.pdf")));
        if (c.folderBeside)
            QDir().mkpath(bin + QStringLiteral("/Manual 1.pdf"));
        const QString expected = *c.expected ? prefix.filePath(QString::fromLatin1(c.expected)) : QString();
        EXPECT_EQ(ProgramData::locate(QStringLiteral("Manual 1.pdf"), bin), expected);
        // A trailing separator on the program folder changes nothing; no name finds nothing.
        EXPECT_EQ(ProgramData::locate(QStringLiteral("Manual 1.pdf"), bin + QLatin1Char('/')), expected);
        EXPECT_TRUE(ProgramData::locate(QString(), bin).isEmpty());
    }
}
