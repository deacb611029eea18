// Drawing prepared reports: texts stay text in the PDF with the user's decimal separator, the PDF
// takes the template's paper, geometry in report units comes out true on paper, pictures appear,
// the preview zooms and pages, and a report holds a bounded number of bar codes.
#include "common/core/NumberFormat.h"
#include "common/core/ReportVariables.h"
#include "common/ui/DefaultReport.h"
#include "platform/core/report/BarCode.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/ReportPreview.h"
#include "platform/ui/report/ReportRenderer.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Report;

namespace {

// Returns an empty string when the program cannot start, runs past 30 seconds or exits with a code
// other than 0, so a check that wants some text then fails. A check that text is absent would pass
// on that empty string, which is why the tests first look for a text that must be there.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Encodes a one-colour picture of w x h pixels as PNG in memory. The buffer writes straight into
// bytes, so no file is needed.
QByteArray png(const QColor &c, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// Position and size are in report units, 96 to the inch, counted from the corner inside the page
// margins. Everything not set here keeps the defaults of Object; callers change the returned copy
// before they add it to a page.
Object memo(const QString &name, double left, double top, double w, double h, const QString &text)
{
    Object o;
    o.name = name;
    o.left = left;
    o.top = top;
    o.width = w;
    o.height = h;
    o.text = text;
    return o;
}

Template defaultTemplate()
{
    return DefaultReport::balancing();
}

// Bounding box of the dark pixels of an image.
QRect darkBox(const QImage &img)
{
    // Starts as a null rectangle. Uniting that with the first dark pixel gives just the pixel, and
    // an image without dark pixels gives an empty box, which the caller can test for.
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        // Reading the line as QRgb holds only for an image with 32 bits per pixel.
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(line[x]) < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

// QtTest runs the private slots as tests: a slot ending in _data supplies the rows for the test of
// the same name, and init and cleanup run around every row.
class TestReportRender : public QObject
{
    Q_OBJECT
private slots:
    // A skip here skips the test about to run, also one that only draws images. pdftotext is
    // looked up for the whole package, from which pdfinfo and pdfimages are used as well.
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
    }

    // The separator is shared by the whole process. It goes back to a comma even after a failed
    // test, so the "point" row cannot change what later tests print.
    void cleanup() { NumberFormat::setDecimalSeparator(QLatin1Char(',')); }

    void numbersFollowTheDecimalSeparator_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma") << QChar(',') << QStringLiteral("12,50");
        QTest::newRow("point") << QChar('.') << QStringLiteral("12.50");
    }
    // The separator is set before the value is made and the report prepared. The same 12.5 must
    // then reach the PDF as "12,50" or "12.50", followed by the template's own " Kg", and still be
    // text that pdftotext can read.
    void numbersFollowTheDecimalSeparator()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        NumberFormat::setDecimalSeparator(separator);
        Template t = defaultTemplate();
        QVERIFY(!t.pages.isEmpty());
        // Drops the template's own variables, leaving just the two added below with a value.
        t.clearVariables();
        t.addVariable(ReportVariables::kCategoryBalanceamento, QStringLiteral("Peso Rotor"),
                      ReportVariables::numberValue(12.5));
        // The apostrophe is the point of this value: it must come through the quoting and
        // prepare() unchanged.
        t.addVariable(ReportVariables::kCategoryDadosAdicionais, QStringLiteral("Cliente"),
                      quoteLiteral(QStringLiteral("D'Ávila")));
        const Prepared prepared = prepare(t);
        // The template uses "Raio 1", which has no value after clearVariables(), so prepare() has
        // to report it.
        QVERIFY(prepared.unset.contains(QStringLiteral("Raio 1")));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        QString error;
        QVERIFY2(exportPdf(prepared.report, pdf, &error), qPrintable(error));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(expected + QStringLiteral(" Kg")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("D'Ávila")));
        QVERIFY(text.contains(QStringLiteral("Relatório de Balanceamento")));
        // A bracket in the text would be a "[Name]" field left unreplaced. Fields without a value
        // must not show their name either.
        QVERIFY(!text.contains(QLatin1Char('[')));
    }

    void pdfTakesTheTemplatePaper_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("name");
        QTest::newRow("A4") << 210.0 << 297.0 << false << QStringLiteral("(A4)");
        // The paper keeps its upright measures and the orientation alone turns it, so the PDF page
        // must come out as 297 x 210 mm.
        QTest::newRow("A4 landscape") << 210.0 << 297.0 << true << QStringLiteral("(A4)");
        QTest::newRow("letter") << 215.9 << 279.4 << false << QStringLiteral("(letter)");
    }
    void pdfTakesTheTemplatePaper()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, landscape);
        QFETCH(QString, name);
        Template t;
        Page &p = t.addPage(QStringLiteral("Page1"));
        p.paperWidth = width;
        p.paperHeight = height;
        p.orientation = landscape ? Orientation::Landscape : Orientation::Portrait;
        t.addObject(p, memo(QStringLiteral("M"), 0, 0, 200, 20, QStringLiteral("texto")));
        // An empty page still counts: pdfinfo must find two pages although nothing is drawn on
        // this one.
        t.addPage(QStringLiteral("Page2"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        QVERIFY(exportPdf(t, pdf));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts (\\S+)")).match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        // Points per millimetre: 210 mm gives 595.3 pt and 297 mm gives 841.9 pt. The checks allow
        // 1 pt, about 0.35 mm, for rounding.
        const double pts = 72.0 / 25.4;
        QVERIFY(std::abs(m.captured(1).toDouble() - (landscape ? height : width) * pts) < 1.0);
        QVERIFY(std::abs(m.captured(2).toDouble() - (landscape ? width : height) * pts) < 1.0);
        QCOMPARE(m.captured(3), name);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))), qPrintable(info));
    }

    // Prints an upright page and then a turned one in a single job, so the printer's page layout
    // has to change between the two.
    void printerTakesEachPage()
    {
        Template t = defaultTemplate();
        Page &second = t.addPage(QStringLiteral("Page2"));
        second.orientation = Orientation::Landscape;
        t.addObject(second, memo(QStringLiteral("M"), 0, 0, 300, 20, QStringLiteral("segunda página")));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));
        QVERIFY(print(prepare(t).report, printer));
        // With a page range, pdfinfo gives one "Page n size" line for each page rather than one
        // size for the whole file. The patterns take 595 or 596 and 841 or 842, as A4 is not a
        // whole number of points.
        const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                            QStringLiteral("2"), dir.filePath(QStringLiteral("p.pdf"))});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+59[56]\\S* x 84[12]\\S*"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+84[12]\\S* x 59[56]\\S*"))), qPrintable(info));
        const QString text = run(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("p.pdf")), QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Relatório de Balanceamento")));
        QVERIFY(text.contains(QStringLiteral("segunda página")));
    }

    void tableCellMeasuresTrueOnPaper()
    {
        // One framed cell of the default template's result tables: 20 x 5 mm, at the margin corner.
        Template t;
        Page &p = t.addPage(QStringLiteral("Page1"));
        // 75.5906 units / 96 x 25.4 = 20 mm, and 18.89765 units give 5 mm in the same way. The
        // text is empty, so the frame is all that darkens pixels.
        Object cell = memo(QStringLiteral("GramaInicial1Var"), 0, 0, 75.5906, 18.89765, QString());
        cell.frame = FrameAll;
        t.addObject(p, cell);
        const double dpi = 300;
        const QImage img = renderPage(p, dpi);
        const QRect box = darkBox(img);
        QVERIFY(!box.isEmpty());
        const double mmPerPx = 25.4 / dpi;
        // The frame line is centred on the cell's edge: measure centre to centre.
        const double line = 1.0 * dpi / kUnitsPerInch;
        QVERIFY2(std::abs((box.width() - line) * mmPerPx - 20.0) <= 0.2, qPrintable(QString::number(box.width())));
        QVERIFY2(std::abs((box.height() - line) * mmPerPx - 5.0) <= 0.2, qPrintable(QString::number(box.height())));
        // Half a line further in lies the cell's edge, which must be 10 mm from the paper's edge:
        // the margin of a page that sets none.
        QVERIFY(std::abs((box.left() + line / 2) * mmPerPx - 10.0) <= 0.2);
        QVERIFY(std::abs((box.top() + line / 2) * mmPerPx - 10.0) <= 0.2);
    }

    void picturesAppear()
    {
        Template t;
        Page &p = t.addPage(QStringLiteral("Page1"));
        // The 40 x 20 picture starts at 100, 100. In a frame of 200 x 200 it grows to 200 x 100,
        // and centring puts it between 150 and 250 from the top margin.
        Object &pic = t.addPicture(p, QStringLiteral("Logotipo"), png(Qt::red, 40, 20), 100, 100);
        pic.autoSize = false;
        pic.width = 200;
        pic.height = 200;
        pic.center = true;          // 200 x 100 after keeping the aspect, centred in its frame
        Object hidden = memo(QStringLiteral("Oculto"), 0, 400, 300, 20, QStringLiteral("nao aparece"));
        hidden.visible = false;
        t.addObject(p, hidden);
        Object rich;
        rich.kind = ObjectKind::Other;
        rich.element = QStringLiteral("RichText");
        rich.name = QStringLiteral("Rich1");
        rich.left = 0;
        rich.top = 450;
        rich.width = 400;
        rich.height = 40;
        // The RTF source is held as a kept child of an object of kind Other. Its plain text has to
        // be drawn, without control words such as fonttbl.
        rich.kept.append({QString(), {}, QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Texto rico\\par}"), {}});
        t.addObject(p, rich);

        const QImage img = renderPage(p, 96);
        // At 96 dpi one report unit is one pixel, so adding the 10 mm margin, 37 whole pixels,
        // turns object positions into image positions.
        const int m = int(mmToUnits(10));
        QCOMPARE(QColor(img.pixel(m + 200, m + 200)), QColor(Qt::red));     // centre of the picture
        QCOMPARE(QColor(img.pixel(m + 200, m + 110)), QColor(Qt::white));   // above it, inside the frame

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        QVERIFY(exportPdf(t, pdf));
        const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        // The list opens with two heading lines, so a third line means at least one picture is in
        // the PDF.
        QVERIFY2(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= 3, qPrintable(images));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Texto rico")));
        QVERIFY(!text.contains(QStringLiteral("fonttbl")));
        QVERIFY(!text.contains(QStringLiteral("nao aparece")));
    }

    // Both failures, a report without pages and a folder that does not exist, must return false
    // with a message. Reading the first target again shows that the refused export did not
    // truncate it.
    void failedExportKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        QString error;
        QVERIFY(!exportPdf(Template(), pdf, &error));     // nothing to draw
        QVERIFY(!error.isEmpty());
        QVERIFY(!exportPdf(defaultTemplate(), dir.filePath(QStringLiteral("no/folder.pdf")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void barCodesAreBounded()
    {
        // One QR code more than a report may hold: the export is refused before anything is
        // drawn (the old file stays), and the page draws the one beyond the limit as a red note.
        Template t;
        Page &p = t.addPage(QStringLiteral("Page1"));
        // The loop includes kMaxBarCodes itself, which makes one code too many. Ten codes go in a
        // row at steps of 70 units, so i = 13 lands at 210, 70. With codes 60 wide, a gap of 10
        // keeps a note out of its neighbour's rectangle.
        for (int i = 0; i <= kMaxBarCodes; ++i) {
            Object o = memo(QStringLiteral("BarCode%1").arg(i + 1), (i % 10) * 70, (i / 10) * 70, 60, 60,
                            QStringLiteral("Relatório %1").arg(i));
            o.kind = ObjectKind::BarCode;
            o.barType = QStringLiteral("qr");
            t.addObject(p, o);
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        QString error;
        QVERIFY(!exportPdf(t, pdf, &error));
        // The message has to give both the number found and the limit.
        QVERIFY2(error.contains(QString::number(kMaxBarCodes + 1)) && error.contains(QString::number(kMaxBarCodes)),
                 qPrintable(error));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        f.close();

        const QImage img = renderPage(p, 96);
        const int m = int(mmToUnits(10));
        // Looks for a clearly red pixel inside the object's own rectangle. The colour limits leave
        // room for smoothed edges, while black and white never match.
        auto hasRed = [&](const Object &o) {
            for (int y = int(o.top); y < int(o.top + o.height); ++y)
                for (int x = int(o.left); x < int(o.left + o.width); ++x) {
                    const QColor c = img.pixelColor(m + x, m + y);
                    if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                        return true;
                }
            return false;
        };
        QVERIFY(hasRed(p.objects.last()));
        QVERIFY(!hasRed(p.objects.first()));

        // p refers to the page inside t, so this leaves the report with exactly kMaxBarCodes
        // codes, which must still be accepted.
        p.objects.removeLast();
        QVERIFY2(exportPdf(t, pdf, &error), qPrintable(error));
    }

    void previewZoomsAndPages()
    {
        Template t = defaultTemplate();
        t.addPage(QStringLiteral("Page2"));
        ReportPreview preview;
        preview.resize(600, 800);
        preview.show();
        // The fitting zooms are worked out from the viewport, so the window must be on screen with
        // its real size first.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QSignalSpy pages(&preview, &ReportPreview::pageChanged);
        preview.setReport(prepare(t).report);
        QCOMPARE(preview.pageCount(), 2);

        preview.setZoomMode(ReportPreview::ZoomMode::WholePage);
        const double whole = preview.zoom();
        // The window is 600 x 800, wider in proportion than A4, so the height limits the
        // whole-page zoom. Fitting the width must therefore give a larger one.
        QVERIFY(mmToUnits(297) * whole <= preview.viewport()->height());
        preview.setZoomMode(ReportPreview::ZoomMode::PageWidth);
        QVERIFY(preview.zoom() > whole);
        QVERIFY(mmToUnits(210) * preview.zoom() <= preview.viewport()->width());
        preview.setZoom(0.5);
        QCOMPARE(preview.zoom(), 0.5);
        // 210 mm are 793.7 units; half of that rounds to 397 pixels.
        QCOMPARE(preview.grabPage().width(), int(std::lround(mmToUnits(210) * 0.5)));

        // Forgets the signals sent while the report was set and zoomed, so that the count below
        // covers only the moves from here.
        pages.clear();
        preview.nextPage();
        preview.nextPage();         // no page after the last
        QCOMPARE(preview.currentPage(), 1);
        preview.firstPage();
        preview.priorPage();
        QCOMPARE(preview.currentPage(), 0);
        // Of the four calls only two change the page, 0 to 1 and 1 to 0. The calls that run into
        // either end must stay silent.
        QCOMPARE(pages.size(), 2);
        preview.lastPage();
        QCOMPARE(preview.currentPage(), 1);
        preview.clear();
        QCOMPARE(preview.pageCount(), 0);
        // Without a report there is no page to draw, and grabPage() answers with a null image.
        QVERIFY(preview.grabPage().isNull());
    }
};

QTEST_MAIN(TestReportRender)
#include "tst_report_render.moc"
