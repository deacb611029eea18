/*
 * Rebuilds a history from its two ends held in memory, with one change spliced in, and the middle
 * rows copied straight from the file.
 */
#include "signal/core/history/HistoryEnds.h"

#include <QFile>

namespace History::Layout {

EndsWrite writeAroundRows(AtomicWrite::Writer &out, const QString &path, QByteArrayView ends, const Ends &e,
                          const Splice &splice)
{
    const std::uint32_t cut = e.cut;
    // A change may not span the gap: with the gap at 100, a splice replacing 90 to 110 is refused.
    if (splice.cut < cut && splice.resume > cut)
        return EndsWrite::Failed;
    QFile in(path);
    // The stamp is taken from the opened handle that is also copied from, so the check and the
    // copy concern the same file.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || stampOf(in.handle()) != std::optional(e.stamp))
        return EndsWrite::FileChanged;
    const QByteArrayView text(splice.text.data(), qsizetype(splice.text.size()));
    const auto put = [&](QByteArrayView v) { return out.write(v.data(), v.size()); };
    const auto rows = [&] { return out.copyFrom(in.handle(), cut, e.dropped); };
    bool ok;
    if (splice.resume <= cut)   // the change before the rows left out
        ok = put(ends.first(splice.cut)) && put(text) && put(ends.sliced(splice.resume, cut - splice.resume)) && rows()
             && put(ends.sliced(cut));
    else
        ok = put(ends.first(cut)) && rows() && put(ends.sliced(cut, splice.cut - cut)) && put(text)
             && put(ends.sliced(splice.resume));
    return ok ? EndsWrite::Written : EndsWrite::Failed;
}

} // namespace History::Layout
