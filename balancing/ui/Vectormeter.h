#pragma once
// TVectormeter: the polar display of one balancing plane. A square dial with rings, radial lines
// at the plane's fixed positions labelled by angle or number, a dot for the correction (or two
// for its split onto the neighbouring positions), an optional hollow ghost dot for the previous
// value and a translucent target disc as large as the permissible residual; around it the
// buttons, panels and fields that the balancing window fills. The geometry is MeterGeometry's.

#include "balancing/core/BalanceComputation.h"
#include "balancing/core/MeterGeometry.h"
#include "balancing/ui/VectormeterDrawing.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class MeterPanel;
class NumIO;
class QLabel;
class QSlider;
class QToolButton;

class TVectormeter : public QWidget
{
    Q_OBJECT
public:
    enum TUnitType { utAngle, utArc };

    explicit TVectormeter(QWidget *parent = nullptr);
    ~TVectormeter() override;

    float Amplitude() const { return m_amplitude; }
    void setAmplitude(float v);
    float Phase() const { return m_phase; }
    void setPhase(float v);                       // stored whole; turned by 180 while inverted
    float Scale() const { return m_scale; }
    void setScale(float v);                       // values not above 0 are ignored
    bool AutoScale() const { return m_autoScale; }
    void setAutoScale(bool v);
    bool Ghost() const { return m_ghost; }
    void setGhost(bool v);
    float GhostAmplitude() const { return m_ghostAmplitude; }
    void setGhostAmplitude(float v);
    float GhostPhase() const { return m_ghostPhase; }
    void setGhostPhase(float v);
    float GhostScale() const { return m_ghostScale; }
    void setGhostScale(float v);
    bool MassDivider() const { return m_massDivider; }
    void setMassDivider(bool v);
    bool InvertAngle() const { return m_invert; }
    void setInvertAngle(bool v);
    int Divisions() const { return m_divisions; }
    void setDivisions(int v);                     // outside 3..360 ignored
    int CircleDivisions() const { return m_circleDivisions; }
    void setCircleDivisions(int v);               // above 10 ignored
    int FontSize() const { return m_fontSize; }
    void setFontSize(int v);
    float TargetValue() const { return m_target; }
    void setTargetValue(float v);
    TUnitType UnitType() const { return m_unitType; }
    void setUnitType(TUnitType t);
    bool ShowVelocidade() const { return m_showVelocidade; }
    void setShowVelocidade(bool v);
    // The angle the meter shows for a correction's angle: turned by 180 degrees while inverted.
    float shownAngle(float correction) const;
    float AngleDefasagem() const { return m_offset; }
    void setAngleDefasagem(float v);             // offset of the fixed positions, degrees
    // The look of the dial is the drawing's (drawing().LineColor() and so on); the window sets
    // these parts of it on the meter.
    void setTargetLineWidth(int v) { m_drawing->setTargetLineWidth(v); }
    void setTargetLineColor(const QColor &c) { m_drawing->setTargetLineColor(c); }
    void setLineWidth(int v) { m_drawing->setLineWidth(v); }
    void setLineColor(const QColor &c) { m_drawing->setLineColor(c); }
    void setMarkColor(const QColor &c) { m_drawing->setMarkColor(c); }
    void setColor(const QColor &c) { m_drawing->setColor(c); }

    // Set by the window and kept for it.
    float Velocidade = 0.0f;
    float Gramas = 0.0f;
    float Raio = 0.0f;
    QString _Unit;

    // Results of the split and the arc value.
    float Mass1() const { return m_mass1; }
    float Mass2() const { return m_mass2; }
    float Angle1() const { return m_angle1; }
    float Angle2() const { return m_angle2; }
    float Arc() const { return m_arc; }
    int Arc1() const { return m_arc1; }
    int Arc2() const { return m_arc2; }
    const std::vector<int> &positions() const { return m_positions; }
    // Where the children, the dial and its texts go, and their painting.
    VectormeterDrawing &drawing() const { return *m_drawing; }

    QSlider *TrackScale() const { return m_trackScale; }
    QToolButton *ButtonArc() const { return m_buttonArc; }
    QToolButton *ButtonInvertAngle() const { return m_buttonInvert; }
    QToolButton *ButtonMassDivider() const { return m_buttonDivider; }
    QToolButton *ButtonRight() const { return m_buttonRight; }
    NumIO *EditAmplitude() const { return m_editAmplitude; }
    NumIO *EditFase() const { return m_editFase; }
    QLabel *LabelScale() const { return m_labelScale; }
    MeterPanel *PanelResidual() const { return m_panelResidual; }
    MeterPanel *PanelResultado() const { return m_panelResultado; }
    MeterPanel *PanelDivisor() const { return m_panelDivisor; }
    MeterPanel *PanelPlano() const { return m_panelPlano; }
    MeterPanel *PanelVelocidade() const { return m_panelVelocidade; }
    MeterPanel *PanelInfo1() const { return m_panelInfo1; }
    MeterPanel *PanelInfo2() const { return m_panelInfo2; }

    static QString FormataNumero(double value) { return MeterGeometry::FormataNumero(value); }

    QSize sizeHint() const override { return QSize(300, 300); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

signals:
    void amplitudeChanged();
    void phaseChanged();
    void scaleChanged();
    void massDividerChanged();
    void divisionsChanged();
    void fontSizeChanged();
    void circleDivisionsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool applyAutoScale();
    void refitScale();
    void updateVector();
    void retranslate();
    friend class VectormeterDrawing;

    float m_amplitude = 0.0f;
    float m_phase = 0.0f;
    float m_scale = 1000.0f;
    bool m_autoScale = true;
    bool m_ghost = false;
    float m_ghostAmplitude = 0.0f;
    float m_ghostPhase = 0.0f;
    float m_ghostScale = 1000.0f;
    bool m_massDivider = false;
    bool m_invert = false;
    int m_divisions = 8;
    int m_circleDivisions = 5;
    int m_fontSize = 8;
    float m_target = 0.0f;
    TUnitType m_unitType = utAngle;
    bool m_showVelocidade = false;
    float m_offset = 0.0f;

    std::vector<int> m_positions;
    float m_mass1 = 0.0f, m_mass2 = 0.0f, m_angle1 = 0.0f, m_angle2 = 0.0f, m_arc = 0.0f;
    int m_arc1 = 0, m_arc2 = 0;
    bool m_split = false;
    QString m_label1, m_label2;

    QToolButton *m_buttonInvert;
    QToolButton *m_buttonArc;
    QToolButton *m_buttonDivider;
    QToolButton *m_buttonRight;
    MeterPanel *m_panelResidual;
    MeterPanel *m_panelResultado;
    MeterPanel *m_panelDivisor;
    MeterPanel *m_panelPlano;
    MeterPanel *m_panelVelocidade;
    MeterPanel *m_panelInfo1;
    MeterPanel *m_panelInfo2;
    QSlider *m_trackScale;
    QLabel *m_labelScale;
    QLabel *m_captionAmplitude;
    QLabel *m_captionFase;
    NumIO *m_editAmplitude;
    NumIO *m_editFase;
    std::unique_ptr<VectormeterDrawing> m_drawing;
};
