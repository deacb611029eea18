#pragma once
// Rich texts between their RTF bodies (read and written in platform/core/report/RichText) and
// what Qt shows: a text document for the editor, and a bounded drawing for the renderer.

#include "platform/core/report/ReportModel.h"
#include "platform/core/report/RichText.h"

#include <QRectF>
#include <QString>

class QPainter;
class QTextDocument;

namespace Report {

// Fills doc (cleared first); text without formatting takes the base font. The filling is not
// an undo step of the document.
void readRtf(const QString &rtf, QTextDocument &doc, const Font &base = Font());
QString writeRtf(const QTextDocument &doc);

// Draws doc into box (report units on the painter), clipped to it. Lines are laid out only
// until the box is full, so the work is bounded by what the box can show, whatever the length
// of the text.
void paintRichText(QPainter &p, const RichDocument &doc, const QRectF &box);

} // namespace Report
