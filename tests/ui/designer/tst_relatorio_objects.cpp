// The template designer program builds templates from nothing: the balancing result tables drawn
// on a new page with the object bar, the text editor and the bars (the object inspector stays
// hidden here), saved, reopened and filled by the balance report into a PDF; a new template as a
// new user makes it, kept as screenshots in Portuguese, English and Spanish; the tool bars whole
// at the window's 862 pixels.
#include "common/core/NumberFormat.h"
#include "designer/ui/RelatorioLanguage.h"
#include "designer/ui/TfrmGeradorRelatorio.h"
#include "platform/core/report/ReportXml.h"
#include "tests/support/MemoryStore.h"
#include "tests/ui/report/DesignerDriver.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Report;
using namespace DesignerDriver;

class TestRelatorioObjects : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    MemoryStore store;
    ScriptedPrompter prompter;

    // "Novo" adds an empty page, where the template is built.
    static void newPage(TfrmGeradorRelatorio &w)
    {
        w.menuItem(QStringLiteral("Novo"))->trigger();
        QVERIFY(w.designer()->document().page()->objects.isEmpty());
    }

private slots:
    void init()
    {
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        dir = std::make_unique<QTemporaryDir>();
        store.folder = dir->filePath(QStringLiteral("cfg/"));
        SettingsStore::setInstance(&store);
        prompter = ScriptedPrompter();
        Prompter::setInstance(&prompter);
    }

    void cleanup()
    {
        SettingsStore::setInstance(nullptr);
        Prompter::setInstance(nullptr);
    }

    void resultTablesFromANewPage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        TfrmGeradorRelatorio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.designer()->findChild<QDockWidget *>(QStringLiteral("FInspector"))->isHidden());
        newPage(w);
        DesignerWidget &d = *w.designer();
        const QStringList one = resultTable(d, 1, 0, 780);
        const QStringList two = resultTable(d, 2, 380, 780);
        QCOMPARE(one.size() + two.size(), 30);
        // With no report data here, the variables were typed by hand.
        QCOMPARE(d.document().page()->find(two[4])->text, QStringLiteral("[Peso Inicial 2]"));
        // The report's own first page goes: the template is the tables alone.
        d.document().setCurrentPage(0);
        w.menuItem(QStringLiteral("DeletePageMI"))->trigger();
        QCOMPARE(d.document().pageCount(), 1);

        const QString rel = dir->filePath(QStringLiteral("modelos"));
        QDir().mkpath(rel);
        const QString path = rel + QStringLiteral("/Tabela.fr3");
        prompter.push(path);
        w.menuItem(QStringLiteral("SaveasMI"))->trigger();
        prompter.push(path);
        w.menuItem(QStringLiteral("OpenMI"))->trigger();
        QCOMPARE(d.document().path(), path);
        QCOMPARE(d.document().page()->objects.size(), 30);

        const QString text = balanceReportText(store.v, prompter, path, dir->path());
        for (const QString &v : resultValues())
            QVERIFY2(text.contains(v), qPrintable(v + QStringLiteral(" missing in:\n") + text));
    }

    // A new user's template: a title, the logo, a line, a table of two columns and three rows bound
    // to variables and a bar code; the window kept as a picture in each language.
    void newTemplateInEachLanguage()
    {
        const QString shots = QStringLiteral(ZUNO_BIN_DIR "/../screenshots");
        QDir().mkpath(shots);
        QImage logo(90, 60, QImage::Format_RGB32);
        logo.fill(QColor(0x20, 0x60, 0xc0));
        const QString logoPath = dir->filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(logoPath));
        for (const char *language : {"pt", "en", "es"}) {
            Relatorio::installLanguage(QString::fromLatin1(language));
            TfrmGeradorRelatorio w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            newPage(w);
            DesignerWidget &d = *w.designer();
            const QString title = text(d, QRectF(100, 0, 400, 32), QStringLiteral("Relatório de Balanceamento"));
            selectByClicks(d, {title});
            clickBar(d, QStringLiteral("BoldCmd"));
            clickBar(d, QStringLiteral("TextCenterCmd"));
            const QString picture = draw(d, QStringLiteral("InsertPictureCmd"), QRectF(0, 0, 92, 60));
            onDialog<PictureEditor>([this, logoPath](PictureEditor *e) {
                prompter.push(logoPath);
                QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("LoadPictureBtn")), Qt::LeftButton);
                ok(e);
            });
            doubleClick(d, picture);
            draw(d, QStringLiteral("InsertHLineCmd"), QRectF(0, 72, 716, 0));
            const QStringList labels = {QStringLiteral("Cliente:"), QStringLiteral("Peça:"), QStringLiteral("OS:")};
            const QStringList values = {QStringLiteral("{Cliente}"), QStringLiteral("{Peça}"), QStringLiteral("{OS}")};
            QStringList cells;
            for (int r = 0; r < 3; ++r) {
                cells << text(d, QRectF(0, 88 + 24 * r, 120, 20), labels[r]);
                cells << text(d, QRectF(120, 88 + 24 * r, 240, 20), values[r]);
            }
            selectByClicks(d, cells);
            clickBar(d, QStringLiteral("FrameAllCmd"));
            const QString bar = draw(d, QStringLiteral("InsertBarCodeCmd"), QRectF(400, 88, 200, 64));
            onDialog<BarCodeEditor>([](BarCodeEditor *e) {
                auto *t = e->findChild<QLineEdit *>(QStringLiteral("BarText"));
                t->selectAll();
                QTest::keyClicks(t, QStringLiteral("OS-2024-17"));
                ok(e);
            });
            doubleClick(d, bar);
            selectByClicks(d, {bar});

            const Page &p = *d.document().page();
            QCOMPARE(p.objects.size(), 10);
            QCOMPARE(p.find(cells[3])->text, QStringLiteral("[Peça]"));
            QVERIFY(p.find(title)->font.bold);
            QVERIFY(!p.find(picture)->picture.isEmpty());
            QCOMPARE(p.find(bar)->text, QStringLiteral("OS-2024-17"));
            QVERIFY2(barsCut(d).isEmpty(), qPrintable(barsCut(d).join(u',')));

            QApplication::processEvents();
            const QImage shot = w.grab().toImage();
            const QString file = shots + QStringLiteral("/relatorio-novo-modelo-%1.png").arg(QLatin1String(language));
            QVERIFY(shot.save(file));
            // The page drawn with the logo's colour in it.
            bool blue = false;
            for (int y = 0; y < shot.height() && !blue; y += 2)
                for (int x = 0; x < shot.width() && !blue; x += 2)
                    blue = shot.pixelColor(x, y) == QColor(0x20, 0x60, 0xc0);
            QVERIFY2(blue, qPrintable(file));
            prompter.push(Prompter::Button::No);
            w.close();
        }
        Relatorio::installLanguage(QStringLiteral("pt"));
    }
};

QTEST_MAIN(TestRelatorioObjects)
#include "tst_relatorio_objects.moc"
