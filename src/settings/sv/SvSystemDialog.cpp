#include "settings/sv/SvSystemDialog.h"

#include "ui/common/TimePartRefusal.h"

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
    const typTimePartFault fault = m_Picker->CheckTime();
    if (!fault.Found()) {
        return true;
    }
    gsb_RefuseTimePart(fault, *m_Picker);
    return false;
}
