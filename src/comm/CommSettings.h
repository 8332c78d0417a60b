#pragma once
// The serial settings of the settings file turned into what the port is opened with.
#include <string>

#include "comm/CommLink.h"
#include "data/records/DspCtrlInf.h"

// The port settings of the four codes. A code out of range is repaired in rec: port 1,
// 19200 baud (code 4), even parity (code 3), one stop bit (code 1).
typPortSettings gfn_CommPortSettings(typCommSetting& rec);

// The device of a port number: deviceKey when it is not empty (the [Comm] Device key of
// the settings file), else /dev/ttyS<port-1>.
std::string gfn_SerialDevicePath(int32_t port, const std::string& deviceKey);
