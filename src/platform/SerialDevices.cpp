/*
 * Holds the list of serial devices in use and picks a USB adapter from such a list.
 */
#include "platform/SerialDevices.h"

#include "platform/Seam.h"

namespace {

class NoSerialDevices : public ISerialDevices {
  public:
    std::vector<typSerialDevice> Devices() const override { return {}; }
};

// Stands in for a missing list, so the pointer in g_Devices is not null and gfn_SerialDevices can
// dereference it unchecked.
const NoSerialDevices kNone;

// The program lists the machine's devices; tests put a fixed list here.
clsSeam<const ISerialDevices*> g_Devices{
    kSeamAtStart,
    {"gsb_SetSerialDevices", "gfn_SerialDevices"},
    &kNone,
    [](const ISerialDevices* const& d) { return d != &kNone; }};

}  // namespace

const ISerialDevices& gfn_SerialDevices() {
    return *g_Devices.Get();
}

void gsb_SetSerialDevices(const ISerialDevices* devices) {
    g_Devices.Fill(devices != nullptr ? devices : &kNone);
}

// The list's order decides, not the prefix: /dev/ttyACM0 listed before /dev/ttyUSB0 is the one
// returned.
std::string gfn_AdapterDevice(const std::vector<typSerialDevice>& devices) {
    for (const typSerialDevice& device : devices) {
        if (device.Path.starts_with("/dev/ttyUSB") || device.Path.starts_with("/dev/ttyACM")) {
            return device.Path;
        }
    }
    return {};
}
