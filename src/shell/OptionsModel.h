#pragma once
// The options dialog without its widgets: the working copy of the serial codes with the
// four lists, Apply, and the five set-time boxes with their key filters, defaults and the
// date and time to send.
//
// Port list: the nine port codes first (position p is code p + 1, /dev/ttyS<p>), then every
// other serial device of the machine, the settings' device override and the device the
// running link uses when either is not among them. With a machine that has a USB adapter
// and settings that name it:
//
//     0  code 1  /dev/ttyS0
//     ...
//     8  code 9  /dev/ttyS8
//     9          /dev/ttyUSB0   <- chosen (Device=/dev/ttyUSB0), and in use
//
// Choosing one of the nine sets its code and clears the override; choosing a device after
// them sets the override and keeps the code the settings file holds.
//
// Set-time boxes: every change of a box composes the date (year, month, day) or the time
// (hour, minute) and checks it; a box that is empty or makes the date or time invalid gets
// its default ("2002", "01", "01", "00", "00"). A date that is still no calendar date after
// the default (29 February with the year put back to 2002) has its day clamped to the last
// day of its month, so that what Send hands over is always a real date. A year that is
// still being typed (fewer than four digits) is left alone until it is complete; the dialog
// does not let the focus leave the box while it is (YearPending), and the date to send keeps
// the last complete year meanwhile.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DspCtrlInf.h"
#include "platform/Clock.h"
#include "platform/SerialDevices.h"

enum enmSetBox : int16_t { kBoxYear, kBoxMonth, kBoxDay, kBoxHour, kBoxMinute };
enum enmCommList : int16_t { kListPort, kListBaud, kListStop, kListParity };

// The number of port codes, /dev/ttyS0 to /dev/ttyS8.
inline constexpr int32_t kPortCodes = 9;

// One entry of the port list.
struct typPortEntry {
    int32_t Code = 0;  // 1 to 9 for the nine ports, 0 for a device after them
    std::string Path;
    std::string Description;  // what the system says of a device after the nine, or empty
    bool InUse = false;       // the device the running link holds open
};

class OptionsModel {
  public:
    // Copies g_CommSetting, fills the set-time boxes from the clock and the port list from
    // the machine's serial devices; inUse is the device the running link holds open ("" while
    // it holds none: its opening failed, or the device failed or has gone).
    void Load(const LocalDateTime& now, const std::vector<typSerialDevice>& devices = {},
              const std::string& inUse = "");
    const std::vector<typPortEntry>& PortEntries() const { return m_Ports; }

    // A choice in one of the four lists (list position = code - 1); False when nothing changed.
    bool ListClick(int16_t list, int32_t index);
    int32_t ListIndex(int16_t list) const { return m_ListIdx[static_cast<size_t>(list)]; }
    // Copies the working copy into g_CommSetting and disables Apply.
    void Apply();
    bool ApplyEnabled() const { return m_ApplyEnabled; }
    const typCommSetting& Working() const { return m_CommSetting; }

    // Whether a key typed into a set-time box is kept: text is the box's text before the key,
    // the selection the text it replaces. Backspace (8) always passes, Enter (13) never.
    bool KeyAllowed(int16_t box, const std::string& text, int selStart, int selLength,
                    int32_t key) const;
    // The box's text changed (typing or its spin button). Returns the texts of all five boxes
    // as the change leaves them (a default or a clamped day put back).
    const std::array<std::string, 5>& BoxChanged(int16_t box, const std::string& text);
    // The box lost the focus: an unfinished year gets its default.
    const std::array<std::string, 5>& BoxLeft(int16_t box);
    // Whether the year box holds a year still being typed (fewer than four digits), which
    // the date to send does not take.
    bool YearPending() const;
    // The spin button of a box: one step up (+1) or down (-1) within the box's range.
    const std::array<std::string, 5>& Spin(int16_t box, int step);
    const std::array<std::string, 5>& Boxes() const { return m_Boxes; }

    const std::string& SetDate() const { return m_SetDate; }  // "yyyymmdd"
    const std::string& SetTime() const { return m_SetTime; }  // "hhnn"
    bool SendEnabled() const { return m_SendEnabled; }
    // The clock text to send ("yyyymmddhhnn00"); Send is disabled until the next change.
    std::string TakeSendText();

  private:
    void Compose(int16_t box);
    void LoadPorts(const std::vector<typSerialDevice>& devices, const std::string& inUse);
    void ChoosePort(int32_t index);

    typCommSetting m_CommSetting;
    std::array<int32_t, 4> m_ListIdx{};
    std::vector<typPortEntry> m_Ports;
    bool m_ApplyEnabled = false;
    std::array<std::string, 5> m_Boxes;
    std::string m_SetDate;
    std::string m_SetTime;
    bool m_SendEnabled = false;
};

// The default text and the range of a set-time box.
const char* gfn_SetBoxDefault(int16_t box);
std::pair<int, int> gfn_SetBoxRange(int16_t box);
// The number of days of a month (1 to 12) of a year.
int gfn_DaysInMonth(int year, int month);
