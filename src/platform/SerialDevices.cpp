#include "platform/SerialDevices.h"

#include "platform/SeamRegistry.h"

namespace {

class NoSerialDevices : public ISerialDevices {
  public:
    std::vector<typSerialDevice> Devices() const override { return {}; }
};

const NoSerialDevices kNone;
const ISerialDevices* g_Devices = &kNone;

// The program lists the machine's devices; tests put a fixed list here.
const SeamDecl kSerialDevicesSeam{kSeamAtStart, {"gsb_SetSerialDevices", "gfn_SerialDevices"}, [] {
                                      return g_Devices != &kNone;
                                  }};

}  // namespace

const ISerialDevices& gfn_SerialDevices() {
    return *g_Devices;
}

void gsb_SetSerialDevices(const ISerialDevices* devices) {
    g_Devices = devices != nullptr ? devices : &kNone;
}
