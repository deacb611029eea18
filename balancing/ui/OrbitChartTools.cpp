// The orbit window's chart tools: the measuring cursors of the spectrum, time and orbit charts,
// the mouse tools of the orbit chart (cursor, zoom, zoom window, pan), the notes drawn on the
// orbit chart, the chart colours of the preferences and the collector's frequency list.

#include "balancing/ui/TFrmOrbita.h"

#include "ui_TFrmOrbita.h"

#include "common/core/Codecs.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/TabSetup.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <cmath>

namespace {

// Numbered labels of the orbit chart: the five notes, then the five cursor readouts.
constexpr int kNoteLabel = 1;
constexpr int kCursorLabel = 6;
// Item classes: 1 curves, 2 marks, 3 cursor items (legs, joining line, principal-line marker).
constexpr int kMarkClass = 2;
constexpr int kCursorClass = 3;

// A note is edited in a small memo: Enter starts a new line, leaving the memo keeps the text.
class NoteMemoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *memo = new QPlainTextEdit(parent);
        memo->setObjectName(QStringLiteral("MemoNota"));
        memo->setTabChangesFocus(true);
        return memo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QPlainTextEdit *>(editor)->setPlainText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QPlainTextEdit *>(editor)->toPlainText(), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // A few lines high, kept inside the grid.
        const int room = editor->parentWidget() ? editor->parentWidget()->height() : option.rect.height() * 4;
        const int height = std::min(room, std::max(option.rect.height() * 4, 64));
        QRect r = option.rect;
        r.setHeight(height);
        if (r.bottom() >= room)
            r.moveBottom(room - 1);
        r.moveTop(std::max(0, r.top()));
        editor->setGeometry(r);
    }
};

} // namespace

void TFrmOrbita::buildChartTools()
{
    // Spectrum and time cursors follow the scroll bars; dragging one moves its scroll bar.
    for (RChart *c : {m_chartF[0], m_chartF[1]})
        connect(c, &RChart::crossHairMove, this, [this, c](int n) { spectrumCursorMoved(c, n); });
    for (RChart *c : {m_chartT[0], m_chartT[1]})
        connect(c, &RChart::crossHairMove, this, [this, c](int n) { timeCursorMoved(c, n); });
    connect(m_chartOrbita, &RChart::crossHairMove, this, &TFrmOrbita::orbitCursorsMoved);
    connect(m_chartOrbita, &RChart::zoomPan, this, [this] { m_userZoom = true; });
    connect(m_chartOrbita, &RChart::labelMoved, this, &TFrmOrbita::noteMoved);

    auto *tools = new QButtonGroup(this);
    tools->setExclusive(true);
    for (QToolButton *b : {ui->BtnCursor, ui->BtnZoon, ui->BtnJanela, ui->BtnPan})
        tools->addButton(b);
    connect(tools, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *b, bool on) {
        if (!on)
            return;
        if (b != ui->BtnCursor)
            ui->BtnAutoRange->setChecked(false);
        orbitMouseTool();
    });
    connect(ui->BtnAutoRange, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            m_userZoom = false;
    });
    connect(ui->BtnMoverNotas, &QToolButton::toggled, this, &TFrmOrbita::orbitMouseTool);
    connect(ui->BtnRealocaNotas, &QToolButton::clicked, this, &TFrmOrbita::BtnRealocaNotasClick);
    connect(ui->BtnSalvarNotas, &QToolButton::clicked, this, &TFrmOrbita::salvarClick);
    ui->StringGridNotas->setItemDelegateForColumn(1, new NoteMemoDelegate(ui->StringGridNotas));
    connect(ui->StringGridNotas, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *it) { showNote(it->row()); });
    // The notes start hidden, one per grid row, at x 500 and y 40 x row.
    for (int row = 0; row < OrbitFile::NoteCount; ++row)
        m_notes[std::size_t(row)].y = 40 * (row + 1);
    fillNotesGrid();
    applyChartLook();
    orbitMouseTool();
}

void TFrmOrbita::setPreferences(const FramePreferences &prefs)
{
    m_prefs = prefs;
    applyChartLook();
    redraw();
}

void TFrmOrbita::applyChartLook()
{
    const FramePreferences &p = m_prefs;
    for (RChart *c : {m_chartT[0], m_chartT[1], m_chartF[0], m_chartF[1], m_chartOrbita, m_chartTransf})
        c->setChartColor(p.fundoGrafico);
    // Spectrum charts: the band's edges in the colour of cursor 2, the principal line in that of
    // cursor 1. Time charts: the window's edges. Orbit: two free cursors.
    for (RChart *c : m_chartF) {
        c->setCrosshair(1, RChart::CrossMode::Vertical, p.cursor2, p.cursorWidth);
        c->setCrosshair(2, RChart::CrossMode::Vertical, p.cursor2, p.cursorWidth);
        c->setCrosshair(3, RChart::CrossMode::Vertical, p.cursor1, p.cursorWidth);
    }
    for (RChart *c : m_chartT) {
        c->setCrosshair(1, RChart::CrossMode::Vertical, p.cursor1, p.cursorWidth);
        c->setCrosshair(2, RChart::CrossMode::Vertical, p.cursor2, p.cursorWidth);
    }
    m_chartOrbita->setCrosshair(1, RChart::CrossMode::Both, p.cursor1, p.cursorWidth);
    m_chartOrbita->setCrosshair(2, RChart::CrossMode::Both, p.cursor2, p.cursorWidth);
    for (int row = 0; row < OrbitFile::NoteCount; ++row)
        m_chartOrbita->labels().setLabelColors(kNoteLabel + row, Qt::black, p.fundoTexto);
}

void TFrmOrbita::setMede20kHz(bool on)
{
    m_mede20k = on;
    // Items the collector cannot measure stay in the list, greyed, so an opened file keeps its choice.
    if (auto *model = qobject_cast<QStandardItemModel *>(ui->ComboBoxFiltro->model()))
        for (int i = 0; i < ui->ComboBoxFiltro->count(); ++i)
            if (QStandardItem *it = model->item(i))
                it->setEnabled(TabSetup::frequencyItemAvailable(i, on));
}

// ---- cursors -----------------------------------------------------------------------------------

void TFrmOrbita::spectrumCursorMoved(RChart *chart, int n)
{
    const bool kcpm = ui->ToolButtonCPM->isChecked();
    const double x = chart->crosshairPos(n).x();
    switch (n) {
    case 1: ui->ScrollBarIniF->setValue(Orbit::lineAt(x, m_block.df, kcpm)); break;
    case 2: ui->ScrollBarBandaF->setValue(Orbit::lineAt(x - chart->crosshairPos(1).x(), m_block.df, kcpm)); break;
    case 3: ui->ScrollBarPrincipal->setValue(Orbit::lineAt(x, m_block.df, kcpm)); break;
    default: return;
    }
    // The scroll bars put the cursors of both charts back on whole lines (also when they did not
    // move, so the dragged one never stays between lines).
    for (RChart *c : m_chartF) {
        c->moveCrosshair(1, freq(ui->ScrollBarIniF->value()), 0);
        c->moveCrosshair(2, freq(ui->ScrollBarIniF->value() + ui->ScrollBarBandaF->value()), 0);
        c->moveCrosshair(3, freq(ui->ScrollBarPrincipal->value()), 0);
        c->redrawOverlay();
    }
}

void TFrmOrbita::timeCursorMoved(RChart *chart, int n)
{
    const double x = chart->crosshairPos(n).x();
    if (n == 1)
        ui->ScrollBarIniT->setValue(Orbit::sampleAt(x, m_block.dtMs));
    else if (n == 2)
        ui->ScrollBarFaixaT->setValue(Orbit::sampleAt(x - chart->crosshairPos(1).x(), m_block.dtMs));
    const double s = ui->ScrollBarIniT->value() * m_block.dtMs;
    const double e = (ui->ScrollBarIniT->value() + ui->ScrollBarFaixaT->value()) * m_block.dtMs;
    for (RChart *c : m_chartT) {
        c->moveCrosshair(1, s, 0);
        c->moveCrosshair(2, e, 0);
        c->redrawOverlay();
    }
}

void TFrmOrbita::placeOrbitCursors()
{
    // The first orbit drawn puts the cursors on its diagonal; later ones leave them where they are.
    if (!m_orbitCursorsPlaced && m_chartOrbita->plottableCount() > 0) {
        const QCPRange x = m_chartOrbita->xRange(), y = m_chartOrbita->yRange();
        m_chartOrbita->moveCrosshair(1, x.lower / 2, y.lower / 2);
        m_chartOrbita->moveCrosshair(2, x.upper / 2, y.upper / 2);
        m_orbitCursorsPlaced = true;
    }
    orbitCursorsMoved();
}

void TFrmOrbita::orbitCursorsMoved()
{
    RChart *o = m_chartOrbita;
    const QPointF a = o->crosshairPos(1), b = o->crosshairPos(2);
    const Orbit::CursorReadout r = Orbit::orbitCursors(a.x(), a.y(), b.x(), b.y());
    const QColor c1 = m_prefs.cursor1, c2 = m_prefs.cursor2, green(Qt::darkGreen);
    o->removeClass(kCursorClass);
    o->setItemClass(kCursorClass);
    o->addLine(a.x(), a.y(), b.x(), b.y(), green, m_prefs.cursorWidth);
    // The legs: along x in the colour of cursor 1, then along y in that of cursor 2.
    o->addLine(a.x(), a.y(), b.x(), a.y(), c1, m_prefs.cursorWidth, Qt::DashLine);
    o->addLine(b.x(), a.y(), b.x(), b.y(), c2, m_prefs.cursorWidth, Qt::DashLine);
    o->setItemClass(1);

    const Qt::Alignment left = Qt::AlignRight, right = Qt::AlignLeft;   // the label's side of its point
    struct L { QString text; double x, y; QColor colour; Qt::Alignment align; };
    const L labels[5] = {
        {r.at1, a.x(), a.y(), c1, r.firstLeft ? left : right},
        {r.at2, b.x(), b.y(), c2, r.firstLeft ? right : left},
        {r.dx, (a.x() + b.x()) / 2, a.y(), c1, Qt::AlignHCenter},
        {r.dy, b.x(), (a.y() + b.y()) / 2, c2, r.firstLeft ? right : left},
        {r.distance, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2, green, r.firstLeft ? left : right},
    };
    for (int i = 0; i < 5; ++i) {
        const int n = kCursorLabel + i;
        o->labels().setLabel(n, labels[i].text);
        o->labels().setLabelPos(n, labels[i].x, labels[i].y, true);
        o->labels().setLabelFont(n, 10);
        o->labels().setLabelAlignment(n, labels[i].align);
        o->labels().setLabelColors(n, labels[i].colour, Qt::white);
        o->labels().setLabelMode(n, RChart::LabelMode::Simple);
    }
    o->redrawOverlay();
}

void TFrmOrbita::orbitMouseTool()
{
    RChart::MouseAction a = RChart::MouseAction::DragCrosshair;
    if (ui->BtnMoverNotas->isChecked())
        a = RChart::MouseAction::DragLabel;
    else if (ui->BtnZoon->isChecked())
        a = RChart::MouseAction::ZoomDrag;
    else if (ui->BtnJanela->isChecked())
        a = RChart::MouseAction::ZoomWindow;
    else if (ui->BtnPan->isChecked())
        a = RChart::MouseAction::Pan;
    m_chartOrbita->setMouseAction(a);
}

// ---- notes -------------------------------------------------------------------------------------

void TFrmOrbita::fillNotesGrid()
{
    QSignalBlocker b(ui->StringGridNotas);
    for (int row = 0; row < OrbitFile::NoteCount; ++row) {
        const OrbitFile::Note &n = m_notes[std::size_t(row)];
        auto *show = new QTableWidgetItem;
        show->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        show->setCheckState(n.show ? Qt::Checked : Qt::Unchecked);
        ui->StringGridNotas->setItem(row, 0, show);
        ui->StringGridNotas->setItem(row, 1, new QTableWidgetItem(n.text));
    }
    for (int row = 0; row < OrbitFile::NoteCount; ++row)
        showNote(row);
}

void TFrmOrbita::showNote(int row)
{
    if (row < 0 || row >= OrbitFile::NoteCount)
        return;
    OrbitFile::Note &n = m_notes[std::size_t(row)];
    if (const QTableWidgetItem *it = ui->StringGridNotas->item(row, 1))
        n.text = it->text();
    if (const QTableWidgetItem *it = ui->StringGridNotas->item(row, 0))
        n.show = it->checkState() == Qt::Checked;
    const int label = kNoteLabel + row;
    m_chartOrbita->labels().setLabel(label, n.text);
    m_chartOrbita->labels().setLabelPos(label, n.x, n.y, false);
    m_chartOrbita->labels().setLabelMode(label, n.show && !n.text.isEmpty() ? RChart::LabelMode::Box : RChart::LabelMode::Off);
    m_chartOrbita->redrawOverlay();
}

void TFrmOrbita::noteMoved(int label)
{
    const int row = label - kNoteLabel;
    if (row < 0 || row >= OrbitFile::NoteCount)
        return;
    const QPointF at = m_chartOrbita->labels().label(label)->position->coords();
    m_notes[std::size_t(row)].x = int(std::lround(at.x()));
    m_notes[std::size_t(row)].y = int(std::lround(at.y()));
}

void TFrmOrbita::BtnRealocaNotasClick()
{
    RChart *o = m_chartOrbita;
    if (o->width() > 0 && o->height() > 0)
        o->replot(QCustomPlot::rpImmediateRefresh);   // lays out the plot area for the chart's size
    const QRect plot = o->axisRect()->rect();
    for (int row = 0; row < OrbitFile::NoteCount; ++row) {
        OrbitFile::Note &n = m_notes[std::size_t(row)];
        QCPItemText *t = o->labels().label(kNoteLabel + row);
        const QSizeF text = QFontMetricsF(t->font()).boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft, n.text).size();
        const QMargins pad = t->padding();
        const QSizeF size(text.width() + pad.left() + pad.right(), text.height() + pad.top() + pad.bottom());
        const Orbit::NotePlace p = Orbit::keepInside({n.x, n.y}, int(std::ceil(size.width())), int(std::ceil(size.height())),
                                                     plot.left(), plot.top(), plot.right(), plot.bottom());
        n.x = p.x;
        n.y = p.y;
        o->labels().setLabelPos(kNoteLabel + row, n.x, n.y, false);
    }
    o->redrawOverlay();
}
