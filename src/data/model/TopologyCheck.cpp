#include "data/model/TopologyCheck.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/app/CodeWords.h"

namespace {

constexpr int32_t kMaxSfSlotNo = 10;

// "2", "2 and 3", "2, 3 and 5" in the chosen language.
std::string fn_NumberList(const std::vector<int32_t>& ids) {
    std::vector<std::string> numbers;
    for (const int32_t id : ids) {
        numbers.push_back(std::to_string(id));
    }
    return gfn_ListWords(numbers);
}

// Each KZ unit 1 to units has exactly its slots 1 to 8, in order, and there are no other rows.
std::string fn_KzSlotFault(const std::vector<typKzSlot>& slots, size_t units) {
    size_t i = 0;
    for (int32_t unit = 1; unit <= static_cast<int32_t>(units); ++unit) {
        for (int32_t no = 1; no <= kKzSlots; ++no, ++i) {
            if (i >= slots.size() || slots[i].KZId != unit || slots[i].KZSlotNo != no) {
                return gfn_Words(enmWords::KzSlotsMissing,
                                 {std::to_string(unit), std::to_string(kKzSlots)});
            }
        }
    }
    return i == slots.size() ? "" : gfn_Words(enmWords::StrayKzSlots);
}

// An SF slot without its row is an empty slot, but every row must belong to a slot there is,
// and an SF unit keeps at least one of its rows: a download sends an SF unit's text from its
// slot rows, and without any it cannot build one.
std::string fn_SfSlotFault(const std::vector<typSfSlot>& slots, size_t units) {
    std::vector<bool> hasRow(units, false);
    for (const typSfSlot& slot : slots) {
        if (slot.SFId < 1 || slot.SFId > static_cast<int32_t>(units) || slot.SFSlotNo < 1 ||
            slot.SFSlotNo > kMaxSfSlotNo) {
            return gfn_Words(enmWords::StraySfSlots);
        }
        hasRow[static_cast<size_t>(slot.SFId - 1)] = true;
    }
    for (size_t i = 0; i < units; ++i) {
        if (!hasRow[i]) {
            return gfn_Words(enmWords::SfWithoutSlotRows, {std::to_string(i + 1)});
        }
    }
    return "";
}

std::string fn_KzFault(const typTopology& t) {
    const size_t n = t.KzUnits.size();
    if (n > static_cast<size_t>(kMaxKzUnits)) {
        return gfn_Words(enmWords::TooManyKzUnits, {std::to_string(kMaxKzUnits)});
    }
    for (size_t i = 0; i < n; ++i) {
        if (t.KzUnits[i].KZId != static_cast<int32_t>(i + 1)) {
            return gfn_Words(enmWords::KzNotNumbered, {std::to_string(n)});
        }
    }
    return fn_KzSlotFault(t.KzSlots, n);
}

std::string fn_SfFault(const typTopology& t) {
    const size_t m = t.SfUnits.size();
    int32_t previousKz = 1;
    for (size_t i = 0; i < m; ++i) {
        const typSf& sf = t.SfUnits[i];
        if (sf.SFId != static_cast<int32_t>(i + 1)) {
            return gfn_Words(enmWords::SfNotNumbered, {std::to_string(m)});
        }
        if (sf.KZId < 1 || sf.KZId > static_cast<int32_t>(t.KzUnits.size())) {
            return gfn_Words(enmWords::SfOnMissingKz,
                             {std::to_string(sf.SFId), std::to_string(sf.KZId)});
        }
        if (sf.KZId < previousKz) {
            return gfn_Words(enmWords::SfOutOfSequence);
        }
        previousKz = sf.KZId;
    }
    return fn_SfSlotFault(t.SfSlots, m);
}

}  // namespace

std::string gfn_TopologyFault(const typTopology& t) {
    std::string fault = fn_KzFault(t);
    if (fault.empty() && t.System.RunType == 0) {
        fault = fn_SfFault(t);
    }
    return fault;
}

std::string gfn_UnitsWords(const char* kind, const std::vector<int32_t>& ids) {
    // "KZ unit 2", "KZ units 2 and 3", "KZ units 2, 3 and 5".
    const bool kz = std::string(kind) == "KZ";
    const enmWords one = kz ? enmWords::OneKzUnit : enmWords::OneSfUnit;
    const enmWords many = kz ? enmWords::ManyKzUnits : enmWords::ManySfUnits;
    return gfn_Words(ids.size() == 1 ? one : many, {fn_NumberList(ids)});
}

std::string gfn_KzWithoutSfWords(const std::vector<int32_t>& KZIds) {
    if (KZIds.empty()) {
        return "";
    }
    return gfn_Words(KZIds.size() == 1 ? enmWords::KzUnitWithoutSf : enmWords::KzUnitsWithoutSf,
                     {fn_NumberList(KZIds)});
}

std::string gfn_KzWithoutSfFault(const typTopology& t) {
    std::vector<int32_t> bare;
    if (t.System.RunType != 0) {
        return "";
    }
    for (const typKz& kz : t.KzUnits) {
        if (std::none_of(t.SfUnits.begin(), t.SfUnits.end(),
                         [&](const typSf& sf) { return sf.KZId == kz.KZId; })) {
            bare.push_back(kz.KZId);
        }
    }
    return gfn_KzWithoutSfWords(bare);
}
