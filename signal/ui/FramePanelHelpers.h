#pragma once
// Small helpers the signal frame's panel files share.

#include "common/core/StoredPath.h"
#include "signal/ui/FrameHost.h"

#include <QString>

namespace FramePanelHelpers {

inline const QString kAtencao = QStringLiteral("ATENÇÃO");

// The open configuration as signal and history files name it: relative to the base data
// folder when it lies inside it, else its whole path, never an empty name.
inline QString storedConfigName(const FrameMainState &m)
{
    if (m.nomeConfig.isEmpty())
        return QString();
    const QString rel = m.diretorioBase.isEmpty() ? QString() : StoredPath::relativeTo(m.diretorioBase, m.nomeConfig);
    return rel.isEmpty() ? StoredPath::toStored(m.nomeConfig) : rel;
}

} // namespace FramePanelHelpers
