#pragma once
// The cascade's 3-D view: a silver area, and over it the box frame and one polyline per row
// through Cascade::Projection. Nothing but the frame background is drawn without rows or
// while the amplitude factor is empty.

#include "balancing/core/CascadeData.h"

#include <QWidget>
#include <optional>
#include <vector>

class CascadePaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit CascadePaintBox(QWidget *parent = nullptr);

    void setData(Cascade::Data data);
    const Cascade::Data &data() const { return m_data; }
    // No settings (the amplitude factor's text is empty): the view stops after the background.
    void setView(std::optional<Cascade::ViewSettings> view);

    // Paints the view of the given size (also used by tests without a screen).
    void render(QPainter &painter, const QRectF &area) const;

    // The titles of the three axes (rows, frequency, amplitude) and where they are drawn for a
    // view of the given area: beyond each axis' end, inside the area. Empty when no box is drawn.
    struct AxisTitle
    {
        QString text;
        QRectF rect;
    };
    std::vector<AxisTitle> axisTitles(const QRectF &area) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Cascade::Data m_data;
    std::optional<Cascade::ViewSettings> m_view = Cascade::ViewSettings{};
};
