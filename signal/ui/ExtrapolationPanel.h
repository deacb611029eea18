#pragma once
// The extrapolation panel below the trend chart: an interval of trend rows (two scroll bars
// shown as crosshairs 2 and 3), the degree of the polynomial and a target (alarm level 1 or 2,
// a typed level or a date); "Extrapolar" draws the forecast in item class 7 with label 1.
//
// Every change goes through one guarded path that removes class 7 before drawing again, so a
// redraw, a bar, the degree or the target never leaves a stale curve behind.

#include "signal/core/trend/TrendExtrapolation.h"
#include "signal/core/trend/TrendView.h"

#include <QObject>

class NumIO;
class QCheckBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QToolButton;
class QWidget;
class TFrameSinal;
class TrendPanel;

class ExtrapolationPanel : public QObject
{
    Q_OBJECT
public:
    // panel: the frame's extrapolation panel the controls go into; checkBoxParent: where the
    // check box stands (it stays visible while the panel is hidden).
    ExtrapolationPanel(TrendPanel *trend, TFrameSinal *frame, QWidget *panel, QWidget *checkBoxParent);

    QCheckBox *checkBox() const { return m_check; }
    bool isShown() const;
    bool isExtrapolating() const;

    void CheckBoxExtrapolaClick();
    // Both bars; startMoved false for the end bar or no sender.
    void ScrollBarExtraIniChange(bool startMoved);
    void BtnExtrapolaClick();
    // SpinEditGrauCurvaChange and the target radio buttons and date.
    void targetChanged();
    void NumericEditNivelExtrapolaChange();

    // The trend drawing enables and captions "Alar. 1" and "Alar. 2".
    void setAlarmTargets(const Trend::AlarmTargets &targets);
    // The history scroll bar's maximum changed: the bars follow.
    void setMaximum(int maximum);
    // After every trend redraw while the panel is shown.
    void afterTrendRedraw();
    // Crosshair 2 or 3 dropped on a row.
    void setFromCrosshair(int n, int row);

    const Trend::Extrapolation &last() const { return m_last; }
    void retranslate();

private:
    void extrapolate();
    void removeDrawing();
    void refreshLabels();
    void release();
    Trend::Target target() const;

    TrendPanel *m_trend;
    TFrameSinal *m_frame;
    QWidget *m_panel;
    QCheckBox *m_check;
    QScrollBar *m_ini;
    QScrollBar *m_fim;
    QLabel *m_labelIni;
    QLabel *m_labelFim;
    QRadioButton *m_ala1;
    QRadioButton *m_ala2;
    QRadioButton *m_nivel;
    NumIO *m_level;
    QRadioButton *m_data;
    QDateEdit *m_date;
    QLabel *m_grauLabel;
    QSpinBox *m_grau;
    QToolButton *m_button;
    Trend::AlarmTargets m_targets;
    Trend::Extrapolation m_last;
    bool m_busy = false;
};
