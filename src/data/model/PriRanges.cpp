/*
 * Keeps priorities inside the range of their source's group and derives the Mixing flag of the
 * system row. gsb_UpdPri reads the unit's priority rows, moves those out of range, then settles
 * the rule of each moved row, and finally hands the rows to the writer with a mark for each. The
 * order of these passes matters, because the second looks at the priorities and marks the first
 * leaves behind. The two Mixing functions share one scan and differ only in the list they feed it.
 */
#include "data/model/PriRanges.h"

#include <array>
#include <vector>

#include "data/model/Checked.h"
#include "data/model/CompoundEdit.h"
#include "data/model/Lookups.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/records/DiagramLists.h"

namespace {

constexpr int16_t kMsgRead = 430;
constexpr int16_t kMsgWrite = 431;

// These are the two groups whose range holds more than one value, such as 64 to 95 or 32 to 47. A
// moved row of any other group gets PriStyle 0.
bool fn_TakesRuleOfPeers(int32_t group) {
    return group == kPriGroupBusiness || group == kPriGroupEmergencyMic;
}

}  // namespace

int32_t gfn_EvPriGroup(int32_t kind) {
    switch (kind) {
        case 1:
            return kPriGroupBusiness;
        case 2:
            return kPriGroupEvacuation;
        case 3:
            return kPriGroupAlarm;
        case 5:
            return kPriGroupRecovery;
        // Kind 4 ends here as well. gfn_PriRange gives this group 0 to 0, so a source of such a
        // kind is moved to priority 0.
        default:
            return kPriGroupNone;
    }
}

typPriRange gfn_PriRange(int32_t group, int32_t KZId) {
    // Only kPriGroupBgm and kPriGroupBusiness depend on the unit; the other groups have one range
    // everywhere.
    const bool first = KZId == 1;
    switch (group) {
        case kPriGroupBgm:
            return first ? typPriRange{208, 208} : typPriRange{216, 216};
        case kPriGroupBusiness:
            return first ? typPriRange{64, 95} : typPriRange{160, 191};
        case kPriGroupFixed48:
        case kPriGroupRecovery:
            return {48, 48};
        case kPriGroupEmergencyMic:
            return {32, 47};
        case kPriGroupEvacuation:
            return {49, 49};
        case kPriGroupAlarm:
            return {50, 50};
        default:
            return {0, 0};
    }
}

int16_t gsb_UpdPri(std::span<const int32_t> groups, int32_t KZId, std::span<const int32_t> slots,
                   std::span<const int32_t> rms, std::span<const int32_t> evs, int16_t force) {
    return gfn_CompoundEdit("gsb_UpdPri", kDbFailure, [&]() -> int16_t {
        std::vector<typPri> rows;
        const int16_t n = gfn_ReadPri(rows, KZId, kMsgRead);
        if (n <= 0) {
            return 0;
        }
        // A row that ends holding what the file holds is not written again.
        const std::vector<typPri> read = rows;
        // One mark per priority row, -1 for a row to write and 0 for one left alone, while rowOf
        // has one element per entry of groups and links it to its row.
        std::vector<int16_t> changed(rows.size(), 0);
        std::vector<int16_t> rowOf(groups.size(), -1);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const int16_t k = gfn_GetPriIdx(rows, n, KZId, gfn_At(slots, static_cast<int64_t>(i)),
                                            gfn_At(rms, static_cast<int64_t>(i)),
                                            gfn_At(evs, static_cast<int64_t>(i)), -1);
            rowOf[i] = k;
            if (k < 0) {
                continue;  // a source without a priority row moves no other row
            }
            typPri& row = gfn_At(rows, k);
            const typPriRange range = gfn_PriRange(groups[i], KZId);
            // On unit 1 a business source with priority 200 moves to 64, while one with 70 stays
            // where it is, since both ends belong to the range.
            const bool outside = row.Pri < range.Lo || row.Pri > range.Hi;
            if (outside) {
                row.Pri = range.Lo;
            }
            changed[static_cast<std::size_t>(k)] = outside ? -1 : 0;
        }
        // A pass of its own, so that every row has its final priority before rules are compared.
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const int16_t k = rowOf[i];
            if (k < 0 || (changed[static_cast<std::size_t>(k)] == 0 && force != -1)) {
                continue;
            }
            typPri& row = rows[static_cast<std::size_t>(k)];
            if (!fn_TakesRuleOfPeers(groups[i])) {
                row.PriStyle = 0;
                continue;
            }
            // The rule of an unmoved row with the same priority; without one the row keeps its own.
            for (std::size_t j = 0; j < rows.size(); ++j) {
                // Only unmoved rows serve as a model, since a moved row may still carry the rule
                // of its old priority. If a row arrives at 64 and an unmoved one there has
                // PriStyle 1, it takes 1.
                if (changed[j] == 0 && j != static_cast<std::size_t>(k) && rows[j].Pri == row.Pri) {
                    row.PriStyle = rows[j].PriStyle;
                    break;
                }
            }
        }
        // Marked only now: set before the rule pass, these marks would make unmoved rows look
        // moved and rule them out as models.
        if (force == -1) {
            for (const int16_t k : rowOf) {
                if (k >= 0) {
                    changed[static_cast<std::size_t>(k)] = -1;
                }
            }
        }
        return gsb_WritePriFromRead(rows, n, changed, KZId, kMsgWrite, read);
    });
}

namespace {

// Mixing of KZ unit 1: off without RMs or when two emergency-capable RMs share a slot.
template <class Entries, class Get>
int32_t fn_Mixing(const Entries& rows, int16_t n, Get get) {
    int32_t mixing = 0;
    int32_t lastSlot = -1;
    bool any = false;
    const int32_t count = gfn_ScanCount(n);
    for (int32_t i = 0; i < count; ++i) {
        const auto [kz, slot, device, kind] = get(gfn_At(rows, i));
        if (kz != 1) {
            continue;
        }
        if (!any) {
            any = true;
            mixing = 1;
        }
        // Compares with the previous emergency-capable row only, so rows must come sorted by slot:
        // slots 1, 2, 2 switch mixing off, but 2, 1, 2 would not. Once off it stays off, as any is
        // already set.
        if (mixing == 1 && (device == 1 || kind == 1)) {
            if (slot == lastSlot) {
                mixing = 0;
            }
            lastSlot = slot;
        }
    }
    return mixing;
}

}  // namespace

int16_t gsb_SetMixing(typSystem& sys, int32_t KZId, int16_t write) {
    return gfn_Guard("gsb_SetMixing", int16_t{kDbFailure}, [&]() -> int16_t {
        if (KZId != 1) {
            return 0;
        }
        sys.Mixing = fn_Mixing(g_RmMng.Dtl, g_RmMng.Cnt, [](const typKzDtl& d) {
            return std::array<int32_t, 4>{d.Key1, d.Key2, d.Key4, d.Key5};
        });
        // sys already holds the new flag at this point, and keeps it even when the write fails.
        return gsb_WriteSystem(sys, write, 1, 11);
    });
}

int16_t gsb_SetMixingFrom(typSystem& sys, int32_t KZId, const std::vector<typRm>& rms,
                          int16_t count, int16_t write) {
    return gfn_Guard("gsb_SetMixing", int16_t{kDbFailure}, [&]() -> int16_t {
        if (KZId != 1) {
            return 0;
        }
        // Device and Kind take the places that Key4 and Key5 have in the diagram entries.
        sys.Mixing = fn_Mixing(rms, count, [](const typRm& r) {
            return std::array<int32_t, 4>{r.KZId, r.KZSlotNo, r.Device, r.Kind};
        });
        return gsb_WriteSystem(sys, write, 1, 11);
    });
}
