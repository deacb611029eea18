#pragma once
// Widgets the signal frame's panels build in code: named (window tests and the walks that
// fit texts find them by their object names) and, for texts of the frame, translated again
// after a language switch.

#include "platform/ui/window/TrText.h"

#include <QCheckBox>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace FramePanelWidgets {

template <typename W>
W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QToolButton *makeButton(QWidget *parent, const char *name, const QString &text, bool checkable = false)
{
    auto *b = make<QToolButton>(parent, name);
    b->setText(text);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    return b;
}

inline QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &text)
{
    auto *b = make<QCheckBox>(parent, name);
    b->setText(text);
    return b;
}

// The same with a text of the frame's (QT_TR_NOOP), set again after a language switch.
inline QToolButton *makeButton(QWidget *parent, const char *name, const char *source, bool checkable = false)
{
    auto *b = makeButton(parent, name, QString(), checkable);
    TrText::set(b, "TFrameSinal", source);
    return b;
}

inline QCheckBox *makeCheck(QWidget *parent, const char *name, const char *source)
{
    auto *b = makeCheck(parent, name, QString());
    TrText::set(b, "TFrameSinal", source);
    return b;
}

} // namespace FramePanelWidgets
