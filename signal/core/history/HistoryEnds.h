#pragma once
// Writing a long history that was read from its two ends only (History::Layout::Ends): the
// ends with the change spliced in, and the rows between copied from the file itself.

#include "platform/core/io/AtomicWrite.h"
#include "signal/core/history/HistoryLayout.h"

#include <QByteArrayView>
#include <QString>

namespace History::Layout {

enum class EndsWrite
{
    Written,
    FileChanged,   // the file at path is no longer the one read: nothing copied from it
    Failed,        // a write or copy failed, or the splice straddles the rows left out
};

// Writes to out the new bytes of the file at path: ends (the bytes of e; a caller that keeps
// them elsewhere passes them here) with splice applied, and the rows left out copied from the
// file, which must still carry e.stamp. The splice lies before or after the rows left out.
EndsWrite writeAroundRows(AtomicWrite::Writer &out, const QString &path, QByteArrayView ends, const Ends &e,
                          const Splice &splice);

} // namespace History::Layout
