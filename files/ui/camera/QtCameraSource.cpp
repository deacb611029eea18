/*
 * Opens one of the system's cameras, passes its frames on as images, and reads and changes its
 * picture settings. start() creates the camera for a list index and keeps its formats;
 * resolutions(), setResolution() and the frame rate setting all work from that kept list.
 * cameraSettings() describes the running camera, and applySetting() takes the same keys back, with
 * a choice carried as the integer of its Qt enum. While no camera is held, the lists come back
 * empty and the changes return false.
 */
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
            // An invalid frame holds no picture to convert, so it is dropped here and listeners do
            // not get an empty image.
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
        // The old camera is released before anything is checked, so a start() with a bad index
        // also leaves no camera running.
        stop();
        const auto inputs = QMediaDevices::videoInputs();
        // The index is checked against a list fetched now, as a device may have been unplugged
        // since devices() was called.
        if (device < 0 || device >= inputs.size()) return false;
        m_camera = std::make_unique<QCamera>(inputs[device]);
        m_session.setCamera(m_camera.get());
        m_formats = inputs[device].videoFormats();
        m_camera->start();
        if (m_camera->error() != QCamera::NoError || !m_camera->isAvailable()) {
            // stop() also detaches the session and clears the formats, so a failed start leaves
            // the same state as no start.
            stop();
            return false;
        }
        return true;
    }

    void stop() override
    {
        // Makes a second stop() harmless, which start() relies on when nothing is running yet.
        if (!m_camera) return;
        m_camera->stop();
        // The session holds a plain pointer to the camera, so it has to let go before reset()
        // destroys the object.
        m_session.setCamera(nullptr);
        m_camera.reset();
        m_formats.clear();
    }

    QList<QSize> resolutions() const override
    {
        // Devices list one size several times, with different rates or pixel formats. Each size is
        // kept at its first appearance: 640x480, 640x480, 1280x720 gives two entries, and index 1
        // in setResolution() means 1280x720.
        QList<QSize> sizes;
        for (const QCameraFormat &f : m_formats)
            if (!sizes.contains(f.resolution())) sizes << f.resolution();
        return sizes;
    }

    bool setResolution(int index) override
    {
        const QList<QSize> sizes = resolutions();
        if (!m_camera || index < 0 || index >= sizes.size()) return false;
        // The first format of that size in the device's order is taken, so the frame rate may
        // change along with the size.
        for (const QCameraFormat &f : m_formats)
            if (f.resolution() == sizes[index]) {
                m_camera->setCameraFormat(f);
                return true;
            }
        return false;
    }

    QList<CameraSetting> cameraSettings() const override
    {
        QList<CameraSetting> out;
        if (!m_camera)
            return out;
        QCamera &c = *m_camera;
        const auto features = c.supportedFeatures();
        // A range is reported even when the device lacks the feature, with available false, so
        // that its row can be shown disabled.
        const auto range = [&out](const char *key, bool available, double value, double lo, double hi, double step,
                                  int decimals) {
            CameraSetting s;
            s.key = QLatin1String(key);
            s.kind = CameraSetting::Kind::Range;
            s.available = available;
            s.value = value;
            s.minimum = lo;
            s.maximum = hi;
            s.step = step;
            s.decimals = decimals;
            out << s;
        };
        const auto choice = [&out](const char *key, double value, const QList<std::pair<int, const char *>> &offered) {
            CameraSetting s;
            s.key = QLatin1String(key);
            s.kind = CameraSetting::Kind::Choice;
            // With one choice or none there is nothing to pick, so the setting counts as
            // unavailable.
            s.available = offered.size() > 1;
            s.value = value;
            for (const auto &[v, name] : offered) {
                s.choiceValues << v;
                s.choiceNames << name;
            }
            out << s;
        };

        // Frame rate: the rates of the formats at the current resolution.
        CameraSetting rate;
        rate.key = QStringLiteral("Quadros");
        rate.kind = CameraSetting::Kind::Choice;
        // Rates of other sizes are left out, because choosing one would change the resolution as
        // well. A camera without a current format has an invalid size here, which leaves the list
        // empty.
        const QSize size = c.cameraFormat().resolution();
        for (const QCameraFormat &f : m_formats) {
            // Rates are rounded to whole numbers, so 29.97 and 30 become one choice, 30.
            // applySetting() rounds in the same way to find the format again.
            const int fps = qRound(f.maxFrameRate());
            if (f.resolution() == size && fps > 0 && !rate.choiceValues.contains(fps)) {
                rate.choiceValues << fps;
                rate.choiceTexts << QString::number(fps);
            }
        }
        rate.value = qRound(c.cameraFormat().maxFrameRate());
        rate.available = rate.choiceValues.size() > 1;
        out << rate;

        // Modes the camera supports are collected in the order written below. The names are only
        // marked for translation here and stay source texts in the setting.
        QList<std::pair<int, const char *>> exposure;
        for (const auto &[mode, name] : std::initializer_list<std::pair<QCamera::ExposureMode, const char *>>{
                 {QCamera::ExposureAuto, QT_TRANSLATE_NOOP("CameraOptions", "Automática")},
                 {QCamera::ExposureManual, QT_TRANSLATE_NOOP("CameraOptions", "Manual")},
                 {QCamera::ExposureNight, QT_TRANSLATE_NOOP("CameraOptions", "Noite")},
                 {QCamera::ExposureSports, QT_TRANSLATE_NOOP("CameraOptions", "Esportes")},
                 {QCamera::ExposurePortrait, QT_TRANSLATE_NOOP("CameraOptions", "Retrato")},
                 {QCamera::ExposureLandscape, QT_TRANSLATE_NOOP("CameraOptions", "Paisagem")}})
            if (c.isExposureModeSupported(mode))
                exposure.push_back({int(mode), name});
        choice("Exposicao", int(c.exposureMode()), exposure);
        range("TempoExposicao", bool(features & QCamera::Feature::ManualExposureTime), c.exposureTime(),
              c.minimumExposureTime(), c.maximumExposureTime(), 0.001, 4);
        // QCamera reports no limits for the compensation, so they are constants here, as they are
        // for the colour temperature further down.
        range("CompensacaoExposicao", bool(features & QCamera::Feature::ExposureCompensation),
              c.exposureCompensation(), -2.0, 2.0, 0.1, 1);
        range("ISO", bool(features & QCamera::Feature::IsoSensitivity), c.isoSensitivity(),
              c.minimumIsoSensitivity(), c.maximumIsoSensitivity(), 50, 0);

        QList<std::pair<int, const char *>> white;
        for (const auto &[mode, name] : std::initializer_list<std::pair<QCamera::WhiteBalanceMode, const char *>>{
                 {QCamera::WhiteBalanceAuto, QT_TRANSLATE_NOOP("CameraOptions", "Automático")},
                 {QCamera::WhiteBalanceManual, QT_TRANSLATE_NOOP("CameraOptions", "Manual")},
                 {QCamera::WhiteBalanceSunlight, QT_TRANSLATE_NOOP("CameraOptions", "Luz do sol")},
                 {QCamera::WhiteBalanceCloudy, QT_TRANSLATE_NOOP("CameraOptions", "Nublado")},
                 {QCamera::WhiteBalanceShade, QT_TRANSLATE_NOOP("CameraOptions", "Sombra")},
                 {QCamera::WhiteBalanceTungsten, QT_TRANSLATE_NOOP("CameraOptions", "Tungstênio")},
                 {QCamera::WhiteBalanceFluorescent, QT_TRANSLATE_NOOP("CameraOptions", "Fluorescente")},
                 {QCamera::WhiteBalanceFlash, QT_TRANSLATE_NOOP("CameraOptions", "Flash")},
                 {QCamera::WhiteBalanceSunset, QT_TRANSLATE_NOOP("CameraOptions", "Pôr do sol")}})
            if (c.isWhiteBalanceModeSupported(mode))
                white.push_back({int(mode), name});
        choice("BalancoBranco", int(c.whiteBalanceMode()), white);
        range("TemperaturaCor", bool(features & QCamera::Feature::ColorTemperature), c.colorTemperature(), 1000,
              12000, 100, 0);

        QList<std::pair<int, const char *>> focus;
        for (const auto &[mode, name] : std::initializer_list<std::pair<QCamera::FocusMode, const char *>>{
                 {QCamera::FocusModeAuto, QT_TRANSLATE_NOOP("CameraOptions", "Automático")},
                 {QCamera::FocusModeAutoNear, QT_TRANSLATE_NOOP("CameraOptions", "Automático (perto)")},
                 {QCamera::FocusModeAutoFar, QT_TRANSLATE_NOOP("CameraOptions", "Automático (longe)")},
                 {QCamera::FocusModeHyperfocal, QT_TRANSLATE_NOOP("CameraOptions", "Hiperfocal")},
                 {QCamera::FocusModeInfinity, QT_TRANSLATE_NOOP("CameraOptions", "Infinito")},
                 {QCamera::FocusModeManual, QT_TRANSLATE_NOOP("CameraOptions", "Manual")}})
            if (c.isFocusModeSupported(mode))
                focus.push_back({int(mode), name});
        choice("Foco", int(c.focusMode()), focus);
        // Zoom has no feature flag; a maximum above the minimum is what shows that the camera can
        // zoom. applySetting() makes the same test.
        range("Zoom", c.maximumZoomFactor() > c.minimumZoomFactor(), c.zoomFactor(), c.minimumZoomFactor(),
              c.maximumZoomFactor(), 0.1, 1);
        return out;
    }

    bool applySetting(const QString &key, double value) override
    {
        if (!m_camera)
            return false;
        QCamera &c = *m_camera;
        const QString k = key;
        if (k == QLatin1String("Quadros")) {
            // The format has to keep the current size and match the rounded rate; the first one
            // that does is used. With 1280x720 running, a value of 30 picks the first 1280x720
            // format whose rate rounds to 30.
            const QSize size = c.cameraFormat().resolution();
            for (const QCameraFormat &f : m_formats)
                if (f.resolution() == size && qRound(f.maxFrameRate()) == qRound(value)) {
                    c.setCameraFormat(f);
                    return true;
                }
            return false;
        }
        // From here on each test joins the key with the camera's support for it, so a known key
        // that the camera cannot apply falls through to the final false. A stored value from
        // another camera is turned down this way.
        if (k == QLatin1String("Exposicao") && c.isExposureModeSupported(QCamera::ExposureMode(int(value)))) {
            c.setExposureMode(QCamera::ExposureMode(int(value)));
            return true;
        }
        if (k == QLatin1String("TempoExposicao") && (c.supportedFeatures() & QCamera::Feature::ManualExposureTime)) {
            c.setManualExposureTime(float(value));
            return true;
        }
        if (k == QLatin1String("CompensacaoExposicao") && (c.supportedFeatures() & QCamera::Feature::ExposureCompensation)) {
            c.setExposureCompensation(float(value));
            return true;
        }
        if (k == QLatin1String("ISO") && (c.supportedFeatures() & QCamera::Feature::IsoSensitivity)) {
            c.setManualIsoSensitivity(int(value));
            return true;
        }
        if (k == QLatin1String("BalancoBranco") && c.isWhiteBalanceModeSupported(QCamera::WhiteBalanceMode(int(value)))) {
            c.setWhiteBalanceMode(QCamera::WhiteBalanceMode(int(value)));
            return true;
        }
        if (k == QLatin1String("TemperaturaCor") && (c.supportedFeatures() & QCamera::Feature::ColorTemperature)) {
            c.setColorTemperature(int(value));
            return true;
        }
        if (k == QLatin1String("Foco") && c.isFocusModeSupported(QCamera::FocusMode(int(value)))) {
            c.setFocusMode(QCamera::FocusMode(int(value)));
            return true;
        }
        if (k == QLatin1String("Zoom") && c.maximumZoomFactor() > c.minimumZoomFactor()) {
            c.zoomTo(float(value), -1);
            return true;
        }
        return false;
    }

private:
    // Members are destroyed in reverse order, so the camera goes before the sink and the session
    // it feeds.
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
