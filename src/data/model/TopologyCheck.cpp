#include "data/model/TopologyCheck.h"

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
            return "The SF units are not numbered on through the KZ units in their order.";
        }
        previousKz = sf.KZId;
    }
    // An SF slot without its row is an empty slot; a row must belong to a slot there is.
    for (const typSfSlot& slot : t.SfSlots) {
        if (slot.SFId < 1 || slot.SFId > static_cast<int32_t>(m) || slot.SFSlotNo < 1 ||
            slot.SFSlotNo > kSfSlots) {
            return fn_StraySlots("SF");
        }
    }
    return "";
}

}  // namespace

std::string gfn_TopologyFault(const typTopology& t) {
    std::string fault = fn_KzFault(t);
    if (fault.empty() && t.System.RunType == 0) {
        fault = fn_SfFault(t);
    }
    return fault;
}
