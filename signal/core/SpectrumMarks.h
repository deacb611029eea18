#pragma once
// The spectrum marks of a tab (MarcasLblFreq) and the placement of the chart notes, free of
// widgets. The mark list always ends with one empty element; a mark exists while its
// comment is not empty.

#include "common/core/Geral.h"

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

namespace SpectrumMarks {

// Most elements the list holds (the empty last one included).
inline constexpr int kMaxElements = 256;

enum class AddResult { Added, Empty, Full };

// The last element takes the line and the text (cut to 50 characters, shown) and an empty
// element is appended. An empty text changes nothing; a full list neither.
AddResult add(std::vector<TMarca> &list, int line, const QString &text);

// Keeps the list's invariant: at least one element, the last one empty. Then removes the
// first element, the last excepted, whose comment is empty (at most one per call). True when
// one was removed.
bool compact(std::vector<TMarca> &list);

// Indices of the listed marks (comment not empty).
std::vector<int> listed(const std::vector<TMarca> &list);

// Comment of mark index emptied (removed at the next compact); false outside the list.
bool remove(std::vector<TMarca> &list, int index);
// New comment cut to 50 characters; false outside the list.
bool edit(std::vector<TMarca> &list, int index, const QString &text);

// A note label moved back inside the plot area: 20 pixels inside the rim it crossed, the
// rules applied in the order left, right, top, bottom.
QPoint relocateNote(QPoint pos, QSize chart, QMargins rims);

}   // namespace SpectrumMarks
