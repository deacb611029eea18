#pragma once
// Texts and checks of the unattended run: the alarm notice in the language of the main
// window's language menu, the unread notice and the speed window of a row.

#include <QString>
#include <QStringList>

namespace SchedulerNotice {

enum class Language { Portuguese, English, Spanish };

// The notice of one band in alarm: T the start time of the entry, head the queued
// configuration, texts the six alarm texts (point, band, value, level 1, level 2, alarm name).
// Lines end with CR LF.
QString alarmText(Language language, const QString &t, const QString &head, const QStringList &texts);
// The notice of an entry that could not be read.
QString unreadText(const QString &t, const QString &head);

// The speed window of a row: a limit of 0 (or unreadable) is no limit on its side; the other
// limits are strict. needsSpeed is false when the row has no limit at all.
struct SpeedWindow
{
    int min = 0;
    int max = 0;
    bool needsSpeed() const { return min > 0 || max > 0; }
    bool passes(double speed) const { return (min <= 0 || speed > min) && (max <= 0 || speed < max); }
};
SpeedWindow speedWindow(const QString &rpmMin, const QString &rpmMax);

} // namespace SchedulerNotice
