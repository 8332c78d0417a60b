/*
 * Decides what the selection dialog lists and what its Print command gets, for key labels or for
 * diagram pages. A model is built by one of two factories, which fill the names together with the
 * RMs or slots behind them, so that one list index serves both. The setters then change option and
 * index, and PrintSlots or PrintRms turns them into the things to print; each of these two belongs
 * to one factory's model.
 */
#include "print/front/PrintSelModel.h"

#include <algorithm>

#include "data/model/Lookups.h"

const std::array<typPageSlot, kPageSlotCount> kPageSlots{{{-13000, -100},
                                                          {-20630, -100},
                                                          {-28440, -100},
                                                          {-28440, -7050},
                                                          {-28440, -14000},
                                                          {-28440, -20960},
                                                          {-28440, -27910},
                                                          {-28440, -34860},
                                                          {-28440, -41810},
                                                          {-28440, -48760}}};

typPagePlan gfn_PageSlotPlan(const std::vector<typRm>& rms, int16_t musicCount, int16_t sfCount) {
    typPagePlan plan{};
    plan[0] = std::any_of(rms.begin(), rms.end(), [](const typRm& r) { return r.RMNo > 4; });
    // With no RM, no music and no SF unit this slot still holds a page, so a plan made here is
    // never without one. An RM that fills slot 0 fills this one too, so the pages follow one
    // another without a hole.
    plan[1] = !rms.empty() || musicCount > 0 || sfCount <= 0;
    for (int slot = 2; slot < kPageSlotCount; ++slot) {
        // Slot 2 needs one SF unit and slot 9 eight; units past the eighth get no page.
        plan[static_cast<size_t>(slot)] = sfCount >= slot - 1;
    }
    return plan;
}

int16_t gfn_PageShift(const typPagePlan& plan) {
    if (plan[0]) {
        return 0;
    }
    return plan[1] ? 1 : 2;
}

PrintSelModel PrintSelModel::ForKeyLabels(std::vector<typRm> rms, bool oneRm, const typRm& rmRec) {
    PrintSelModel m;
    m.m_Mode = 4;
    m.m_Rms = std::move(rms);
    for (const typRm& r : m.m_Rms) {
        m.m_Names.push_back(r.Name);
    }
    if (m.m_Rms.empty()) {
        return m;
    }
    m.m_Index = 0;
    if (oneRm) {
        const auto it = std::find_if(m.m_Rms.begin(), m.m_Rms.end(), [&](const typRm& r) {
            return r.KZId == rmRec.KZId && r.KZSlotNo == rmRec.KZSlotNo && r.RMNo == rmRec.RMNo;
        });
        if (it != m.m_Rms.end()) {
            m.m_Option = kPrnOne;
            m.m_Index = static_cast<int16_t>(it - m.m_Rms.begin());
        }
    }
    return m;
}

PrintSelModel PrintSelModel::ForPages(const typPagePlan& plan,
                                      const std::array<std::string, kPageSlotCount>& names) {
    PrintSelModel m;
    m.m_Mode = 3;
    for (int16_t slot = 0; slot < kPageSlotCount; ++slot) {
        if (plan[static_cast<size_t>(slot)]) {
            m.m_Slots.push_back(slot);
            m.m_Names.push_back(names[static_cast<size_t>(slot)]);
        }
    }
    m.m_Shift = gfn_PageShift(plan);
    m.m_Index = m.m_Slots.empty() ? -1 : 0;
    return m;
}

void PrintSelModel::SetOption(int16_t option) {
    m_Option = option == kPrnOne ? kPrnOne : kPrnAll;
}

void PrintSelModel::SetListIndex(int16_t index) {
    // An index outside the list, such as the -1 of a combo box with no selection, leaves the
    // choice as it was.
    if (index >= 0 && index < static_cast<int16_t>(m_Names.size())) {
        m_Index = index;
    }
}

std::string PrintSelModel::PageLabel() const {
    if (m_Option == kPrnOne) {
        return "1";
    }
    return std::to_string(m_Mode == 3 ? m_Slots.size() : m_Rms.size());
}

std::vector<int16_t> PrintSelModel::PrintSlots() const {
    if (m_Option == kPrnAll || m_Index < 0) {
        return m_Option == kPrnAll ? m_Slots : std::vector<int16_t>{};
    }
    // m_Index counts list rows, not slots: with slots 1, 2 and 3 filled, row 0 gives slot 1.
    return {m_Slots[static_cast<size_t>(m_Index)]};
}

typRmPrintArgs PrintSelModel::PrintRms() const {
    typRmPrintArgs args;
    const auto n = static_cast<int16_t>(m_Rms.size());
    auto add = [&](const typRm& r) {
        args.Rms.push_back(r);
        // The number is looked up in the full list even for one RM, so it gets the same number as
        // when all are printed.
        args.Numbers.push_back(gfn_GetRMNo(m_Rms, n, r.KZId, r.KZSlotNo, r.RMNo));
    };
    if (m_Option == kPrnAll) {
        std::for_each(m_Rms.begin(), m_Rms.end(), add);
    } else if (m_Index >= 0) {
        add(m_Rms[static_cast<size_t>(m_Index)]);
    }
    args.Count = static_cast<int16_t>(args.Rms.size());
    return args;
}
