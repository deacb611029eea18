#pragma once
// The band and alarm panel of a signal frame: the band editor (levels, limits, excluded
// bands), the evaluation of a reading against the bands with its alarm colours, the band rows
// of the trend table's header, and the automatic bands. The band definitions (Alarme, CPB)
// and the alarm state (FlagAlarme, AlarmeFrame) stay on the frame, where the rest of the
// program reads them.

#include "signal/ui/FramePanelWidgets.h"

#include <QObject>
#include <QString>

#include <vector>

class FrameHost;
class QCheckBox;
class QString;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class BandAlarmPanel : public QObject
{
    Q_OBJECT
public:
    BandAlarmPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host);

    // "Cursor de Bandas": shows the sideband panel of the cursors.
    QCheckBox *cursorBandsCheck() const;
    // "Exclui Bandas" is ticked.
    bool excludesBands() const;
    // The captions of the band limits in the abscissa's unit.
    void setFrequencyUnit(const QString &unit);
    // Texts set in code that a language switch sets again.
    void retranslate();

    // ---- bands and alarms -------------------------------------------------------------------------
    // The evaluation after a reading, an opened file or a change of "Exclui Bandas".
    void GetAlarme();
    // The frame, the window and the chart backgrounds in the colour of the worst alarm.
    void applyAlarmColours();
    // The level fields of the editor in the colour of the selected band's alarm.
    void paintLevelFields();
    // The bands on the spectrum (the spectrum redraw step).
    void drawBands();
    void BtnAlarmeClick();
    void SpinEditContaBandaChange();
    void CheckBoxBandaClick();
    void BtnAjustaFiltroClick();
    void BtnAjustaPelaMediaClick();
    void BtnEliminaBandaClick();
    void CheckBoxVerBandasClick();
    void SpinEditBandaExclChange();
    void BtnDefFreqExclClick();
    void CkBxFiltraBandasClick();
    // The band definitions were replaced from outside (configuration): editor and table follow.
    void bandsChanged();
    // The band rows of the trend table's header (names, active, levels, limits) from Alarme.
    void writeBandHeader();
    // The trend list ComboBoxTendencia: the 15 band names.
    void fillTrendList();

    // ---- automatic bands ----------------------------------------------------------------------------
    void CalculaCPB();
    void GeraTab_CPB();
    void AtualizaValoresCPB();
    void VerificaAlarmeCPB();
    void PlotaCPB();
    void BtnCPBClick();
    void BtnDefCPBClick();
    void BtnTabelaCPBClick();
    void GridCPBCellChanging(int row, int column);
    void BtnCPB_UPClick();
    void BtnCPB_DownClick();
    void Btn_Ajuste_CPB_OKClick();

private:
    void buildBandEditor();
    void buildAutoBands();
    void connectControls();
    // A widget this panel made, by its object name (from an index of the panels it fills, made again when a name is missing).
    template <typename T>
    T *own(const char *name) const;
    FramePanelWidgets::OwnWidgets m_own;
    int selectedBand() const;
    int selectedExcl() const;
    void storeEditorField(int field);
    void refreshCpbRow(int row);
    float cursorLine(int n) const;

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    bool m_editorLoading = false;
};
