// manual-pdf <source.html> <target.pdf>
//
// Lays an HTML manual out on A4 pages (page numbers at the foot) and writes it as a PDF whose
// title is the source's <title>. Runs without a display. The text is laid out without ligatures,
// so that a reader searching the PDF finds "fi" and "fl" words ("configuração") as typed.
#include "platform/core/io/AtomicWrite.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: manual-pdf <source.html> <target.pdf>\n");
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manual-pdf: %s: %s\n", qPrintable(args.at(1)), qPrintable(source.errorString()));
        return 1;
    }
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(source.readAll()));
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
    if (title.isEmpty() || doc.isEmpty()) {
        std::fprintf(stderr, "manual-pdf: %s: no title or no text\n", qPrintable(args.at(1)));
        return 1;
    }

    // Shaping would join "fi" and "fl" into one glyph, which text extraction returns as a ligature
    // character; Latin text reads the same without it.
    QFont font = doc.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setFontStyleStrategy(QFont::PreferNoShaping);
    all.mergeCharFormat(plain);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Sistema Zuno"));
        doc.print(&writer);
    }
    QString error;
    if (pdf.data().isEmpty() || !AtomicWrite::writeFile(args.at(2), pdf.data(), &error)) {
        std::fprintf(stderr, "manual-pdf: %s: %s\n", qPrintable(args.at(2)), qPrintable(error));
        return 1;
    }
    return 0;
}
