#pragma once
// The camera window's logic without widgets: camera list, resolution list, start and stop,
// device changes and the newest frame. The window shows what this holds and forwards the user's
// choices; `active` drives the main window's camera button.

#include "CameraSource.h"

#include <QImage>
#include <QObject>
#include <QStringList>

class CameraControl : public QObject
{
    Q_OBJECT
public:
    explicit CameraControl(CameraSource *source, QObject *parent = nullptr);

    int CameraSelect = 0;      // settings "Device"
    int CameraResolucao = 0;   // settings "Resolucao"

    bool VideoAtivo() const { return m_active; }
    bool ExisteCamera() const;
    bool IniciaVideo();        // true when the capture runs afterwards
    void FechaVideo();
    void deviceChange();
    void selectCamera(int index);       // the camera list's choice
    void selectResolution(int index);   // the resolution list's choice

    QStringList cameras() const { return m_cameras; }
    int cameraIndex() const { return m_cameraIndex; }
    QStringList resolutions() const { return m_resolutions; }
    int resolutionIndex() const { return m_resolutionIndex; }
    bool optionsEnabled() const { return m_optionsEnabled; }
    QImage frame() const { return m_frame; }
    CameraSource *source() const { return m_source; }

    void NovoQuadro(const QImage &image);

signals:
    void activeChanged(bool active);
    void listsChanged();
    void frameReady(const QImage &image);   // the newest frame, at most once per turn of the event loop
    void pictureCleared();
    void hideRequested();

private:
    void setActive(bool on);
    void clearPicture();

    CameraSource *m_source;
    bool m_active = false;
    bool m_drawPending = false;
    bool m_optionsEnabled = false;
    QStringList m_cameras, m_resolutions;
    int m_cameraIndex = -1, m_resolutionIndex = -1;
    QImage m_frame;
};
