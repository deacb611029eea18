#pragma once
// The main window's information panels PanelPrima, PanelSecunda and PanelTercia: a small
// drawing and a short text about a scientist whose work a frame button uses. A panel sits
// below the tool bars (all their rows), its right edge 100 pixels from the window's right edge,
// and hides itself when the pointer leaves it.

#include "signal/ui/FrameHost.h"

#include <QFrame>

class QLabel;
class QMainWindow;

class InformationPanel : public QFrame
{
    Q_OBJECT
public:
    // window: the main window that holds the panel.
    InformationPanel(InfoPanelId which, QMainWindow *window);

    InfoPanelId which() const { return m_which; }
    // Shown in front at its place, or hidden.
    void showPanel(bool show);
    // Below the tool bars, the right edge 100 pixels from the window's right edge.
    void place();
    // The texts again in the language of the moment.
    void retranslate();

    // The drawing of a panel (our own, painted here).
    static QPixmap picture(InfoPanelId which, int side);
    static const char *objectNameOf(InfoPanelId which);

protected:
    void leaveEvent(QEvent *event) override;   // PanelPrimaMouseLeave and its two partners
    void changeEvent(QEvent *event) override;

private:
    InfoPanelId m_which;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
};
