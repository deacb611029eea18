#pragma once
// Guide lines of the template designer: vertical guides at page x positions and horizontal ones at
// page y positions (report units from the margin corner). They belong to the designer's view, not
// to the template: they are never saved and take no undo step. Objects being moved snap to them.

#include <QList>

namespace Report {

class Guides
{
public:
    enum Direction { Vertical, Horizontal };

    const QList<double> &positions(Direction d) const { return d == Vertical ? m_vertical : m_horizontal; }
    int add(Direction d, double position);                  // index of the new guide
    void move(Direction d, int index, double position);
    void remove(Direction d, int index);
    void clear();
    bool isEmpty() const { return m_vertical.isEmpty() && m_horizontal.isEmpty(); }
    // The guide of that direction within tolerance of a position (the nearest), or -1.
    int at(Direction d, double position, double tolerance) const;
    // The shift that puts the nearest of the given edges onto a guide within tolerance, or 0
    // when no edge is that near a guide.
    double snapShift(Direction d, const QList<double> &edges, double tolerance) const;

private:
    QList<double> &list(Direction d) { return d == Vertical ? m_vertical : m_horizontal; }
    QList<double> m_vertical, m_horizontal;
};

} // namespace Report
