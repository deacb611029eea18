#pragma once
// The main window's information panels PanelPrima, PanelSecunda and PanelTercia: a small
// drawing and a short text about a scientist whose work a frame button uses. A panel sits
// below the tool bar, its right edge 100 pixels from the window's right edge, and hides
// itself when the pointer leaves it.

#include "signal/ui/FrameHost.h"

#include <QFrame>

class QLabel;
class QToolBar;

class InformationPanel : public QFrame
{
    Q_OBJECT
public:
    // window: the main window that holds the panel; toolBar: the bar it sits below.
    InformationPanel(InfoPanelId which, QWidget *window, QToolBar *toolBar);

    InfoPanelId which() const { return m_which; }
    // Shown in front at its place, or hidden.
    void showPanel(bool show);
    // Below the tool bar, the right edge 100 pixels from the window's right edge.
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
    QToolBar *m_toolBar;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
};
