// A chart's pictures and text for the world outside: image, printed page, clipboard, JPEG.
#include "platform/ui/chart/RChartOutput.h"

#include "platform/core/io/AtomicWrite.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

QImage RChartOutput::toImage(int width, int height, bool withLogo)
{
    const int w = width > 0 ? width : std::max(1, m_chart->width());
    const int h = height > 0 ? height : std::max(1, m_chart->height());
    const QImage keep = m_chart->m_background->Imagem2();
    if (withLogo) {
        QSignalBlocker b(m_chart->m_background);
        m_chart->m_background->setImagem2(m_chart->m_logo);
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QCPPainter painter(&image);
        m_chart->toPainter(&painter, w, h);
    }
    if (withLogo) {
        QSignalBlocker b(m_chart->m_background);
        m_chart->m_background->setImagem2(keep);
    }
    return image;
}

bool RChartOutput::printChart(QPrinter *printer, const QString &title)
{
    // Page coordinates in screen pixels (96 per inch): the chart's fonts and pens keep their
    // on-screen size, and a vector printer (PDF) loses nothing by it.
    printer->setResolution(96);
    QCPPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    const QRect page = painter.viewport();   // the printable area, from its own corner
    QFont font = painter.font();
    font.setPointSize(12);
    painter.setFont(font);
    const PrintLayout l = printLayout(page.size(), m_chart->size(), m_chart->m_logo.size(), QFontMetrics(font, printer).height());

    // The title line, with the logo small at its right end: the corner of the page, clear of
    // the chart and its data.
    painter.setPen(Qt::black);
    painter.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter, title);
    if (!l.logo.isEmpty())
        painter.drawImage(QRectF(l.logo), m_chart->m_logo);
    // The chart laid out afresh at the page's printable width: axes, ticks and labels as on
    // the screen, the curve across the whole width. The axes count their ticks on the lengths
    // of the last layout, the one on the screen: a first layout at the page's size (drawn
    // nowhere) gives them the printed lengths.
    {
        QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
        QCPPainter layout(&scratch);
        m_chart->toPainter(&layout, l.chart.width(), l.chart.height());
    }
    painter.translate(l.chart.topLeft());
    m_chart->toPainter(&painter, l.chart.width(), l.chart.height());
    painter.end();
    m_chart->redraw();
    return true;
}

RChartOutput::PrintLayout RChartOutput::printLayout(const QSize &page, const QSize &chart, const QSize &logo, int lineHeight)
{
    PrintLayout l;
    const int width = std::max(50, page.width());
    const int line = std::max(1, lineHeight);
    // The logo at most two text lines high and a quarter of the width, never enlarged.
    QSize logoSize;
    if (!logo.isEmpty()) {
        logoSize = logo.scaled(std::min(logo.width(), width / 4), std::min(logo.height(), 2 * line), Qt::KeepAspectRatio);
        l.logo = QRect(QPoint(width - logoSize.width(), 0), logoSize);
    }
    const int band = std::max(line, logoSize.height());
    l.title = QRect(0, 0, std::max(1, width - logoSize.width() - line), band);
    const int top = band + line;
    // As tall as the chart's shape on the screen gives at this width, but at least half the
    // width (a short strip on the screen is unreadable on paper), within the page.
    const double aspect = chart.width() > 0 && chart.height() > 0 ? double(chart.height()) / chart.width() : 0.6;
    const int room = std::max(50, page.height() - top);
    const int height = std::min(room, int(std::lround(width * std::max(0.5, aspect))));
    l.chart = QRect(0, top, width, std::max(50, height));
    return l;
}

void RChartOutput::copyPicture()
{
    QGuiApplication::clipboard()->setImage(toImage(0, 0, true));
}

bool RChartOutput::saveJpeg(const QString &path, QString *error, int quality)
{
    const QImage image = toImage(0, 0, true).convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return AtomicWrite::writeFile(path, bytes, error);
}

QString RChartOutput::columnsText(const QString &header, std::span<const double> x, std::span<const double> y,
                            const NumberText &format)
{
    QString out = header;
    out += QLatin1Char('\n');
    const size_t n = std::min(x.size(), y.size());
    out.reserve(out.size() + qsizetype(n) * 20);
    for (size_t k = 0; k < n; ++k) {
        out += format(x[k]);
        out += QLatin1Char('\t');
        out += format(y[k]);
        out += QLatin1Char('\n');
    }
    return out;
}

QString RChartOutput::columnsText(const QString &header, std::span<const double> y, const NumberText &format)
{
    QString out = header;
    out += QLatin1Char('\n');
    for (double v : y) {
        out += format(v);
        out += QLatin1Char('\n');
    }
    return out;
}
