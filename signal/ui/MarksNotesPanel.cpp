// Spectrum marks (the "&Marcações" menu), the chart notes and the principal-frequency table of
// the signal frame. The mark list and the note placement rules live in
// signal/core/SpectrumMarks; the peak search in signal/core/Cursors.
//
// Notes are the numbered spectrum labels 16 to 20. Marks are text items of their own (class 8
// of the spectrum), so no mark ever shares a label with a note and every mark gets one.

#include "signal/ui/MarksNotesPanel.h"

#include "signal/ui/CursorPanel.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/FrameSignalFile.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameOutput.h"

#include "platform/ui/window/TrText.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SpectrumMarks.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Builds the mark menus, the note table and the peak table, and keeps what is drawn on RChartFreq
// in step with them. A mark goes from the prompt into the frame's MarcasLblFreq, then
// ListaTxtLabelFreq rebuilds the menus and drawMarkLabels redraws the texts. Notes live in
// m_notes: applyNotes pushes them to the grid and chart labels, while cell edits come back through
// storeNote and drags through labelMoved. Cal_FreqPrinc fills the peak table, and a click on a row
// there moves the crosshair and ScrollBarF1. The constructor runs build first because the other
// methods use the widgets it makes.
constexpr int kMarkClass = 8;
constexpr int kFirstNoteLabel = 16;
constexpr int kNoteCount = 5;

// The memo editor of the note texts: word wrap, Return starts a new line, Tab leaves the cell.
class NoteMemoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Column 0 holds the check box and keeps the stock editor; column 1 holds the note text and
    // gets the memo. The inherited delegate carries the text in and out through the memo's
    // plainText user property, so no setEditorData or setModelData is needed here.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() != 1)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *memo = new QPlainTextEdit(parent);
        memo->setObjectName(QStringLiteral("MemoEditLinkNotas"));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setTabChangesFocus(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return memo;
    }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        if (index.column() != 1) {
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
            return;
        }
        // The memo starts at the cell's corner but may reach over its neighbours: it is 100 pixels
        // high and at least 100 wide. A cell of 60 by 30 gets an editor of 100 by 100, one of 180
        // by 30 gets 180 by 100.
        editor->setGeometry(QRect(option.rect.topLeft(), QSize(std::max(100, option.rect.width()), 100)));
    }
};

// The action is added without a caption and TrText supplies it. Callers wrap the source text in
// QT_TRANSLATE_NOOP because the translation tools cannot collect a string passed in a variable.
QAction *menuItem(QMenu *menu, const char *name, const char *source)
{
    auto *a = menu->addAction(QString());
    TrText::set(a, "TFrameSinal", source);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

// ---- construction -------------------------------------------------------------------------------------

MarksNotesPanel::MarksNotesPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, const Buttons &buttons)
    : QObject(frame), m_frame(frame), ui(form), m_host(host), m_buttons(buttons)
{
    build();
}

void MarksNotesPanel::build()
{
    // "&Marcações"
    m_menuMarcas = TrText::made(m_frame->charts()->menuFreq()->addMenu(QString()), "TFrameSinal",
                                QT_TRANSLATE_NOOP("TFrameSinal", "&Marcações"));
    m_menuMarcas->setObjectName(QStringLiteral("MenuMarcacoesFreq"));
    auto *definir = menuItem(m_menuMarcas, "MenuDefinirMarcaFreq", QT_TRANSLATE_NOOP("TFrameSinal", "Definir"));
    m_defineItem = definir;
    // Starts disabled, and both ways of adding a mark disable it again once the mark is in the
    // list.
    definir->setEnabled(false);
    connect(definir, &QAction::triggered, this, &MarksNotesPanel::MenuDefinirMarcaFreqClick);
    m_menuRemoveMarca =
        TrText::made(m_menuMarcas->addMenu(QString()), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Remover"));
    m_menuRemoveMarca->setObjectName(QStringLiteral("MenuRemoverMarcaFreq"));
    m_menuEditaMarca =
        TrText::made(m_menuMarcas->addMenu(QString()), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Editar"));
    m_menuEditaMarca->setObjectName(QStringLiteral("MenuEditarMarcaFreq"));
    m_menuMostraMarca =
        TrText::made(m_menuMarcas->addMenu(QString()), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Mostrar"));
    m_menuMostraMarca->setObjectName(QStringLiteral("MenuMostrarMarcaFreq"));
    connect(menuItem(m_menuMarcas, "MenuMoverMarcaFreq", QT_TRANSLATE_NOOP("TFrameSinal", "Mover")),
            &QAction::triggered, this, &MarksNotesPanel::MenuMoverMarcaFreqClick);
    connect(menuItem(m_menuMarcas, "MenuSalvarMarcaFreq", QT_TRANSLATE_NOOP("TFrameSinal", "Salvar")),
            &QAction::triggered, this, &MarksNotesPanel::MenuSalvarMarcaFreqClick);
    connect(m_buttons.defineMark, &QToolButton::clicked, this,
            &MarksNotesPanel::BtnDefinirMarcaClick);

    // notes
    QWidget *pn = ui->PanelNotas;
    pn->setMaximumWidth(300);
    auto *nl = new QVBoxLayout(pn);
    nl->setContentsMargins(2, 2, 2, 2);
    // Row 0 serves as the header, so note i sits in grid row i + 1 and is drawn as label 16 + i:
    // the third note is i = 2, row 3, label 18.
    auto *grid = new QTableWidget(kNoteCount + 1, 2, pn);
    m_notesGrid = grid;
    grid->setObjectName(QStringLiteral("GridNotas"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The view does not take ownership of a delegate, so the grid is given as its parent to have
    // it deleted with the grid.
    grid->setItemDelegate(new NoteMemoDelegate(grid));
    grid->setWordWrap(true);
    auto *h0 = new QTableWidgetItem(TFrameSinal::tr("Show"));
    auto *h1 = new QTableWidgetItem(TFrameSinal::tr("Notas"));
    // Enabled alone leaves the header cells readable but neither selectable nor editable.
    for (QTableWidgetItem *h : {h0, h1})
        h->setFlags(Qt::ItemIsEnabled);
    grid->setItem(0, 0, h0);
    grid->setItem(0, 1, h1);
    for (int r = 1; r <= kNoteCount; ++r) {
        auto *check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        grid->setItem(r, 0, check);
        auto *text = new QTableWidgetItem;
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        grid->setItem(r, 1, text);
    }
    nl->addWidget(grid, 1);
    auto *buttons = new QHBoxLayout;
    auto *realoca = new QToolButton(pn);
    realoca->setObjectName(QStringLiteral("BtnRealocaNotas"));
    TrText::set(realoca, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Realoca Notas"), "text");
    TrText::set(realoca, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Realoca Notas"), "toolTip");
    auto *mover = new QToolButton(pn);
    mover->setObjectName(QStringLiteral("BitBtnMoverNotas"));
    TrText::set(mover, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Mover Notas"), "text");
    TrText::set(mover, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Mover Notas"), "toolTip");
    auto *salva = new QToolButton(pn);
    salva->setObjectName(QStringLiteral("ButtonSalvaNotas"));
    TrText::set(salva, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Salvar"), "text");
    TrText::set(salva, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Salvar Notas"), "toolTip");
    for (QToolButton *b : {realoca, mover, salva})
        buttons->addWidget(b);
    nl->addLayout(buttons);
    // Text edits and check box toggles both arrive here. It is connected after the rows are filled
    // because storeNote reads both cells of a row without testing for null. The row test drops the
    // header, whose texts retranslate sets again.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (it->row() >= 1 && it->row() <= kNoteCount)
            storeNote(it->row());
    });
    connect(realoca, &QToolButton::clicked, this, &MarksNotesPanel::BtnRealocaNotasClick);
    connect(mover, &QToolButton::clicked, this, &MarksNotesPanel::BitBtnMoverNotasClick);
    connect(salva, &QToolButton::clicked, this, [this] { m_frame->signalFile()->SalvaSinal(); });
    connect(m_buttons.editNotes, &QToolButton::clicked, this,
            &MarksNotesPanel::BtnEditNotasFreqClick);
    // A drag changes just the chart label, so its new place is copied into m_notes, which notas()
    // hands out. Label 17 gives i = 1; numbers outside 16 to 20 belong to no note and are ignored.
    // Positions are rounded to whole numbers.
    connect(ui->RChartFreq, &RChart::labelMoved, this, [this](int n) {
        const int i = n - kFirstNoteLabel;
        if (i < 0 || i >= kNoteCount || std::size_t(i) >= m_notes.size())
            return;
        const QPointF at = ui->RChartFreq->labels().label(n)->position->coords();
        m_notes[std::size_t(i)].x = int(std::lround(at.x()));
        m_notes[std::size_t(i)].y = int(std::lround(at.y()));
    });

    // principal frequencies
    QWidget *pp = ui->PanelPrincFreq;
    pp->setMaximumWidth(300);
    auto *pl = new QVBoxLayout(pp);
    pl->setContentsMargins(2, 2, 2, 2);
    auto *title =
        TrText::made(new QLabel(pp), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Principais Frequências"));
    title->setObjectName(QStringLiteral("LabelPrincFreq"));
    pl->addWidget(title);
    auto *pg = new QTableWidget(1, 3, pp);
    m_princGrid = pg;
    pg->setObjectName(QStringLiteral("GridPrincFreq"));
    pg->horizontalHeader()->hide();
    pg->verticalHeader()->hide();
    pg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pg->setSelectionBehavior(QAbstractItemView::SelectRows);
    pl->addWidget(pg, 1);
    auto *copy = TrText::made(new QPushButton(pp), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Copia"));
    copy->setObjectName(QStringLiteral("BtnCopyFreqPrinc"));
    TrText::set(copy, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Copia Tabela"), "toolTip");
    pl->addWidget(copy);
    connect(pg, &QTableWidget::cellClicked, this, [this](int row, int) { GridPrincFreqSelectCell(row); });
    connect(copy, &QPushButton::clicked, this, &MarksNotesPanel::BtnCopyFreqPrincClick);
    connect(m_buttons.principal, &QToolButton::clicked, this,
            &MarksNotesPanel::ToolBtnPrincFreqClick);
    // Comes last because it writes to the grid. With m_notes still empty it creates five blank
    // notes, which later lets storeNote and the drag handler find an entry for each row.
    applyNotes();
}

void MarksNotesPanel::retranslate()
{
    // The note table's header row (items are no objects, so no TrText).
    if (m_notesGrid->item(0, 1)) {
        if (m_notesGrid->item(0, 0))
            m_notesGrid->item(0, 0)->setText(TFrameSinal::tr("Show"));
        m_notesGrid->item(0, 1)->setText(TFrameSinal::tr("Notas"));
    }
}

// ---- marks ----------------------------------------------------------------------------------------------

void MarksNotesPanel::MenuDefinirMarcaFreqClick()
{
    // A cancelled prompt and an empty text both end here with nothing changed. The mark goes to
    // the line ScrollBarF1 stands on, while BtnDefinirMarcaClick works its line out from
    // VarLocate.MaxFreq.
    const auto text = Prompter::instance().text(TFrameSinal::tr("Editar Marca"), TFrameSinal::tr("Marca"), QString());
    if (!text || text->isEmpty())
        return;
    // On Full the method leaves before the configuration is flagged as changed, and the define
    // controls stay enabled.
    if (SpectrumMarks::add(m_frame->MarcasLblFreq, ui->ScrollBarF1->value(), *text) == SpectrumMarks::AddResult::Full) {
        Prompter::instance().warning(TFrameSinal::tr("Editar Marca"),
                                     TFrameSinal::tr("O espectro já tem o número máximo de marcas."));
        return;
    }
    m_defineItem->setEnabled(false);
    m_buttons.defineMark->setEnabled(false);
    m_host->setMudouConfig();
    ListaTxtLabelFreq();
    m_frame->cursors()->MarcaK0();
}

void MarksNotesPanel::BtnDefinirMarcaClick()
{
    const auto text = Prompter::instance().text(TFrameSinal::tr("Editar Marca"), TFrameSinal::tr("Marca"), QString());
    if (!text || text->isEmpty())
        return;
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    const int line = step > 0 ? int(std::clamp<long long>(std::llround(m_frame->VarLocate.MaxFreq / step), 0,
                                                          ui->ScrollBarF1->maximum()))
                              : ui->ScrollBarF1->value();
    if (SpectrumMarks::add(m_frame->MarcasLblFreq, line, *text) == SpectrumMarks::AddResult::Full) {
        Prompter::instance().warning(TFrameSinal::tr("Editar Marca"),
                                     TFrameSinal::tr("O espectro já tem o número máximo de marcas."));
        return;
    }
    m_defineItem->setEnabled(false);
    m_buttons.defineMark->setEnabled(false);
    m_host->setMudouConfig();
    ListaTxtLabelFreq();
}

// The menu items capture list indexes, so this has to run after each add, remove or edit, or an
// item could act on another mark. Compacting comes before the indexes are taken for the same
// reason.
void MarksNotesPanel::ListaTxtLabelFreq(bool keepShown)
{
    SpectrumMarks::compact(m_frame->MarcasLblFreq);
    for (QMenu *m : {m_menuRemoveMarca, m_menuEditaMarca, m_menuMostraMarca})
        m->clear();
    for (int i : SpectrumMarks::listed(m_frame->MarcasLblFreq)) {
        TMarca &mark = m_frame->MarcasLblFreq[std::size_t(i)];
        const QString caption = mark.Coment.text();
        auto *remove = m_menuRemoveMarca->addAction(caption);
        remove->setObjectName(QStringLiteral("ItemMarcaFreq%1").arg(i));
        remove->setData(i);
        connect(remove, &QAction::triggered, this, [this, i] { ItemRemoveMarcaFreqClick(i); });
        auto *edit = m_menuEditaMarca->addAction(caption);
        edit->setObjectName(QStringLiteral("ItemEditaFreq%1").arg(i));
        edit->setData(i);
        connect(edit, &QAction::triggered, this, [this, i] { ItemEditaFreqClick(i); });
        auto *show = m_menuMostraMarca->addAction(caption);
        show->setObjectName(QStringLiteral("ItemMostraFreq%1").arg(i));
        show->setData(i);
        show->setCheckable(true);
        // This writes to the frame's list, not just to the menu. Hiding one mark and then adding,
        // editing or removing another therefore brings the hidden one back.
        if (!keepShown)
            mark.Checked = true;
        show->setChecked(mark.Checked);
        connect(show, &QAction::triggered, this, [this, i](bool on) { ItemMostraFreqClick(i, on); });
    }
    // Drawn after the loop because the labels take their visibility from the Checked flags set
    // there.
    drawMarkLabels();
}

void MarksNotesPanel::ItemRemoveMarcaFreqClick(int tag)
{
    // The configuration counts as changed only when a mark was really removed, but the menus are
    // rebuilt either way.
    if (SpectrumMarks::remove(m_frame->MarcasLblFreq, tag))
        m_host->setMudouConfig();
    ListaTxtLabelFreq();
}

void MarksNotesPanel::ItemEditaFreqClick(int tag)
{
    if (tag < 0 || std::size_t(tag) >= m_frame->MarcasLblFreq.size())
        return;
    const QString current = m_frame->MarcasLblFreq[std::size_t(tag)].Coment.text();
    const auto text = Prompter::instance().text(TFrameSinal::tr("Edita"), TFrameSinal::tr("Marca"), current);
    // Cancelling falls back to the current text, so it compares equal and nothing is stored or
    // flagged. An emptied text differs from the old one and is passed on to SpectrumMarks::edit.
    const QString answer = text.value_or(current);
    if (answer != current) {
        SpectrumMarks::edit(m_frame->MarcasLblFreq, tag, answer);
        m_host->setMudouConfig();
    }
    ListaTxtLabelFreq();
}

void MarksNotesPanel::ItemMostraFreqClick(int tag, bool checked)
{
    if (tag < 0 || std::size_t(tag) >= m_frame->MarcasLblFreq.size())
        return;
    // The menus are left alone here: ListaTxtLabelFreq with its default argument would set the
    // flag just cleared back to true.
    m_frame->MarcasLblFreq[std::size_t(tag)].Checked = checked;
    drawMarkLabels();
}

// Uses the same drag mode as the notes' move button, so notes can be dragged too. This one just
// switches the mode on, whereas BitBtnMoverNotasClick toggles it.
void MarksNotesPanel::MenuMoverMarcaFreqClick()
{
    ui->RChartFreq->setMouseAction(RChart::MouseAction::DragLabel);
    ui->RChartFreq->setCursor(Qt::PointingHandCursor);
    ui->RChartFreq->redraw();
}

void MarksNotesPanel::MenuSalvarMarcaFreqClick()
{
    m_host->saveConfig();
}

QCPItemText *MarksNotesPanel::markLabel(int i) const
{
    // The index is that of the mark in MarcasLblFreq as of the last drawMarkLabels. The QPointer
    // turns null by itself when the chart deletes the item, so no dangling pointer is returned.
    return i >= 0 && std::size_t(i) < m_markLabels.size() ? m_markLabels[std::size_t(i)].data() : nullptr;
}

// Draws from scratch: the old class 8 items go first, then the pointer list is sized to the marks
// with null in each place, so skipped marks keep their index.
void MarksNotesPanel::drawMarkLabels()
{
    const FramePreferences p = m_host->preferences();
    RChart *c = ui->RChartFreq;
    c->removeClass(kMarkClass);
    m_markLabels.assign(m_frame->MarcasLblFreq.size(), nullptr);
    // The integrated amplitudes are used only when the button is both checked and enabled and they
    // are not empty; otherwise the measured spectrum gives the heights.
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    const auto &amps = integral && !m_frame->engine().SinalIntegrado.AmpF.empty()
        ? m_frame->engine().SinalIntegrado.AmpF
        : m_frame->engine().Dados.AmpF;
    c->setItemClass(kMarkClass);
    for (std::size_t i = 0; i < m_frame->MarcasLblFreq.size(); ++i) {
        const TMarca &m = m_frame->MarcasLblFreq[i];
        const QString comment = m.Coment.text();
        // The position is used as an index into the amplitudes, so a mark beyond the present
        // spectrum is passed over without leaving the list. With 800 amplitudes, position 799 is
        // drawn and 800 is not.
        if (comment.isEmpty() || m.Position < 0 || std::size_t(m.Position) >= amps.size())
            continue;
        const float x = m_frame->Get_EixoX(m_frame->isCPM, m.Position);
        const float y = amps[std::size_t(m.Position)];
        QCPItemText *t = c->addText(x, y, FormataValor(x) + c->xTitle() + QLatin1Char(' ') + comment,
                                    p.fonteSize + 8, p.cursor3);
        t->setObjectName(QStringLiteral("MarcaFreq%1").arg(i));
        // Item rotation runs clockwise, so the sign is turned to make a positive inclinaTexto
        // slant the text upwards. The bottom left alignment keeps the start of the text at the
        // spectrum line.
        t->setRotation(-p.inclinaTexto);
        t->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // A hidden mark still gets its text item, merely invisible, so markLabel finds it; the
        // small chart mark below is added for shown ones alone.
        t->setVisible(m.Checked);
        m_markLabels[i] = t;
        if (m.Checked)
            c->addMark(x, y, 15, p.cursor3);
    }
    // Later items would otherwise join class 8 and vanish at the next drawMarkLabels.
    c->setItemClass(1);
    c->redrawOverlay();
}

// ---- notes ----------------------------------------------------------------------------------------------

void MarksNotesPanel::setNotas(const std::vector<SignalFile::Note> &notes)
{
    m_notes = notes;
    applyNotes();
}

// Brings m_notes to exactly five entries, ordered by index. Entries with an index outside 0 to 4
// are dropped, the last of two with the same index wins, and gaps become blank notes spaced 40
// apart at y = 1, 41, 81, 121 and 161.
void MarksNotesPanel::applyNotes()
{
    // one entry per grid row, in row order
    std::vector<SignalFile::Note> notes(kNoteCount);
    for (int i = 0; i < kNoteCount; ++i) {
        notes[std::size_t(i)].index = i;
        notes[std::size_t(i)].y = 40 * i + 1;
    }
    for (const SignalFile::Note &n : m_notes)
        if (n.index >= 0 && n.index < kNoteCount)
            notes[std::size_t(n.index)] = n;
    m_notes = notes;
    QTableWidget *grid = m_notesGrid;
    if (!grid)
        return;
    RChart *c = ui->RChartFreq;
    {
        // Without the blocker, setting the check box would run storeNote at once, which would copy
        // the cell's old text over n.text before the next line could show the new one.
        QSignalBlocker b(grid);
        for (int i = 0; i < kNoteCount; ++i) {
            const SignalFile::Note &n = m_notes[std::size_t(i)];
            grid->item(i + 1, 0)->setCheckState(n.show ? Qt::Checked : Qt::Unchecked);
            grid->item(i + 1, 1)->setText(n.text);
        }
    }
    for (int i = 0; i < kNoteCount; ++i) {
        const SignalFile::Note &n = m_notes[std::size_t(i)];
        const int label = kFirstNoteLabel + i;
        c->labels().setLabel(label, n.text);
        c->labels().setLabelPos(label, n.x, n.y, false);
        c->labels().setLabelColors(label, Qt::black, m_host->preferences().fundoTexto);
        c->labels().setLabelMode(label, n.show ? RChart::LabelMode::Box : RChart::LabelMode::Off);
        // Has to follow setLabelPos, since it reads the position back from the label; it then
        // corrects both the label and m_notes.
        RealocaNotas(i);
    }
    c->redrawOverlay();
}

void MarksNotesPanel::storeNote(int row)
{
    QTableWidget *grid = m_notesGrid;
    const int i = row - 1;
    if (i < 0 || i >= kNoteCount || std::size_t(i) >= m_notes.size())
        return;
    SignalFile::Note &n = m_notes[std::size_t(i)];
    // Both cells are read whichever of them changed, because the signal handler passes on just the
    // row.
    n.text = grid->item(row, 1)->text();
    n.show = grid->item(row, 0)->checkState() == Qt::Checked;
    RChart *c = ui->RChartFreq;
    c->labels().setLabel(kFirstNoteLabel + i, n.text);
    c->labels().setLabelMode(kFirstNoteLabel + i, n.show ? RChart::LabelMode::Box : RChart::LabelMode::Off);
    if (n.show)
        RealocaNotas(i);   // a note kept for a larger chart is brought inside this one when shown
    grid->resizeColumnToContents(1);
    c->redrawOverlay();
}

void MarksNotesPanel::RealocaNotas(int i)
{
    if (i < 0 || i >= kNoteCount)
        return;
    RChart *c = ui->RChartFreq;
    const int label = kFirstNoteLabel + i;
    QCPItemText *t = c->labels().label(label);
    const QRect plot = c->axisRect()->rect();
    // QRect's right() and bottom() name the last pixel inside, hence the extra 1. In a chart 600
    // wide with the plot from 50 to 579, the left rim is 50 and the right rim 600 - 579 - 1 = 20.
    const QMargins rims(plot.left(), plot.top(), c->width() - plot.right() - 1, c->height() - plot.bottom() - 1);
    const QPointF at = t->position->coords();
    const QPoint moved = SpectrumMarks::relocateNote(at.toPoint(), c->size(), rims);
    c->labels().setLabelPos(label, moved.x(), moved.y(), false);
    // The corrected place is stored as well, so notas() returns what the chart shows.
    if (std::size_t(i) < m_notes.size()) {
        m_notes[std::size_t(i)].x = moved.x();
        m_notes[std::size_t(i)].y = moved.y();
    }
}

void MarksNotesPanel::BtnRealocaNotasClick()
{
    for (int i = 0; i < kNoteCount; ++i)
        RealocaNotas(i);
    ui->RChartFreq->redraw();
}

void MarksNotesPanel::BitBtnMoverNotasClick()
{
    RChart *c = ui->RChartFreq;
    // A second press ends the dragging by handing the chart back to MenuCursorFreqClick.
    if (c->mouseAction() == RChart::MouseAction::DragLabel) {
        m_frame->charts()->MenuCursorFreqClick();
    } else {
        c->setMouseAction(RChart::MouseAction::DragLabel);
        c->setCursor(Qt::PointingHandCursor);
    }
    c->redraw();
}

void MarksNotesPanel::BtnEditNotasFreqClick()
{
    ui->PanelNotas->setVisible(m_buttons.editNotes->isChecked());
    m_notesGrid->resizeColumnToContents(0);
}

// ---- principal frequencies -------------------------------------------------------------------------

void MarksNotesPanel::Cal_FreqPrinc()
{
    const auto &spec = m_frame->output()->shownSpectrum();
    // The second argument is the last valid index, which is -1 for an empty spectrum. The peaks go
    // into the frame's FreqPrinc, and this happens even when there is no table to fill.
    Cursors::Cal_FreqPrinc(spec, int(spec.size()) - 1, m_frame->Get_EixoX(m_frame->isCPM, 1), m_frame->FreqPrinc);
    QTableWidget *g = m_princGrid;
    if (!g)
        return;
    g->setUpdatesEnabled(false);
    // One row more than the peaks, for the header. Rows left over from a longer list are removed,
    // and existing cells are reused by the helper below.
    g->setRowCount(int(m_frame->FreqPrinc.size()) + 1);
    auto cell = [g](int row, int col, const QString &text) {
        auto *it = g->item(row, col);
        if (!it) {
            it = new QTableWidgetItem;
            g->setItem(row, col, it);
        }
        it->setText(text);
    };
    // The axis titles are read again on each run, so the header follows the titles the chart has
    // now.
    cell(0, 1, ui->RChartFreq->xTitle());
    cell(0, 2, ui->RChartFreq->yTitle());
    for (std::size_t j = 0; j < m_frame->FreqPrinc.size(); ++j) {
        const int row = int(j) + 1;
        cell(row, 0, QString::number(row));
        cell(row, 1, FormataValor(m_frame->FreqPrinc[j].Freq));
        cell(row, 2, FormataValor(m_frame->FreqPrinc[j].Amp));
    }
    g->resizeColumnsToContents();
    g->setUpdatesEnabled(true);
}

void MarksNotesPanel::GridPrincFreqSelectCell(int row)
{
    QTableWidget *g = m_princGrid;
    if (row < 1 || row >= g->rowCount() || !g->item(row, 1) || !g->item(row, 2))
        return;
    // The values come from the displayed text and carry its rounding, which is why the line is
    // found by rounding below. Text that does not parse counts as 0.
    const double f = NumberFormat::parse(g->item(row, 1)->text()).value_or(0.0);
    const double a = NumberFormat::parse(g->item(row, 2)->text()).value_or(0.0);
    RChart *c = ui->RChartFreq;
    c->moveCrosshair(1, f, a);
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    // Without a positive step the crosshair has already moved, but no line can be worked out and
    // the bar stays where it is.
    if (step <= 0)
        return;
    const long long line = std::llround(f / double(step));
    ui->ScrollBarF1->setValue(int(std::clamp<long long>(line, 0, ui->ScrollBarF1->maximum())));
}

void MarksNotesPanel::ToolBtnPrincFreqClick()
{
    ui->PanelPrincFreq->setVisible(m_buttons.principal->isChecked());
}

void MarksNotesPanel::BtnCopyFreqPrincClick()
{
    QTableWidget *g = m_princGrid;
    QStringList lines;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        // Cells that were never made are copied as empty text to keep the columns aligned. The top
        // left cell is one of these, so the header line begins with a tab.
        for (int col = 0; col < g->columnCount(); ++col)
            cells << (g->item(r, col) ? g->item(r, col)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
