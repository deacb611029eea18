/*
 * Keeps a caller's list of commented marks and moves stray note positions back into the plot. The
 * empty last element is the slot for the next mark: adding fills it and appends a new one.
 * Removing only empties a comment, so indices hold until a compaction erases the element.
 */
#include "signal/core/SpectrumMarks.h"

namespace SpectrumMarks {

AddResult add(std::vector<TMarca> &list, int line, const QString &text)
{
    if (text.isEmpty())
        return AddResult::Empty;
    if (list.empty())
        list.emplace_back();
    // The empty element counts too, so at most 255 marks fit.
    if (int(list.size()) >= kMaxElements)
        return AddResult::Full;
    TMarca &m = list.back();
    m.Position = line;
    m.Coment = text;
    m.Checked = true;
    list.emplace_back();
    return AddResult::Added;
}

bool compact(std::vector<TMarca> &list)
{
    // A last element with a comment gets a new one behind it first; otherwise the reset below
    // would wipe that mark.
    if (list.empty() || !list.back().Coment.isEmpty())
        list.emplace_back();
    list.back() = TMarca{};
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i].Coment.isEmpty()) {
            // Marks behind the erased element move down one index.
            list.erase(list.begin() + std::ptrdiff_t(i));
            return true;
        }
    }
    return false;
}

std::vector<int> listed(const std::vector<TMarca> &list)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].Coment.isEmpty())
            out.push_back(int(i));
    return out;
}

bool remove(std::vector<TMarca> &list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return false;
    list[std::size_t(index)].Coment.clear();
    return true;
}

bool edit(std::vector<TMarca> &list, int index, const QString &text)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return false;
    list[std::size_t(index)].Coment = text;
    return true;
}

QPoint relocateNote(QPoint pos, QSize chart, QMargins rims)
{
    if (pos.x() < rims.left())
        pos.setX(rims.left() + 20);
    if (pos.x() > chart.width() - rims.right())
        pos.setX(chart.width() - rims.right() - 20);
    if (pos.y() < rims.top())
        pos.setY(rims.top() + 20);
    if (pos.y() > chart.height() - rims.bottom())
        pos.setY(chart.height() - rims.bottom() - 20);
    return pos;
}

}   // namespace SpectrumMarks
