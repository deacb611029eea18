/*
 * Fills a template's texts with values. prepare copies the template, walks the objects of its
 * report pages and passes their texts through one substitution routine, which looks names up in
 * the untouched original. Memos and bar codes get plain text, while rich texts get values escaped
 * for RTF. Names that match nothing are gathered in one list across the pages. Variable values are
 * stored as expression texts, so literalValue unwraps them before they are put in.
 */
#include "platform/core/report/ReportPrepare.h"

#include <QLocale>

namespace Report {

// It's becomes 'It''s'; literalValue turns that back into the same text.
QString quoteLiteral(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString literalValue(const QString &expression)
{
    const QString e = expression.trimmed();
    // The length test keeps a single quote character from counting as both the opening and the
    // closing quote.
    if (e.size() >= 2 && e.startsWith(QLatin1Char('\'')) && e.endsWith(QLatin1Char('\''))) {
        const QString inner = e.mid(1, e.size() - 2);
        QString out;
        out.reserve(inner.size());
        for (qsizetype i = 0; i < inner.size(); ++i) {
            out += inner[i];
            // Of a doubled quote the first is copied and the second skipped: It''s gives It's. A
            // lone quote inside is copied as it is.
            if (inner[i] == QLatin1Char('\'') && i + 1 < inner.size() && inner[i + 1] == QLatin1Char('\''))
                ++i;
        }
        return out;
    }
    return e;
}

namespace {

// A value put into an RTF body: the characters RTF reads as its own are escaped, others beyond
// ASCII written as \uN? and line breaks as \line.
QString rtfEscaped(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\line ");
        else if (c.unicode() > 127)
            out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
        else
            out += c;
    }
    return out;
}

// Goes through the text once, from bracket to bracket. Inserted values are not scanned again, so a
// value containing "[Name]" appears as written and cannot cause endless replacement.
QString substitute(const QString &text, const Template &t, const QDate &today, QStringList *unset, bool rtf)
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
        // An opening bracket that is not closed is ordinary text, copied with the rest.
        if (close < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
        // Variables come first, so one named "Date" hides the built-in date.
        if (const Variable *v = t.variable(name)) {
            out += rtf ? rtfEscaped(literalValue(v->value)) : literalValue(v->value);
        } else if (name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0) {
            out += QLocale::system().toString(today, QLocale::ShortFormat);
        } else if (unset && !unset->contains(name)) {
            unset->append(name);
        }
        i = close + 1;
    }
    return out;
}

} // namespace

QString prepareText(const QString &text, const Template &t, const QDate &today, QStringList *unset)
{
    return substitute(text, t, today, unset, false);
}

// The given template is left unchanged. The same list of unset names is passed for each text, so a
// name missing on several pages appears once.
Prepared prepare(const Template &t, const QDate &today)
{
    Prepared p;
    p.report = t;
    for (Page &page : p.report.pages) {
        if (page.dataPage)
            continue;
        for (Object &o : page.objects) {
            // Other kinds are left alone even if their text holds brackets.
            if (o.kind == ObjectKind::Memo || o.kind == ObjectKind::BarCode)
                o.text = prepareText(o.text, t, today, &p.unset);
            else if (o.kind == ObjectKind::RichText)
                setRichText(o, substitute(richText(o), t, today, &p.unset, true));
        }
    }
    return p;
}

} // namespace Report
