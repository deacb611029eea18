/*
 * Emits usbInsertion and usbRemoval from one of two sources, chosen once in the constructor: a
 * udev monitor read through a socket notifier, or a timer that compares successive port lists.
 * Both sources build the type text of a USB serial port with serialConverterText, so a listener
 * need not know which one is active. The udev handles belong to this object, and a non-null
 * m_monitor is what marks udev mode.
 */
#include "shell/core/link/UsbWatcher.h"

#include <QSerialPortInfo>
#include <QSocketNotifier>

#include <libudev.h>

namespace {

QString prop(struct udev_device *d, const char *name)
{
    const char *v = udev_device_get_property_value(d, name);
    return v ? QString::fromLocal8Bit(v) : QString();
}

} // namespace

QString UsbWatcher::serialConverterText(const QString &model)
{
    return model.isEmpty() ? QStringLiteral("USB Serial Converter")
                           : QStringLiteral("USB Serial Converter (") + model + QStringLiteral(")");
}

UsbWatcher::UsbWatcher(QObject *parent, Mode mode) : QObject(parent)
{
    if (mode == Mode::Auto) {
        m_udev = udev_new();
        if (m_udev)
            m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (m_monitor) {
            // The filters are set before receiving is enabled, so events of other subsystems are
            // not queued in between.
            udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device");
            udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr);
            // Dropping the monitor here sends the constructor on to the polling setup; m_udev is
            // still released in the destructor.
            if (udev_monitor_enable_receiving(m_monitor) < 0) {
                udev_monitor_unref(m_monitor);
                m_monitor = nullptr;
            }
        }
    }
    if (m_monitor) {
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &UsbWatcher::onUdev);
        return;
    }
    // The first list is the baseline: ports already present at the start are not reported as
    // arrivals.
    m_lastPorts = currentPorts();
    m_poll.setInterval(1000);
    connect(&m_poll, &QTimer::timeout, this, &UsbWatcher::poll);
    m_poll.start();
}

UsbWatcher::~UsbWatcher()
{
    // The notifier watches the monitor's descriptor, so it must go before the monitor is released
    // and the descriptor closed.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void UsbWatcher::onUdev()
{
    struct udev_device *d = udev_monitor_receive_device(m_monitor);
    if (!d)
        return;
    const QString action = QString::fromLatin1(udev_device_get_action(d));
    const QString subsystem = QString::fromLatin1(udev_device_get_subsystem(d));
    QString model = prop(d, "ID_MODEL_FROM_DATABASE");
    if (model.isEmpty())
        model = prop(d, "ID_MODEL").replace('_', ' ');
    QString devType = model;
    if (subsystem == QLatin1String("tty")) {
        // A tty on another bus is not reported. This early return has to release the device
        // itself.
        if (prop(d, "ID_BUS") != QLatin1String("usb")) {
            udev_device_unref(d);
            return;
        }
        devType = serialConverterText(model);
    }
    const QString driver = prop(d, "ID_USB_DRIVER").isEmpty() ? prop(d, "DRIVER") : prop(d, "ID_USB_DRIVER");
    const QString friendly = prop(d, "ID_SERIAL").replace('_', ' ');
    // The texts above are copies, so the device can be released before the signals run any slots.
    udev_device_unref(d);
    // Other udev actions, such as "change" or "bind", emit nothing.
    if (action == QLatin1String("add"))
        emit usbInsertion(devType, driver, friendly);
    else if (action == QLatin1String("remove"))
        emit usbRemoval(devType, driver, friendly);
}

QList<UsbWatcher::Port> UsbWatcher::currentPorts()
{
    QList<Port> ports;
    for (const QSerialPortInfo &i : QSerialPortInfo::availablePorts())
        ports.append({i.systemLocation(), i.description(), i.manufacturer(), i.hasVendorIdentifier()});
    return ports;
}

// The location alone identifies a port, so a new description at the same path is no change. From
// {A, B} to {B, C} the result is the removal of A, then the arrival of C.
QList<UsbWatcher::Change> UsbWatcher::diffPorts(const QList<Port> &before, const QList<Port> &now)
{
    auto has = [](const QList<Port> &list, const QString &location) {
        for (const Port &p : list)
            if (p.location == location)
                return true;
        return false;
    };
    auto change = [](const Port &p, bool arrived) {
        return Change{arrived, p.usb ? serialConverterText(p.description) : p.description, p.manufacturer, p.location};
    };
    QList<Change> out;
    for (const Port &p : before)
        if (!has(now, p.location))
            out.append(change(p, false));
    for (const Port &p : now)
        if (!has(before, p.location))
            out.append(change(p, true));
    return out;
}

void UsbWatcher::poll()
{
    const QList<Port> now = currentPorts();
    const QList<Change> changes = diffPorts(m_lastPorts, now);
    // Stored before the signals go out: a slot that leads to another poll then compares with the
    // new list and does not report the same changes twice.
    m_lastPorts = now;
    for (const Change &c : changes) {
        if (c.arrived)
            emit usbInsertion(c.devType, c.driverName, c.friendlyName);
        else
            emit usbRemoval(c.devType, c.driverName, c.friendlyName);
    }
}
