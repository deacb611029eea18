// The route window as the channel windows' frames see it: its analysis mode, and its stepping
// aside (minimised) while a frame asks the user something.

#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/TFormMain.h"

#include "routes/ui/TfrmRotas.h"

bool TFormMain::routeAnalysisMode() const
{
    return frmRotas && frmRotas->analysisMode();
}

void TFormMain::routeWindowAside(bool aside) { m_routes->routeWindowAside(aside); }
