// Rows that wrap: a row of buttons and panes laid out as a box where it has room, on further
// lines where it has not, every item whole; tool columns that turn into rows above a chart.

#include "platform/ui/layout/ColumnFlowLayout.h"
#include "platform/ui/layout/FlowLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QToolButton *button(QWidget *parent, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(text);
    return b;
}

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // A box row replaced: same order, margins and name; wide, one line with the expanding pane
    // taking the spare width; narrow, further lines, nothing cut or overlapping, and the row asks
    // for the height of its lines.
    void aBoxRowWrapsWhenNarrow()
    {
        QWidget window;
        auto *outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *row = new QWidget;
        auto *box = new QHBoxLayout(row);
        box->setObjectName(QStringLiteral("RowLayout"));
        box->setContentsMargins(1, 2, 3, 4);
        box->setSpacing(2);
        QList<QWidget *> items{button(row, QStringLiteral("Alarmes")), new QLabel(QStringLiteral("Motor LA"), row),
                               button(row, QStringLiteral("Harmônicas")), button(row, QStringLiteral("Config."))};
        items[1]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        for (QWidget *w : items)
            box->addWidget(w);
        box->addStretch();
        outer->addWidget(row);
        outer->addStretch();

        FlowLayout *flow = FlowLayout::replaceBoxLayout(row);
        QCOMPARE(row->layout(), flow);
        QCOMPARE(flow->objectName(), QStringLiteral("RowLayout"));
        QCOMPARE(flow->contentsMargins(), QMargins(1, 2, 3, 4));
        QCOMPARE(flow->count(), 4);   // the stretch goes
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(flow->itemAt(i)->widget(), items[i]);

        int whole = 0;
        for (QWidget *w : items)
            whole += w->sizeHint().width();
        window.resize(whole + 200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(items[0]->y(), items[3]->y());
        QVERIFY2(items[1]->width() > items[1]->sizeHint().width() + 150, qPrintable(QString::number(items[1]->width())));
        QCOMPARE(items[3]->geometry().right(), row->width() - 1 - 3);

        const int oneLine = row->height();
        window.resize(items[2]->sizeHint().width() + 30, 300);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QVERIFY(row->height() > oneLine);
        for (int i = 0; i < items.size(); ++i) {
            QVERIFY2(row->rect().contains(items[i]->geometry()), qPrintable(items[i]->objectName()));
            QVERIFY(items[i]->width() >= items[i]->sizeHint().width());
            for (int j = i + 1; j < items.size(); ++j)
                QVERIFY(!items[i]->geometry().intersects(items[j]->geometry()));
        }
        QCOMPARE(row->minimumSizeHint().width(), 1 + 3 + items[2]->sizeHint().width());
    }

    // Tool columns beside a chart, then rows above it: in rows the holder is as narrow as its
    // widest button and as tall as its rows at its width; back in columns it is one column wide
    // again at a tall height.
    void toolColumnsTurnIntoRows()
    {
        QWidget bar;
        auto *column = new QVBoxLayout(&bar);
        column->setContentsMargins(0, 0, 0, 0);
        QList<QToolButton *> buttons;
        for (const char *t : {"Auto", "+", "-", "Cursor", "Locate", "Locate R", "Def RPM", "Marca"}) {
            buttons << button(&bar, QString::fromLatin1(t));
            column->addWidget(buttons.back());
        }
        ColumnFlowLayout *flow = ColumnFlowLayout::replaceBoxLayout(&bar);
        int widest = 0, sum = 0;
        for (QToolButton *b : buttons) {
            widest = std::max(widest, b->sizeHint().width());
            sum += b->sizeHint().width();
        }
        const int tall = 1000;   // room for every button in one column
        QCOMPARE(flow->widthForHeight(tall), widest);

        flow->setRows(true);
        QVERIFY(flow->hasHeightForWidth());
        QCOMPARE(flow->minimumSize().width(), widest);
        const int oneRow = flow->heightForWidth(sum + 100);
        QCOMPARE(oneRow, buttons.first()->sizeHint().height());
        QVERIFY(flow->heightForWidth(widest) > 3 * oneRow);
        bar.resize(sum / 2, 200);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCoreApplication::processEvents();
        QCOMPARE(bar.minimumHeight(), flow->heightForWidth(bar.width()));
        for (QToolButton *b : buttons)
            QVERIFY2(bar.rect().contains(b->geometry()), qPrintable(b->text()));

        flow->setRows(false);
        QVERIFY(!flow->hasHeightForWidth());
        QCOMPARE(bar.minimumHeight(), 0);
        QCOMPARE(flow->widthForHeight(tall), widest);
    }
};

QTEST_MAIN(FlowLayoutTest)
#include "FlowLayoutTest.moc"
