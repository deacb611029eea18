#pragma once
// The camera's option dialog ("Opções de Vídeo" or "Opções de Imagem"): one row per setting of
// the group, editable where the device offers it and greyed where it does not. OK hands every
// changed value over (settingChosen); Cancel changes nothing.

#include "files/ui/camera/CameraOptions.h"

#include <QDialog>
#include <QList>

class QFormLayout;

class CameraOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    CameraOptionsDialog(const QList<CameraSetting> &offered, CameraOptions::Group group, QWidget *parent = nullptr);

    // The value now in the row's editor (the current value while unchanged).
    double editedValue(const QString &key) const;

signals:
    void settingChosen(const QString &key, double value);

private:
    void accepted();

    QList<CameraSetting> m_rows;
    QList<QWidget *> m_editors;
};
