#pragma once
// The camera's video and image options without widgets: which settings each of the two option
// dialogs shows, in which order, merged with what the running device offers (a setting it does
// not offer stays in the list, unavailable), and the stored form of the user's choices
// ("Key=value;Key=value", settings key "Ajustes" of [WEBCAM]), applied again at every start.

#include "files/ui/camera/CameraSource.h"

#include <QList>
#include <QMap>
#include <QString>

namespace CameraOptions {

enum class Group { Video, Image };   // "Opções de Vídeo", "Opções de Imagem"

struct Key
{
    const char *key;
    const char *label;   // source text, context "CameraOptions"
    CameraSetting::Kind kind;
};

QList<Key> keys(Group group);

// Every key of the group, in order: the device's setting where it offers one, else an
// unavailable row of the key's kind.
QList<CameraSetting> rows(const QList<CameraSetting> &offered, Group group);

// The name shown for choice i of a setting (translated).
QString choiceText(const CameraSetting &s, int i);

QMap<QString, double> decode(const QString &text);
QString encode(const QMap<QString, double> &values);

} // namespace CameraOptions
