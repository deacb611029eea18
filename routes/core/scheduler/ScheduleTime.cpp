/*
 * Parses and formats the time texts of the schedule, recognises period and weekday names, and
 * computes when a row is next due. Names are matched against tables whose first column is the
 * stored form; the display functions translate separately, so changing the interface language does
 * not alter stored data. Target calculations take and return naive times, which callers obtain
 * through naive() before comparing.
 */
#include "routes/core/scheduler/ScheduleTime.h"

#include <QCoreApplication>
#include <QStringList>

namespace Schedule {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Schedule", text); }

// Period texts as the three interface languages show them; the first column is stored.
struct PeriodNames { Period kind; const char *pt; const char *en; const char *es; };
const PeriodNames kPeriods[] = {
    {Period::Intervalo, "Intervalo", "Interval", "Intervalo"},
    {Period::TodoDia, "Todo Dia", "Every Day", "Todos los Días"},
    {Period::TodaSemana, "Toda Semana", "Every Week", "Todas las Semanas"},
    {Period::TodoMes, "Todo Mês", "Every Month", "Todos los Meses"},
};

// 1 Sunday .. 7 Saturday.
struct DayNames { const char *pt; const char *en; const char *es; };
// The index plus 1 is the weekday number, so the order must not change.
const DayNames kDays[7] = {
    {"Domingo", "Sunday", "Domingo"},   {"Segunda", "Monday", "Lunes"},  {"Terça", "Tuesday", "Martes"},
    {"Quarta", "Wednesday", "Miércoles"}, {"Quinta", "Thursday", "Jueves"}, {"Sexta", "Friday", "Viernes"},
    {"Sábado", "Saturday", "Sábado"},
};

// Upper case without accents, so that "Todo mes" and "TODO MÊS" are the same text.
QString folded(const QString &text)
{
    // Decomposing splits a letter such as "ê" into "e" and a combining mark, which the loop then
    // skips.
    QString s = text.trimmed().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toUpper();
    }
    return out;
}

bool sameText(const QString &a, const char *b) { return folded(a) == folded(QString::fromUtf8(b)); }

} // namespace

std::optional<int> parseHms(const QString &text)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() != 3)
        return std::nullopt;
    qint64 total = 0;
    const int limits[3] = {1000000, 60, 60};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = parts[i].toInt(&ok);
        if (!ok || v < 0 || v >= limits[i] || parts[i].isEmpty())
            return std::nullopt;
        // Multiplies by 60 before each further part: "01:02:03" runs through 1, 62 and 3723.
        total = total * (i == 0 ? 1 : 60) + v;
    }
    return int(total);
}

QString formatHms(qint64 seconds)
{
    // Overdue times show as 00:00:00 and not as negative parts.
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString formatTimeOfDay(qint64 milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    return formatHms((milliseconds / 1000) % 86400);
}

Period periodKind(const QString &text)
{
    // The stored texts first: that is what every tick meets.
    for (const PeriodNames &p : kPeriods) {
        if (text == QLatin1String(p.pt) || (p.kind == Period::TodoMes && text == QString::fromUtf8(p.pt)))
            return p.kind;
    }
    // The slower pass for other languages, letter case and missing accents. "Intervalo" is both
    // Portuguese and Spanish, but names the same kind.
    for (const PeriodNames &p : kPeriods) {
        if (sameText(text, p.pt) || sameText(text, p.en) || sameText(text, p.es))
            return p.kind;
    }
    return Period::None;
}

QString periodText(Period kind)
{
    for (const PeriodNames &p : kPeriods) {
        if (p.kind == kind)
            return QString::fromUtf8(p.pt);
    }
    return QString();
}

QString periodDisplay(Period kind)
{
    switch (kind) {
    case Period::Intervalo: return tr("Intervalo");
    case Period::TodoDia: return tr("Todo Dia");
    case Period::TodaSemana: return tr("Toda Semana");
    case Period::TodoMes: return tr("Todo Mês");
    case Period::None: break;
    }
    return QString();
}

int weekdayNumber(const QString &name)
{
    // Exact stored names first, which avoids folding texts in the common case.
    for (int i = 0; i < 7; ++i) {
        if (name == QString::fromUtf8(kDays[i].pt))
            return i + 1;
    }
    for (int i = 0; i < 7; ++i) {
        if (sameText(name, kDays[i].pt) || sameText(name, kDays[i].en) || sameText(name, kDays[i].es))
            return i + 1;
    }
    return 0;
}

QString weekdayText(int number)
{
    return number >= 1 && number <= 7 ? QString::fromUtf8(kDays[number - 1].pt) : QString();
}

QString weekdayDisplay(int number)
{
    switch (number) {
    case 1: return tr("Domingo");
    case 2: return tr("Segunda");
    case 3: return tr("Terça");
    case 4: return tr("Quarta");
    case 5: return tr("Quinta");
    case 6: return tr("Sexta");
    case 7: return tr("Sábado");
    default: return QString();
    }
}

QString FormataRestante(const QDateTime &target, const QDateTime &now)
{
    QDateTime t = target;
    // Adds one day at most. A target still in the past after that gives a negative difference,
    // which formatHms shows as 00:00:00.
    if (now > t)
        t = t.addDays(1);
    // 93784 seconds split into 1 day and 7384 seconds, shown as "1 dias e 02:03:04" when
    // untranslated.
    const qint64 s = now.msecsTo(t) / 1000;
    const qint64 days = s / 86400;
    const QString hms = formatHms(s % 86400);
    if (days <= 0)
        return hms;
    return QStringLiteral("%1 %2 %3").arg(days).arg(tr("dias e"), hms);
}

QDateTime naive(const QDate &date, const QTime &time) { return QDateTime(date, time, Qt::UTC); }

// Copies the date and time as displayed, without converting between zones.
QDateTime naive(const QDateTime &local) { return naive(local.date(), local.time()); }

QDateTime nextTarget(Period kind, const QString &data, int horaSeconds, const QDateTime &after)
{
    // The hour must be a time of day here, although parseHms also accepts 24 hours and more for
    // intervals.
    if (!after.isValid() || horaSeconds < 0 || horaSeconds >= 86400)
        return QDateTime();
    const QTime hora = QTime(0, 0).addSecs(horaSeconds);
    const QDate today = after.date();
    switch (kind) {
    case Period::TodoDia: {
        QDateTime t = naive(today, hora);
        // A target equal to after counts as past; otherwise a row that has just come due would get
        // the same target again.
        return t > after ? t : t.addDays(1);
    }
    case Period::TodaSemana: {
        const int d = weekdayNumber(data);
        if (d == 0)
            return QDateTime();
        const int w = today.dayOfWeek() % 7 + 1;   // Qt: 1 Monday .. 7 Sunday
        // Days to go, 0 to 6. On a Wednesday w is 4, so Monday (2) gives (2 - 4 + 7) % 7 = 5. The
        // same weekday gives 0, and moves on 7 days if its time has passed.
        QDateTime t = naive(today.addDays((d - w + 7) % 7), hora);
        return t > after ? t : t.addDays(7);
    }
    case Period::TodoMes: {
        bool ok = false;
        const int d = data.trimmed().toInt(&ok);
        if (!ok || d < 1 || d > 31)
            return QDateTime();
        // Day 31 becomes 30 in April. Each month is worked out from its first day and the wanted
        // day, so a shortened February does not shorten March.
        auto inMonth = [&](QDate first) {
            return naive(QDate(first.year(), first.month(), std::min(d, first.daysInMonth())), hora);
        };
        const QDate first(today.year(), today.month(), 1);
        QDateTime t = inMonth(first);
        return t > after ? t : inMonth(first.addMonths(1));
    }
    // Interval rows run on a countdown and have no clock target, so they get an invalid QDateTime.
    case Period::Intervalo:
    case Period::None: break;
    }
    return QDateTime();
}

} // namespace Schedule
