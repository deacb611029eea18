// The report wizard's answers: "Relatório.ini" read and written again byte for byte, its edge
// cases, the checks on field names, and the variable lists and pictures of a built template.
#include "files/core/report/ReportWizard.h"
#include "platform/core/report/ReportXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace ReportWizard;

namespace {

// Every key in its order, CRLF, as the wizard writes it.
const char kStored[] =
    "[Relatório]\r\n"
    "Logotipo=C:\\Logos\\empresa.bmp\r\n"
    "Desenho=\r\n"
    "NumeroCampos=3\r\n"
    "Campo1=Cliente\r\n"
    "Campo2=Peça\r\n"
    "Campo3=OS\r\n"
    "MostrarRaio=1\r\n"
    "MostrarRPMTrabalho=0\r\n"
    "MostrarRPMBalanceamento=1\r\n"
    "MostrarGMM=0\r\n"
    "MostrarGramas=1\r\n"
    "MostrarISOG=0\r\n"
    "PesoRotor=1\r\n"
    "DoisPlanos=0\r\n"
    "Residual Rotor=0\r\n"
    "ResidualporPlano=1\r\n"
    "QualMancal=2\r\n";

// A file that can't be opened gives the same empty bytes as an empty one, so a comparison proves
// that a file was written just when the expected content is not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE leaves this helper alone, not the calling test, and needs a function that returns
// void. The QFile closes at the end of the scope, so the bytes are on disk before the caller loads
// them.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Category rows are kept among the variables and in their order, so a comparison with this list
// checks grouping and sequence as well as the names.
QStringList names(const Report::Template &t)
{
    QStringList out;
    for (const Report::Variable &v : t.variables)
        out << v.name;
    return out;
}

} // namespace

TEST(ReportWizard, StoredAnswersReadAndWrittenAgainByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    write(path, QByteArray(kStored));
    Answers a;
    ASSERT_TRUE(load(path, a));
    EXPECT_EQ(a.logo, QStringLiteral("C:\\Logos\\empresa.bmp"));
    EXPECT_EQ(a.fieldCount, 3);
    // With NumeroCampos=3 the fourth entry is present but blank: the list keeps its full length
    // whatever the count.
    EXPECT_EQ(a.fields.mid(0, 4), (QStringList{"Cliente", "Peça", "OS", ""}));
    EXPECT_TRUE(a.raio && a.rpmBalanceamento && a.gramas && a.pesoRotor && a.residualPlano);
    // One true flag here is enough to fail, just as one false flag fails the line above, so the
    // two lines together pin all ten stored switches.
    EXPECT_FALSE(a.rpmTrabalho || a.gmm || a.isog || a.residualRotor || a.doisPlanos);
    EXPECT_EQ(a.qualMancal, 2);

    // Saving to a new path shows that the key order and line ends come from save() itself. Saving
    // over the loaded file then shows that existing keys are replaced where they stand, neither
    // doubled nor moved.
    const QString again = dir.filePath(QStringLiteral("again.ini"));
    ASSERT_TRUE(save(again, a));
    EXPECT_EQ(readAll(again), QByteArray(kStored));
    ASSERT_TRUE(save(path, a));
    EXPECT_EQ(readAll(path), QByteArray(kStored));
}

TEST(ReportWizard, EdgeCasesOfTheStoredFile)
{
    // The body holds just the lines under the section header. A key that a body leaves out must
    // come back as its default, which is why most rows expect 8 fields, two planes and bearing 1.
    struct Case { const char *what; QByteArray body; int fields; bool twoPlanes; int bearing; };
    const QList<Case> cases = {
        {"no file", QByteArray(), 8, true, 1},
        {"count above 8", "NumeroCampos=12\r\n", 8, true, 1},
        {"count 0", "NumeroCampos=0\r\n", 1, true, 1},
        {"bearing 2", "DoisPlanos=0\r\nQualMancal=2\r\n", 8, false, 2},
        {"bearing 1", "QualMancal=1\r\n", 8, true, 1},
        {"bearing out of range", "QualMancal=7\r\n", 8, true, 1},
        {"bearing not a number", "QualMancal=x\r\n", 8, true, 1},
    };
    for (const Case &c : cases) {
        // Each case gets its own directory, so a file left by an earlier case can't be loaded in
        // place of the one under test.
        QTemporaryDir dir;
        const QString path = dir.filePath(kFileName);
        // A null body means that no file is written at all, so load() meets a missing path and
        // must still return true.
        if (!c.body.isNull())
            write(path, "[Relatório]\r\n" + c.body);
        Answers a;
        ASSERT_TRUE(load(path, a)) << c.what;
        EXPECT_EQ(a.fieldCount, c.fields) << c.what;
        EXPECT_EQ(a.doisPlanos, c.twoPlanes) << c.what;
        EXPECT_EQ(a.qualMancal, c.bearing) << c.what;
        EXPECT_EQ(a.fields.size(), kMaxFields) << c.what;
    }
    Answers defaults;
    QTemporaryDir dir;
    Answers a;
    // Loading from an empty directory must succeed and give the same answers as a newly
    // constructed object, so a first run needs no special handling by the caller.
    ASSERT_TRUE(load(dir.filePath(kFileName), a));
    EXPECT_EQ(a, defaults);
}

TEST(ReportWizard, FewerFieldsKeepOlderKeysUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    Answers a;
    a.fields = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // The first save uses the default count of 8 and writes Campo1 to Campo8. The second, with a
    // count of 3, must rewrite NumeroCampos but leave Campo4 to Campo8 in the file.
    ASSERT_TRUE(save(path, a));
    a.fieldCount = 3;
    ASSERT_TRUE(save(path, a));
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.contains("NumeroCampos=3\r\n"));
    EXPECT_TRUE(bytes.contains("Campo4=D\r\n"));
    Answers back;
    ASSERT_TRUE(load(path, back));
    // load() stops at the stored count, so "D" to "H" are still on disk but come back blank.
    EXPECT_EQ(back.fields, (QStringList{"A", "B", "C", "", "", "", "", ""}));
    EXPECT_EQ(usedFields(back), (QStringList{"A", "B", "C"}));

    QString error;
    // The folder "missing" does not exist, so the file can't be created and save() must return
    // false with a message.
    EXPECT_FALSE(save(dir.filePath(QStringLiteral("missing/x.ini")), a, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportWizard, FieldNamesMustBeUniqueAndNotBalancingData)
{
    struct Case { QStringList fields; bool ok; };
    // Names are compared without regard to case, so "Cliente" and "cliente" clash, while blanks
    // may repeat freely. "Peso Rotor" is refused because createFields() uses that name for a
    // balancing variable of its own.
    const QList<Case> cases = {
        {{"Cliente", "", "OS", "", "", "", "", ""}, true},
        {{"Cliente", "cliente", "", "", "", "", "", ""}, false},
        {{"Peso Rotor", "", "", "", "", "", "", ""}, false},
        {{"", "", "", "", "", "", "", ""}, true},
    };
    for (const Case &c : cases) {
        Answers a;
        a.fields = c.fields;
        EXPECT_EQ(checkFields(a).isEmpty(), c.ok) << c.fields.join(',').toStdString();
    }
    Answers a;
    a.fields = {"Cliente", "", "OS", "", "", "", "", ""};
    const Report::Template t = createFields(a);
    // The blank second field is skipped rather than turned into an unnamed variable, so fields 1
    // and 3 end up next to each other.
    EXPECT_EQ(t.variableNames(QStringLiteral("Dados Adicionais")), (QStringList{"Cliente", "OS"}));
}

TEST(ReportWizard, AnswersGiveExactVariableLists)
{
    // The third name, "x", lies beyond the count of 2, so it must not appear in any of the lists
    // below.
    auto base = [] {
        Answers a;
        a.fieldCount = 2;
        a.fields = {"Cliente", "OS", "x", "", "", "", "", ""};
        return a;
    };
    const QStringList head = {" Dados Adicionais", "Cliente", "OS", " Balanceamento"};
    struct Case { const char *what; std::function<void(Answers &)> set; QStringList tail; };
    // With two planes, the default, the radius and unit names come once for plane 1 and once for
    // plane 2. With one plane they come once, numbered by the chosen bearing: qualMancal 2 gives
    // "Ideal Gramas 2". Speeds, rotor weight and residuals carry no number.
    const QList<Case> cases = {
        {"two planes, radius", [](Answers &a) { a.raio = true; }, {"Raio 1", "Raio 2"}},
        {"one plane, bearing 2, grams", [](Answers &a) { a.doisPlanos = false; a.qualMancal = 2; a.gramas = true; },
         {"Ângulo Inicial 2", "Ângulo Final 2", "Peso Inicial 2", "Peso Final 2", "Ideal Gramas 2", "Atual Gramas 2"}},
        {"ISO G alone", [](Answers &a) { a.isog = true; },
         {"ISOG Inicial 1", "Ideal ISOG 1", "Atual ISOG 1", "ISOG Inicial 2", "Ideal ISOG 2", "Atual ISOG 2"}},
        {"one plane, bearing 1, g.mm and speeds",
         [](Answers &a) { a.doisPlanos = false; a.gmm = true; a.rpmTrabalho = a.rpmBalanceamento = true; },
         {"gmm Inicial 1", "Ideal gmm 1", "Atual gmm 1", "RPM Trabalho", "RPM Balanceamento"}},
        {"weight and residuals", [](Answers &a) { a.pesoRotor = a.residualRotor = a.residualPlano = true; },
         {"Peso Rotor", "Residual Rotor Kg", "Residual por Plano"}},
        {"nothing", [](Answers &) {}, {}},
    };
    for (const Case &c : cases) {
        Answers a = base();
        c.set(a);
        const Report::Template t = createFields(a);
        EXPECT_EQ(names(t), head + c.tail) << c.what;
        for (const Report::Variable &v : t.variables)
            if (!v.isCategory()) {
                // The value is a quoted single space, not an empty string; category rows are left
                // out of this check.
                EXPECT_EQ(v.value, QStringLiteral("' '")) << c.what;
            }
        ASSERT_EQ(t.reportPages().size(), 1) << c.what;
        EXPECT_TRUE(t.reportPages()[0]->objects.isEmpty()) << c.what;
        EXPECT_TRUE(t.pages[0].dataPage) << c.what;
    }
}

TEST(ReportWizard, EveryOptionGivesTheInitialTemplateListPlusTheResiduals)
{
    Answers a;
    a.fieldCount = 4;
    a.fields = {"Cliente", "Peça", "OS", "Obs", "", "", "", ""};
    a.raio = a.rpmTrabalho = a.rpmBalanceamento = a.gmm = a.gramas = a.isog = a.pesoRotor = true;
    a.residualRotor = a.residualPlano = true;
    Report::Template initial;
    ASSERT_TRUE(Report::loadTemplate(QStringLiteral(ZUNO_SOURCE_DIR "/resources/report/Balanceamento.fr3"), initial));
    QStringList expected = names(initial);
    // If "Raio 2" were not found, indexOf would give -1 and the position would be 0, so the names
    // would land at the front and the comparison would fail.
    const int at = int(expected.indexOf(QStringLiteral("Raio 2"))) + 1;
    // Both inserts use the same position, so the second pushes the first down: the result is "Raio
    // 2", "Residual Rotor Kg", "Residual por Plano".
    expected.insert(at, QStringLiteral("Residual por Plano"));
    expected.insert(at, QStringLiteral("Residual Rotor Kg"));
    EXPECT_EQ(names(createFields(a)), expected);
}

TEST(ReportWizard, PicturesAtTheirPlacesWhenTheFilesExist)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    // The length is given explicitly: 8 signature bytes and 14 of text make 22. The text is no
    // valid image data, so the later comparison shows that the file's bytes are stored as they
    // are.
    write(logo, QByteArray("\x89PNG\r\n\x1a\n picture bytes", 22));
    Answers a;
    a.logo = logo;
    // A path to a file that does not exist must add no object, which is why the page is expected
    // to hold just the logo.
    a.drawing = dir.filePath(QStringLiteral("missing.png"));
    Report::Template t = createFields(a);
    const Report::Page *p = t.reportPages()[0];
    ASSERT_EQ(p->objects.size(), 1);
    EXPECT_EQ(p->objects[0].name, QStringLiteral("Logotipo"));
    EXPECT_EQ(p->objects[0].left, 10);
    EXPECT_EQ(p->objects[0].top, 250);
    EXPECT_TRUE(p->objects[0].autoSize);
    EXPECT_EQ(p->objects[0].picture, readAll(logo));

    a.drawing = logo;
    t = createFields(a);
    // The page is fetched again because t has been assigned a new template, and p was taken from
    // the old one.
    const Report::Object *d = t.reportPages()[0]->find(QStringLiteral("Desenho"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->left, 10);
    EXPECT_EQ(d->top, 350);
}
