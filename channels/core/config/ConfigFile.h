#pragma once
// The measurement-configuration file (.CFG9): the link of the point and one channel object
// per channel window. Keys in the order written: HID, Internet, Intranet, USB, IP, NOMEIP,
// URL, Porta, Versao, NomeConfig, Termometro, Canais.
//
// A file is parsed whole before anything of it is used: a document that is not JSON, not an
// object, or without a "Canais" array is refused as damaged.

#include "channels/core/channel/ChannelConfig.h"
#include "platform/core/json/JsonFile.h"

#include <QString>
#include <optional>
#include <vector>

// The link as the configuration stores it (plus the virtual-machine choice, which is not
// stored but lets a configuration be saved without a port).
struct ConfigLink
{
    bool hid = false;
    bool internet = false;
    bool intranet = false;
    bool usb = false;
    bool virtualMachine = false;
    QString ip = QStringLiteral("0.0.0.0");
    QString nomeIp;
    QString url;
    QString porta;
    bool termometro = false;
};

struct ConfigDocument
{
    ConfigLink link;
    bool hidPresent = true;          // read: "HID" was in the file (else the HID item stays)
    QString versao;
    QString nomeConfig;              // stored form: relative to the base folder, "\" separated
    // One element per "Canais" entry; an entry that is not an object stays raw (null).
    std::vector<Json> canais;
};

namespace ConfigFile {

Json toJson(const ConfigDocument &doc);

struct Parsed
{
    std::optional<ConfigDocument> doc;
    QString error;      // when doc is empty
};
// Parses bytes of a .CFG9 (never touches any state).
Parsed parse(const QByteArray &bytes);
Parsed parse(const Json &json);
Parsed read(const QString &path);

// "NomeConfig" of a configuration at path: relative to base ignoring letter case, "\"
// separated; the path itself when it lies outside.
QString storedName(const QString &base, const QString &path);
// The alarm-state file: summary folder + the relative path with the extension ".json".
QString alarmFile(const QString &baseAlarmes, const QString &base, const QString &path);
// The folder of the channels' recordings: the path without ".CFG9" (any case) + "/".
QString audioFolder(const QString &path);
// True when path lies inside base once both are made canonical (".." and links resolved).
bool insideBase(const QString &base, const QString &path);

} // namespace ConfigFile
