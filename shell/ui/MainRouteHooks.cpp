// The route window as the channel windows' frames see it: its analysis mode, and its stepping
// aside (minimised) while a frame asks the user something; and its place when it is shown,
// centred on this window.

#include "shell/ui/TFormMain.h"

#include "routes/ui/TfrmRotas.h"

bool TFormMain::routeAnalysisMode() const
{
    return frmRotas && frmRotas->analysisMode();
}

void TFormMain::routeWindowAside(bool aside)
{
    // Nested questions keep it minimised until the outer one is answered.
    if (aside) {
        if (m_routeAside++ > 0)
            return;
        m_routeAsideMoved = frmRotas && frmRotas->isWindow() && frmRotas->isVisible() && !frmRotas->isMinimized();
        if (!m_routeAsideMoved)
            return;
        m_routeAsideMaximized = frmRotas->isMaximized();
        frmRotas->showMinimized();
        return;
    }
    if (m_routeAside == 0 || --m_routeAside > 0)
        return;
    if (!m_routeAsideMoved || !frmRotas || !frmRotas->isWindow())
        return;
    m_routeAsideMoved = false;
    if (m_routeAsideMaximized)
        frmRotas->showMaximized();
    else
        frmRotas->showNormal();
}

void TFormMain::centreRouteWindow()
{
    if (!frmRotas || !frmRotas->isWindow())
        return;
    QRect r = frmRotas->frameGeometry();
    r.moveCenter(frameGeometry().center());
    frmRotas->move(r.topLeft());
}
