// The template designer program's start: which template of its command line opens, the version
// text of its about box, and its initial template.
#include "designer/core/RelatorioStart.h"
#include "platform/core/report/ReportXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Relatorio;

TEST(RelatorioStart, CommandLineOpensTheLastExistingTemplate)
{
    QTemporaryDir dir;
    // The files are created empty, so the cases below show that a template is chosen by its name
    // and existence, without a look at its content. The directory and its files go when dir leaves
    // scope.
    auto make = [&](const QString &name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    const QString a = make(QStringLiteral("a.fr3")), b = make(QStringLiteral("b.fr3"));
    const QString mixed = make(QStringLiteral("c.Fr3")), text = make(QStringLiteral("d.txt"));
    const QString missing = dir.filePath(QStringLiteral("missing.fr3"));
    const QString folder = dir.filePath(QStringLiteral("folder.fr3"));
    // A directory whose name ends in .fr3 must not be taken for a template.
    QDir().mkpath(folder);
    const QString self = QStringLiteral("/usr/bin/relatorio");
    struct Case { QStringList args; QString expected; };
    // The first argument is the program itself. The last suitable argument wins, not the last
    // argument: with a, missing and text given, a opens. The extension matches in any letter case,
    // and an option such as "-x" is passed over.
    const QList<Case> cases = {
        {{self}, QString()},
        {{self, a, b}, b},
        {{self, b, a}, a},
        {{self, missing}, QString()},
        {{self, text}, QString()},
        {{self, mixed}, mixed},
        {{self, a, missing, text}, a},
        {{self, folder}, QString()},
        {{self, QStringLiteral("-x"), b}, b},
    };
    for (const Case &c : cases)
        EXPECT_EQ(templateToOpen(c.args), c.expected) << c.args.join(' ').toStdString();
}

TEST(RelatorioStart, VersionDigitsArePaddedNeverCut)
{
    struct Case { int v[4]; const char *text; };
    // The first part is written as it is and the other three are padded to two digits, so 3 gives
    // "03" while 145 keeps its three digits.
    const Case cases[] = {
        {{1, 0, 0, 0}, "1.00.00.00"},
        {{1, 2, 3, 45}, "1.02.03.45"},
        {{1, 2, 3, 145}, "1.02.03.145"},
        {{12, 10, 0, 9}, "12.10.00.09"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(versionText(c.v[0], c.v[1], c.v[2], c.v[3]), QString::fromLatin1(c.text));
    // Three dots mean four parts; counting them keeps the test valid when the version changes.
    EXPECT_EQ(programVersionText().count(QLatin1Char('.')), 3);
}

TEST(RelatorioStart, InitialTemplateHoldsItsThreeObjectsAndSurvivesAWrite)
{
    const Report::Template t = initialTemplate();
    // The pages are indexed right below, so a wrong count has to end the test here.
    ASSERT_EQ(t.pages.size(), 2);
    EXPECT_TRUE(t.pages[0].dataPage);
    const Report::Page &p = t.pages[1];
    EXPECT_EQ(p.paperWidth, 210);
    EXPECT_EQ(p.paperHeight, 297);
    EXPECT_EQ(p.marginLeft, 10);
    QStringList names;
    for (const Report::Object &o : p.objects)
        names << o.name;
    EXPECT_EQ(names, (QStringList{"Rich1", "Memo1", "CheckBox1"}));
    EXPECT_TRUE(t.variables.isEmpty());
    Report::Template back;
    ASSERT_TRUE(Report::readTemplate(Report::writeTemplate(t), back));
    EXPECT_EQ(back, t);
}

TEST(RelatorioStart, LanguageFollowsTheSystemLocaleElsePortuguese)
{
    // The language alone decides, whatever the territory. Languages without a translation, and the
    // "C" locale, fall back to Portuguese.
    const QPair<const char *, const char *> cases[] = {
        {"en_US", "en"}, {"en_GB", "en"}, {"es_ES", "es"}, {"es_AR", "es"},
        {"pt_BR", "pt"}, {"pt_PT", "pt"}, {"de_DE", "pt"}, {"C", "pt"}};
    for (const auto &c : cases)
        EXPECT_EQ(languageFor(QLocale(QString::fromLatin1(c.first))), QString::fromLatin1(c.second)) << c.first;
}
