/*
 * Builds one measurement's part of the report by calling the package's append functions in page
 * order, since each call adds after the one before. The package must be loaded first, because
 * addPicture() uses its content types part.
 */
#include "ReportBlock.h"

namespace Docx {

QString statusText(int alarm, const QString &alarmWord)
{
    if (alarm == 2) return alarmWord + QLatin1Char('1');
    if (alarm == 3) return alarmWord + QLatin1Char('2');
    return QStringLiteral("OK");
}

void appendBlock(Package &doc, const ReportBlock &b)
{
    auto label = [](const char *t) { return Cell{{Run{QString::fromUtf8(t), true}}, {}}; };
    auto text = [](const QString &t) { return Cell{{Run{t, false}}, {}}; };

    doc.appendTable({{label("Máquina:"), text(b.config)},
                     {label("Nome do Ponto"), text(b.point)},
                     {label("Tipo de Medida"), text(b.measurement)}});
    if (b.photoWanted) {
        // Leaves before the charts, the status table and the page break, so a following block
        // continues on the same page.
        if (b.photoCancelled) return;
        if (!b.photo.bytes.isEmpty())
            doc.appendDrawingParagraph(doc.addPicture(b.photo.bytes, b.photo.extension, b.photo.pixels));
    }
    for (const ChartPicture &c : b.charts) {
        // A chart without bytes still gets its table, with an empty picture cell above the
        // caption.
        Cell picture;
        if (!c.picture.bytes.isEmpty())
            picture.drawing = doc.addPicture(c.picture.bytes, c.picture.extension, c.picture.pixels);
        doc.appendTable({{picture}, {text(c.caption)}});
    }
    doc.appendTable({{label("STATUS"), text(statusText(b.alarm, b.alarmWord))},
                     {label("Diagnóstico"), text(b.diagnosis)},
                     {label("Recomendação"), text(b.recommendation)}});
    doc.appendPageBreak();
}

} // namespace Docx
