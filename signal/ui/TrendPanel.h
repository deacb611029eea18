#pragma once
// The trend part of a signal frame: the trend chart RChartTendencia with its value list, x-axis
// choice, scales, mouse modes, alarm lines and machine-history marks, and the way a trend row
// is opened (table, history scroll bar, crosshair and status pane all go through openRow).
// The numbers come from the trend engine over the tab's TrendTableModel.

#include "signal/core/trend/TrendView.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class ExtrapolationPanel;
class FrameHost;
class QAction;
class QComboBox;
class QMenu;
class QMouseEvent;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QToolButton;
class RChart;
class TFrameSinal;
class TrendTableModel;
class QAbstractButton;
namespace Ui { class TFrameSinal; }

class TrendPanel : public QObject
{
    Q_OBJECT
public:
    // form: the frame's widgets; tableBar: the trend table's tool bar the panel adds its buttons
    // to; removeRow: that bar's "Remove Linha" button, enabled on a row of readings.
    TrendPanel(TFrameSinal *frame, Ui::TFrameSinal *form, QWidget *tableBar, QToolButton *removeRow, FrameHost *host);
    ~TrendPanel() override;

    ExtrapolationPanel *extrapolation() const { return m_extra; }
    Trend::Axis axis() const;
    // The chosen value item (a default one is chosen when none is).
    int band();
    float maxTend() const;
    // "Auto" (the automatic scale of the trend chart) is down.
    bool autoScaleOn() const;

    // The mode's usual value item chosen, and the chart drawn again.
    void chooseDefaultItem();
    // ComboBoxTendenciaChange: the whole chart drawn again from the table.
    void redraw();
    // The rows changed (load, save, rebuild, removal): bars follow, chart drawn again.
    void historyChanged();
    // PlotaLinhaAlarme.
    void plotAlarmLines(double xMin, double xMax, double level1, double level2);
    // Atualiza_Hist_Maquina.
    void drawMachineHistory();

    // A row opened by the frame itself: bar, pane, crosshair and label follow it.
    void markViewed(int row);
    // ScrollBarTendenciaChange: opens the row designated by the history scroll bar.
    void ScrollBarTendenciaChange();
    // TabTendenciaCellChanging: a move of the table's selection (grid rows and columns).
    void TabTendenciaCellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool &Allow);
    void StatusPaneTendenciaClick();
    // TabTendenciaDblClickCell: the channel's speed goes to the shown reading (TFrameSinal::DefineRPM)
    // when the clicked row is that reading's, then one column right.
    void TabTendenciaDblClickCell(int row, int column);
    // The crosshair was released after a drag (RChartTendenciaMouseUp in the crosshair mode).
    void crosshairReleased(int n);

    // Scales.
    void BtnAutoTendClick();
    void MenuEscalaAutoTendClick();
    void SetRangeTendencia();
    void stepScale(int delta);

    // Machine history.
    void MenuDefineMarcaTendClick();
    void MenuEditarMarcaTendClick();

    // Clipboard.
    QString copyDataText();
    QString copyTableText();
    void MenuCopiarDadosTendenciaClick();
    void BtnCopyTabTendenciaClick();

    // Printing and pictures of the chart.
    void MenuImprimirTendenciaClick();
    void MenuCopiarFiguraTendenciaClick();
    void MenuSalvarFiguraTendClick();
    QString proposedPictureName() const;

    QMenu *menu() const { return m_menu; }
    // The trend table (TabTendencia): the route window selects a reading's row in it.
    QTableWidget *table() const { return m_table; }

signals:
    // A trend row's signal file was read into the frame (model row, 0 = newest).
    void rowOpened(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Source { Table, Bar, Crosshair, Pane };
    void build();
    void retranslate();
    void setMouseMode(int mode);
    void mouseDown(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);
    // The one path that opens a row: question, selection, bar, pane, crosshair, label, file.
    bool openRow(int row, Source source);
    bool mayDiscardSignal();
    void showViewedRow(int row, bool centre);
    void applyAutoScale();
    QString ordinateCaption() const;
    int viewedRow() const;
    // Keeps a button or menu item the panel made, under its object name, for the texts.
    template <typename W>
    W *keep(W *w);

    TFrameSinal *m_frame;
    Ui::TFrameSinal *m_form;
    FrameHost *m_host;
    RChart *m_chart;
    QTableWidget *m_table;
    QScrollBar *m_bar;
    QComboBox *m_list;
    QWidget *m_tableBar;
    QToolButton *m_removeRow;
    QHash<QString, QAbstractButton *> m_buttons;
    QHash<QString, QAction *> m_actions;
    QRadioButton *m_time = nullptr;
    QRadioButton *m_speed = nullptr;
    QRadioButton *m_temperature = nullptr;
    QToolButton *m_auto = nullptr;
    QMenu *m_menu = nullptr;
    QMenu *m_marks = nullptr;
    QAction *m_cursor = nullptr;
    ExtrapolationPanel *m_extra = nullptr;
    int m_crossTend = 1;            // CrossTend
    bool m_redrawing = false;
    bool m_opening = false;
    int m_historyListener = 0;
    std::vector<double> m_speeds;   // speeds of the rows, kept by the last redraw of the speed view
};
