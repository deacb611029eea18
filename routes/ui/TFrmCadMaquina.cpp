/*
 * Drives the machine register window, whose widgets are the working copy of the data:
 * Abre_Cadastro fills them from RegisterFile and the save methods read them back. m_nome, the path
 * of the open register, decides whether anything can be written. The enabled state of the three
 * save buttons is itself the record of what is unsaved; setChanged handles the one shared by
 * table, history and period. m_loading and signal blockers keep filling by code from being taken
 * for typing. Changes to the history reach the charts through Atualiza_Todos, and addEntry puts a
 * row in from outside, then sorts, saves and undoes it on failure.
 */
#include "routes/ui/TFrmCadMaquina.h"

#include "platform/core/json/JsonFile.h"
#include "ui_TFrmCadMaquina.h"

#include "common/core/DayTime.h"
#include "common/core/StoredPath.h"
#include "common/iface/SettingsStore.h"
#include "common/ui/Pictures.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/MachineRegister.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>

// Set by the constructor; the destructor clears it only while it still points to the window being
// destroyed.
TFrmCadMaquina *FrmCadMaquina = nullptr;

namespace {

// Only an explicit Yes gives true; any other result counts as a refusal.
bool ask(const QString &title, const QString &text)
{
    using B = Prompter::Button;
    return Prompter::instance().question(title, text, {B::Yes, B::No}, B::No) == B::Yes;
}

// A cell nobody has filled has no item at all, so a null item reads as empty text.
QString cellText(const QTableWidget *g, int r, int c)
{
    const QTableWidgetItem *i = g->item(r, c);
    return i ? i->text() : QString();
}

// Creates the item on first use, so callers can write to any cell inside the grid. setItem hands
// the item to the table, which deletes it.
QTableWidgetItem *cell(QTableWidget *g, int r, int c)
{
    QTableWidgetItem *i = g->item(r, c);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(r, c, i);
    }
    return i;
}

// The date as a number, kept beside the shown text of a history cell. Unset or 0 means there is no
// number and the text has to be read instead.
constexpr int DateRole = Qt::UserRole + 1;

} // namespace

TFrmCadMaquina::TFrmCadMaquina(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmCadMaquina>())
{
    ui->setupUi(this);
    // Makes this a window of its own even when it has a parent, which still owns it.
    setWindowFlag(Qt::Window);
    FrmCadMaquina = this;
    ui->LabelNomeMaquina->clear();
    ui->FotoCadastroMaq->setAcceptDrops(true);
    ui->FotoCadastroMaq->installEventFilter(this);
    ui->GridHistorico->setColumnCount(3);
    ui->GridCadastro->horizontalHeader()->hide();
    ui->GridCadastro->verticalHeader()->hide();
    // Without a settings store the grids keep the font of the form.
    if (SettingsStore *s = SettingsStore::instance()) {
        setGridFont(s->values().gridFontMames, s->values().gridFontSizes);
        // The store is looked up again at each change instead of capturing s, so the handler does
        // not depend on the old pointer.
        s->onChanged(this, [this] {
            if (SettingsStore *now = SettingsStore::instance())
                setGridFont(now->values().gridFontMames, now->values().gridFontSizes);
        });
    }
    resetTable();
    resetHistory();
    ui->BtnSaveCadastro->setEnabled(false);
    ui->BtnSalvaDiagnostico->setEnabled(false);
    ui->BtnSalvaProvidencias->setEnabled(false);
    // Connected last, so that preparing the widgets above runs none of these handlers.
    setupConnections();
}

TFrmCadMaquina::~TFrmCadMaquina()
{
    // Another history provider may have been registered meanwhile; that one must stay in place.
    if (&MachineHistory::instance() == this)
        MachineHistory::setInstance(nullptr);
    if (FrmCadMaquina == this)
        FrmCadMaquina = nullptr;
}

void TFrmCadMaquina::setGridFont(const QString &family, int pointSize)
{
    QFont f = ui->GridCadastro->font();
    // An empty family or a size of 0 or less leaves that part of the present font as it is. Both
    // grids then get the same font, built from the register grid's.
    if (!family.isEmpty())
        f.setFamily(family);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    ui->GridCadastro->setFont(f);
    ui->GridHistorico->setFont(f);
}

void TFrmCadMaquina::fitGridFont(const QFont &font)
{
    ui->GridCadastro->setFont(font);
    ui->GridCadastro->resizeColumnsToContents();
}

void TFrmCadMaquina::setupConnections()
{
    QTableWidget *g = ui->GridCadastro;
    QTableWidget *h = ui->GridHistorico;
    // BtnSaveCadastroClick only returns false without a path, so the button itself tells the user
    // why nothing can be saved.
    connect(ui->BtnSaveCadastro, &QToolButton::clicked, this, [this] {
        if (m_nome.isEmpty())
            noMachineFolder();
        else
            BtnSaveCadastroClick();
    });
    connect(ui->BtnBoldCadastro, &QToolButton::clicked, this, [this, g] {
        if (g->currentRow() < 0 || g->currentColumn() < 0)
            return;
        QTableWidgetItem *i = cell(g, g->currentRow(), g->currentColumn());
        QFont f = i->font();
        f.setBold(!f.bold());
        i->setFont(f);
        setChanged(true);
    });
    connect(ui->BtnAddColCadastro, &QToolButton::clicked, this, [this, g] {
        // The new column goes before the current one, or first when no cell is current (-1 becomes
        // 0). Inserting does not raise itemChanged, so the change has to be marked here; the same
        // holds for rows and removals.
        g->insertColumn(std::max(0, g->currentColumn()));
        setChanged(true);
    });
    connect(ui->BtnDelColCadastro, &QToolButton::clicked, this, [this, g] {
        // At least one column stays: with a single column, even a Yes removes nothing. The row
        // button below keeps the last row in the same way.
        if (!ask(tr("ATENÇÃO"), tr("Remover Coluna") + QLatin1Char('?')) || g->columnCount() <= 1)
            return;
        g->removeColumn(std::max(0, g->currentColumn()));
        setChanged(true);
    });
    connect(ui->BtnAddRowCadastro, &QToolButton::clicked, this, [this, g] {
        g->insertRow(std::max(0, g->currentRow()));
        setChanged(true);
    });
    connect(ui->BtnDelRowCadastro, &QToolButton::clicked, this, [this, g] {
        if (!ask(tr("ATENÇÃO"), tr("Remover Linha") + QLatin1Char('?')) || g->rowCount() <= 1)
            return;
        g->removeRow(std::max(0, g->currentRow()));
        setChanged(true);
    });
    connect(ui->BtnPastCadastro, &QToolButton::clicked, this, [this, g] { paste(g); });
    connect(ui->BtnDeleteCadastro, &QToolButton::clicked, this, [this] {
        if (!ask(tr("ATENÇÃO"), tr("Limpar o Cadastro de Equipamentos") + QLatin1Char('?')))
            return;
        resetTable();
        setChanged(true);
    });
    connect(ui->BtnCadastroAuto, &QToolButton::clicked, g, &QTableWidget::resizeColumnsToContents);
    connect(g, &QTableWidget::itemChanged, this, [this, g] {
        if (m_loading)
            return;
        g->resizeColumnsToContents();
        setChanged(true);
    });
    connect(ui->BtnDelRowHistorico, &QToolButton::clicked, this, &TFrmCadMaquina::removeHistoryRow);
    connect(ui->btnDeleteHistorico, &QToolButton::clicked, this, &TFrmCadMaquina::clearHistory);
    // An edit in the history is saved at once, together with any pending table and period changes,
    // whereas an edit in the register table waits for the save button.
    connect(h, &QTableWidget::itemChanged, this, [this, h](QTableWidgetItem *item) {
        if (m_loading)
            return;
        if (item->column() == 0) {
            // Setting data, background or tooltip raises itemChanged again; without the blocker
            // this handler would call itself.
            const QSignalBlocker block(h);
            item->setData(DateRole, QVariant());   // typed: read from the text again
            markDateCell(item);
        }
        // Marked before saving: a successful save clears the mark, while a failed one, or one
        // without a path, leaves the change pending.
        setChanged(true);
        sizeHistory();
        if (item->column() == 1)
            Atualiza_Todos();
        BtnSaveCadastroClick();
    });
    // With WidgetShortcut the keys work only while the grid itself has the focus. During editing
    // the focus is in the cell's editor, which keeps its own copy and paste.
    for (QTableWidget *grid : {g, h}) {
        auto *c = new QShortcut(QKeySequence::Copy, grid, nullptr, nullptr, Qt::WidgetShortcut);
        connect(c, &QShortcut::activated, this, [this, grid] { copy(grid); });
        auto *v = new QShortcut(QKeySequence::Paste, grid, nullptr, nullptr, Qt::WidgetShortcut);
        connect(v, &QShortcut::activated, this, [this, grid] { paste(grid); });
    }

    // Each memo has its own button as its unsaved mark, because saveMemo writes it apart from the
    // table and history.
    connect(ui->MemoDiagnostico, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            ui->BtnSalvaDiagnostico->setEnabled(true);
    });
    connect(ui->MemoProvidencia, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            ui->BtnSalvaProvidencias->setEnabled(true);
    });
    connect(ui->BtnSalvaDiagnostico, &QPushButton::clicked, this, &TFrmCadMaquina::BtnSalvaDiagnosticoClick);
    connect(ui->BtnSalvaProvidencias, &QPushButton::clicked, this, &TFrmCadMaquina::BtnSalvaProvidenciasClick);
    connect(ui->SpinDiasColeta, &QSpinBox::valueChanged, this, [this] {
        if (!m_loading)
            setChanged(true);
    });
    connect(ui->BtnAbrefoto, &QPushButton::clicked, this, [this] {
        const QString folder = m_nome.isEmpty() ? QString() : QFileInfo(m_nome).absolutePath();
        const QString path = Prompter::instance().openFileName(
            tr("Abre Foto"), folder, tr("Arquivos de imagens") + QStringLiteral(" (*.jpg *.jpeg *.JPG *.JPEG)"));
        if (!path.isEmpty())
            loadPhoto(path);
    });
    connect(ui->BtnAssociaFoto, &QPushButton::clicked, this, &TFrmCadMaquina::BtnAssociaFotoClick);
}

// Typed data counts as changed whether or not a machine folder is chosen yet: "Salvar" is
// offered, and the data is kept (and saved once a folder takes it) or discarded only on the
// user's word.
void TFrmCadMaquina::setChanged(bool changed)
{
    const bool was = ui->BtnSaveCadastro->isEnabled();
    ui->BtnSaveCadastro->setEnabled(changed);
    // Going to changed is reported once, so three edits in a row emit a single true. False is
    // emitted every time, so a reload or save is reported even if nothing was pending.
    if (was != ui->BtnSaveCadastro->isEnabled() || !changed)
        emit changedState(ui->BtnSaveCadastro->isEnabled());
}

bool TFrmCadMaquina::changed() const
{
    return ui->BtnSaveCadastro->isEnabled();
}

bool TFrmCadMaquina::unsaved() const
{
    return changed() || ui->BtnSalvaDiagnostico->isEnabled() || ui->BtnSalvaProvidencias->isEnabled();
}

bool TFrmCadMaquina::saveAll()
{
    if (m_nome.isEmpty())
        return false;
    // The register is written only if changed. Each part is tried even after an earlier one
    // failed, which is why saveMemo stands to the left of && below; ok keeps the failure.
    bool ok = !changed() || BtnSaveCadastroClick();
    if (ui->BtnSalvaDiagnostico->isEnabled())
        ok = saveMemo(true) && ok;
    if (ui->BtnSalvaProvidencias->isEnabled())
        ok = saveMemo(false) && ok;
    return ok;
}

void TFrmCadMaquina::noMachineFolder()
{
    Prompter::instance().warning(tr("ATENÇÃO"), tr("Nenhuma pasta de máquina escolhida: o cadastro ainda não pode ser salvo.")
                                                    + QLatin1Char('\n')
                                                    + tr("Escolha no Diretório Base a pasta da máquina (com uma configuração); "
                                                         "os dados digitados serão mantidos."));
}

// Leaves an empty grid of 2 by 2. Signals are blocked, so a caller that means this as a user's
// change must call setChanged itself.
void TFrmCadMaquina::resetTable()
{
    const QSignalBlocker block(ui->GridCadastro);
    ui->GridCadastro->clear();
    ui->GridCadastro->setRowCount(2);
    ui->GridCadastro->setColumnCount(2);
}

// One blank row stays for typing. clear() also removes the header labels, so they are set again.
void TFrmCadMaquina::resetHistory()
{
    const QSignalBlocker block(ui->GridHistorico);
    ui->GridHistorico->clear();
    ui->GridHistorico->setColumnCount(3);
    ui->GridHistorico->setRowCount(1);
    ui->GridHistorico->setHorizontalHeaderLabels({tr("Data"), tr("Título"), tr("Descritivo")});
}

void TFrmCadMaquina::sizeHistory()
{
    ui->GridHistorico->resizeColumnToContents(0);
    ui->GridHistorico->resizeColumnToContents(1);
    ui->GridHistorico->horizontalHeader()->setStretchLastSection(true);
}

// Marks a cell only if it has text, holds no number in DateRole and its text cannot be read as a
// date; a blank cell is never marked. Call it with the grid's signals blocked, since changing the
// background counts as an item change.
void TFrmCadMaquina::markDateCell(QTableWidgetItem *item)
{
    // A date that cannot be read is kept in the grid but will not be stored: say so.
    const bool bad = !item->text().trimmed().isEmpty() && item->data(DateRole).toDouble() == 0
                     && !RegisterFile::rowDate(item->text());
    item->setBackground(bad ? QBrush(QColor(255, 200, 200)) : QBrush());
    item->setToolTip(bad ? tr("Data inválida: esta linha não será gravada.") : QString());
}

void TFrmCadMaquina::Abre_Cadastro(const QString &nome, const QString &diretorioBase)
{
    // Data typed before the folder had a register goes on as that register, to be saved.
    if (m_nome.isEmpty() && unsaved() && !nome.isEmpty() && !QFileInfo::exists(nome)) {
        // Only the path and the captions are taken over here; the widgets keep what was typed and
        // nothing is read. The next save writes to this path.
        m_nome = nome;
        QString stem = QFileInfo(nome).fileName();
        // The five characters of the extension go: "M1.CDT1" is shown as "M1". Any other ending
        // stays in the name.
        if (stem.endsWith(QStringLiteral(".CDT1"), Qt::CaseInsensitive))
            stem.chop(5);
        ui->LabelNomeMaquina->setText(stem);
        const QString folder = QFileInfo(nome).absolutePath();
        const QString rel = diretorioBase.isEmpty() ? QString() : StoredPath::relativeTo(diretorioBase, folder);
        setWindowTitle(rel.isEmpty() ? QFileInfo(folder).fileName() : rel);
        // Sent although the mark did not change, because isOpen() now answers true and a save has
        // a target.
        emit changedState(changed());
        return;
    }
    // From here until it is reset the change handlers do nothing. Each way out below has to set it
    // back to false, or later typing would go unnoticed.
    m_loading = true;
    resetTable();
    resetHistory();
    m_photo = QImage();
    showPhoto();
    m_nome = nome;
    QString stem = QFileInfo(nome).fileName();
    if (stem.endsWith(QStringLiteral(".CDT1"), Qt::CaseInsensitive))
        stem.chop(5);
    ui->LabelNomeMaquina->setText(stem);
    {
        const QSignalBlocker b1(ui->MemoDiagnostico), b2(ui->MemoProvidencia), b3(ui->SpinDiasColeta);
        ui->MemoDiagnostico->clear();
        ui->MemoProvidencia->clear();
        ui->LabelDataDiag->clear();
        ui->LabelDataProv->clear();
        ui->SpinDiasColeta->setValue(0);
    }
    ui->BtnSalvaDiagnostico->setEnabled(false);
    ui->BtnSalvaProvidencias->setEnabled(false);

    // m_nome is already set, so a missing file still leaves a path to which a first save can
    // write. The charts are notified because the previous machine's history has just been cleared.
    if (nome.isEmpty() || !QFileInfo(nome).isFile()) {
        setWindowTitle(nome.isEmpty() ? tr("Cadastro de Máquinas") : QString());
        m_loading = false;
        setChanged(false);
        Atualiza_Todos();
        return;
    }
    const QString folder = QFileInfo(nome).absolutePath();
    const QString rel = diretorioBase.isEmpty() ? QString() : StoredPath::relativeTo(diretorioBase, folder);
    setWindowTitle(rel.isEmpty() ? QFileInfo(folder).fileName() : rel);
    // The photo lies beside the register under the same name: only the last extension is replaced,
    // so "M1.2.CDT1" gives "M1.2.jpg". BtnAssociaFotoClick builds the same path when storing, so
    // the two must stay alike.
    const QString photo = QFileInfo(nome).absolutePath() + QLatin1Char('/') + QFileInfo(nome).completeBaseName()
                          + QStringLiteral(".jpg");
    if (QFileInfo::exists(photo))
        m_photo = QImage(photo);
    showPhoto();

    MachineRegister reg;
    RegisterFile::read(nome, &reg);
    QTableWidget *g = ui->GridCadastro;
    {
        const QSignalBlocker block(g);
        // The grid is never smaller than 2 by 2 and as wide as the longest row: rows of 1, 4 and 3
        // cells give 4 columns.
        g->setRowCount(std::max<int>(2, int(reg.cells.size())));
        int cols = 2;
        for (const QStringList &row : reg.cells)
            cols = std::max<int>(cols, int(row.size()));
        g->setColumnCount(cols);
        for (int r = 0; r < reg.cells.size(); ++r)
            for (int c = 0; c < reg.cells[r].size(); ++c) {
                QTableWidgetItem *i = cell(g, r, c);
                i->setText(reg.cells[r][c]);
                // bold is indexed without a check, so it must have the same shape as cells.
                // BtnSaveCadastroClick fills both that way.
                if (reg.bold[r][c]) {
                    QFont f = i->font();
                    f.setBold(true);
                    i->setFont(f);
                }
            }
    }
    {
        const QSignalBlocker b1(ui->MemoDiagnostico), b2(ui->MemoProvidencia), b3(ui->SpinDiasColeta);
        ui->SpinDiasColeta->setValue(reg.periodoColeta);
        ui->MemoDiagnostico->setPlainText(reg.diagnostico);
        ui->MemoProvidencia->setPlainText(reg.providencias);
        const QLocale loc;
        // Without a date the label stays blank, as cleared above.
        if (const auto d = RegisterFile::dateOf(reg.dataDiagnostico))
            ui->LabelDataDiag->setText(loc.toString(DayTime::toDateTime(*d).date(), QLocale::ShortFormat));
        if (const auto d = RegisterFile::dateOf(reg.dataProvidencias))
            ui->LabelDataProv->setText(loc.toString(DayTime::toDateTime(*d).date(), QLocale::ShortFormat));
    }
    QTableWidget *h = ui->GridHistorico;
    {
        const QSignalBlocker block(h);
        h->setRowCount(std::max<int>(1, int(reg.history.size())));
        for (int r = 0; r < int(reg.history.size()); ++r) {
            const MachineHistory::Entry &e = reg.history[size_t(r)];
            QTableWidgetItem *d = cell(h, r, 0);
            d->setText(RegisterFile::shownDate(e.date));
            // The number goes along with the row to sorting and saving, beside the text shown.
            d->setData(DateRole, e.date);
            cell(h, r, 1)->setText(e.title);
            cell(h, r, 2)->setText(e.description);
        }
    }
    g->resizeColumnsToContents();
    m_loading = false;
    setChanged(false);
    // Also marks the date cells, fits the columns and notifies the charts, so none of that is
    // repeated here.
    SortHistMaq();
}

void TFrmCadMaquina::rebase(const QString &nome, const QString &diretorioBase)
{
    if (m_nome.isEmpty() || nome.isEmpty())
        return;
    m_nome = nome;
    QString stem = QFileInfo(nome).fileName();
    if (stem.endsWith(QStringLiteral(".CDT1"), Qt::CaseInsensitive))
        stem.chop(5);
    ui->LabelNomeMaquina->setText(stem);
    const QString folder = QFileInfo(nome).absolutePath();
    const QString rel = diretorioBase.isEmpty() ? QString() : StoredPath::relativeTo(diretorioBase, folder);
    // A folder with neither a register file nor typed data keeps the caption it had, which
    // Abre_Cadastro leaves empty in that case.
    if (QFileInfo::exists(nome) || changed())
        setWindowTitle(rel.isEmpty() ? QFileInfo(folder).fileName() : rel);
}

namespace {

// A copy of every grid row, blank ones included, so the grid can be rewritten from it. A missing
// date item gives the value 0, meaning no number.
QList<RegisterFile::Row> historyRows(const QTableWidget *h)
{
    QList<RegisterFile::Row> rows;
    for (int r = 0; r < h->rowCount(); ++r) {
        const QTableWidgetItem *d = h->item(r, 0);
        rows << RegisterFile::Row{cellText(h, r, 0), cellText(h, r, 1), cellText(h, r, 2),
                                  d ? d->data(DateRole).toDouble() : 0.0};
    }
    return rows;
}

} // namespace

void TFrmCadMaquina::SortHistMaq()
{
    QTableWidget *h = ui->GridHistorico;
    const QList<RegisterFile::Row> sorted = RegisterFile::sortRows(historyRows(h));
    // The former value is put back at the end, so a caller that is itself loading stays in that
    // state.
    const bool was = m_loading;
    m_loading = true;
    {
        const QSignalBlocker block(h);
        h->setUpdatesEnabled(false);
        h->setRowCount(std::max<int>(1, int(sorted.size())));
        for (int r = 0; r < sorted.size(); ++r) {
            QTableWidgetItem *d = cell(h, r, 0);
            d->setText(sorted[r].date);
            // A value of 0 is stored as no value at all, so the cell counts as typed text and
            // markDateCell checks that text.
            d->setData(DateRole, sorted[r].value != 0 ? QVariant(sorted[r].value) : QVariant());
            markDateCell(d);
            cell(h, r, 1)->setText(sorted[r].title);
            cell(h, r, 2)->setText(sorted[r].description);
        }
        // One row stays even for an empty history, and it may still show old text, which is wiped
        // here.
        if (sorted.isEmpty())
            for (int c = 0; c < 3; ++c)
                cell(h, 0, c)->setText(QString());
        h->setUpdatesEnabled(true);
    }
    m_loading = was;
    sizeHistory();
    Atualiza_Todos();
}

void TFrmCadMaquina::Atualiza_Todos()
{
    MachineHistory::notifyChanged();
}

bool TFrmCadMaquina::BtnSaveCadastroClick()
{
    if (m_nome.isEmpty())
        return false;
    // The whole grid is collected, with missing items as empty and not bold, so both lists come
    // out the same shape. The two memos are not gathered here; saveMemo writes them.
    MachineRegister reg;
    const QTableWidget *g = ui->GridCadastro;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList row;
        QList<bool> bold;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem *i = g->item(r, c);
            row << (i ? i->text() : QString());
            bold << (i && i->font().bold());
        }
        reg.cells << row;
        reg.bold << bold;
    }
    reg.periodoColeta = ui->SpinDiasColeta->value();
    reg.history = RegisterFile::entriesOf(historyRows(ui->GridHistorico));
    QString error;
    // On failure the changed mark stays, so the data still counts as unsaved and can be saved
    // again.
    if (!RegisterFile::save(m_nome, reg, &error)) {
        Prompter::instance().warning(tr("ATENÇÃO"), tr("O Cadastro da Máquina não foi salvo.") + QLatin1Char('\n') + error);
        return false;
    }
    setChanged(false);
    emit saved(m_nome);
    return true;
}

bool TFrmCadMaquina::saveMemo(bool diagnostico)
{
    if (m_nome.isEmpty()) {
        noMachineFolder();
        return false;
    }
    // Taken once, so that the date stored and the date on the label come from the same moment.
    const double now = DayTime::now();
    QString error;
    const QString text = (diagnostico ? ui->MemoDiagnostico : ui->MemoProvidencia)->toPlainText();
    if (!RegisterFile::saveMemo(m_nome, diagnostico ? RegisterFile::Memo::Diagnostico : RegisterFile::Memo::Providencias,
                                text, now, &error)) {
        Prompter::instance().warning(tr("ATENÇÃO"), error);
        return false;
    }
    const QString date = QLocale().toString(DayTime::toDateTime(now).date(), QLocale::ShortFormat);
    (diagnostico ? ui->LabelDataDiag : ui->LabelDataProv)->setText(date);
    (diagnostico ? ui->BtnSalvaDiagnostico : ui->BtnSalvaProvidencias)->setEnabled(false);
    emit saved(m_nome);
    return true;
}

void TFrmCadMaquina::BtnSalvaDiagnosticoClick()
{
    saveMemo(true);
}

void TFrmCadMaquina::BtnSalvaProvidenciasClick()
{
    saveMemo(false);
}

void TFrmCadMaquina::removeHistoryRow()
{
    QTableWidget *h = ui->GridHistorico;
    if (!ask(tr("ATENÇÃO"), tr("Remover Linha") + QLatin1Char('?')))
        return;
    {
        const QSignalBlocker block(h);
        // The last row is emptied, not removed. takeItem gives up the table's ownership, so the
        // items are deleted here; deleting a null one does nothing.
        if (h->rowCount() < 2) {
            for (int c = 0; c < 3; ++c)
                delete h->takeItem(0, c);
        } else {
            h->removeRow(std::max(0, h->currentRow()));
        }
    }
    // Removing or clearing rows only marks the change, unlike an edit in a cell, which is saved at
    // once. The charts read the grid and so show the result before it is saved.
    setChanged(true);
    Atualiza_Todos();
}

void TFrmCadMaquina::clearHistory()
{
    if (!ask(tr("ATENÇÃO"), tr("Limpar o Histórico de Equipamentos") + QLatin1Char('?')))
        return;
    resetHistory();
    setChanged(true);
    Atualiza_Todos();
}

void TFrmCadMaquina::copy(QTableWidget *grid)
{
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Only the first selected block is copied when there are several.
    const QTableWidgetSelectionRange r = ranges.first();
    QStringList lines;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c)
            cells << cellText(grid, row, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    // Cells are parted by tabs and each line ends with a newline: a block of 2 by 2 gives
    // "a\tb\nc\td\n". paste() removes that last newline again.
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TFrmCadMaquina::paste(QTableWidget *grid)
{
    QString text = QApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One closing newline is dropped; otherwise split would yield an extra empty line and blank
    // the first cell of the row below the pasted block.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return;
    const int r0 = std::max(0, grid->currentRow());
    const int c0 = std::max(0, grid->currentColumn());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool history = grid == ui->GridHistorico;
    {
        const QSignalBlocker block(grid);
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(QLatin1Char('\t'));
            // The grid grows as needed: four lines pasted at row index 3 end at index 6, so it
            // gets 7 rows.
            if (r0 + i >= grid->rowCount())
                grid->setRowCount(r0 + i + 1);
            for (int j = 0; j < cells.size(); ++j) {
                if (c0 + j >= grid->columnCount()) {
                    // The history has a fixed set of three columns, so surplus cells are dropped;
                    // the register table widens instead.
                    if (history)
                        break;
                    grid->setColumnCount(c0 + j + 1);
                }
                QTableWidgetItem *it = cell(grid, r0 + i, c0 + j);
                it->setText(cells[j]);
                if (history && c0 + j == 0) {
                    // The number of the date that stood here before must go, or it would still be
                    // used with the pasted text.
                    it->setData(DateRole, QVariant());
                    markDateCell(it);
                }
            }
        }
    }
    // The handlers were blocked, so their work is done here once for the whole block. A paste into
    // the history is not saved at once, as a typed edit is.
    grid->resizeColumnsToContents();
    setChanged(true);
    if (history)
        Atualiza_Todos();
}

void TFrmCadMaquina::showPhoto()
{
    QLabel *l = ui->FotoCadastroMaq;
    if (m_photo.isNull()) {
        l->setPixmap(QPixmap());
        l->setText(tr("Arraste a Foto Aqui"));
        return;
    }
    // Scaled from the full picture each time, so repeated resizing of the label does not degrade
    // it.
    l->setPixmap(QPixmap::fromImage(m_photo.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TFrmCadMaquina::loadPhoto(const QString &path)
{
    QImageReader reader(path);
    const QImage img = reader.read();
    if (img.isNull()) {
        Prompter::instance().warning(tr("ATENÇÃO"), tr("Arquivo Inválido"));
        return false;
    }
    // Replaced only after a successful read, so a bad file leaves the previous picture. The new
    // one is held in memory only and does not count in unsaved() until it is stored.
    m_photo = img;
    showPhoto();
    return true;
}

bool TFrmCadMaquina::BtnAssociaFotoClick()
{
    if (m_nome.isEmpty() || m_photo.isNull())
        return false;
    const QString photo = QFileInfo(m_nome).absolutePath() + QLatin1Char('/') + QFileInfo(m_nome).completeBaseName()
                          + QStringLiteral(".jpg");
    if (QFileInfo::exists(photo) && !ask(tr("Confirmação"), tr("Arquivo existe. substituir?")))
        return false;
    // The register may never have been saved, so its folder need not exist yet.
    QDir().mkpath(QFileInfo(photo).absolutePath());
    QString error;
    if (!Sava_JPG(photo, m_photo, &error)) {
        Prompter::instance().warning(tr("ATENÇÃO"), error);
        return false;
    }
    emit saved(m_nome);
    return true;
}

void TFrmCadMaquina::dropFiles(const QStringList &paths)
{
    if (paths.size() != 1) {
        Prompter::instance().warning(tr("ATENÇÃO"), tr("Só um Arquivo por vez"));
        return;
    }
    loadPhoto(paths.first());
}

bool TFrmCadMaquina::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->FotoCadastroMaq) {
        if (event->type() == QEvent::DragEnter) {
            auto *e = static_cast<QDragEnterEvent *>(event);
            if (e->mimeData()->hasUrls())
                e->acceptProposedAction();
            // Consumed here, so the label's own drag handling does not see it.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *e = static_cast<QDropEvent *>(event);
            QStringList paths;
            // An address that is not a local file gives an empty path, which loadPhoto then
            // reports as invalid.
            for (const QUrl &u : e->mimeData()->urls())
                paths << u.toLocalFile();
            e->acceptProposedAction();
            dropFiles(paths);
            return true;
        }
        // Not consumed: the picture is fitted to the new size and the event goes on to the label.
        if (event->type() == QEvent::Resize && !m_photo.isNull())
            showPhoto();
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<MachineHistory::Entry> TFrmCadMaquina::entries() const
{
    // Built from the grid, so rows not yet saved are included. They are returned oldest first, and
    // entries of equal date keep their order in the grid.
    std::vector<Entry> e = RegisterFile::entriesOf(historyRows(ui->GridHistorico));
    std::stable_sort(e.begin(), e.end(), [](const Entry &a, const Entry &b) { return a.date < b.date; });
    return e;
}

bool TFrmCadMaquina::addEntry(const Entry &entry, QString *error)
{
    if (error)
        error->clear();
    if (m_nome.isEmpty()) {
        if (error)
            *error = tr("Nenhum cadastro de máquina aberto.");
        return false;
    }
    QTableWidget *h = ui->GridHistorico;
    // Copied before anything is touched, so a failed save can be undone.
    const QList<RegisterFile::Row> before = historyRows(h);
    const bool wasChanged = changed();
    const int last = h->rowCount() - 1;
    // A last row with a blank date is reused, otherwise one is added: with rows 0 to 2, the entry
    // goes to row 2 if its date is blank and to row 3 if not.
    const int row = last >= 0 && cellText(h, last, 0).trimmed().isEmpty() ? last : h->rowCount();
    {
        const QSignalBlocker block(h);
        if (row >= h->rowCount())
            h->setRowCount(row + 1);
        QTableWidgetItem *d = cell(h, row, 0);
        d->setText(RegisterFile::shownDate(entry.date));
        d->setData(DateRole, entry.date);
        cell(h, row, 1)->setText(entry.title);
        cell(h, row, 2)->setText(entry.description);
    }
    // Sorted before saving, so the rows are handed over in sorted order. The entry may no longer
    // be at row, which is why the undo below rewrites the whole history.
    SortHistMaq();
    // This writes the whole register, so pending changes in the table are saved along with the
    // entry.
    if (!BtnSaveCadastroClick()) {
        if (error)
            *error = tr("O Cadastro da Máquina não foi salvo.");
        // The history holds nothing new.
        {
            const QSignalBlocker block(h);
            h->setRowCount(std::max<int>(1, int(before.size())));
            for (int r = 0; r < before.size(); ++r) {
                QTableWidgetItem *d = cell(h, r, 0);
                d->setText(before[r].date);
                d->setData(DateRole, before[r].value != 0 ? QVariant(before[r].value) : QVariant());
                cell(h, r, 1)->setText(before[r].title);
                cell(h, r, 2)->setText(before[r].description);
            }
        }
        setChanged(wasChanged);
        // SortHistMaq had already notified the charts with the new entry in place, so they must be
        // told again that it is gone.
        Atualiza_Todos();
        return false;
    }
    return true;
}

void TFrmCadMaquina::showRegister()
{
    show();
    raise();
    activateWindow();
}

void TFrmCadMaquina::closeEvent(QCloseEvent *event)
{
    // Refusing the close and hiding instead keeps the window and its unsaved contents for the next
    // showRegister.
    event->ignore();
    hide();
    emit closed();
}

void TFrmCadMaquina::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back, so the texts set at run time are kept
        // aside and restored afterwards. The photo hint and the history headers are set in code
        // and have to be translated again here.
        const QString caption = windowTitle();
        const QString name = ui->LabelNomeMaquina->text();
        const QString diag = ui->LabelDataDiag->text();
        const QString prov = ui->LabelDataProv->text();
        ui->retranslateUi(this);
        ui->LabelNomeMaquina->setText(name);
        ui->LabelDataDiag->setText(diag);
        ui->LabelDataProv->setText(prov);
        if (m_photo.isNull())
            showPhoto();
        setWindowTitle(caption);
        ui->GridHistorico->setHorizontalHeaderLabels({tr("Data"), tr("Título"), tr("Descritivo")});
    }
    QWidget::changeEvent(event);
}
