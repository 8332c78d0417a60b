#include "data/model/TopologyCheck.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int32_t kMaxSfSlotNo = 10;

std::string fn_StraySlots(const char* kind) {
    return std::string("The file holds slots of ") + kind + " units that it does not have.";
}

std::string fn_Numbered(const char* kind, size_t count) {
    return std::string("The ") + kind + " units are not numbered 1 to " + std::to_string(count) +
           ".";
}

// Each KZ unit 1 to units has exactly its slots 1 to 8, in order, and there are no other rows.
std::string fn_KzSlotFault(const std::vector<typKzSlot>& slots, size_t units) {
    size_t i = 0;
    for (int32_t unit = 1; unit <= static_cast<int32_t>(units); ++unit) {
        for (int32_t no = 1; no <= kKzSlots; ++no, ++i) {
            if (i >= slots.size() || slots[i].KZId != unit || slots[i].KZSlotNo != no) {
                return "KZ unit " + std::to_string(unit) + " does not have its " +
                       std::to_string(kKzSlots) + " slots.";
            }
        }
    }
    return i == slots.size() ? "" : fn_StraySlots("KZ");
}

// An SF slot without its row is an empty slot, but every row must belong to a slot there is,
// and an SF unit keeps at least one of its rows: a download sends an SF unit's text from its
// slot rows, and without any it cannot build one.
std::string fn_SfSlotFault(const std::vector<typSfSlot>& slots, size_t units) {
    std::vector<bool> hasRow(units, false);
    for (const typSfSlot& slot : slots) {
        if (slot.SFId < 1 || slot.SFId > static_cast<int32_t>(units) || slot.SFSlotNo < 1 ||
            slot.SFSlotNo > kMaxSfSlotNo) {
            return fn_StraySlots("SF");
        }
        hasRow[static_cast<size_t>(slot.SFId - 1)] = true;
    }
    for (size_t i = 0; i < units; ++i) {
        if (!hasRow[i]) {
            return "SF unit " + std::to_string(i + 1) + " has no slot rows.";
        }
    }
    return "";
}

std::string fn_KzFault(const typTopology& t) {
    const size_t n = t.KzUnits.size();
    if (n > static_cast<size_t>(kMaxKzUnits)) {
        return "The project has more than " + std::to_string(kMaxKzUnits) + " KZ units.";
    }
    for (size_t i = 0; i < n; ++i) {
        if (t.KzUnits[i].KZId != static_cast<int32_t>(i + 1)) {
            return fn_Numbered("KZ", n);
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
            return fn_Numbered("SF", m);
        }
        if (sf.KZId < 1 || sf.KZId > static_cast<int32_t>(t.KzUnits.size())) {
            return "SF unit " + std::to_string(sf.SFId) + " hangs from KZ unit " +
                   std::to_string(sf.KZId) + ", which the project does not have.";
        }
        if (sf.KZId < previousKz) {
            return "The SF units are not numbered in sequence across the KZ units (those of KZ "
                   "unit 1 first, then those of KZ unit 2, and so on).";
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
    std::string list = std::string(kind) + (ids.size() == 1 ? " unit " : " units ");
    for (size_t i = 0; i < ids.size(); ++i) {
        const char* sep = i == 0 ? "" : i + 1 == ids.size() ? " and " : ", ";
        list += sep + std::to_string(ids[i]);
    }
    return list;
}

std::string gfn_KzWithoutSfWords(const std::vector<int32_t>& KZIds) {
    if (KZIds.empty()) {
        return "";
    }
    return gfn_UnitsWords("KZ", KZIds) + (KZIds.size() == 1 ? " has" : " have") + " no SF unit.";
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
