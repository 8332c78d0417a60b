/*
 * Keeps a working copy of the serial settings and the texts of the five date and time boxes, and
 * turns them into settings to apply and a clock text to send. Load comes first, as it fills the
 * copy, the lists and the boxes. A list choice goes through ListClick into the working copy, and
 * only Apply writes that to g_CommSetting. Every box edit, spins included, goes through
 * BoxChanged, which stores the text and lets Compose rebuild the date or the time; TakeSendText
 * checks all boxes again and joins the two.
 */
#include "shell/OptionsModel.h"

#include <algorithm>
#include <cstdio>

#include "comm/CommSettings.h"
#include "platform/RuntimeFault.h"

namespace {

// Every box takes up to four digits, a year's width; a year of fewer lies below its range.
constexpr size_t kBoxDigits = 4;

// Pads with zeros up to width but never cuts: 7 with width 2 gives "07", 2026 with width 2 would
// give "2026".
std::string fn_Text(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

void fn_CheckBox(int16_t box) {
    if (box < kBoxYear || box > kBoxMinute) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
}

}  // namespace

// Month 0 or 13 gives 0 days, so a caller using the result as an upper limit accepts no day.
// February has 29 days in 2028 and 2000 but 28 in 1900, a century not divisible by 400.
int gfn_DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[static_cast<size_t>(month - 1)] + ((month == 2 && leap) ? 1 : 0);
}

void OptionsModel::Load(const LocalDateTime& now, const std::vector<typSerialDevice>& devices,
                        const std::string& inUse) {
    m_CommSetting = g_CommSetting;
    // The boxes show month, day, hour and minute unpadded, while the texts to send are padded: 5
    // March shows "3" and "5" but is kept as "0305".
    m_Boxes = {fn_Text(now.Year, 4), std::to_string(now.Month), std::to_string(now.Day),
               std::to_string(now.Hour), std::to_string(now.Minute)};
    m_SetDate = fn_Text(now.Year, 4) + fn_Text(now.Month, 2) + fn_Text(now.Day, 2);
    m_SetTime = fn_Text(now.Hour, 2) + fn_Text(now.Minute, 2);
    // The order must be that of enmCommList, since i is used as the list number.
    const std::array<int32_t, 4> codes = {m_CommSetting.Port, m_CommSetting.Baud_Rate,
                                          m_CommSetting.Stop_Bit, m_CommSetting.Parity};
    for (size_t i = 0; i < codes.size(); ++i) {
        m_ListIdx[i] = codes[i] - 1;
    }
    // Runs after the loop because a device override replaces the port position just set from the
    // code.
    LoadPorts(devices, inUse);
    m_SendEnabled = true;
    m_ApplyEnabled = false;
}

void OptionsModel::LoadPorts(const std::vector<typSerialDevice>& devices,
                             const std::string& inUse) {
    m_Ports.clear();
    for (int32_t code = 1; code <= kPortCodes; ++code) {
        m_Ports.push_back({code, gfn_SerialDevicePath(code, ""), "", false});
    }
    auto find = [this](const std::string& path) {
        return std::find_if(m_Ports.begin(), m_Ports.end(),
                            [&](const typPortEntry& e) { return e.Path == path; });
    };
    // The first entry with a path wins, so a listed device keeps its description when the settings
    // or the link name it again.
    auto add = [&](const std::string& path, const std::string& description) {
        if (!path.empty() && find(path) == m_Ports.end()) {
            m_Ports.push_back({0, path, description, false});
        }
    };
    for (const typSerialDevice& device : devices) {
        add(device.Path, device.Description);
    }
    // A device the machine does not list (unplugged, or a pseudo-terminal) is still shown
    // when the settings name it or the link uses it.
    add(m_CommSetting.Device, "");
    add(inUse, "");
    // With an empty inUse nothing was added and find may return the end, so the entry is touched
    // only when there is a path.
    if (auto used = find(inUse); !inUse.empty()) {
        used->InUse = true;
    }
    // The override decides the device; without one the port code does, as it is (a code
    // out of range has no entry, and choosing it fails as before).
    if (!m_CommSetting.Device.empty()) {
        // The device was added above if it was not there, so find succeeds. An override naming one
        // of the nine paths selects that entry, not a second one.
        m_ListIdx[kListPort] = static_cast<int32_t>(find(m_CommSetting.Device) - m_Ports.begin());
    }
}

void OptionsModel::ChoosePort(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Ports.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    const typPortEntry& entry = m_Ports[static_cast<size_t>(index)];
    if (entry.Code != 0) {
        m_CommSetting.Port = entry.Code;
        m_CommSetting.Device.clear();
    } else {
        m_CommSetting.Device = entry.Path;
    }
}

bool OptionsModel::ListClick(int16_t list, int32_t index) {
    if (list < kListPort || list > kListParity) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    if (index == m_ListIdx[static_cast<size_t>(list)]) {
        return false;
    }
    if (list == kListPort) {
        // May throw, so it comes before the position is stored; a refused choice leaves the lists
        // and Apply unchanged.
        ChoosePort(index);
    } else {
        // Follows enmCommList without the port, hence list - 1: position 1 in kListStop (2) sets
        // fields[1], Stop_Bit, to 2.
        int32_t* fields[] = {&m_CommSetting.Baud_Rate, &m_CommSetting.Stop_Bit,
                             &m_CommSetting.Parity};
        *fields[list - 1] = index + 1;
    }
    m_ListIdx[static_cast<size_t>(list)] = index;
    m_ApplyEnabled = true;
    return true;
}

void OptionsModel::Apply() {
    g_CommSetting = m_CommSetting;
    m_ApplyEnabled = false;
}

// Does not check box itself; callers pass a constant or a box already checked.
int OptionsModel::Number(int16_t box) const {
    return gfn_TimePartNumber(m_Boxes[static_cast<size_t>(box)], kBoxDigits);
}

typTimePartFault OptionsModel::CheckBoxes(int16_t first, int16_t last) const {
    fn_CheckBox(first);
    fn_CheckBox(last);
    // Goes upwards so that year and month are checked before the day, whose limit depends on them;
    // a range starting at the day skips those two checks.
    for (int16_t box = first; box <= last; ++box) {
        const auto part = static_cast<enmTimePart>(box);
        auto [low, high] = gfn_TimePartRange(part);
        if (box == kBoxDay) {
            // The year and month are right by now: the day's range is their month's days.
            high = gfn_DaysInMonth(Number(kBoxYear), Number(kBoxMonth));
        }
        const typTimePartFault fault =
            gfn_CheckTimePart(part, m_Boxes[static_cast<size_t>(box)], low, high, kBoxDigits);
        if (fault.Found()) {
            return fault;
        }
    }
    return {};
}

// Only the half that box belongs to is rebuilt. After 2026/2/28, typing day 31 keeps "20260228",
// and a wrong hour does not stop the date from being updated.
void OptionsModel::Compose(int16_t box) {
    // A date or time the boxes do not form leaves the last one they formed, which Send does
    // not take: it refuses until the boxes form one again.
    if (box <= kBoxDay && !CheckBoxes(kBoxYear, kBoxDay).Found()) {
        m_SetDate = fn_Text(Number(kBoxYear), 4) + fn_Text(Number(kBoxMonth), 2) +
                    fn_Text(Number(kBoxDay), 2);
    } else if (box > kBoxDay && !CheckBoxes(kBoxHour, kBoxMinute).Found()) {
        m_SetTime = fn_Text(Number(kBoxHour), 2) + fn_Text(Number(kBoxMinute), 2);
    }
    m_SendEnabled = true;
}

const std::array<std::string, 5>& OptionsModel::BoxChanged(int16_t box, const std::string& text) {
    fn_CheckBox(box);
    // Stored before Compose, which reads the boxes and not the argument.
    m_Boxes[static_cast<size_t>(box)] = text;
    Compose(box);
    return m_Boxes;
}

const std::array<std::string, 5>& OptionsModel::Spin(int16_t box, int step) {
    fn_CheckBox(box);
    const auto [low, high] = gfn_TimePartRange(static_cast<enmTimePart>(box));
    int value = Number(box);
    // Stops at the ends without wrapping. For the hour, 23 stays 23 on a step up, 40 goes to 23 on
    // a step down, and a box without a number becomes 0 whichever way it is stepped.
    value = value < low ? low : std::min(high, std::max(low, value + step));
    return BoxChanged(box, std::to_string(value));
}

std::string OptionsModel::TakeSendText() {
    // When all boxes pass, m_SetDate and m_SetTime match them, because each change has composed
    // its half. The throw comes before Send is disabled, so a refused call changes nothing.
    if (CheckBoxes().Found()) {
        throw RuntimeFault(kFaultInternal, "The date or time to send is not valid");
    }
    m_SendEnabled = false;
    return m_SetDate + m_SetTime + "00";
}
