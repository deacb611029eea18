/*
 * Draws prepared report pages with one set of routines for the screen, images, PDF and printers.
 * paintPage maps report units to the device's resolution, moves the origin to the margin corner
 * and hands the visible objects in list order to drawObject, which draws by kind; later objects
 * cover earlier ones. renderPage, exportPdf and print only set up the device and its paper size,
 * then call paintPage. Pen, brush and font are not restored between objects, so a drawing step
 * must set those it uses.
 */
#include "platform/ui/report/ReportRenderer.h"

#include "platform/core/io/AtomicWrite.h"
#include "platform/core/report/BarCode.h"
#include "platform/ui/report/RichTextRtf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextOption>

namespace Report {

namespace {

QColor color(const QString &text, const QColor &fallback = Qt::black)
{
    const QColor c = QColor::fromString(text);
    return c.isValid() ? c : fallback;
}

QFont fontFor(const Font &f, const QPaintDevice *device)
{
    QFont font(f.family);
    // Geometry is drawn in report units (96 per inch); the device turns points into pixels with
    // its own logical dpi, which the painter's scale would then apply a second time.
    const int deviceDpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // For 10 points at 1200 dpi the font gets 10 * 96 / 1200 = 0.8 points, about 13.3 pixels; the
    // painter's scale of 12.5 brings that to 166.7 pixels, which is 10 points at 1200 dpi. The
    // minimum is there because Qt rejects a point size of zero or less.
    font.setPointSizeF(std::max(0.1, f.size * kUnitsPerInch / deviceDpi));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

void drawFrame(QPainter &p, const Object &o, const QRectF &r)
{
    // The frame is a set of bits, one per side, so any mix of sides can be drawn; zero means no
    // frame.
    if (!o.frame)
        return;
    p.setPen(QPen(color(o.frameColor), o.frameWidth));
    if (o.frame & FrameLeft) p.drawLine(r.topLeft(), r.bottomLeft());
    if (o.frame & FrameTop) p.drawLine(r.topLeft(), r.topRight());
    if (o.frame & FrameRight) p.drawLine(r.topRight(), r.bottomRight());
    if (o.frame & FrameBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
}

void drawText(QPainter &p, const Object &o, const QRectF &r, const QString &text, const Font &f, HAlign h, VAlign v,
              bool wrap)
{
    if (text.isEmpty())
        return;
    p.setFont(fontFor(f, p.device()));
    p.setPen(color(f.color));
    Qt::Alignment align;
    switch (h) {
    case HAlign::Left: align = Qt::AlignLeft; break;
    case HAlign::Center: align = Qt::AlignHCenter; break;
    case HAlign::Right: align = Qt::AlignRight; break;
    case HAlign::Justify: align = Qt::AlignJustify; break;
    }
    switch (v) {
    case VAlign::Top: align |= Qt::AlignTop; break;
    case VAlign::Center: align |= Qt::AlignVCenter; break;
    case VAlign::Bottom: align |= Qt::AlignBottom; break;
    }
    QTextOption opt(align);
    opt.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    const double pad = 2.0;
    p.save();
    // Text longer than its box is cut at the edge. The clip sits between save and restore so that
    // the frame drawn afterwards is not cut.
    p.setClipRect(r);
    p.drawText(r.adjusted(pad, 0, -pad, 0), text, opt);
    p.restore();
    (void)o;
}

void drawPicture(QPainter &p, const Object &o)
{
    QImage img = QImage::fromData(o.picture);
    QRectF r(o.left, o.top, o.width, o.height);
    // Empty or undecodable data leaves just the frame, so the object still shows its place on the
    // page.
    if (img.isNull()) {
        drawFrame(p, o, r);
        return;
    }
    // Pictures carry no reliable resolution: one picture pixel is one report unit.
    const QSizeF natural(img.width(), img.height());
    // The box itself takes the picture's size, so the clip and the frame below follow the picture
    // and not the stored width and height.
    if (o.autoSize)
        r.setSize(natural);
    QRectF target = r;
    // Take a 200 x 100 picture in a 100 x 100 box: without stretch it stays 200 x 100 and the clip
    // cuts it, with stretch and keepAspect it becomes 100 x 50, with stretch alone it fills the
    // box. Changing the size keeps the top left corner, so an uncentred picture starts there.
    if (!o.stretch || o.autoSize) {
        target.setSize(natural);
    } else if (o.keepAspect) {
        target.setSize(natural.scaled(r.size(), Qt::KeepAspectRatio));
    }
    if (o.center)
        target.moveCenter(r.center());
    p.save();
    p.setClipRect(r);
    p.drawImage(target, img);
    p.restore();
    drawFrame(p, o, r);
}

// The outline of a shape in its box.
QPainterPath shapePath(const QString &shape, const QRectF &r)
{
    QPainterPath path;
    if (shape == QLatin1String("roundRectangle")) {
        // An eighth of the shorter side: a box of 80 x 40 gets corners of radius 5.
        const double radius = std::min(r.width(), r.height()) / 8;
        path.addRoundedRect(r, radius, radius);
    } else if (shape == QLatin1String("ellipse")) {
        path.addEllipse(r);
    } else if (shape == QLatin1String("triangle")) {
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.bottomRight());
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
    } else if (shape == QLatin1String("diamond")) {
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.center().x(), r.bottom());
        path.lineTo(r.left(), r.center().y());
        path.closeSubpath();
    } else {
        // A shape name not listed above is drawn as a plain rectangle.
        path.addRect(r);
    }
    return path;
}

void drawRichText(QPainter &p, const Object &o, const QRectF &r)
{
    paintRichText(p, readRichText(richText(o)), r);
}

// The modules fill the box: a linear code takes its width and leaves room for its text below;
// a QR code is the largest square that fits, centred.
void drawBarCode(QPainter &p, const Object &o, const QRectF &r, bool overLimit)
{
    BarSymbol sym;
    QString error;
    if (overLimit)
        error = barCodeOverLimitText();
    // Over the limit the encoder is not called at all, and the text set above is shown. Either
    // failure is drawn in red inside the box, so a bad code does not stop the rest of the page.
    if (overLimit || !encodeBarCode(o.barType, o.text, sym, &error)) {
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        Font f;
        f.size = 7;
        f.color = QStringLiteral("#ff0000");
        drawText(p, o, r, error, f, HAlign::Center, VAlign::Center, true);
        return;
    }
    const QColor ink = color(o.frameColor);
    p.save();
    // Smoothing would blur the edges between bars and gaps into grey.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (sym.linear) {
        // The text takes a third of the height but at most 14 units: a box 30 high gives it 10,
        // one 60 high gives it 14.
        const double textHeight = o.showText ? std::min(r.height() / 3, 14.0) : 0;
        const double module = r.width() / sym.columns;
        const QRectF bars(r.left(), r.top(), r.width(), r.height() - textHeight);
        for (int c = 0; c < sym.columns;) {
            if (!sym.at(0, c)) { ++c; continue; }
            // Neighbouring dark modules become one rectangle, which leaves no seams inside a wide
            // bar: dark, dark, light, dark gives one bar of two modules and one of a single
            // module.
            int run = c;
            while (run < sym.columns && sym.at(0, run))
                ++run;
            p.fillRect(QRectF(bars.left() + c * module, bars.top(), (run - c) * module, bars.height()), ink);
            c = run;
        }
        // Restored before the text, so that it is drawn with smoothing on again.
        p.restore();
        if (o.showText) {
            Font f;
            // Units to points, with a quarter of the strip left free: 14 units give 14 * 0.75 * 72
            // / 96 = 7.875 points. Very low boxes still get 4 points, and drawText clips what does
            // not fit.
            f.size = std::max(4.0, textHeight * 0.75 * 72 / kUnitsPerInch);
            f.color = o.frameColor;
            drawText(p, o, QRectF(r.left(), r.bottom() - textHeight, r.width(), textHeight), sym.humanText, f,
                     HAlign::Center, VAlign::Center, false);
        }
        return;
    }
    const double side = std::min(r.width(), r.height());
    // The larger dimension sets the module size, so modules stay square: 25 x 25 modules in a box
    // of 100 x 60 are 2.4 units each, and the symbol is centred with 20 units free at the left and
    // right.
    const double module = side / std::max(sym.columns, sym.rows);
    const QPointF origin(r.center().x() - module * sym.columns / 2, r.center().y() - module * sym.rows / 2);
    // One rectangle per run of dark modules in a row: fewer drawing steps, a smaller PDF.
    for (int row = 0; row < sym.rows; ++row) {
        for (int c = 0; c < sym.columns;) {
            if (!sym.at(row, c)) { ++c; continue; }
            int run = c;
            while (run < sym.columns && sym.at(row, run))
                ++run;
            p.fillRect(QRectF(origin.x() + c * module, origin.y() + row * module, (run - c) * module, module), ink);
            c = run;
        }
    }
    p.restore();
}

void drawObject(QPainter &p, const Object &o, bool overBarLimit)
{
    const QRectF r(o.left, o.top, o.width, o.height);
    // Gradient and Rect paint their own fill below, as a Rect's fill must follow its outline and
    // not its box. A Line has no area to fill.
    if (!o.fill.isEmpty() && o.kind != ObjectKind::Gradient && o.kind != ObjectKind::Line && o.kind != ObjectKind::Rect)
        p.fillRect(r, color(o.fill, Qt::white));
    switch (o.kind) {
    case ObjectKind::Memo:
        drawText(p, o, r, o.text, o.font, o.hAlign, o.vAlign, o.wordWrap);
        drawFrame(p, o, r);
        break;
    case ObjectKind::Picture:
        drawPicture(p, o);
        break;
    case ObjectKind::Line:
        p.setPen(QPen(color(o.frameColor), o.frameWidth));
        // The line is the box's diagonal, so a height of zero gives a horizontal line and a width
        // of zero a vertical one.
        p.drawLine(QPointF(o.left, o.top), QPointF(o.left + o.width, o.top + o.height));
        break;
    case ObjectKind::Rect:
        p.setPen(QPen(color(o.frameColor), o.frameWidth));
        p.setBrush(o.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(color(o.fill, Qt::white)));
        p.drawPath(shapePath(o.shape, r));
        break;
    case ObjectKind::CheckBox: {
        // The box is the largest centred square that fits, so an uneven object does not distort
        // the mark.
        const double side = std::min(o.width, o.height);
        const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        p.setPen(QPen(color(o.frameColor), o.frameWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        if (o.checked) {
            // A fifth of the side stays free all round: a box of 20 units holds a mark of 12.
            const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            if (o.checkStyle == QLatin1String("check")) {
                p.drawPolyline(QPolygonF({QPointF(in.left(), in.center().y()), QPointF(in.left() + in.width() * 0.4, in.bottom()),
                                          in.topRight()}));
            } else {
                p.drawLine(in.topLeft(), in.bottomRight());
                p.drawLine(in.topRight(), in.bottomLeft());
            }
        }
        break;
    }
    case ObjectKind::Gradient: {
        // Left to right for "horizontal"; any other direction runs from top to bottom.
        QLinearGradient g(r.topLeft(), o.direction == QLatin1String("horizontal") ? r.topRight() : r.bottomLeft());
        g.setColorAt(0, color(o.fill, Qt::white));
        g.setColorAt(1, color(o.endColor, Qt::white));
        p.fillRect(r, g);
        drawFrame(p, o, r);
        break;
    }
    case ObjectKind::RichText:
        drawRichText(p, o, r);
        drawFrame(p, o, r);
        break;
    case ObjectKind::BarCode:
        drawBarCode(p, o, r, overBarLimit);
        break;
    case ObjectKind::Other: {
        // Kinds outside what this engine draws show their frame; rich text shows its plain text.
        p.setPen(QPen(color(o.frameColor), o.frameWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        if (o.element.startsWith(QLatin1String("Rich"))) {
            QString rtf;
            // Only nodes without a name add to the text; named ones are passed over.
            for (const XmlNode &n : o.kept)
                if (n.name.isEmpty())
                    rtf += n.text;
            drawText(p, o, r, plainTextOfRtf(rtf), Font(), HAlign::Left, VAlign::Top, true);
        }
        break;
    }
    }
}

} // namespace

QString plainTextOfRtf(const QString &rtf)
{
    return readRichText(rtf).plainText().trimmed();
}

void paintPage(QPainter &painter, const Page &page, double dpi)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The scale is 1 at 96 dpi and 12.5 at 1200 dpi.
    const double s = dpi / kUnitsPerInch;
    painter.scale(s, s);
    // Moved after scaling, so the margins are given in report units and grow with the page. Object
    // positions count from this corner, not from the paper's edge.
    painter.translate(mmToUnits(page.marginLeft), mmToUnits(page.marginTop));
    int barCodes = 0;
    for (const Object &o : page.objects) {
        if (!o.visible)
            continue;
        // The counter moves only for visible bar codes, and it starts again on each page. Codes
        // past the limit are drawn as a notice instead of being encoded.
        const bool overBarLimit = o.kind == ObjectKind::BarCode && ++barCodes > kMaxBarCodes;
        drawObject(painter, o, overBarLimit);
    }
    painter.restore();
}

QImage renderPage(const Page &page, double dpi)
{
    // The resolution in effect may differ from the one asked for; the size, the stored density and
    // the drawing below all use the clamped value.
    dpi = std::clamp(dpi, 1.0, 2400.0);
    const int w = std::max(1, int(std::lround(page.pageWidthMm() / 25.4 * dpi)));
    const int h = std::max(1, int(std::lround(page.pageHeightMm() / 25.4 * dpi)));
    // An A4 page is 794 x 1123 pixels at 96 dpi, but about 557 million pixels at 2400 dpi, which
    // gives a null image that callers must expect. The product is taken in 64 bits because it can
    // overflow an int.
    if (qint64(w) * h > 200LL * 1000 * 1000)
        return QImage();
    QImage img(w, h, QImage::Format_RGB32);
    // Dots per metre. It must be set before painting, since fontFor reads the image's dpi to size
    // the text.
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page, dpi);
    return img;
}

namespace {

QPageLayout layoutOf(const Page &page)
{
    const QPageSize size(QSizeF(page.pageWidthMm(), page.pageHeightMm()), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    // Zero margins, because paintPage adds the page's own. The orientation stays Portrait since
    // width and height are passed just as the page gives them.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

bool exportPdf(const Template &prepared, const QString &path, QString *error, const QString &title)
{
    const QList<const Page *> pages = prepared.reportPages();
    if (pages.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("ReportRender", "O relatório não tem páginas.");
        return false;
    }
    // Checked before any output, so a report over the limit is refused as a whole, where the
    // preview would draw notices.
    if (const QString tooMany = barCodeLimitError(prepared); !tooMany.isEmpty()) {
        if (error)
            *error = tooMany;
        return false;
    }
    // The PDF is built in memory, so a painter that fails to start leaves the target file
    // untouched.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("zuno"));
        writer.setPageLayout(layoutOf(*pages.first()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QCoreApplication::translate("ReportRender", "Não foi possível gerar o PDF %1.").arg(path);
            return false;
        }
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                // Qt applies the layout to the next page started, so it has to come before
                // newPage. The first page's layout was set before the painter began.
                writer.setPageLayout(layoutOf(*pages[i]));
                writer.newPage();
            }
            paintPage(painter, *pages[i], writer.resolution());
        }
        painter.end();
    }
    // Read only after the painter has ended and the writer is gone, when the PDF is complete.
    return AtomicWrite::writeFile(path, buffer.data(), error);
}

bool print(const Template &prepared, QPrinter &printer)
{
    const QList<const Page *> pages = prepared.reportPages();
    if (pages.isEmpty() || !barCodeLimitError(prepared).isEmpty())
        return false;
    // With full page on, the origin is the paper's corner; otherwise the printer's own margins
    // would be added to those of paintPage.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(*pages.first()));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.setPageLayout(layoutOf(*pages[i]));
            printer.newPage();
        }
        paintPage(painter, *pages[i], printer.resolution());
    }
    return painter.end();
}

} // namespace Report
