#include "platform/core/report/ReportPrepare.h"

#include <QLocale>

namespace Report {

QString quoteLiteral(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString literalValue(const QString &expression)
{
    const QString e = expression.trimmed();
    if (e.size() >= 2 && e.startsWith(QLatin1Char('\'')) && e.endsWith(QLatin1Char('\''))) {
        const QString inner = e.mid(1, e.size() - 2);
        QString out;
        out.reserve(inner.size());
        for (qsizetype i = 0; i < inner.size(); ++i) {
            out += inner[i];
            if (inner[i] == QLatin1Char('\'') && i + 1 < inner.size() && inner[i + 1] == QLatin1Char('\''))
                ++i;
        }
        return out;
    }
    return e;
}

QString prepareText(const QString &text, const Template &t, const QDate &today, QStringList *unset)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), i);
        if (open < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
        if (const Variable *v = t.variable(name)) {
            out += literalValue(v->value);
        } else if (name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0) {
            out += QLocale::system().toString(today, QLocale::ShortFormat);
        } else if (unset && !unset->contains(name)) {
            unset->append(name);
        }
        i = close + 1;
    }
    return out;
}

Prepared prepare(const Template &t, const QDate &today)
{
    Prepared p;
    p.report = t;
    for (Page &page : p.report.pages) {
        if (page.dataPage)
            continue;
        for (Object &o : page.objects)
            if (o.kind == ObjectKind::Memo)
                o.text = prepareText(o.text, t, today, &p.unset);
    }
    return p;
}

} // namespace Report
