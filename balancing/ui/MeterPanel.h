#pragma once
// MeterPanel: a panel of the vector meter that shows a centred, possibly multi-line text in one
// of three looks chosen by index: 0 classic (flat colour, raised edge), 1 XP (a soft sheen of
// the colour) and 2 gradient (from the colour to the stop colour).

#include <QColor>
#include <QFrame>
#include <QString>

class MeterPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    enum Style { Classico = 0, XP = 1, Gradiente = 2 };

    explicit MeterPanel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int styleIndex() const { return m_style; }
    void setStyleIndex(int index);              // indexes outside 0..2 are ignored
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    QColor gradientStop() const { return m_stop; }
    void setGradientStop(const QColor &c);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_text;
    int m_style = Gradiente;
    QColor m_color = QColor(0xE0, 0xE8, 0xF0);
    QColor m_stop = QColor(0xA8, 0xB8, 0xD0);
    QColor m_textColor = Qt::black;
};
