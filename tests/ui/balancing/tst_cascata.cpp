// The cascade window offscreen: a folder selection loads its rows off the GUI thread and the
// paint box shows frame and rows over the silver background; an empty amplitude factor and a
// folder without history draw no rows; a second selection drops a load still running.

#include "balancing/ui/CascadePaintBox.h"
#include "balancing/ui/TFrmCascata.h"
#include "common/core/Geral.h"
#include "signal/core/files/SignalFile.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <cmath>
#include <numbers>

namespace {

void writeSignal(const QString &folder, double day, double amplitude, int line)
{
    SignalFile::Reading rd;
    rd.dataHora = day;
    rd.np = 0;
    rd.fq = 2;
    const int n = 1024;
    const double dt = SamplingIntervals[2] / 1000.0;
    const double df = 1.0 / dt / 2.5 / n;
    rd.pico = float(amplitude);
    for (int i = 0; i < n; ++i)
        rd.samples.push_back(float(amplitude * std::sin(2 * std::numbers::pi * line * df * i * dt)));
    QString error;
    QVERIFY2(SignalFile::write(QDir(folder).filePath(SignalFile::fileName(day)), rd, &error), qPrintable(error));
}

// Pixels that are neither silver nor transparent.
int drawnPixels(const QImage &img)
{
    // The mask drops the alpha byte, so the colour alone is compared. Whatever the box leaves
    // unpainted on the red image from renderOf counts as drawn.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xC0C0C0)
                ++n;
    return n;
}

QImage renderOf(const CascadePaintBox &box)
{
    // The red fill exposes gaps in the background: a box that painted nothing would give 400 * 300
    // = 120000 drawn pixels, so a count of 0 means the whole area came out silver.
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::red);
    QPainter p(&img);
    box.render(p, QRectF(0, 0, 400, 300));
    return img;
}

} // namespace

class CascataWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    QString tab;

private slots:
    void initTestCase()
    {
        tab = tmp.filePath(QStringLiteral("Aba"));
        QVERIFY(QDir().mkpath(tab));
        writeSignal(tab, 46000.5, 2.0, 100);
        writeSignal(tab, 46001.25, 1.0, 300);
        QFile f(QDir(tab).filePath(QStringLiteral("Aba.HST9")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Five entries, two rows: "46000,5" with its decimal comma and "46001.25" match the
        // signals written above. The zero, the date text and 46002.75, which has no signal file,
        // must add nothing.
        f.write("{\"Data\":[[\"46000,5\",true],[\"0\",true],[\"12/12/2026 10:00:00\",true],"
                "[\"46002.75\",true],[\"46001.25\",true]]}");
    }

    void selectionLoadsAndDraws()
    {
        TFrmCascata w;
        w.resize(800, 500);
        QSignalSpy spy(&w, &TFrmCascata::loaded);
        // The spy has to exist before the selection, and wait() needs the signal to arrive while
        // it runs the event loop.
        w.selectFolder(tab);
        QVERIFY(spy.wait(10000));
        QCOMPARE(spy.takeFirst().at(0).toInt(), 2);
        CascadePaintBox *box = w.findChild<CascadePaintBox *>(QStringLiteral("PaintBox"));
        QVERIFY(box);
        QCOMPARE(box->data().rows.size(), std::size_t(2));
        QVERIFY(drawnPixels(renderOf(*box)) > 200);

        // The three axes carry their titles, drawn in black inside the view, apart from each other.
        auto titlesShown = [&] {
            const QImage img = renderOf(*box);
            const auto titles = box->axisTitles(QRectF(0, 0, 400, 300));
            QCOMPARE(titles.size(), std::size_t(3));
            QCOMPARE(titles[0].text + titles[1].text + titles[2].text, QStringLiteral("X-axisY-axisZ-axis"));
            for (std::size_t i = 0; i < titles.size(); ++i) {
                const QRect r = titles[i].rect.toAlignedRect();
                QVERIFY2(QRect(0, 0, 400, 300).contains(r), qPrintable(titles[i].text));
                // Silver has a grey value of 192, well above the limit of 60, so background cannot
                // pass for title ink. QRect's bottom() and right() are inclusive, hence the <= in
                // the loops.
                int black = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        black += qGray(img.pixel(x, y)) < 60;
                QVERIFY2(black > 10, qPrintable(titles[i].text));
                for (std::size_t j = i + 1; j < titles.size(); ++j)
                    QVERIFY2(!titles[i].rect.intersects(titles[j].rect), qPrintable(titles[i].text + titles[j].text));
            }
        };
        titlesShown();
        // The checks in the lambda return from the lambda alone, so a failure there is picked up
        // here to stop the test.
        QVERIFY(!QTest::currentTestFailed());

        // The extreme settings keep the drawing inside the box.
        for (int v : {0, 90}) {
            w.findChild<QSpinBox *>(QStringLiteral("SpinEdit3"))->setValue(v);
            w.findChild<QSpinBox *>(QStringLiteral("SpinEdit4"))->setValue(v);
            w.findChild<QSpinBox *>(QStringLiteral("SpinEdit5"))->setValue(v ? 250 : 50);
            QVERIFY(drawnPixels(renderOf(*box)) > 0);
        }

        // An empty amplitude factor: background only.
        QSpinBox *fr = w.findChild<QSpinBox *>(QStringLiteral("SpinEdit2"));
        // Clearing the editor leaves the old value() of the spin box in place, so the empty text
        // is what must suppress the drawing. setValue(25) fills the text again.
        fr->findChild<QLineEdit *>()->clear();
        QCOMPARE(drawnPixels(renderOf(*box)), 0);
        fr->setValue(25);
        QVERIFY(drawnPixels(renderOf(*box)) > 0);

        // A folder without history: no rows.
        w.selectFolder(tmp.path());
        QVERIFY(spy.wait(10000));
        QCOMPARE(spy.takeFirst().at(0).toInt(), 0);
        QCOMPARE(drawnPixels(renderOf(*box)), 0);
    }

    // Two selections in a row: only the second one's rows arrive.
    void newSelectionDropsRunningLoad()
    {
        TFrmCascata w;
        QSignalSpy spy(&w, &TFrmCascata::loaded);
        w.selectFolder(tab);
        w.selectFolder(tmp.path());
        QVERIFY(spy.wait(10000));
        // wait() returns at the first signal. The signal count means something once no load is
        // running, because a late result of the first selection would show up as a second signal
        // with 2 rows.
        QTRY_VERIFY(!w.loading());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QVERIFY(w.paintBox()->data().rows.empty());
    }

    void treeIsRootedAtBaseFolder()
    {
        TFrmCascata w;
        w.setDiretorioBase(tmp.path());
        QTreeView *tree = w.findChild<QTreeView *>(QStringLiteral("TreeDirCascata"));
        QVERIFY(tree);
        // QFileSystemModel reads folders in the background, hence the retry. Canonical paths keep
        // a temporary folder reached through a symbolic link from comparing unequal.
        QTRY_COMPARE(QDir(static_cast<QFileSystemModel *>(tree->model())->filePath(tree->currentIndex())).canonicalPath(),
                     QDir(tmp.path()).canonicalPath());
    }
};

QTEST_MAIN(CascataWindowTest)
#include "tst_cascata.moc"
