#pragma once
// The options dialog without its widgets: the working copy of the serial codes with the
// four lists, Apply, and the five set-time boxes with their key filters, defaults and the
// date and time to send.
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

#include "data/records/DspCtrlInf.h"
#include "platform/Clock.h"

enum enmSetBox : int16_t { kBoxYear, kBoxMonth, kBoxDay, kBoxHour, kBoxMinute };
enum enmCommList : int16_t { kListPort, kListBaud, kListStop, kListParity };

class OptionsModel {
  public:
    // Copies g_CommSetting and fills the set-time boxes from the clock.
    void Load(const LocalDateTime& now);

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

    typCommSetting m_CommSetting;
    std::array<int32_t, 4> m_ListIdx{};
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
