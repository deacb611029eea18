/*
 * Turns Json documents into text and back, in memory with dump and parse and on disk with save and
 * read, then takes single values out with getters that fall back to a default. Output is pure
 * ASCII, while input may also be UTF-8 or Windows-1252. File failures arrive as a status or an
 * error text that names the file, and the old file has to survive a failed write. One test plays a
 * full disk through the fault hook of AtomicWrite and must clear it before anything else is
 * written.
 */
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(JsonFile, DumpIsIndentedAsciiInKeyOrder)
{
    Json doc;
    // Members keep the order in which they are added, so "Zeta" stays ahead of "Alfa"; a type that
    // sorts its keys would fail here.
    doc["Opções"] = "ação";
    doc["Zeta"] = Json::array({1, -2, 2.5, true, nullptr, "a\"b\\c/d\te\r\n\x01"});
    doc["Alfa"] = Json::object();
    doc["Vazio"] = Json::array();
    doc["Canais"] = Json::array({Json{{"Nome", "Mancal LOA"}, {"Numero_do_Canal", 3}}});

    const std::string expected =
        "{\r\n"
        "  \"Op\\u00e7\\u00f5es\": \"a\\u00e7\\u00e3o\",\r\n"
        "  \"Zeta\": [\r\n"
        "    1,\r\n"
        "    -2,\r\n"
        "    2.5,\r\n"
        "    true,\r\n"
        "    null,\r\n"
        "    \"a\\\"b\\\\c/d\\te\\r\\n\\u0001\"\r\n"
        "  ],\r\n"
        "  \"Alfa\": {},\r\n"
        "  \"Vazio\": [],\r\n"
        "  \"Canais\": [\r\n"
        "    {\r\n"
        "      \"Nome\": \"Mancal LOA\",\r\n"
        "      \"Numero_do_Canal\": 3\r\n"
        "    }\r\n"
        "  ]\r\n"
        "}";
    EXPECT_EQ(JsonFile::dump(doc), expected);

    const JsonFile::ReadResult back = JsonFile::parse(QByteArray::fromStdString(expected));
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(back.value, doc);
    EXPECT_EQ(back.value.begin().key(), "Opções");   // order kept on reading too
}

TEST(JsonFile, EveryCharacterOutsideAsciiIsEscaped)
{
    struct Case { std::string text; std::string escaped; };
    // The pair follows from U+1F600 less 0x10000, which is 0xF600: the upper ten bits, 0x3D, are
    // added to 0xD800 and the lower ten, 0x200, to 0xDC00. "a\xFF" is a literal of its own because
    // the b would otherwise belong to the hex escape.
    const Case cases[] = {
        {"Opções", "\"Op\\u00e7\\u00f5es\""},
        {"€", "\"\\u20ac\""},
        {"\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},             // beyond the BMP: a surrogate pair
        {"\x7F", "\"\\u007f\""},
        {"a\xFF" "b", "\"a\\ufffdb\""},                         // a stray byte cannot leave the writer raw
    };
    for (const Case &c : cases) {
        const std::string out = JsonFile::dump(Json(c.text));
        EXPECT_EQ(out, c.escaped) << c.text;
        // Without the cast, a byte of 0x80 or more is negative where char is signed and would
        // pass.
        for (char ch : out)
            EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << c.text;
    }
    const JsonFile::ReadResult r = JsonFile::parse("\"\\ud83d\\ude00\\u00e7\"");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.get<std::string>(), "\xF0\x9F\x98\x80\xC3\xA7");
}

TEST(JsonFile, FloatsAreTheShortestTextThatReadsBack)
{
    struct Case { double value; const char *text; };
    // A whole number keeps ".0" so that it reads back as a float, not an integer. JSON has no NaN
    // or infinity, so both become null.
    const Case cases[] = {
        {0.1, "0.1"}, {45000.0, "45000.0"}, {-0.0, "-0.0"}, {1e20, "1e+20"}, {1.5e-7, "1.5e-07"},
        {45356.297326388889, "45356.29732638889"}, {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JsonFile::dump(Json(c.value)), c.text) << c.text;

    // The smallest and the largest positive double are among these. The comparison is exact, as
    // digits may be dropped only while the text still gives the same double.
    for (double v : {0.1, 1.0 / 3.0, 45356.297326388889, 5e-324, 1.7976931348623157e308, 123456789.125}) {
        const JsonFile::ReadResult r = JsonFile::parse(QByteArray::fromStdString(JsonFile::dump(Json(v))));
        ASSERT_TRUE(r.ok());
        EXPECT_TRUE(r.value.is_number_float());
        EXPECT_EQ(r.value.get<double>(), v);
    }
}

TEST(JsonFile, ReadingFilesOfEveryKind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Hand-edited in a single-byte editor: read as Windows-1252.
    ASSERT_TRUE(writeAll(dir.filePath("1252.json"), "{\"Nome\": \"M\xe1quina\"}"));
    JsonFile::ReadResult r = JsonFile::read(dir.filePath("1252.json"));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(JsonFile::str(r.value, "Nome"), QStringLiteral(u"Máquina"));

    ASSERT_TRUE(writeAll(dir.filePath("bom.json"), "\xEF\xBB\xBF{\"a\": 1}"));
    EXPECT_TRUE(JsonFile::read(dir.filePath("bom.json")).ok());

    // Brackets inside texts do not count as nesting; moderate nesting reads and writes.
    const QByteArray bracketsInText = "{\"a\": \"\\\"" + QByteArray(5000, '[') + "\"}";
    // The escaped quote must not end the text, or the 5000 brackets after it would count as
    // nesting.
    EXPECT_TRUE(JsonFile::parse(bracketsInText).ok());
    // 500 levels are accepted, the 100000 further down are not, so the limit lies between the two.
    r = JsonFile::parse(QByteArray(500, '[') + QByteArray(500, ']'));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(JsonFile::parse(QByteArray::fromStdString(JsonFile::dump(r.value))).value, r.value);

    r = JsonFile::read(dir.filePath("nao-existe.json"));
    EXPECT_EQ(r.status, JsonFile::Status::Missing);

    r = JsonFile::read(dir.path());
    EXPECT_EQ(r.status, JsonFile::Status::Unreadable);
    EXPECT_TRUE(r.error.contains(QDir::toNativeSeparators(dir.path())));

    // A damaged file is reported with its name and stays as it was; it can be copied aside.
    const QByteArray damaged = "{\"Data\": [[\"45356,5\", true,";
    const QString path = dir.filePath("Hist.HST9");
    // A text cut short, an empty file, two documents in a row and nesting that is too deep.
    for (const QByteArray &bytes : {damaged, QByteArray(), QByteArray("{} {}"), QByteArray(100000, '[')
                                    + QByteArray(100000, ']')}) {
        ASSERT_TRUE(writeAll(path, bytes));
        r = JsonFile::read(path);
        EXPECT_EQ(r.status, JsonFile::Status::Damaged) << bytes.left(40).constData();
        EXPECT_TRUE(r.error.contains("Hist.HST9")) << r.error.toStdString();
        EXPECT_TRUE(r.value.is_null());
        EXPECT_EQ(readAll(path), bytes);
    }
    ASSERT_TRUE(writeAll(path, damaged));
    QString error;
    // An empty suffix stands for ".damaged", with a number from 2 on once that name is taken, so
    // earlier copies stay. A suffix given by the caller names one file, which is overwritten.
    EXPECT_EQ(JsonFile::copyAside(path, QString(), &error), path + ".damaged");
    EXPECT_EQ(JsonFile::copyAside(path, QString(), &error), path + ".damaged2");
    EXPECT_EQ(JsonFile::copyAside(path, ".bak", &error), path + ".bak");
    EXPECT_EQ(JsonFile::copyAside(path, ".bak", &error), path + ".bak");   // an older copy is replaced
    for (const QString &p : {path, path + ".damaged", path + ".damaged2", path + ".bak"})
        EXPECT_EQ(readAll(p), damaged) << p.toStdString();
    EXPECT_TRUE(JsonFile::copyAside(dir.filePath("nao-existe.json"), QString(), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    // A copy that cannot be written (a full disk) keeps the older copy under that name.
    ASSERT_TRUE(writeAll(path, "{\"novo\": 1}"));
    // The hook returns an errno value to make a step fail and 0 to let it go on.
    AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &) {
        return step == AtomicWrite::Step::Write ? ENOSPC : 0;
    });
    error.clear();
    EXPECT_TRUE(JsonFile::copyAside(path, ".bak", &error).isEmpty());
    // Left in place, the hook would also fail later writes that go through AtomicWrite.
    AtomicWrite::setFaultHook({});
    EXPECT_TRUE(error.contains("Hist.HST9.bak")) << error.toStdString();
    EXPECT_EQ(readAll(path + ".bak"), damaged);
}

TEST(JsonFile, SaveIsAtomic)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Json doc = {{"Config", "Máquina\\Ponto.CFG9"}, {"Result", ""}, {"Start", false}};

    const QString path = dir.filePath("Command.json");
    QString error;
    ASSERT_TRUE(JsonFile::save(path, doc, &error)) << error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray::fromStdString(JsonFile::dump(doc)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Command.json"});   // no temporary left

    // Failing saves name the file and keep the old one.
    const QByteArray old = "{\"old\": true}";
    const QString readOnly = dir.filePath("somente-leitura");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(writeAll(readOnly + "/a.json", old));
    // 250 + 5 = 255 characters is the longest name many file systems take, so the file itself can
    // be made but not a temporary one with a longer name.
    const QString longName = dir.filePath(QString(250, u'j') + ".json");
    ASSERT_TRUE(writeAll(longName, old));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    QStringList targets{dir.filePath("sem-pasta/a.json"), longName};
    if (!QFileInfo(readOnly).isWritable())
        targets.append(readOnly + "/a.json");
    for (const QString &target : targets) {
        error.clear();
        EXPECT_FALSE(JsonFile::save(target, doc, &error)) << target.toStdString();
        EXPECT_TRUE(error.contains(QFileInfo(target).fileName())) << error.toStdString();
        if (QFileInfo::exists(target)) {
            EXPECT_EQ(readAll(target), old);
        }
    }
    // Gives back the right to delete the file inside, which QTemporaryDir needs when it clears the
    // folder.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(JsonFile, GuardedGetters)
{
    const Json obj = JsonFile::parse(R"({"f": 1.5, "i": 3, "neg": -4, "big": 1e12, "u": 4000000000,
        "tc": "1,5", "tp": " 2.25 ", "tbad": "abc", "tempty": "", "b": true, "n": null, "o": {}, "s": "texto"})").value;
    ASSERT_TRUE(obj.is_object());

    struct NumCase { const char *key; double expected; };
    // Numbers stored as text count, with comma or point and with blanks around them, but true is
    // not taken as 1. No value in obj is 9, so a 9 is sure to be the default.
    for (const NumCase &c : {NumCase{"f", 1.5}, {"i", 3}, {"neg", -4}, {"tc", 1.5}, {"tp", 2.25}, {"tbad", 9},
                             {"tempty", 9}, {"b", 9}, {"n", 9}, {"o", 9}, {"missing", 9}})
        EXPECT_DOUBLE_EQ(JsonFile::num(obj, c.key, 9), c.expected) << c.key;

    struct IntCase { const char *key; int expected; };
    // The fraction is dropped, so 1.5 and "1,5" both give 1. 1e12 and 4000000000 exceed the
    // largest int, 2147483647, and give the default, not a wrapped number.
    for (const IntCase &c : {IntCase{"i", 3}, {"neg", -4}, {"f", 1}, {"tc", 1}, {"big", 9}, {"u", 9},
                             {"tbad", 9}, {"b", 9}, {"missing", 9}})
        EXPECT_EQ(JsonFile::integer(obj, c.key, 9), c.expected) << c.key;

    struct StrCase { const char *key; QString expected; };
    // An empty text is a value of its own and is returned, while a number is not turned into text.
    for (const StrCase &c : {StrCase{"s", "texto"}, {"tempty", ""}, {"f", "def"}, {"n", "def"}, {"missing", "def"}})
        EXPECT_EQ(JsonFile::str(obj, c.key, "def"), c.expected) << c.key;

    EXPECT_TRUE(JsonFile::boolean(obj, "b", false));
    EXPECT_TRUE(JsonFile::boolean(obj, "i", false));
    EXPECT_TRUE(JsonFile::boolean(obj, "s", true));
    EXPECT_FALSE(JsonFile::boolean(obj, "missing", false));

    // Not an object at all: every getter gives its default.
    for (const Json &notObject : {Json(), Json::array({1}), Json("x")}) {
        // member gives a null pointer when there is nothing to point at, so its result has to be
        // tested before use.
        EXPECT_EQ(JsonFile::member(notObject, "f"), nullptr);
        EXPECT_EQ(JsonFile::num(notObject, "f", 7), 7);
    }
}
