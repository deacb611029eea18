/*
 * Converts rich text between its RTF body and a QTextDocument, and draws parsed rich text straight
 * onto a painter. RichDocument is the meeting point: readRtf() parses into one and replays it
 * through a text cursor, writeRtf() builds one from the document's blocks and fragments, and
 * paintRichText() takes one ready made. Loading and painting build their character formats in the
 * same helper, so a run has the same attributes in both; only painting passes a scale for the
 * size.
 */
#include "platform/ui/report/RichTextRtf.h"

#include <QColor>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

namespace Report {

namespace {

constexpr double kMargin = 2.0;     // report units between the box and its text

Qt::Alignment qtAlign(HAlign a)
{
    switch (a) {
    case HAlign::Left: return Qt::AlignLeft;
    case HAlign::Center: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

HAlign fromQtAlign(Qt::Alignment a)
{
    // Tested bit by bit because a Qt alignment may also carry vertical flags. With no known
    // horizontal flag the paragraph counts as left aligned.
    if (a & Qt::AlignHCenter) return HAlign::Center;
    if (a & Qt::AlignRight) return HAlign::Right;
    if (a & Qt::AlignJustify) return HAlign::Justify;
    return HAlign::Left;
}

// pointScale turns the run's points into the points of the device the text is laid out on.
QTextCharFormat charFormat(const RichFormat &f, double pointScale = 1.0)
{
    QTextCharFormat c;
    c.setFontFamilies({f.family});
    c.setFontPointSize(f.size * pointScale);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    c.setForeground(QColor::fromString(f.color));
    return c;
}

} // namespace

void readRtf(const QString &rtf, QTextDocument &doc, const Font &base)
{
    const RichDocument rich = readRichText(rtf, base);
    // Turning undo off also drops the document's earlier undo steps, so an undo after loading
    // cannot bring back the former text. The caller's setting is put back at the end.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < rich.paragraphs.size(); ++i) {
        const RichParagraph &p = rich.paragraphs[i];
        QTextBlockFormat bf;
        bf.setAlignment(qtAlign(p.align));
        // A cleared document still holds one empty block. The first paragraph formats that block
        // instead of inserting one, otherwise each load would add an empty paragraph at the top.
        if (i == 0)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf);
        if (p.runs.isEmpty()) {
            // An empty paragraph keeps the base font for its height and for what is typed into it.
            cursor.setCharFormat(charFormat(richFormat(base)));
            cursor.setBlockCharFormat(charFormat(richFormat(base)));
        }
        for (const RichRun &r : p.runs)
            cursor.insertText(r.text, charFormat(r.format));
    }
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

QString writeRtf(const QTextDocument &doc)
{
    RichDocument rich;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        RichParagraph p;
        p.align = fromQtAlign(block.blockFormat().alignment());
        // A block without text has no fragments, so an empty paragraph comes out with its
        // alignment and no runs, which is the form readRtf() handles separately.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat c = frag.charFormat();
            RichFormat f;
            const QStringList families = c.fontFamilies().toStringList();
            f.family = families.isEmpty() ? QStringLiteral("Arial") : families.first();
            // The point size is 0 when the format sets none, for instance when the size was given
            // in pixels; such text is written as 10 points.
            f.size = c.fontPointSize() > 0 ? c.fontPointSize() : 10;
            // Only two weights survive: bold and heavier become bold, while anything lighter,
            // demi-bold included, becomes normal.
            f.bold = c.fontWeight() >= QFont::Bold;
            f.italic = c.fontItalic();
            f.underline = c.fontUnderline();
            f.color = c.foreground().style() == Qt::NoBrush ? QStringLiteral("#000000") : c.foreground().color().name();
            appendRun(p, f, frag.text());
        }
        rich.paragraphs.append(p);
    }
    return writeRichText(rich);
}

void paintRichText(QPainter &p, const RichDocument &doc, const QRectF &box)
{
    // Geometry is in report units (96 per inch); the device turns points into pixels with its
    // own logical dpi, which the painter's scale would then apply a second time.
    QPaintDevice *device = p.device();
    const int deviceDpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // On a 1200 dpi device the factor is 96 / 1200 = 0.08, so 10 points become 0.8. The device
    // turns that into 0.8 / 72 * 1200 = 13.3 units, the same as 10 points at 96 per inch.
    const double pointScale = kUnitsPerInch / deviceDpi;
    // A box narrower than its two margins would give a negative line width; one unit is the least.
    const double width = std::max(1.0, box.width() - 2 * kMargin);
    const double bottom = box.height() - kMargin;
    QFont emptyLine(QStringLiteral("Arial"));
    emptyLine.setPointSizeF(Font().size * pointScale);

    p.save();
    // Clipped before the translation, because box is in the caller's coordinates. Intersecting
    // keeps a clip the caller has already set.
    p.setClipRect(box, Qt::IntersectClip);
    p.translate(box.topLeft());
    double y = kMargin;
    for (const RichParagraph &para : doc.paragraphs) {
        if (y >= bottom)
            break;
        QString text;
        QList<QTextLayout::FormatRange> ranges;
        for (const RichRun &r : para.runs) {
            // The range starts at the text length before this run is appended: runs "ab" and "cde"
            // give start 0, length 2 and start 2, length 3.
            ranges.append({int(text.size()), int(r.text.size()), charFormat(r.format, pointScale)});
            text += r.text;
        }
        // Even an empty text yields one line, and its height comes from this font, so a paragraph
        // without runs still takes up space.
        QFont font = emptyLine;
        if (!para.runs.isEmpty()) {
            const RichFormat &f = para.runs.first().format;
            font = QFont(f.family);
            font.setPointSizeF(f.size * pointScale);
        }
        QTextLayout layout(text, font, device);
        layout.setFormats(ranges);
        QTextOption opt(qtAlign(para.align));
        // A word wider than the box is broken inside the word instead of running past the edge.
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        // y runs on across paragraphs. A line that starts above bottom is kept whole and the clip
        // cuts it: in a box 40 high with lines of 15, lines start at 2, 17 and 32, and the next,
        // at 47, is not made.
        while (y < bottom) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            line.setPosition(QPointF(kMargin, y));
            y += line.height();
        }
        layout.endLayout();
        layout.draw(&p, QPointF(0, 0));
    }
    p.restore();
}

} // namespace Report
