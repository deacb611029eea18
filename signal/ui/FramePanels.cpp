// The signal frame's history bar above the trend table and the connections of the history and
// signal-file controls (the actions themselves are in FrameFiles.cpp; the band editor and the
// automatic bands are BandAlarmPanel's).

#include "signal/ui/TFrameSinal.h"
#include "signal/ui/BandAlarmPanel.h"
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

} // namespace

// ---- construction of the panels ------------------------------------------------------------------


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
    m_saveTrend = salva;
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

void TFrameSinal::afterFinalReading(bool live)
{
    m_liveReading = live;
    m_bands->GetAlarme();
    if (!CPB.isEmpty()) {
        m_bands->AtualizaValoresCPB();
        m_bands->VerificaAlarmeCPB();
    }
    ui->ButtonSalvarSinal->setEnabled(true);
    showReading();
}
