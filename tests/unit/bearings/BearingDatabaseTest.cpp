// The bearing data file: maker list and counts, search with its normalisation and maker
// filter, decoding of the codes, and the file left as it was.
#include "channels/core/bearings/BearingDatabase.h"
#include "platform/core/json/JsonFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

namespace {

// Mixed line ends, a last line without one, the maker key "abc" in two cases, three ways of
// writing one model, an element count "0", the code "0;0", a code past 65,535 and
// Windows-1252 characters (0xE7 "ç", 0xE3 "ã").
QByteArray fixture()
{
    QByteArray b;
    b += "ABC\t6205 2Z\t9\t05a\t0K\\\t0iW\t1RY\r\n";
    b += "XYZ\t6205-2Z\t9\t05b\t0K]\t0iX\t1RZ\n";
    b += "abc\t6205/2Z\t0\t0;0\t?00\too0\t\r\n";
    b += "XYZ\tNU 312 \xE7\xE3o\t14\t000\t0\t0x0\t1\n";
    b += "\r\n";
    b += "QRS\t6305-ZZ\t8\t05a\t0K\\\t0iW\t1RY";   // the last line, without a line end
    return b;
}

BearingDatabase loaded()
{
    BearingDatabase db;
    db.loadBytes(fixture());
    return db;
}

std::vector<QString> models(const std::vector<BearingDatabase::Row> &rows)
{
    std::vector<QString> out;
    for (const auto &r : rows)
        out.push_back(r.model);
    return out;
}

} // namespace

TEST(BearingDatabase, MakersAreGroupedByUpperCaseKeyWithCounts)
{
    const BearingDatabase db = loaded();
    EXPECT_EQ(db.lineCount(), 5);
    EXPECT_EQ(db.makerItems(QStringLiteral("Todos")),
              (QStringList{"Todos (5)", "ABC (2)", "QRS (1)", "XYZ (2)"}));
    EXPECT_EQ(BearingDatabase::makerKeyOfItem(0, QStringLiteral("Todos (5)")), QString());
    EXPECT_EQ(BearingDatabase::makerKeyOfItem(1, QStringLiteral("abc (2)")), QStringLiteral("ABC"));
}

TEST(BearingDatabase, Searches)
{
    const BearingDatabase db = loaded();
    struct Case {
        const char *text;
        const char *maker;
        std::vector<QString> found;
    } cases[] = {
        {"6205-2z", "", {"6205 2Z", "6205-2Z", "6205/2Z"}},
        {"62052Z", "", {"6205 2Z", "6205-2Z", "6205/2Z"}},
        {" - -  ", "", {}},
        {"", "", {}},
        {"6205", "ABC", {"6205 2Z", "6205/2Z"}},      // the key matches "abc" too
        {"6205", "xyz", {"6205-2Z"}},
        {"6305", "", {"6305-ZZ"}},                   // the last line is searched
        {"(zz)", "QRS", {"6305-ZZ"}},
        {"NU312Ç", "", {"NU 312 \u00E7\u00E3o"}},    // the case of accented letters is ignored
        {"7000", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(models(db.search(QString::fromUtf8(c.text), QString::fromUtf8(c.maker))), c.found);
    }
}

TEST(BearingDatabase, DecodesCodes)
{
    struct Case {
        const char *code;
        int value;
    } cases[] = {
        {"0;0", 704},          // 4096 x 0 + 64 x 11 + 0
        {"000", 0},
        {"00?", 15},
        {"05a", 5 * 64 + 49},
        {"1RY", 4096 + 34 * 64 + 41},
        {"?00", 15 * 4096},
        {"o00", (63 * 4096) & 0xFFFF},   // past 65,535: taken as a 16-bit number
        {"ooo", 262143 & 0xFFFF},
        {"0", 0},              // too short: no code
        {"", 0},
        {"0x0", 0},            // a character past "o"
        {"0/0", 0},            // a character before "0"
        {"05a9", 5 * 64 + 49}, // characters past the third are ignored
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(BearingDatabase::decodeCode(QString::fromLatin1(c.code)), c.value);
    }
}

TEST(BearingDatabase, RowsBecomeBearings)
{
    const BearingDatabase db = loaded();
    const auto rows = db.search(QStringLiteral("6205/2Z"), QStringLiteral("ABC"));
    ASSERT_EQ(rows.size(), 2u);
    const BearingDatabase::Row &unknown = rows[1];
    EXPECT_EQ(BearingDatabase::elementsText(unknown.elements), QStringLiteral("?"));
    const TRol r = BearingDatabase::toRol(unknown);
    EXPECT_EQ(r.Marca.text(), QStringLiteral("abc"));
    EXPECT_EQ(r.QtEle, 0);
    EXPECT_EQ(r.FTF, 704);
    EXPECT_EQ(r.BSF, 15 * 4096);
    EXPECT_EQ(r.BPFI, 0);   // an empty field

    BearingDatabase::Row longRow{QStringLiteral("ABCDE"), QStringLiteral("A-MODEL-LONGER-THAN-15"), QStringLiteral("?"),
                                 {}};
    const TRol cut = BearingDatabase::toRol(longRow);
    EXPECT_EQ(cut.Marca.text(), QStringLiteral("ABC"));
    EXPECT_EQ(cut.Tipo.text(), QStringLiteral("A-MODEL-LONGER-"));
    EXPECT_EQ(cut.QtEle, 0);   // "?" is not a number
}

TEST(BearingDatabase, FileIsFoundInAnyCaseAndLeftUntouched)
{
    QTemporaryDir program, data;
    ASSERT_TRUE(program.isValid() && data.isValid());
    const QString path = QDir(program.path()).filePath(QStringLiteral("zunor.DLL"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixture());
    }
    const QDateTime before = QFileInfo(path).lastModified();
    QThread::msleep(20);
    EXPECT_EQ(BearingDatabase::locate(program.path(), {data.path()}), path);

    BearingDatabase db;
    ASSERT_TRUE(db.load(path));
    EXPECT_EQ(db.lineCount(), 5);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fixture());
    EXPECT_EQ(QFileInfo(path).lastModified(), before);

    // Not beside the program: the data folder; nowhere: nothing, and an empty database.
    const QString inData = QDir(data.path()).filePath(QStringLiteral("ZUNOR.dll"));
    ASSERT_TRUE(QFile::copy(path, inData));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(BearingDatabase::locate(program.path(), {data.path()}), inData);
    ASSERT_TRUE(QFile::remove(inData));
    EXPECT_EQ(BearingDatabase::locate(program.path(), {data.path()}), QString());
    EXPECT_FALSE(db.load(QString()));
    EXPECT_FALSE(db.isLoaded());
    EXPECT_EQ(db.lineCount(), 0);
}

// The shipped file holds the bearings of published geometry with their published factors,
// and otherwise only example entries that say so (maker "EXM", model "EXEMPLO ...").
TEST(BearingDatabase, ShippedFileHoldsPublishedBearingsAndMarkedExamples)
{
    BearingDatabase db;
    ASSERT_TRUE(db.load(QStringLiteral(ZUNO_SOURCE_DIR "/resources/bearings/ZUNOR.dll")));
    struct Published
    {
        const char *model;
        int balls, ftf, bsf, bpfo, bpfi;   // factors x 1000 (BSF: ball spin, once)
    };
    for (const Published &p : {Published{"6205-2RS JEM", 9, 398, 2357, 3585, 5415},
                               Published{"6203-2RS JEM", 8, 382, 1994, 3053, 4947}}) {
        SCOPED_TRACE(p.model);
        const auto rows = db.search(QString::fromLatin1(p.model), QStringLiteral("SKF"));
        ASSERT_EQ(rows.size(), 1u);
        const TRol r = BearingDatabase::toRol(rows[0]);
        EXPECT_EQ(r.QtEle, p.balls);
        EXPECT_NEAR(r.FTF, p.ftf, 1);
        EXPECT_NEAR(r.BSF, p.bsf, 1);
        EXPECT_NEAR(r.BPFO, p.bpfo, 1);
        EXPECT_NEAR(r.BPFI, p.bpfi, 1);
    }
    int examples = 0;
    for (const BearingDatabase::Maker &m : db.makers()) {
        if (m.key == QLatin1String("SKF"))
            continue;
        EXPECT_EQ(m.key, QStringLiteral("EXM"));
        examples += m.count;
    }
    EXPECT_EQ(int(db.search(QStringLiteral("EXEMPLO"), QStringLiteral("EXM")).size()), examples);
}

// The demo's configurations name only bearings whose factors have a source: those of the shipped
// file with its factors, or entries marked as examples (maker "EXM", model "EXEMPLO...").
TEST(BearingDatabase, DemoNamesOnlyShippedOrExampleBearings)
{
    BearingDatabase db;
    ASSERT_TRUE(db.load(QStringLiteral(ZUNO_SOURCE_DIR "/resources/bearings/ZUNOR.dll")));
    const QDir demo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01"));
    const QStringList files = demo.entryList({QStringLiteral("*.CFG9")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int named = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const JsonFile::ReadResult r = JsonFile::read(demo.filePath(name));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        std::function<void(const Json &)> walk = [&](const Json &j) {
            if (j.is_object()) {
                const Json *makers = JsonFile::member(j, "Marca");
                const Json *models = JsonFile::member(j, "Tipo");
                if (makers && models && makers->is_array() && models->is_array()) {
                    ASSERT_EQ(makers->size(), models->size());
                    for (std::size_t i = 0; i < makers->size(); ++i) {
                        const QString maker = JsonFile::toQString((*makers)[i]);
                        const QString model = JsonFile::toQString((*models)[i]);
                        ++named;
                        if (maker == QLatin1String("EXM")) {
                            EXPECT_TRUE(model.startsWith(QLatin1String("EXEMPLO"))) << model.toStdString();
                            continue;
                        }
                        // A shipped bearing with the shipped factors.
                        bool found = false;
                        for (const auto &row : db.search(model, maker)) {
                            const TRol r = BearingDatabase::toRol(row);
                            if (r.Tipo.text() != model)
                                continue;
                            found = true;
                            const std::pair<const char *, int> factors[] = {
                                {"QtEle", r.QtEle}, {"FTF", r.FTF}, {"BSF", r.BSF}, {"BPFO", r.BPFO}, {"BPFI", r.BPFI}};
                            for (const auto &[key, value] : factors) {
                                const Json *list = JsonFile::member(j, key);
                                ASSERT_TRUE(list && list->is_array() && list->size() > i) << key;
                                EXPECT_NEAR((*list)[i].get<double>(), value, 1) << model.toStdString() << " " << key;
                            }
                        }
                        EXPECT_TRUE(found) << maker.toStdString() << " " << model.toStdString();
                    }
                }
                for (const auto &item : j.items())
                    walk(item.value());
            } else if (j.is_array()) {
                for (const Json &item : j)
                    walk(item);
            }
        };
        walk(r.value);
    }
    EXPECT_GT(named, 0);
}
