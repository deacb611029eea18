#pragma once
// For a window's moveEvent: a move that took part of the window off its screen is undone by moving
// it back inside (ShellText::clampToScreen). guard keeps the window's own move from coming back here.

#include "shell/core/ShellText.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void keepOnScreen(QWidget *window, bool &guard)
{
    if (guard)
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint p = ShellText::clampToScreen(window->frameGeometry(), screen->geometry());
    if (p != window->frameGeometry().topLeft()) {
        guard = true;
        window->move(p);
        guard = false;
    }
}
