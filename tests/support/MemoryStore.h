#pragma once
// Test doubles shared by window tests: a settings store held in memory, and a child look-up
// that stops the test at once when a control is missing (a renamed control is a failure, not
// a null pointer further down).

#include "common/iface/SettingsStore.h"

#include <QString>
#include <QWidget>
#include <functional>

struct MemoryStore : SettingsStore
{
    SettingsValues v;
    QString folder;   // the settings folder, with a trailing "/" (empty: none)
    const SettingsValues &values() const override { return v; }
    SettingsValues &values() override { return v; }
    QString settingsFolder() const override { return folder; }
    QString settingsFile() const override { return folder.isEmpty() ? QString() : folder + QStringLiteral("zuno.ini"); }
    bool save(QString *) override { return true; }
    void notifyChanged() override {}
    void onChanged(QObject *, std::function<void()>) override {}
};

template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
