/*
 * Keeps guide positions in two unsorted lists, one per direction, and measures distances against
 * them. An index returned by add or at holds only until remove or clear, because removal moves
 * later guides down.
 */
#include "platform/core/report/DesignerGuides.h"

#include <cmath>

namespace Report {

int Guides::add(Direction d, double position)
{
    list(d).append(position);
    return int(list(d).size()) - 1;
}

void Guides::move(Direction d, int index, double position)
{
    if (index >= 0 && index < list(d).size())
        list(d)[index] = position;
}

void Guides::remove(Direction d, int index)
{
    if (index >= 0 && index < list(d).size())
        list(d).removeAt(index);
}

void Guides::clear()
{
    m_vertical.clear();
    m_horizontal.clear();
}

int Guides::at(Direction d, double position, double tolerance) const
{
    int best = -1;
    double bestDistance = tolerance;
    const QList<double> &l = positions(d);
    for (int i = 0; i < l.size(); ++i) {
        const double dist = std::abs(l[i] - position);
        // A distance equal to the tolerance still counts, and of two equally near guides the later
        // one wins.
        if (dist <= bestDistance) {
            best = i;
            bestDistance = dist;
        }
    }
    return best;
}

double Guides::snapShift(Direction d, const QList<double> &edges, double tolerance) const
{
    double shift = 0, best = tolerance;
    bool found = false;
    for (double g : positions(d))
        for (double e : edges) {
            const double dist = std::abs(g - e);
            // The first pair may lie exactly at the tolerance; later ones must be strictly nearer.
            // Edges 10 and 50, a guide at 52 and tolerance 3 give 2.
            if (dist <= best && (!found || dist < best)) {
                best = dist;
                shift = g - e;
                found = true;
            }
        }
    return shift;
}

} // namespace Report
