#pragma once
// Rich texts of report templates are RTF bodies. This reads the part of RTF a rich text uses
// (paragraphs and line breaks, bold, italic, underline, font size, paragraph alignment, \uN and
// \'hh characters; font and colour tables and other destinations are passed over) into a text
// document, and writes a text document back as RTF the same reader reads.

#include "platform/core/report/ReportModel.h"

#include <QString>

class QTextDocument;

namespace Report {

// Fills doc (cleared first); text without formatting takes the base font.
void readRtf(const QString &rtf, QTextDocument &doc, const Font &base = Font());
QString writeRtf(const QTextDocument &doc);

} // namespace Report
