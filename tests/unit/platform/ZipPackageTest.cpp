// The ZIP package written from scratch and read by another reader, names that would leave the
// folder a package is unpacked into, and declared sizes refused before anything is unpacked.

#include "platform/core/grid/ZipPackage.h"
#include "tests/support/XlsxDump.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using grid::ZipPackage;

TEST(ZipPackage, WrittenPackageReadsBackHereAndInAnotherReader)
{
    QByteArray picture;
    for (int i = 0; i < 1024; ++i)
        picture += char(i * 37);
    const QByteArray xml = QByteArray("<Types>") + QByteArray(5000, ' ') + "</Types>";
    QByteArray bytes;
    QString why;
    ASSERT_TRUE(ZipPackage::write({{QStringLiteral("[Content_Types].xml"), xml},
                                   {QStringLiteral("word/média/ç.png"), picture, true},
                                   {QStringLiteral("vazio.xml"), QByteArray()}},
                                  bytes, &why))
        << why.toStdString();

    ZipPackage zip;
    ASSERT_TRUE(zip.parse(bytes, &why)) << why.toStdString();
    ASSERT_EQ(zip.entries().size(), 3u);
    EXPECT_EQ(zip.entries()[0].method, 8);
    EXPECT_EQ(zip.entries()[1].method, 0);
    QByteArray back;
    ASSERT_TRUE(zip.content(zip.find(QStringLiteral("WORD/MÉDIA/Ç.PNG")), 1 << 20, back, &why)) << why.toStdString();
    EXPECT_EQ(back, picture);
    ASSERT_TRUE(zip.content(0, 1 << 20, back, &why)) << why.toStdString();
    EXPECT_EQ(back, xml);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.zip"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    // Names in order with the UTF-8 flag where needed, stored and deflated as asked, dated at the
    // earliest ZIP time, every CRC right.
    QString error;
    EXPECT_TRUE(runPython(QStringLiteral(R"PY(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
i = z.infolist()
assert [x.filename for x in i] == ["[Content_Types].xml", "word/média/ç.png", "vazio.xml"], i
assert [x.compress_type for x in i] == [8, 0, 8], i
assert [bool(x.flag_bits & 0x800) for x in i] == [False, True, False], i
assert all(x.date_time == (1980, 1, 1, 0, 0, 0) for x in i), i
assert z.read("word/média/ç.png") == bytes((n * 37) % 256 for n in range(1024))
assert z.read("vazio.xml") == b""
)PY"),
                          {path}, &error))
        << error.toStdString();
}

TEST(ZipPackage, NamesThatLeaveTheFolder)
{
    struct Case
    {
        const char *name;
        bool leaves;
    };
    for (const Case &c : {Case{"xl/workbook.xml", false}, Case{"a..b/..c", false}, Case{"..x", false}, Case{"./a", false},
                          Case{"../a", true}, Case{"xl/../../a", true}, Case{"xl/..", true}, Case{"..", true},
                          Case{"xl\\..\\a", true}, Case{"/etc/passwd", true}, Case{"\\a", true}, Case{"C:a", true}}) {
        EXPECT_EQ(ZipPackage::leavesFolder(c.name), c.leaves) << c.name;
    }
}

TEST(ZipPackage, DeclaredSizeIsCheckedBeforeUnpacking)
{
    QByteArray bytes;
    ASSERT_TRUE(ZipPackage::write({{QStringLiteral("a.xml"), QByteArray(1000, 'a')}}, bytes, nullptr));
    // The size in the central record says 2 MB; the few packed bytes cannot hold that.
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    ASSERT_GT(central, 0);
    const quint32 lie = 2'000'000;
    for (int i = 0; i < 4; ++i)
        bytes[central + 24 + i] = char((lie >> (8 * i)) & 0xff);
    ZipPackage zip;
    ASSERT_TRUE(zip.parse(bytes, nullptr));
    QByteArray out;
    QString why;
    EXPECT_FALSE(zip.content(0, 1 << 20, out, &why));
    EXPECT_EQ(why, QStringLiteral("pacote grande demais"));
    EXPECT_FALSE(zip.content(0, 1 << 30, out, &why));
    EXPECT_EQ(why, QStringLiteral("pacote zip danificado"));
    EXPECT_TRUE(out.isEmpty());
}

// Some writers pad a package to a block size. A package only read skips the padding; one that is
// extended refuses it, as it could not be written back with every byte as it was.
TEST(ZipPackage, BytesAfterTheEndAreSkippedOnlyWhenAsked)
{
    QByteArray bytes;
    ASSERT_TRUE(ZipPackage::write({{QStringLiteral("a.xml"), "<a/>"}}, bytes, nullptr));
    bytes += QByteArray(10240 - bytes.size(), '\0');
    ZipPackage zip;
    QString why;
    EXPECT_FALSE(zip.parse(bytes, &why));
    EXPECT_EQ(why, QStringLiteral("não é um pacote zip"));
    ASSERT_TRUE(zip.parse(bytes, &why, ZipPackage::Trailing::Skip)) << why.toStdString();
    QByteArray out;
    ASSERT_TRUE(zip.content(zip.find(QStringLiteral("a.xml")), 100, out, &why)) << why.toStdString();
    EXPECT_EQ(out, "<a/>");
}
