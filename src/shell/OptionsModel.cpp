#include "shell/OptionsModel.h"

#include <algorithm>
#include <cstdio>

#include "comm/CommSettings.h"
#include "platform/RuntimeFault.h"

namespace {

constexpr std::array<const char*, 5> kDefaults = {"2002", "01", "01", "00", "00"};
constexpr std::array<std::pair<int, int>, 5> kRanges = {
    {{2002, 2999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}}};

bool fn_IsDigits(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

int fn_Number(const std::string& text) {
    return fn_IsDigits(text) && text.size() <= 4 ? std::stoi(text) : -1;
}

// The text formatted "0#": at least two digits.
std::string fn_Two(const std::string& text) {
    return text.size() == 1 ? "0" + text : text;
}

std::string fn_Text(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

bool fn_ValidDate(const std::string& y, const std::string& m, const std::string& d) {
    const int year = y.size() == 4 ? fn_Number(y) : -1;
    const int month = fn_Number(m);
    const int day = fn_Number(d);
    return year >= 100 && month >= 1 && month <= 12 && day >= 1 &&
           day <= gfn_DaysInMonth(year, month);
}

bool fn_ValidTime(const std::string& h, const std::string& n) {
    const int hour = fn_Number(h);
    const int minute = fn_Number(n);
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

void fn_CheckBox(int16_t box) {
    if (box < kBoxYear || box > kBoxMinute) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
}

}  // namespace

const char* gfn_SetBoxDefault(int16_t box) {
    fn_CheckBox(box);
    return kDefaults[static_cast<size_t>(box)];
}

std::pair<int, int> gfn_SetBoxRange(int16_t box) {
    fn_CheckBox(box);
    return kRanges[static_cast<size_t>(box)];
}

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
    m_Boxes = {fn_Text(now.Year, 4), std::to_string(now.Month), std::to_string(now.Day),
               std::to_string(now.Hour), std::to_string(now.Minute)};
    m_SetDate = fn_Text(now.Year, 4) + fn_Text(now.Month, 2) + fn_Text(now.Day, 2);
    m_SetTime = fn_Text(now.Hour, 2) + fn_Text(now.Minute, 2);
    const std::array<int32_t, 4> codes = {m_CommSetting.Port, m_CommSetting.Baud_Rate,
                                          m_CommSetting.Stop_Bit, m_CommSetting.Parity};
    for (size_t i = 0; i < codes.size(); ++i) {
        m_ListIdx[i] = codes[i] - 1;
    }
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
    if (auto used = find(inUse); !inUse.empty()) {
        used->InUse = true;
    }
    // The override decides the device; without one the port code does, as it is (a code
    // out of range has no entry, and choosing it fails as before).
    if (!m_CommSetting.Device.empty()) {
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
        ChoosePort(index);
    } else {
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

bool OptionsModel::KeyAllowed(int16_t box, const std::string& text, int selStart, int selLength,
                              int32_t key) const {
    fn_CheckBox(box);
    if (key == 8) {
        return true;
    }
    if (key == 13 || key < '0' || key > '9') {
        return false;
    }
    const size_t start = static_cast<size_t>(std::max(0, selStart));
    std::string rest = text;
    rest.erase(std::min(start, rest.size()), static_cast<size_t>(std::max(0, selLength)));
    const size_t maxLength = box == kBoxYear ? 4 : 2;
    if (rest.size() >= maxLength) {
        return false;
    }
    std::string typed = rest;
    typed.insert(std::min(start, typed.size()), 1, static_cast<char>(key));
    const int value = fn_Number(typed);
    const auto [low, high] = kRanges[static_cast<size_t>(box)];
    if (box == kBoxYear) {
        // A year is typed digit by digit; only a complete one must lie in the range.
        return typed.size() < 4 || (value >= low && value <= high);
    }
    if (box == kBoxHour || box == kBoxMinute) {
        // The time with the other box must be a time of day.
        return box == kBoxHour ? fn_ValidTime(fn_Two(typed), fn_Two(m_Boxes[kBoxMinute]))
                               : fn_ValidTime(fn_Two(m_Boxes[kBoxHour]), fn_Two(typed));
    }
    return value >= low && value <= high;
}

void OptionsModel::Compose(int16_t box) {
    if (box <= kBoxDay) {
        std::string& year = m_Boxes[kBoxYear];
        std::string& month = m_Boxes[kBoxMonth];
        std::string& day = m_Boxes[kBoxDay];
        if (!fn_ValidDate(year, fn_Two(month), fn_Two(day))) {
            m_Boxes[static_cast<size_t>(box)] = kDefaults[static_cast<size_t>(box)];
        }
        if (!fn_ValidDate(year, fn_Two(month), fn_Two(day))) {
            // The default did not make a date: the year's or month's default cannot give a
            // day the month lacks unless the day is past its end, so the day is clamped.
            if (!fn_ValidDate(year, fn_Two(month), "01")) {
                year = kDefaults[kBoxYear];
                month = kDefaults[kBoxMonth];
            }
            const int last = gfn_DaysInMonth(fn_Number(year), fn_Number(month));
            if (fn_Number(day) > last || fn_Number(day) < 1) {
                day = std::to_string(fn_Number(day) < 1 ? 1 : last);
            }
        }
        m_SetDate = year + fn_Two(month) + fn_Two(day);
    } else {
        if (!fn_ValidTime(fn_Two(m_Boxes[kBoxHour]), fn_Two(m_Boxes[kBoxMinute]))) {
            m_Boxes[static_cast<size_t>(box)] = kDefaults[static_cast<size_t>(box)];
        }
        m_SetTime = fn_Two(m_Boxes[kBoxHour]) + fn_Two(m_Boxes[kBoxMinute]);
    }
    m_SendEnabled = true;
}

const std::array<std::string, 5>& OptionsModel::BoxChanged(int16_t box, const std::string& text) {
    fn_CheckBox(box);
    std::string& own = m_Boxes[static_cast<size_t>(box)];
    own = text.empty() ? kDefaults[static_cast<size_t>(box)] : text;
    if (box == kBoxYear && fn_IsDigits(own) && own.size() < 4) {
        return m_Boxes;  // still being typed
    }
    Compose(box);
    return m_Boxes;
}

const std::array<std::string, 5>& OptionsModel::BoxLeft(int16_t box) {
    fn_CheckBox(box);
    if (box == kBoxYear && m_Boxes[kBoxYear].size() < 4) {
        m_Boxes[kBoxYear] = kDefaults[kBoxYear];
        Compose(box);
    }
    return m_Boxes;
}

bool OptionsModel::YearPending() const {
    return m_Boxes[kBoxYear].size() < 4;
}

const std::array<std::string, 5>& OptionsModel::Spin(int16_t box, int step) {
    fn_CheckBox(box);
    const auto [low, high] = kRanges[static_cast<size_t>(box)];
    int value = fn_Number(m_Boxes[static_cast<size_t>(box)]);
    value = value < low ? low : std::min(high, std::max(low, value + step));
    return BoxChanged(box, std::to_string(value));
}

std::string OptionsModel::TakeSendText() {
    m_SendEnabled = false;
    return m_SetDate + m_SetTime + "00";
}
