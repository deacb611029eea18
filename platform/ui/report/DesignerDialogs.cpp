/*
 * Collects user input into copies and hands them back through getters, so the caller's data stays
 * untouched until it reads the result after the dialog is accepted. The constructors fill the
 * widgets from the values passed in, and the getters rebuild a value from the widgets or return a
 * stored member. The style dialog also keeps live state: choosing a row loads a style into the
 * editors, and an edit goes straight back into the dialog's own list. A loading flag keeps those
 * two directions apart, so filling the editors is not taken for user input.
 */
#include "platform/ui/report/DesignerDialogs.h"

#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ObjectProperties.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <QTreeWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Report {

namespace {

// The box is a child of the dialog, which therefore deletes it. The caller still has to put it in
// a layout.
QDialogButtonBox *buttons(QDialog *d)
{
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

// Range and decimals are set before the value because the spin box fits a value to its current
// limits: with the default maximum of 99.99, a height of 297 would be cut down. A page value
// outside 0 to 2000 is clamped here, and one with more decimals is rounded to 0.1 mm.
QDoubleSpinBox *millimetres(double value, QWidget *parent)
{
    auto *s = new QDoubleSpinBox(parent);
    s->setRange(0, 2000);
    s->setDecimals(1);
    s->setSuffix(QStringLiteral(" mm"));
    s->setValue(value);
    return s;
}

} // namespace

VariablesDialog::VariablesDialog(const QList<Variable> &variables, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VariablesDialog"));
    setWindowTitle(tr("Variáveis..."));
    m_table = new QTableWidget(int(variables.size()), 2, this);
    m_table->setObjectName(QStringLiteral("VariablesTable"));
    m_table->setHorizontalHeaderLabels({tr("Nome"), tr("Valor")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Row order is the order of the variables, and variables() reads the rows back from top to
    // bottom.
    for (int i = 0; i < variables.size(); ++i) {
        m_table->setItem(i, 0, new QTableWidgetItem(variables[i].name));
        m_table->setItem(i, 1, new QTableWidgetItem(variables[i].value));
    }
    auto *add = new QPushButton(tr("Adicionar"), this);
    add->setObjectName(QStringLiteral("btnAdd"));
    // The new row gets a value cell holding a quoted blank but no name cell. Until the user types
    // a name, item(row, 0) is null, which variables() has to allow for.
    connect(add, &QPushButton::clicked, this, [this] {
        m_table->insertRow(m_table->rowCount());
        m_table->setItem(m_table->rowCount() - 1, 1, new QTableWidgetItem(QStringLiteral("' '")));
    });
    auto *remove = new QPushButton(tr("Remover"), this);
    remove->setObjectName(QStringLiteral("btnRemove"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // With no current cell the row is -1 and the click does nothing.
        if (m_table->currentRow() >= 0)
            m_table->removeRow(m_table->currentRow());
    });
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_table);
    auto *row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    l->addLayout(row);
    l->addWidget(buttons(this));
}

// Reads the table back into a list. Cells may be null, since a row added by the button starts
// without a name item, so both columns are tested before their text is taken.
QList<Variable> VariablesDialog::variables() const
{
    QList<Variable> out;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const QString name = m_table->item(i, 0) ? m_table->item(i, 0)->text() : QString();
        // Trimming serves this test alone. The name is stored as typed, because a leading blank
        // marks a category: " Totals" keeps its blank, while a name of blanks only is dropped.
        if (name.trimmed().isEmpty())
            continue;
        out.append({name, m_table->item(i, 1) ? m_table->item(i, 1)->text() : QString()});
    }
    return out;
}

// The whole page is copied into m_page so that settings() can return the fields that have no
// editor here unchanged.
PageSettingsDialog::PageSettingsDialog(const Page &page, QWidget *parent)
    : QDialog(parent), m_page(page)
{
    setObjectName(QStringLiteral("PageSettingsDialog"));
    setWindowTitle(tr("Configurar Página..."));
    auto *f = new QFormLayout(this);
    f->addRow(tr("Largura"), m_width = millimetres(page.paperWidth, this));
    f->addRow(tr("Altura"), m_height = millimetres(page.paperHeight, this));
    m_orientation = new QComboBox(this);
    m_orientation->addItems({tr("Retrato"), tr("Paisagem")});
    // Index 0 is portrait and 1 is landscape. settings() maps the index back the same way, so the
    // order of the items above must stay in step with both places.
    m_orientation->setCurrentIndex(page.orientation == Orientation::Landscape ? 1 : 0);
    f->addRow(tr("Orientação"), m_orientation);
    f->addRow(tr("Margem esquerda"), m_left = millimetres(page.marginLeft, this));
    f->addRow(tr("Margem superior"), m_top = millimetres(page.marginTop, this));
    f->addRow(tr("Margem direita"), m_right = millimetres(page.marginRight, this));
    f->addRow(tr("Margem inferior"), m_bottom = millimetres(page.marginBottom, this));
    f->addRow(buttons(this));
}

// Starts from the page given to the constructor and overwrites the fields shown in the form. A new
// field in Page therefore survives this dialog without a change here.
Page PageSettingsDialog::settings() const
{
    Page p = m_page;
    p.paperWidth = m_width->value();
    p.paperHeight = m_height->value();
    p.orientation = m_orientation->currentIndex() == 1 ? Orientation::Landscape : Orientation::Portrait;
    p.marginLeft = m_left->value();
    p.marginTop = m_top->value();
    p.marginRight = m_right->value();
    p.marginBottom = m_bottom->value();
    return p;
}

// Zoom enters and leaves as a factor but is edited in percent: 1.5 is shown as 150 and zoom()
// divides it back to 1.5. The range limits the result to 0.25 to 4, so a factor of 0.1 passed in
// would come back as 0.25.
DesignerOptionsDialog::DesignerOptionsDialog(bool snap, double zoom, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DesignerOptionsDialog"));
    setWindowTitle(tr("Opções..."));
    auto *f = new QFormLayout(this);
    m_snap = new QCheckBox(tr("Alinhar à grade"), this);
    m_snap->setChecked(snap);
    f->addRow(m_snap);
    m_zoom = new QDoubleSpinBox(this);
    m_zoom->setRange(25, 400);
    m_zoom->setSuffix(QStringLiteral(" %"));
    m_zoom->setValue(zoom * 100);
    f->addRow(tr("Zoom"), m_zoom);
    f->addRow(buttons(this));
}

bool DesignerOptionsDialog::snapToGrid() const { return m_snap->isChecked(); }
double DesignerOptionsDialog::zoom() const { return m_zoom->value() / 100.0; }

namespace {

// Shows a colour on its button as a small filled picture with the colour's text as tool tip. An
// empty text stands for no colour and is drawn white, so the empty tool tip is what tells it from
// a real white.
void swatch(QToolButton *b, const QString &colour)
{
    QPixmap pm(32, 14);
    if (colour.isEmpty()) {
        pm.fill(Qt::white);
    } else {
        pm.fill(QColor::fromString(colour));
    }
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
    b->setToolTip(colour);
}

} // namespace

// Works on a copy of the styles. Row n of m_list stands for m_styles[n], and the handlers below
// restore that match through fillList() after they add, rename or remove a style. The caller takes
// the edited list, the rename map and the style to apply from the getters.
StylesDialog::StylesDialog(const QList<Style> &styles, bool canApply, QWidget *parent)
    : QDialog(parent), m_styles(styles)
{
    setObjectName(QStringLiteral("StylesDialog"));
    setWindowTitle(tr("Estilos..."));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("StyleList"));
    auto button = [this](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    QPushButton *add = button(tr("Adicionar"), QStringLiteral("AddStyleBtn"));
    QPushButton *rename = button(tr("Renomear"), QStringLiteral("RenameStyleBtn"));
    QPushButton *remove = button(tr("Excluir"), QStringLiteral("DeleteStyleBtn"));
    QPushButton *apply = button(tr("Aplicar à seleção"), QStringLiteral("ApplyStyleBtn"));
    // With nothing to apply a style to, the caller passes false and the button stays disabled.
    apply->setEnabled(canApply);

    m_font = new QFontComboBox(this);
    m_font->setObjectName(QStringLiteral("StyleFont"));
    m_size = new QDoubleSpinBox(this);
    m_size->setObjectName(QStringLiteral("StyleFontSize"));
    m_size->setRange(1, 200);
    m_size->setDecimals(1);
    m_bold = new QCheckBox(tr("Negrito"), this);
    m_bold->setObjectName(QStringLiteral("StyleBold"));
    m_italic = new QCheckBox(tr("Itálico"), this);
    m_italic->setObjectName(QStringLiteral("StyleItalic"));
    m_underline = new QCheckBox(tr("Sublinhado"), this);
    m_underline->setObjectName(QStringLiteral("StyleUnderline"));
    auto side = [this](const QString &text, const QString &name) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(name);
        return c;
    };
    m_frameLeft = side(tr("Esquerda"), QStringLiteral("StyleFrameLeft"));
    m_frameTop = side(tr("Superior"), QStringLiteral("StyleFrameTop"));
    m_frameRight = side(tr("Direita"), QStringLiteral("StyleFrameRight"));
    m_frameBottom = side(tr("Inferior"), QStringLiteral("StyleFrameBottom"));
    m_frameWidth = new QDoubleSpinBox(this);
    m_frameWidth->setObjectName(QStringLiteral("StyleFrameWidth"));
    m_frameWidth->setRange(0.1, 100);
    m_frameWidth->setDecimals(1);
    m_fontColor = new QToolButton(this);
    m_fontColor->setObjectName(QStringLiteral("StyleFontColor"));
    m_frameColor = new QToolButton(this);
    m_frameColor->setObjectName(QStringLiteral("StyleFrameColor"));
    m_fill = new QToolButton(this);
    m_fill->setObjectName(QStringLiteral("StyleFill"));
    QPushButton *noFill = button(tr("Sem fundo"), QStringLiteral("StyleNoFill"));

    auto *form = new QFormLayout;
    form->addRow(tr("Fonte"), m_font);
    form->addRow(tr("Tamanho"), m_size);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(m_bold);
    styleRow->addWidget(m_italic);
    styleRow->addWidget(m_underline);
    styleRow->addStretch(1);
    form->addRow(styleRow);
    form->addRow(tr("Cor da fonte"), m_fontColor);
    auto *frameRow = new QHBoxLayout;
    for (QCheckBox *c : {m_frameLeft, m_frameTop, m_frameRight, m_frameBottom})
        frameRow->addWidget(c);
    frameRow->addStretch(1);
    form->addRow(tr("Moldura"), frameRow);
    form->addRow(tr("Espessura da moldura"), m_frameWidth);
    form->addRow(tr("Cor da moldura"), m_frameColor);
    auto *fillRow = new QHBoxLayout;
    fillRow->addWidget(m_fill);
    fillRow->addWidget(noFill);
    form->addRow(tr("Cor de fundo"), fillRow);

    auto *left = new QVBoxLayout;
    left->addWidget(m_list);
    for (QPushButton *b : {add, rename, remove, apply})
        left->addWidget(b);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(form);
    auto *l = new QVBoxLayout(this);
    l->addLayout(body);
    l->addWidget(buttons(this));

    connect(m_list, &QListWidget::currentRowChanged, this, &StylesDialog::showStyle);
    connect(add, &QPushButton::clicked, this, [this] {
        Style st;
        // Takes the lowest free number: with Estilo1 and Estilo3 present the new style is Estilo2.
        // The loop ends because the list is finite, so some number is unused.
        for (int n = 1;; ++n) {
            st.name = tr("Estilo%1").arg(n);
            bool used = false;
            for (const Style &o : std::as_const(m_styles))
                used = used || o.name == st.name;
            if (!used)
                break;
        }
        m_styles.append(st);
        fillList(int(m_styles.size()) - 1);
    });
    connect(rename, &QPushButton::clicked, this, [this] {
        Style *st = current();
        if (!st)
            return;
        // The result is empty when the prompt is cancelled. That case, a blank name and an
        // unchanged name all leave the style as it is.
        const auto name = Prompter::instance().text(tr("Renomear"), tr("Nome do estilo"), st->name);
        if (!name || name->trimmed().isEmpty() || name->trimmed() == st->name)
            return;
        // Names must stay unique because the rename map and toApply() identify a style by name
        // alone. The comparison is case sensitive.
        for (const Style &o : std::as_const(m_styles))
            if (o.name == name->trimmed()) {
                Prompter::instance().warning(tr("Estilos..."), tr("O estilo %1 já existe.").arg(o.name));
                return;
            }
        const QString old = st->name;
        st->name = name->trimmed();
        // A style renamed twice maps its first name to its last.
        bool chained = false;
        // Looks for the entry that ends in the name being replaced. Renaming A to B stores A:B;
        // renaming B to C then turns it into A:C, and no entry for B is added.
        for (auto it = m_renamed.begin(); it != m_renamed.end(); ++it)
            if (it.value() == old) {
                it.value() = st->name;
                chained = true;
            }
        if (!chained)
            m_renamed.insert(old, st->name);
        // The row is read before fillList() clears the list, so the renamed style stays selected.
        fillList(m_list->currentRow());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        if (row < 0 || row >= m_styles.size())
            return;
        m_styles.removeAt(row);
        // Selects the style that moved into the gap, or the new last one. Removing row 2 of three
        // gives min(2, 1) = 1; removing the only style gives min(0, -1) = -1, which selects
        // nothing.
        fillList(std::min(row, int(m_styles.size()) - 1));
    });
    // Accepting also delivers the other edits made in the dialog. After a plain OK, toApply() is
    // empty, which is how the caller tells the two apart.
    connect(apply, &QPushButton::clicked, this, [this] {
        if (Style *st = current()) {
            m_apply = st->name;
            accept();
        }
    });
    // These signals also fire when showStyle() sets the editors, so storeStyle() checks m_loading
    // before it writes.
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_frameLeft, m_frameTop, m_frameRight, m_frameBottom})
        connect(c, &QCheckBox::toggled, this, &StylesDialog::storeStyle);
    connect(m_font, &QFontComboBox::currentFontChanged, this, &StylesDialog::storeStyle);
    connect(m_size, &QDoubleSpinBox::valueChanged, this, &StylesDialog::storeStyle);
    connect(m_frameWidth, &QDoubleSpinBox::valueChanged, this, &StylesDialog::storeStyle);
    // Shared by the three colour buttons; get returns a reference to the colour text to change.
    // That reference points into m_styles, so the list must not change while the prompt is open.
    // An empty colour starts the prompt at black.
    auto pick = [this](auto get) {
        Style *st = current();
        if (!st)
            return;
        QString &target = get(*st);
        const auto c = Prompter::instance().colour(tr("Cor"), QColor::fromString(target).rgb() & 0xffffff);
        if (!c)
            return;
        // Writes six hex digits with leading zeros, so blue 0xff becomes "#0000ff" rather than
        // "#ff".
        target = QStringLiteral("#%1").arg(*c & 0xffffff, 6, 16, QLatin1Char('0'));
        showStyle();
    };
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // text, which cannot bind to the target reference in pick.
    connect(m_fontColor, &QToolButton::clicked, this, [pick] { pick([](Style &s) -> QString & { return s.font.color; }); });
    connect(m_frameColor, &QToolButton::clicked, this, [pick] { pick([](Style &s) -> QString & { return s.frameColor; }); });
    connect(m_fill, &QToolButton::clicked, this, [pick] { pick([](Style &s) -> QString & { return s.fill; }); });
    connect(noFill, &QPushButton::clicked, this, [this] {
        if (Style *st = current()) {
            // An empty text means no fill. showStyle() then redraws the button's picture.
            st->fill.clear();
            showStyle();
        }
    });
    // Runs last, when the editors and connections exist. With no styles, -1 leaves the editors
    // disabled.
    fillList(m_styles.isEmpty() ? -1 : 0);
}

// Returns null when no row is selected or the row lies outside m_styles. The pointer goes into the
// list's storage and is valid only until a style is added or removed.
Style *StylesDialog::current()
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_styles.size() ? &m_styles[row] : nullptr;
}

void StylesDialog::fillList(int currentRow)
{
    m_loading = true;
    m_list->clear();
    for (const Style &st : std::as_const(m_styles))
        m_list->addItem(st.name);
    m_loading = false;
    m_list->setCurrentRow(currentRow);
    // setCurrentRow() signals only when the row changes. For an empty list it stays at -1, and
    // this call is what disables the editors.
    showStyle();
}

// Loads the selected style into the editors. m_loading must be set first: the setters emit change
// signals, and storeStyle() copies the whole form, so setting the font alone would write the
// previous style's size and frame into the newly selected one. Without a style the editors are
// disabled and keep their old contents.
void StylesDialog::showStyle()
{
    const Style *st = current();
    m_loading = true;
    for (QWidget *w : std::initializer_list<QWidget *>{m_font, m_size, m_bold, m_italic, m_underline, m_frameLeft,
                                                        m_frameTop, m_frameRight, m_frameBottom, m_frameWidth,
                                                        m_fontColor, m_frameColor, m_fill})
        w->setEnabled(st != nullptr);
    if (st) {
        m_font->setCurrentFont(QFont(st->font.family));
        m_size->setValue(st->font.size);
        m_bold->setChecked(st->font.bold);
        m_italic->setChecked(st->font.italic);
        m_underline->setChecked(st->font.underline);
        m_frameLeft->setChecked(st->frame & FrameLeft);
        m_frameTop->setChecked(st->frame & FrameTop);
        m_frameRight->setChecked(st->frame & FrameRight);
        m_frameBottom->setChecked(st->frame & FrameBottom);
        m_frameWidth->setValue(st->frameWidth);
        swatch(m_fontColor, st->font.color);
        swatch(m_frameColor, st->frameColor);
        swatch(m_fill, st->fill);
    }
    m_loading = false;
}

// Copies the form except for the colours, which the colour buttons write directly into the style.
// The four side boxes are combined into one bit mask, so left and top checked give FrameLeft |
// FrameTop.
void StylesDialog::storeStyle()
{
    Style *st = current();
    if (m_loading || !st)
        return;
    st->font.family = m_font->currentFont().family();
    st->font.size = m_size->value();
    st->font.bold = m_bold->isChecked();
    st->font.italic = m_italic->isChecked();
    st->font.underline = m_underline->isChecked();
    st->frame = (m_frameLeft->isChecked() ? FrameLeft : 0) | (m_frameTop->isChecked() ? FrameTop : 0)
              | (m_frameRight->isChecked() ? FrameRight : 0) | (m_frameBottom->isChecked() ? FrameBottom : 0);
    st->frameWidth = m_frameWidth->value();
}

ReportDataDialog::ReportDataDialog(const QList<QPair<QString, QStringList>> &categories, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportDataDialog"));
    setWindowTitle(tr("Dados..."));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("ReportDataTree"));
    m_tree->setHeaderHidden(true);
    // Builds two levels: categories at the top, their variables below. The choose handler relies
    // on this depth to tell them apart.
    for (const auto &c : categories) {
        auto *top = new QTreeWidgetItem(m_tree, {c.first});
        for (const QString &v : c.second)
            new QTreeWidgetItem(top, {v});
    }
    m_tree->expandAll();
    auto *insert = new QPushButton(tr("Inserir"), this);
    insert->setObjectName(QStringLiteral("InsertDataBtn"));
    auto choose = [this] {
        const QTreeWidgetItem *i = m_tree->currentItem();
        // An item without a parent is a category, which cannot be chosen; the dialog then stays
        // open.
        if (!i || !i->parent())
            return;
        m_chosen = i->text(0);
        accept();
    };
    connect(insert, &QPushButton::clicked, this, choose);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, choose);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so closing this way leaves chosen() empty.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(tr("Variáveis que o relatório de balanceamento preenche; a escolhida vai para o texto selecionado."), this));
    l->addWidget(m_tree);
    auto *row = new QHBoxLayout;
    row->addWidget(insert);
    row->addStretch();
    row->addWidget(close);
    l->addLayout(row);
    resize(360, 480);
}

} // namespace Report
