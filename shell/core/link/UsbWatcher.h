#pragma once
// Reports USB arrivals and removals with the device's texts (type, driver, friendly name).
// On Linux it listens to the udev monitor; a serial port on a USB bus (a tty whose bus is
// usb) is reported with the type text "USB Serial Converter" followed by its model, which
// is what the link looks for. Without udev it polls the serial port list once a second.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;
struct udev;
struct udev_monitor;

class UsbWatcher : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Auto, Polling };
    explicit UsbWatcher(QObject *parent = nullptr, Mode mode = Mode::Auto);
    ~UsbWatcher() override;

    bool usingUdev() const { return m_monitor != nullptr; }

    struct Port
    {
        QString location;      // system path
        QString description;
        QString manufacturer;
        bool usb = false;      // has a USB vendor identifier
    };
    struct Change
    {
        bool arrived;
        QString devType, driverName, friendlyName;
    };
    // What changed between two port lists, arrivals after removals, each in list order.
    static QList<Change> diffPorts(const QList<Port> &before, const QList<Port> &now);
    static QString serialConverterText(const QString &model);

signals:
    void usbInsertion(const QString &devType, const QString &driverName, const QString &friendlyName);
    void usbRemoval(const QString &devType, const QString &driverName, const QString &friendlyName);

private:
    void onUdev();
    void poll();
    static QList<Port> currentPorts();

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_poll;
    QList<Port> m_lastPorts;
};

using TUsbClass = UsbWatcher;
