/*
 * An empty widget, 480 by 320 at first, that emits closing with itself before the base class
 * handles the close event.
 */
#include "shell/ui/ChannelWindowPlaceholder.h"

#include <QCloseEvent>

PlaceholderChannelWindow::PlaceholderChannelWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCanal"));
    resize(480, 320);
}

void PlaceholderChannelWindow::closeEvent(QCloseEvent *event)
{
    emit closing(this);
    QWidget::closeEvent(event);
}
