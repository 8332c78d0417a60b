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
// Set-time boxes: a box holds what the user typed or pasted, letters and all, and nothing is
// put back behind the user's back. Every change composes the date (year, month, day) or the
// time (hour, minute) and, when it is a real one, keeps it as the date or time to send. Send
// checks the boxes first (CheckBoxes, by the rule of data/app/TimeParts.h, each box taking up
// to four digits): the first box, from the year to the minute, that holds no number of its
// range is named with that range, and nothing is sent:
//
//     2026 / 2 / 31 18:51   ->  day, 1 to 28 (the days of February 2026)
//     2026 / 13 / 1 18:51   ->  month, 1 to 12
//     2028 / 2 / 29 24:00   ->  hour, 0 to 23
//     2028 / 2 / 29 18:51   ->  sent as "20280229185100"
//
// The dialog does not let the focus leave a year box that holds no year of the range
// (CheckBoxes(kBoxYear, kBoxYear)), as the unit keeps only those.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/app/TimeParts.h"
#include "data/records/DspCtrlInf.h"
#include "platform/Clock.h"
#include "platform/SerialDevices.h"

// The set-time boxes, in the order of the parts they hold.
enum enmSetBox : int16_t {
    kBoxYear = kPartYear,
    kBoxMonth = kPartMonth,
    kBoxDay = kPartDay,
    kBoxHour = kPartHour,
    kBoxMinute = kPartMinute
};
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

    // Whether a key typed into a set-time box is kept: Enter (13) moves on instead, every
    // other key enters the box as typed.
    static bool KeyAllowed(int32_t key) { return key != 13; }
    // The box's text changed (typing or its spin button). Returns the texts of all five boxes.
    const std::array<std::string, 5>& BoxChanged(int16_t box, const std::string& text);
    // The spin button of a box: one step up (+1) or down (-1) within the box's range; a box
    // that holds no number starts from the range's low end.
    const std::array<std::string, 5>& Spin(int16_t box, int step);
    const std::array<std::string, 5>& Boxes() const { return m_Boxes; }

    // The date and time the boxes last formed ("yyyymmdd", "hhnn").
    const std::string& SetDate() const { return m_SetDate; }
    const std::string& SetTime() const { return m_SetTime; }
    bool SendEnabled() const { return m_SendEnabled; }
    // The first box from first to last that holds no number of its range, with that range
    // (its Part is the box); none when they hold a date and time that can be sent.
    typTimePartFault CheckBoxes(int16_t first = kBoxYear, int16_t last = kBoxMinute) const;
    // The clock text to send ("yyyymmddhhnn00") once CheckBoxes finds nothing; Send is
    // disabled until the next change.
    std::string TakeSendText();

  private:
    // The number a box holds, or -1.
    int Number(int16_t box) const;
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

// The number of days of a month (1 to 12) of a year.
int gfn_DaysInMonth(int year, int month);
