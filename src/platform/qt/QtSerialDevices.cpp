/*
 * Asks Qt for the ports on every call and pairs each one's device path with its description.
 */
#include "platform/qt/QtSerialDevices.h"

#include <QSerialPortInfo>

std::vector<typSerialDevice> QtSerialDevices::Devices() const {
    std::vector<typSerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        devices.push_back({info.systemLocation().toStdString(), info.description().toStdString()});
    }
    return devices;
}
