#include "platform/ui/window/TrText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace {
const char *const kContext = "zunoTrContext";
const char *const kSource = "zunoTrSource";

void apply(QObject *o)
{
    const QByteArray context = o->property(kContext).toByteArray();
    const QByteArray source = o->property(kSource).toByteArray();
    if (source.isEmpty())
        return;
    const QString text = QCoreApplication::translate(context.constData(), source.constData());
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setText(text);
        a->setToolTip(QString(text).remove(QLatin1Char('&')));
    } else if (auto *m = qobject_cast<QMenu *>(o)) {
        m->setTitle(text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        b->setText(text);
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(text);
    } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
        g->setTitle(text);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        w->setWindowTitle(text);
    }
}
} // namespace

namespace TrText {

QString remember(QObject *o, const char *context, const char *source)
{
    o->setProperty(kContext, QByteArray(context));
    o->setProperty(kSource, QByteArray(source));
    return QCoreApplication::translate(context, source);
}

void retranslate(QObject *root)
{
    apply(root);
    for (QObject *o : root->findChildren<QObject *>())
        apply(o);
}

} // namespace TrText
