/*
 * Keeps the settings values in memory and moves them to and from one file whose path is fixed at
 * construction. The first model made also registers itself as the shared store, and gives that
 * place up when it is destroyed.
 */
#include "shell/core/settings/SettingsModel.h"

#include "shell/core/settings/SettingsFile.h"

#include "platform/core/ini/IniFile.h"

#include <QDir>

SettingsModel::SettingsModel(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(SettingsFile::withTrailingSlash(folder))
    , m_file(m_folder.isEmpty() ? QString() : SettingsFile::iniPath(m_folder))
{
    if (!SettingsStore::instance())
        SettingsStore::setInstance(this);
}

SettingsModel::~SettingsModel()
{
    if (SettingsStore::instance() == this)
        SettingsStore::setInstance(nullptr);
}

void SettingsModel::onChanged(QObject *context, std::function<void()> f)
{
    connect(this, &SettingsModel::changed, context, std::move(f));
}

bool SettingsModel::load(QString *error)
{
    if (m_file.isEmpty()) {
        m_values = SettingsValues();
        // Reading an empty document gives each value its default, so a system without a settings
        // folder starts as if the file were missing and still reports success.
        const IniFile empty(IniFile::Encoding::Utf8OrWindows1252);
        SettingsFile::read(empty, m_values, QDir::homePath());
        return true;
    }
    QDir().mkpath(m_folder);
    return SettingsFile::load(m_file, m_values, error);
}

bool SettingsModel::save(QString *error)
{
    if (m_file.isEmpty())
        return true;   // no settings folder on this system: nothing to write
    return SettingsFile::save(m_file, m_values, error);
}
