#include "CameraSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class QtCameraSource : public CameraSource
{
public:
    explicit QtCameraSource(QObject *parent) : CameraSource(parent)
    {
        connect(&m_devices, &QMediaDevices::videoInputsChanged, this, &CameraSource::devicesChanged);
        m_session.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &f) {
            if (f.isValid()) emit frame(f.toImage());
        });
    }

    QStringList devices() const override
    {
        QStringList names;
        for (const QCameraDevice &d : QMediaDevices::videoInputs()) names << d.description();
        return names;
    }

    bool start(int device) override
    {
        stop();
        const auto inputs = QMediaDevices::videoInputs();
        if (device < 0 || device >= inputs.size()) return false;
        m_camera = std::make_unique<QCamera>(inputs[device]);
        m_session.setCamera(m_camera.get());
        m_formats = inputs[device].videoFormats();
        m_camera->start();
        if (m_camera->error() != QCamera::NoError || !m_camera->isAvailable()) {
            stop();
            return false;
        }
        return true;
    }

    void stop() override
    {
        if (!m_camera) return;
        m_camera->stop();
        m_session.setCamera(nullptr);
        m_camera.reset();
        m_formats.clear();
    }

    QList<QSize> resolutions() const override
    {
        QList<QSize> sizes;
        for (const QCameraFormat &f : m_formats)
            if (!sizes.contains(f.resolution())) sizes << f.resolution();
        return sizes;
    }

    bool setResolution(int index) override
    {
        const QList<QSize> sizes = resolutions();
        if (!m_camera || index < 0 || index >= sizes.size()) return false;
        for (const QCameraFormat &f : m_formats)
            if (f.resolution() == sizes[index]) {
                m_camera->setCameraFormat(f);
                return true;
            }
        return false;
    }

    QStringList settings() const override
    {
        if (!m_camera) return {};
        QStringList s;
        const auto features = m_camera->supportedFeatures();
        if (features & QCamera::Feature::ColorTemperature)
            s << QStringLiteral("ColorTemperature=%1").arg(m_camera->colorTemperature());
        if (features & QCamera::Feature::ExposureCompensation)
            s << QStringLiteral("ExposureCompensation=%1").arg(double(m_camera->exposureCompensation()));
        if (features & QCamera::Feature::IsoSensitivity)
            s << QStringLiteral("IsoSensitivity=%1").arg(m_camera->isoSensitivity());
        return s;
    }

private:
    QMediaDevices m_devices;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<QCamera> m_camera;
    QList<QCameraFormat> m_formats;
};

} // namespace

std::unique_ptr<CameraSource> makeSystemCameraSource(QObject *parent)
{
    return std::make_unique<QtCameraSource>(parent);
}
