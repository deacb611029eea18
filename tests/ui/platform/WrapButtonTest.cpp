// Captions on two lines and shortened panes: a long caption or path makes no window wider.

#include "platform/ui/button/WrapButton.h"

#include <QHBoxLayout>
#include <QtTest>

class WrapButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsBreakAtTheBalancingBlank()
    {
        // Widths are measured in the application's font and compared with each other, so the
        // checks hold whatever font the machine has.
        const QFontMetrics fm(QApplication::font());
        // Kept whole: one word, a line break already there, nothing.
        for (const QString &t : {QStringLiteral("Mede"), QStringLiteral("Mede\nSalva e Abre"), QString()})
            QCOMPARE(WrapText::twoLines(t, fm), t);
        QCOMPARE(WrapText::twoLines(QStringLiteral("Exporta Inspeção"), fm), QStringLiteral("Exporta\nInspeção"));
        // The leading blank goes, and of the two possible breaks the one after "Mover" is taken,
        // not the one after "para".
        QCOMPARE(WrapText::twoLines(QStringLiteral(" Mover para cima"), fm), QStringLiteral("Mover\npara cima"));
        // A long caption: the same words, the wider line at most a little over half the whole.
        const QString longer = QStringLiteral("Mede, Salva e Abre Próximo Ponto com RPM padrão");
        const QStringList lines = WrapText::twoLines(longer, fm).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // Joining with one blank gives the caption back, so the break replaced a single blank and
        // lost no word.
        QCOMPARE(lines.join(QLatin1Char(' ')), longer);
        const int whole = fm.horizontalAdvance(longer);
        // For a caption 300 pixels wide the wider line must stay under 200; a perfect split would
        // give 150.
        QVERIFY(std::max(fm.horizontalAdvance(lines[0]), fm.horizontalAdvance(lines[1])) < whole * 2 / 3);
    }

    void buttonsKeepTheirTextAndNeedLessWidth()
    {
        const QString caption = QStringLiteral("Mede, Salva e Abre Próximo Ponto");
        QToolButton plainTool;
        WrapToolButton tool;
        QPushButton plainPush(caption);
        WrapPushButton push(caption);
        // The cast gives both list entries the same pointer type, which the braced list needs.
        for (QToolButton *b : {&plainTool, static_cast<QToolButton *>(&tool)}) {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setText(caption);
        }
        // The line break is for drawing and measuring; text() still returns the caption on one
        // line.
        QCOMPARE(tool.text(), caption);
        QCOMPARE(push.text(), caption);
        QVERIFY(tool.minimumSizeHint().width() < plainTool.minimumSizeHint().width() * 2 / 3);
        QVERIFY(tool.sizeHint().height() > plainTool.sizeHint().height());
        QVERIFY(push.minimumSizeHint().width() < plainPush.minimumSizeHint().width() * 2 / 3);
        QVERIFY(push.sizeHint().height() > plainPush.sizeHint().height());
    }

    void aLongPathIsShortenedInItsPane()
    {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *pane = new ElidedLabel(&window);
        pane->setFrameShape(QFrame::StyledPanel);
        row->addWidget(pane);
        // 300 letters between two short names make the path far wider than the window, so the
        // middle has to give way.
        const QString path = QStringLiteral("Usina Norte\\") + QString(300, QLatin1Char('x')) + QStringLiteral("\\Bomba 7");
        pane->setText(path);
        window.resize(300, 40);
        window.show();
        // A layout raises its window to the minimum width of its contents, so a pane asking for
        // the whole path would have widened it.
        QCOMPARE(window.width(), 300);
        QCOMPARE(pane->text(), path);
        const QString shown = pane->shownText();
        QVERIFY(shown.startsWith(QStringLiteral("Usina")) && shown.endsWith(QStringLiteral("Bomba 7")));
        QVERIFY(shown.contains(QChar(0x2026)));
        // Measured against the contents rectangle, which leaves out the frame set above.
        QVERIFY(QFontMetrics(pane->font()).horizontalAdvance(shown) <= pane->contentsRect().width());
        // A short text is shown whole.
        pane->setText(QStringLiteral("Bomba 7"));
        QCOMPARE(pane->shownText(), QStringLiteral("Bomba 7"));
    }
};

QTEST_MAIN(WrapButtonTest)
#include "WrapButtonTest.moc"
