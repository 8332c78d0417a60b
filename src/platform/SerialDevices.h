#pragma once
// The serial devices this machine has, for the port list of the options dialog. The program
// installs the system's list (platform/qt/QtSerialDevices.h) before its main window shows;
// tests install a fixed list. Until a list is installed the machine has none.
#include <string>
#include <vector>

struct typSerialDevice {
    std::string Path;         // the device file, "/dev/ttyUSB0"
    std::string Description;  // what the system says of it ("USB-Serial Controller"), or empty
};

class ISerialDevices {
  public:
    virtual ~ISerialDevices() = default;
    // The devices in the system's order.
    virtual std::vector<typSerialDevice> Devices() const = 0;
};

const ISerialDevices& gfn_SerialDevices();
// Installs the list; nullptr leaves a list without devices. The caller keeps ownership.
void gsb_SetSerialDevices(const ISerialDevices* devices);

// The first USB serial adapter (/dev/ttyUSB*, /dev/ttyACM*) among devices, in their order;
// empty when none is there. A first start opens it in place of /dev/ttyS0: a PC without a
// serial port of its own reaches the unit through such an adapter.
std::string gfn_AdapterDevice(const std::vector<typSerialDevice>& devices);
