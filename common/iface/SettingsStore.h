#pragma once
// The live store of the user's settings. The main window owns the one instance and registers
// it; other subsystems read and change values through it and ask it to write the file.
// Windows keep no copies: they read the store, and refresh when it reports a change.

#include "common/iface/SettingsValues.h"
#include <QString>

#include <functional>

class QObject;

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    virtual const SettingsValues &values() const = 0;
    virtual SettingsValues &values() = 0;

    virtual QString settingsFolder() const = 0;   // with a trailing "/"
    virtual QString settingsFile() const = 0;

    // Writes every value (read-modify-write of the current file, atomic). False with a
    // message in *error when the file could not be written; the old file is then intact.
    [[nodiscard]] virtual bool save(QString *error = nullptr) = 0;

    // Whoever changed values (the preferences window) tells the listeners once it is done.
    virtual void notifyChanged() = 0;
    // Calls f in the GUI thread after every notifyChanged(); the calls end with context's life.
    virtual void onChanged(QObject *context, std::function<void()> f) = 0;

    static SettingsStore *instance() { return s_instance; }
    static void setInstance(SettingsStore *store) { s_instance = store; }

private:
    static inline SettingsStore *s_instance = nullptr;
};
