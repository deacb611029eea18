/*
 * Supplies what the designer needs at start: the template file to open, the version text, a small
 * initial template and the language code. The functions keep no state and can be called in any
 * order.
 */
#include "designer/core/RelatorioStart.h"

#include <QFileInfo>

#ifndef RELATORIO_VERSION
// Four comma-separated numbers, because programVersionText() expands them into an array
// initializer.
#define RELATORIO_VERSION 0, 0, 0, 0
#endif

namespace Relatorio {

QString templateToOpen(const QStringList &arguments)
{
    // A later match overwrites an earlier one, so the last existing .fr3 file wins, in either
    // letter case. Without a match the result is empty.
    QString chosen;
    for (const QString &arg : arguments) {
        const QFileInfo fi(arg);
        if (fi.isFile() && fi.suffix().toUpper() == QLatin1String("FR3"))
            chosen = arg;
    }
    return chosen;
}

QString versionText(int major, int minor, int release, int build)
{
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(two(minor), two(release), two(build));
}

QString programVersionText()
{
    const int v[4] = {RELATORIO_VERSION};
    return versionText(v[0], v[1], v[2], v[3]);
}

Report::Template initialTemplate()
{
    using namespace Report;
    Template t;
    t.addDataPage(QStringLiteral("Data"));
    Page &p = t.addPage(QStringLiteral("Page1"));
    Object rich;
    rich.kind = ObjectKind::RichText;
    rich.name = QStringLiteral("Rich1");
    rich.left = 0;
    rich.top = 0;
    rich.width = 400;
    rich.height = 60;
    t.addObject(p, rich);
    // Kind and left are not set here, so the memo takes the defaults of Object. The objects stand
    // one below the other with gaps of 20: the rich text ends at 60, the memo runs from 80 to 100
    // and the check box starts at 120.
    Object memo;
    memo.name = QStringLiteral("Memo1");
    memo.top = 80;
    memo.width = 400;
    memo.height = 20;
    t.addObject(p, memo);
    Object check;
    check.kind = ObjectKind::CheckBox;
    check.name = QStringLiteral("CheckBox1");
    check.top = 120;
    check.width = 16;
    check.height = 16;
    check.checkStyle = QStringLiteral("cross");
    t.addObject(p, check);

    // The template's script, kept as text for whoever reads the file; nothing runs it.
    XmlNode script;
    script.name = QStringLiteral("Script");
    script.attributes.append({QStringLiteral("language"), QStringLiteral("PascalScript")});
    // The script text goes into a child node without a name, not into the Script node itself.
    XmlNode body;
    body.text = QStringLiteral(
        "{ Reads \"Desenho Peça\" into PicturePeca; shows the result columns set in \"Resultado Gramas\", "
        "\"Resultado gmm\" and \"Resultado ISOG\"; for \"Dois Planos\" shows both planes, else the plane "
        "of \"Plano Usado\"; \"Campo 1\" to \"Campo 5\" go into Campo1 to Campo5. }");
    script.children.append(body);
    t.kept.append(script);
    return t;
}

QString languageFor(const QLocale &locale)
{
    // Only the language counts, not the country, so every English locale gives "en".
    switch (locale.language()) {
    case QLocale::English: return QStringLiteral("en");
    case QLocale::Spanish: return QStringLiteral("es");
    default: return QStringLiteral("pt");
    }
}

} // namespace Relatorio
