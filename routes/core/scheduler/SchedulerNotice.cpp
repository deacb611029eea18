/*
 * Builds the alarm and unread notices from the texts handed in and turns a row's two speed limits
 * into a window, keeping no state between calls.
 */
#include "routes/core/scheduler/SchedulerNotice.h"

#include "routes/core/scheduler/ScheduleTable.h"

namespace SchedulerNotice {

QString alarmText(Language language, const QString &t, const QString &head, const QStringList &texts)
{
    // A list shorter than six texts leaves gaps in the notice instead of reading past its end.
    auto at = [&](int i) { return i < texts.size() ? texts[i] : QString(); };
    const QString eol = QStringLiteral("\r\n");
    QString first;
    // The alarm name, at index 5, comes before the band, at index 1, in all three languages. A
    // value outside the enum leaves this sentence empty, but the measured lines still follow.
    switch (language) {
    case Language::Spanish:
        first = QStringLiteral("En ") + t + QStringLiteral(" monitor ") + head + QStringLiteral(", canal ") + at(0)
            + QStringLiteral(" detecta ") + at(5) + QStringLiteral(" en banda ") + at(1) + QStringLiteral(".");
        break;
    case Language::English:
        first = QStringLiteral("In ") + t + QStringLiteral(" the monitor ") + head + QStringLiteral(", channel ")
            + at(0) + QStringLiteral(" detected ") + at(5) + QStringLiteral(" in ") + at(1) + QStringLiteral(" band.");
        break;
    case Language::Portuguese:
        first = QStringLiteral("Em ") + t + QStringLiteral(" o monitor ") + head + QStringLiteral(", canal ") + at(0)
            + QStringLiteral(" detectou ") + at(5) + QStringLiteral(" na banda ") + at(1) + QStringLiteral(".");
        break;
    }
    // Spanish shares the Portuguese label.
    const QString value = language == Language::English ? QStringLiteral("Value = ") : QStringLiteral("Medido = ");
    return first + eol + value + at(2) + eol + QStringLiteral("(Ala1 = ") + at(3) + QStringLiteral(")") + eol
        + QStringLiteral("(Ala2 = ") + at(4) + QStringLiteral(")");
}

QString unreadText(const QString &t, const QString &head)
{
    return t + QLatin1Char(' ') + head + QLatin1Char(' ') + QStringLiteral("Não Lido");
}

SpeedWindow speedWindow(const QString &rpmMin, const QString &rpmMax)
{
    // With 0 and 1800 as the parsed limits, a speed is needed, 1799.5 passes and 1800 does not.
    return SpeedWindow{speedLimit(rpmMin), speedLimit(rpmMax)};
}

} // namespace SchedulerNotice
