#pragma once
// Pictures and text of a chart for the world outside: image, printed page, clipboard, JPEG
// file and the clipboard's columns of values. Owned by the chart.

#include "platform/ui/chart/RChart.h"

#include <functional>
#include <span>

class QPrinter;

class RChartOutput
{
public:
    explicit RChartOutput(RChart *chart) : m_chart(chart) {}

    QImage toImage(int width = 0, int height = 0, bool withLogo = false);
    // Prints the title line with the logo small at its right, then the chart at the page's
    // printable width. Returns false when nothing printed.
    bool printChart(QPrinter *printer, const QString &title);
    // Places on a printed page (page pixels at 96 per inch, from the printable area's corner).
    struct PrintLayout {
        QRect title;   // the title line
        QRect logo;    // empty without a logo
        QRect chart;
    };
    static PrintLayout printLayout(const QSize &page, const QSize &chart, const QSize &logo, int lineHeight);
    void copyPicture();                            // clipboard, with the logo
    // JPEG written straight at path (format fixed, whatever dots the path holds), with the
    // logo; false and a message on failure, the old file left intact.
    bool saveJpeg(const QString &path, QString *error = nullptr, int quality = 90);
    // Clipboard text: header line then one line per value, "x TAB y" or "y" alone.
    // Numbers go through format (the user's decimals and separator).
    using NumberText = std::function<QString(double)>;
    static QString columnsText(const QString &header, std::span<const double> x,
                               std::span<const double> y, const NumberText &format);
    static QString columnsText(const QString &header, std::span<const double> y, const NumberText &format);

private:
    RChart *m_chart;
};
