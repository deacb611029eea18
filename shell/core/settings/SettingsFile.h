#pragma once
// The per-user settings file: every section and key with its default, read at start and
// written back at exit. Reading never fails the start-up (missing or unreadable values give
// their defaults); writing reads the current file, changes every key and saves atomically,
// so keys written by others (the scheduler's "Ativo" and "Arquivo") survive.

#include "common/iface/SettingsValues.h"
#include <QString>

class IniFile;

namespace SettingsFile {

// The settings folder: <XDG config>/zuno/ (with a trailing "/"); empty when the system gives none.
QString defaultFolder();
// "ZUNO 2017.ini" and "ZUNO 2017.WDPASS" inside the folder.
QString iniPath(const QString &folder);
QString senhaPath(const QString &folder);

// "/a/b" -> "/a/b/"; an empty text stays empty.
QString withTrailingSlash(const QString &folder);

// Fills every value from the document (defaults where a key is missing or not a number).
// homeFolder replaces the defaults that name a drive root on other systems.
void read(const IniFile &ini, SettingsValues &values, const QString &homeFolder);
// Sets every key the program writes; leaves the scheduler's "Ativo"/"Arquivo" and unknown keys alone.
void write(IniFile &ini, const SettingsValues &values);

// File level. load(): a missing file gives the defaults and true; an unreadable one gives the
// defaults, false and a message. save(): false (file untouched) when the current file cannot be
// read or the new one cannot be written.
bool load(const QString &path, SettingsValues &values, QString *error = nullptr);
[[nodiscard]] bool save(const QString &path, const SettingsValues &values, QString *error = nullptr);

// The number in a serial device name ("ttyUSB3" -> 3, "/dev/ttyS12" -> 12); 0 without one.
int portSerialNumber(const QString &deviceName);

// Writes the summary-folder marker "ENDZUNO.END" in the base folder: one line holding the
// summary folder, the file left read-only. False with a message when it could not be written.
bool salvaDirResumo(const QString &diretorioBase, const QString &diretorioBaseAlarmes,
                    QString *error = nullptr);
// Reads the marker of a base folder (empty when missing or unreadable).
QString leDirResumo(const QString &diretorioBase);

inline constexpr const char *kMarcadorResumo = "ENDZUNO.END";

} // namespace SettingsFile
