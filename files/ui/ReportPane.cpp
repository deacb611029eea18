/*
 * Builds the widgets that choose, run, show, print and export a measurement report, and hangs them
 * on the browser widget it is given. A run copies the options, walks the source folders with a Run
 * on the calling thread and fills either the model behind the grid or a temporary one that is
 * written to a spreadsheet. The run's tick callback processes events, so the window stays usable
 * and other slots can be entered in the middle of a run; m_running and m_cancel are what those
 * slots and the run share. Clicks on finished rows lead back through the row's stored
 * configuration path to the reading it came from. Copy, save, preview and print work on the grid's
 * model, not on the last spreadsheet.
 */
#include "files/ui/ReportPane.h"

#include "common/core/StoredPath.h"
#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/grid/GridExport.h"
#include "platform/core/grid/GridXlsx.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace HistReport;

namespace {

// One opener shared by all panes, created empty on first use. While it is empty,
// CriaRelatorioClick hands the finished spreadsheet to the desktop instead.
ReportPane::Opener &opener()
{
    static ReportPane::Opener o;
    return o;
}

// Pictures of the small image list the report uses: 4, 5, 6 units (g, m/s2, mm/s), 20 satisfactory,
// 21 alarm 1, 22 alarm 2.
QIcon reportImage(int index)
{
    // Icons are asked for again at each repaint of a cell, so each one is drawn once and kept by
    // index. An unknown index returns an empty icon from the switch and is not cached.
    static QHash<int, QIcon> cache;
    if (const auto it = cache.constFind(index); it != cache.constEnd())
        return *it;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is turned into an icon; a pixmap must
        // not be copied while a painter is still active on it.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QColor colour;
        QString letter;
        switch (index) {
        case 4: colour = QColor(0x80, 0x40, 0xc0); letter = QStringLiteral("g"); break;
        case 5: colour = QColor(0x20, 0x80, 0x80); letter = QStringLiteral("a"); break;
        case 6: colour = QColor(0x20, 0x60, 0xd0); letter = QStringLiteral("v"); break;
        case 20: colour = QColor(0x20, 0xa0, 0x20); break;
        case 21: colour = QColor(0xe0, 0xc0, 0x00); break;
        case 22: colour = QColor(0xd0, 0x20, 0x20); break;
        default: return QIcon();
        }
        p.setPen(colour.darker(150));
        p.setBrush(colour);
        // Without a letter the picture is a plain disc (20 to 22); with one it is a rounded square
        // carrying the letter in white (4 to 6).
        if (letter.isEmpty()) {
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        } else {
            p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
            p.setPen(Qt::white);
            QFont f = p.font();
            f.setPixelSize(11);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, letter);
        }
    }
    QIcon icon(pixmap);
    cache.insert(index, icon);
    return icon;
}

} // namespace

// The report rows as the grid shows them: the colour role as the text colour, the image role as
// the cell's picture.
class ReportGridModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Translates two view roles into the report's own roles and passes the others on. The colour
    // role is read as 0xRRGGBB, so 0xD02020 gives an opaque red. A cell that lacks a colour or an
    // image gets an invalid variant, which leaves the view at its default text colour or without a
    // picture.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::ForegroundRole) {
            const QVariant c = QIdentityProxyModel::data(index, GridRoles::TextColourRole);
            return c.isValid() ? QVariant(QColor::fromRgb(QRgb(0xFF000000u | c.toUInt()))) : QVariant();
        }
        if (role == Qt::DecorationRole) {
            const QVariant i = QIdentityProxyModel::data(index, GridRoles::ImageRole);
            return i.isValid() ? QVariant(reportImage(i.toInt())) : QVariant();
        }
        return QIdentityProxyModel::data(index, role);
    }
    // Editing is masked out here as well as in the view's edit triggers, so the cells stay
    // read-only whatever the source model reports.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
    }
};

// Passing an empty function goes back to opening files through the desktop.
void ReportPane::setOpener(Opener o) { opener() = std::move(o); }

// The order matters. The model must exist before buildGrid makes it the proxy's source, and
// retranslate touches widgets from all three build steps. cmbxReportChange is called by hand
// because the combo box got its index before its signal was connected. The model is reset after
// buildGrid has connected the handler that hides the configuration column, and the event filter
// comes last so that a language change cannot reach half-built widgets.
ReportPane::ReportPane(QWidget *browser) : QObject(browser), m_browser(browser)
{
    m_model = new ReportTableModel(this);
    buildOptions(browser);
    buildSide(browser);
    buildGrid(browser);
    retranslate();
    cmbxReportChange();
    m_model->reset(columnCount(Kind::Padrao2), QString());
    browser->installEventFilter(this);
}

// The pane is a plain QObject and receives no change events itself, so it listens to the
// browser's. The event is passed on, not consumed, and the browser still handles it.
bool ReportPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_browser && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

ReportPane::~ReportPane() = default;

// Applies until the next run into the grid, which sets the font from the settings again when a
// settings store exists.
void ReportPane::fitGridFont(const QFont &font)
{
    m_view->setFont(font);
    m_view->resizeColumnsToContents();
}

void ReportPane::buildOptions(QWidget *browser)
{
    auto *button = new QToolButton(browser);
    button->setObjectName(QStringLiteral("ControlDropDownArquivos"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_options = button;

    // A popup window closes by itself on a click outside it, so no code here has to hide it.
    m_panel = new QFrame(browser, Qt::Popup);
    m_panel->setObjectName(QStringLiteral("PanelOpcoesRelatorio"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    auto *outer = new QVBoxLayout(m_panel);
    auto *group = new QGroupBox(m_panel);
    group->setObjectName(QStringLiteral("GroupBoxOpcoes"));
    m_optionsGroup = group;
    outer->addWidget(group);
    auto *v = new QVBoxLayout(group);
    m_kind = new QComboBox(group);
    m_kind->setObjectName(QStringLiteral("cmbxReport"));
    // The items start empty and retranslate fills in their captions. An item's index is used as
    // the Kind value, so the order must not be changed by sorting or inserting.
    for (int k = 0; k < KindCount; ++k)
        m_kind->addItem(QString());
    // Adding the first item selects it; going back to -1 marks that no kind has been chosen yet,
    // which ControlDropDownArquivosDropDown looks for.
    m_kind->setCurrentIndex(-1);
    v->addWidget(m_kind);
    auto check = [&](const char *name, bool on) {
        auto *c = new QCheckBox(group);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        v->addWidget(c);
        return c;
    };
    m_niveis = check("CheckBoxIncluiNiveis", true);
    m_soMaqAla = check("CheckBoxSoMaqAla", false);
    m_apenasAla = check("CheckApenasAla", false);
    m_ultima = check("CheckBoxUltimaMedida", false);
    auto *types = new QHBoxLayout;
    v->addLayout(types);
    m_acel = check("CheckBoxAcel", true);
    m_vel = check("CheckBoxVel", true);
    m_env = check("CheckBoxEnv", true);
    // check() has already put these three in the vertical layout. Adding them to the row layout
    // moves them there, so they stand side by side.
    for (QCheckBox *c : {m_acel, m_vel, m_env})
        types->addWidget(c);
    m_usarDir = new QRadioButton(group);
    m_usarDir->setObjectName(QStringLiteral("RdBtnUsarDir"));
    m_usarDir->setChecked(true);
    m_usarLista = new QRadioButton(group);
    m_usarLista->setObjectName(QStringLiteral("RdBtnUsarLista"));
    v->addWidget(m_usarDir);
    v->addWidget(m_usarLista);
    // The label is handed back through a reference because its text is set later, in retranslate.
    // Both dates start at today, so an untouched range covers just the current day.
    auto date = [&](const char *name, const char *labelName, QLabel *&label) {
        auto *row = new QHBoxLayout;
        label = new QLabel(group);
        label->setObjectName(QString::fromLatin1(labelName));
        auto *d = new QDateEdit(QDate::currentDate(), group);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        row->addWidget(label);
        row->addWidget(d, 1);
        v->addLayout(row);
        return d;
    };
    m_inicio = date("PickerInicio", "LabelInicio", m_labelInicio);
    m_fim = date("PickerFim", "LabelFim", m_labelFim);
    // The buttons are checkable, which means a click flips their state before the slot runs.
    // setTargetsRunning then puts that state right, so each way out of a started click has to go
    // through it.
    auto target = [&](const char *name) {
        auto *b = new QPushButton(group);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        v->addWidget(b);
        return b;
    };
    m_excel = target("btnExpExcel");
    m_calc = target("BtnExpCalc");
    m_abaixo = target("BtnVerAbaixo");

    // The size is settled before the popup is shown. Its position is given in screen coordinates,
    // at the lower left corner of the button, because a popup is a top-level window.
    connect(button, &QToolButton::clicked, this, [this] {
        ControlDropDownArquivosDropDown();
        m_panel->adjustSize();
        m_panel->move(m_options->mapToGlobal(QPoint(0, m_options->height())));
        m_panel->show();
    });
    connect(m_kind, &QComboBox::currentIndexChanged, this, &ReportPane::cmbxReportChange);
    // Connected to clicked, not toggled, so the slot answers the user and not the setChecked calls
    // made in cmbxReportChange.
    connect(m_apenasAla, &QCheckBox::clicked, this, &ReportPane::CheckApenasAlaClick);
    // toggled also fires when the other radio button takes over, so this one connection both shows
    // and hides the folder list.
    connect(m_usarLista, &QRadioButton::toggled, this, &ReportPane::RdBtnUsarListaClick);
    connect(m_excel, &QPushButton::clicked, this, [this] { CriaRelatorioClick(Target::Excel); });
    connect(m_calc, &QPushButton::clicked, this, [this] { CriaRelatorioClick(Target::Calc); });
    connect(m_abaixo, &QPushButton::clicked, this, [this] { CriaRelatorioClick(Target::Grid); });
}

void ReportPane::buildSide(QWidget *browser)
{
    m_side = new QWidget(browser);
    m_side->setObjectName(QStringLiteral("PanelRelatorioLateral"));
    auto *h = new QHBoxLayout(m_side);
    h->setContentsMargins(0, 0, 0, 0);
    auto *stats = new QWidget(m_side);
    stats->setObjectName(QStringLiteral("PanelEstatistica"));
    auto *sv = new QVBoxLayout(stats);
    sv->setContentsMargins(0, 0, 0, 0);
    m_chart = new RChart(stats);
    m_chart->setObjectName(QStringLiteral("RChartCresce"));
    m_chart->setMouseAction(RChart::MouseAction::None);
    m_chart->setYDecimals(0);
    m_chart->xAxis->setTicks(false);
    m_chart->xAxis->setTickLabels(false);
    m_legend = new QLabel(stats);
    m_legend->setObjectName(QStringLiteral("LegendaCresce"));
    sv->addWidget(m_chart, 1);
    sv->addWidget(m_legend);
    h->addWidget(stats, 1);

    m_listPanel = new QFrame(m_side);
    m_listPanel->setObjectName(QStringLiteral("PanelRelDir"));
    auto *lv = new QVBoxLayout(m_listPanel);
    lv->setContentsMargins(0, 0, 0, 0);
    m_list = new QPlainTextEdit(m_listPanel);
    m_list->setObjectName(QStringLiteral("MemoListaDir"));
    m_list->setLineWrapMode(QPlainTextEdit::NoWrap);
    lv->addWidget(m_list);
    h->addWidget(m_listPanel, 1);
    // The hidden list and the width of 320 match the initial choice of the folder option;
    // RdBtnUsarListaClick switches the two together.
    m_listPanel->hide();
    m_side->setFixedWidth(320);
    // Draws the chart without data. It has to come after the chart and its legend label have been
    // created.
    MontaGraficoEstatistica({});
}

void ReportPane::buildGrid(QWidget *browser)
{
    m_grid = new QWidget(browser);
    m_grid->setObjectName(QStringLiteral("PanelRelatorioGrade"));
    auto *v = new QVBoxLayout(m_grid);
    v->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new QWidget(m_grid);
    m_toolBar->setObjectName(QStringLiteral("ToolBarRelatorio"));
    auto *tb = new QHBoxLayout(m_toolBar);
    tb->setContentsMargins(0, 0, 0, 0);
    // Parent and layout are parameters because the same helper makes buttons for the tool bar and,
    // further down, for the print panel.
    auto tool = [&](const char *name, QWidget *parent, QBoxLayout *into) {
        auto *b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        into->addWidget(b);
        return b;
    };
    m_copyRel = tool("ButtonCopyRel", m_toolBar, tb);
    connect(m_copyRel, &QToolButton::clicked, this, &ReportPane::ButtonCopyRelClick);
    m_salvaExcel = tool("ButtonSalvaExcel", m_toolBar, tb);
    connect(m_salvaExcel, &QToolButton::clicked, this, &ReportPane::ButtonSalvaExcelClick);
    m_salvaHtml = tool("ButtonSalvaHtml", m_toolBar, tb);
    connect(m_salvaHtml, &QToolButton::clicked, this, &ReportPane::ButtonSalvaHtmlClick);
    m_printToggle = tool("ButtonPanelPrint", m_toolBar, tb);
    m_printToggle->setCheckable(true);
    connect(m_printToggle, &QToolButton::clicked, this, &ReportPane::ButtonPanelPrintClick);
    tb->addStretch(1);
    v->addWidget(m_toolBar);
    // Stays hidden until a run into the grid has ended, since its actions work on the grid's rows.
    m_toolBar->hide();

    m_printPanel = new QFrame(m_grid);
    m_printPanel->setObjectName(QStringLiteral("PanelImpressao"));
    auto *pp = new QHBoxLayout(m_printPanel);
    pp->setContentsMargins(0, 0, 0, 0);
    auto radio = [&](const char *name) {
        auto *r = new QRadioButton(m_printPanel);
        r->setObjectName(QString::fromLatin1(name));
        pp->addWidget(r);
        return r;
    };
    auto box = [&](const char *name, bool on) {
        auto *c = new QCheckBox(m_printPanel);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        pp->addWidget(c);
        return c;
    };
    // Radio buttons with the same parent exclude each other, so these two need no button group.
    m_paisagem = radio("RdBtnPaisagem");
    m_retrato = radio("RdBtnRetrato");
    m_paisagem->setChecked(true);
    m_hora = box("CheckBoxHora", true);
    m_data = box("CheckBoxData", true);
    m_paginas = box("CheckBoxNumPaginas", true);
    m_borda = box("CheckBoxBorda", false);
    m_ajustar = box("CheckBoxAjustar", true);
    m_centrado = box("CheckBoxCentrado", false);
    m_preview = tool("ButtonPreview", m_printPanel, pp);
    connect(m_preview, &QToolButton::clicked, this, &ReportPane::ButtonPreviewClick);
    m_imprimir = tool("ButtonImprimir", m_printPanel, pp);
    connect(m_imprimir, &QToolButton::clicked, this, &ReportPane::ButtonImprimirClick);
    pp->addStretch(1);
    v->addWidget(m_printPanel);
    m_printPanel->hide();

    m_view = new QTableView(m_grid);
    m_view->setObjectName(QStringLiteral("GridRelatorio"));
    // An identity proxy keeps row and column numbers unchanged. That is why the slots below can
    // use the view's row and column directly on m_model.
    m_gridModel = new ReportGridModel(this);
    m_gridModel->setSourceModel(m_model);
    m_view->setModel(m_gridModel);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    // Row height is the text height plus 6 pixels, so a font 15 pixels high gives rows of 21.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    // A contiguous selection is one rectangle, which ButtonCopyRelClick relies on when it reduces
    // the selection to its outer rows and columns.
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    v->addWidget(m_view, 1);
    connect(m_view, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { GridRelatorioDblClickCell(i.row(), i.column()); });
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex &i) { GridRelatorioClickCell(i.row(), i.column()); });
    // Lets the keyboard choose a row as a click does. The test against m_clickedRow skips a row
    // that was already handled. The connection must follow setModel, because that call gives the
    // view a new selection model.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &now, const QModelIndex &) {
                if (now.isValid() && now.row() != m_clickedRow)
                    GridRelatorioClickCell(now.row(), now.column());
            });
    // The configuration column can sit at a different place for another kind of report. If it
    // moves from 4 to 7, say, column 4 now holds data and must be shown again, hence the loop over
    // the columns before it.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_view->setColumnHidden(m_model->configColumn(), true);
        for (int c = 0; c < m_model->configColumn(); ++c)
            m_view->setColumnHidden(c, false);
    });
}

void ReportPane::retranslate()
{
    // m_options is created as a QToolButton in buildOptions, so the static cast holds as long as
    // that stays so.
    auto *button = static_cast<QToolButton *>(m_options);
    button->setText(tr("Relatório"));
    m_optionsGroup->setTitle(tr("Opções"));
    for (int k = 0; k < KindCount; ++k)
        m_kind->setItemText(k, kindCaption(Kind(k)));
    m_niveis->setText(tr("Incluir níveis de alarmes"));
    m_soMaqAla->setText(tr("Só Máquinas Alarmadas"));
    m_apenasAla->setText(tr("Só parâmetros alarmados"));
    m_ultima->setText(tr("Apenas última medida"));
    m_acel->setText(tr("Aceleração"));
    m_vel->setText(tr("Velocidade"));
    m_env->setText(tr("Envelope"));
    m_usarDir->setText(tr("Usar Diretório"));
    m_usarLista->setText(tr("Usar Lista Rota"));
    m_labelInicio->setText(tr("Data Início"));
    m_labelFim->setText(tr("Data Fim"));
    // The captions are kept apart from the buttons because one button reads "Cancelar" during a
    // run. If the language changes then, the new texts wait here until setTargetsRunning puts them
    // on the buttons.
    m_excelCaption = tr("Exportar para Excel");
    m_calcCaption = tr("Exportar para Calc");
    m_abaixoCaption = tr("Vizualizar Abaixo");
    if (!m_running) {
        m_excel->setText(m_excelCaption);
        m_calc->setText(m_calcCaption);
        m_abaixo->setText(m_abaixoCaption);
    }
    m_copyRel->setText(tr("Copia Seleção"));
    m_salvaExcel->setText(tr("Salvar para planilha"));
    m_salvaHtml->setText(tr("Salvar para HTML"));
    m_printToggle->setText(tr("Impressão"));
    m_paisagem->setText(tr("Paisagem"));
    m_retrato->setText(tr("Retrato"));
    m_hora->setText(tr("Hora"));
    m_data->setText(tr("Data"));
    m_paginas->setText(tr("Numero de Páginas"));
    m_borda->setText(tr("Borda"));
    m_ajustar->setText(tr("Ajustar à página"));
    m_centrado->setText(tr("Centrado"));
    m_preview->setText(tr("Visualizar"));
    m_imprimir->setText(tr("Imprimir"));
    showStatisticsLegend();
}

void ReportPane::setSourceFolder(const QString &folder) { m_source = folder; }

// One folder per line, trimmed, with blank lines dropped: " A ", an empty line and "B" give the
// two entries A and B.
QStringList ReportPane::reportFolders() const
{
    QStringList out;
    for (const QString &line : m_list->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            out << line.trimmed();
    return out;
}

// Replaces whatever the user typed in the list; nothing is merged.
void ReportPane::setReportFolders(const QStringList &folders)
{
    m_list->setPlainText(folders.join(u'\n'));
}

// A base folder set on the pane wins over the main state's. With neither, the result is empty, and
// callers must cope with that.
QString ReportPane::diretorioBase() const
{
    if (!m_base.isEmpty())
        return m_base;
    if (MainStateView *s = MainStateView::instance())
        return s->diretorioBase();
    return {};
}

// ---- options --------------------------------------------------------------------------------

void ReportPane::ControlDropDownArquivosDropDown()
{
    // The first opening chooses Padrao2; later ones keep the user's choice. Setting the index also
    // runs cmbxReportChange, which enables the boxes that belong to the kind.
    if (m_kind->currentIndex() < 0)
        m_kind->setCurrentIndex(int(Kind::Padrao2));
}

void ReportPane::cmbxReportChange()
{
    // Works on the raw index, and -1 disables all four boxes. Changing from 0 to 2 leaves the
    // levels box enabled but clears and disables the two that belong to 0 alone. The
    // alarmed-machines box is cleared at each change, even where the new kind still offers it.
    const int k = m_kind->currentIndex();
    m_niveis->setEnabled(k == 0 || k == 2);
    m_soMaqAla->setEnabled(k >= 0 && k <= 2);
    m_soMaqAla->setChecked(false);
    m_apenasAla->setEnabled(k == 0);
    m_ultima->setEnabled(k == 0);
    if (k != 0) {
        m_apenasAla->setChecked(false);
        m_ultima->setChecked(false);
    }
}

void ReportPane::CheckApenasAlaClick()
{
    // Showing alarmed parameters only brings alarmed machines only with it. Unticking the first
    // leaves the second as it is.
    if (m_apenasAla->isChecked())
        m_soMaqAla->setChecked(true);
}

void ReportPane::RdBtnUsarListaClick()
{
    const bool list = m_usarLista->isChecked();
    m_listPanel->setVisible(list);
    // The list sits beside the chart, so the panel widens from 320 to 720 to hold both.
    m_side->setFixedWidth(list ? 720 : 320);
}

Options ReportPane::options() const
{
    // Takes a copy, so changes made in the popup during a run do not affect it. A box counts only
    // while enabled: the levels box keeps its tick when a kind disables it, and the isEnabled test
    // is what stops that tick from taking effect. With no kind chosen, index 1 is used.
    Options o;
    o.kind = Kind(std::clamp(m_kind->currentIndex() < 0 ? 1 : m_kind->currentIndex(), 0, KindCount - 1));
    o.incluiNiveis = m_niveis->isChecked() && m_niveis->isEnabled();
    o.soMaqAla = m_soMaqAla->isChecked() && m_soMaqAla->isEnabled();
    o.apenasAla = m_apenasAla->isChecked() && m_apenasAla->isEnabled();
    o.ultimaMedida = m_ultima->isChecked() && m_ultima->isEnabled();
    o.acel = m_acel->isChecked();
    o.vel = m_vel->isChecked();
    o.env = m_env->isChecked();
    o.inicio = m_inicio->date();
    o.fim = m_fim->date();
    return o;
}

// ---- run ------------------------------------------------------------------------------------

void ReportPane::setStatus(const QString &pane, const QString &text)
{
    emit statusChanged(pane, text);
}

void ReportPane::setTargetsRunning(Target target, bool running)
{
    // Both arrays must follow the numeric order of Target, because the running button is found by
    // comparing its position with int(target).
    QPushButton *buttons[] = {m_excel, m_calc, m_abaixo};
    const QString captions[] = {m_excelCaption, m_calcCaption, m_abaixoCaption};
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = buttons[i];
        const bool mine = i == int(target);
        b->setText(running && mine ? tr("Cancelar") : captions[i]);
        // During a run just the button that started it stays enabled, as the way to cancel.
        // Afterwards all three are enabled, unchecked and back to their own captions.
        b->setEnabled(!running || mine);
        b->setChecked(running && mine);
    }
    m_inicio->setEnabled(!running);
    m_fim->setEnabled(!running);
}

void ReportPane::resizeColumns()
{
    // Contents of the first and the last few hundred rows decide: a long report stays quick.
    m_view->horizontalHeader()->setResizeContentsPrecision(400);
    m_view->resizeColumnsToContents();
    m_view->setColumnHidden(m_model->configColumn(), true);
}

// Runs one report from start to end before returning. The tick callback processes events, so this
// slot can be entered again while the first call is still on the stack; the second call does no
// more than ask the first to stop.
void ReportPane::CriaRelatorioClick(Target target)
{
    if (m_running) {
        m_cancel = true;   // "Cancelar"
        return;
    }
    const Options o = options();
    QStringList refused;
    const QStringList folders =
        Run::sourceFolders(diretorioBase(), m_usarLista->isChecked(), m_source, reportFolders(), &refused);
    // Refused folders are reported together in one message, and the run goes on with those that
    // were accepted.
    if (!refused.isEmpty())
        Prompter::instance().warning(tr("ATENÇÃO"), refused.join(u'\n'));
    // A spreadsheet goes where the user says, proposed in the data folder chosen in the
    // browser, before the walk starts (a refusal costs no run).
    QString sheetPath;
    if (target != Target::Grid) {
        // Proposes the selected folder when it is the source and really is a directory, otherwise
        // the base folder.
        const QString folder = !m_usarLista->isChecked() && QFileInfo(m_source).isDir() ? m_source : diretorioBase();
        // The time stamp keeps names apart: 5 March 2024 at 14:07:09 gives
        // Relatorio_240305_140709.xlsx.
        const QString stem =
            QStringLiteral("Relatorio_%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd_HHmmss")));
        sheetPath = Prompter::instance().saveFileName(tr("Salvar para planilha"),
                                                      QDir(folder).filePath(stem + QStringLiteral(".xlsx")),
                                                      tr("Arquivos") + QStringLiteral(" Excel") + QStringLiteral("|*.xlsx"));
        // An empty name means the dialog was cancelled. The click has already checked the button,
        // so its state must be reset before leaving.
        if (sheetPath.isEmpty()) {
            setTargetsRunning(target, false);
            return;
        }
        // The extension is added only to a name that has none; a suffix typed by the user is kept.
        if (QFileInfo(sheetPath).suffix().isEmpty())
            sheetPath += QStringLiteral(".xlsx");
    }
    // Held until the function returns, so it also covers writing and opening the spreadsheet and
    // the finished signal at the end.
    MainBusyScope busy;
    m_running = true;
    m_cancel = false;
    setTargetsRunning(target, true);
    setStatus(QStringLiteral("StatusPaneArquivo"), QString());

    const bool toGrid = target == Target::Grid;
    // A spreadsheet run fills this local model, so the rows already on the grid stay as they are.
    ReportTableModel sheet;
    ReportTableModel &model = toGrid ? *m_model : sheet;
    if (toGrid) {
        // Changed for grid runs only, because it describes the rows now on the grid: the click
        // slots use it to decide what a column means.
        m_gridKind = o.kind;
        if (SettingsStore *s = SettingsStore::instance()) {
            QFont f(s->values().gridFontMames);
            // Sizes below 4 are raised to 4, so an unset size of 0 still gives a valid font.
            f.setPointSize(std::max(4, s->values().gridFontSizes));
            m_view->setFont(f);
        }
    }
    Run run(model, o, diretorioBase());
    setStatus(QStringLiteral("StatusPaneStatus"), tr("Criando Relatório"));
    setStatus(QStringLiteral("StatusPaneLidos"), tr("Arquivos") + QStringLiteral("= 0"));
    setStatus(QStringLiteral("StatusPaneErro"), QString());
    const QString base = diretorioBase();
    // Shortens the shown path by the base folder: with base /dados, the folder /dados/usina/bomba
    // appears as /usina/bomba. The walk itself is not affected.
    run.setFolderListener([this, &base](const QString &folder) {
        QString shown = folder;
        if (!base.isEmpty() && shown.startsWith(QDir::cleanPath(base)))
            shown = shown.mid(QDir::cleanPath(base).size());
        setStatus(QStringLiteral("StatusPaneArquivo"), QDir::toNativeSeparators(shown));
    });
    QElapsedTimer sinceShown;
    sinceShown.start();
    const bool charted = o.kind == Kind::Padrao1 || o.kind == Kind::Padrao2 || o.kind == Kind::Padrao3;
    // Status, chart and column widths are refreshed at most about four times a second, since doing
    // it at each tick would slow a long walk. Events are processed at each tick all the same, so a
    // click on "Cancelar" is noticed quickly; the false result then asks the run to stop.
    run.setTick([&] {
        if (sinceShown.elapsed() > 250) {
            sinceShown.restart();
            setStatus(QStringLiteral("StatusPaneLidos"), tr("Arquivos") + QStringLiteral("= %1").arg(run.counters().lidos));
            if (charted)
                MontaGraficoEstatistica(run.statistics());
            if (toGrid)
                resizeColumns();
        }
        QCoreApplication::processEvents();
        return !m_cancel;
    });
    // begin, walk and finish belong together in this order. A walk that returns false ends the
    // loop, but finish still runs, also after a cancel, and the counters are copied only after it.
    run.begin();
    for (const QString &f : folders)
        if (!run.walk(f))
            break;
    setStatus(QStringLiteral("StatusPaneStatus"), tr("Limpado Relatório"));
    run.finish();
    m_counters = run.counters();

    // A cancelled spreadsheet run writes no file.
    if (!toGrid && !m_cancel) {
        const QString &path = sheetPath;
        QString error;
        if (!writeSpreadsheet(sheet, sheetColumns(o.kind), path, &error)) {
            Prompter::instance().error(tr("ATENÇÃO"), error);
        } else {
            // Remembered once the file has been written, even if opening it then fails; that
            // failure gets its own message saying that the file was saved.
            m_lastSheet = path;
            const Opener &open = opener();
            const bool opened = open ? open(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            if (!opened)
                Prompter::instance().error(tr("ATENÇÃO"), tr("O arquivo %1 foi gravado mas não pôde ser aberto.")
                                                               .arg(QDir::toNativeSeparators(path)));
        }
    }
    // Rows added since the last timed refresh have not been measured yet, so the widths are set
    // once more.
    if (toGrid)
        resizeColumns();

    // Cleared before the charts are drawn and finished is emitted, so a slot connected to that
    // signal finds the pane idle and may start another run.
    m_running = false;
    setTargetsRunning(target, false);
    setStatus(QStringLiteral("StatusPaneStatus"), tr("Pronto"));
    setStatus(QStringLiteral("StatusPaneLidos"), tr("Arquivos Lidos") + QStringLiteral("= %1  ").arg(m_counters.lidos)
                                                     + tr("Arquivos com Erros") + QStringLiteral("= %1").arg(m_counters.erros));
    if (charted) {
        MontaGraficoEstatistica(run.statistics());
    } else {
        // The growth report shows the fit of its first finding until another row is chosen.
        int first = -1;
        // Stops at the first row that carries growth data. For a spreadsheet run the loop does not
        // start, so first stays -1, as it does when no row has such data.
        for (int r = 0; toGrid && first < 0 && r < m_model->rows(); ++r)
            if (m_model->rowGrowth(r))
                first = r;
        MontaGraficoCrescimento(first);
    }
    if (toGrid)
        m_toolBar->show();
    emit finished();
}

// Padrao2 is written as columns 0, 2, 3, 1. By the mapping in openReading, columns 2, 3 and 1
// stand for modes 0, 1 and 2, so the sheet has them in mode order. Other kinds keep their order
// and drop the last column: 8 columns give 0 to 6.
std::vector<int> ReportPane::sheetColumns(Kind kind)
{
    if (kind == Kind::Padrao2)
        return {0, 2, 3, 1};
    std::vector<int> cols;
    for (int c = 0; c < columnCount(kind) - 1; ++c)
        cols.push_back(c);
    return cols;
}

bool ReportPane::writeSpreadsheet(const ReportTableModel &model, const std::vector<int> &columns, const QString &path,
                                  QString *error) const
{
    return GridXlsx::write(path, model, columns, QStringLiteral("Planilha1"), error);
}

// ---- grid actions -----------------------------------------------------------------------------

void ReportPane::GridRelatorioClickCell(int row, int column)
{
    // The row is stored first, so the row-change handler does not treat it as new. The growth
    // chart is left alone during a run, when the rows are still being filled.
    m_clickedRow = row;
    if (m_gridKind == Kind::Crescimento && !m_running)
        MontaGraficoCrescimento(row);
    // In analysis mode a single click opens the reading, and so does moving to another row with
    // the keyboard, as that comes through here too. The callback may be unset, hence the first
    // test.
    if (browserAnalysisMode && browserAnalysisMode())
        GridRelatorioDblClickCell(row, column);
}

void ReportPane::GridRelatorioDblClickCell(int row, int column)
{
    // Row 0 and column 0 do not open anything. Clicks during a run are refused as well, because
    // the tick lets them through while the model is still changing.
    if (row <= 0 || column <= 0 || row >= m_model->rowCount() || m_running)
        return;
    openReading(row, column);
}

void ReportPane::openReading(int row, int column)
{
    // Opens the configuration behind a grid row and shows the reading of that row's date. Each
    // check that fails ends the attempt, and nothing after it is done.
    const QString stored = m_model->rowConfig(row);
    if (stored.isEmpty())
        return;
    // An absolute stored path is looked up as it stands; a relative one is resolved against the
    // base folder, so such rows depend on the base being right.
    const QString path = QDir::isAbsolutePath(StoredPath::fromStored(stored))
                             ? StoredPath::findExisting(StoredPath::fromStored(stored))
                             : StoredPath::resolve(diretorioBase(), stored);
    if (!QFileInfo(path).isFile())
        return;
    MainStateView *state = MainStateView::instance();
    // Leaves at once if a configuration is already being opened, so that two openings do not
    // overlap.
    if (state && state->abrindoConfig())
        return;
    RouteHost &host = RouteHost::instance();
    // Asked only when a channel window is open and the state reports changes. Cancel keeps
    // everything as it is, Yes goes on only if saving succeeds, and No continues without saving.
    if (host.channelWindowCount() > 0 && state && state->mudouConfig()) {
        const auto answer = Prompter::instance().question(
            tr("Confirmação"), tr("Salvar as Alterações?"),
            {Prompter::Button::Yes, Prompter::Button::No, Prompter::Button::Cancel}, Prompter::Button::Yes);
        if (answer == Prompter::Button::Cancel)
            return;
        if (answer == Prompter::Button::Yes && !host.salvaConfigComo())
            return;
    }
    if (!host.abreConfig(path))
        return;
    int mode = -1;
    // Only Padrao2 ties its columns to a mode: column 2 gives 0, column 3 gives 1 and column 1
    // gives 2. Other columns and other kinds pass -1.
    if (m_gridKind == Kind::Padrao2)
        mode = column == 1 ? 2 : column == 2 ? 0 : column == 3 ? 1 : -1;
    host.mostraLeitura(m_model->rowDate(row), mode);
}

void ReportPane::ButtonCopyRelClick()
{
    const QModelIndexList sel = m_view->selectionModel()->selectedIndexes();
    if (sel.isEmpty())
        return;
    // The starting values are chosen so that the first index replaces all four; the selection is
    // known not to be empty here.
    int r0 = INT_MAX, r1 = -1, c0 = INT_MAX, c1 = -1;
    for (const QModelIndex &i : sel) {
        r0 = std::min(r0, i.row());
        r1 = std::max(r1, i.row());
        c0 = std::min(c0, i.column());
        c1 = std::max(c1, i.column());
    }
    std::vector<int> cols;
    // Ends before the configuration column, so the hidden paths are not copied. With that column
    // at 4, a selection over columns 1 to 4 copies 1 to 3.
    for (int c = c0; c <= std::min(c1, m_model->configColumn() - 1); ++c)
        cols.push_back(c);
    QApplication::clipboard()->setText(GridExport::text(*m_model, r0, r1, cols));
}

// Saves the rows now on the grid without running the report again. Unlike a spreadsheet run, it
// neither opens the file nor changes m_lastSheet.
void ReportPane::ButtonSalvaExcelClick()
{
    QString path = Prompter::instance().saveFileName(tr("Salvar para planilha"), QStringLiteral("*.xlsx"),
                                                     tr("Arquivos") + QStringLiteral(" Excel") + QStringLiteral("|*.xlsx"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    QString error;
    if (!GridXlsx::write(path, *m_model, GridExport::columns(*m_model, {m_model->configColumn()}),
                         QStringLiteral("Planilha1"), &error))
        Prompter::instance().error(tr("ATENÇÃO"), error);
}

// Follows the same steps as the spreadsheet save, but also passes the model's title on to the
// page.
void ReportPane::ButtonSalvaHtmlClick()
{
    QString path = Prompter::instance().saveFileName(tr("Salvar para HTML"), QStringLiteral("*.html"),
                                                     tr("Arquivos") + QStringLiteral(" html") + QStringLiteral("|*.html"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".html");
    QString error;
    if (!GridExport::writeHtml(path, *m_model, GridExport::columns(*m_model, {m_model->configColumn()}),
                               m_model->title(), &error))
        Prompter::instance().error(tr("ATENÇÃO"), error);
}

void ReportPane::ButtonPanelPrintClick()
{
    m_printPanel->setVisible(m_printToggle->isChecked());
}

// Gathers the settings for both preview and printing, so the two start from the same choices. The
// body uses the font the grid has at that moment; without a settings store the header size keeps
// the default of GridPrintOptions.
GridPrintOptions ReportPane::AjustaImpressao() const
{
    GridPrintOptions o;
    o.title = tr("RELATÓRIO DE MEDIDAS DE VIBRAÇÕES") + tr(" - ZUNO VALDRENA");
    o.font = m_view->font();
    if (SettingsStore *s = SettingsStore::instance())
        o.headerFontSize = std::max(4, s->values().gridFontSizes);
    o.landscape = m_paisagem->isChecked();
    o.hora = m_hora->isChecked();
    o.data = m_data->isChecked();
    o.numeroPaginas = m_paginas->isChecked();
    o.borda = m_borda->isChecked();
    o.ajustar = m_ajustar->isChecked();
    o.centrado = m_centrado->isChecked();
    return o;
}

void ReportPane::ButtonPreviewClick()
{
    const GridPrintOptions o = AjustaImpressao();
    const std::vector<int> cols = GridExport::columns(*m_model, {m_model->configColumn()});
    QPrinter printer(QPrinter::HighResolution);
    // The callback refers to the local columns and options, so it is valid only until this method
    // returns.
    GridPrintDialogs::instance().preview(
        printer, [&](QPrinter *p) { GridPrinter::print(*p, *m_model, cols, o); }, m_grid);
}

void ReportPane::ButtonImprimirClick()
{
    const GridPrintOptions o = AjustaImpressao();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so that the user starts from the orientation chosen in the panel.
    printer.setPageOrientation(o.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Backing out of the dialog ends here without a message; the error below is for a print that
    // was started and failed.
    if (!GridPrintDialogs::instance().choosePrinter(printer, m_grid))
        return;
    if (!GridPrinter::print(printer, *m_model, GridExport::columns(*m_model, {m_model->configColumn()}), o))
        Prompter::instance().error(tr("ATENÇÃO"), tr("Não foi possível imprimir."));
}
