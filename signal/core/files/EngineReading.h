#pragma once
// The reading a tab engine holds, as the signal file stores it. The frame's own save and
// the save of all tabs build it the same way.

#include "signal/core/files/SignalFile.h"

class TabSignals;
class TabSetup;

namespace SignalFile {

// storedConfig: the configuration path as stored (relative to the base folder, "\");
// sensiText: the sensitivity as the user typed it, kept when it still equals the value the
// reading was converted with (otherwise the value itself is written).
Reading readingFromEngine(const TabSignals &engine, const TabSetup &setup, const QString &storedConfig,
                          const QString &sensiText, std::vector<Note> notes);

} // namespace SignalFile
