/*
 * Keeps the camera and resolution lists, the running state and the newest frame in step with a
 * CameraSource it does not own. IniciaVideo refreshes the lists, starts the source and applies the
 * resolution; frames then arrive through NovoQuadro and leave as frameReady.
 */
#include "CameraControl.h"

#include <QTimer>

#include <algorithm>

CameraControl::CameraControl(CameraSource *source, QObject *parent) : QObject(parent), m_source(source)
{
    connect(m_source, &CameraSource::frame, this, &CameraControl::NovoQuadro);
    connect(m_source, &CameraSource::devicesChanged, this, &CameraControl::deviceChange);
}

bool CameraControl::ExisteCamera() const { return !m_source->devices().isEmpty(); }

void CameraControl::setActive(bool on)
{
    if (m_active == on) return;
    m_active = on;
    emit activeChanged(on);
}

void CameraControl::clearPicture()
{
    // The null frame also silences a draw already queued in NovoQuadro.
    m_frame = QImage();
    emit pictureCleared();
}

bool CameraControl::IniciaVideo()
{
    // The camera list is filled before the start, so the device taken is the one at CameraSelect.
    deviceChange();
    clearPicture();
    if (m_cameras.isEmpty()) return false;
    // A stored choice may exceed the present list: 3 with two cameras becomes 1, and that value is
    // kept.
    CameraSelect = std::clamp(CameraSelect, 0, int(m_cameras.size()) - 1);
    m_cameraIndex = CameraSelect;
    if (!m_source->start(CameraSelect)) {
        FechaVideo();
        emit listsChanged();
        return false;
    }
    m_resolutions.clear();
    for (const QSize &s : m_source->resolutions())
        m_resolutions << QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
    m_resolutionIndex = m_resolutions.isEmpty() ? -1 : std::clamp(CameraResolucao, 0, int(m_resolutions.size()) - 1);
    // This must precede selectResolution, which ignores calls while inactive and also the -1 of an
    // empty list.
    setActive(true);
    emit listsChanged();
    selectResolution(m_resolutionIndex);
    return true;
}

void CameraControl::FechaVideo()
{
    m_source->stop();
    setActive(false);
}

void CameraControl::deviceChange()
{
    const QStringList names = m_source->devices();
    // The position is remembered, not the name: 2 becomes 1 when two cameras remain, and -1
    // becomes 0 when the first appears.
    const int remembered = m_cameraIndex;
    m_optionsEnabled = !names.isEmpty();
    m_cameras = names;
    if (names.isEmpty()) {
        m_cameraIndex = -1;
        FechaVideo();
        emit listsChanged();
        emit hideRequested();
        return;
    }
    m_cameraIndex = std::clamp(remembered, 0, int(names.size()) - 1);
    emit listsChanged();
}

void CameraControl::selectCamera(int index)
{
    if (index < 0) return;
    FechaVideo();
    CameraSelect = index;
    IniciaVideo();
}

void CameraControl::selectResolution(int index)
{
    if (index < 0 || index >= m_resolutions.size() || !m_active) return;
    CameraResolucao = index;
    m_resolutionIndex = index;
    m_source->setResolution(index);
    clearPicture();
}

void CameraControl::NovoQuadro(const QImage &image)
{
    // Frames that arrive after a stop are dropped.
    if (!m_active || image.width() <= 0 || image.height() <= 0) return;
    m_frame = image;
    if (m_drawPending) return;   // a draw is queued: it takes the newest frame
    m_drawPending = true;
    // Three frames before the event loop runs give one frameReady, with the third.
    QTimer::singleShot(0, this, [this] {
        m_drawPending = false;
        if (!m_frame.isNull()) emit frameReady(m_frame);
    });
}
