#pragma once
// The spectrum and waveform charts of a signal frame: drawing the reading they show, their
// amplitude scales (automatic or stepped), the mouse modes (cursor, zoom, window, drag) with
// the zoom history, and their context menus. What the charts show and what leaves them is
// FrameOutput's; the cursors, bands and marks drawn over them are their panels'.

#include <QHash>
#include <QObject>
#include <QString>

class FrameHost;
class FrameOutput;
class QAction;
class QMenu;
class TFrameSinal;
struct TRol;
namespace Ui { class TFrameSinal; }

class FrameCharts : public QObject
{
    Q_OBJECT
public:
    // Builds the context menus (their output commands go to output) and connects the charts'
    // tool buttons.
    FrameCharts(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, FrameOutput *output);

    // ---- drawing
    void GraficoTempo();
    void GraficoFreq();

    // ---- scales
    void SetRangeTempo();
    void SetRangeFreq();
    void BtnAutoTempoClick();
    void BtnAutoEscFreqClick();
    void ButtonMaisTempoClick();
    void ButtonMenosTempoClick();
    void ButtonMaisFreqClick();
    void ButtonMenosFreqClick();
    void MenuEscalaAutoTempoClick();
    void MenuEscalaAutoFreqClick();
    void MenuEscalaLinearClick();

    // ---- mouse modes and zoom
    void MenuZoomFreqClick();
    void JanelaFreqClick();
    void ArrastarSinalFreqClick();
    void VoltarZoomClick();
    void MenuZoomClick();
    void MenuJanelaTempoClick();
    void ArrastarSinalTempoClick();
    void VoltarZoomTempoClick();
    void MenuCursorFreqClick();
    void CursorTempoClick();
    void RChartFreqZoomPan();
    void RChartTempoZoomPan();

    // ---- bearing lines (BearingPlots.cpp)
    // The four defect lines of a bearing at rot RPM with its maker and model.
    void PutAllRol(const TRol &rol, float rot);

    // ---- menus
    QMenu *menuFreq() const { return m_menuFreq; }
    QMenu *menuTempo() const { return m_menuTempo; }
    // "Linear" of the spectrum's menu (checked: the scale is logarithmic and the item offers
    // the linear one).
    QAction *linearItem() const { return m_linearItem; }
    // "Arrastar" of the waveform's zoom menu.
    QAction *dragTimeItem() const { return item("ArrastarSinalTempo"); }
    // "Dados" items of the spectrum's menu: the caption also names the maximum frequency, the
    // line count.
    bool captionNamesFrequency() const;
    bool captionNamesLines() const;
    // The menus' texts after a language switch.
    void retranslate();

private:
    void buildMenus();
    void connectControls();
    QAction *makeAction(QMenu *menu, const char *name, bool checkable = false);
    // An item of the menus by its object name; null for a name not made here.
    QAction *item(const char *name) const { return m_items.value(QLatin1String(name)); }

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    FrameOutput *m_output;
    QHash<QString, QAction *> m_items;
    QMenu *m_menuFreq = nullptr;
    QMenu *m_menuTempo = nullptr;
    QMenu *m_menuZoomFreq = nullptr;
    QMenu *m_menuCopiarFreq = nullptr;
    QMenu *m_menuDadosFreq = nullptr;
    QMenu *m_menuZoomTempo = nullptr;
    QMenu *m_menuCopiarTempo = nullptr;
    QAction *m_linearItem = nullptr;
};
