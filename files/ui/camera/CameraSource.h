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

// One adjustable picture or stream setting of a device. A choice holds the values the device
// offers (choiceValues) with the Portuguese source texts of their names (choiceNames, context
// "CameraOptions"); a range holds its limits. `available` is false when the device offers no
// such setting.
struct CameraSetting
{
    enum class Kind { Choice, Range };
    QString key;                // stored name, and the editor's object name
    Kind kind = Kind::Range;
    bool available = false;
    double value = 0;           // the current value (a choice: one of choiceValues)
    double minimum = 0, maximum = 0, step = 1;
    int decimals = 0;
    QList<int> choiceValues;
    QList<const char *> choiceNames;   // source texts (or QString texts in choiceTexts)
    QStringList choiceTexts;           // names shown as they are (sizes, rates)
};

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
    // The settings of the running device that it offers (see CameraOptions for the keys);
    // a key it does not report is not offered.
    virtual QList<CameraSetting> cameraSettings() const { return {}; }
    // Applies one setting; false when the device refused it or does not offer it.
    virtual bool applySetting(const QString &key, double value)
    {
        (void)key, (void)value;
        return false;
    }

signals:
    void frame(const QImage &image);
    void devicesChanged();
};

// The system's cameras through Qt Multimedia (QMediaDevices, QCamera, QMediaCaptureSession, QVideoSink).
std::unique_ptr<CameraSource> makeSystemCameraSource(QObject *parent = nullptr);
