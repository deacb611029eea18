/*
 * Loads INI text, reads and edits single values by section and key, and compares the result with
 * expected bytes. Text enters through load or loadFromBytes and leaves through toBytes or save.
 * Names match whatever their letter case, the first duplicate wins on reading, and lines that were
 * not edited come back unchanged, down to blanks and line ends. Tests that touch the disk write in
 * a temporary folder of their own, so no state passes from one test to another.
 */
#include "platform/core/ini/IniFile.h"
#include "platform/core/ini/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixture = QStringLiteral(ZUNO_FIXTURES "/ini/accents-1252.ini");

// Gives an empty array for an empty file and also for one that cannot be opened, so a caller that
// depends on the content has to rule out emptiness first.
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

// Lines with their ends, so that a change of line end shows up too.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A CR before an LF does not end the line; the LF one step later does, so the pair stays
        // together. "a\r\nb\rc" gives "a\r\n", "b\r" and "c".
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            out.append(bytes.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < bytes.size())
        out.append(bytes.mid(start));
    return out;
}

// Windows-1252 and Unicode agree on the codes 160 to 250, so these 91 characters can be built from
// their numbers. The first is a no-break space, which must not be trimmed from the value.
QString highCharacters()
{
    QString s;
    for (int c = 160; c <= 250; ++c)
        s.append(QChar(c));
    return s;
}

} // namespace

TEST(IniFile, FixtureReadsRawValuesWithFirstDuplicateWinning)
{
    IniFile ini;
    QString error;
    ASSERT_TRUE(ini.load(kFixture, &error)) << error.toStdString();

    struct Case { const char *section; const char *key; QString expected; };
    const Case cases[] = {
        {"Geral", "NomeConfig", QStringLiteral(u"Máquina 1\\Ponto A.CFG9")},
        {"geral", "NOME", QStringLiteral("240305_070809.ZUNO8")},      // first [Geral] wins over [GERAL]
        {"Geral", "Sensi", QStringLiteral("100,5")},                    // blanks around "=" and the value go
        {"GERAL", "checkbox alterações", QStringLiteral("1")},
        {"Geral", "Observação do Operador",
         QStringLiteral(u"nota \"entre aspas\"; com ponto e vírgula # e cerquilha \\ barra")},
        {"Geral", "Alta", highCharacters()},
        {"Geral", "Símbolos", QStringLiteral(u"€ – ‘x’ “y” • ™")},
        {"Geral", "Aspas", QStringLiteral("\"valor entre aspas\"")},   // quotes are part of the value
        {"OPÇÕES", "Vazio", QString()},
        {"Opções", "DUPLICADA", QStringLiteral("primeira")},
        {"Opções", "Tabulada", QStringLiteral("valor com = dentro")},
        {"Tempo", "Sinal1", QString::fromLatin1("x\xf3[;=\"#\xa0\xfa")},  // no blank trimming of code 160
    };
    for (const Case &c : cases) {
        const QString section = QString::fromUtf8(c.section), key = QString::fromUtf8(c.key);
        EXPECT_TRUE(ini.hasKey(section, key)) << c.section << "/" << c.key;
        // The default tells a key without a value from one that is not found: "Vazio" must give an
        // empty string, not "<absent>".
        EXPECT_EQ(ini.value(section, key, QStringLiteral("<absent>")), c.expected) << c.section << "/" << c.key;
    }

    // Keys of a repeated section, comments and lines without "=" are not keys.
    for (const auto &[section, key] : {std::pair{"Geral", "Extra"}, {"Opções", "linha sem igual"},
                                       {"Opções", "# cerquilha no início"}, {"Opções", "; comentário: ção"}})
        EXPECT_FALSE(ini.hasKey(QString::fromUtf8(section), QString::fromUtf8(key))) << key;

    EXPECT_EQ(ini.sections(), (QStringList{"Geral", QStringLiteral(u"Opções"), "Tempo"}));
    EXPECT_EQ(ini.keys(QStringLiteral(u"opções")), (QStringList{"Vazio", "Duplicada", "Tabulada"}));
    EXPECT_EQ(ini.keys("Geral").size(), 9);
}

TEST(IniFile, FixtureIsRewrittenByteForByteAndOneEditChangesOneLine)
{
    const QByteArray original = readAll(kFixture);
    // With an unreadable fixture the first comparisons below would hold for two empty arrays.
    ASSERT_FALSE(original.isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("copia.ini");

    IniFile ini;
    ini.loadFromBytes(original);
    EXPECT_EQ(ini.toBytes(), original);
    ASSERT_TRUE(ini.save(path));
    EXPECT_EQ(readAll(path), original);

    // expectedLine is the whole line with its end. Only the value is replaced: the key keeps the
    // spelling and blanks it has in the file, even when setValue is given another letter case.
    struct Edit { const char *section; const char *key; QString value; QByteArray expectedLine; };
    const Edit edits[] = {
        {"GERAL", "sensi", "200", "  Sensi  =   200\r\n"},
        {"Geral", "Alta", QStringLiteral(u"ç€"), "Alta=\xe7\x80\r\n"},
        {"Opções", "vazio", "x", "Vazio=x\r\n"},
        {"Opções", "Duplicada", "nova", "Duplicada=nova\r\n"},
        {"Tempo", "Sinal1", "ab", "Sinal1=ab"},                     // the last line keeps having no end
        {"Opções", "Tabulada", "", "\tTabulada\t=\t\r\n"},
    };
    const QList<QByteArray> before = linesOf(original);
    for (const Edit &e : edits) {
        // Each edit starts from the fixture, not from the last saved copy; otherwise edits would
        // add up and the count of changed lines would grow.
        IniFile edited;
        ASSERT_TRUE(edited.load(kFixture));
        edited.setValue(QString::fromUtf8(e.section), QString::fromUtf8(e.key), e.value);
        ASSERT_TRUE(edited.save(path));
        const QList<QByteArray> after = linesOf(readAll(path));
        ASSERT_EQ(after.size(), before.size()) << e.key;
        int changed = 0;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (after[i] != before[i]) {
                ++changed;
                EXPECT_EQ(after[i], e.expectedLine) << e.key;
            }
        }
        EXPECT_EQ(changed, 1) << e.key;
        IniFile reread;
        ASSERT_TRUE(reread.load(path));
        EXPECT_EQ(reread.value(QString::fromUtf8(e.section), QString::fromUtf8(e.key)), e.value) << e.key;
    }
}

TEST(IniFile, NewKeysGoAfterTheLastKeyOfTheirSectionAndNewSectionsAtTheEnd)
{
    IniFile ini;
    // A comment and an empty line follow the last key of [A], and the text ends without a line
    // end, so a key simply appended to a section's text would land after the comment or on the
    // line of "y".
    ini.loadFromBytes("[A]\r\nx=1\r\n; nota\r\n\r\n[B]\r\ny=2");
    ini.setValue("a", "Nova", "n");          // section found whatever its letter case
    ini.setInt("B", "z", -3);                // the last line gets its end first
    // The first call creates the section after an empty line that sets it apart, the second finds
    // it and adds to it.
    ini.setBool(QStringLiteral(u"Seção Nova"), "k", true);
    ini.setBool(QStringLiteral(u"Seção Nova"), "j", false);
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nx=1\r\nNova=n\r\n; nota\r\n\r\n[B]\r\ny=2\r\nz=-3\r\n\r\n"
                                        "[Se\xe7\xe3o Nova]\r\nk=1\r\nj=0\r\n"));

    IniFile empty;
    empty.setValue("Geral", "Nome", "a.ZUNO8");
    EXPECT_EQ(empty.toBytes(), QByteArray("[Geral]\r\nNome=a.ZUNO8\r\n"));
}

TEST(IniFile, EveryListedNameIsFoundBySpelling)
{
    // Only spaces and tabs surround names; other white space belongs to them.
    IniFile ini;
    // The literal is split because a hex escape takes in every hex digit that follows, and A is
    // one. A general trim such as QString::trimmed would remove code 160, the vertical tab and the
    // form feed, and the names listed would no longer match the file.
    ini.loadFromBytes("[\xa0" "A\x0b]\r\n\x0bk=1\r\n\xa0j =2\r\n\fm\t=3\r\n");
    ASSERT_EQ(ini.sections().size(), 1);
    const QString section = ini.sections().first();
    EXPECT_EQ(section, QStringLiteral(u"\u00a0A\u000b"));
    EXPECT_FALSE(ini.hasSection("A"));
    const QStringList keys = ini.keys(section);
    EXPECT_EQ(keys, (QStringList{"\vk", QStringLiteral(u"\u00a0j"), "\fm"}));
    for (const QString &key : keys) {
        EXPECT_TRUE(ini.hasKey(section, key)) << key.toStdString();
        ini.setValue(section, key, "x");
        EXPECT_EQ(ini.value(section, key), "x") << key.toStdString();
    }
    EXPECT_EQ(ini.keys(section), keys);
}

TEST(IniFile, ByteOrderMarkInsideAUtf8FileBelongsToTheName)
{
    // Only a mark at the very start of the file is dropped; one further down is part of
    // the key it starts, and the key is still found by the name the file lists.
    IniFile ini(IniFile::Encoding::Utf8);
    ini.loadFromBytes("\xEF\xBB\xBF[S]\r\n\xEF\xBB\xBF\tk\t=\t1\r\n");
    ASSERT_EQ(ini.sections(), QStringList{"S"});
    const QStringList keys = ini.keys("S");
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.first(), QStringLiteral(u"\ufeff\tk"));
    EXPECT_TRUE(ini.hasKey("S", keys.first()));
    EXPECT_EQ(ini.value("S", keys.first()), "1");
    EXPECT_FALSE(ini.hasKey("S", "k"));
}

TEST(IniFile, LineBreaksInValuesCannotPlantLines)
{
    IniFile ini;
    // Written as it is, this value would add a heading and a key to the file. Each line break
    // becomes one space, and "\r\n" counts as a single break.
    ini.setValue("Notas", "Nota0", "linha 1\r\nlinha 2\n[Geral]\rPico=9");
    EXPECT_EQ(ini.toBytes(), QByteArray("[Notas]\r\nNota0=linha 1 linha 2 [Geral] Pico=9\r\n"));
    EXPECT_FALSE(ini.hasSection("Geral"));
}

TEST(IniFile, RemovingKeysAndSections)
{
    IniFile ini;
    ini.loadFromBytes("[A]\r\nk=1\r\nK=2\r\nm=3\r\n[b]\r\nx=1\r\n[B]\r\ny=2\r\n[C]\r\nz=1\r\n");
    ini.removeKey("a", "k");                 // every line of the key, so no older value comes back
    EXPECT_FALSE(ini.hasKey("A", "k"));
    ini.removeSection("B");                  // every section of that name
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nm=3\r\n[C]\r\nz=1\r\n"));
    ini.clear();
    EXPECT_TRUE(ini.toBytes().isEmpty());
    EXPECT_TRUE(ini.sections().isEmpty());
}

TEST(IniFile, TypedReads)
{
    IniFile ini;
    ini.loadFromBytes("[N]\r\ni1=12\r\ni2= -7 \r\ni3=$1F\r\ni4=0x1f\r\ni5=abc\r\ni6=4278190095\r\ni7=\r\n"
                      "i8=1.5\r\nd1=1,5\r\nd2=-2.25e3\r\nd3=1.234,5\r\nd4=nan\r\nb0=0\r\nb1=2\r\nb2=sim\r\n");
    struct IntCase { const char *key; int expected; };
    // $1F and 0x1f are both hexadecimal, 1 * 16 + 15 = 31. 4278190095 exceeds the largest int,
    // 2147483647, so valueInt gives the default while valueInt64 reads it. "1.5" is refused, not
    // cut down to 1.
    for (const IntCase &c : {IntCase{"i1", 12}, {"i2", -7}, {"i3", 31}, {"i4", 31}, {"i5", 99}, {"i6", 99},
                             {"i7", 99}, {"i8", 99}, {"absent", 99}})
        EXPECT_EQ(ini.valueInt("N", c.key, 99), c.expected) << c.key;
    EXPECT_EQ(ini.valueInt64("N", "i6", 0), Q_INT64_C(4278190095));

    struct DoubleCase { const char *key; double expected; };
    // Comma or point may be the decimal mark, but "1.234,5" with both is refused. "nan" gives the
    // default as well, so no NaN reaches the caller.
    for (const DoubleCase &c : {DoubleCase{"i1", 12.0}, {"i8", 1.5}, {"d1", 1.5}, {"d2", -2250.0}, {"d3", 99.0},
                                {"d4", 99.0}, {"i7", 99.0}, {"absent", 99.0}})
        EXPECT_DOUBLE_EQ(ini.valueDouble("N", c.key, 99.0), c.expected) << c.key;

    struct BoolCase { const char *key; bool def; bool expected; };
    // A number other than zero is true. "sim" is tried with both defaults, since one alone could
    // not tell the default from a fixed answer.
    for (const BoolCase &c : {BoolCase{"b0", true, false}, {"b1", false, true}, {"b2", true, true},
                              {"b2", false, false}, {"absent", true, true}})
        EXPECT_EQ(ini.valueBool("N", c.key, c.def), c.expected) << c.key;
}

TEST(IniFile, EncodingsOfTheSettingsFile)
{
    const QByteArray utf8 = QStringLiteral(u"[Opções]\r\nDiretorioBase=/dados/Máquinas\r\n").toUtf8();
    const QByteArray cp1252 = Windows1252::encode(QStringLiteral(u"[Opções]\r\nDiretorioBase=/dados/Máquinas\r\n"));

    IniFile fromUtf8(IniFile::Encoding::Utf8OrWindows1252);
    fromUtf8.loadFromBytes(utf8);
    EXPECT_EQ(fromUtf8.value(QStringLiteral(u"Opções"), "DiretorioBase"), QStringLiteral(u"/dados/Máquinas"));
    EXPECT_EQ(fromUtf8.toBytes(), utf8);

    // Not valid UTF-8: read as Windows-1252, written back as UTF-8.
    IniFile fromCp1252(IniFile::Encoding::Utf8OrWindows1252);
    fromCp1252.loadFromBytes(cp1252);
    EXPECT_EQ(fromCp1252.value(QStringLiteral(u"Opções"), "DiretorioBase"), QStringLiteral(u"/dados/Máquinas"));
    fromCp1252.setValue(QStringLiteral(u"Opções"), "Top", QStringLiteral(u"ç"));
    EXPECT_EQ(fromCp1252.toBytes(),
              QStringLiteral(u"[Opções]\r\nDiretorioBase=/dados/Máquinas\r\nTop=ç\r\n").toUtf8());

    // A data file stays single-byte; a character it cannot hold becomes "?".
    IniFile data;
    data.setValue(QStringLiteral(u"Seção"), "Nome", QStringLiteral(u"ação €→😀"));
    // The euro sign is 0x80 in Windows-1252. The emoji takes two UTF-16 units in the QString but
    // gives one "?", so the two marks stand for the arrow and the emoji.
    EXPECT_EQ(data.toBytes(), QByteArray("[Se\xe7\xe3o]\r\nNome=a\xe7\xe3o \x80??\r\n"));

    // A byte-order mark does not hide the first section.
    IniFile withBom(IniFile::Encoding::Utf8);
    withBom.loadFromBytes("\xEF\xBB\xBF[Idioma]\r\nEnglish=1\r\n");
    EXPECT_TRUE(withBom.valueBool("Idioma", "English", false));
    EXPECT_EQ(withBom.toBytes(), QByteArray("\xEF\xBB\xBF[Idioma]\r\nEnglish=1\r\n"));
}

TEST(IniFile, Windows1252RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Windows-1252 assigns no character to five codes, 0x81 among them. They have to survive as
    // well, or saving a file would alter bytes that were not edited.
    EXPECT_EQ(Windows1252::encode(Windows1252::decode(all)), all);
    EXPECT_EQ(Windows1252::decode("\x80\x8a\x9f\xe7"), QStringLiteral(u"€ŠŸç"));
}

TEST(IniFile, LongSampleLineSurvives)
{
    QByteArray line;
    for (int i = 0; i < 65536; ++i) {
        const int d = i % 184;
        // Codes 34 to 126 and then 160 to 250 in turn: d = 92 gives 126, d = 93 gives 160 and d =
        // 183 gives 250. Space and tab are left out, so trimming cannot shorten the line, while
        // ";", "=", "#" and quotes are in it.
        line.append(char(d < 93 ? d + 34 : d + 67));
    }
    QByteArray bytes = "[Tempo]\r\nSinal1=" + line + "\r\nSinal2=" + line.left(1020) + "\r\n";
    IniFile ini;
    ini.loadFromBytes(bytes);
    EXPECT_EQ(Windows1252::encode(ini.value("Tempo", "Sinal1")), line);
    EXPECT_EQ(ini.toBytes(), bytes);
}

TEST(IniFile, LoadAndSaveFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;

    IniFile missing;
    // Filled first, so that the empty list below shows that load drops old content. A file that
    // does not exist loads as an empty one and is no error.
    missing.loadFromBytes("[A]\r\nk=1\r\n");
    EXPECT_TRUE(missing.load(dir.filePath("nao-existe.ini"), &error));
    EXPECT_TRUE(missing.sections().isEmpty());

    IniFile folder;
    error.clear();
    EXPECT_FALSE(folder.load(dir.path(), &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(dir.path()))) << error.toStdString();

    // A failed save names the file and leaves the old one as it was: a missing folder,
    // a name whose temporary sibling cannot be made, and (when rights allow) a read-only folder.
    const QString readOnly = dir.filePath("somente-leitura");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(writeAll(readOnly + "/a.ini", "[A]\r\nk=antigo\r\n"));
    // 254 characters fit the common limit of 255 for one name, but a temporary file with a longer
    // name beside it does not.
    const QString longName = dir.filePath(QString(250, u'n') + ".ini");
    ASSERT_TRUE(writeAll(longName, "[A]\r\nk=antigo\r\n"));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    QStringList targets{dir.filePath("sem-pasta/b.ini"), longName};
    // Some users, root for one, can write despite the mode; the save would then succeed, so the
    // target is left out.
    if (!QFileInfo(readOnly).isWritable())
        targets.append(readOnly + "/a.ini");
    for (const QString &target : targets) {
        IniFile ini;
        ASSERT_TRUE(ini.load(target));
        ini.setValue("A", "k", "novo");
        error.clear();
        EXPECT_FALSE(ini.save(target, &error)) << target.toStdString();
        EXPECT_TRUE(error.contains(QFileInfo(target).fileName())) << error.toStdString();
        if (QFileInfo::exists(target)) {
            EXPECT_EQ(readAll(target), QByteArray("[A]\r\nk=antigo\r\n"));
        }
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
