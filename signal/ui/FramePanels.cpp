// The signal frame's band editor and automatic bands (the signal file and history actions are in
// FrameFiles.cpp).

#include "signal/ui/TFrameSinal.h"
#include "platform/ui/window/TrText.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "common/iface/AlarmStatePublisher.h"
#include "common/ui/WinColor.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/layout/FlowLayout.h"
#include "signal/core/bands/AlarmSink.h"
#include "signal/core/bands/BandEditor.h"
#include "signal/core/bands/GetAlarme.h"
#include "signal/core/bands/LevelText.h"
#include "signal/core/bands/RelayRequest.h"
#include "signal/core/files/EngineReading.h"
#include "signal/core/files/SignalSave.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/ChartScale.h"
#include "signal/ui/FramePanelHelpers.h"
#include "signal/ui/TrendPanel.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string_view>

using FramePanelHelpers::child;
using FramePanelHelpers::kAtencao;
using FramePanelHelpers::storedConfigName;

namespace {

template <typename W>
W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton *makeButton(QWidget *parent, const char *name, const QString &text, bool checkable = false)
{
    auto *b = make<QToolButton>(parent, name);
    b->setText(text);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    return b;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &text)
{
    auto *b = make<QCheckBox>(parent, name);
    b->setText(text);
    return b;
}

// The same with a text of the frame's (QT_TR_NOOP), set again after a language switch.
QToolButton *makeButton(QWidget *parent, const char *name, const char *source, bool checkable = false)
{
    auto *b = makeButton(parent, name, QString(), checkable);
    TrText::set(b, "TFrameSinal", source);
    return b;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, const char *source)
{
    auto *b = makeCheck(parent, name, QString());
    TrText::set(b, "TFrameSinal", source);
    return b;
}

QLineEdit *makeEdit(QWidget *parent, const char *name)
{
    auto *e = make<QLineEdit>(parent, name);
    e->setMaximumWidth(90);
    return e;
}

// Numeric edits of the band editor: a typed "," or "." becomes the user's decimal separator.
QLineEdit *makeNumberEdit(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &typed) {
        const QChar sep = NumberFormat::decimalSeparator();
        const QChar other = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        if (!typed.contains(other))
            return;
        const int pos = e->cursorPosition();
        e->setText(QString(typed).replace(other, sep));
        e->setCursorPosition(pos);
    });
    return e;
}

double editValue(const QLineEdit *e)
{
    return NumberFormat::parse(e->text().trimmed()).value_or(0.0);
}

} // namespace

// ---- construction of the panels ------------------------------------------------------------------

void TFrameSinal::buildBandEditor()
{
    QFrame *p = ui->PanelBaseAlarmes;
    auto *grid = new QGridLayout(p);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *lbl = TrText::made(new QLabel(p), "TFrameSinal", QT_TR_NOOP("Banda"));
    auto *spin = make<QSpinBox>(p, "SpinEditContaBanda");
    spin->setRange(1, BandCount);
    auto *ativa = makeCheck(p, "CheckBoxBanda", QT_TR_NOOP("Ativa"));
    auto *rele = makeCheck(p, "CheckBoxRele", QT_TR_NOOP("Relê"));
    auto *nome = makeEdit(p, "EditNomeBanda");
    nome->setMaxLength(25);
    nome->setMaximumWidth(160);
    auto *n1 = makeNumberEdit(p, "NumIOBandaNivel1");
    auto *n2 = makeNumberEdit(p, "NumIOBandaNivel2");
    auto *fi = makeNumberEdit(p, "NumIOFreqInf");
    auto *fs = makeNumberEdit(p, "NumIOFreqSup");
    auto *lfi = make<QLabel>(p, "LabelFreqInf");
    auto *lfs = make<QLabel>(p, "LabelFreqSup");
    auto *atual = make<QPushButton>(p, "BtnAjustaFiltro");
    TrText::set(atual, "TFrameSinal", QT_TR_NOOP("Define %Atual"), "text");
    auto *media = make<QPushButton>(p, "BtnAjustaPelaMedia");
    TrText::set(media, "TFrameSinal", QT_TR_NOOP("Define %Média"), "text");
    auto *elimina = make<QPushButton>(p, "BtnEliminaBanda");
    elimina->setText(QStringLiteral("X"));
    auto *ver = makeCheck(p, "CheckBoxVerBandas", QT_TR_NOOP("Visualizar Bandas no Gráfico"));
    auto *cursor = makeCheck(p, "CheckCursorBandas", QT_TR_NOOP("Cursor de Bandas"));
    int r = 0;
    grid->addWidget(lbl, r, 0);
    grid->addWidget(spin, r, 1);
    grid->addWidget(ativa, r, 2);
    grid->addWidget(rele, r, 3);
    grid->addWidget(nome, ++r, 0, 1, 3);
    grid->addWidget(elimina, r, 3);
    grid->addWidget(TrText::made(new QLabel(p), "TFrameSinal", QT_TR_NOOP("Alarme 1")), ++r, 0);
    grid->addWidget(n1, r, 1);
    grid->addWidget(TrText::made(new QLabel(p), "TFrameSinal", QT_TR_NOOP("Alarme 2")), r, 2);
    grid->addWidget(n2, r, 3);
    grid->addWidget(lfi, ++r, 0);
    grid->addWidget(fi, r, 1);
    grid->addWidget(lfs, r, 2);
    grid->addWidget(fs, r, 3);
    grid->addWidget(atual, ++r, 0, 1, 2);
    grid->addWidget(media, r, 2, 1, 2);
    grid->addWidget(ver, ++r, 0, 1, 4);
    grid->addWidget(cursor, ++r, 0, 1, 4);

    auto *excl = make<QGroupBox>(p, "GroupBoxBandasExcl");
    TrText::set(excl, "TFrameSinal", QT_TR_NOOP("Bandas Excluidas:"), "title");
    auto *eg = new QGridLayout(excl);
    auto *es = make<QSpinBox>(excl, "SpinEditBandaExcl");
    es->setRange(1, BandCount);
    eg->addWidget(es, 0, 0);
    eg->addWidget(makeCheck(excl, "CkBxBandaExclAtiva", QT_TR_NOOP("Ativa")), 0, 1);
    auto *def = make<QPushButton>(excl, "BtnDefFreqExcl");
    TrText::set(def, "TFrameSinal", QT_TR_NOOP("Define"), "text");
    eg->addWidget(def, 0, 2);
    eg->addWidget(makeNumberEdit(excl, "NumIOExclInf"), 1, 0);
    eg->addWidget(makeNumberEdit(excl, "NumIOExclSup"), 1, 1);
    eg->addWidget(makeCheck(excl, "CkBxFiltraBandas", QT_TR_NOOP("Exclui Bandas")), 1, 2);
    grid->addWidget(excl, ++r, 0, 1, 4);

    // Temperature levels: shown, stored nowhere, evaluated nowhere; they never touch the bands.
    auto *temp = make<QGroupBox>(p, "GroupBoxTemperatura");
    TrText::set(temp, "TFrameSinal", QT_TR_NOOP("Temperatura"), "title");
    auto *tg = new QGridLayout(temp);
    tg->addWidget(TrText::made(new QLabel(temp), "TFrameSinal", QT_TR_NOOP("Alarme 1")), 0, 0);
    tg->addWidget(makeNumberEdit(temp, "NumIOAlaTemp1"), 0, 1);
    tg->addWidget(TrText::made(new QLabel(temp), "TFrameSinal", QT_TR_NOOP("Alarme 2")), 0, 2);
    tg->addWidget(makeNumberEdit(temp, "NumIOAlaTemp2"), 0, 3);
    grid->addWidget(temp, ++r, 0, 1, 4);
    grid->setRowStretch(++r, 1);
    rele->setEnabled(false);
}

void TFrameSinal::buildAutoBands()
{
    // The controls scroll in a short chart area instead of being squeezed over one another.
    auto *outer = new QVBoxLayout(ui->PanelCPB);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(ui->PanelCPB);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *p = new QWidget;
    scroll->setWidget(p);
    auto *lay = new QVBoxLayout(p);
    auto *g = make<QGroupBox>(p, "GroupBoxAlarmeCPB");
    TrText::set(g, "TFrameSinal", QT_TR_NOOP("Alarme Bandas Auto"), "title");
    auto *gl = new QGridLayout(g);
    auto *ala = make<QSpinBox>(g, "SpinEditAlaCPB");
    ala->setRange(1, 500);
    ala->setValue(60);
    auto *fq = make<QSpinBox>(g, "SpinEditFreqCPB");
    fq->setRange(5, 100);
    fq->setValue(23);
    auto *ini = makeEdit(g, "NumFreqIniCPB");
    ini->setText(QStringLiteral("10"));
    auto *min = makeEdit(g, "NumAlaMinCPB");
    min->setText(NumberFormat::format(0.1, 1));   // the user's decimal separator, as every other number
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TR_NOOP("Nível Alarme")), 0, 0);
    gl->addWidget(ala, 0, 1);
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TR_NOOP("Banda Freq.")), 1, 0);
    gl->addWidget(fq, 1, 1);
    gl->addWidget(make<QLabel>(g, "LblCPBIni"), 2, 0);
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TR_NOOP("Banda Freq. Inicial")), 3, 0);
    gl->addWidget(ini, 3, 1);
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TR_NOOP("Alar. Mín.")), 4, 0);
    gl->addWidget(min, 4, 1);
    auto *v = makeCheck(g, "ChkBoxValCPB", QT_TR_NOOP("RMS"));
    auto *a1 = makeCheck(g, "ChkBoxAla1CPB", QT_TR_NOOP("Alarme 1"));
    auto *a2 = makeCheck(g, "ChkBoxAla2CPB", QT_TR_NOOP("Alarme 2"));
    for (QCheckBox *c : {v, a1, a2})
        c->setChecked(true);
    gl->addWidget(v, 5, 0);
    gl->addWidget(a1, 5, 1);
    gl->addWidget(a2, 6, 0);
    lay->addWidget(g);
    auto *g2 = make<QGroupBox>(p, "GroupBoxCPB");
    g2->setTitle(QStringLiteral("A.B.A."));
    auto *hl = new QHBoxLayout(g2);
    auto *tab = makeButton(g2, "BtnTabelaCPB", QT_TR_NOOP("Tabela "), true);
    auto *def = makeButton(g2, "BtnDefCPB", QT_TR_NOOP("Define "));
    hl->addWidget(tab);
    hl->addWidget(def);
    lay->addWidget(g2);
    lay->addStretch(1);
    scroll->setMinimumWidth(p->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());

    QFrame *pg = ui->PanelGridCPB;
    auto *vl = new QVBoxLayout(pg);
    auto *gridCpb = make<QTableWidget>(pg, "GridCPB");
    gridCpb->setColumnCount(4);
    gridCpb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCpb->verticalHeader()->hide();
    vl->addWidget(gridCpb, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(make<QLabel>(pg, "LabelAjuste_CPB"));
    TrText::set(child<QLabel>(pg, "LabelAjuste_CPB"), "TFrameSinal", QT_TR_NOOP("Ajuste:"), "text");
    row->addWidget(makeButton(pg, "BtnCPB_UP", QStringLiteral("\u25B2")));
    row->addWidget(makeButton(pg, "BtnCPB_Down", QStringLiteral("\u25BC")));
    row->addWidget(makeEdit(pg, "NumIOAjuste_CPB"));
    row->addWidget(makeButton(pg, "Btn_Ajuste_CPB_OK", QT_TR_NOOP("OK")));
    vl->addLayout(row);
}

void TFrameSinal::buildHistoryBar()
{
    // The trend table's tool bar above the table, and the history options in their panel.
    auto *bar = make<QFrame>(ui->PanelTabela, "ToolbarTabela");
    m_tableBar = bar;
    // The buttons wrap onto further lines in a narrow trend part, so the bar widens that part
    // no further than its widest button: every caption stays whole.
    auto *hl = new FlowLayout(bar);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    bar->setSizePolicy(policy);
    auto *salva = makeButton(bar, "BtnSalvaTendencia", QT_TR_NOOP("Salva Tendencia"));
    salva->setEnabled(false);
    auto *limpa = makeButton(bar, "BtnLimpaHistorico", QT_TR_NOOP("Limpa Tabela de Histórico"));
    limpa->setVisible(false);
    hl->addWidget(salva);
    hl->addWidget(limpa);
    hl->addWidget(makeButton(bar, "BtnRefaz", QT_TR_NOOP("Refaz Tabela a partir dos Arquivos")));
    hl->addWidget(makeButton(bar, "BtnRefazTendencia", QT_TR_NOOP("Atualiza Tendencia")));
    m_removeRow = makeButton(bar, "BtnRemoveLinha", QT_TR_NOOP("Remove Linha"));
    hl->addWidget(m_removeRow);
    auto *prog = make<QProgressBar>(bar, "ProgressHistorico");
    prog->setVisible(false);
    prog->setMaximumWidth(120);
    hl->addWidget(prog);
    auto *cancel = makeButton(bar, "BtnCancelaHistorico", QT_TR_NOOP("Cancelar"));
    cancel->setVisible(false);
    hl->addWidget(cancel);
    static_cast<QVBoxLayout *>(ui->PanelTabela->layout())->insertWidget(0, bar);

    QFrame *op = ui->PanelOpTendencia;
    auto *gl = new QGridLayout(op);
    gl->addWidget(makeCheck(op, "CheckBoxPilha", QT_TR_NOOP("Pilha de")), 0, 0);
    auto *pilha = make<QSpinBox>(op, "SpinnerPilhaEspectro");
    pilha->setRange(1, 1000);
    pilha->setValue(8);
    gl->addWidget(pilha, 0, 1);
    auto *pilhaText = make<QLabel>(op, "LabelPilhaEspectros");
    pilhaText->setText(tr("Espectros") + QLatin1Char(' ') + tr("(Antes e depois do Alarme)"));
    gl->addWidget(pilhaText, 0, 2);
    auto ageRow = [op, gl](int r, const char *check, const char *caption, const char *spin, const char *combo) {
        gl->addWidget(makeCheck(op, check, caption), r, 0);
        auto *s = make<QSpinBox>(op, spin);
        s->setRange(1, 1000);
        s->setValue(3);
        gl->addWidget(s, r, 1);
        auto *c = make<QComboBox>(op, combo);
        c->addItems({QCoreApplication::translate("TFrameSinal", "Meses"),
                     QCoreApplication::translate("TFrameSinal", "Dias")});
        gl->addWidget(c, r, 2);
    };
    ageRow(1, "ChkBxEliminaEspectros", QT_TR_NOOP("Apaga Espectros  anteriores à"), "SpinnerEliminaEspectro",
           "ComboBoxEliminaEspectro");
    ageRow(2, "ChkBxEliminaLinhas", QT_TR_NOOP("Apaga linhas de Tendencia e Espectros  anteriores à"), "SpinnerEliminaLinhas",
           "ComboBoxEliminaLinhas");
    gl->addWidget(make<QLabel>(op, "StatusPaneBKP"), 3, 0, 1, 2);
    gl->addWidget(makeButton(op, "GlyphStatusVerPasta", QT_TR_NOOP("Ver na Pasta")), 3, 2);
    TrText::set(op, "TFrameSinal", QT_TR_NOOP("Definições para Histórico"), "toolTip");
}

void TFrameSinal::connectPanels()
{
    m_relay = new RelayRequest(this);
    connect(m_relay, &RelayRequest::relayRequested, this, [this] { m_host->requestRelay(this); });
    m_history = new TabHistory(this);
    m_trendSync = new QTimer(this);
    m_trendSync->setSingleShot(true);
    m_trendSync->setInterval(0);
    connect(m_trendSync, &QTimer::timeout, this, &TFrameSinal::syncTrendTable);
    TrendTableModel *model = m_history->model();
    connect(model, &QAbstractItemModel::modelReset, this, &TFrameSinal::scheduleTrendSync);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TFrameSinal::scheduleTrendSync);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TFrameSinal::scheduleTrendSync);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TFrameSinal::scheduleTrendSync);
    connect(model, &QAbstractItemModel::dataChanged, this, &TFrameSinal::scheduleTrendSync);
    connect(model, &TrendTableModel::outOfDateChanged, this, [this](bool outOfDate) {
        if (outOfDate)
            child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(true);
    });
    connect(m_history, &TabHistory::busyChanged, this, &TFrameSinal::historyBusyChanged);
    // The check box and the temperature of a data row are edited in the table: the model keeps them.
    connect(ui->TabTendencia, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        const int r = item->row() - 11;
        TrendTableModel *model = m_history->model();
        if (r < 0 || r >= model->rowCount())
            return;
        const QModelIndex idx = model->index(r, item->column());
        if (item->column() == TrendTableModel::ColActive)
            model->setData(idx, int(item->checkState()), Qt::CheckStateRole);
        else if (item->column() == TrendTableModel::ColTemperature)
            model->setData(idx, item->text(), Qt::EditRole);
    });
    connect(m_history, &TabHistory::progressChanged, this, [this](int done, int total) {
        auto *bar = child<QProgressBar>(this, "ProgressHistorico");
        bar->setRange(0, std::max(1, total));
        bar->setValue(std::min(done, std::max(1, total)));
    });
    connect(m_history, &TabHistory::atualizaFinished, this, [this](TabHistory::Outcome o) {
        syncTrendTable();
        child<QToolButton>(this, "BtnRefazTendencia")->setEnabled(true);
        if (o != TabHistory::Outcome::Done)
            return;
        child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(false);
        showNewestAndPublish();
    });
    connect(m_history, &TabHistory::refazFinished, this, [this](TabHistory::Outcome o) {
        syncTrendTable();
        child<QToolButton>(this, "BtnRefaz")->setEnabled(true);
        if (o != TabHistory::Outcome::Done)
            return;
        child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(false);
        if (m_history->model()->rowCount() > 0)
            setSetupLocked(true);
        showNewestAndPublish();
    });

    // band editor
    auto *spin = child<QSpinBox>(this, "SpinEditContaBanda");
    connect(spin, &QSpinBox::valueChanged, this, &TFrameSinal::SpinEditContaBandaChange);
    connect(child<QCheckBox>(this, "CheckBoxBanda"), &QCheckBox::clicked, this, &TFrameSinal::CheckBoxBandaClick);
    connect(child<QCheckBox>(this, "CheckBoxRele"), &QCheckBox::clicked, this, [this](bool on) {
        Alarme.Rele[size_t(selectedBand())] = on;
        m_host->setMudouConfig();
    });
    const char *fields[] = {"EditNomeBanda", "NumIOBandaNivel1", "NumIOBandaNivel2", "NumIOFreqInf", "NumIOFreqSup"};
    for (int i = 0; i < 5; ++i)
        connect(child<QLineEdit>(this, fields[i]), &QLineEdit::textEdited, this, [this, i] { storeEditorField(i); });
    connect(child<QPushButton>(this, "BtnAjustaFiltro"), &QPushButton::clicked, this,
            &TFrameSinal::BtnAjustaFiltroClick);
    connect(child<QPushButton>(this, "BtnAjustaPelaMedia"), &QPushButton::clicked, this,
            &TFrameSinal::BtnAjustaPelaMediaClick);
    connect(child<QPushButton>(this, "BtnEliminaBanda"), &QPushButton::clicked, this,
            &TFrameSinal::BtnEliminaBandaClick);
    connect(child<QCheckBox>(this, "CheckBoxVerBandas"), &QCheckBox::clicked, this,
            &TFrameSinal::CheckBoxVerBandasClick);
    connect(child<QCheckBox>(this, "CheckCursorBandas"), &QCheckBox::toggled, ui->PanelBandas, &QWidget::setVisible);
    connect(ui->BtnAlarme, &QToolButton::clicked, this, &TFrameSinal::BtnAlarmeClick);
    connect(child<QSpinBox>(this, "SpinEditBandaExcl"), &QSpinBox::valueChanged, this,
            &TFrameSinal::SpinEditBandaExclChange);
    connect(child<QCheckBox>(this, "CkBxBandaExclAtiva"), &QCheckBox::clicked, this, [this](bool on) {
        Alarme.ExclAtivo[size_t(selectedExcl())] = on;
        m_host->setMudouConfig();
    });
    connect(child<QPushButton>(this, "BtnDefFreqExcl"), &QPushButton::clicked, this, &TFrameSinal::BtnDefFreqExclClick);
    for (int i = 0; i < 2; ++i)
        connect(child<QLineEdit>(this, i == 0 ? "NumIOExclInf" : "NumIOExclSup"), &QLineEdit::textEdited, this,
                [this, i](const QString &text) {
                    const float step = Get_EixoX(isCPM, 1);
                    if (step <= 0)
                        return;
                    const int line = int(std::lround(NumberFormat::parse(text).value_or(0.0) / double(step)));
                    (i == 0 ? Alarme.ExclInf : Alarme.ExclSup)[size_t(selectedExcl())] = std::max(0, line);
                    m_host->setMudouConfig();
                });
    connect(child<QCheckBox>(this, "CkBxFiltraBandas"), &QCheckBox::clicked, this, &TFrameSinal::CkBxFiltraBandasClick);

    // automatic bands: a new line count or maximum frequency keeps them on the same frequencies
    connect(this, &TFrameSinal::setupChanged, this, [this] {
        const float step = setup().finalStepHz();
        if (m_lastStepHz > 0 && step > 0 && step != m_lastStepHz && !CPB.isEmpty()) {
            AutoBands::rescale(CPB, double(m_lastStepHz) / double(step));
            GeraTab_CPB();
            PlotaCPB();
        }
        if (step > 0)
            m_lastStepHz = step;
    });
    connect(ui->BtnCPB, &QToolButton::clicked, this, &TFrameSinal::BtnCPBClick);
    connect(child<QToolButton>(this, "BtnDefCPB"), &QToolButton::clicked, this, &TFrameSinal::BtnDefCPBClick);
    connect(child<QToolButton>(this, "BtnTabelaCPB"), &QToolButton::clicked, this, &TFrameSinal::BtnTabelaCPBClick);
    connect(child<QTableWidget>(this, "GridCPB"), &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { GridCPBCellChanging(row, column); });
    connect(child<QToolButton>(this, "BtnCPB_UP"), &QToolButton::clicked, this, &TFrameSinal::BtnCPB_UPClick);
    connect(child<QToolButton>(this, "BtnCPB_Down"), &QToolButton::clicked, this, &TFrameSinal::BtnCPB_DownClick);
    connect(child<QToolButton>(this, "Btn_Ajuste_CPB_OK"), &QToolButton::clicked, this,
            &TFrameSinal::Btn_Ajuste_CPB_OKClick);
    for (const char *n : {"ChkBoxValCPB", "ChkBoxAla1CPB", "ChkBoxAla2CPB"})
        connect(child<QCheckBox>(this, n), &QCheckBox::clicked, this, &TFrameSinal::PlotaCPB);

    // signal file and history
    connect(ui->ButtonSalvarSinal, &QToolButton::clicked, this, [this] { ButtonSalvarSinalClick(); });
    connect(child<QToolButton>(this, "BtnSalvaTendencia"), &QToolButton::clicked, this,
            [this] { BtnSalvaTendenciaClick(); });
    connect(child<QToolButton>(this, "BtnLimpaHistorico"), &QToolButton::clicked, this,
            [this] { BtnLimpaHistoricoClick(); });
    connect(child<QToolButton>(this, "BtnRefaz"), &QToolButton::clicked, this, [this] { BtnRefazClick(); });
    connect(child<QToolButton>(this, "BtnRefazTendencia"), &QToolButton::clicked, this,
            [this] { startTrendUpdate(); });
    connect(child<QToolButton>(this, "BtnRemoveLinha"), &QToolButton::clicked, this, [this] { BtnRemoveLinhaClick(); });
    connect(child<QToolButton>(this, "BtnCancelaHistorico"), &QToolButton::clicked, this,
            [this] { m_history->cancel(); });
    connect(child<QCheckBox>(this, "ChkBxEliminaEspectros"), &QCheckBox::clicked, this,
            &TFrameSinal::ChkBxEliminaEspectrosClick);
    connect(child<QCheckBox>(this, "ChkBxEliminaLinhas"), &QCheckBox::clicked, this,
            &TFrameSinal::ChkBxEliminaLinhasClick);
    connect(child<QCheckBox>(this, "CheckBoxPilha"), &QCheckBox::clicked, this, &TFrameSinal::CheckBoxPilhaClick);
    connect(ui->ControlDropDownOpTendencia, &QToolButton::toggled, this, [this](bool down) {
        if (down)
            MostraTamanhoBKP();
        ui->PanelOpTendencia->setVisible(down);
    });
    connect(child<QToolButton>(this, "GlyphStatusVerPasta"), &QToolButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_history->bkpFolder())); });
}

// ---- bands and alarms ---------------------------------------------------------------------------

int TFrameSinal::selectedBand() const
{
    return std::clamp(child<QSpinBox>(this, "SpinEditContaBanda")->value() - 1, 0, BandCount - 1);
}

int TFrameSinal::selectedExcl() const
{
    return std::clamp(child<QSpinBox>(this, "SpinEditBandaExcl")->value() - 1, 0, BandCount - 1);
}

float TFrameSinal::cursorLine(int n) const
{
    return float((n == 1 ? ui->ScrollBarF1 : ui->ScrollBarF2)->value());
}

void TFrameSinal::SpinEditContaBandaChange()
{
    const int b = selectedBand();
    const size_t i = size_t(b);
    m_editorLoading = true;
    auto *nome = child<QLineEdit>(this, "EditNomeBanda");
    nome->setText(Alarme.Nome[i].text());
    nome->setEnabled(b > 2);
    child<QPushButton>(this, "BtnEliminaBanda")->setEnabled(b > 2);
    child<QGroupBox>(this, "GroupBoxBandasExcl")->setVisible(b < 3);
    child<QLineEdit>(this, "NumIOBandaNivel1")->setText(Bands::levelText(Alarme.Nivel1[i]));
    child<QLineEdit>(this, "NumIOBandaNivel2")->setText(Bands::levelText(Alarme.Nivel2[i]));
    const float step = Get_EixoX(isCPM, 1);
    child<QLineEdit>(this, "NumIOFreqInf")->setText(FormataValor(float(Alarme.FreqInf[i]) * step));
    child<QLineEdit>(this, "NumIOFreqSup")->setText(FormataValor(float(Alarme.FreqSup[i]) * step));
    {
        QSignalBlocker b1(child<QCheckBox>(this, "CheckBoxBanda"));
        QSignalBlocker b2(child<QCheckBox>(this, "CheckBoxRele"));
        child<QCheckBox>(this, "CheckBoxBanda")->setChecked(Alarme.Ativo[i]);
        child<QCheckBox>(this, "CheckBoxRele")->setChecked(Alarme.Rele[i]);
        child<QCheckBox>(this, "CheckBoxRele")->setEnabled(Alarme.Ativo[i]);
    }
    if (b > 2) {
        ui->ScrollBarF1->setValue(Alarme.FreqSup[i]);
        ui->ScrollBarF2->setValue(Alarme.FreqInf[i]);
    }
    m_editorLoading = false;
    paintLevelFields();
}

void TFrameSinal::storeEditorField(int field)
{
    if (m_editorLoading)
        return;
    const int b = selectedBand();
    const size_t i = size_t(b);
    QTableWidget *tab = ui->TabTendencia;
    auto cell = [tab, b](int row, const QString &text) {
        if (tab->rowCount() > row && tab->columnCount() > b + 4)
            tab->setItem(row, b + 4, new QTableWidgetItem(text));
    };
    switch (field) {
    case 0: {
        const QString text = child<QLineEdit>(this, "EditNomeBanda")->text();
        if (text.isEmpty() || b <= 2)
            return;
        Alarme.Nome[i] = text;
        cell(3, Alarme.Nome[i].text());
        cell(10, Alarme.Nome[i].text());
        fillTrendList();
        break;
    }
    case 1:
    case 2: {
        const float v = float(editValue(child<QLineEdit>(this, field == 1 ? "NumIOBandaNivel1" : "NumIOBandaNivel2")));
        (field == 1 ? Alarme.Nivel1 : Alarme.Nivel2)[i] = v;
        cell(field == 1 ? 5 : 6, v > 0 ? FormataValor(v) : QString());
        break;
    }
    default: {
        const float step = Get_EixoX(isCPM, 1);
        if (step <= 0)
            return;
        const double v = editValue(child<QLineEdit>(this, field == 3 ? "NumIOFreqInf" : "NumIOFreqSup"));
        const int line = int(std::lround(v / double(step)));
        (field == 3 ? Alarme.FreqInf : Alarme.FreqSup)[i] = line;
        cell(field == 3 ? 7 : 8, v > 0 ? FormataValor(float(v)) : QString());
        ui->ScrollBarF1->setValue(Alarme.FreqSup[i]);
        ui->ScrollBarF2->setValue(Alarme.FreqInf[i]);
        break;
    }
    }
    m_history->setBands(History::bandsFrom(Alarme));
    m_host->setMudouConfig();
}

void TFrameSinal::CheckBoxBandaClick()
{
    const int b = selectedBand();
    const size_t i = size_t(b);
    auto *box = child<QCheckBox>(this, "CheckBoxBanda");
    auto *rele = child<QCheckBox>(this, "CheckBoxRele");
    if (!box->isChecked()) {
        Alarme.Ativo[i] = false;
        rele->setEnabled(false);
        writeBandHeader();
        m_history->setBands(History::bandsFrom(Alarme));
        m_history->model()->setOutOfDate(true);
        m_host->setMudouConfig();
        return;
    }
    const double n1 = editValue(child<QLineEdit>(this, "NumIOBandaNivel1"));
    const double n2 = editValue(child<QLineEdit>(this, "NumIOBandaNivel2"));
    const float step = Get_EixoX(isCPM, 1);
    // The overall values (RMS, peak, crest factor) have no frequency limits of their own.
    double lower = 0, upper = 0;
    if (b > 2) {
        lower = editValue(child<QLineEdit>(this, "NumIOFreqInf"));
        upper = editValue(child<QLineEdit>(this, "NumIOFreqSup"));
    }
    const QString name = b > 2 ? child<QLineEdit>(this, "EditNomeBanda")->text() : Alarme.Nome[i].text();
    const Bands::BandCheck check = Bands::validateBand(n1, n2, lower, upper, name);
    if (check != Bands::BandCheck::Ok) {
        if (!m_host->mainState().refazHist)
            Prompter::instance().warning(kAtencao, Bands::checkMessage(check));
        QSignalBlocker block(box);
        box->setChecked(false);
        Alarme.Ativo[i] = false;
        rele->setEnabled(false);
        return;
    }
    Alarme.Ativo[i] = true;
    Alarme.Nivel1[i] = float(n1);
    Alarme.Nivel2[i] = float(n2);
    if (b > 2 && step > 0) {
        Alarme.FreqInf[i] = int(std::lround(lower / double(step)));
        Alarme.FreqSup[i] = int(std::lround(upper / double(step)));
    }
    Alarme.Nome[i] = name;
    writeBandHeader();
    m_history->setBands(History::bandsFrom(Alarme));
    m_history->model()->setOutOfDate(true);
    child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(true);
    rele->setEnabled(true);
    m_host->setMudouConfig();
}

void TFrameSinal::paintLevelFields()
{
    const int b = selectedBand();
    const Bands::EditorHighlight h = Bands::editorHighlight(Alarme, b, m_engine.Dados.Bandas[size_t(b)]);
    auto paint = [](QLineEdit *e, bool red) {
        e->setStyleSheet(red ? QStringLiteral("QLineEdit { color: rgb(255, 0, 0); }") : QString());
    };
    paint(child<QLineEdit>(this, "NumIOBandaNivel1"), h.level1);
    paint(child<QLineEdit>(this, "NumIOBandaNivel2"), h.level2);
}

void TFrameSinal::GetAlarme()
{
    const std::vector<float> &amp =
        m_engine.exclusionEnabled() && !m_engine.SinalExclBandas.AmpF.empty() ? m_engine.SinalExclBandas.AmpF
                                                                                : m_engine.Dados.AmpF;
    // Only a reading just taken drives the collector's relay: an old reading opened from its
    // file tells nothing about the machine now.
    const Bands::Evaluation e = Bands::getAlarme(Alarme, amp, m_engine.Dados.Bandas,
                                                 Bands::alarmPoint(m_host->channel().nomeCanal, setup().nome()),
                                                 m_alarmSink ? m_alarmSink : AlarmSink::instance(), m_liveReading ? m_relay : nullptr);
    FlagAlarme = e.flags;
    AlarmeFrame = e.alarmeFrame;
    applyAlarmColours();
    paintLevelFields();
}

void TFrameSinal::applyAlarmColours()
{
    const std::optional<std::uint32_t> c = Bands::frameColour(AlarmeFrame);
    const QColor colour = c ? WinColor::toColor(*c) : QColor();
    const QColor chart = c ? colour : m_host->preferences().fundoGrafico;
    ui->RChartFreq->setChartColor(chart);
    ui->RChartTempo->setChartColor(chart);
    m_host->setAlarmColour(this, colour);
    QPalette pal = ui->PanelBaseAlarmes->palette();
    pal.setColor(QPalette::Window, c ? colour : palette().color(QPalette::Button));
    ui->PanelBaseAlarmes->setAutoFillBackground(c.has_value());
    ui->PanelBaseAlarmes->setPalette(pal);
    ui->PanelBaseAlarmes->setProperty("alarmeFrame", int(AlarmeFrame));
    for (RChart *chartWidget : {ui->RChartFreq, ui->RChartTempo})
        chartWidget->redraw();
}

void TFrameSinal::afterFinalReading(bool live)
{
    m_liveReading = live;
    GetAlarme();
    if (!CPB.isEmpty()) {
        AtualizaValoresCPB();
        VerificaAlarmeCPB();
    }
    ui->ButtonSalvarSinal->setEnabled(true);
    showReading();
}

void TFrameSinal::BtnAlarmeClick()
{
    const bool down = ui->BtnAlarme->isChecked();
    ui->PanelBaseAlarmes->setVisible(down);
    if (down) {
        ui->RChartFreq->setCrosshairMode(2, RChart::CrossMode::Vertical);
        SpinEditContaBandaChange();
    } else {
        auto *ver = child<QCheckBox>(this, "CheckBoxVerBandas");
        if (ver->isChecked()) {
            ver->setChecked(false);
            CheckBoxVerBandasClick();
        }
    }
}

void TFrameSinal::BtnAjustaFiltroClick()
{
    const int b = selectedBand();
    const size_t i = size_t(b);
    const int percent = m_host->preferences().alarPadrao;
    Bands::Levels lv;
    if (b < 3) {
        lv = Bands::levelsFrom(m_engine.Dados.Bandas[i], percent);
    } else {
        const TabSetup s = setup();
        const Bands::Limits lim = Bands::limitsFromCursors(int(cursorLine(1)), int(cursorLine(2)), s.highPassHz,
                                                           m_engine.StepHz > 0 ? m_engine.StepHz : s.finalStepHz());
        Alarme.FreqInf[i] = lim.inf;
        Alarme.FreqSup[i] = lim.sup;
        const float rmsBanda = Bands::spectralValue(m_engine.Dados.AmpF, lim.inf, lim.sup);
        RMSBanda = rmsBanda;
        lv = Bands::levelsFrom(rmsBanda, percent);
    }
    Alarme.Nivel1[i] = lv.nivel1;
    Alarme.Nivel2[i] = lv.nivel2;
    SpinEditContaBandaChange();
    m_history->setBands(History::bandsFrom(Alarme));
    m_host->setMudouConfig();
}

void TFrameSinal::BtnAjustaPelaMediaClick()
{
    const int b = selectedBand();
    const TrendTableModel *m = m_history->model();
    std::vector<float> column;
    for (int r = 0; r < m->rowCount(); ++r)
        column.push_back(float(m->index(r, b + 4).data(TrendTableModel::ValueRole).toDouble()));
    const auto lv = Bands::levelsFromMean(column, m_host->preferences().alarPadrao);
    if (!lv)
        return;
    Alarme.Nivel1[size_t(b)] = lv->nivel1;
    Alarme.Nivel2[size_t(b)] = lv->nivel2;
    SpinEditContaBandaChange();
    m_history->setBands(History::bandsFrom(Alarme));
    m_host->setMudouConfig();
}

void TFrameSinal::BtnEliminaBandaClick()
{
    const int b = selectedBand();
    if (b < 3)
        return;
    Bands::removeBand(Alarme, b);
    SpinEditContaBandaChange();
    m_history->setBands(History::bandsFrom(Alarme));
    m_host->setMudouConfig();
    if (child<QCheckBox>(this, "CheckBoxVerBandas")->isChecked())
        drawBands();
}

void TFrameSinal::drawBands()
{
    RChart *c = ui->RChartFreq;
    c->removeClass(9);
    c->hideLabels(1, 12);
    Max.Banda = 0;
    if (!child<QCheckBox>(this, "CheckBoxVerBandas")->isChecked())
        return;
    const Bands::Drawing d = Bands::bandDrawing(Alarme, m_host->preferences().alarPadrao);
    const double step = Get_EixoX(isCPM, 1);
    c->setItemClass(9);
    // Each zone is filled down to the axis: the highest zones go first, the lower ones over them.
    std::vector<Bands::Zone> zones = d.zones;
    std::stable_sort(zones.begin(), zones.end(), [](const Bands::Zone &a, const Bands::Zone &b) { return a.top > b.top; });
    for (const Bands::Zone &z : zones) {
        const double x0 = z.lineFrom * step, x1 = z.lineTo * step;
        const std::vector<double> xs{x0, x0, x1, x1};
        const std::vector<double> ys{0.0, double(z.top), double(z.top), 0.0};
        QColor col = WinColor::toColor(z.colour);
        QCPGraph *g = c->addCurve(std::span<const double>(xs), std::span<const double>(ys), col, 1);
        if (g) {
            g->setBrush(col);
            g->setLineStyle(QCPGraph::lsLine);
        }
    }
    for (const Bands::BandLabel &l : d.labels) {
        c->setLabel(l.label, l.text);
        c->setLabelPos(l.label, l.line * step, l.top, true);
        c->setLabelAngle(l.label, 90);
        c->setLabelMode(l.label, RChart::LabelMode::Simple);
    }
    c->setItemClass(1);
    Max.Banda = d.maxBanda;
}

void TFrameSinal::CheckBoxVerBandasClick()
{
    if (m_engine.Sinal_Lido) {
        GraficoFreq();   // draws the bands and scales to their top
    } else {
        drawBands();
        ui->RChartFreq->redraw();
    }
}

void TFrameSinal::SpinEditBandaExclChange()
{
    const size_t e = size_t(selectedExcl());
    const float step = Get_EixoX(isCPM, 1);
    auto show = [step](QLineEdit *ed, int line) { ed->setText(line > 0 ? FormataValor(float(line) * step) : QString()); };
    show(child<QLineEdit>(this, "NumIOExclInf"), Alarme.ExclInf[e]);
    show(child<QLineEdit>(this, "NumIOExclSup"), Alarme.ExclSup[e]);
    QSignalBlocker block(child<QCheckBox>(this, "CkBxBandaExclAtiva"));
    child<QCheckBox>(this, "CkBxBandaExclAtiva")->setChecked(Alarme.ExclAtivo[e]);
    ui->ScrollBarF1->setValue(Alarme.ExclSup[e]);
    ui->ScrollBarF2->setValue(Alarme.ExclInf[e]);
}

void TFrameSinal::BtnDefFreqExclClick()
{
    const size_t e = size_t(selectedExcl());
    const int a = int(cursorLine(1)), b = int(cursorLine(2));
    Alarme.ExclInf[e] = std::min(a, b);
    Alarme.ExclSup[e] = std::max(a, b);
    SpinEditBandaExclChange();
    m_host->setMudouConfig();
}

void TFrameSinal::CkBxFiltraBandasClick()
{
    const bool on = child<QCheckBox>(this, "CkBxFiltraBandas")->isChecked();
    m_engine.setExclusion(on, Alarme);
    if (on && m_engine.Sinal_Lido)
        m_engine.ExcluiBandas(Alarme);
    GetAlarme();
    if (m_engine.Sinal_Lido)
        showReading();
}

void TFrameSinal::writeBandHeader()
{
    // Rows 3 and 10 the band names, 4 the active mark, 5 and 6 the levels, 7 and 8 the limits.
    QTableWidget *tab = ui->TabTendencia;
    if (tab->rowCount() < 11 || tab->columnCount() < BandCount + 4)
        return;
    QSignalBlocker block(tab);
    const float step = Get_EixoX(isCPM, 1);
    for (int b = 0; b < BandCount; ++b) {
        const size_t i = size_t(b);
        const int col = b + 4;
        const bool shown = b < 2 || Alarme.Ativo[i];
        auto put = [tab, col](int row, const QString &text) { tab->setItem(row, col, new QTableWidgetItem(text)); };
        put(3, shown ? Alarme.Nome[i].text() : QString());
        put(10, shown ? Alarme.Nome[i].text() : QString());
        put(4, Alarme.Ativo[i] ? QStringLiteral("\u2713") : QString());
        put(5, Alarme.Ativo[i] && Alarme.Nivel1[i] > 0 ? FormataValor(Alarme.Nivel1[i]) : QString());
        put(6, Alarme.Ativo[i] && Alarme.Nivel2[i] > 0 ? FormataValor(Alarme.Nivel2[i]) : QString());
        const bool limits = b > 2 && Alarme.Ativo[i] && step > 0;
        put(7, limits ? FormataValor(float(Alarme.FreqInf[i]) * step) : QString());
        put(8, limits ? FormataValor(float(Alarme.FreqSup[i]) * step) : QString());
    }
}

void TFrameSinal::fillTrendList()
{
    QComboBox *box = ui->ComboBoxTendencia;
    QSignalBlocker block(box);
    box->clear();
    for (int b = 0; b < BandCount; ++b)
        box->addItem(Alarme.Nome[size_t(b)].text());
    // The peak for acceleration and velocity, the RMS otherwise.
    box->setCurrentIndex(Norma.Index == 0 || Norma.Index == 1 ? 1 : 0);
}

void TFrameSinal::bandsChanged()
{
    fillTrendList();
    writeBandHeader();
    SpinEditContaBandaChange();
    SpinEditBandaExclChange();
    m_history->setBands(History::bandsFrom(Alarme));
    if (child<QCheckBox>(this, "CheckBoxVerBandas")->isChecked())
        drawBands();
}

// ---- automatic bands -----------------------------------------------------------------------------

void TFrameSinal::CalculaCPB()
{
    AutoBands::Params p;
    p.highPassHz = setup().highPassHz;
    p.firstEdgeHz = editValue(child<QLineEdit>(this, "NumFreqIniCPB"));
    p.growthPercent = child<QSpinBox>(this, "SpinEditFreqCPB")->value();
    p.alarmPercent = child<QSpinBox>(this, "SpinEditAlaCPB")->value();
    p.minLevel = float(editValue(child<QLineEdit>(this, "NumAlaMinCPB")));
    CPB = AutoBands::define(m_engine.Dados.AmpF, m_engine.StepHz, p);
    Max.CPB = CPB.maxLevel;
}

void TFrameSinal::GeraTab_CPB()
{
    auto *g = child<QTableWidget>(this, "GridCPB");
    g->clearContents();
    g->setRowCount(std::max(0, CPB.count));
    g->setHorizontalHeaderLabels(AutoBands::headerTexts(ui->RChartFreq->xTitle(), ordinateTitle()));
    const double step = m_engine.StepHz > 0 ? m_engine.StepHz : setup().finalStepHz();
    for (int i = 0; i < CPB.count; ++i) {
        const QStringList t = AutoBands::rowTexts(CPB, i, step, isCPM);
        for (int c = 0; c < 4 && c < t.size(); ++c)
            g->setItem(i, c, new QTableWidgetItem(t[c]));
    }
    g->resizeColumnsToContents();
    int w = 40;
    for (int c = 0; c < 4; ++c)
        w += g->columnWidth(c);
    ui->PanelGridCPB->setMinimumWidth(w);
    child<QLabel>(this, "LblCPBIni")->setText(FormataValor(setup().highPassHz) + tr(" Hz a"));
}

void TFrameSinal::AtualizaValoresCPB()
{
    if (CPB.val.empty())
        return;
    AutoBands::updateValues(CPB, m_engine.Dados.AmpF);
    auto *g = child<QTableWidget>(this, "GridCPB");
    for (int i = 0; i < CPB.count && i < g->rowCount(); ++i)
        g->setItem(i, 1, new QTableWidgetItem(QString::asprintf("%1.1f", double(CPB.val[size_t(i)]))));
    g->setHorizontalHeaderLabels(AutoBands::headerTexts(ui->RChartFreq->xTitle(), ordinateTitle()));
}

void TFrameSinal::VerificaAlarmeCPB()
{
    Estado_Ala_CPB = AutoBands::state(CPB);
    auto *g = child<QTableWidget>(this, "GridCPB");
    const QColor tip = palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < CPB.count && i < g->rowCount(); ++i) {
        const std::uint8_t s = AutoBands::bandState(CPB, i);
        for (int c : {2, 3})
            if (!g->item(i, c))
                g->setItem(i, c, new QTableWidgetItem);
        g->item(i, 3)->setBackground(s == 2 ? WinColor::toColor(AutoBands::ColourLevel2Cell) : tip);
        g->item(i, 2)->setBackground(s == 1 ? WinColor::toColor(AutoBands::ColourLevel1Cell) : tip);
    }
    ui->BtnCPB->setProperty("estado", int(Estado_Ala_CPB));
    ui->BtnCPB->setStyleSheet(Estado_Ala_CPB == 2   ? QStringLiteral("QToolButton { color: rgb(255, 0, 0); }")
                              : Estado_Ala_CPB == 1 ? QStringLiteral("QToolButton { color: rgb(200, 160, 0); }")
                                                    : QString());
}

void TFrameSinal::PlotaCPB()
{
    RChart *c = ui->RChartFreq;
    c->removeClass(11);
    if (CPB.count < 2 || !ui->BtnCPB->isChecked()) {
        c->redraw();
        return;
    }
    const double step = Get_EixoX(isCPM, 1);
    c->setItemClass(11);
    auto curve = [&](AutoBands::Curve which, const QColor &colour) {
        const std::vector<QPointF> pts = AutoBands::stepCurve(CPB, which, step);
        std::vector<double> xs, ys;
        for (const QPointF &p : pts)
            xs.push_back(p.x()), ys.push_back(p.y());
        c->addCurve(std::span<const double>(xs), std::span<const double>(ys), colour, 1);
    };
    if (child<QCheckBox>(this, "ChkBoxValCPB")->isChecked())
        curve(AutoBands::Curve::Values, WinColor::toColor(16711680));
    if (child<QCheckBox>(this, "ChkBoxAla1CPB")->isChecked())
        curve(AutoBands::Curve::Level1, WinColor::toColor(32768));
    if (child<QCheckBox>(this, "ChkBoxAla2CPB")->isChecked())
        curve(AutoBands::Curve::Level2, WinColor::toColor(255));
    c->setItemClass(1);
    BtnAutoEscFreqClick();
    c->redraw();
}

void TFrameSinal::BtnCPBClick()
{
    const bool down = ui->BtnCPB->isChecked();
    ui->PanelCPB->setVisible(down);
    auto *lin = findChild<QAction *>(QStringLiteral("MenuEscalaLinear"));
    if (lin)
        lin->setEnabled(!down);
    RChart *c = ui->RChartFreq;
    if (down) {
        c->setXLogarithmic(true);
        c->setYLogarithmic(true);
        if (c->xRange().lower <= 0)
            c->setXRange(std::max(1e-3, double(Get_EixoX(isCPM, 1))), std::max(1.0, c->xRange().upper));
        PlotaCPB();
    } else {
        c->removeClass(11);
        c->removeClass(9);
        auto *ver = child<QCheckBox>(this, "CheckBoxVerBandas");
        ver->setChecked(false);
        Max.Banda = 0;
        auto *tab = child<QToolButton>(this, "BtnTabelaCPB");
        tab->setChecked(false);
        ui->PanelGridCPB->setVisible(false);
        // Back to a linear frequency axis; the amplitude axis follows the menu item again.
        c->setXLogarithmic(false);
        c->setXRange(0, c->xRange().upper);
        MenuEscalaLinearClick();
    }
    BtnAutoEscFreqClick();
}

void TFrameSinal::BtnDefCPBClick()
{
    CalculaCPB();
    GeraTab_CPB();
    VerificaAlarmeCPB();
    PlotaCPB();
    m_host->setMudouConfig();
}

void TFrameSinal::BtnTabelaCPBClick()
{
    const bool down = child<QToolButton>(this, "BtnTabelaCPB")->isChecked();
    ui->PanelGridCPB->setVisible(down);
    if (down) {
        ui->RChartFreq->setCrosshairMode(2, RChart::CrossMode::Vertical);
        GeraTab_CPB();
        VerificaAlarmeCPB();
    }
}

void TFrameSinal::GridCPBCellChanging(int row, int column)
{
    auto *g = child<QTableWidget>(this, "GridCPB");
    if (row < 0 || row >= CPB.count)
        return;
    QTableWidgetItem *it = g->item(row, column);
    child<QLineEdit>(this, "NumIOAjuste_CPB")->setText(it ? it->text() : QString());
    ui->ScrollBarF1->setValue(CPB.ala[size_t(row)].Freq);
    ui->ScrollBarF2->setValue(CPB.ala[size_t(row) + 1].Freq);
    const bool level = column == 2 || column == 3;
    auto *lbl = child<QLabel>(this, "LabelAjuste_CPB");
    lbl->setVisible(level);
    child<QLineEdit>(this, "NumIOAjuste_CPB")->setVisible(level);
    if (level && g->horizontalHeaderItem(column))
        lbl->setText(g->horizontalHeaderItem(column)->text());
}

void TFrameSinal::refreshCpbRow(int row)
{
    auto *g = child<QTableWidget>(this, "GridCPB");
    if (row < 0 || row >= CPB.count || row >= g->rowCount())
        return;
    const double step = m_engine.StepHz > 0 ? m_engine.StepHz : setup().finalStepHz();
    const QStringList t = AutoBands::rowTexts(CPB, row, step, isCPM);
    for (int c : {0, 2, 3})
        if (c < t.size())
            g->setItem(row, c, new QTableWidgetItem(t[c]));
    if (row < CPB.count - 1) {
        ui->ScrollBarF1->setValue(CPB.ala[size_t(row)].Freq);
        ui->ScrollBarF2->setValue(CPB.ala[size_t(row) + 1].Freq);
    }
    if (QTableWidgetItem *it = g->currentItem())
        child<QLineEdit>(this, "NumIOAjuste_CPB")->setText(it->text());
    VerificaAlarmeCPB();
    PlotaCPB();
}

void TFrameSinal::BtnCPB_UPClick()
{
    auto *g = child<QTableWidget>(this, "GridCPB");
    const int row = g->currentRow();
    if (row < 0 || row >= CPB.count)
        return;
    AutoBands::adjustUp(CPB, row, g->currentColumn());
    refreshCpbRow(row);
}

void TFrameSinal::BtnCPB_DownClick()
{
    auto *g = child<QTableWidget>(this, "GridCPB");
    const int row = g->currentRow();
    if (row < 0 || row >= CPB.count)
        return;
    AutoBands::adjustDown(CPB, row, g->currentColumn(), setup().highPassHz,
                          m_engine.StepHz > 0 ? m_engine.StepHz : setup().finalStepHz());
    refreshCpbRow(row);
}

void TFrameSinal::Btn_Ajuste_CPB_OKClick()
{
    auto *g = child<QTableWidget>(this, "GridCPB");
    const int row = g->currentRow();
    if (row < 0 || row >= CPB.count)
        return;
    const auto v = NumberFormat::parse(child<QLineEdit>(this, "NumIOAjuste_CPB")->text().trimmed());
    if (!v)
        return;
    AutoBands::adjustTo(CPB, row, g->currentColumn(), float(*v));
    refreshCpbRow(row);
}
