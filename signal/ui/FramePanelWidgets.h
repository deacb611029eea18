#pragma once
// Widgets the signal frame's panels build in code: named (window tests and the walks that
// fit texts find them by their object names) and, for texts of the frame, translated again
// after a language switch.

#include "platform/ui/window/TrText.h"

#include <QCheckBox>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <initializer_list>
#include <vector>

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

// The widgets under the panels a frame panel fills, by object name: the ones it made and the
// form's own there. Indexed at the first look-up and again whenever a name is missing; the
// first widget of a name wins.
class OwnWidgets
{
public:
    void setRoots(std::initializer_list<QWidget *> roots) { m_roots.assign(roots.begin(), roots.end()); }

    template <typename T>
    T *find(const char *name) const
    {
        const QString key = QLatin1String(name);
        if (!m_index.value(key))
            rebuild();
        return qobject_cast<T *>(m_index.value(key).data());
    }

private:
    void rebuild() const
    {
        m_index.clear();
        for (const QPointer<QWidget> &root : m_roots)
            if (root)
                for (QWidget *w : root->findChildren<QWidget *>())
                    if (!w->objectName().isEmpty() && !m_index.contains(w->objectName()))
                        m_index.insert(w->objectName(), w);
    }

    std::vector<QPointer<QWidget>> m_roots;
    mutable QHash<QString, QPointer<QWidget>> m_index;
};

} // namespace FramePanelWidgets
