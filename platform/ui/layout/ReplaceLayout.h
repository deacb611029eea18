#pragma once
// Puts a layout of another kind in place of a widget's box layout, keeping its widgets in order,
// its margins, spacing and object name (spacers go: the new layouts place their items from the
// start anyway). A widget that already has one of the kind keeps it.

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <algorithm>

template <class Layout>
Layout *replaceLayout(QWidget *holder)
{
    QLayout *old = holder->layout();
    if (auto *done = dynamic_cast<Layout *>(old))
        return done;
    QList<QWidget *> widgets;
    QMargins margins(0, 0, 0, 0);
    int spacing = 2;
    QString name;
    if (old) {
        margins = old->contentsMargins();
        spacing = std::max(0, old->spacing());
        name = old->objectName();
        while (QLayoutItem *item = old->takeAt(0)) {
            if (QWidget *w = item->widget())
                widgets << w;
            delete item;
        }
        delete old;
    }
    auto *lay = new Layout(holder, spacing);
    lay->setObjectName(name);
    lay->setContentsMargins(margins);
    for (QWidget *w : std::as_const(widgets))
        lay->addWidget(w);
    return lay;
}
