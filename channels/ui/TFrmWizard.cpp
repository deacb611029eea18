/*
 * Edits a measurement plan channel by channel and turns it into configured channel windows. The
 * plan in m_plan is the master copy: the grid and the name field show just the channel chosen in
 * the spin box, and valid edits go straight into it. Opening a file, clearing and removing a row
 * change the plan first and then redraw through SpinWizardCanalChange. Redrawing and
 * self-corrections run with signals blocked, or they would come back as user edits. Confirming
 * hands the plan to the host's windows one channel at a time; without a host the plan can still be
 * edited, saved and opened, but not built.
 */
#include "channels/ui/TFrmWizard.h"

#include "channels/core/channel/ChannelConfig.h"
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/WizardHost.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/TabSetup.h"
#include "signal/ui/TFrameSinal.h"
#include "ui_TFrmWizard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolBar>

// Set by the constructor and cleared by the destructor, so it must be tested for null before use.
TFrmWizard *FrmWizard = nullptr;

namespace {

// Cell editors, filled each time one opens from the row's mode: drop-down lists that only
// choose, and a positive whole number for the averages. A row without a mode offers nothing.
class WizardDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QString mode = index.siblingAtColumn(Wizard::ColMode).data().toString();
        QStringList items;
        switch (index.column()) {
        case Wizard::ColMode: items = Wizard::modeWords(); break;
        case Wizard::ColFreq: items = Wizard::frequencyChoices(mode); break;
        case Wizard::ColLines: items = Wizard::lineChoices(mode); break;
        // The averages column gets its spin box whatever the row's mode is; the two list columns
        // depend on the mode and may have nothing to offer.
        default: {
            auto *spin = new QSpinBox(parent);
            spin->setObjectName(QStringLiteral("EditorMedias"));
            spin->setRange(1, 100);
            return spin;
        }
        }
        // With no editor returned the view opens none, and the cell stays as it is.
        if (items.isEmpty())
            return nullptr;
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("EditorLista"));
        combo->setEditable(false);
        combo->clear();
        combo->addItems(items);
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A text the list does not hold gives -1 from findText and falls back to the first entry;
        // an empty averages cell converts to 0 and opens at 1.
        const QString text = index.data().toString();
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(std::max(0, combo->findText(text)));
        else if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(std::max(1, text.toInt()));
    }

    // The value is written as text, the averages too, because the plan keeps its cells as strings.
    // The write makes the table emit cellChanged, which is how the edit reaches
    // GridWizardEditCellDone.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            model->setData(index, combo->currentText());
        else if (auto *spin = qobject_cast<QSpinBox *>(editor))
            model->setData(index, QString::number(spin->value()));
    }
};

// An empty folder stays empty: a lone slash would turn "no folder" into the root of the file
// system.
QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

TFrmWizard::TFrmWizard(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmWizard>())
{
    ui->setupUi(this);
    // Makes it a window of its own even when it has a parent; otherwise it would be drawn inside
    // that parent.
    setWindowFlag(Qt::Window);
    FrmWizard = this;

    ToolbarWizard = new QToolBar(this);
    ToolbarWizard->setObjectName(QStringLiteral("ToolbarWizard"));
    auto make = [this](const char *name) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        ToolbarWizard->addAction(a);
        return a;
    };
    BtnOpenWizard = make("BtnOpenWizard");
    BtnSaveWizard = make("BtnSaveWizard");
    BtnNewWizard = make("BtnNewWizard");
    ToolbarWizard->addSeparator();
    BtnDeleteLinhaWizard = make("BtnDeleteLinhaWizard");
    BtnCancelaWizard = make("BtnCancelaWizard");
    BtnOKWizard = make("BtnOKWizard");
    // The cast is unchecked, so the form's top layout must remain a vertical box; index 0 puts the
    // bar above the rest.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, ToolbarWizard);
    retranslate();

    connect(BtnOpenWizard, &QAction::triggered, this, [this] { BtnOpenWizardClick(); });
    connect(BtnSaveWizard, &QAction::triggered, this, [this] { BtnSaveWizardClick(); });
    connect(BtnNewWizard, &QAction::triggered, this, [this] { BtnNewWizardClick(); });
    connect(BtnDeleteLinhaWizard, &QAction::triggered, this, [this] { BtnDeleteLinhaWizardClick(); });
    // Cancelling just hides the window: edits already stored in m_plan are kept and show again
    // next time.
    connect(BtnCancelaWizard, &QAction::triggered, this, &QWidget::hide);
    connect(BtnOKWizard, &QAction::triggered, this, [this] { BtnOKWizardClick(); });

    // The view does not take ownership of a delegate, so the grid is made its parent to have it
    // deleted along with the grid.
    ui->GridWizard->setItemDelegate(new WizardDelegate(ui->GridWizard));
    // All triggers include the change of current cell, so merely moving to a cell opens its list
    // or spin box.
    ui->GridWizard->setEditTriggers(QAbstractItemView::AllEditTriggers);
    fitColumns();
    connect(ui->GridWizard, &QTableWidget::cellChanged, this, [this](int row, int) { GridWizardEditCellDone(row); });
    connect(ui->SpinWizardCanal, &QSpinBox::valueChanged, this, [this] { SpinWizardCanalChange(); });
    connect(ui->EditNomeCanalWizard, &QLineEdit::textChanged, this, [this] { EditNomeCanalWizardChange(); });
    // The configuration name takes the same characters as a point name.
    connect(ui->EditNomeConfigWizard, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString clean = PointName::filtered(text);
        if (clean != text) {
            // setText would emit textChanged again and re-enter this handler.
            const QSignalBlocker b(ui->EditNomeConfigWizard);
            ui->EditNomeConfigWizard->setText(clean);
        }
    });
    // Nothing has drawn the grid yet; this first call fills it and the name field from the initial
    // plan.
    SpinWizardCanalChange();
}

TFrmWizard::~TFrmWizard()
{
    // If another instance has been created since, the pointer is that one's and must not be
    // cleared here.
    if (FrmWizard == this)
        FrmWizard = nullptr;
}

void TFrmWizard::retranslate()
{
    const struct { QAction *a; QString text; } items[] = {
        {BtnOpenWizard, tr("Abre Wizard")},         {BtnSaveWizard, tr("Salva Wizard")},
        {BtnNewWizard, tr("Limpa Tabela")},         {BtnDeleteLinhaWizard, tr("Remove Linha")},
        {BtnCancelaWizard, tr("Cancela")},          {BtnOKWizard, tr("OK")},
    };
    for (const auto &i : items) {
        i.a->setText(i.text);
        i.a->setToolTip(i.text);
    }
    // Every button of the tool bar in sight, "OK" and "Cancela" above all: the window is never
    // narrower than the bar with its texts in the chosen language.
    ToolbarWizard->setMinimumWidth(0);
    ToolbarWizard->setMinimumWidth(ToolbarWizard->sizeHint().width());
}

// The grid's columns at their usual widths, each at least as wide as its title in the language
// in force ("Nr. Médias" is longer in English and Spanish).
void TFrmWizard::fitColumns()
{
    // One width per grid column: the loop below reads an entry for each, so a new column needs a
    // new width here.
    static const int widths[] = {58, 104, 100, 70};
    QHeaderView *header = ui->GridWizard->horizontalHeader();
    // With a header margin of 4 pixels this gives 2 * 4 + 4 = 12; a 65-pixel title then needs 77,
    // which over the last column wins against the usual 70.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    for (int c = 0; c < Wizard::Columns; ++c) {
        const QTableWidgetItem *title = ui->GridWizard->horizontalHeaderItem(c);
        const int text = title ? header->fontMetrics().horizontalAdvance(title->text()) + margin : 0;
        ui->GridWizard->setColumnWidth(c, std::max(widths[c], text));
    }
}

void TFrmWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Must come before fitColumns, which measures the header titles this call has just
        // translated.
        ui->retranslateUi(this);
        retranslate();
        fitColumns();
    }
    QWidget::changeEvent(event);
}

void TFrmWizard::closeEvent(QCloseEvent *event)
{
    // The close is refused and turned into a hide, so the window and its plan outlive the close
    // button.
    event->ignore();
    hide();
}

int TFrmWizard::channelIndex() const
{
    // The spin box counts channels from 1 and the plan from 0: channel 3 is entry 2. The clamp
    // keeps the index inside the plan whatever range the form gives the spin box.
    return std::clamp(ui->SpinWizardCanal->value() - 1, 0, Wizard::Channels - 1);
}

void TFrmWizard::message(const QString &text)
{
    Prompter::instance().warning(tr("ATENÇÃO"), text);
}

QString TFrmWizard::fileFilter() const
{
    return tr("Arquivos de Wizard ZUNO") + QStringLiteral(" (*.Wiza8)");
}

void TFrmWizard::setPlan(const Wizard::Plan &plan)
{
    m_plan = plan;
    SpinWizardCanalChange();
}

void TFrmWizard::SpinWizardCanalChange()
{
    const TSWizard &c = m_plan[std::size_t(channelIndex())];
    {
        // Without the block, showing the name would run EditNomeCanalWizardChange and write it
        // back into the plan.
        const QSignalBlocker b(ui->EditNomeCanalWizard);
        ui->EditNomeCanalWizard->setText(c.Nome.text());
    }
    // Each setItem emits cellChanged; unblocked, GridWizardEditCellDone would run on rows still
    // half filled and store them over the plan.
    const QSignalBlocker b(ui->GridWizard);
    const int rows = Wizard::shownRows(c);
    ui->GridWizard->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < Wizard::Columns; ++col)
            ui->GridWizard->setItem(r, col, new QTableWidgetItem(c.Val[std::size_t(r)][std::size_t(col)]));
}

void TFrmWizard::EditNomeCanalWizardChange()
{
    const QString text = ui->EditNomeCanalWizard->text();
    const QString clean = PointName::filtered(text);
    if (clean != text) {
        const QSignalBlocker b(ui->EditNomeCanalWizard);
        ui->EditNomeCanalWizard->setText(clean);
    }
    // The plan keeps at most 50 characters of the name, already filtered.
    m_plan[std::size_t(channelIndex())].Nome = clean.left(50);
}

void TFrmWizard::GridWizardEditCellDone(int r)
{
    QTableWidget *g = ui->GridWizard;
    g->resizeColumnsToContents();
    if (r < 0 || r >= Wizard::Rows || r >= g->rowCount())
        return;
    auto cell = [g](int row, int col) {
        const QTableWidgetItem *i = g->item(row, col);
        return i ? i->text() : QString();
    };
    std::array<QString, 4> row;
    for (int c = 0; c < Wizard::Columns; ++c)
        row[std::size_t(c)] = cell(r, c);
    // A row counts only once it has a mode; until then nothing of it reaches the plan.
    if (row[Wizard::ColMode].isEmpty())
        return;
    // Works on the copy, which may come back with other cells than the user's; the differences are
    // then written to the grid and the completed row to the plan.
    Wizard::completeRow(row);
    const QSignalBlocker b(g);
    for (int c = 0; c < Wizard::Columns; ++c) {
        if (cell(r, c) != row[std::size_t(c)])
            g->setItem(r, c, new QTableWidgetItem(row[std::size_t(c)]));
    }
    // one empty row after the last used one, never more than the ten rows of a channel
    if (!cell(g->rowCount() - 1, Wizard::ColMode).isEmpty() && g->rowCount() < Wizard::Rows) {
        // With three rows shown and a mode just chosen in the third, the grid grows to four; the
        // new row gets empty items, and the plan is not touched by it.
        g->setRowCount(g->rowCount() + 1);
        for (int c = 0; c < Wizard::Columns; ++c)
            g->setItem(g->rowCount() - 1, c, new QTableWidgetItem());
    }
    m_plan[std::size_t(channelIndex())].Val[std::size_t(r)] = row;
}

void TFrmWizard::BtnDeleteLinhaWizardClick()
{
    // Rows are passed counted from 1; with no current row, currentRow is -1 and 0 is passed.
    Wizard::removeRow(m_plan[std::size_t(channelIndex())], ui->GridWizard->currentRow() + 1);
    SpinWizardCanalChange();
}

void TFrmWizard::BtnNewWizardClick()
{
    if (m_host) {
        m_host->closeChannelWindows(true);
        m_host->setNumeroCanais(8);
    }
    Wizard::clear(m_plan);
    SpinWizardCanalChange();
}

bool TFrmWizard::saveTo(const QString &path)
{
    QString error;
    if (!JsonFile::save(path, Wizard::toJson(m_plan), &error)) {
        message(error);
        return false;
    }
    return true;
}

bool TFrmWizard::openFrom(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        message(tr("Não foi possível abrir o arquivo %1: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
        return false;
    }
    QString error;
    // A refused file ends with its reason in a message and never reaches setPlan, so the grid goes
    // on showing what it did.
    const std::optional<Wizard::Plan> plan = Wizard::apply(f.readAll(), m_plan, &error);
    if (!plan) {
        message(QDir::toNativeSeparators(path) + QLatin1Char('\n') + error);
        return false;
    }
    setPlan(*plan);
    return true;
}

bool TFrmWizard::BtnSaveWizardClick()
{
    const QString base = withSlash(m_host ? m_host->diretorioBase() : QString());
    QString path = Prompter::instance().saveFileName(tr("Salva Wizard"), base + QStringLiteral("*.Wiza8"), fileFilter());
    if (path.isEmpty())
        return false;
    // Only a name without any suffix is completed: "bomba" becomes "bomba.Wiza8", while
    // "bomba.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".Wiza8");
    return saveTo(path);
}

bool TFrmWizard::BtnOpenWizardClick()
{
    const QString base = withSlash(m_host ? m_host->diretorioBase() : QString());
    const QString path = Prompter::instance().openFileName(tr("Abre Wizard"), base, fileFilter());
    if (path.isEmpty())
        return false;
    return openFrom(path);
}

// Adds tabs until the window has enough, takes its present configuration, overwrites just what the
// plan names and loads the result back. Tabs beyond the plan keep their settings. False means no
// window or a tab that could not be created; tabs added before that remain.
bool TFrmWizard::buildChannel(TFrmCanal *w, const Wizard::ChannelPlan &p)
{
    if (!w)
        return false;
    while (w->tabCount() < int(p.tabs.size()))
        if (w->NovaAba() < 0)
            return false;
    ChannelConfig c = w->SalvaConfigCanal();
    c.nome = p.nome;
    c.nrCanal = p.nrCanal;
    const QStringList freqs = TabSetup::frequencyItems();
    const QStringList lines = TabSetup::lineItems();
    for (std::size_t k = 0; k < p.tabs.size() && k < c.abas.size(); ++k) {
        const Wizard::TabPlan &t = p.tabs[k];
        TabSettings::Settings &s = c.abas[k];
        // a text the lists do not hold leaves that choice of the tab as it was
        if (const int f = int(freqs.indexOf(t.freqText)); f >= 0 && f < 9)
            s.freqMax = f;
        if (const int n = int(lines.indexOf(t.linesText)); n >= 0)
            s.nroPontos = n;
        // "16" is taken; "0", "150" or a text that is no number leaves the tab's averages as they
        // were.
        bool ok = false;
        if (const int m = t.averagesText.toInt(&ok); ok && m >= 1 && m <= 100)
            s.medias = m;
        // The unit follows the mode, so both are set together; an unknown mode word leaves both
        // alone.
        if (const std::optional<int> mode = Wizard::modeOf(t.modeWord)) {
            s.norma = *mode;
            s.unidade = TabSetup::unit(*mode, c.unidade);
        }
    }
    w->AbreConfigCanal(c);
    // the trend table names the channel the tabs now belong to
    for (int k = 0; k < int(p.tabs.size()) && k < w->tabCount(); ++k) {
        if (TFrameSinal *f = w->frame(k))
            f->setTrendChannelCaption(tr("Canal") + QLatin1Char(' ') + QString::number(w->NrCanal));
    }
    return true;
}

// All refusals come first, while nothing is changed: no host, acquisition running, no proper data
// folder, windows that will not close. Only then is the wizard hidden and the plan built; the
// result is that of saving the configuration.
bool TFrmWizard::BtnOKWizardClick()
{
    if (!m_host)
        return false;
    if (m_host->adquirindo()) {
        message(tr("O ZUNO está Adquirindo"));
        return false;
    }
    const QString selected = m_host->selectedDataFolder();
    // The base folder itself does not count as a data folder. Cleaning the paths and ignoring case
    // makes "C:/Dados/" and "c:/dados" the same.
    if (selected.isEmpty()
        || QDir::cleanPath(selected).compare(QDir::cleanPath(m_host->diretorioBase()), Qt::CaseInsensitive) == 0) {
        m_host->showDataTree();
        message(tr("Defina um Diretório de Dados") + QLatin1Char('\n') + tr("ou um Diretório Base"));
        return false;
    }
    if (!m_host->closeChannelWindows(false)) {
        message(tr("Não foi possível fechar as janelas de leitura."));
        return false;
    }
    // Stays set while the windows are built and is cleared after the loop; an early return added
    // in between would leave the host in this state.
    m_host->setAbrindoConfig(true);
    hide();
    // Number of windows configured so far, and so the index of the next one to use. It advances
    // only on success, so a window whose build failed is offered to the next channel.
    int w = 0;
    for (const Wizard::ChannelPlan &p : Wizard::channelsToBuild(m_plan)) {
        if (m_host->channelWindows().size() < w + 1 && !m_host->newChannelWindow())
            continue;
        // Channel 3 or 4 asks for four channels, 5 and above for eight; channels 1 and 2 leave the
        // host's number as it is.
        if (p.nrCanal - 1 >= 2)
            m_host->setNumeroCanais(p.nrCanal - 1 >= 4 ? 8 : 4);
        // Read again on each pass, since a window may just have been added.
        const QList<TFrmCanal *> windows = m_host->channelWindows();
        if (w < windows.size() && buildChannel(windows.at(w), p))
            ++w;
    }
    m_host->setAbrindoConfig(false);
    m_host->organizeWindows();
    return m_host->saveConfigAs(ui->EditNomeConfigWizard->text() + QStringLiteral(".CFG9"));
}
