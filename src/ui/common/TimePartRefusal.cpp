#include "ui/common/TimePartRefusal.h"

#include <array>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "platform/qt/VbTextBox.h"
#include "ui/common/TimePicker.h"

namespace {

// The common messages that name the numbers a part takes, from the year to the minute:
// "Enter a year of four digits, from ** to **.", "Enter a month from ** to **.", ...
constexpr std::array<int16_t, 5> kMsgPartRange = {121, 170, 171, 172, 173};
// "With hour 24 the minute can only be 00."
constexpr int16_t kMsgMinuteAfter24 = 174;

void fn_ShowFault(const typTimePartFault& fault, bool beep) {
    const int16_t msg =
        fault.AfterHour24 ? kMsgMinuteAfter24 : kMsgPartRange.at(static_cast<size_t>(fault.Part));
    gfn_DspMsg(0, msg, beep ? kTrue : kFalse, std::to_string(fault.Low), std::to_string(fault.High),
               "");
}

}  // namespace

void gsb_GiveBoxBack(VbTextBox& box) {
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int32_t>(box.Text().size()));
}

void gsb_RefuseTimePart(const typTimePartFault& fault, VbTextBox& box, bool beep) {
    fn_ShowFault(fault, beep);
    gsb_GiveBoxBack(box);
}

void gsb_RefuseTimePart(const typTimePartFault& fault, TimePicker& picker) {
    fn_ShowFault(fault, true);
    picker.setFocus();
    picker.SelectPart(fault.Part == kPartHour ? TimePicker::kHour : TimePicker::kMinute);
}
