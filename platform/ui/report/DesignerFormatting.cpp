// The designer's formatting: the object inspector (edited in place) and the Text, Frame and
// Alignment Palette tool bars. Every change goes through the document, one undo step each.
#include "platform/ui/report/ReportDesignerWidget.h"

#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ObjectProperties.h"
#include "platform/ui/report/DesignerCanvas.h"
#include "platform/ui/window/TrText.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

namespace Report {

namespace {

// Turns "#ff0000" into 0xff0000. An empty text, one without the leading # or one with other than
// hex digits after it gives the fallback.
quint32 colourValue(const QString &hex, quint32 fallback)
{
    bool ok = false;
    const quint32 v = hex.mid(1).toUInt(&ok, 16);
    return ok && hex.startsWith(QLatin1Char('#')) ? v : fallback;
}

// Small drawn pictures for the formatting buttons (the desktop's icon theme has few of them).
QIcon drawnIcon(const QString &name)
{
    // Starts from a transparent 16 by 16 picture and picks the drawing by the action's object
    // name. A name that no branch below knows gives a blank icon, not a null one, so a new button
    // without a theme icon needs its own branch.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    auto letter = [&p](const QString &text, bool bold, bool italic, bool underline) {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(13);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, text);
    };
    // Four text lines of the given lengths and sides.
    auto lines = [&p](Qt::Alignment a) {
        // The lengths differ so that the side shows. For the last line, 6 wide, left starts at x =
        // 2, centre at 8 - 3 = 5 and right at 14 - 6 = 8. Justified text uses 12 for all four
        // lines, which makes both edges straight.
        const int widths[] = {12, 8, 12, 6};
        for (int i = 0; i < 4; ++i) {
            const int w = a == Qt::AlignJustify ? 12 : widths[i];
            const int x = a == Qt::AlignRight ? 14 - w : a == Qt::AlignHCenter ? 8 - w / 2 : 2;
            p.drawLine(x, 3 + i * 3, x + w - 1, 3 + i * 3);
        }
    };
    // Draws the dotted outline first and the chosen sides in solid black over it, so box(0) leaves
    // the dots alone and shows an object without a frame.
    auto box = [&p](int thickSides) {
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawRect(2, 2, 11, 11);
        p.setPen(QPen(Qt::black, 2));
        if (thickSides & FrameLeft) p.drawLine(2, 2, 2, 13);
        if (thickSides & FrameTop) p.drawLine(2, 2, 13, 2);
        if (thickSides & FrameRight) p.drawLine(13, 2, 13, 13);
        if (thickSides & FrameBottom) p.drawLine(2, 13, 13, 13);
    };
    // The strip at the bottom has a fixed colour for each button; it does not follow the colour of
    // the selected object.
    auto swatch = [&p](const QColor &c, bool text) {
        if (text)
            p.drawText(QRect(0, 0, 16, 12), Qt::AlignCenter, QStringLiteral("A"));
        else
            p.drawRect(2, 2, 11, 8);
        p.fillRect(1, 12, 14, 3, c);
    };
    // Two blocks lined up on an edge or centre line (the palette's pictures).
    auto blocks = [&p](AlignMode m) {
        p.setBrush(Qt::gray);
        const bool horizontal = m == AlignMode::Left || m == AlignMode::HCenter || m == AlignMode::Right
                                || m == AlignMode::SameWidth;
        // The blocks differ in length so that the shared edge is visible. For modes that work
        // vertically they are turned upright. Centring needs matching midpoints: block a starts at
        // 3 and is 10 long, b starts at 5 and is 6 long, so both have their middle at 8, where the
        // line is drawn.
        QRect a(0, 0, 10, 4), b(0, 0, 6, 4);
        if (!horizontal) { a = QRect(0, 0, 4, 10); b = QRect(0, 0, 4, 6); }
        switch (m) {
        case AlignMode::Left: a.moveTo(3, 3); b.moveTo(3, 9); p.drawLine(2, 1, 2, 14); break;
        case AlignMode::HCenter: a.moveTo(3, 3); b.moveTo(5, 9); p.drawLine(8, 1, 8, 14); break;
        case AlignMode::Right: a.moveTo(3, 3); b.moveTo(7, 9); p.drawLine(13, 1, 13, 14); break;
        case AlignMode::Top: a.moveTo(3, 3); b.moveTo(9, 3); p.drawLine(1, 2, 14, 2); break;
        case AlignMode::VCenter: a.moveTo(3, 3); b.moveTo(9, 5); p.drawLine(1, 8, 14, 8); break;
        case AlignMode::Bottom: a.moveTo(3, 3); b.moveTo(9, 7); p.drawLine(1, 13, 14, 13); break;
        // The size modes have no guide line. Block b is replaced by one with the same width or
        // height as a.
        case AlignMode::SameWidth: a.moveTo(3, 3); b = QRect(3, 9, 10, 4); break;
        case AlignMode::SameHeight: a.moveTo(3, 3); b = QRect(9, 3, 4, 10); break;
        }
        p.drawRect(a);
        p.drawRect(b);
    };
    // These names must match the object names given to the actions in buildFormatBars(), since
    // barAction() passes the object name when the theme has no icon.
    if (name == QLatin1String("EditCmd")) {
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(3, 13, 12, 4);
        p.drawLine(11, 3, 13, 5);
        p.drawLine(2, 14, 4, 14);
    } else if (name == QLatin1String("FindCmd")) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    } else if (name == QLatin1String("BoldCmd")) letter(QStringLiteral("B"), true, false, false);
    else if (name == QLatin1String("ItalicCmd")) letter(QStringLiteral("I"), false, true, false);
    else if (name == QLatin1String("UnderlineCmd")) letter(QStringLiteral("U"), false, false, true);
    else if (name == QLatin1String("FontColorCmd")) swatch(Qt::red, true);
    else if (name == QLatin1String("FrameColorCmd")) swatch(Qt::blue, false);
    else if (name == QLatin1String("FillColorCmd")) swatch(Qt::yellow, false);
    else if (name == QLatin1String("NoFillCmd")) { p.drawRect(2, 2, 11, 11); p.setPen(QPen(Qt::red, 1)); p.drawLine(2, 13, 13, 2); }
    else if (name == QLatin1String("TextLeftCmd")) lines(Qt::AlignLeft);
    else if (name == QLatin1String("TextCenterCmd")) lines(Qt::AlignHCenter);
    else if (name == QLatin1String("TextRightCmd")) lines(Qt::AlignRight);
    else if (name == QLatin1String("TextJustifyCmd")) lines(Qt::AlignJustify);
    else if (name == QLatin1String("TextTopCmd")) { p.drawRect(1, 1, 13, 13); p.drawLine(4, 4, 11, 4); p.drawLine(4, 6, 11, 6); }
    else if (name == QLatin1String("TextMiddleCmd")) { p.drawRect(1, 1, 13, 13); p.drawLine(4, 7, 11, 7); p.drawLine(4, 9, 11, 9); }
    else if (name == QLatin1String("TextBottomCmd")) { p.drawRect(1, 1, 13, 13); p.drawLine(4, 9, 11, 9); p.drawLine(4, 11, 11, 11); }
    else if (name == QLatin1String("FrameAllCmd")) box(FrameAll);
    else if (name == QLatin1String("FrameNoneCmd")) box(0);
    else if (name == QLatin1String("FrameLeftCmd")) box(FrameLeft);
    else if (name == QLatin1String("FrameTopCmd")) box(FrameTop);
    else if (name == QLatin1String("FrameRightCmd")) box(FrameRight);
    else if (name == QLatin1String("FrameBottomCmd")) box(FrameBottom);
    else if (name == QLatin1String("AlignLeftsCmd")) blocks(AlignMode::Left);
    else if (name == QLatin1String("AlignHCentersCmd")) blocks(AlignMode::HCenter);
    else if (name == QLatin1String("AlignRightsCmd")) blocks(AlignMode::Right);
    else if (name == QLatin1String("AlignTopsCmd")) blocks(AlignMode::Top);
    else if (name == QLatin1String("AlignVCentersCmd")) blocks(AlignMode::VCenter);
    else if (name == QLatin1String("AlignBottomsCmd")) blocks(AlignMode::Bottom);
    else if (name == QLatin1String("SameWidthCmd")) blocks(AlignMode::SameWidth);
    else if (name == QLatin1String("SameHeightCmd")) blocks(AlignMode::SameHeight);
    // Painting has to end before the pixmap is passed on, as a pixmap should not be copied while a
    // painter is active on it.
    p.end();
    return QIcon(pm);
}

// The inspector's text row is edited in a box of several lines (a text may hold line breaks);
// the other rows in a line.
class InspectorDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Column 0 holds the property key, so the row is recognised by its key and not by its
        // position, which changes with the selected object.
        if (index.siblingAtColumn(0).data().toString() != QLatin1String("text"))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *edit = new QPlainTextEdit(parent);
        edit->setObjectName(QStringLiteral("InspectorTextEdit"));
        edit->setMinimumHeight(80);
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The editor's class tells which kind createEditor() made. This test and the one in
        // setModelData() must cover the same editor class, or the text would be loaded one way and
        // saved another.
        if (auto *edit = qobject_cast<QPlainTextEdit *>(editor))
            edit->setPlainText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // toPlainText() returns line breaks as newline characters, so a text of several lines
        // reaches the model whole.
        if (auto *edit = qobject_cast<QPlainTextEdit *>(editor))
            model->setData(index, edit->toPlainText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class fits the editor to the cell, which may be one line high. The box is then
        // made at least 80 pixels high and may cover the rows below while it is open.
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        if (qobject_cast<QPlainTextEdit *>(editor))
            editor->resize(editor->width(), qMax(editor->height(), 80));
    }
};

// The reverse of colourValue(): 0x0000ff becomes "#0000ff". The mask drops whatever lies above the
// 24 colour bits, such as an alpha value, which would otherwise add digits.
QString colourText(quint32 rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

// The view does not take ownership of a delegate, so the table is made its parent. Call this once:
// a second call would connect the double click again and run the handler twice.
void DesignerWidget::installInspectorDelegate()
{
    m_inspector->setItemDelegate(new InspectorDelegate(m_inspector));
    connect(m_inspector, &QTableWidget::cellDoubleClicked, this, &DesignerWidget::inspectorDoubleClicked);
}

void DesignerWidget::refreshInspector()
{
    // While this is set, inspectorEdited() returns at once, so filling the cells is not taken for
    // edits by the user.
    m_fillingInspector = true;
    m_inspector->setRowCount(0);
    // One object: all its rows. Several: the rows they share (not the name), blank where their
    // values differ; an edit goes to all of them.
    QList<QList<Property>> all;
    // Names that the page does not contain are skipped. If no object is found, the table stays
    // empty.
    if (m_doc.page())
        for (const QString &n : m_doc.selection())
            if (const Object *o = m_doc.page()->find(n))
                all << properties(*o);
    QList<Property> rows;
    if (!all.isEmpty()) {
        // The first object supplies the order of the rows and their read-only state; the other
        // objects can only remove a row or blank its value.
        for (const Property &p : all.first()) {
            if (all.size() > 1 && p.key == QLatin1String("name"))
                continue;
            Property shared = p;
            bool everywhere = true;
            // Stops at the first object that lacks the key, and the row is then left out. Values
            // are compared with p, not with the possibly blanked copy: for widths 100, 120, 100
            // the second object clears the value and the third does not bring it back.
            for (int i = 1; i < all.size() && everywhere; ++i) {
                bool found = false;
                for (const Property &q : all[i])
                    if (q.key == p.key) {
                        found = true;
                        if (q.value != p.value)
                            shared.value.clear();
                    }
                everywhere = found;
            }
            if (everywhere)
                rows << shared;
        }
    }
    m_inspector->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto *key = new QTableWidgetItem(rows[i].key);
        // Leaving out the editable flag locks the key column. The value cell below loses it only
        // for read-only properties.
        key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto *value = new QTableWidgetItem(rows[i].value);
        if (rows[i].readOnly)
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_inspector->setItem(i, 0, key);
        m_inspector->setItem(i, 1, value);
    }
    m_fillingInspector = false;
}

// Passes an edit of a value cell on to the document. It ignores the changes that
// refreshInspector() makes itself, the key column and an empty selection.
void DesignerWidget::inspectorEdited(int row, int column)
{
    if (m_fillingInspector || column != 1 || m_doc.selection().isEmpty())
        return;
    const QTableWidgetItem *key = m_inspector->item(row, 0), *value = m_inspector->item(row, 1);
    if (!key || !value)
        return;
    // The texts are copied because the items are deleted when the table is rebuilt, so the delayed
    // call must not hold pointers to them. Since the timer has this widget as its context, the
    // call is dropped if the widget is destroyed first.
    const QString k = key->text(), v = value->text();
    // The table is rebuilt after the edit, which must not happen inside its own signal.
    QTimer::singleShot(0, this, [this, k, v] {
        QString error;
        // A refusal without an error text is passed over silently; a message appears only when the
        // document gives a reason.
        if (!m_doc.setSelectionProperty(k, v, &error) && !error.isEmpty())
            Prompter::instance().warning(tr("Inspetor de Objetos"), error);
        // Also runs after a refused edit, so the cell returns to the value the document really
        // holds.
        refreshInspector();
        refresh();
    });
}

void DesignerWidget::inspectorDoubleClicked(int row, int column)
{
    // A picture is loaded in its editor.
    const QTableWidgetItem *key = m_inspector->item(row, 0);
    // Acts on the value cell only, and for a single object, since with several selected it would
    // be unclear which picture to edit. The key item can be null, hence the test.
    if (column == 1 && key && key->text() == QLatin1String("picture") && m_doc.selection().size() == 1)
        editSelected();
}

// Creates a button and adds it to m_formatActions, through which updateFormatBars() enables and
// checks it. The object name serves three purposes: it finds the drawn icon, it is the key for the
// checked state, and it names the action. Callers mark the source text with QT_TR_NOOP, which lets
// the translation tools collect it while the untranslated text is passed here.
QAction *DesignerWidget::barAction(QToolBar *bar, const char *source, const QString &objectName,
                                   const QString &icon, bool checkable)
{
    // An empty icon name, or one the theme does not have, leaves this null, and the drawn picture
    // is used instead.
    const QIcon themed = !icon.isEmpty() && QIcon::hasThemeIcon(icon) ? QIcon::fromTheme(icon) : QIcon();
    auto *a = bar->addAction(themed.isNull() ? drawnIcon(objectName) : themed, QString());
    a->setText(TrText::remember(a, staticMetaObject.className(), source));
    a->setObjectName(objectName);
    a->setToolTip(TrText::remember(a, staticMetaObject.className(), source, "toolTip"));
    a->setCheckable(checkable);
    m_formatActions << a;
    return a;
}

// The path by which the text and frame buttons change the selection. The guard stops a loop:
// updateFormatBars() sets the font box, which emits its change signal, and without the guard
// merely selecting an object would edit it. The callback works on one object and returns false
// where the edit does not apply.
void DesignerWidget::editFormat(const std::function<bool(Object &)> &edit)
{
    if (m_fillingBars)
        return;
    m_doc.editSelection(edit);
    refresh();
}

// The prompt opens with the colour of the first selected object found on the page, and the choice
// is applied to the whole selection. key is a property name such as "fontColor" or "fill".
void DesignerWidget::pickColour(const QString &key)
{
    QString current;
    for (const QString &n : m_doc.selection())
        if (const Object *o = m_doc.page() ? m_doc.page()->find(n) : nullptr) {
            for (const Property &p : properties(*o))
                if (p.key == key)
                    current = p.value;
            // Leaves after the first object found, even if it lacks the property. The text is then
            // empty and the prompt starts at black through the fallback 0.
            break;
        }
    const auto chosen = Prompter::instance().colour(tr("Cor"), colourValue(current, 0));
    // Cancelling returns before editFormat(), so the document is not touched.
    if (!chosen)
        return;
    const QString text = colourText(*chosen);
    editFormat([key, text](Object &o) { return Report::setProperty(o, key, text); });
}

// Creates the combo boxes and actions that updateFormatBars() uses without a null test, so it must
// run before that method. The Edit and Find actions must exist already, since their icons are read
// here.
void DesignerWidget::buildFormatBars(QToolBar *text, QToolBar *frame, QToolBar *align)
{
    // Text: font, size, style, colour, alignment within the object.
    m_fontName = new QFontComboBox(text);
    m_fontName->setObjectName(QStringLiteral("FontNameCB"));
    m_fontName->setToolTip(tr("Fonte"));
    m_fontName->setMaximumWidth(120);
    // Edit and Find show a picture where the icon theme has none, so the bar stays narrow.
    if (action(EditCmd)->icon().isNull())
        action(EditCmd)->setIcon(drawnIcon(QStringLiteral("EditCmd")));
    if (action(FindCmd)->icon().isNull())
        action(FindCmd)->setIcon(drawnIcon(QStringLiteral("FindCmd")));
    text->addWidget(m_fontName);
    // This signal also fires when updateFormatBars() shows another object's font; editFormat()
    // ignores it then because m_fillingBars is set.
    connect(m_fontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
        editFormat([family = f.family()](Object &o) { return Report::setProperty(o, QStringLiteral("fontName"), family); });
    });
    m_fontSize = new QComboBox(text);
    m_fontSize->setObjectName(QStringLiteral("FontSizeCB"));
    m_fontSize->setToolTip(tr("Tamanho da fonte"));
    m_fontSize->setEditable(true);
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        m_fontSize->addItem(QString::number(s));
    // Keeps typed text from being added to the list of sizes.
    m_fontSize->setInsertPolicy(QComboBox::NoInsert);
    text->addWidget(m_fontSize);
    connect(m_fontSize, &QComboBox::textActivated, this, [this](const QString &size) {
        QString error;
        // The size is tried on a throwaway object first. A bad value then gives one message
        // however many objects are selected, leaves the document alone, and updateFormatBars()
        // puts the old size back in the box.
        Object probe;
        if (!Report::setProperty(probe, QStringLiteral("fontSize"), size, &error)) {
            Prompter::instance().warning(tr("Tamanho da fonte"), error);
            updateFormatBars();
            return;
        }
        editFormat([size](Object &o) { return Report::setProperty(o, QStringLiteral("fontSize"), size); });
    });
    // The pointer to member lets one loop build all three buttons: each handler keeps the pointer
    // to its own Font field and writes the button's new state through it.
    struct Style { const char *text; const char *name; const char *icon; bool Font::*flag; };
    const QList<Style> styles = {{QT_TR_NOOP("Negrito"), "BoldCmd", "format-text-bold", &Font::bold},
                                 {QT_TR_NOOP("Itálico"), "ItalicCmd", "format-text-italic", &Font::italic},
                                 {QT_TR_NOOP("Sublinhado"), "UnderlineCmd", "format-text-underline", &Font::underline}};
    for (const Style &s : styles) {
        QAction *a = barAction(text, s.text, QString::fromLatin1(s.name), QString::fromLatin1(s.icon), true);
        // Connected to triggered, not toggled: setChecked() in updateFormatBars() emits toggled,
        // but triggered comes only from the user's action. Showing the state of an object thus
        // does not edit it.
        connect(a, &QAction::triggered, this, [this, flag = s.flag](bool on) {
            editFormat([flag, on](Object &o) {
                // In a mixed selection the objects that are not memos are left as they are.
                if (o.kind != ObjectKind::Memo)
                    return false;
                o.font.*flag = on;
                return true;
            });
        });
    }
    connect(barAction(text, QT_TR_NOOP("Cor da fonte"), QStringLiteral("FontColorCmd"), QStringLiteral("format-text-color")),
            &QAction::triggered, this, [this] { pickColour(QStringLiteral("fontColor")); });
    text->addSeparator();
    struct Al { const char *text; const char *name; const char *icon; const char *key; const char *value; };
    // Each entry is a property key and the value to set, so both directions share one handler. An
    // entry with an empty icon name gets a drawn picture.
    const QList<Al> aligns = {
        {QT_TR_NOOP("Alinhar texto à esquerda"), "TextLeftCmd", "format-justify-left", "hAlign", "left"},
        {QT_TR_NOOP("Centralizar texto"), "TextCenterCmd", "format-justify-center", "hAlign", "center"},
        {QT_TR_NOOP("Alinhar texto à direita"), "TextRightCmd", "format-justify-right", "hAlign", "right"},
        {QT_TR_NOOP("Justificar texto"), "TextJustifyCmd", "format-justify-fill", "hAlign", "justify"},
        {QT_TR_NOOP("Texto no topo"), "TextTopCmd", "", "vAlign", "top"},
        {QT_TR_NOOP("Texto no meio"), "TextMiddleCmd", "", "vAlign", "center"},
        {QT_TR_NOOP("Texto embaixo"), "TextBottomCmd", "", "vAlign", "bottom"}};
    for (const Al &al : aligns) {
        QAction *a = barAction(text, al.text, QString::fromLatin1(al.name), QString::fromLatin1(al.icon), true);
        connect(a, &QAction::triggered, this, [this, key = QString::fromLatin1(al.key), v = QString::fromLatin1(al.value)] {
            editFormat([key, v](Object &o) { return o.kind == ObjectKind::Memo && Report::setProperty(o, key, v); });
            // The buttons are not in an exclusive group, so a click flips just the one clicked.
            // This call sets them all from the document: the former alignment is unchecked, and
            // clicking the active one again leaves it checked.
            updateFormatBars();
        });
    }

    // Frame: sides, width, colours.
    struct Side { const char *text; const char *name; int bits; bool set; };
    // bits says which sides an entry touches and set whether it adds or clears them. Complete and
    // no frame both use FrameAll and differ only in set.
    const QList<Side> sides = {{QT_TR_NOOP("Moldura completa"), "FrameAllCmd", FrameAll, true},
                               {QT_TR_NOOP("Sem moldura"), "FrameNoneCmd", FrameAll, false},
                               {QT_TR_NOOP("Linha à esquerda"), "FrameLeftCmd", FrameLeft, true},
                               {QT_TR_NOOP("Linha em cima"), "FrameTopCmd", FrameTop, true},
                               {QT_TR_NOOP("Linha à direita"), "FrameRightCmd", FrameRight, true},
                               {QT_TR_NOOP("Linha embaixo"), "FrameBottomCmd", FrameBottom, true}};
    for (const Side &s : sides) {
        // The four side buttons stay pressed to show their state; the two for the whole frame are
        // plain commands.
        const bool toggle = s.bits != FrameAll;
        QAction *a = barAction(frame, s.text, QString::fromLatin1(s.name), QString(), toggle);
        connect(a, &QAction::triggered, this, [this, bits = s.bits, set = s.set, toggle](bool on) {
            editFormat([bits, set, toggle, on](Object &o) {
                // A side button follows its own new state, a plain command the fixed value. With
                // left and top present, releasing left clears that bit and keeps top; no frame
                // clears all the FrameAll bits. Unlike the text buttons, this applies to objects
                // of every kind.
                const bool add = toggle ? on : set;
                o.frame = add ? (o.frame | bits) : (o.frame & ~bits);
                return true;
            });
            // Needed above all after the whole-frame commands, which change the four sides without
            // a click on their buttons.
            updateFormatBars();
        });
    }
    m_frameWidth = new QComboBox(frame);
    m_frameWidth->setObjectName(QStringLiteral("FrameWidthCB"));
    m_frameWidth->setToolTip(tr("Espessura da moldura"));
    m_frameWidth->setEditable(true);
    m_frameWidth->setInsertPolicy(QComboBox::NoInsert);
    for (const char *w : {"0.1", "0.5", "1", "1.5", "2", "3", "4", "5"})
        m_frameWidth->addItem(QString::fromLatin1(w));
    frame->addWidget(m_frameWidth);
    connect(m_frameWidth, &QComboBox::textActivated, this, [this](const QString &width) {
        QString error;
        // As with the font size, a trial object checks the value before the selection is touched.
        Object probe;
        if (!Report::setProperty(probe, QStringLiteral("frameWidth"), width, &error)) {
            Prompter::instance().warning(tr("Espessura da moldura"), error);
            updateFormatBars();
            return;
        }
        editFormat([width](Object &o) { return Report::setProperty(o, QStringLiteral("frameWidth"), width); });
    });
    connect(barAction(frame, QT_TR_NOOP("Cor da moldura"), QStringLiteral("FrameColorCmd"), QString()), &QAction::triggered,
            this, [this] { pickColour(QStringLiteral("frameColor")); });
    connect(barAction(frame, QT_TR_NOOP("Cor de fundo"), QStringLiteral("FillColorCmd"), QStringLiteral("color-fill")),
            &QAction::triggered, this, [this] { pickColour(QStringLiteral("fill")); });
    // Setting an empty fill text removes the background; there is no separate property for that.
    connect(barAction(frame, QT_TR_NOOP("Sem fundo"), QStringLiteral("NoFillCmd"), QString()), &QAction::triggered, this,
            [this] { editFormat([](Object &o) { return Report::setProperty(o, QStringLiteral("fill"), QString()); }); });

    // Alignment Palette: the first selected object is the reference.
    struct Pal { const char *text; const char *name; const char *icon; AlignMode mode; };
    const QList<Pal> palette = {
        {QT_TR_NOOP("Alinhar à esquerda"), "AlignLeftsCmd", "align-horizontal-left", AlignMode::Left},
        {QT_TR_NOOP("Centralizar na horizontal"), "AlignHCentersCmd", "align-horizontal-center", AlignMode::HCenter},
        {QT_TR_NOOP("Alinhar à direita"), "AlignRightsCmd", "align-horizontal-right", AlignMode::Right},
        {QT_TR_NOOP("Alinhar ao topo"), "AlignTopsCmd", "align-vertical-top", AlignMode::Top},
        {QT_TR_NOOP("Centralizar na vertical"), "AlignVCentersCmd", "align-vertical-center", AlignMode::VCenter},
        {QT_TR_NOOP("Alinhar embaixo"), "AlignBottomsCmd", "align-vertical-bottom", AlignMode::Bottom},
        {QT_TR_NOOP("Mesma largura"), "SameWidthCmd", "", AlignMode::SameWidth},
        {QT_TR_NOOP("Mesma altura"), "SameHeightCmd", "", AlignMode::SameHeight}};
    for (const Pal &p : palette) {
        QAction *a = barAction(align, p.text, QString::fromLatin1(p.name), QString::fromLatin1(p.icon));
        // updateFormatBars() reads this mark and enables the button only with more than one object
        // selected, because a lone object has nothing to line up with.
        a->setProperty("needsTwo", true);
        connect(a, &QAction::triggered, this, [this, mode = p.mode] {
            // Goes to the document directly and not through editFormat(), whose callback sees one
            // object at a time, while aligning needs the reference object as well.
            m_doc.alignSelection(mode);
            refresh();
        });
    }
}

// Brings the bars in line with the selection. The first selected object alone decides what is
// shown, even when the others differ; without one, everything is disabled, unchecked or blank
// apart from the font name, which keeps its last value.
void DesignerWidget::updateFormatBars()
{
    const Object *first = nullptr;
    if (!m_doc.selection().isEmpty() && m_doc.page())
        first = m_doc.page()->find(m_doc.selection().first());
    const bool any = first != nullptr, two = m_doc.selection().size() > 1;
    for (QAction *a : std::as_const(m_formatActions))
        a->setEnabled(a->property("needsTwo").toBool() ? two : any);
    m_fontName->setEnabled(any);
    m_fontSize->setEnabled(any);
    m_frameWidth->setEnabled(any);

    // Set around the updates so that signals from the boxes do not come back through editFormat()
    // as edits.
    m_fillingBars = true;
    auto check = [this](const char *name, bool on) {
        for (QAction *a : std::as_const(m_formatActions))
            if (a->objectName() == QLatin1String(name))
                a->setChecked(on);
    };
    // For an object of another kind the text buttons are all shown unchecked, whatever its font
    // and alignment fields hold.
    const bool memo = first && first->kind == ObjectKind::Memo;
    check("BoldCmd", memo && first->font.bold);
    check("ItalicCmd", memo && first->font.italic);
    check("UnderlineCmd", memo && first->font.underline);
    check("TextLeftCmd", memo && first->hAlign == HAlign::Left);
    check("TextCenterCmd", memo && first->hAlign == HAlign::Center);
    check("TextRightCmd", memo && first->hAlign == HAlign::Right);
    check("TextJustifyCmd", memo && first->hAlign == HAlign::Justify);
    check("TextTopCmd", memo && first->vAlign == VAlign::Top);
    check("TextMiddleCmd", memo && first->vAlign == VAlign::Center);
    check("TextBottomCmd", memo && first->vAlign == VAlign::Bottom);
    // The sides are read separately, so a complete frame shows as four pressed buttons.
    check("FrameLeftCmd", first && (first->frame & FrameLeft));
    check("FrameTopCmd", first && (first->frame & FrameTop));
    check("FrameRightCmd", first && (first->frame & FrameRight));
    check("FrameBottomCmd", first && (first->frame & FrameBottom));
    if (memo) {
        m_fontName->setCurrentFont(QFont(first->font.family));
        // Four significant digits without trailing zeros: 12.0 is shown as 12 and 10.5 as 10.5.
        m_fontSize->setCurrentText(QString::number(first->font.size, 'g', 4));
    }
    else
        m_fontSize->setCurrentText(QString());
    m_frameWidth->setCurrentText(first ? QString::number(first->frameWidth, 'g', 4) : QString());
    m_fillingBars = false;
}

} // namespace Report
