/*
 * Defines which camera settings each group shows, matches them with what a camera offers, and
 * converts chosen values to and from one line of text. keys() fixes the order and labels, rows()
 * fills in the offered data, and encode() and decode() are counterparts.
 */
#include "files/ui/camera/CameraOptions.h"

#include <QCoreApplication>

namespace CameraOptions {

// The labels are only marked for translation here and stay source text until they are translated
// for display.
QList<Key> keys(Group group)
{
    using K = CameraSetting::Kind;
    if (group == Group::Video)
        return {{"Resolucao", QT_TRANSLATE_NOOP("CameraOptions", "Resolução"), K::Choice},
                {"Quadros", QT_TRANSLATE_NOOP("CameraOptions", "Quadros por segundo"), K::Choice}};
    return {{"Exposicao", QT_TRANSLATE_NOOP("CameraOptions", "Exposição"), K::Choice},
            {"TempoExposicao", QT_TRANSLATE_NOOP("CameraOptions", "Tempo de exposição (s)"), K::Range},
            {"CompensacaoExposicao", QT_TRANSLATE_NOOP("CameraOptions", "Compensação de exposição"), K::Range},
            {"ISO", QT_TRANSLATE_NOOP("CameraOptions", "Sensibilidade ISO"), K::Range},
            {"BalancoBranco", QT_TRANSLATE_NOOP("CameraOptions", "Balanço de branco"), K::Choice},
            {"TemperaturaCor", QT_TRANSLATE_NOOP("CameraOptions", "Temperatura de cor (K)"), K::Range},
            {"Foco", QT_TRANSLATE_NOOP("CameraOptions", "Foco"), K::Choice},
            {"Zoom", QT_TRANSLATE_NOOP("CameraOptions", "Zoom"), K::Range}};
}

QList<CameraSetting> rows(const QList<CameraSetting> &offered, Group group)
{
    QList<CameraSetting> out;
    // Each key gives one row, offered or not. Key and kind must both match, the first match wins,
    // and offered settings without a key here are left out.
    for (const Key &k : keys(group)) {
        CameraSetting row;
        row.key = QLatin1String(k.key);
        row.kind = k.kind;
        for (const CameraSetting &s : offered)
            if (s.key == row.key && s.kind == k.kind) {
                row = s;
                break;
            }
        // A choice without choices or a range without room offers nothing to set.
        if (row.kind == CameraSetting::Kind::Choice && row.choiceValues.size() < 1)
            row.available = false;
        // Equal limits, such as 100 to 100, leave no room. A row offered as unavailable is never
        // made available here.
        if (row.kind == CameraSetting::Kind::Range && !(row.maximum > row.minimum))
            row.available = false;
        out << row;
    }
    return out;
}

// A ready text comes first, then a translated name, then the bare number; an index outside all
// lists gives "0".
QString choiceText(const CameraSetting &s, int i)
{
    if (i >= 0 && i < s.choiceTexts.size())
        return s.choiceTexts[i];
    if (i >= 0 && i < s.choiceNames.size() && s.choiceNames[i])
        return QCoreApplication::translate("CameraOptions", s.choiceNames[i]);
    return QString::number(s.choiceValues.value(i));
}

QMap<QString, double> decode(const QString &text)
{
    QMap<QString, double> values;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        // Malformed parts are skipped one by one: "ISO=400;=3;Foco=x" yields only ISO = 400. A
        // repeated key keeps its last value.
        if (eq <= 0)
            continue;
        bool ok = false;
        const double v = part.mid(eq + 1).trimmed().toDouble(&ok);
        if (ok)
            values.insert(part.left(eq).trimmed(), v);
    }
    return values;
}

QString encode(const QMap<QString, double> &values)
{
    // QMap sorts the keys, so equal maps give equal text, such as "ISO=400;Zoom=1.5". Values keep
    // at most 10 significant digits, and keys must not contain '=' or ';'.
    QStringList parts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + QString::number(it.value(), 'g', 10);
    return parts.join(QLatin1Char(';'));
}

} // namespace CameraOptions
