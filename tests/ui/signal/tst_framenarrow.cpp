// The signal frame in tabs of different sizes: every chart keeps at least 400 x 200 px, the trend
// part goes below the spectrum and the waveform when the tab is too narrow for it beside them, a
// short tab scrolls, and the orientations and shares the preferences chose come back when the tab
// is wide again.

#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/BareFrameHost.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>

namespace {

using BareHost = BareFrameHost;

// The frame in the only tab of a shown page control.
struct Window
{
    BareHost host;
    QTabWidget tabs;
    TFrameSinal *frame = nullptr;

    Window()
    {
        host.ch.nomeCanal = QStringLiteral("Motor 1");
        host.ch.numeroCanal = QStringLiteral("1");
        frame = new TFrameSinal(&host);
        frame->FrameCreate();
        tabs.addTab(frame, QStringLiteral("V"));
    }
    void resize(int width, int height)
    {
        tabs.resize(width, height);
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    Ui::TFrameSinal *ui() const { return frameForm(frame); }
    QScrollArea *area() const { return frame->findChild<QScrollArea *>(QStringLiteral("ScrollBaseSinal")); }
};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A chart as the user sees it once scrolled to: the part every parent leaves in view.
QRect seen(QWidget *chart)
{
    for (QWidget *p = chart->parentWidget(); p; p = p->parentWidget())
        if (auto *a = qobject_cast<QScrollArea *>(p); a && a->widget() && a->widget()->isAncestorOf(chart))
            a->ensureWidgetVisible(chart, 0, 0);
    QRect r(chart->mapToGlobal(QPoint(0, 0)), chart->size());
    for (QWidget *p = chart->parentWidget(); p; p = p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r;
}

// The charts smaller than 400 x 200 once scrolled to, and a chart area that scrolls sideways.
QStringList unreadable(const Window &w)
{
    QStringList out;
    if (!w.area())
        return {QStringLiteral("no scrolling chart area")};
    for (QWidget *c : {static_cast<QWidget *>(w.ui()->RChartFreq), static_cast<QWidget *>(w.ui()->RChartTempo),
                       static_cast<QWidget *>(w.ui()->RChartTendencia)}) {
        const QRect r = seen(c);
        if (!c->isVisible() || r.width() < 400 || r.height() < 200)
            out << c->objectName() + QLatin1Char(' ') + rectText(r);
    }
    if (w.area()->horizontalScrollBar()->maximum() > 0)
        out << QStringLiteral("scrolls sideways by %1").arg(w.area()->horizontalScrollBar()->maximum());
    return out;
}

// Whether the trend chart stands beside the spectrum (left of it) rather than below the waveform.
bool trendBeside(const Window &w)
{
    const auto top = [](QWidget *c) { return c->mapTo(c->window(), QPoint(0, 0)); };
    return top(w.ui()->RChartTendencia).x() + w.ui()->RChartTendencia->width() <= top(w.ui()->RChartFreq).x();
}

bool trendBelow(const Window &w)
{
    const auto top = [](QWidget *c) { return c->mapTo(c->window(), QPoint(0, 0)); };
    return top(w.ui()->RChartTendencia).y() >= top(w.ui()->RChartTempo).y() + w.ui()->RChartTempo->height();
}

} // namespace

class TestFrameNarrow : public QObject
{
    Q_OBJECT
    ScriptedPrompter m_prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&m_prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    // From a tab wide enough for the trend beside the charts down to the frame's least width: each chart keeps its least size, the trend goes below when it has no room
    // beside, and nothing scrolls sideways. Short tabs scroll up and down instead of squeezing.
    void chartsKeepTheirLeastSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("rightSideBySide");   // the preferences put the waveform beside the spectrum
        QTest::addColumn<bool>("beside");            // the trend column beside the charts
        QTest::newRow("wide") << 1500 << 900 << false << true;
        QTest::newRow("wide, short") << 1500 << 380 << false << true;
        QTest::newRow("beside the simulator on a larger screen") << 900 << 830 << false << true;
        QTest::newRow("laptop beside the simulator") << 700 << 560 << false << false;
        QTest::newRow("the frame's least width") << 590 << 500 << false << false;
        QTest::newRow("beside the analysis panel and the simulator") << 470 << 560 << false << false;
        QTest::newRow("side by side, wide") << 1800 << 700 << true << true;
        QTest::newRow("side by side, narrow") << 700 << 560 << true << false;
    }
    void chartsKeepTheirLeastSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, rightSideBySide);
        QFETCH(bool, beside);
        Window w;
        w.host.prefs.splitDireitoV = !rightSideBySide;
        w.frame->applySplitterOrientation(QLatin1Char('D'));
        w.tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.tabs));
        w.resize(width, height);
        const QStringList faults = unreadable(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(trendBeside(w), beside);
        QCOMPARE(trendBelow(w), !beside);
        if (height < 450)
            QVERIFY(w.area()->verticalScrollBar()->maximum() > 0);
    }

    // Narrow and wide again: the splitters' orientations and the central share are the ones the
    // preferences chose, including an orientation chosen while the tab was narrow.
    void wideAgainRestoresThePreferences()
    {
        Window w;
        w.host.prefs.splitDireitoV = false;   // spectrum and waveform side by side
        w.frame->applySplitterOrientation(QLatin1Char('D'));
        w.tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.tabs));
        w.resize(1800, 800);
        w.frame->setSplitterPercents(30, 60, 50);
        w.resize(1800, 800);
        const auto share = [&w] {
            const QList<int> s = w.ui()->SplitterCentral->sizes();
            return 100.0 * s.value(0) / std::max(1, s.value(0) + s.value(1));
        };
        QVERIFY2(std::abs(share() - 30) < 3, qPrintable(QString::number(share())));

        w.resize(620, 600);
        QVERIFY(trendBelow(w));
        QCOMPARE(w.ui()->SplitterDireito->orientation(), Qt::Vertical);   // no room side by side
        QVERIFY2(unreadable(w).isEmpty(), qPrintable(unreadable(w).join(QStringLiteral("; "))));

        w.resize(1800, 800);
        QVERIFY(trendBeside(w));
        QCOMPARE(w.ui()->SplitterDireito->orientation(), Qt::Horizontal);
        QVERIFY2(std::abs(share() - 30) < 3, qPrintable(QString::number(share())));

        // The trend table beside the trend chart, chosen while narrow: kept for when it is wide.
        w.resize(620, 600);
        w.host.prefs.splitEsquerdoV = false;
        w.frame->applySplitterOrientation(QLatin1Char('E'));
        QCoreApplication::processEvents();
        QCOMPARE(w.ui()->SplitterEsquerdo->orientation(), Qt::Vertical);
        QVERIFY2(unreadable(w).isEmpty(), qPrintable(unreadable(w).join(QStringLiteral("; "))));
        w.resize(1800, 800);
        QCOMPARE(w.ui()->SplitterEsquerdo->orientation(), Qt::Horizontal);
        QCOMPARE(w.ui()->SplitterDireito->orientation(), Qt::Horizontal);

        // The tool columns on the right of the charts: above them while the tab is narrow (also
        // when chosen then), on the right again when it is wide.
        const auto toolsRight = [&w] { return w.ui()->ToolbarFreq->mapTo(w.frame, QPoint()).x() > w.ui()->RChartFreq->mapTo(w.frame, QPoint()).x(); };
        const auto toolsAbove = [&w] {
            return w.ui()->ToolbarFreq->mapTo(w.frame, QPoint()).y() + w.ui()->ToolbarFreq->height() <= w.ui()->RChartFreq->mapTo(w.frame, QPoint()).y();
        };
        w.host.prefs.iconesLaterais = 1;
        w.frame->AjustaIconesLaterias();
        w.resize(1800, 800);
        QVERIFY(toolsRight());
        w.resize(470, 600);
        QVERIFY(toolsAbove());
        w.host.prefs.iconesLaterais = 0;
        w.frame->AjustaIconesLaterias();
        w.host.prefs.iconesLaterais = 1;
        w.frame->AjustaIconesLaterias();
        w.resize(470, 600);
        QVERIFY(toolsAbove());
        QVERIFY2(unreadable(w).isEmpty(), qPrintable(unreadable(w).join(QStringLiteral("; "))));
        w.resize(1800, 800);
        QVERIFY(toolsRight());
        QVERIFY(!toolsAbove());
    }
};

QTEST_MAIN(TestFrameNarrow)
#include "tst_framenarrow.moc"
