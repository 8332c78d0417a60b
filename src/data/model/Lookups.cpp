/*
 * Finds rows by key in arrays the caller passes in, and derives the numbers of amplifiers, zones
 * and RMs from where their rows stand. An index lookup supplies a key comparison and a not-found
 * value, and leaves the scan to gfn_LookupRow. The numbering functions count rows or use the row's
 * position, so their results depend on the order of the list: the same rows sorted otherwise give
 * other numbers. Two functions take no rows: gfn_GetAmpNoEX2 reads the amplifiers itself, and
 * gfn_GetRMID goes through the shared diagram list g_RmMng.
 */
#include "data/model/Lookups.h"

#include <tuple>

#include "data/model/RowFind.h"
#include "data/model/TableReaders.h"
#include "data/records/DiagramLists.h"

namespace {

// The key fields of the rows the lookups compare, so that each lookup states only its keys.
bool SameSlot(const auto& row, int32_t SFId, int32_t SFSlotNo) {
    // Fits any row type that has these two fields. For zone rows the slot is not the whole key, so
    // those callers compare SSNo as well.
    return row.SFId == SFId && row.SFSlotNo == SFSlotNo;
}

// With anyTerm set, TermNo drops out of the comparison and the first row of the slot matches. The
// caller decides this, not a test for -1 in here, because gfn_GetCInNo and gfn_GetCOutNo take -1
// as "any terminal" while gfn_GetCinIdx and gfn_GetCOutIdx compare it like any other number.
bool SameTerminal(const auto& row, int32_t KZId, int32_t SFId, int32_t SFSlotNo, int32_t TermNo,
                  bool anyTerm) {
    return row.KZId == KZId && row.SFId == SFId && row.SFSlotNo == SFSlotNo &&
           (anyTerm || row.TermNo == TermNo);
}

auto SamePri(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t EVNo) {
    // The keys are captured by value because the predicate outlives this call; references to the
    // parameters would dangle by the time the scan runs it.
    return [=](const typPri& r) {
        return r.KZId == KZId && r.KZSlotNo == KZSlotNo && r.RMNo == RMNo && r.EVNo == EVNo;
    };
}

// The lookups of rows keyed by a unit and one number of their own (EV messages, patterns).
template <class Row>
int16_t LookupUnitId(const char* procName, const std::vector<Row>& rows, int16_t n, int32_t KZId,
                     int32_t Row::*idField, int32_t id, int16_t notFound) {
    // The member pointer selects the id column, so one body serves every row type with a KZId.
    // procName is passed through so that the lookup runs under the public function's name and not
    // under this helper's.
    return gfn_LookupRow(procName, rows, n, notFound,
                         [&](const Row& r) { return r.KZId == KZId && r.*idField == id; });
}

// Counts the rows of one KZ unit up to the one with the slot and RM number: the RM's number
// within its unit. Works over RM rows and over the diagram's RM entries alike.
template <class Row, class KeysOf>
int32_t RmNumber(const std::vector<Row>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                 int32_t RMNo, KeysOf keysOf) {
    const int32_t count = gfn_ScanCount(n);
    int32_t number = 0;
    for (int32_t i = 0; i < count; ++i) {
        // keysOf must return unit, slot and RM number in this order; all three are plain integers,
        // so a swapped order would still compile.
        const auto [kz, slot, rm] = keysOf(gfn_At(rows, i));
        if (kz != KZId) {
            continue;
        }
        // Counted before the comparison, so the number starts at 1 and includes the row looked
        // for. With rows of units 1, 2, 1, 1, the last one gets number 3: the row of unit 2 is
        // skipped and does not end the count.
        ++number;
        if (slot == KZSlotNo && rm == RMNo) {
            return number;
        }
    }
    // Found rows are numbered from 1, so 0 can only mean that the RM is not in the list.
    return 0;
}

// The amplifier numbering shared by gfn_GetAmpNo and gfn_GetSAmpNo: visits the rows in key
// order up to the amplifier at SFId, SFSlotNo and counts those of the wanted kind (standby or
// ordinary), keeping the last one counted. text and name are set as the visit goes, so a
// failure leaves them as far as they were set.
struct AmpCount {
    std::string& text;
    std::string& name;
    int32_t lastSf = -1;  // SFId of the last amplifier counted
};

void CountAmps(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
               bool standby, AmpCount& out) {
    const int32_t count = gfn_ScanCount(n);
    // If no row sits at the slot, the walk covers the whole list and the key tests below bound it
    // instead. With no rows at all, last is -1 and the second loop does not run.
    int32_t last = count - 1;
    for (int32_t i = 0; i < count; ++i) {
        if (SameSlot(gfn_At(rows, i), SFId, SFSlotNo)) {
            last = i;
            break;
        }
    }
    int32_t counter = 0;
    for (int32_t i = 0; i <= last; ++i) {
        const typAmp& row = gfn_At(rows, i);
        // Rows of later SF units are passed over without ending the walk, so lastSf can never
        // exceed SFId. gfn_GetSAmpNo relies on that when it steps down from SFId to lastSf.
        if (row.SFId > SFId) {
            continue;
        }
        if (row.SFId == SFId && row.SFSlotNo > SFSlotNo) {
            break;
        }
        // Any StandbyFlg other than 1 counts as ordinary here, whereas gfn_GetAmpNoEX compares the
        // flag with the caller's value exactly.
        if ((row.StandbyFlg == 1) == standby) {
            counter = gfn_Int16(counter + 1);
            // Each counted row overwrites the one before, which leaves the nearest at the end.
            // Take ordinary A in slot 1, standby S in slot 2 and ordinary B in slot 3 of one SF
            // unit: counting ordinary ones for slot 2 gives "1" and A's name, for slot 3 "2" and
            // B's name.
            out.name = row.Name;
            out.text = std::to_string(counter);
            out.lastSf = row.SFId;
        }
    }
}

}  // namespace

int16_t gfn_GetRMIdx(const std::vector<typRm>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                     int32_t RMNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetRMIdx", rows, n, notFound, [&](const typRm& r) {
        return r.KZId == KZId && r.KZSlotNo == KZSlotNo && (RMNo == -1 || r.RMNo == RMNo);
    });
}

int16_t gfn_GetRMSWIdx(const std::vector<typRmSw>& rows, int16_t n, int32_t KZSlotNo, int32_t RMNo,
                       int32_t SWNo, int16_t notFound) {
    // Since the unit is not part of the test, rows should hold the switches of one unit; in a
    // mixed list the first match may belong to another unit.
    return gfn_LookupRow("gfn_GetRMSWIdx", rows, n, notFound, [&](const typRmSw& r) {
        return r.KZSlotNo == KZSlotNo && r.RMNo == RMNo && r.SWNo == SWNo;
    });
}

int16_t gfn_GetMusicIdx(const std::vector<typMusic>& rows, int16_t n, int32_t KZId,
                        int32_t KZSlotNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetMusicIdx", rows, n, notFound, [&](const typMusic& r) {
        return r.KZId == KZId && r.KZSlotNo == KZSlotNo;
    });
}

int16_t gfn_GetMusicIdxEX(const std::vector<typMusic>& rows, int16_t n, int32_t KZId,
                          int32_t KZSlotNo) {
    return gfn_LookupRow("gfn_GetMusicIdxEX", rows, n, -1, [&](const typMusic& r) {
        return r.KZId == KZId && r.KZSlotNo == KZSlotNo;
    });
}

int16_t gfn_GetEVMsgIdx(const std::vector<typEVMsg>& rows, int16_t n, int32_t KZId, int32_t EVNo,
                        int16_t notFound) {
    return LookupUnitId("gfn_GetEVMsgIdx", rows, n, KZId, &typEVMsg::EVNo, EVNo, notFound);
}

int16_t gfn_GetAmpIdx(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                      int16_t notFound) {
    return gfn_LookupRow("gfn_GetAmpIdx", rows, n, notFound,
                         [&](const typAmp& r) { return SameSlot(r, SFId, SFSlotNo); });
}

int16_t gfn_GetSSIdx(const std::vector<typSS>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                     int16_t notFound) {
    return gfn_LookupRow("gfn_GetSSIdx", rows, n, notFound,
                         [&](const typSS& r) { return SameSlot(r, SFId, SFSlotNo); });
}

int16_t gfn_GetOutZoneIdx(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                          int32_t SFSlotNo, int32_t SSNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetOutZoneIdx", rows, n, notFound, [&](const typOutZone& r) {
        return SameSlot(r, SFId, SFSlotNo) && r.SSNo == SSNo;
    });
}

int16_t gfn_GetWatariIdx(const std::vector<typWatari>& rows, int16_t n, int32_t SFId,
                         int32_t SFSlotNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetWatariIdx", rows, n, notFound,
                         [&](const typWatari& r) { return SameSlot(r, SFId, SFSlotNo); });
}

int16_t gfn_GetBaseZoneIdx(const std::vector<typBaseZone>& rows, int16_t n, int32_t KZId,
                           int32_t BasePtnID, int32_t KZSlotNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetBaseZoneIdx", rows, n, notFound, [&](const typBaseZone& r) {
        // With two rows for the pattern, slots 1 and 3 in that order, KZSlotNo 3 gives the second
        // row and -1 gives the first.
        return r.KZId == KZId && r.BasePtnID == BasePtnID &&
               (KZSlotNo == -1 || r.KZSlotNo == KZSlotNo);
    });
}

int16_t gfn_GetPriIdx(const std::vector<typPri>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                      int32_t RMNo, int32_t EVNo, int16_t notFound) {
    // gsb_UpdPri finds its rows through this lookup and passes -1 as notFound, because a 0 would
    // make it change the priority in row 0 for a source that has no row.
    return gfn_LookupRow("gfn_GetPriIdx", rows, n, notFound, SamePri(KZId, KZSlotNo, RMNo, EVNo));
}

int16_t gfn_GetIntPtnIdx(const std::vector<typIntPtn>& rows, int16_t n, int32_t KZId,
                         int32_t IntPtnID, int16_t notFound) {
    return LookupUnitId("gfn_GetIntPtnIdx", rows, n, KZId, &typIntPtn::IntPtnID, IntPtnID,
                        notFound);
}

int16_t gfn_GetEVPtnIdx(const std::vector<typEVPtn>& rows, int16_t n, int32_t KZId, int32_t EVPtnID,
                        int16_t notFound) {
    return LookupUnitId("gfn_GetEVPtnIdx", rows, n, KZId, &typEVPtn::EVPtnID, EVPtnID, notFound);
}

int16_t gfn_GetBasePtnIdx(const std::vector<typBasePtn>& rows, int16_t n, int32_t KZId,
                          int32_t BasePtnID, int16_t notFound) {
    return LookupUnitId("gfn_GetBasePtnIdx", rows, n, KZId, &typBasePtn::BasePtnID, BasePtnID,
                        notFound);
}

int16_t gfn_GetCoutPtnIdx(const std::vector<typCoutPtn>& rows, int16_t n, int32_t KZId,
                          int32_t CoutPtnID, int16_t notFound) {
    return LookupUnitId("gfn_GetCoutPtnIdx", rows, n, KZId, &typCoutPtn::CoutPtnID, CoutPtnID,
                        notFound);
}

int16_t gfn_GetVolPtnIdx(const std::vector<typVolPtn>& rows, int16_t n, int32_t KZId,
                         int32_t VolPtnID, int16_t notFound) {
    return LookupUnitId("gfn_GetVolPtnIdx", rows, n, KZId, &typVolPtn::VolPtnID, VolPtnID,
                        notFound);
}

int16_t gfn_GetCInNo(const std::vector<typCIn>& rows, int16_t n, int32_t KZId, int32_t SFId,
                     int32_t SFSlotNo, int32_t TermNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetCInNo", rows, n, notFound, [&](const typCIn& r) {
        return SameTerminal(r, KZId, SFId, SFSlotNo, TermNo, TermNo == -1);
    });
}

int16_t gfn_GetCinIdx(const std::vector<typCIn>& rows, int16_t n, int32_t KZId, int32_t SFId,
                      int32_t SFSlotNo, int32_t TermNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetCinIdx", rows, n, notFound, [&](const typCIn& r) {
        return SameTerminal(r, KZId, SFId, SFSlotNo, TermNo, false);
    });
}

int16_t gfn_GetCOutNo(const std::vector<typCOut>& rows, int16_t n, int32_t KZId, int32_t SFId,
                      int32_t SFSlotNo, int32_t TermNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetCOutNo", rows, n, notFound, [&](const typCOut& r) {
        return SameTerminal(r, KZId, SFId, SFSlotNo, TermNo, TermNo == -1);
    });
}

int16_t gfn_GetCOutIdx(const std::vector<typCOut>& rows, int16_t n, int32_t KZId, int32_t SFId,
                       int32_t SFSlotNo, int32_t TermNo, int16_t notFound) {
    return gfn_LookupRow("gfn_GetCOutIdx", rows, n, notFound, [&](const typCOut& r) {
        return SameTerminal(r, KZId, SFId, SFSlotNo, TermNo, false);
    });
}

int16_t gfn_GetEVMsgIdxEX(const std::vector<typEVMsg>& rows, int32_t EVNo) {
    return gfn_Guard("gfn_GetEVMsgIdxEX", int16_t{0}, [&]() -> int16_t {
        constexpr int32_t kFixedRows = 16;
        // When EVNo is not among the rows, kind stays 0 and the second pass may count rows of kind
        // 0, but none of them has that EVNo, so the function still ends in the final return of 0.
        int16_t kind = 0;
        for (int32_t i = 0; i < kFixedRows; ++i) {
            if (gfn_At(rows, i).EVNo == EVNo) {
                kind = gfn_Int16(rows[i].Kind);
                break;
            }
        }
        int16_t position = 0;
        for (int32_t i = 0; i < kFixedRows; ++i) {
            const typEVMsg& row = gfn_At(rows, i);
            if (row.Kind != kind) {
                continue;
            }
            // Tested before position is raised, which makes the result 0-based. For kinds 1, 2, 1,
            // 1 the message in the fourth row has two of its kind before it and gets 2.
            if (row.EVNo == EVNo) {
                return position;
            }
            ++position;
        }
        return 0;
    });
}

std::string gfn_GetAmpNo(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                         std::string& name) {
    std::string text;
    // Cleared ahead of the count, as CountAmps sets name only when it counts a row; otherwise a
    // name from an earlier call would survive next to an empty number.
    name.clear();
    gsb_Guard("gfn_GetAmpNo", [&] {
        AmpCount out{text, name};
        CountAmps(rows, n, SFId, SFSlotNo, false, out);
    });
    return text;
}

std::string gfn_GetSAmpNo(const std::vector<typAmp>& rows, int16_t n, int32_t SFId,
                          int32_t SFSlotNo, std::string& name, const std::vector<typWatari>& watari,
                          int16_t watariCnt) {
    std::string text;
    name.clear();
    gsb_Guard("gfn_GetSAmpNo", [&] {
        AmpCount out{text, name};
        CountAmps(rows, n, SFId, SFSlotNo, true, out);
        // Either no standby amplifier was counted and both texts are still empty, or it sits on
        // this very SF unit and needs no link.
        if (out.lastSf == -1 || out.lastSf == SFId) {
            return;
        }
        // A standby amplifier on an earlier SF unit serves this one only through a watari
        // module on every SF unit from its own up to the one before this.
        for (int32_t k = SFId - 1; k >= out.lastSf; --k) {
            if (fn_FindRow(watari, watariCnt, [&](const typWatari& w) { return w.SFId == k; }) <
                0) {
                // CountAmps has already filled in both texts, so they are taken back together. An
                // earlier standby amplifier is not tried once the nearest one turns out not to be
                // linked.
                text.clear();
                name.clear();
                return;
            }
        }
    });
    return text;
}

int32_t gfn_GetAmpNoEX(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t SFSlotNo,
                       int32_t flag) {
    return gfn_Guard("gfn_GetAmpNoEX", int32_t{0}, [&]() -> int32_t {
        const int32_t count = gfn_ScanCount(n);
        int32_t counter = 0;
        for (int32_t i = 0; i < count; ++i) {
            const typAmp& row = gfn_At(rows, i);
            if (row.StandbyFlg == flag) {
                ++counter;
            }
            // Checked after the count, so the row itself is included if its flag matches. For
            // flags 0, 1, 0 the third row gives 2 with flag 0 and 1 with flag 1. The count follows
            // list order alone, with no comparison of keys as in CountAmps.
            if (SameSlot(row, SFId, SFSlotNo)) {
                return counter;
            }
        }
        return 0;
    });
}

int32_t gfn_GetAmpNoEX2(int32_t SFId, int32_t SFSlotNo, int32_t flag) {
    return gfn_Guard("gfn_GetAmpNoEX2", int32_t{0}, [&] {
        std::vector<typAmp> amps;
        // Every call reads the rows again; a caller that numbers many amplifiers can load them
        // once and use gfn_GetAmpNoEX.
        const int16_t n = gfn_ReadAmp(amps, 0, 0, 100);
        return gfn_GetAmpNoEX(amps, n, SFId, SFSlotNo, flag);
    });
}

std::string gfn_GetOutZoneNo(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                             int32_t SFSlotNo, int32_t SSNo, std::string& name) {
    std::string text;
    name.clear();
    gsb_Guard("gfn_GetOutZoneNo", [&] {
        // Uses fn_FindRow and not gfn_GetOutZoneIdx, whose default answer of 0 for a missing zone
        // would be taken for the first row and shown as zone 1.
        const int16_t i = fn_FindRow(rows, n, [&](const typOutZone& r) {
            return SameSlot(r, SFId, SFSlotNo) && r.SSNo == SSNo;
        });
        if (i >= 0) {
            name = rows[i].Name;
            // The position counts all rows of the list, not just those of the same SF unit or
            // slot.
            text = std::to_string(i + 1);
        }
    });
    return text;
}

int32_t gfn_GetRMNo(const std::vector<typRm>& rows, int16_t n, int32_t KZId, int32_t KZSlotNo,
                    int32_t RMNo) {
    return gfn_Guard("gfn_GetRMNo", int32_t{0}, [&] {
        return RmNumber(rows, n, KZId, KZSlotNo, RMNo, [](const typRm& r) {
            return std::tuple{r.KZId, r.KZSlotNo, r.RMNo};
        });
    });
}

int32_t gfn_GetRMID(int32_t KZId, int32_t KZSlotNo, int32_t RMNo) {
    return gfn_Guard("gfn_GetRMID", int32_t{0}, [&] {
        // The diagram entries carry unit, slot and RM number in Key1 to Key3. The result equals
        // that of gfn_GetRMNo only while both lists hold the unit's RMs in the same order.
        return RmNumber(g_RmMng.Dtl, g_RmMng.Cnt, KZId, KZSlotNo, RMNo, [](const typKzDtl& d) {
            return std::tuple{d.Key1, d.Key2, d.Key3};
        });
    });
}
