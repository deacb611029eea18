#pragma once
// Where the camera window gets its pictures from: the list of video devices, start and stop by
// list index, the supported sizes, the resolution by index and a frame signal. The program uses
// QtCameraSource; tests use a source of their own that emits frames and device changes.

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <memory>

class CameraSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QStringList devices() const = 0;
    virtual bool start(int device) = 0;   // false when the device cannot be opened
    virtual void stop() = 0;
    virtual QList<QSize> resolutions() const = 0;   // of the running device
    virtual bool setResolution(int index) = 0;
    // Names and current values of the picture settings the device reports (empty when none).
    virtual QStringList settings() const { return {}; }

signals:
    void frame(const QImage &image);
    void devicesChanged();
};

// The system's cameras through Qt Multimedia (QMediaDevices, QCamera, QMediaCaptureSession, QVideoSink).
std::unique_ptr<CameraSource> makeSystemCameraSource(QObject *parent = nullptr);
