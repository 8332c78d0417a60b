#include "data/model/TopologyCheck.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int32_t kMaxKzUnits = 7;
constexpr int32_t kKzSlots = 8;
constexpr int32_t kSfSlots = 10;

std::string fn_StraySlots(const char* kind) {
    return std::string("The file holds slots of ") + kind + " units that it does not have.";
}

std::string fn_Numbered(const char* kind, size_t count) {
    return std::string("The ") + kind + " units are not numbered 1 to " + std::to_string(count) +
           ".";
}

// Each unit 1 to units has exactly its slots 1 to perUnit, in order, and there are no other
// rows: the diagram and a download take every slot of a unit from its row, and the unit
// takes only whole units. Unit and No give a row's unit and slot number.
template <class Slot, class Unit, class No>
std::string fn_SlotFault(const std::vector<Slot>& slots, size_t units, int32_t perUnit,
                         const char* kind, Unit unitOf, No noOf) {
    size_t i = 0;
    for (int32_t unit = 1; unit <= static_cast<int32_t>(units); ++unit) {
        for (int32_t no = 1; no <= perUnit; ++no, ++i) {
            if (i >= slots.size() || unitOf(slots[i]) != unit || noOf(slots[i]) != no) {
                return std::string(kind) + " unit " + std::to_string(unit) + " does not have its " +
                       std::to_string(perUnit) + " slots.";
            }
        }
    }
    return i == slots.size() ? "" : fn_StraySlots(kind);
}

std::string fn_KzSlotFault(const std::vector<typKzSlot>& slots, size_t units) {
    return fn_SlotFault(
        slots, units, kKzSlots, "KZ", [](const typKzSlot& s) { return s.KZId; },
        [](const typKzSlot& s) { return s.KZSlotNo; });
}

std::string fn_SfSlotFault(const std::vector<typSfSlot>& slots, size_t units) {
    return fn_SlotFault(
        slots, units, kSfSlots, "SF", [](const typSfSlot& s) { return s.SFId; },
        [](const typSfSlot& s) { return s.SFSlotNo; });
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

// "2", "2 and 3", "2, 3 and 5".
std::string fn_NumberList(const std::vector<int32_t>& numbers) {
    std::string list;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const char* sep = i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ";
        list += sep + std::to_string(numbers[i]);
    }
    return list;
}

// The diagram draws each KZ unit over its SF units, and the relation lookups count the SF
// units of the KZ units before an SF unit to find its KZ unit: a KZ unit without one breaks
// both.
std::string fn_KzWithoutSfFault(const typTopology& t) {
    std::vector<int32_t> bare;
    for (const typKz& kz : t.KzUnits) {
        const bool has = std::any_of(t.SfUnits.begin(), t.SfUnits.end(),
                                     [&](const typSf& sf) { return sf.KZId == kz.KZId; });
        if (!has) {
            bare.push_back(kz.KZId);
        }
    }
    if (bare.empty()) {
        return "";
    }
    return (bare.size() == 1 ? "KZ unit " : "KZ units ") + fn_NumberList(bare) +
           (bare.size() == 1 ? " has" : " have") + " no SF unit.";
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
            return "The SF units are not numbered on through the KZ units in their order.";
        }
        previousKz = sf.KZId;
    }
    std::string fault = fn_KzWithoutSfFault(t);
    return fault.empty() ? fn_SfSlotFault(t.SfSlots, m) : fault;
}

}  // namespace

std::string gfn_TopologyFault(const typTopology& t) {
    std::string fault = fn_KzFault(t);
    if (fault.empty() && t.System.RunType == 0) {
        fault = fn_SfFault(t);
    }
    return fault;
}
