#pragma once
// Start-up of the template designer program: which template of its command line to open, the
// initial template, and the version text of its about box.

#include "platform/core/maker/MakerInfo.h"
#include "platform/core/report/ReportModel.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Relatorio {

// Arguments as the program gets them (the first is the program itself). Every argument naming an
// existing file whose extension, upper-cased, is "FR3" is a template; the last one wins. Empty when
// there is none. Nothing is reported.
QString templateToOpen(const QStringList &arguments);

// Major number in decimal, then minor, release and build each with at least two digits:
// 1.2.3.45 gives "1.02.03.45", 1.2.3.145 gives "1.02.03.145".
QString versionText(int major, int minor, int release, int build);
QString programVersionText();           // of this build

// The language of the program's texts for a system locale: "en" for English, "es" for Spanish,
// otherwise "pt" (the source texts, no catalogue).
QString languageFor(const QLocale &locale);

// A data page and one A4 portrait page holding "Rich1", "Memo1" and "CheckBox1"; no variables.
Report::Template initialTemplate();

// The maker's texts for the about box (kept with zuno's in one place): empty by default, and then
// not shown.
using MakerInfo = ::MakerInfo;
inline const MakerInfo &makerInfo() { return ::makerInfo(); }

} // namespace Relatorio
