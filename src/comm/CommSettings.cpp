/*
 * Turns the stored 1-based setting codes into the values a serial port is opened with, and a port
 * number into a device path. Each code passes a range check that writes its repair back into the
 * caller's record, and then picks a table entry at code minus one.
 */
#include "comm/CommSettings.h"

#include <array>

namespace {

constexpr std::array<int32_t, 6> kBauds = {2400, 4800, 9600, 19200, 28800, 38400};
constexpr std::array<char, 3> kParities = {'N', 'O', 'E'};
constexpr std::array<enmStopBits, 3> kStopBits = {enmStopBits::One, enmStopBits::OneAndHalf,
                                                  enmStopBits::Two};

// Keeps a 1-based code inside 1..count, else stores and returns the fallback code.
int32_t fn_RepairCode(int32_t& code, int32_t count, int32_t fallback) {
    // The fallback is not checked itself, so it must lie in 1..count: callers index a table with
    // the result minus one.
    if (code < 1 || code > count) {
        code = fallback;
    }
    return code;
}

const char* fn_StopBitsText(enmStopBits bits) {
    switch (bits) {
        case enmStopBits::OneAndHalf:
            return "1.5";
        case enmStopBits::Two:
            return "2";
        case enmStopBits::One:
            break;
    }
    return "1";
}

}  // namespace

std::string typPortSettings::Text() const {
    return std::to_string(Baud) + "," + Parity + "," + std::to_string(DataBits) + "," +
           fn_StopBitsText(StopBits);
}

typPortSettings gfn_CommPortSettings(typCommSetting& rec) {
    typPortSettings s;
    s.Port = fn_RepairCode(rec.Port, 9, 1);
    // Code 4 reads index 3, 19200; code 7 is first stored back as 4.
    s.Baud = kBauds[static_cast<size_t>(fn_RepairCode(rec.Baud_Rate, 6, 4) - 1)];
    s.Parity = kParities[static_cast<size_t>(fn_RepairCode(rec.Parity, 3, 3) - 1)];
    s.DataBits = 8;
    s.StopBits = kStopBits[static_cast<size_t>(fn_RepairCode(rec.Stop_Bit, 3, 1) - 1)];
    return s;
}

std::string gfn_SerialDevicePath(int32_t port, const std::string& deviceKey) {
    if (!deviceKey.empty()) {
        return deviceKey;
    }
    // Linux counts these devices from 0, so port 1 gives /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(port - 1);
}
