#pragma once
// The serial line of the collector, set up the same way by the program's link and by our
// collector emulator. The values are named once, in InstrumentProtocol.h.

#include "common/iface/InstrumentProtocol.h"

#include <QSerialPort>

namespace InstrumentProtocol {

inline void applySerialSettings(QSerialPort &port)
{
    port.setBaudRate(kSerialBaud);
    port.setDataBits(QSerialPort::DataBits(kSerialDataBits));
    port.setParity(kSerialParity ? QSerialPort::EvenParity : QSerialPort::NoParity);
    port.setStopBits(kSerialStopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(kSerialFlowControl ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
}

} // namespace InstrumentProtocol
