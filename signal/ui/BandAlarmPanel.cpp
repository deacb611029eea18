// The band and alarm panel of the signal frame: the band editor with its levels, limits and
// excluded bands, the evaluation of a reading against the bands (alarm flags and colours, the
// trend table's band rows), and the automatic bands.

#include "signal/ui/BandAlarmPanel.h"

#include "signal/ui/HistoryBar.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameOutput.h"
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
#include "signal/ui/FramePanelWidgets.h"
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

using FramePanelHelpers::kAtencao;
using FramePanelHelpers::storedConfigName;

namespace {

using FramePanelWidgets::make;
using FramePanelWidgets::makeButton;
using FramePanelWidgets::makeCheck;

// The name passed here is the one the panel later hands to own(), so a rename must be made in both
// places. The width cap can be raised afterwards, as the band name field does.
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
    // Qt emits textEdited for typing but not for setText, so rewriting the text inside this
    // handler does not call it again, and values loaded by the panel pass through unchanged.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &typed) {
        const QChar sep = NumberFormat::decimalSeparator();
        const QChar other = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        if (!typed.contains(other))
            return;
        // setText moves the cursor to the end, so the position is saved and put back. One
        // character replaces one character, so the position stays valid: with a comma as
        // separator, "1.5" with the cursor after the point becomes "1,5" with the cursor after the
        // comma.
        const int pos = e->cursorPosition();
        e->setText(QString(typed).replace(other, sep));
        e->setCursorPosition(pos);
    });
    return e;
}

// Empty or unreadable text counts as 0.0, so a caller cannot tell it from a typed zero. Where that
// difference matters, NumberFormat::parse has to be called directly, as Btn_Ajuste_CPB_OKClick
// does.
double editValue(const QLineEdit *e)
{
    return NumberFormat::parse(e->text().trimmed()).value_or(0.0);
}

} // namespace

// ---- construction of the panels ------------------------------------------------------------------

BandAlarmPanel::BandAlarmPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host)
    : QObject(frame), m_frame(frame), ui(form), m_host(host)
{
    // The order counts: own() searches under these roots, and connectControls looks up by name the
    // widgets that the two build methods create, so it must come last.
    m_own.setRoots({ui->PanelBaseAlarmes, ui->PanelCPB, ui->PanelGridCPB});
    buildBandEditor();
    buildAutoBands();
    connectControls();
}

// Finds a widget by type and object name. Most callers use the result at once without testing it,
// so a control that is renamed, or changed to an unrelated type, breaks its callers at run time
// and not when compiling.
template <typename T>
T *BandAlarmPanel::own(const char *name) const
{
    // The widgets this panel made, under the three panels it fills.
    return m_own.find<T>(name);
}

QCheckBox *BandAlarmPanel::cursorBandsCheck() const
{
    return own<QCheckBox>("CheckCursorBandas");
}

bool BandAlarmPanel::excludesBands() const
{
    return own<QCheckBox>("CkBxFiltraBandas")->isChecked();
}

// Sets only the captions: a unit of "Hz" gives "Hz Inf." and "Hz Sup.". The numbers in the two
// fields are left alone; they are converted when SpinEditContaBandaChange loads a band.
void BandAlarmPanel::setFrequencyUnit(const QString &unit)
{
    if (auto *l = own<QLabel>("LabelFreqInf"))
        l->setText(unit + QStringLiteral(" Inf."));
    if (auto *l = own<QLabel>("LabelFreqSup"))
        l->setText(unit + QStringLiteral(" Sup."));
}

void BandAlarmPanel::retranslate()
{
    if (auto *g = own<QTableWidget>("GridCPB"))
        g->setHorizontalHeaderLabels(
            AutoBands::headerTexts(ui->RChartFreq->xTitle(), m_frame->output()->ordinateTitle()));
    // GeraTab_CPB is what first fills this label, so an empty one means no table has been
    // generated yet and it is left empty.
    if (auto *ini = own<QLabel>("LblCPBIni"); ini && !ini->text().isEmpty())
        ini->setText(FormataValor(m_frame->setup().highPassHz) + TFrameSinal::tr(" Hz a"));
}

// Most check boxes are connected through clicked, which Qt emits for a user's click and not for
// setChecked. Loading a band into the editor therefore does not write its flags back, and code
// that changes a box must call the handler itself if it wants the effect.
void BandAlarmPanel::connectControls()
{
    // band editor
    auto *spin = own<QSpinBox>("SpinEditContaBanda");
    connect(spin, &QSpinBox::valueChanged, this, &BandAlarmPanel::SpinEditContaBandaChange);
    connect(own<QCheckBox>("CheckBoxBanda"), &QCheckBox::clicked, this, &BandAlarmPanel::CheckBoxBandaClick);
    connect(own<QCheckBox>("CheckBoxRele"), &QCheckBox::clicked, this, [this](bool on) {
        m_frame->Alarme.Rele[size_t(selectedBand())] = on;
        m_host->setMudouConfig();
    });
    // The position in this array is the field number that storeEditorField switches on: 0 the
    // name, 1 and 2 the levels, 3 the lower and 4 the upper limit. Reordering the names would
    // store values in the wrong place.
    const char *fields[] = {"EditNomeBanda", "NumIOBandaNivel1", "NumIOBandaNivel2", "NumIOFreqInf", "NumIOFreqSup"};
    for (int i = 0; i < 5; ++i)
        connect(own<QLineEdit>(fields[i]), &QLineEdit::textEdited, this, [this, i] { storeEditorField(i); });
    connect(own<QPushButton>("BtnAjustaFiltro"), &QPushButton::clicked, this,
            &BandAlarmPanel::BtnAjustaFiltroClick);
    connect(own<QPushButton>("BtnAjustaPelaMedia"), &QPushButton::clicked, this,
            &BandAlarmPanel::BtnAjustaPelaMediaClick);
    connect(own<QPushButton>("BtnEliminaBanda"), &QPushButton::clicked, this,
            &BandAlarmPanel::BtnEliminaBandaClick);
    connect(own<QCheckBox>("CheckBoxVerBandas"), &QCheckBox::clicked, this,
            &BandAlarmPanel::CheckBoxVerBandasClick);
    // This one uses toggled, so the cursor panel follows the box even when code changes it.
    connect(own<QCheckBox>("CheckCursorBandas"), &QCheckBox::toggled, ui->PanelBandas, &QWidget::setVisible);
    connect(ui->BtnAlarme, &QToolButton::clicked, this, &BandAlarmPanel::BtnAlarmeClick);
    connect(own<QSpinBox>("SpinEditBandaExcl"), &QSpinBox::valueChanged, this,
            &BandAlarmPanel::SpinEditBandaExclChange);
    connect(own<QCheckBox>("CkBxBandaExclAtiva"), &QCheckBox::clicked, this, [this](bool on) {
        m_frame->Alarme.ExclAtivo[size_t(selectedExcl())] = on;
        m_host->setMudouConfig();
    });
    connect(own<QPushButton>("BtnDefFreqExcl"), &QPushButton::clicked, this, &BandAlarmPanel::BtnDefFreqExclClick);
    for (int i = 0; i < 2; ++i)
        connect(own<QLineEdit>(i == 0 ? "NumIOExclInf" : "NumIOExclSup"), &QLineEdit::textEdited, this,
                [this, i](const QString &text) {
                    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
                    // Without a positive step there is no line to convert to, and the division
                    // would be meaningless, so the stored limit stays as it was.
                    if (step <= 0)
                        return;
                    const int line = int(std::lround(NumberFormat::parse(text).value_or(0.0) / double(step)));
                    (i == 0 ? m_frame->Alarme.ExclInf : m_frame->Alarme.ExclSup)[size_t(selectedExcl())] =
                        std::max(0, line);
                    m_host->setMudouConfig();
                });
    connect(own<QCheckBox>("CkBxFiltraBandas"), &QCheckBox::clicked, this, &BandAlarmPanel::CkBxFiltraBandasClick);

    // automatic bands: a new line count or maximum frequency keeps them on the same frequencies
    connect(m_frame, &TFrameSinal::setupChanged, this, [this] {
        const float step = m_frame->setup().finalStepHz();
        if (m_frame->m_lastStepHz > 0 && step > 0 && step != m_frame->m_lastStepHz && !m_frame->CPB.isEmpty()) {
            AutoBands::rescale(m_frame->CPB, double(m_frame->m_lastStepHz) / double(step));
            // The table and curves are rebuilt from the rescaled bands. CalculaCPB is not called,
            // as it would define the bands afresh and lose levels adjusted by hand.
            GeraTab_CPB();
            PlotaCPB();
        }
        // Updated after the comparison above, and only with a usable step, so a setup that yields
        // zero does not wipe out the reference for the next rescale.
        if (step > 0)
            m_frame->m_lastStepHz = step;
    });
    connect(ui->BtnCPB, &QToolButton::clicked, this, &BandAlarmPanel::BtnCPBClick);
    connect(own<QToolButton>("BtnDefCPB"), &QToolButton::clicked, this, &BandAlarmPanel::BtnDefCPBClick);
    connect(own<QToolButton>("BtnTabelaCPB"), &QToolButton::clicked, this, &BandAlarmPanel::BtnTabelaCPBClick);
    // The signal also carries the previous cell, which the lambda drops. Qt reports row -1 when
    // there is no current cell any more, and GridCPBCellChanging has to reject that.
    connect(own<QTableWidget>("GridCPB"), &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { GridCPBCellChanging(row, column); });
    connect(own<QToolButton>("BtnCPB_UP"), &QToolButton::clicked, this, &BandAlarmPanel::BtnCPB_UPClick);
    connect(own<QToolButton>("BtnCPB_Down"), &QToolButton::clicked, this, &BandAlarmPanel::BtnCPB_DownClick);
    connect(own<QToolButton>("Btn_Ajuste_CPB_OK"), &QToolButton::clicked, this,
            &BandAlarmPanel::Btn_Ajuste_CPB_OKClick);
    for (const char *n : {"ChkBoxValCPB", "ChkBoxAla1CPB", "ChkBoxAla2CPB"})
        connect(own<QCheckBox>(n), &QCheckBox::clicked, this, &BandAlarmPanel::PlotaCPB);

}

// Creates the editor's controls under PanelBaseAlarmes and lays them out. No signals to the
// panel's handlers are connected yet, so setting ranges here triggers none of them.
void BandAlarmPanel::buildBandEditor()
{
    QFrame *p = ui->PanelBaseAlarmes;
    auto *grid = new QGridLayout(p);
    grid->setContentsMargins(4, 4, 4, 4);
    auto *lbl = TrText::made(new QLabel(p), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Banda"));
    auto *spin = make<QSpinBox>(p, "SpinEditContaBanda");
    // The user counts bands from 1, while the arrays in Alarme start at 0; selectedBand does the
    // conversion.
    spin->setRange(1, BandCount);
    auto *ativa = makeCheck(p, "CheckBoxBanda", QT_TRANSLATE_NOOP("TFrameSinal", "Ativa"));
    auto *rele = makeCheck(p, "CheckBoxRele", QT_TRANSLATE_NOOP("TFrameSinal", "Relê"));
    auto *nome = makeEdit(p, "EditNomeBanda");
    // Qt applies this limit to setText as well as to typing, so a longer stored name is shown cut
    // to 25 characters.
    nome->setMaxLength(25);
    nome->setMaximumWidth(160);
    // These fields already carry their separator handler when connectControls adds
    // storeEditorField. Qt runs slots in the order they were connected, so the store step reads
    // the text after the separator has been corrected.
    auto *n1 = makeNumberEdit(p, "NumIOBandaNivel1");
    auto *n2 = makeNumberEdit(p, "NumIOBandaNivel2");
    auto *fi = makeNumberEdit(p, "NumIOFreqInf");
    auto *fs = makeNumberEdit(p, "NumIOFreqSup");
    auto *lfi = make<QLabel>(p, "LabelFreqInf");
    auto *lfs = make<QLabel>(p, "LabelFreqSup");
    auto *atual = make<QPushButton>(p, "BtnAjustaFiltro");
    TrText::set(atual, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Define %Atual"), "text");
    auto *media = make<QPushButton>(p, "BtnAjustaPelaMedia");
    TrText::set(media, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Define %Média"), "text");
    auto *elimina = make<QPushButton>(p, "BtnEliminaBanda");
    elimina->setText(QStringLiteral("X"));
    auto *ver = makeCheck(p, "CheckBoxVerBandas", QT_TRANSLATE_NOOP("TFrameSinal", "Visualizar Bandas no Gráfico"));
    auto *cursor = makeCheck(p, "CheckCursorBandas", QT_TRANSLATE_NOOP("TFrameSinal", "Cursor de Bandas"));
    // The first widget of each new grid row is added with ++r and the rest of that row with plain
    // r, so a row can be inserted without renumbering those below.
    int r = 0;
    grid->addWidget(lbl, r, 0);
    grid->addWidget(spin, r, 1);
    grid->addWidget(ativa, r, 2);
    grid->addWidget(rele, r, 3);
    grid->addWidget(nome, ++r, 0, 1, 3);
    grid->addWidget(elimina, r, 3);
    grid->addWidget(TrText::made(new QLabel(p), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme 1")), ++r, 0);
    grid->addWidget(n1, r, 1);
    grid->addWidget(TrText::made(new QLabel(p), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme 2")), r, 2);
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
    TrText::set(excl, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Bandas Excluidas:"), "title");
    auto *eg = new QGridLayout(excl);
    auto *es = make<QSpinBox>(excl, "SpinEditBandaExcl");
    es->setRange(1, BandCount);
    eg->addWidget(es, 0, 0);
    eg->addWidget(makeCheck(excl, "CkBxBandaExclAtiva", QT_TRANSLATE_NOOP("TFrameSinal", "Ativa")), 0, 1);
    auto *def = make<QPushButton>(excl, "BtnDefFreqExcl");
    TrText::set(def, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Define"), "text");
    eg->addWidget(def, 0, 2);
    eg->addWidget(makeNumberEdit(excl, "NumIOExclInf"), 1, 0);
    eg->addWidget(makeNumberEdit(excl, "NumIOExclSup"), 1, 1);
    eg->addWidget(makeCheck(excl, "CkBxFiltraBandas", QT_TRANSLATE_NOOP("TFrameSinal", "Exclui Bandas")), 1, 2);
    grid->addWidget(excl, ++r, 0, 1, 4);

    // Temperature levels: shown, stored nowhere, evaluated nowhere; they never touch the bands.
    auto *temp = make<QGroupBox>(p, "GroupBoxTemperatura");
    TrText::set(temp, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Temperatura"), "title");
    auto *tg = new QGridLayout(temp);
    tg->addWidget(TrText::made(new QLabel(temp), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme 1")), 0, 0);
    tg->addWidget(makeNumberEdit(temp, "NumIOAlaTemp1"), 0, 1);
    tg->addWidget(TrText::made(new QLabel(temp), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme 2")), 0, 2);
    tg->addWidget(makeNumberEdit(temp, "NumIOAlaTemp2"), 0, 3);
    grid->addWidget(temp, ++r, 0, 1, 4);
    grid->setRowStretch(++r, 1);
    // The relay box belongs to an active band. It starts disabled and is enabled when an active
    // band is loaded or when CheckBoxBandaClick accepts one.
    rele->setEnabled(false);
}

void BandAlarmPanel::buildAutoBands()
{
    // The controls scroll in a short chart area instead of being squeezed over one another.
    auto *outer = new QVBoxLayout(ui->PanelCPB);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(ui->PanelCPB);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    // Created without a parent because QScrollArea::setWidget takes ownership of it. Its layout
    // and group boxes are added afterwards and still size it, since the area is set to resize its
    // widget.
    auto *p = new QWidget;
    scroll->setWidget(p);
    auto *lay = new QVBoxLayout(p);
    auto *g = make<QGroupBox>(p, "GroupBoxAlarmeCPB");
    TrText::set(g, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme Bandas Auto"), "title");
    auto *gl = new QGridLayout(g);
    auto *ala = make<QSpinBox>(g, "SpinEditAlaCPB");
    // The starting values in this group are what CalculaCPB reads if the user changes nothing: 60
    // as the alarm percentage, 23 as the growth percentage, 10 as the first edge and 0.1 as the
    // lowest level.
    ala->setRange(1, 500);
    ala->setValue(60);
    auto *fq = make<QSpinBox>(g, "SpinEditFreqCPB");
    fq->setRange(5, 100);
    fq->setValue(23);
    auto *ini = makeEdit(g, "NumFreqIniCPB");
    ini->setText(QStringLiteral("10"));
    auto *min = makeEdit(g, "NumAlaMinCPB");
    min->setText(NumberFormat::format(0.1, 1));   // the user's decimal separator, as every other number
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Nível Alarme")), 0, 0);
    gl->addWidget(ala, 0, 1);
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Banda Freq.")), 1, 0);
    gl->addWidget(fq, 1, 1);
    gl->addWidget(make<QLabel>(g, "LblCPBIni"), 2, 0);
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Banda Freq. Inicial")),
                  3, 0);
    gl->addWidget(ini, 3, 1);
    gl->addWidget(TrText::made(new QLabel(g), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Alar. Mín.")), 4, 0);
    gl->addWidget(min, 4, 1);
    auto *v = makeCheck(g, "ChkBoxValCPB", QT_TRANSLATE_NOOP("TFrameSinal", "RMS"));
    auto *a1 = makeCheck(g, "ChkBoxAla1CPB", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme 1"));
    auto *a2 = makeCheck(g, "ChkBoxAla2CPB", QT_TRANSLATE_NOOP("TFrameSinal", "Alarme 2"));
    // All three curves are on from the start. Setting them here plots nothing, since PlotaCPB is
    // connected later, and to clicked.
    for (QCheckBox *c : {v, a1, a2})
        c->setChecked(true);
    gl->addWidget(v, 5, 0);
    gl->addWidget(a1, 5, 1);
    gl->addWidget(a2, 6, 0);
    lay->addWidget(g);
    auto *g2 = make<QGroupBox>(p, "GroupBoxCPB");
    g2->setTitle(QStringLiteral("A.B.A."));
    auto *hl = new QHBoxLayout(g2);
    auto *tab = makeButton(g2, "BtnTabelaCPB", QT_TRANSLATE_NOOP("TFrameSinal", "Tabela "), true);
    auto *def = makeButton(g2, "BtnDefCPB", QT_TRANSLATE_NOOP("TFrameSinal", "Define "));
    hl->addWidget(tab);
    hl->addWidget(def);
    lay->addWidget(g2);
    lay->addStretch(1);
    // With the horizontal scroll bar switched off, anything wider than the area would be cut off
    // and unreachable. The width therefore covers the content plus the vertical bar, and it is
    // measured here because all the controls have been added by now.
    scroll->setMinimumWidth(p->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());

    QFrame *pg = ui->PanelGridCPB;
    auto *vl = new QVBoxLayout(pg);
    auto *gridCpb = make<QTableWidget>(pg, "GridCPB");
    // Other methods address these columns by number: column 1 holds the measured value and columns
    // 2 and 3 the two levels, while refreshCpbRow rewrites 0, 2 and 3 after an adjustment.
    gridCpb->setColumnCount(4);
    // Cells are not typed into. A change goes through the arrows or the field below the table, so
    // that the bands in CPB change first and the cells are rewritten from them.
    gridCpb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCpb->verticalHeader()->hide();
    vl->addWidget(gridCpb, 1);
    auto *row = new QHBoxLayout;
    auto *ajuste = make<QLabel>(pg, "LabelAjuste_CPB");
    row->addWidget(ajuste);
    TrText::set(ajuste, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Ajuste:"), "text");
    row->addWidget(makeButton(pg, "BtnCPB_UP", QStringLiteral("\u25B2")));
    row->addWidget(makeButton(pg, "BtnCPB_Down", QStringLiteral("\u25BC")));
    row->addWidget(makeEdit(pg, "NumIOAjuste_CPB"));
    row->addWidget(makeButton(pg, "Btn_Ajuste_CPB_OK", QT_TRANSLATE_NOOP("TFrameSinal", "OK")));
    vl->addLayout(row);
}

// ---- bands and alarms ---------------------------------------------------------------------------

int BandAlarmPanel::selectedBand() const
{
    // Turns the one-based number in the box into an array index, clamped so that callers can index
    // Alarme directly. Indexes 0 to 2 are the overall values, and the first band with frequency
    // limits is index 3, shown to the user as 4.
    return std::clamp(own<QSpinBox>("SpinEditContaBanda")->value() - 1, 0, BandCount - 1);
}

int BandAlarmPanel::selectedExcl() const
{
    return std::clamp(own<QSpinBox>("SpinEditBandaExcl")->value() - 1, 0, BandCount - 1);
}

// The scroll bars hold spectrum line numbers, not frequencies. An n of 1 reads the first cursor
// and any other value reads the second.
float BandAlarmPanel::cursorLine(int n) const
{
    return float((n == 1 ? ui->ScrollBarF1 : ui->ScrollBarF2)->value());
}

// Loads the selected band from Alarme into the editor. Methods that change Alarme call it
// afterwards to refresh the fields, so it must not write anything back to the band.
void BandAlarmPanel::SpinEditContaBandaChange()
{
    const int b = selectedBand();
    const size_t i = size_t(b);
    // While this is set, storeEditorField returns at once, so filling the fields or moving the
    // cursors cannot be taken for user input. It must be cleared on the way out, or later typing
    // would be ignored.
    m_editorLoading = true;
    auto *nome = own<QLineEdit>("EditNomeBanda");
    nome->setText(m_frame->Alarme.Nome[i].text());
    // The three overall values keep their names and cannot be removed, so both controls are open
    // only from index 3 on. The excluded bands are shown in the opposite case, with an overall
    // value selected.
    nome->setEnabled(b > 2);
    own<QPushButton>("BtnEliminaBanda")->setEnabled(b > 2);
    own<QGroupBox>("GroupBoxBandasExcl")->setVisible(b < 3);
    own<QLineEdit>("NumIOBandaNivel1")->setText(Bands::levelText(m_frame->Alarme.Nivel1[i]));
    own<QLineEdit>("NumIOBandaNivel2")->setText(Bands::levelText(m_frame->Alarme.Nivel2[i]));
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    own<QLineEdit>("NumIOFreqInf")->setText(FormataValor(float(m_frame->Alarme.FreqInf[i]) * step));
    own<QLineEdit>("NumIOFreqSup")->setText(FormataValor(float(m_frame->Alarme.FreqSup[i]) * step));
    {
        QSignalBlocker b1(own<QCheckBox>("CheckBoxBanda"));
        QSignalBlocker b2(own<QCheckBox>("CheckBoxRele"));
        own<QCheckBox>("CheckBoxBanda")->setChecked(m_frame->Alarme.Ativo[i]);
        own<QCheckBox>("CheckBoxRele")->setChecked(m_frame->Alarme.Rele[i]);
        own<QCheckBox>("CheckBoxRele")->setEnabled(m_frame->Alarme.Ativo[i]);
    }
    // The first cursor goes to the upper limit and the second to the lower one, the same
    // assignment storeEditorField uses. An overall value has no limits, so the cursors stay where
    // they are.
    if (b > 2) {
        ui->ScrollBarF1->setValue(m_frame->Alarme.FreqSup[i]);
        ui->ScrollBarF2->setValue(m_frame->Alarme.FreqInf[i]);
    }
    m_editorLoading = false;
    paintLevelFields();
}

// Stores one field as it is typed, updates its cell in the trend table and passes the bands to the
// history. Nothing is validated at this point; that happens when the band is activated in
// CheckBoxBandaClick.
void BandAlarmPanel::storeEditorField(int field)
{
    if (m_editorLoading)
        return;
    const int b = selectedBand();
    const size_t i = size_t(b);
    QTableWidget *tab = ui->TabTendencia;
    // Band columns start at column 4, so band index 3 is written to column 7. The size test skips
    // the write while the table has too few rows or columns; the value is still stored in Alarme.
    auto cell = [tab, b](int row, const QString &text) {
        if (tab->rowCount() > row && tab->columnCount() > b + 4)
            tab->setItem(row, b + 4, new QTableWidgetItem(text));
    };
    switch (field) {
    case 0: {
        const QString text = own<QLineEdit>("EditNomeBanda")->text();
        // An empty name is not stored, so the band keeps its last one while the user clears the
        // field to retype it. Returning here also skips the history update and the changed mark.
        if (text.isEmpty() || b <= 2)
            return;
        m_frame->Alarme.Nome[i] = text;
        cell(3, m_frame->Alarme.Nome[i].text());
        cell(10, m_frame->Alarme.Nome[i].text());
        // The list repeats the band names, so it is rebuilt after a rename. That also puts its
        // selection back to the default entry for the current quantity.
        fillTrendList();
        break;
    }
    case 1:
    case 2: {
        const float v = float(editValue(own<QLineEdit>(field == 1 ? "NumIOBandaNivel1" : "NumIOBandaNivel2")));
        (field == 1 ? m_frame->Alarme.Nivel1 : m_frame->Alarme.Nivel2)[i] = v;
        // A level of zero is stored as zero but shown as an empty cell, as writeBandHeader does.
        cell(field == 1 ? 5 : 6, v > 0 ? FormataValor(v) : QString());
        break;
    }
    default: {
        const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
        if (step <= 0)
            return;
        const double v = editValue(own<QLineEdit>(field == 3 ? "NumIOFreqInf" : "NumIOFreqSup"));
        // A limit always falls on a whole line, so the typed value may move: 10.3 with a step of
        // 0.5 is 20.6 lines, stored as 21. The cell below shows 10.3 for now, and the next
        // writeBandHeader shows 10.5.
        const int line = int(std::lround(v / double(step)));
        (field == 3 ? m_frame->Alarme.FreqInf : m_frame->Alarme.FreqSup)[i] = line;
        cell(field == 3 ? 7 : 8, v > 0 ? FormataValor(float(v)) : QString());
        ui->ScrollBarF1->setValue(m_frame->Alarme.FreqSup[i]);
        ui->ScrollBarF2->setValue(m_frame->Alarme.FreqInf[i]);
        break;
    }
    }
    // The history works with bands converted from Alarme, so it has to be given a new set after
    // each stored change. The early returns above have stored nothing and do not get here.
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    m_host->setMudouConfig();
}

void BandAlarmPanel::CheckBoxBandaClick()
{
    const int b = selectedBand();
    const size_t i = size_t(b);
    auto *box = own<QCheckBox>("CheckBoxBanda");
    auto *rele = own<QCheckBox>("CheckBoxRele");
    // Switching a band off clears only its active flag. Levels, limits and name stay in Alarme, so
    // they are still there when the band is selected again.
    if (!box->isChecked()) {
        m_frame->Alarme.Ativo[i] = false;
        rele->setEnabled(false);
        writeBandHeader();
        m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
        m_frame->history().model()->setOutOfDate(true);
        m_host->setMudouConfig();
        return;
    }
    // Activation takes the values from the fields rather than from Alarme, so what the user sees
    // is what gets checked and stored.
    const double n1 = editValue(own<QLineEdit>("NumIOBandaNivel1"));
    const double n2 = editValue(own<QLineEdit>("NumIOBandaNivel2"));
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    // The overall values (RMS, peak, crest factor) have no frequency limits of their own.
    double lower = 0, upper = 0;
    if (b > 2) {
        lower = editValue(own<QLineEdit>("NumIOFreqInf"));
        upper = editValue(own<QLineEdit>("NumIOFreqSup"));
    }
    const QString name = b > 2 ? own<QLineEdit>("EditNomeBanda")->text() : m_frame->Alarme.Nome[i].text();
    const Bands::BandCheck check = Bands::validateBand(n1, n2, lower, upper, name);
    // A rejected band goes back to inactive and its stored levels, limits and name stay untouched.
    // The warning is held back while refazHist is set, in which case the rejection is silent.
    if (check != Bands::BandCheck::Ok) {
        if (!m_host->mainState().refazHist)
            Prompter::instance().warning(kAtencao, Bands::checkMessage(check));
        // Keeps the box from signalling while its tick is taken back, so the correction is not
        // passed on as another change of state.
        QSignalBlocker block(box);
        box->setChecked(false);
        m_frame->Alarme.Ativo[i] = false;
        rele->setEnabled(false);
        return;
    }
    m_frame->Alarme.Ativo[i] = true;
    m_frame->Alarme.Nivel1[i] = float(n1);
    m_frame->Alarme.Nivel2[i] = float(n2);
    // The limits are rounded to the nearest line and need a positive step. Without one the lines
    // already stored are kept, though the band is still activated.
    if (b > 2 && step > 0) {
        m_frame->Alarme.FreqInf[i] = int(std::lround(lower / double(step)));
        m_frame->Alarme.FreqSup[i] = int(std::lround(upper / double(step)));
    }
    m_frame->Alarme.Nome[i] = name;
    // Must follow the assignments to Alarme, since the header cells are written from there.
    // Marking the history model out of date comes after it has received the new bands.
    writeBandHeader();
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    m_frame->history().model()->setOutOfDate(true);
    m_frame->historyBar()->saveButton()->setEnabled(true);
    rele->setEnabled(true);
    m_host->setMudouConfig();
}

// Colours the level fields red according to the selected band's value in the last reading. It runs
// after a change of band and after each evaluation, as either can change the result; an empty
// style sheet restores the normal colour.
void BandAlarmPanel::paintLevelFields()
{
    const int b = selectedBand();
    const Bands::EditorHighlight h =
        Bands::editorHighlight(m_frame->Alarme, b, m_frame->engine().Dados.Bandas[size_t(b)]);
    auto paint = [](QLineEdit *e, bool red) {
        e->setStyleSheet(red ? QStringLiteral("QLineEdit { color: rgb(255, 0, 0); }") : QString());
    };
    paint(own<QLineEdit>("NumIOBandaNivel1"), h.level1);
    paint(own<QLineEdit>("NumIOBandaNivel2"), h.level2);
}

void BandAlarmPanel::GetAlarme()
{
    // The spectrum with excluded bands is used only when exclusion is on and that spectrum has
    // been filled; otherwise the full one is taken. Both choices are existing vectors, so the
    // reference binds without a copy. The overall values come from Dados in either case.
    const std::vector<float> &amp =
        m_frame->engine().exclusionEnabled() && !m_frame->engine().SinalExclBandas.AmpF.empty()
        ? m_frame->engine().SinalExclBandas.AmpF
        : m_frame->engine().Dados.AmpF;
    // Only a reading just taken drives the collector's relay: an old reading opened from its
    // file tells nothing about the machine now.
    const Bands::Evaluation e =
        Bands::getAlarme(m_frame->Alarme, amp, m_frame->engine().Dados.Bandas,
                           Bands::alarmPoint(m_host->channel().nomeCanal, m_frame->setup().nome()),
                           m_frame->m_alarmSink ? m_frame->m_alarmSink : AlarmSink::instance(),
                           m_frame->m_liveReading ? m_frame->m_relay : nullptr);
    // Both results must be stored before the two calls below, because applyAlarmColours takes its
    // colour from AlarmeFrame and not from an argument.
    m_frame->FlagAlarme = e.flags;
    m_frame->AlarmeFrame = e.alarmeFrame;
    applyAlarmColours();
    paintLevelFields();
}

void BandAlarmPanel::applyAlarmColours()
{
    // No colour means no alarm to show. The charts then return to the background from the
    // preferences, the host is given an invalid QColor, and the alarm panel goes back to the
    // frame's button colour.
    const std::optional<std::uint32_t> c = Bands::frameColour(m_frame->AlarmeFrame);
    const QColor colour = c ? WinColor::toColor(*c) : QColor();
    const QColor chart = c ? colour : m_host->preferences().fundoGrafico;
    ui->RChartFreq->setChartColor(chart);
    ui->RChartTempo->setChartColor(chart);
    m_host->setAlarmColour(m_frame, colour);
    QPalette pal = ui->PanelBaseAlarmes->palette();
    pal.setColor(QPalette::Window, c ? colour : m_frame->palette().color(QPalette::Button));
    // Qt paints the window colour of a plain child widget only when auto fill is on. Turning it
    // off without an alarm lets the parent's background show through.
    ui->PanelBaseAlarmes->setAutoFillBackground(c.has_value());
    ui->PanelBaseAlarmes->setPalette(pal);
    ui->PanelBaseAlarmes->setProperty("alarmeFrame", int(m_frame->AlarmeFrame));
    for (RChart *chartWidget : {ui->RChartFreq, ui->RChartTempo})
        chartWidget->redraw();
}

void BandAlarmPanel::BtnAlarmeClick()
{
    const bool down = ui->BtnAlarme->isChecked();
    ui->PanelBaseAlarmes->setVisible(down);
    if (down) {
        ui->RChartFreq->setCrosshairMode(2, RChart::CrossMode::Vertical);
        SpinEditContaBandaChange();
    } else {
        auto *ver = own<QCheckBox>("CheckBoxVerBandas");
        // Closing the editor also takes the drawn bands off the chart. setChecked does not emit
        // clicked, so the handler is called here by hand; without it the zones would remain after
        // the box is cleared.
        if (ver->isChecked()) {
            ver->setChecked(false);
            CheckBoxVerBandasClick();
        }
    }
}

// Derives both levels of the selected band from the current reading and the percentage in the
// preferences. An overall value uses its own measured number, while any other band first takes its
// limits from the two cursors.
void BandAlarmPanel::BtnAjustaFiltroClick()
{
    const int b = selectedBand();
    const size_t i = size_t(b);
    const int percent = m_host->preferences().alarPadrao;
    Bands::Levels lv;
    if (b < 3) {
        lv = Bands::levelsFrom(m_frame->engine().Dados.Bandas[i], percent);
    } else {
        const TabSetup s = m_frame->setup();
        // The step of the loaded reading is preferred, because the cursors stand on its lines. The
        // setup's step is used only when the engine has none.
        const Bands::Limits lim =
            Bands::limitsFromCursors(int(cursorLine(1)), int(cursorLine(2)), s.highPassHz,
                                       m_frame->engine().StepHz > 0 ? m_frame->engine().StepHz : s.finalStepHz());
        m_frame->Alarme.FreqInf[i] = lim.inf;
        m_frame->Alarme.FreqSup[i] = lim.sup;
        // The value is computed over the limits just stored, so the levels always match the new
        // range and not the previous one. It is taken from the full spectrum, whether or not bands
        // are excluded.
        const float rmsBanda = Bands::spectralValue(m_frame->engine().Dados.AmpF, lim.inf, lim.sup);
        m_frame->RMSBanda = rmsBanda;
        lv = Bands::levelsFrom(rmsBanda, percent);
    }
    m_frame->Alarme.Nivel1[i] = lv.nivel1;
    m_frame->Alarme.Nivel2[i] = lv.nivel2;
    // Brings the new levels and limits into the fields and moves the cursors onto the stored
    // limits. Later activation reads the fields, so leaving this out would bring the old values
    // back.
    SpinEditContaBandaChange();
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    m_host->setMudouConfig();
}

void BandAlarmPanel::BtnAjustaPelaMediaClick()
{
    const int b = selectedBand();
    const TrendTableModel *m = m_frame->history().model();
    std::vector<float> column;
    // Collects the band's values from the rows of the history model, where bands have the same
    // offset of 4 columns as in the trend table. A cell without a number comes through as 0.
    for (int r = 0; r < m->rowCount(); ++r)
        column.push_back(float(m->index(r, b + 4).data(TrendTableModel::ValueRole).toDouble()));
    const auto lv = Bands::levelsFromMean(column, m_host->preferences().alarPadrao);
    // No usable mean leaves the levels as they are, and neither the history nor the changed mark
    // is touched.
    if (!lv)
        return;
    m_frame->Alarme.Nivel1[size_t(b)] = lv->nivel1;
    m_frame->Alarme.Nivel2[size_t(b)] = lv->nivel2;
    SpinEditContaBandaChange();
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    m_host->setMudouConfig();
}

void BandAlarmPanel::BtnEliminaBandaClick()
{
    const int b = selectedBand();
    // The button is disabled for the overall values, and the test here keeps the rule even if the
    // method is called some other way.
    if (b < 3)
        return;
    Bands::removeBand(m_frame->Alarme, b);
    // The selected number does not change, so this shows whatever the removal left at that
    // position.
    SpinEditContaBandaChange();
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    m_host->setMudouConfig();
    if (own<QCheckBox>("CheckBoxVerBandas")->isChecked())
        drawBands();
}

void BandAlarmPanel::drawBands()
{
    RChart *c = ui->RChartFreq;
    // Earlier zones and labels go first, so the method can be called repeatedly without piling
    // them up. Max.Banda is cleared as well, so that bands no longer shown leave no height behind
    // for the chart's scaling.
    c->removeClass(9);
    c->labels().hideLabels(1, 12);
    m_frame->Max.Banda = 0;
    if (!own<QCheckBox>("CheckBoxVerBandas")->isChecked())
        return;
    const Bands::Drawing d = Bands::bandDrawing(m_frame->Alarme, m_host->preferences().alarPadrao);
    const double step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    // Curves added from here on carry class 9, which is how removeClass(9) finds them later. The
    // class is set back to 1 at the end; otherwise curves added afterwards would vanish with the
    // next redraw of the bands.
    c->setItemClass(9);
    // Each zone is filled down to the axis: the highest zones go first, the lower ones over them.
    std::vector<Bands::Zone> zones = d.zones;
    // A stable sort keeps zones of equal height in the order bandDrawing gave them, so the one on
    // top does not change between redraws.
    std::stable_sort(zones.begin(), zones.end(),
                     [](const Bands::Zone &a, const Bands::Zone &b) { return a.top > b.top; });
    for (const Bands::Zone &z : zones) {
        const double x0 = z.lineFrom * step, x1 = z.lineTo * step;
        const std::vector<double> xs{x0, x0, x1, x1};
        const std::vector<double> ys{0.0, double(z.top), double(z.top), 0.0};
        QColor col = WinColor::toColor(z.colour);
        QCPGraph *g = c->addCurve(std::span<const double>(xs), std::span<const double>(ys), col, 1);
        if (g) {
            g->setBrush(col);
            // Straight lines between the points turn the repeated x values into vertical sides; a
            // step style would distort the rectangle.
            g->setLineStyle(QCPGraph::lsLine);
        }
    }
    for (const Bands::BandLabel &l : d.labels) {
        c->labels().setLabel(l.label, l.text);
        c->labels().setLabelPos(l.label, l.line * step, l.top, true);
        c->labels().setLabelAngle(l.label, 90);
        c->labels().setLabelMode(l.label, RChart::LabelMode::Simple);
    }
    c->setItemClass(1);
    m_frame->Max.Banda = d.maxBanda;
}

void BandAlarmPanel::CheckBoxVerBandasClick()
{
    if (m_frame->engine().Sinal_Lido) {
        m_frame->charts()->GraficoFreq();   // draws the bands and scales to their top
    } else {
        drawBands();
        ui->RChartFreq->redraw();
    }
}

void BandAlarmPanel::SpinEditBandaExclChange()
{
    const size_t e = size_t(selectedExcl());
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    auto show =
        [step](QLineEdit *ed, int line) { ed->setText(line > 0 ? FormataValor(float(line) * step) : QString()); };
    show(own<QLineEdit>("NumIOExclInf"), m_frame->Alarme.ExclInf[e]);
    show(own<QLineEdit>("NumIOExclSup"), m_frame->Alarme.ExclSup[e]);
    QSignalBlocker block(own<QCheckBox>("CkBxBandaExclAtiva"));
    own<QCheckBox>("CkBxBandaExclAtiva")->setChecked(m_frame->Alarme.ExclAtivo[e]);
    // Unlike the band editor, this moves the cursors for whichever excluded band is selected, with
    // the upper limit on the first cursor and the lower on the second.
    ui->ScrollBarF1->setValue(m_frame->Alarme.ExclSup[e]);
    ui->ScrollBarF2->setValue(m_frame->Alarme.ExclInf[e]);
}

void BandAlarmPanel::BtnDefFreqExclClick()
{
    const size_t e = size_t(selectedExcl());
    // The cursors may stand in either order: 300 and 120 are stored as lower 120 and upper 300.
    // Both are read before SpinEditBandaExclChange moves them onto the stored limits.
    const int a = int(cursorLine(1)), b = int(cursorLine(2));
    m_frame->Alarme.ExclInf[e] = std::min(a, b);
    m_frame->Alarme.ExclSup[e] = std::max(a, b);
    SpinEditBandaExclChange();
    m_host->setMudouConfig();
}

void BandAlarmPanel::CkBxFiltraBandasClick()
{
    const bool on = own<QCheckBox>("CkBxFiltraBandas")->isChecked();
    // The order matters. The engine first learns the new state, then filters the spectrum of a
    // loaded reading, and only then does GetAlarme evaluate, since it picks the filtered spectrum
    // when there is one. The display comes last, with the alarm state already up to date.
    m_frame->engine().setExclusion(on, m_frame->Alarme);
    if (on && m_frame->engine().Sinal_Lido)
        m_frame->engine().ExcluiBandas(m_frame->Alarme);
    GetAlarme();
    if (m_frame->engine().Sinal_Lido)
        m_frame->showReading();
}

void BandAlarmPanel::writeBandHeader()
{
    // Rows 3 and 10 the band names, 4 the active mark, 5 and 6 the levels, 7 and 8 the limits.
    QTableWidget *tab = ui->TabTendencia;
    // The header is written as a whole or not at all, so a table that is not fully laid out yet is
    // left alone.
    if (tab->rowCount() < 11 || tab->columnCount() < BandCount + 4)
        return;
    // Many cells are replaced in one go; blocking the table's signals keeps its listeners from
    // reacting to each of them.
    QSignalBlocker block(tab);
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    for (int b = 0; b < BandCount; ++b) {
        const size_t i = size_t(b);
        const int col = b + 4;
        // The names of the first two overall values are shown even when inactive. From index 2 on,
        // a band is named only while active, and its levels, like those of the first two, need the
        // active flag as well.
        const bool shown = b < 2 || m_frame->Alarme.Ativo[i];
        auto put = [tab, col](int row, const QString &text) { tab->setItem(row, col, new QTableWidgetItem(text)); };
        put(3, shown ? m_frame->Alarme.Nome[i].text() : QString());
        put(10, shown ? m_frame->Alarme.Nome[i].text() : QString());
        put(4, m_frame->Alarme.Ativo[i] ? QStringLiteral("\u2713") : QString());
        put(5,
            m_frame->Alarme.Ativo[i] && m_frame->Alarme.Nivel1[i] > 0 ? FormataValor(m_frame->Alarme.Nivel1[i])
                                                                      : QString());
        put(6,
            m_frame->Alarme.Ativo[i] && m_frame->Alarme.Nivel2[i] > 0 ? FormataValor(m_frame->Alarme.Nivel2[i])
                                                                      : QString());
        const bool limits = b > 2 && m_frame->Alarme.Ativo[i] && step > 0;
        put(7, limits ? FormataValor(float(m_frame->Alarme.FreqInf[i]) * step) : QString());
        put(8, limits ? FormataValor(float(m_frame->Alarme.FreqSup[i]) * step) : QString());
    }
}

void BandAlarmPanel::fillTrendList()
{
    QComboBox *box = ui->ComboBoxTendencia;
    // Clearing and refilling would otherwise report several index changes, and anything connected
    // to the list would react to selections the user never made.
    QSignalBlocker block(box);
    box->clear();
    for (int b = 0; b < BandCount; ++b)
        box->addItem(m_frame->Alarme.Nome[size_t(b)].text());
    // The peak for acceleration and velocity, the RMS otherwise.
    box->setCurrentIndex(m_frame->Norma.Index == 0 || m_frame->Norma.Index == 1 ? 1 : 0);
}

// Brings all views in line with Alarme after its contents have changed. The excluded band is
// loaded after the selected one, so the cursors end up on the excluded band's limits.
void BandAlarmPanel::bandsChanged()
{
    fillTrendList();
    writeBandHeader();
    SpinEditContaBandaChange();
    SpinEditBandaExclChange();
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    if (own<QCheckBox>("CheckBoxVerBandas")->isChecked())
        drawBands();
}

// ---- automatic bands -----------------------------------------------------------------------------

void BandAlarmPanel::CalculaCPB()
{
    // Defines the automatic bands from the fields and the current spectrum. The result replaces
    // CPB completely, including edges and levels adjusted by hand, and its highest level is copied
    // to Max.CPB. The table and curves are left to the caller.
    AutoBands::Params p;
    p.highPassHz = m_frame->setup().highPassHz;
    p.firstEdgeHz = editValue(own<QLineEdit>("NumFreqIniCPB"));
    p.growthPercent = own<QSpinBox>("SpinEditFreqCPB")->value();
    p.alarmPercent = own<QSpinBox>("SpinEditAlaCPB")->value();
    p.minLevel = float(editValue(own<QLineEdit>("NumAlaMinCPB")));
    m_frame->CPB = AutoBands::define(m_frame->engine().Dados.AmpF, m_frame->engine().StepHz, p);
    m_frame->Max.CPB = m_frame->CPB.maxLevel;
}

void BandAlarmPanel::GeraTab_CPB()
{
    auto *g = own<QTableWidget>("GridCPB");
    g->clearContents();
    // An empty definition gives a table without rows, and a negative count is treated the same
    // way.
    g->setRowCount(std::max(0, m_frame->CPB.count));
    g->setHorizontalHeaderLabels(
        AutoBands::headerTexts(ui->RChartFreq->xTitle(), m_frame->output()->ordinateTitle()));
    const double step = m_frame->engine().StepHz > 0 ? m_frame->engine().StepHz : m_frame->setup().finalStepHz();
    for (int i = 0; i < m_frame->CPB.count; ++i) {
        const QStringList t = AutoBands::rowTexts(m_frame->CPB, i, step, m_frame->isCPM);
        for (int c = 0; c < 4 && c < t.size(); ++c)
            g->setItem(i, c, new QTableWidgetItem(t[c]));
    }
    g->resizeColumnsToContents();
    // The panel is made wide enough for its four columns plus 40 pixels. Columns of 60, 50, 55 and
    // 55 give 260. The widths are valid only after the resize above.
    int w = 40;
    for (int c = 0; c < 4; ++c)
        w += g->columnWidth(c);
    ui->PanelGridCPB->setMinimumWidth(w);
    own<QLabel>("LblCPBIni")->setText(FormataValor(m_frame->setup().highPassHz) + TFrameSinal::tr(" Hz a"));
}

void BandAlarmPanel::AtualizaValoresCPB()
{
    // With no bands defined there is nothing to refresh. Otherwise the values are recomputed from
    // the new spectrum while edges and levels stay fixed.
    if (m_frame->CPB.val.empty())
        return;
    AutoBands::updateValues(m_frame->CPB, m_frame->engine().Dados.AmpF);
    auto *g = own<QTableWidget>("GridCPB");
    // Only column 1 is rewritten. The row count is tested too, because bands can exist before
    // their table has been generated.
    for (int i = 0; i < m_frame->CPB.count && i < g->rowCount(); ++i)
        g->setItem(i, 1, new QTableWidgetItem(QString::asprintf("%1.1f", double(m_frame->CPB.val[size_t(i)]))));
    g->setHorizontalHeaderLabels(
        AutoBands::headerTexts(ui->RChartFreq->xTitle(), m_frame->output()->ordinateTitle()));
}

void BandAlarmPanel::VerificaAlarmeCPB()
{
    // The overall state colours the button, so an alarm can be seen with the table hidden. The
    // loop below then colours the single bands.
    m_frame->Estado_Ala_CPB = AutoBands::state(m_frame->CPB);
    auto *g = own<QTableWidget>("GridCPB");
    const QColor tip = m_frame->palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < m_frame->CPB.count && i < g->rowCount(); ++i) {
        const std::uint8_t s = AutoBands::bandState(m_frame->CPB, i);
        // Backgrounds are set on items, and a cell has none until something was written to it, so
        // missing ones are created first to avoid a null pointer.
        for (int c : {2, 3})
            if (!g->item(i, c))
                g->setItem(i, c, new QTableWidgetItem);
        // Only the level that sets the band's state is highlighted: state 2 colours column 3 and
        // leaves column 2 normal, state 1 does the reverse. Resetting the other cell clears the
        // colour of an earlier reading.
        g->item(i, 3)->setBackground(s == 2 ? WinColor::toColor(AutoBands::ColourLevel2Cell) : tip);
        g->item(i, 2)->setBackground(s == 1 ? WinColor::toColor(AutoBands::ColourLevel1Cell) : tip);
    }
    ui->BtnCPB->setProperty("estado", int(m_frame->Estado_Ala_CPB));
    ui->BtnCPB->setStyleSheet(m_frame->Estado_Ala_CPB == 2 ? QStringLiteral("QToolButton { color: rgb(255, 0, 0); }")
                                  : m_frame->Estado_Ala_CPB == 1
                                  ? QStringLiteral("QToolButton { color: rgb(200, 160, 0); }")
                                  : QString());
}

void BandAlarmPanel::PlotaCPB()
{
    RChart *c = ui->RChartFreq;
    c->removeClass(11);
    // Old curves are already gone at this point, so leaving here also serves to erase them. That
    // happens when the button is up or fewer than two entries exist; the redraw makes the removal
    // visible.
    if (m_frame->CPB.count < 2 || !ui->BtnCPB->isChecked()) {
        c->redraw();
        return;
    }
    const double step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    // Class 11 marks the automatic curves, separate from the 9 of the editor's bands, so either
    // set can be removed without the other. It returns to 1 before anything else is drawn.
    c->setItemClass(11);
    auto curve = [&](AutoBands::Curve which, const QColor &colour) {
        const std::vector<QPointF> pts = AutoBands::stepCurve(m_frame->CPB, which, step);
        std::vector<double> xs, ys;
        for (const QPointF &p : pts)
            xs.push_back(p.x()), ys.push_back(p.y());
        c->addCurve(std::span<const double>(xs), std::span<const double>(ys), colour, 1);
    };
    if (own<QCheckBox>("ChkBoxValCPB")->isChecked())
        curve(AutoBands::Curve::Values, WinColor::toColor(16711680));
    if (own<QCheckBox>("ChkBoxAla1CPB")->isChecked())
        curve(AutoBands::Curve::Level1, WinColor::toColor(32768));
    if (own<QCheckBox>("ChkBoxAla2CPB")->isChecked())
        curve(AutoBands::Curve::Level2, WinColor::toColor(255));
    c->setItemClass(1);
    // Scaling comes after the curves have been added, so that it runs with them in place, and
    // before the final redraw.
    m_frame->BtnAutoEscFreqClick();
    c->redraw();
}

void BandAlarmPanel::BtnCPBClick()
{
    const bool down = ui->BtnCPB->isChecked();
    ui->PanelCPB->setVisible(down);
    auto *lin = m_frame->charts()->linearItem();
    // The automatic bands are shown on logarithmic axes, so the linear choice is disabled for as
    // long as they are on.
    if (lin)
        lin->setEnabled(!down);
    RChart *c = ui->RChartFreq;
    if (down) {
        c->setXLogarithmic(true);
        c->setYLogarithmic(true);
        // A logarithmic axis cannot include zero. The lower end moves to the first line, but not
        // below 0.001, and the upper end is at least 1: a range of 0 to 500 with a step of 0.5
        // becomes 0.5 to 500.
        if (c->xRange().lower <= 0)
            c->setXRange(std::max(1e-3, double(m_frame->Get_EixoX(m_frame->isCPM, 1))),
                         std::max(1.0, c->xRange().upper));
        PlotaCPB();
    } else {
        c->removeClass(11);
        c->removeClass(9);
        auto *ver = own<QCheckBox>("CheckBoxVerBandas");
        // setChecked does not run the click handlers, so what they would have done is done here
        // directly: the zones are removed above, Max.Banda is cleared, and the table panel is
        // hidden below.
        ver->setChecked(false);
        m_frame->Max.Banda = 0;
        auto *tab = own<QToolButton>("BtnTabelaCPB");
        tab->setChecked(false);
        ui->PanelGridCPB->setVisible(false);
        // Back to a linear frequency axis; the amplitude axis follows the menu item again.
        c->setXLogarithmic(false);
        // Zero is allowed again only once the axis is linear, so this has to follow the line
        // above.
        c->setXRange(0, c->xRange().upper);
        m_frame->charts()->MenuEscalaLinearClick();
    }
    m_frame->BtnAutoEscFreqClick();
}

// The steps depend on each other: the table needs the new bands, and the alarm check colours only
// rows that already exist. Calling it before GeraTab_CPB would lose the colours, because that
// method clears the cells.
void BandAlarmPanel::BtnDefCPBClick()
{
    CalculaCPB();
    GeraTab_CPB();
    VerificaAlarmeCPB();
    PlotaCPB();
    m_host->setMudouConfig();
}

void BandAlarmPanel::BtnTabelaCPBClick()
{
    const bool down = own<QToolButton>("BtnTabelaCPB")->isChecked();
    ui->PanelGridCPB->setVisible(down);
    if (down) {
        ui->RChartFreq->setCrosshairMode(2, RChart::CrossMode::Vertical);
        // Rebuilding the table replaces its items and their backgrounds, so the alarm check has to
        // follow to colour them again.
        GeraTab_CPB();
        VerificaAlarmeCPB();
    }
}

void BandAlarmPanel::GridCPBCellChanging(int row, int column)
{
    auto *g = own<QTableWidget>("GridCPB");
    if (row < 0 || row >= m_frame->CPB.count)
        return;
    QTableWidgetItem *it = g->item(row, column);
    own<QLineEdit>("NumIOAjuste_CPB")->setText(it ? it->text() : QString());
    ui->ScrollBarF1->setValue(m_frame->CPB.ala[size_t(row)].Freq);
    ui->ScrollBarF2->setValue(m_frame->CPB.ala[size_t(row) + 1].Freq);
    // Only the two level columns show the label and the field, with the label repeating the
    // column's header. Selecting any other column hides both.
    const bool level = column == 2 || column == 3;
    auto *lbl = own<QLabel>("LabelAjuste_CPB");
    lbl->setVisible(level);
    own<QLineEdit>("NumIOAjuste_CPB")->setVisible(level);
    if (level && g->horizontalHeaderItem(column))
        lbl->setText(g->horizontalHeaderItem(column)->text());
}

void BandAlarmPanel::refreshCpbRow(int row)
{
    auto *g = own<QTableWidget>("GridCPB");
    if (row < 0 || row >= m_frame->CPB.count || row >= g->rowCount())
        return;
    const double step = m_frame->engine().StepHz > 0 ? m_frame->engine().StepHz : m_frame->setup().finalStepHz();
    const QStringList t = AutoBands::rowTexts(m_frame->CPB, row, step, m_frame->isCPM);
    // Column 1 is left out because an adjustment changes edges and levels, not the measured value.
    for (int c : {0, 2, 3})
        if (c < t.size())
            g->setItem(row, c, new QTableWidgetItem(t[c]));
    if (row < m_frame->CPB.count - 1) {
        ui->ScrollBarF1->setValue(m_frame->CPB.ala[size_t(row)].Freq);
        ui->ScrollBarF2->setValue(m_frame->CPB.ala[size_t(row) + 1].Freq);
    }
    // The current item is fetched only now, since setItem deletes the item it replaces and an
    // earlier pointer could be dangling.
    if (QTableWidgetItem *it = g->currentItem())
        own<QLineEdit>("NumIOAjuste_CPB")->setText(it->text());
    // The rewritten cells have lost their colours, and a changed edge or level can change the
    // state, so the check runs again before the curves are redrawn.
    VerificaAlarmeCPB();
    PlotaCPB();
}

void BandAlarmPanel::BtnCPB_UPClick()
{
    auto *g = own<QTableWidget>("GridCPB");
    const int row = g->currentRow();
    // Qt gives row -1 when no cell is current, and the table may hold rows that no longer match
    // CPB, so both ends are tested before the bands are touched.
    if (row < 0 || row >= m_frame->CPB.count)
        return;
    AutoBands::adjustUp(m_frame->CPB, row, g->currentColumn());
    refreshCpbRow(row);
}

void BandAlarmPanel::BtnCPB_DownClick()
{
    auto *g = own<QTableWidget>("GridCPB");
    const int row = g->currentRow();
    if (row < 0 || row >= m_frame->CPB.count)
        return;
    // The step comes from the loaded reading if it has one and from the setup otherwise, the same
    // choice refreshCpbRow makes when it writes the row's texts.
    AutoBands::adjustDown(m_frame->CPB, row, g->currentColumn(), m_frame->setup().highPassHz,
                          m_frame->engine().StepHz > 0 ? m_frame->engine().StepHz : m_frame->setup().finalStepHz());
    refreshCpbRow(row);
}

void BandAlarmPanel::Btn_Ajuste_CPB_OKClick()
{
    auto *g = own<QTableWidget>("GridCPB");
    const int row = g->currentRow();
    if (row < 0 || row >= m_frame->CPB.count)
        return;
    const auto v = NumberFormat::parse(own<QLineEdit>("NumIOAjuste_CPB")->text().trimmed());
    // Unreadable text leaves the band unchanged. A typed zero is a valid number and is applied,
    // which is why editValue is not used here.
    if (!v)
        return;
    AutoBands::adjustTo(m_frame->CPB, row, g->currentColumn(), float(*v));
    refreshCpbRow(row);
}
