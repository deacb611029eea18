/*
 * Searches a bearing database by maker and part of a model name, lists the matches and shows the
 * four frequencies of the current one. CarregaRolamentos has to load a file first; BuscaRol then
 * fills the table model and selects the first match, and MostraRolamento copies the current row
 * into RolSelected and announces it by signal. Other windows can borrow the panel through
 * attachTo, which moves this same widget, so its search and selection travel with it.
 */
#include "channels/ui/BearingSearchPanel.h"

#include "common/core/Codecs.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

// The rows of a search: maker, model, element count and, in hidden columns 3 to 6, the codes.
class BearingResultModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    std::vector<BearingDatabase::Row> rows;
    QStringList headers{QStringLiteral("Fabricante"), QStringLiteral("Modelo"), QStringLiteral("Elem Nr.")};

    void reset(std::vector<BearingDatabase::Row> r)
    {
        // The rows are swapped between the begin and end calls so that the view drops its old
        // indexes, including the current one, instead of using them on the new vector.
        beginResetModel();
        rows = std::move(r);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    // Three visible columns plus four codes: data() maps column 3 to codes[0] and column 6 to
    // codes[3], so this count must not outgrow the codes.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        const BearingDatabase::Row &r = rows[std::size_t(index.row())];
        switch (index.column()) {
        case 0: return r.maker;
        case 1: return r.model;
        case 2: return BearingDatabase::elementsText(r.elements);
        default: return r.codes[std::size_t(index.column() - 3)];
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // There are only three header texts, so columns 3 to 6 fall through to the base class.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section < headers.size())
            return headers[section];
        return QAbstractTableModel::headerData(section, o, role);
    }
};

// The parent given here is remembered as the home to which attachTo returns the panel.
BearingSearchPanel::BearingSearchPanel(QWidget *parent) : QFrame(parent), m_home(parent)
{
    setObjectName(QStringLiteral("PanelBaseRol"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    ComboBoxRol = new QComboBox(this);
    ComboBoxRol->setObjectName(QStringLiteral("ComboBoxRol"));
    LabelBuscarol = new QLabel(this);
    LabelBuscarol->setObjectName(QStringLiteral("LabelBuscarol"));
    btnEditBuscaRol = new QLineEdit(this);
    btnEditBuscaRol->setObjectName(QStringLiteral("btnEditBuscaRol"));
    QAction *go = btnEditBuscaRol->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                             QLineEdit::TrailingPosition);
    go->setObjectName(QStringLiteral("btnEditBuscaRolButton"));
    LabelRolFound = new QLabel(this);
    LabelRolFound->setObjectName(QStringLiteral("LabelRolFound"));
    GridBuscaRol = new QTableView(this);
    GridBuscaRol->setObjectName(QStringLiteral("GridBuscaRol"));
    m_model = new BearingResultModel(this);
    // The model must be set before the selection connection below, because setModel gives the view
    // a new selection model.
    GridBuscaRol->setModel(m_model);
    GridBuscaRol->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridBuscaRol->setSelectionMode(QAbstractItemView::SingleSelection);
    GridBuscaRol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBuscaRol->verticalHeader()->hide();
    GridBuscaRol->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    for (int c = 3; c < 7; ++c)
        GridBuscaRol->setColumnHidden(c, true);
    lay->addWidget(ComboBoxRol);
    lay->addWidget(LabelBuscarol);
    lay->addWidget(btnEditBuscaRol);
    lay->addWidget(LabelRolFound);
    lay->addWidget(GridBuscaRol, 1);
    auto *panes = new QGridLayout;
    auto pane = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFrameShape(QFrame::StyledPanel);
        return l;
    };
    StatusPaneFTF = pane("StatusPaneFTF");
    StatusPaneBSF = pane("StatusPaneBSF");
    StatusPaneBPFO = pane("StatusPaneBPFO");
    StatusPaneBPFI = pane("StatusPaneBPFI");
    StatusPaneMarcaBusca = pane("StatusPaneMarcaBusca");
    StatusPaneNrBusca = pane("StatusPaneNrBusca");
    panes->addWidget(StatusPaneFTF, 0, 0);
    panes->addWidget(StatusPaneBSF, 0, 1);
    panes->addWidget(StatusPaneBPFO, 1, 0);
    panes->addWidget(StatusPaneBPFI, 1, 1);
    panes->addWidget(StatusPaneMarcaBusca, 2, 0);
    panes->addWidget(StatusPaneNrBusca, 2, 1);
    lay->addLayout(panes);
    resize(300, 420);
    // A fixed width: lent to a window it takes a column of its own beside the charts.
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    retranslate();

    connect(go, &QAction::triggered, this, &BearingSearchPanel::BuscaRol);
    connect(btnEditBuscaRol, &QLineEdit::returnPressed, this, &BearingSearchPanel::BuscaRol);
    // Choosing another maker repeats the search at once, but only when there is text to search
    // for.
    connect(ComboBoxRol, &QComboBox::currentIndexChanged, this, [this] {
        if (!btnEditBuscaRol->text().isEmpty())
            BuscaRol();
    });
    // Both signals are needed: currentChanged follows the keyboard and code, while clicked also
    // covers a click on the row that is already current. One click may therefore show the same row
    // twice.
    connect(GridBuscaRol, &QTableView::clicked, this, &BearingSearchPanel::MostraRolamento);
    connect(GridBuscaRol->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BearingSearchPanel::MostraRolamento);
}

BearingSearchPanel::~BearingSearchPanel() = default;

void BearingSearchPanel::retranslate()
{
    ComboBoxRol->setToolTip(tr("Escolha o Fabricante"));
    btnEditBuscaRol->setToolTip(tr("Digite Parte do nome do Rolamentos"));
    StatusPaneFTF->setToolTip(tr("Frequencia da Gaiola"));
    StatusPaneBSF->setToolTip(tr("Frequencia dos Elementos"));
    StatusPaneBPFO->setToolTip(tr("Frequencia da Pista Externa"));
    StatusPaneBPFI->setToolTip(tr("Frequencia da Pista Interna"));
    // The edit is disabled only while BuscaRol runs, so a language change at that moment leaves
    // the "searching" label in place.
    if (LabelBuscarol->text().isEmpty() || btnEditBuscaRol->isEnabled())
        LabelBuscarol->setText(tr("Busca por"));
    LabelRolFound->setText(QString::number(m_found) + QLatin1Char(' ') + tr("Rol Encontrados"));
}

void BearingSearchPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

// Empties only the four frequency panes; BuscaRol clears the other two itself.
void BearingSearchPanel::clearPanes()
{
    for (QLabel *l : {StatusPaneFTF, StatusPaneBSF, StatusPaneBPFO, StatusPaneBPFI})
        l->clear();
}

namespace {
QStringList headersOf(bool english)
{
    return english ? QStringList{QStringLiteral("Manufac"), QStringLiteral("Model"), QStringLiteral("Nr_Elem")}
                   : QStringList{QStringLiteral("Fabricante"), QStringLiteral("Modelo"), QStringLiteral("Elem Nr.")};
}
QString allOf(bool english) { return english ? QStringLiteral("ALL") : QStringLiteral("Todos"); }
} // namespace

void BearingSearchPanel::setEnglish(bool english)
{
    if (english == m_english)
        return;
    const QString before = allOf(m_english);
    m_english = english;
    m_model->headers = headersOf(english);
    emit m_model->headerDataChanged(Qt::Horizontal, 0, int(m_model->headers.size()) - 1);
    if (ComboBoxRol->count() > 0 && ComboBoxRol->itemText(0).startsWith(before))
        ComboBoxRol->setItemText(0, allOf(english) + ComboBoxRol->itemText(0).mid(before.size()));
}

bool BearingSearchPanel::CarregaRolamentos(const QString &path, bool english)
{
    m_english = english;
    m_path = path;
    m_model->headers = headersOf(english);
    m_model->reset({});
    for (int c = 3; c < 7; ++c)
        GridBuscaRol->setColumnHidden(c, true);
    clearPanes();
    const QString all = allOf(english);
    const bool ok = !path.isEmpty() && m_db.load(path);
    {
        // Without the blocker, refilling the list would change the current index and start a
        // search in the middle of loading if the edit holds text.
        const QSignalBlocker block(ComboBoxRol);
        ComboBoxRol->clear();
        ComboBoxRol->addItems(ok ? m_db.makerItems(all) : QStringList{all + QStringLiteral(" (0)")});
        ComboBoxRol->setCurrentIndex(0);
    }
    GridBuscaRol->resizeColumnsToContents();
    emit searchAvailable(ok);
    if (!ok)
        emit message(tr("Arquivo de Rolamentos não encontrado!"));
    return ok;
}

// Only fills in the text; the search waits for Return, the button, a maker change or a call to
// BuscaRol.
void BearingSearchPanel::setSearchText(const QString &text)
{
    btnEditBuscaRol->setText(text);
}

void BearingSearchPanel::BuscaRol()
{
    // Text that normalises to nothing leaves the previous results and panes as they are.
    if (BearingDatabase::normalise(btnEditBuscaRol->text()).isEmpty())
        return;
    m_model->reset({});
    clearPanes();
    m_found = 0;
    LabelRolFound->setText(QStringLiteral("0 ") + tr("Rol Encontrados"));
    // The file must still exist although its data is already loaded, so a file removed after
    // loading ends the search with the message and an empty table.
    const bool exists = m_db.isLoaded() && QFileInfo::exists(m_path);
    emit searchAvailable(exists);
    if (!exists) {
        emit message(tr("Arquivo de Rolamentos não encontrado!"));
    } else {
        btnEditBuscaRol->setEnabled(false);
        LabelBuscarol->setText(tr("Buscando"));
        const QString key = BearingDatabase::makerKeyOfItem(ComboBoxRol->currentIndex(), ComboBoxRol->currentText());
        // The rows are placed in one step: the grid paints once, not once per match.
        m_model->reset(m_db.search(btnEditBuscaRol->text(), key));
        m_found = m_model->rowCount();
    }
    StatusPaneMarcaBusca->clear();
    StatusPaneNrBusca->clear();
    btnEditBuscaRol->setEnabled(true);
    LabelBuscarol->setText(tr("Busca por"));
    LabelRolFound->setText(QString::number(m_found) + QLatin1Char(' ') + tr("Rol Encontrados"));
    GridBuscaRol->resizeColumnsToContents();
    // Making the first match current already triggers MostraRolamento through currentChanged. The
    // direct call below repeats it, and does nothing when no row was found because the current
    // index is then invalid.
    if (m_found > 0)
        GridBuscaRol->setCurrentIndex(m_model->index(0, 1));
    MostraRolamento();
}

void BearingSearchPanel::MostraRolamento()
{
    const QModelIndex at = GridBuscaRol->currentIndex();
    // Returning here keeps the earlier RolSelected and sends no signal, so an empty search does
    // not discard the last bearing chosen.
    if (!at.isValid() || at.row() >= int(m_model->rows.size()) || at.data().toString().isEmpty())
        return;
    RolSelected = BearingDatabase::toRol(m_model->rows[std::size_t(at.row())]);
    // The stored figures are in thousandths: 3585 is handed to FormataValor as 3.585.
    StatusPaneFTF->setText(QStringLiteral("FTF = ") + FormataValor(float(RolSelected.FTF) / 1000.0f));
    StatusPaneBSF->setText(QStringLiteral("BSF = ") + FormataValor(float(RolSelected.BSF) / 1000.0f));
    StatusPaneBPFO->setText(QStringLiteral("BPFO = ") + FormataValor(float(RolSelected.BPFO) / 1000.0f));
    StatusPaneBPFI->setText(QStringLiteral("BPFI = ") + FormataValor(float(RolSelected.BPFI) / 1000.0f));
    emit rolSelectedChanged();
}

void BearingSearchPanel::attachTo(QWidget *window, QBoxLayout *dock)
{
    m_window = window;
    // A null window means the loan is over: the panel goes back to its first parent and stays
    // hidden.
    if (!window) {
        setParent(m_home);   // leaves the window's layout too
        hide();
        return;
    }
    if (dock)
        dock->addWidget(this);   // the widget that holds the dock becomes the parent
    else
        setParent(window);
    // Qt hides a widget when setParent changes its parent, so it has to be shown again; raise
    // matters when there is no dock and the panel lies over the window's other children.
    show();
    raise();
}
