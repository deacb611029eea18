#pragma once
// The live store of the settings: the values of the settings file while the program runs.

#include "common/iface/SettingsStore.h"

#include <QObject>

class SettingsModel : public QObject, public SettingsStore
{
    Q_OBJECT
public:
    // folder: the settings folder (SettingsFile::defaultFolder() in the program).
    explicit SettingsModel(const QString &folder, QObject *parent = nullptr);
    ~SettingsModel() override;

    const SettingsValues &values() const override { return m_values; }
    SettingsValues &values() override { return m_values; }
    QString settingsFolder() const override { return m_folder; }
    QString settingsFile() const override { return m_file; }
    [[nodiscard]] bool save(QString *error = nullptr) override;
    void notifyChanged() override { emit changed(); }
    void onChanged(QObject *context, std::function<void()> f) override;

    // Reads the file (defaults for what is missing); false with a message when it exists but
    // cannot be read. Creates the settings folder when missing.
    bool load(QString *error = nullptr);

signals:
    void changed();

private:
    QString m_folder;
    QString m_file;
    SettingsValues m_values;
};
