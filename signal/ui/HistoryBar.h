#pragma once
// The history bar of a signal frame: the trend table's tool bar (save, rebuild from the files,
// update of the values, removal of a row, progress and cancel), the history options (spectrum
// stack, removal of old spectra and rows, backup size), and the trend table copied from the
// tab's history model. The history itself (TabHistory) is the frame's.

#include "signal/ui/FramePanelWidgets.h"

#include <QObject>
#include <QString>

#include <vector>

class FrameHost;
class QTimer;
class QToolButton;
class QWidget;
class TabHistory;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class HistoryBar : public QObject
{
    Q_OBJECT
public:
    HistoryBar(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, TabHistory *history);

    // The trend table's tool bar, its "Remove Linha" and its "Salva Tendencia".
    QWidget *tableBar() const { return m_tableBar; }
    QToolButton *removeRowButton() const { return m_removeRow; }
    QToolButton *saveButton() const { return m_saveTrend; }
    // Texts set in code that a language switch sets again.
    void retranslate();

    // Points the history at the tab's data folder and loads the trend table.
    bool AbreHistorico();
    bool BtnSalvaTendenciaClick();
    bool BtnLimpaHistoricoClick();
    // Rebuild from the signal files in a worker; progress and cancel on the table's tool bar.
    bool BtnRefazClick();
    // Update of the values, run to its end (the tab close and other callers wait for it).
    bool BtnRefazTendenciaClick();
    // The same for the button: the files are read in a worker, with progress and cancel.
    bool startTrendUpdate();
    bool BtnRemoveLinhaClick();
    bool RemoveLinha(int Linha, bool Confirm);
    double Get_Data_Tend(int Linha) const;
    void ChkBxEliminaEspectrosClick();
    void ChkBxEliminaLinhasClick();
    void CheckBoxPilhaClick();
    void MostraTamanhoBKP();
    // The rows of the trend table were copied from the model (coalesced after each change).
    void syncTrendTable();

private:
    void build();
    void connectControls();
    // A widget this bar made, by its object name (from an index of the panels it fills, made again when a name is missing).
    template <typename T>
    T *own(const char *name) const;
    FramePanelWidgets::OwnWidgets m_own;
    void scheduleTrendSync();
    void historyBusyChanged(bool busy);
    // After a rebuild or a value update: the newest reading shown (never over one not saved
    // yet) and the alarm-state file written again.
    void showNewestAndPublish();

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    TabHistory *m_history;
    QTimer *m_trendSync = nullptr;
    QWidget *m_tableBar = nullptr;
    QToolButton *m_removeRow = nullptr;
    QToolButton *m_saveTrend = nullptr;
};
