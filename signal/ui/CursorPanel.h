#pragma once
// The measuring cursors of a signal frame: frequency and time cursors with their readouts, the
// relative cursors, locate, harmonic marks and table, sidebands, the phase meter, period lines
// and the running speed. The cursor state the rest of the program reads (VarLocate,
// MultMicroLocate, EspacoNoTempo, ...) stays on the frame.

#include "signal/core/Cursors.h"
#include "signal/ui/MarksNotesPanel.h"

#include <QObject>
#include <string_view>

class FitGrid;
class FrameHost;
class QAction;
class QCheckBox;
class QColor;
class QFrame;
class QLabel;
class QRadioButton;
class QScrollBar;
class QSlider;
class QSpinBox;
class QToolButton;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class CursorPanel : public QObject
{
    Q_OBJECT
public:
    // Widgets of the frame's other parts the cursors work with.
    struct FrameWidgets {
        QCheckBox *cursorBands = nullptr;    // "Cursor de Bandas" of the band panel
        QAction *arrastarTempo = nullptr;    // the waveform's pan item
        QToolButton *saveTrend = nullptr;    // "Salva Tendencia" of the trend table's bar
    };
    CursorPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, const FrameWidgets &widgets);

    // The spectrum bar's buttons of the marks and notes panel (made with the cursor buttons).
    const MarksNotesPanel::Buttons &markButtons() const { return m_markButtons; }
    // "Definir" of the mark menu, enabled with the mark button.
    void setDefineMarkItem(QAction *item);
    // Texts set in code that a language switch sets again.
    void retranslate();
    // The relative time cursor switched on (the polar plot measures between the two cursors).
    void relativeTimeCursorOn();
    // The phase-meter marks drawn again while the phase meter is on (a waveform redraw).
    void redrawPhaseMeter();

    // Frequency-cursor readouts; sender is the bar that moved (null: neither, a refresh).
    void ScrollBarF1Change(QScrollBar *sender = nullptr);
    void FreqRelativa();
    void BtnLocateClick();
    void BtnLocateRClick();
    void ToolButtonLocateClick();
    void TrackBarMicroChangeChange();
    void RdGroupTabHarmClick();
    void FreqMouseUp();
    void MenuCursorRelativoFreqClick();
    void BtnCursorRelativoFreqClick();
    void ScrollBarT2Change(QScrollBar *sender = nullptr);
    void MenuCursorRelativoTempoClick();
    void BtnCursorRelativoTempoClick();
    void Harmonicas_no_Tempo();
    void BtnDefineCicloTempoClick();
    // Sets the running speed (RPM); false when the signal file could not take it (the trend
    // row is then left as it was).
    bool DefineRPM(float Valor);
    // The trend row of the shown reading (the row whose date names its signal file), or -1.
    int shownReadingRow() const;
    void Def_RPMClick();
    void BtnDefRPMClick();
    void BtnDefRPMbyORDClick();
    void StPane_F_SUB_FRDblClick();
    void MarcaK0();
    // After a reading's averages: the trend shows the mode's usual value, and the running-speed
    // mark stands only when the channel has a speed (speedMark: its speed field above 0).
    void finishReading(bool speedMark);
    void CheckCursorBandasClick();
    void CkBoxManterCursorJanelaClick();
    void BtnHarmonicaClick();
    void BtnCopiaTabelaHarClick();
    // BtnLocate (and the commands that follow it) enabled or not.
    void setLocateEnabled(bool enabled);
    // Left button released on the waveform: the bar of a dragged crosshair, a pan kept inside
    // the signal, and outside the zoom modes the automatic scale released.
    void RChartTempoMouseUp();

    // ---- for the channel window's calculators
    // The side-band cursor ("Cursor de Bandas") is switched on.
    bool bandCursorOn() const;
    // The frequency cursor made relative, as its menu item does, when it is not yet.
    void useRelativeFreqCursor();
    // The two frequency cursors' scroll bars at these spectrum lines.
    void setFreqCursorLines(int line1, int line2);
    // Both locate buttons checked without running their handlers.
    void checkLocateButtons();

private:
    // Widgets of the cursor paths, kept when made: those paths run on every bar move.
    struct CursorWidgets {
        QToolButton *toolLocate = nullptr, *definirMarca = nullptr, *cicloTempo = nullptr;
        QToolButton *relativoFreqButton = nullptr, *relativoTempoButton = nullptr, *saveTrend = nullptr;
        QAction *definirMarcaMenu = nullptr, *relativoFreq = nullptr, *relativoTempo = nullptr,
                *arrastarTempo = nullptr;
        QFrame *statusRel = nullptr;
        FitGrid *harmonicas = nullptr, *bandasLaterais = nullptr;
        QSlider *micro = nullptr;
        QLabel *microLabel = nullptr, *rms = nullptr, *subFr = nullptr, *divFr = nullptr, *frDiv = nullptr,
               *db = nullptr, *difBandaLat = nullptr;
        QSpinBox *ordem = nullptr;
        QRadioButton *valor = nullptr, *porcento = nullptr, *emDb = nullptr;
        QCheckBox *cursorBandas = nullptr;
        // The readout pane of the relative-cursor bar with that object name.
        QLabel *&pane(std::string_view name);
    };

    void build();
    const CursorWidgets &cw() const { return m_cw; }
    void drawLocateCurve(const Cursors::Located &l, const QColor &colour);
    void showSidebands(const Cursors::Sidebands &s, float f1);
    void phaseMeterMarks();
    int maxFreqLine() const;

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    MarksNotesPanel::Buttons m_markButtons;
    CursorWidgets m_cw;
    bool m_inFreqCursor = false;
    bool m_inTimeCursor = false;
    int m_holdFreqOverlay = 0;   // above 0: the cursor steps leave the spectrum overlay to their caller
};
