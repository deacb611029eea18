/*
 * Stores the translation source of a text on the object itself, as a dynamic property, so no
 * separate table has to follow object lifetimes. remember() writes the entry and returns the
 * translation, set() also assigns it, and retranslate() walks the object tree and translates each
 * entry again.
 */
#include "platform/ui/window/TrText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {
// Each remembered property is a dynamic property "zunoTr:<property>" holding context, a unit
// separator and the source.
const QByteArray kPrefix = QByteArrayLiteral("zunoTr:");

const char *defaultProperty(const QObject *o)
{
    if (qobject_cast<const QMenu *>(o) || qobject_cast<const QGroupBox *>(o))
        return "title";
    if (qobject_cast<const QAction *>(o) || qobject_cast<const QAbstractButton *>(o) || qobject_cast<const QLabel *>(o))
        return "text";
    return "windowTitle";
}

void apply(QObject *o)
{
    for (const QByteArray &name : o->dynamicPropertyNames()) {
        if (!name.startsWith(kPrefix))
            continue;
        const QByteArray value = o->property(name.constData()).toByteArray();
        // Split at the first separator, so a context must not contain one; an entry without any is
        // skipped.
        const int split = value.indexOf('\x1f');
        if (split < 0)
            continue;
        const QByteArray context = value.left(split), source = value.mid(split + 1);
        o->setProperty(name.mid(kPrefix.size()).constData(),
                       QCoreApplication::translate(context.constData(), source.constData()));
    }
}
} // namespace

namespace TrText {

QString remember(QObject *o, const char *context, const char *source, const char *property)
{
    // The target property is part of the name, so one object can remember its text and its tool
    // tip side by side, while remembering the same property again replaces the entry.
    const QByteArray name = kPrefix + (property ? property : defaultProperty(o));
    o->setProperty(name.constData(), QByteArray(context) + '\x1f' + QByteArray(source));
    return QCoreApplication::translate(context, source);
}

void set(QObject *o, const char *context, const char *source, const char *property)
{
    const QString text = remember(o, context, source, property);
    o->setProperty(property ? property : defaultProperty(o), text);
}

void retranslate(QObject *root)
{
    if (!root)
        return;
    // findChildren() searches all levels below root but leaves out root itself.
    apply(root);
    for (QObject *o : root->findChildren<QObject *>())
        apply(o);
}

} // namespace TrText
