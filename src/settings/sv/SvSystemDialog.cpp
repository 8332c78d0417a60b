#include "settings/sv/SvSystemDialog.h"

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

namespace {

// The common messages that name the numbers an hour or a minute takes: "Enter an hour from
// ** to **.", "Enter a minute from ** to **."
constexpr int16_t kMsgHourRange = 172;
constexpr int16_t kMsgMinuteRange = 173;

}  // namespace

void SvSystemDialog::WireSystemWork(clsSvSystemWork& model, TimePicker& picker,
                                    SvIntervalControls& interval) {
    m_Work = &model;
    m_Picker = &picker;
    m_IntervalCtl = &interval;
    picker.Change = [this](const std::string& hhmm) {
        if (m_Filling == 0) {
            m_Work->SetTime(hhmm);
            MarkChanged();
        }
    };
    // A text that forms no time is an edit still: OK and Close ask for it before they go.
    picker.Edited = [this] {
        if (m_Filling == 0) {
            MarkChanged();
        }
    };
    interval.UnitClick = [this](int32_t unit) {
        if (m_Filling == 0 && m_Work->SetUnit(unit)) {
            m_IntervalCtl->Show(*m_Work);
            MarkChanged();
        }
    };
    interval.Pick = [this](int16_t idx) {
        if (m_Filling == 0 && m_Work->PickInterval(idx)) {
            MarkChanged();
        }
    };
}

void SvSystemDialog::ShowSystemWork() {
    FillScope fill(m_Filling);
    m_Picker->SetStored(m_Work->Time());
    m_IntervalCtl->Show(*m_Work);
}

bool SvSystemDialog::CommitTime() {
    // A picker the form hides (no battery check) is not part of the entry: the model keeps
    // the last time it formed.
    if (!m_Picker->isVisibleTo(this)) {
        return true;
    }
    m_Picker->Commit();
    const TimePicker::typPartFault fault = m_Picker->CheckTime();
    if (fault.Part < 0) {
        return true;
    }
    gfn_DspMsg(0, fault.Part == TimePicker::kHour ? kMsgHourRange : kMsgMinuteRange, kTrue,
               std::to_string(fault.Low), std::to_string(fault.High), "");
    m_Picker->setFocus();
    m_Picker->SelectPart(fault.Part);
    return false;
}
