#include "settings/sv/SvSystemDialog.h"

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

void SvSystemDialog::CommitTime() {
    m_Picker->Commit();
}
