/*
 * Shows the log held by the route window's runner as a grid whose column 0 folds and unfolds
 * groups of rows. The log itself stays with the runner: log() fetches it anew for each use, and
 * the window keeps only the last path opened by hand and the set of folded rows. refresh()
 * rebuilds the grid from that log, on construction, on the route window's logChanged callback and
 * after a log is loaded by hand. Folding goes through applyCollapsed(), which hides rows and
 * leaves the log untouched.
 */
#include "routes/ui/TFrmLogRota.h"

#include "ui_TFrmLogRota.h"

#include "common/core/StoredPath.h"
#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/RouteFile.h"
#include "routes/core/RouteLog.h"
#include "routes/ui/RouteImages.h"
#include "routes/ui/TfrmRotas.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFrmLogRota *FrmLogRota = nullptr;

namespace {

// The button stays without text here; retranslateExtras() supplies it, so a change of language
// takes the same path as construction.
QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

TFrmLogRota::TFrmLogRota(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmLogRota>())
{
    ui->setupUi(this);
    // Without this flag a parent would embed the widget in itself; with it the widget is a window
    // of its own.
    setWindowFlag(Qt::Window);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto *bar = new QHBoxLayout;
    ToolButtonVerlogRota = toolButton(this, "ToolButtonVerlogRota");
    ToolButtonAbreRota = toolButton(this, "ToolButtonAbreRota");
    ToolButtonExpandir = toolButton(this, "ToolButtonExpandir");
    ToolButtonContrair = toolButton(this, "ToolButtonContrair");
    for (QToolButton *b : {ToolButtonVerlogRota, ToolButtonAbreRota, ToolButtonExpandir, ToolButtonContrair})
        bar->addWidget(b);
    bar->addStretch(1);
    outer->addLayout(bar);
    StringGridLogRota = new QTableWidget(this);
    StringGridLogRota->setObjectName(QStringLiteral("StringGridLogRota"));
    StringGridLogRota->horizontalHeader()->hide();
    StringGridLogRota->verticalHeader()->hide();
    StringGridLogRota->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outer->addWidget(StringGridLogRota, 1);
    StatusPaneArquivo = new QLabel(this);
    StatusPaneArquivo->setObjectName(QStringLiteral("StatusPaneArquivo"));
    StatusPaneArquivo->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(StatusPaneArquivo);
    retranslateExtras();

    connect(ToolButtonVerlogRota, &QToolButton::clicked, this, &TFrmLogRota::ToolButtonVerlogRotaClick);
    connect(ToolButtonAbreRota, &QToolButton::clicked, this, &TFrmLogRota::ToolButtonAbreRotaClick);
    connect(ToolButtonExpandir, &QToolButton::clicked, this, [this] { expandAll(true); });
    connect(ToolButtonContrair, &QToolButton::clicked, this, [this] { expandAll(false); });
    connect(StringGridLogRota, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { StringGridLogRotaDblClickCell(row); });
    // A click folds only in column 0 and only on the first row of a node that has further rows.
    // For a node with first 3 and last 6, a click on row 3 puts 3 into m_collapsed and rows 4 to 6
    // disappear; the next click takes it out again.
    connect(StringGridLogRota, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != 0 || !log())
            return;
        for (const RouteLog::Node &n : log()->nodes()) {
            if (n.first == row && n.last > n.first) {
                if (m_collapsed.contains(row))
                    m_collapsed.remove(row);
                else
                    m_collapsed.insert(row);
                applyCollapsed();
            }
        }
    });

    FrmLogRota = this;
    // The callback captures this, so the destructor has to withdraw it. It is installed only if
    // the route window exists by now.
    if (frmRotas)
        frmRotas->logChanged = [this] { refresh(); };
    refresh();
}

TFrmLogRota::~TFrmLogRota()
{
    if (frmRotas)
        frmRotas->logChanged = nullptr;
    // Compared first, so that the registration of another instance is not wiped.
    if (FrmLogRota == this)
        FrmLogRota = nullptr;
}

RouteLog *TFrmLogRota::log() const
{
    return frmRotas ? &frmRotas->runner().log() : nullptr;
}

void TFrmLogRota::refresh()
{
    const RouteLog *l = log();
    QTableWidget *g = StringGridLogRota;
    // clear() drops the items but keeps the dimensions, hence the counts set in both branches. The
    // folded rows are forgotten because their numbers belonged to the former content.
    g->clear();
    m_collapsed.clear();
    if (!l) {
        g->setRowCount(2);
        g->setColumnCount(2);
        return;
    }
    g->setRowCount(l->rowCount());
    g->setColumnCount(l->columnCount());
    // Column 0 is reserved for the fold marks, so texts start at 1. Note the argument order:
    // cell() takes column then row, setItem() row then column.
    for (int r = 0; r < l->rowCount(); ++r)
        for (int c = 1; c < l->columnCount(); ++c)
            if (const QString t = l->cell(c, r); !t.isEmpty())
                g->setItem(r, c, new QTableWidgetItem(t));
    // An image may fall on a cell without text, which got no item above; one is then created to
    // carry the icon.
    for (const RouteLog::Image &i : l->images()) {
        QTableWidgetItem *item = g->item(i.row, i.column);
        if (!item) {
            item = new QTableWidgetItem;
            g->setItem(i.row, i.column, item);
        }
        item->setIcon(RouteImages::icon(i.image));
    }
    for (const RouteLog::Node &n : l->nodes())
        if (n.last > n.first)
            g->setItem(n.first, 0, new QTableWidgetItem(QStringLiteral("-")));
    // The fixed width comes second, since resizing to the contents would overwrite it.
    g->resizeColumnsToContents();
    g->setColumnWidth(0, 20);
    if (frmRotas && frmRotas->runner().isOpen())
        StatusPaneArquivo->setText(QFileInfo(frmRotas->runner().routePath()).fileName());
    else if (!m_openedLog.isEmpty())
        StatusPaneArquivo->setText(QFileInfo(m_openedLog).fileName());
    else
        StatusPaneArquivo->clear();
}

void TFrmLogRota::applyCollapsed()
{
    const RouteLog *l = log();
    if (!l)
        return;
    // Visibility is set for each node, not just the one clicked, so rows of nodes that have left
    // the set come back too. The first row stays visible, as its mark is what unfolds the node;
    // nodes of a single row have no mark item, hence the null check.
    for (const RouteLog::Node &n : l->nodes()) {
        const bool collapsed = m_collapsed.contains(n.first);
        for (int r = n.first + 1; r <= n.last; ++r)
            StringGridLogRota->setRowHidden(r, collapsed);
        if (QTableWidgetItem *i = StringGridLogRota->item(n.first, 0))
            i->setText(collapsed ? QStringLiteral("+") : QStringLiteral("-"));
    }
}

void TFrmLogRota::expandAll(bool expand)
{
    m_collapsed.clear();
    if (!expand && log())
        for (const RouteLog::Node &n : log()->nodes())
            if (n.last > n.first)
                m_collapsed.insert(n.first);
    applyCollapsed();
}

void TFrmLogRota::ToolButtonVerlogRotaClick()
{
    if (!frmRotas)
        return;
    using B = Prompter::Button;
    Prompter &p = Prompter::instance();
    if (frmRotas->runner().isOpen()) {
        if (p.question(tr("Confirmação"), tr("Arquivo de rota já está aberto") + QLatin1Char('\r') + tr("Fechar Arquivo?"),
                       {B::Yes, B::No}, B::No)
            != B::Yes)
            return;
    }
    const MainStateView *s = MainStateView::instance();
    const QString file = p.openFileName(tr("Relatório de Rota"), s ? s->diretorioBase() : QString(),
                                        tr("Relatório de Rota") + QStringLiteral(" (*.LogRota8 *.logrota8)"));
    if (file.isEmpty())
        return;
    // The open route is closed first, so that its next save cannot write into this log.
    if (frmRotas->runner().isOpen())
        frmRotas->BitBtnFechaRotaClick();
    // Set before refresh(), which takes the file name for the status line from here when no route
    // is open.
    m_openedLog = file;
    QString why;
    frmRotas->runner().log().load(file, &why);
    refresh();
    if (!why.isEmpty())
        RouteHost::instance().message(why);
}

void TFrmLogRota::ToolButtonAbreRotaClick()
{
    if (m_openedLog.isEmpty() || !frmRotas)
        return;
    const QString route = RouteFile::routePathOf(m_openedLog);
    m_openedLog = route;
    frmRotas->AbreRota(StoredPath::findExisting(route));
}

void TFrmLogRota::StringGridLogRotaDblClickCell(int row)
{
    const RouteLog *l = log();
    if (!l || row <= 0)
        return;
    const QString folder = l->folderOfRow(row);
    if (folder.isEmpty())
        return;
    const MainStateView *s = MainStateView::instance();
    const QString base = s ? s->diretorioBase() : QString();
    // The folder text comes from the log and is resolved against the base folder; if that is
    // refused, the user sees the reason and nothing is opened.
    const StoredPath::Inside at = StoredPath::resolveInside(base, folder);
    if (!at.ok()) {
        RouteHost::instance().message(at.refusal);
        return;
    }
    FileBrowserLink::instance().showFolder(at.path);
}

void TFrmLogRota::retranslateExtras()
{
    ToolButtonVerlogRota->setText(tr("Abre Relatório de Rota"));
    ToolButtonAbreRota->setText(tr("Abre essa Rota"));
    ToolButtonExpandir->setText(tr("Expandir tudo"));
    ToolButtonContrair->setText(tr("Contrair tudo"));
}

void TFrmLogRota::changeEvent(QEvent *event)
{
    // The form's own retranslateUi() does not know the buttons built by hand, so they need the
    // second call.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateExtras();
    }
    QWidget::changeEvent(event);
}
