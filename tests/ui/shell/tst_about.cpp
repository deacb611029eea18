// The about box (caption, size, one box at a time, kept on the screen, the maker's link through
// the desktop), the manual that F1 opens through the desktop, the manuals made at build, and the
// programs' icon.
#include "ShellTestApp.h"

#include "platform/core/io/ProgramData.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/window/MakerMark.h"
#include "platform/ui/window/ProgramIcon.h"
#include "shell/core/ShellText.h"
#include "shell/ui/TFormSobre.h"
#include "shell/ui/Version.h"
#include "shell/ui/MainMedia.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

// Catches what the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestAbout : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    UrlCatcher catcher;
    std::unique_ptr<ShellTestApp> app;
    TFormMain *main = nullptr;

    static QString pdfText(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
        // Lines wrap where the page ends them: compare with single blanks.
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        app = std::make_unique<ShellTestApp>();
        main = app->run();
        QVERIFY(main);
    }
    void cleanupTestCase()
    {
        app.reset();
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        Prompter::setInstance(nullptr);
    }
    void init()
    {
        prompter.calls.clear();
        catcher.urls.clear();
    }

    // "&Valdrena" shows one modal box at a time, centred on the main window: asking again while
    // it is open does nothing, and closing it frees it.
    void aboutBoxFromTheMenu()
    {
        auto *item = main->findChild<QAction *>(QStringLiteral("MenuValdrena"));
        QVERIFY(item);
        QList<TFormSobre *> seen;
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            seen = main->findChildren<TFormSobre *>();
            if (seen.size() == 1) {
                TFormSobre *box = seen.first();
                item->trigger();   // a second request while the box is open
                seen = main->findChildren<TFormSobre *>();
                // Centred on the main window (then kept on the screen).
                const QRect frame = box->frameGeometry();
                const QPoint centred = ShellText::clampToScreen(
                    QRect(main->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2), frame.size()),
                    box->screen()->geometry());
                checked = (frame.topLeft() - centred).manhattanLength() <= 2 && box->isModal() && box->isVisible() && (box->windowFlags() & Qt::WindowStaysOnTopHint)
                          && !box->findChild<QLabel *>(QStringLiteral("lbStep"))->isVisible()
                          && !box->findChild<QProgressBar *>(QStringLiteral("prgbStep"))->isVisible();
                box->reject();
            }
        });
        item->trigger();
        QCOMPARE(seen.size(), 1);
        QVERIFY(checked);
        QVERIFY(main->findChildren<TFormSobre *>().isEmpty());
    }

    void captionSizeAndEmptyMakerTexts()
    {
        TFormSobre box(main);
        box.asAboutBox();
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("Sistema Zuno - ") + VersaoPrograma());
        QVERIFY(QRegularExpression(QStringLiteral("^Sistema Zuno - \\d+\\.\\d+\\.\\d+$")).match(box.windowTitle()).hasMatch());
        QCOMPARE(box.size(), QSize(390, 299));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        // This build carries no maker's contact: the lower panel says what the program is and its
        // version, and links the manual found beside the program.
        auto *label1 = box.findChild<QLabel *>(QStringLiteral("Label1"));
        auto *label2 = box.findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(label1->isVisible() && !label1->text().isEmpty());
        QVERIFY(label2->isVisible() && label2->text().contains(VersaoPrograma()));
        const QString manual = ProgramData::locate(ShellText::helpFileName());
        auto *link = box.findChild<QLabel *>(QStringLiteral("LabelWeb"));
        QCOMPARE(link->isVisible(), !manual.isEmpty());
        if (link->isVisible()) {
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
            catcher.urls.clear();
        }
        for (QLabel *l : {label1, label2, link})
            QVERIFY2(l->isHidden() || l->sizeHint().width() <= box.width(), qPrintable(l->text()));
        // The maker's name is in the serif family the box asks for, else the system's serif, in
        // lines of at most 58 pixels, and it ends inside the box.
        const QFont f = MakerMark::nameFont(box.width());
        QVERIFY(f.bold());
        const QFontMetrics fm(f);
        QVERIFY(fm.height() <= 58 && fm.height() >= 40);
        QVERIFY(MakerMark::kNameLeft + fm.horizontalAdvance(QStringLiteral("VALDRENA")) < box.width());
        QFont serif;
        serif.setFamilies({QStringLiteral("zuno-no-such-family")});
        serif.setStyleHint(QFont::Serif);
        const QString used = QFontInfo(f).family();
        QVERIFY2(used == QStringLiteral("Times New Roman") || used == QFontInfo(serif).family(), qPrintable(used));
    }

    void keptOnScreenWhenMoved_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("expected");   // -1: the screen's right or bottom edge
        QTest::newRow("inside") << QPoint(20, 30) << QPoint(20, 30);
        QTest::newRow("left and top negative") << QPoint(-40, -25) << QPoint(0, 0);
        QTest::newRow("right and bottom out") << QPoint(5000, 4000) << QPoint(-1, -1);
        QTest::newRow("left negative, bottom out") << QPoint(-3, 4000) << QPoint(0, -1);
    }
    void keptOnScreenWhenMoved()
    {
        QFETCH(QPoint, to);
        QFETCH(QPoint, expected);
        TFormSobre box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->geometry();
        const QSize frame = box.frameGeometry().size();
        if (expected.x() < 0)
            expected.setX(screen.right() + 1 - frame.width());
        if (expected.y() < 0)
            expected.setY(screen.bottom() + 1 - frame.height());
        box.move(to);
        QTRY_COMPARE(box.frameGeometry().topLeft(), expected);
    }

    // The maker's link goes to the desktop; its texts show when they are set.
    void linkThroughTheDesktop()
    {
        MakerInfo maker;
        maker.webAddress = QStringLiteral("https://maker.example/");
        maker.company = QStringLiteral("Empresa");
        maker.telephone = QStringLiteral("+00 0000");
        TFormSobre box(nullptr, maker);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *link = box.findChild<QLabel *>(QStringLiteral("LabelWeb"));
        QVERIFY(link->isVisible());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("Label1"))->text(), maker.company);
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("Label2"))->text(), maker.telephone);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(maker.webAddress)});
    }

    // F1 opens the manual found beside the program through the desktop; without one it says so
    // and opens nothing.
    void helpKeyOpensTheManual()
    {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(ShellText::helpFileName());
        QFile::remove(beside);
        main->activateWindow();
        main->findChild<QAction *>(QStringLiteral("actAjuda"))->trigger();
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
        QVERIFY(prompter.texts(Prompter::Kind::Warning).first().contains(ShellText::helpFileName()));

        QVERIFY(QFile::copy(QStringLiteral(ZUNO_BIN_DIR "/") + ShellText::helpFileName(), beside));
        QCOMPARE(main->findChild<QAction *>(QStringLiteral("actAjuda"))->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_F1);
        QFile::remove(beside);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(beside)});
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
    }

    // The manuals made at build: their titles and a heading for each part of the program.
    void manualsHoldTheirTitles()
    {
        const QString zuno = pdfText(QStringLiteral(ZUNO_BIN_DIR "/") + ShellText::helpFileName());
        for (const char *text : {"Manual do Sistema Zuno - ZUNO 2017", "Janela de canal", "Aba de medição",
                                 "Preferências", "Balanceamento", "Órbita", "Cascata", "Agenda de Medidas",
                                 "Cadastro de Máquina", "Gerador de Relatório"})
            QVERIFY2(zuno.contains(QString::fromUtf8(text)), text);
        const QString relatorio = pdfText(QStringLiteral(ZUNO_BIN_DIR "/relatorio.pdf"));
        QVERIFY2(relatorio.contains(QString::fromUtf8("Manual do Gerador de Relatório")), qPrintable(relatorio.left(200)));

        // The text is searchable: no ligature characters, and each "configuração" of the source
        // is found in the PDF as typed.
        for (const QString &text : {zuno, relatorio}) {
            for (char16_t ligature = 0xFB00; ligature <= 0xFB06; ++ligature)
                QVERIFY2(!text.contains(QChar(ligature)), qPrintable(QStringLiteral("U+%1").arg(int(ligature), 4, 16)));
        }
        QFile source(QStringLiteral(ZUNO_SOURCE_DIR "/resources/manual/zuno.html"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(source.readAll()));
        const QString word = QString::fromUtf8("configuração");
        const qsizetype inSource = doc.toPlainText().count(word, Qt::CaseInsensitive);
        QVERIFY(inSource > 0);
        QCOMPARE(zuno.count(word, Qt::CaseInsensitive), inSource);
    }

    // The windows' icon is drawn from the program's SVG at every usual size.
    void programIcon()
    {
        const QIcon icon = ProgramIcon::icon();
        QVERIFY(!icon.isNull());
        for (int side : {16, 48, 256})
            QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        const QImage image = icon.pixmap(64).toImage();
        QCOMPARE(image.pixelColor(32, 4).alpha(), 255);    // the tile
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);       // its rounded corner
    }

    // The main window's logo is the maker's mark, and a chart copied with it carries it in its
    // top-right corner (and nowhere when copied without).
    void chartLogoIsTheMakersMark()
    {
        const QImage logo = main->media().logo();
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.height(), 28);
        QVERIFY(logo.width() > 3 * logo.height());   // the mark and the name beside it

        auto darkInCorner = [](const QImage &image) {
            int dark = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = image.width() - 200; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
            return dark;
        };
        RChart chart;
        chart.resize(640, 400);
        chart.setLogo(logo);
        const int with = darkInCorner(chart.toImage(640, 400, true));
        const int without = darkInCorner(chart.toImage(640, 400, false));
        QVERIFY2(with > without + 50, qPrintable(QStringLiteral("%1 vs %2").arg(with).arg(without)));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
