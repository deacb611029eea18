#pragma once
// Drawing prepared report pages: one QPainter pass per page, the same for the preview, the
// printer and PDF files. Texts are drawn as text (a PDF keeps them searchable), pictures are
// embedded, and the page takes the template's paper size and orientation.

#include "platform/core/report/ReportModel.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace Report {

// Draws page with the paper's top-left corner at the painter's origin, dpi device pixels per inch
// in the painter's current coordinates. The painter's state is restored afterwards. Bar codes of
// the page beyond kMaxBarCodes are drawn as a note that they are beyond the limit.
void paintPage(QPainter &painter, const Page &page, double dpi);

// The page as an image of the paper at dpi (white paper); null when it would be too large.
QImage renderPage(const Page &page, double dpi);

// Writes every report page of a prepared template to a PDF file (atomic: a failed export leaves
// an older file as it was). False with a translated reason in *error; a template with more bar
// codes than kMaxBarCodes (BarCode.h) is refused before anything is drawn.
bool exportPdf(const Template &prepared, const QString &path, QString *error = nullptr,
               const QString &title = QString());

// Prints every report page; each page goes out with its own paper size. False, with nothing
// printed, for a template beyond the bar-code limit.
bool print(const Template &prepared, QPrinter &printer);

// The plain text of a rich-text body (control words and groups left out).
QString plainTextOfRtf(const QString &rtf);

} // namespace Report
