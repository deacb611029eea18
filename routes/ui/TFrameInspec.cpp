/*
 * Shows one table of the inspection book as an editable grid, with the book as the only place
 * where the data lives. An edit or a tool button calls the book with MyIndex, the row and the
 * user's level, and refresh then fills the grid again from what the book holds. Grid row 0 is the
 * header, so grid row r shows line r - 1 of the table. Code that fills cells blocks the grid's
 * signals, because cellChanged is also the path by which user edits reach the book.
 */
#include "routes/ui/TFrameInspec.h"

#include "ui_TFrameInspec.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "common/iface/MainState.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/inspection/InspectionBook.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// Holds the raw value behind a cell's text: the code in the condition column and the day-time
// number in the date column.
constexpr int kCodigo = Qt::UserRole;

// The condition column offers the five condition texts; the code goes into the item.
class CondicaoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() != 1)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *box = new QComboBox(parent);
        for (int c = 0; c < InspectionConditionCount; ++c)
            box->addItem(TFrameInspec::conditionIcon(c), conditionText(c), c);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A code that is not in the list selects the first entry.
        if (auto *box = qobject_cast<QComboBox *>(editor))
            box->setCurrentIndex(std::max(0, box->findData(index.data(kCodigo))));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor))
            model->setData(index, box->currentData(), kCodigo);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

QString dateText(double dayTime)
{
    // Written as a negated test so that a NaN gives an empty text too, like zero and negative
    // values.
    if (!(dayTime > 0))
        return QString();
    QDate d;
    QTime t;
    if (!DayTime::split(dayTime, &d, &t))
        return QString();
    return QLocale().toString(QDateTime(d, t), QLocale::ShortFormat);
}

} // namespace

TFrameInspec::TFrameInspec(InspectionBook *book, int index, QWidget *parent)
    : QFrame(parent), MyIndex(index), ui(std::make_unique<Ui::TFrameInspec>()), m_book(book)
{
    ui->setupUi(this);
    QTableWidget *g = ui->GridInsp;
    g->setColumnCount(5);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    // The grid does not take ownership of a delegate; having the grid as parent gets it deleted.
    g->setItemDelegate(new CondicaoDelegate(g));
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setWordWrap(true);

    connect(g, &QTableWidget::cellChanged, this, &TFrameInspec::GridInspEditCellDone);
    // textEdited fires for typing only, not for setText, so a title filled in by refresh is not
    // sent back to the book.
    connect(ui->EditTituloInspec, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString error;
        report(m_book->editTitulo(MyIndex, t, level(), &error), error);
        emit titleChanged(MyIndex, t);
    });
    connect(ui->BtnInsertLineInspec, &QToolButton::clicked, this, [this] {
        // With no current cell (-1) or the header (0) selected, row 1 is used. The cursor then
        // goes to the row after it, if the table has one.
        const int row = std::max(1, currentRow());
        QString error;
        report(m_book->insertRow(MyIndex, row, level(), &error), error);
        refresh(row + 1);
    });
    connect(ui->BtnDeleteLineInspec, &QToolButton::clicked, this, [this] {
        const int row = currentRow();
        if (row < 1 || row >= m_book->gridRows(MyIndex))
            return;   // never the header row
        const QString item = ui->GridInsp->item(row, 0) ? ui->GridInsp->item(row, 0)->text() : QString();
        if (Prompter::instance().question(QStringLiteral("ATENÇÃO"), tr("Remover Linha") + QLatin1Char('\r') + QLatin1Char('"')
                                                                        + item + QStringLiteral("\" ?"))
            != Prompter::Button::Yes)
            return;
        QString error;
        report(m_book->removeRow(MyIndex, row, level(), &error), error);
        // gridRows counts the header. Deleting row 3 of a grid with 4 rows leaves 3, so the cursor
        // goes to row 2, the new last one; otherwise it keeps its row number.
        refresh(std::min(row, m_book->gridRows(MyIndex) - 1));
    });
    connect(ui->BtnCopyInspec, &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_book->copy(MyIndex)); });
    connect(ui->BtnPastInspec, &QToolButton::clicked, this, [this] {
        const int row = std::max(1, currentRow());
        QString error;
        report(m_book->paste(MyIndex, row, QApplication::clipboard()->text(), level(), &error), error);
        refresh(row);
    });
    refresh(1);
}

TFrameInspec::~TFrameInspec() = default;

int TFrameInspec::level() const
{
    MainStateView *state = MainStateView::instance();
    return state ? state->nivelUsuario() : 0;
}

// A failure without a text stays silent; one with a text goes out as saveFailed for the owner of
// the frame to show.
void TFrameInspec::report(bool ok, const QString &error)
{
    if (!ok && !error.isEmpty())
        emit saveFailed(error);
}

int TFrameInspec::currentRow() const
{
    return ui->GridInsp->currentRow();
}

QIcon TFrameInspec::conditionIcon(int code)
{
    // The icons are painted on the first call and then shared by all frames and the panel's
    // buttons. The list order is the condition code, and the extra last entry is a transparent
    // icon of the same size for codes out of range.
    static const QList<QIcon> icons = [] {
        const QColor colours[] = {QColor(160, 160, 160), QColor(0, 160, 0), QColor(170, 200, 0), QColor(255, 150, 0),
                                  QColor(220, 0, 0)};
        QList<QIcon> made;
        for (const QColor &colour : colours) {
            QPixmap pix(14, 14);
            pix.fill(Qt::transparent);
            QPainter p(&pix);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 12, 12);
            // The painter must be finished before its pixmap is copied into an icon.
            p.end();
            made.append(QIcon(pix));
        }
        QPixmap none(14, 14);
        none.fill(Qt::transparent);
        made.append(QIcon(none));
        return made;
    }();
    return code >= 0 && code < InspectionConditionCount ? icons.at(code) : icons.last();
}

// Rebuilds every cell from the book. A current row of zero or more becomes the selected one, a
// negative one keeps the selection. Pointers to the old items are invalid afterwards, since
// setItem deletes the item it replaces.
void TFrameInspec::refresh(int current)
{
    // Without this each setItem would call GridInspEditCellDone, which would write the value back
    // and start another refresh.
    const QSignalBlocker block(ui->GridInsp);
    QTableWidget *g = ui->GridInsp;
    g->setUpdatesEnabled(false);
    const int keep = current >= 0 ? current : g->currentRow();
    // The header row stays even when the book reports no rows.
    const int rows = std::max(1, m_book->gridRows(MyIndex));
    g->setRowCount(rows);
    const QStringList heads = {tr("Item"), tr("Condição"), tr("Obs."), tr("Data"), tr("Inspetor")};
    for (int c = 0; c < 5; ++c) {
        auto *h = new QTableWidgetItem(heads.at(c));
        h->setBackground(QColor(0, 255, 255));
        h->setFlags(Qt::ItemIsEnabled);
        g->setItem(0, c, h);
    }
    // The table may be gone from the book while its frame still exists; then only the header is
    // filled.
    if (MyIndex < m_book->tableCount()) {
        const InspectionFile::Table &t = m_book->tables().at(MyIndex);
        {
            const QSignalBlocker b(ui->EditTituloInspec);
            // Setting the text moves the cursor to the end, so an unchanged title is left alone.
            if (ui->EditTituloInspec->text() != t.titulo)
                ui->EditTituloInspec->setText(t.titulo);
        }
        for (int r = 1; r < rows; ++r) {
            const InspectionFile::Row &row = t.linhas.at(r - 1);
            // A line that could not be read keeps its place in grey, so the row numbers still
            // match the book.
            if (!row.legivel()) {
                for (int c = 0; c < 5; ++c) {
                    auto *it = new QTableWidgetItem(c == 0 ? tr("(linha ilegível)") : QString());
                    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                    it->setForeground(Qt::gray);
                    g->setItem(r, c, it);
                }
                continue;
            }
            g->setItem(r, 0, new QTableWidgetItem(row.item));
            auto *cond = new QTableWidgetItem(conditionIcon(row.condicao), conditionText(row.condicao));
            cond->setData(kCodigo, row.condicao);
            g->setItem(r, 1, cond);
            g->setItem(r, 2, new QTableWidgetItem(row.obs));
            auto *date = new QTableWidgetItem(dateText(row.dataValor()));
            date->setData(kCodigo, row.dataValor());
            g->setItem(r, 3, date);
            g->setItem(r, 4, new QTableWidgetItem(row.inspetor));
        }
    }
    // New items are editable by default, so the rights are applied after all cells exist; the row
    // heights are measured last, on the final texts.
    applyLevel();
    AutoGridSize();
    if (keep >= 0 && keep < rows)
        g->setCurrentCell(keep, std::max(0, g->currentColumn()));
    g->setUpdatesEnabled(true);
}

// Called after each refresh and on its own when the login changes. It only changes flags, so the
// cells keep their content and the selection stays.
void TFrameInspec::applyLevel()
{
    const int lv = level();
    ui->ToolbarFrameInspec->setVisible(lv >= 2);
    // Changing an item's flags fires cellChanged as well, which would look like an edit.
    const QSignalBlocker block(ui->GridInsp);
    QTableWidget *g = ui->GridInsp;
    for (int r = 1; r < g->rowCount(); ++r) {
        // The row count and the table index are tested before the line is looked up. Unreadable
        // lines are never editable, whatever the level.
        const bool readable = r - 1 < m_book->gridRows(MyIndex) - 1 && MyIndex < m_book->tableCount()
                              && m_book->tables().at(MyIndex).linhas.at(r - 1).legivel();
        for (int c = 0; c < 5; ++c) {
            QTableWidgetItem *it = g->item(r, c);
            if (!it)
                continue;
            // The item text needs level 2, condition and notes level 1; date and inspector are not
            // editable at any level. A user of level 1 can thus fill in a checklist but not reword
            // it.
            const bool editable = readable && ((c == 0 && lv >= 2) || ((c == 1 || c == 2) && lv >= 1));
            it->setFlags(editable ? it->flags() | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                  : (it->flags() & ~Qt::ItemIsEditable) | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

void TFrameInspec::AutoGridSize()
{
    QTableWidget *g = ui->GridInsp;
    if (SettingsStore *store = SettingsStore::instance()) {
        QFont f = g->font();
        f.setPointSize(std::clamp(store->values().inspecaoFonteSize, 6, 72));
        g->setFont(f);
    }
    // Shares the width as 2 : 1 : 2 among the three visible columns. A viewport of 505 gives u =
    // 100 and widths of 200, 100 and 200; a very narrow one stops at u = 10.
    const int u = std::max(10, (g->viewport()->width() - 5) / 5);
    g->setColumnWidth(0, 2 * u);
    g->setColumnWidth(1, u);
    g->setColumnWidth(2, 2 * u);
    g->setColumnHidden(3, true);
    g->setColumnHidden(4, true);
    // row heights follow the text; a hidden tab sizes its rows when it is shown
    m_rowsPending = !isVisible();
    if (!m_rowsPending)
        g->resizeRowsToContents();
}

void TFrameInspec::GridInspEditCellDone(int row, int column)
{
    QTableWidgetItem *it = ui->GridInsp->item(row, column);
    // Row 0 holds the headings and has no line in the book.
    if (!it || row < 1)
        return;
    QString error;
    bool ok = true;
    if (column == 0) {
        ok = m_book->editItem(MyIndex, row, it->text(), level(), &error);
    } else if (column == 1) {
        // The condition is taken from the stored code, not from the visible text, which depends on
        // the language.
        ok = m_book->editCondicao(MyIndex, row, it->data(kCodigo).toInt(), level(), &error);
    } else if (column == 2) {
        MainStateView *state = MainStateView::instance();
        ok = m_book->editObs(MyIndex, row, it->text(), level(), state ? state->nomeUsuario() : QString(), &error);
    }
    report(ok, error);
    // Runs after a failure too, so a refused edit is replaced by the book's value. The item read
    // above must not be used after this call.
    refresh(row);
}

void TFrameInspec::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The column widths come from the viewport, and new widths wrap the text differently, so the
    // row heights follow too.
    AutoGridSize();
}

void TFrameInspec::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The frame counts as visible by now, so this call sizes the rows and clears the pending mark.
    if (m_rowsPending)
        AutoGridSize();
}

void TFrameInspec::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Headings and condition names are written by refresh, not by the form, so they have to be
        // built again in the new language.
        refresh();
    }
    QFrame::changeEvent(event);
}
