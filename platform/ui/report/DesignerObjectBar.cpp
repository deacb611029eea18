// The designer's object bar (a vertical tool bar at the left of the page): one tool per object
// kind; the armed tool inserts its object where the page is clicked or dragged. Also the commands
// that open the editors, the styles and the report's data.
#include "platform/ui/report/ReportDesignerWidget.h"

#include "platform/core/prompt/Prompter.h"
#include "platform/ui/report/DesignerCanvas.h"
#include "platform/ui/report/DesignerDialogs.h"
#include "platform/ui/report/ObjectEditors.h"
#include "platform/ui/window/TrText.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QGridLayout>
#include <QToolBar>
#include <QToolButton>

namespace Report {

namespace {

// The tools' pictures, drawn (no icon theme has them all).
QIcon toolIcon(InsertTool t)
{
    // The picture is 20 by 20, the icon size buildObjectBar gives its buttons, and the coordinates
    // below stay inside 0 to 20. A change of one size needs the other changed too.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // The frame shared by the box-like tools runs from x 3 to 17 and y 4 to 16, so their pictures
    // line up with each other on the bar.
    const QRectF box(3, 4, 14, 12);
    // There is no default case, so a tool without a case here gets a wholly transparent icon.
    switch (t) {
    case InsertTool::None: {
        QPainterPath arrow;
        arrow.moveTo(5, 2);
        arrow.lineTo(5, 16);
        arrow.lineTo(9, 12);
        arrow.lineTo(12, 18);
        arrow.lineTo(14, 17);
        arrow.lineTo(11, 11);
        arrow.lineTo(16, 11);
        arrow.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        break;
    }
    case InsertTool::Memo: {
        p.drawRect(box);
        QFont f(QStringLiteral("Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case InsertTool::Picture:
        p.drawRect(box);
        p.setBrush(QColor(0x40, 0x90, 0x40));
        p.drawPolygon(QPolygonF({QPointF(4, 15), QPointF(9, 8), QPointF(13, 13), QPointF(16, 15)}));
        p.setBrush(QColor(0xe0, 0xc0, 0x20));
        p.drawEllipse(QPointF(13, 7), 1.5, 1.5);
        break;
    case InsertTool::HLine: p.drawLine(QPointF(2, 10), QPointF(18, 10)); break;
    case InsertTool::VLine: p.drawLine(QPointF(10, 2), QPointF(10, 18)); break;
    case InsertTool::DLine: p.drawLine(QPointF(3, 3), QPointF(17, 17)); break;
    case InsertTool::Rect: p.drawRect(box); break;
    case InsertTool::RoundRect: p.drawRoundedRect(box, 4, 4); break;
    case InsertTool::Ellipse: p.drawEllipse(box); break;
    case InsertTool::Triangle: p.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(18, 17), QPointF(2, 17)})); break;
    case InsertTool::Diamond: p.drawPolygon(QPolygonF({QPointF(10, 2), QPointF(18, 10), QPointF(10, 18), QPointF(2, 10)})); break;
    // The same frame as the Memo tool, told apart by a dark red italic serif letter.
    case InsertTool::RichText: {
        p.drawRect(box);
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(10);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::darkRed);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("R"));
        break;
    }
    case InsertTool::CheckBox:
        p.drawRect(QRectF(4, 4, 12, 12));
        p.drawLine(QPointF(6, 6), QPointF(14, 14));
        p.drawLine(QPointF(14, 6), QPointF(6, 14));
        break;
    case InsertTool::Gradient: {
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0x40, 0x80, 0xff));
        p.setBrush(g);
        p.drawRect(box);
        break;
    }
    case InsertTool::BarCode:
        p.setPen(Qt::NoPen);
        // Bars at 3, 9, 12 and 15 divide by 3 and are 1.6 wide, the rest are 1 wide. The bar at 8
        // ends where 9 begins, and 14 where 15 begins, so these pairs merge into thicker bars.
        for (int x : {3, 5, 8, 9, 12, 14, 15, 17})
            p.fillRect(QRectF(x, 3, x % 3 == 0 ? 1.6 : 1, 14), Qt::black);
        break;
    }
    // Painting ends before the pixmap is handed to the icon, because a pixmap should not be copied
    // while a painter is still active on it.
    p.end();
    return QIcon(pm);
}

} // namespace

// Each tool becomes one checkable action shown by its own button in a grid. The actions belong to
// the designer and the buttons to the grid. m_toolActions keeps each action under its tool's
// number, so it can be found again when a tool is armed from code.
void DesignerWidget::buildObjectBar()
{
    QToolBar *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ObjectTB"));
    bar->setWindowTitle(TrText::remember(bar, staticMetaObject.className(), QT_TR_NOOP("Objetos")));
    bar->setOrientation(Qt::Vertical);

    addToolBar(Qt::LeftToolBarArea, bar);
    m_bars.insert(ObjectTBCmd, bar);

    // Two columns of tools: the bar stays whole in a low window.
    auto *grid = new QWidget(bar);
    grid->setObjectName(QStringLiteral("ObjectTools"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    bar->addWidget(grid);
    // Running cell number: the row is slot / 2 and the column slot % 2. The arrow sits at 0 and
    // advances by 2, so Memo lands at 2 (row 1, column 0), Picture at 3 (row 1, column 1) and
    // BarCode, the last, at 15 (row 7, column 1).
    int slot = 0;
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    struct Tool { InsertTool tool; const char *text; const char *name; };
    // QT_TR_NOOP only marks a caption for translation and yields the plain literal. The loop hands
    // that literal to TrText with the class name as context. The order here is the order on the
    // bar.
    const QList<Tool> tools = {
        {InsertTool::None, QT_TR_NOOP("Selecionar"), "SelectToolCmd"},
        {InsertTool::Memo, QT_TR_NOOP("Texto"), "InsertMemoCmd"},
        {InsertTool::Picture, QT_TR_NOOP("Figura"), "InsertPictureCmd"},
        {InsertTool::HLine, QT_TR_NOOP("Linha horizontal"), "InsertHLineCmd"},
        {InsertTool::VLine, QT_TR_NOOP("Linha vertical"), "InsertVLineCmd"},
        {InsertTool::DLine, QT_TR_NOOP("Linha diagonal"), "InsertDLineCmd"},
        {InsertTool::Rect, QT_TR_NOOP("Retângulo"), "InsertRectCmd"},
        {InsertTool::RoundRect, QT_TR_NOOP("Retângulo arredondado"), "InsertRoundRectCmd"},
        {InsertTool::Ellipse, QT_TR_NOOP("Elipse"), "InsertEllipseCmd"},
        {InsertTool::Triangle, QT_TR_NOOP("Triângulo"), "InsertTriangleCmd"},
        {InsertTool::Diamond, QT_TR_NOOP("Losango"), "InsertDiamondCmd"},
        {InsertTool::RichText, QT_TR_NOOP("Texto rico"), "InsertRichCmd"},
        {InsertTool::CheckBox, QT_TR_NOOP("Caixa de seleção"), "InsertCheckBoxCmd"},
        {InsertTool::Gradient, QT_TR_NOOP("Degradê"), "InsertGradientCmd"},
        {InsertTool::BarCode, QT_TR_NOOP("Código de barras"), "InsertBarCodeCmd"}};
    for (const Tool &t : tools) {
        auto *a = new QAction(toolIcon(t.tool), QString(), this);
        a->setText(TrText::remember(a, staticMetaObject.className(), t.text));
        // The tip uses the same literal as the text but is remembered separately, under its own
        // property name.
        a->setToolTip(TrText::remember(a, staticMetaObject.className(), t.text, "toolTip"));
        a->setObjectName(QString::fromLatin1(t.name));
        a->setCheckable(true);
        // Only the arrow starts checked. This marks the action alone and does not run
        // setInsertTool, as setChecked does not emit triggered.
        a->setChecked(t.tool == InsertTool::None);
        group->addAction(a);
        auto *button = new QToolButton(grid);
        // The button takes its icon, text, tip and checked state from the action, so these are set
        // on the action alone.
        button->setDefaultAction(a);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        // Action and button need different object names to be found apart: "InsertMemoCmd" gives
        // the button "InsertMemoB".
        button->setObjectName(QString::fromLatin1(t.name).replace(QStringLiteral("Cmd"), QStringLiteral("B")));
        // The selection arrow alone on the first row.
        layout->addWidget(button, slot / 2, slot % 2);
        slot += t.tool == InsertTool::None ? 2 : 1;
        m_toolActions.insert(int(t.tool), a);
        // Bound to triggered, not toggled, so the setChecked call inside setInsertTool cannot call
        // back into it. The tool is captured by value because t ends with the loop.
        connect(a, &QAction::triggered, this, [this, tool = t.tool] { setInsertTool(tool); });
    }
}

// Arms a tool for the next insertObject call. It runs both when a tool is clicked and when
// insertObject goes back to the arrow.
void DesignerWidget::setInsertTool(InsertTool tool)
{
    m_tool = tool;
    if (QAction *a = toolAction(tool)) {
        const QSignalBlocker block(a);
        a->setChecked(true);
    }
    m_canvas->setCursor(tool == InsertTool::None ? Qt::ArrowCursor : Qt::CrossCursor);
}

// Returns the name the document gave the new object, or an empty string when the arrow is armed
// and nothing is inserted. A tool serves for one object only.
QString DesignerWidget::insertObject(const QRectF &geometry)
{
    if (m_tool == InsertTool::None)
        return QString();
    // The object is made before the arrow is armed again, because makeObject is given the kind
    // from m_tool.
    const QString name = m_doc.addObject(makeObject(m_tool, geometry));
    setInsertTool(InsertTool::None);
    refresh();
    return name;
}

void DesignerWidget::setReportData(std::function<ReportData(const Template &)> data)
{
    m_reportData = std::move(data);
    // The member is tested, not the parameter, whose content has been moved away. An empty
    // function turns the command off.
    action(ReportDataCmd)->setEnabled(bool(m_reportData));
}

// The template's own variables come first, without categories, then the names offered by the
// report data, each name once. Template variables Total and Date with data names Date and Client
// give Total, Date, Client. The comparison is case-sensitive.
QStringList DesignerWidget::variableNames() const
{
    QStringList out;
    for (const Variable &v : m_doc.report().variables)
        if (!v.isCategory() && !out.contains(v.name))
            out << v.name;
    // The function is called afresh with the current template each time, so its names are not kept
    // between calls.
    if (m_reportData)
        for (const auto &c : m_reportData(m_doc.report()))
            for (const QString &v : c.second)
                if (!out.contains(v))
                    out << v;
    return out;
}

void DesignerWidget::editSelected()
{
    if (m_doc.selection().size() != 1 || !m_doc.page())
        return;
    const Object *o = m_doc.page()->find(m_doc.selection().first());
    if (!o || !DesignerDocument::hasEditor(*o))
        return;
    // The editor works on a copy. The document changes only through setObject, and only after OK.
    Object edited = *o;
    if (editObject(this, edited, variableNames()))
        m_doc.setObject(edited);
    refresh();
}

void DesignerWidget::editStyles()
{
    StylesDialog dlg(m_doc.report().styles, !m_doc.selection().isEmpty(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The styles are stored before one is applied, so that a style just made in the dialog already
    // exists in the document when the selection takes it.
    m_doc.setStyles(dlg.styles(), dlg.renamed());
    if (!dlg.toApply().isEmpty())
        m_doc.applyStyle(dlg.toApply());
    refresh();
}

void DesignerWidget::chooseReportData()
{
    if (!m_reportData)
        return;
    ReportDataDialog dlg(m_reportData(m_doc.report()), this);
    if (dlg.exec() != QDialog::Accepted || dlg.chosen().isEmpty())
        return;
    // The text takes the name in brackets, "Total" as "[Total]", while addVariableText below is
    // given the bare name.
    const QString bracketed = QLatin1Char('[') + dlg.chosen() + QLatin1Char(']');
    // Into the selected text; without one, a new text with the variable at the page's corner.
    if (!m_doc.insertIntoSelectedText(bracketed))
        m_doc.addVariableText(dlg.chosen(), QPointF(0, 0));
    refresh();
}

} // namespace Report
