/*
 * Adds, resets and removes the rows that belong to one slot or one RM, in lists the caller owns;
 * nothing is kept between calls. The one-slot routines describe their rows in a SlotRule and hand
 * it to UpdSlot, the SF ones by way of UpdSfRows. RM keys and zones have their own paths, because
 * their numbers shift or their count changes within a slot. Removal has a fixed order: a marker id
 * replaces the rows' first sort key, the sort brings them together, the cut drops them, and names
 * are renewed on what remains. The gfn_GetExist functions only search.
 */
#include "data/model/ListUpkeep.h"

#include <tuple>

#include "data/app/Guard.h"
#include "data/model/DefaultNames.h"
#include "data/model/Lookups.h"
#include "data/model/RowFind.h"
#include "data/model/WorkingList.h"

namespace {

constexpr int32_t kModuleTerminals = 16;  // control inputs or outputs of one module
// Used both for an expansion unit and for the main unit's keys 6 to 15, so a change here moves
// both.
constexpr int32_t kExpansionKeys = 10;
constexpr int32_t kFewKeys = 5;  // keys of the 5-key model's main unit

// What a one-slot routine does when the slot already has rows, and when it renews names.
enum class OnExisting { Keep, Reset };
// AddOnly also renames when mode 1 resets an existing row; Keep returns before any renaming,
// whatever the value.
enum class Naming { Never, EveryMode, AddOnly };

// The skeleton shared by the routines that keep one row or one block of rows per slot:
// mode 1 keeps (or resets) the slot's rows or appends rowsPerSlot new ones; any other mode
// marks them; then sort, cut the marked rows and renew the names.
template <class Row, class Rule>
void UpdSlot(std::vector<Row>& rows, int16_t& count, int16_t mode, const Rule& rule) {
    // Stays 0 in mode 1, where no row is marked.
    int32_t marked = 0;
    if (mode == 1) {
        const int16_t at = fn_FindRow(rows, count, rule.inSlot);
        if (at >= 0) {
            // A kept slot returns before the sort and the renaming, so a repeated mode 1 call
            // changes nothing.
            if (rule.onExisting == OnExisting::Keep) {
                return;
            }
            // Only the first matching row is made again, as new row 0, so Reset fits rules with
            // one row per slot. The maker writes the same slot keys back, so the list's order
            // holds and no sort is needed.
            rule.make(rows[at], 0);
            if (rule.naming != Naming::Never) {
                rule.rename(rows, count);
            }
            return;
        }
        gsb_GrowList(rows, count, rule.rowsPerSlot, rule.make);
    } else {
        marked = gfn_MarkRows(rows, count, rule.inSlot, rule.mark);
    }
    // The marker sits in the first sort key, so marked rows end up next to each other whatever
    // slot they came from; the cut relies on that and must come after the sort.
    gsb_ExchangeSort(rows, count, rule.keys);
    gsb_CutMarked(rows, count, marked);
    if (rule.naming == Naming::EveryMode || (rule.naming == Naming::AddOnly && mode == 1)) {
        rule.rename(rows, count);
    }
}

// The callables are held by value, but the makers passed in capture their routine's parameters by
// reference, so a rule must not outlive the call that built it.
template <class Row, class InSlot, class Make, class Keys, class Mark, class Rename>
struct SlotRule {
    InSlot inSlot;
    Make make;
    Keys keys;
    Mark mark;
    Rename rename;
    int32_t rowsPerSlot = 1;
    OnExisting onExisting = OnExisting::Keep;
    Naming naming = Naming::Never;
};

// Row appears in no argument and has to be named, as in MakeRule<typRm>; the other types are
// deduced. The three options keep their defaults until the caller sets them.
template <class Row, class InSlot, class Make, class Keys, class Mark, class Rename>
SlotRule<Row, InSlot, Make, Keys, Mark, Rename> MakeRule(InSlot inSlot, Make make, Keys keys,
                                                         Mark mark, Rename rename) {
    return {inSlot, make, keys, mark, rename};
}

auto NoRename = [](auto&, int16_t) {};
// Once marked, a row no longer matches its slot's or RM's test, so later passes in the same call
// leave it alone.
auto MarkKz = [](auto& row) { row.KZId = kKzMarker; };
auto MarkSf = [](auto& row) { row.SFId = kSfMarker; };
auto SfSlotKeys = [](const auto& row) { return std::tuple{row.SFId, row.SFSlotNo}; };
auto RmKeys = [](const typRm& r) { return std::tuple{r.KZId, r.KZSlotNo, r.RMNo}; };
auto RmSwKeys = [](const typRmSw& r) { return std::tuple{r.KZId, r.KZSlotNo, r.RMNo, r.SWNo}; };
auto ZoneKeys = [](const typOutZone& z) { return std::tuple{z.SFId, z.SFSlotNo, z.SSNo}; };

// Captures by value, since the returned test outlives this function's parameters. The generic row
// type lets it serve every record with SFId and SFSlotNo.
auto InSfSlot(int32_t SFId, int32_t SFSlotNo) {
    return [=](const auto& row) { return row.SFId == SFId && row.SFSlotNo == SFSlotNo; };
}

// The SF-side one-slot routines: rows keyed by SFId and SFSlotNo, each new row made by the
// record's initialiser, the slot's keys and extra(row, i) for the i-th new row of the slot.
struct SfRule {
    // Callers use designated initialisers, which must follow the order of these fields.
    int32_t rowsPerSlot = 1;
    OnExisting onExisting = OnExisting::Keep;
    Naming naming = Naming::Never;
};

template <class Row, class Init, class Extra, class Rename>
void UpdSfRows(const char* procName, std::vector<Row>& rows, int16_t& count, int16_t mode,
               int32_t SFId, int32_t SFSlotNo, Init init, Extra extra, Rename rename, SfRule rule) {
    gsb_Guard(procName, [&] {
        auto slotRule = MakeRule<Row>(
            InSfSlot(SFId, SFSlotNo),
            [&](Row& r, int32_t i) {
                // The initialiser runs first so that the keys and the extra values written after
                // it stand.
                init(r);
                r.SFId = SFId;
                r.SFSlotNo = SFSlotNo;
                extra(r, i);
            },
            SfSlotKeys, MarkSf, rename);
        slotRule.rowsPerSlot = rule.rowsPerSlot;
        slotRule.onExisting = rule.onExisting;
        slotRule.naming = rule.naming;
        UpdSlot(rows, count, mode, slotRule);
    });
}

// A slot's 16 terminals (control inputs or outputs), numbered 1 to 16.
template <class Row, class Init>
void UpdTerminals(const char* procName, std::vector<Row>& rows, int16_t& count, int16_t mode,
                  int32_t KZId, int32_t SFId, int32_t SFSlotNo, Init init) {
    // Rows are found by SFId and SFSlotNo alone. KZId is only written into new rows: with existing
    // terminals, mode 1 keeps them with the KZId they have, and a removal ignores it.
    UpdSfRows(
        procName, rows, count, mode, SFId, SFSlotNo, init,
        [&](Row& r, int32_t i) {
            r.KZId = KZId;
            r.TermNo = i + 1;
        },
        NoRename, SfRule{.rowsPerSlot = kModuleTerminals});
}

// Keys of one RM: after the rows are marked, renumbered or appended, sort, cut and renew the
// names (when rows were added, or when rows were removed and some remain).
void FinishKeys(std::vector<typRmSw>& rows, int16_t& count, int32_t marked, bool added) {
    // After an add the names are renewed at once; after a removal only once the cut is done, so
    // that the dropped rows take no part. A removal that marked nothing leaves the names as they
    // are.
    if (added) {
        gsb_SetDefRMSWNm(rows, count);
    }
    gsb_ExchangeSort(rows, count, RmSwKeys);
    gsb_CutMarked(rows, count, marked);
    if (marked > 0 && count > 0) {
        gsb_SetDefRMSWNm(rows, count);
    }
}

// Appends ten keys numbered from firstSw, so firstSw 16 gives 16 to 25. It does not look for
// existing keys with these numbers; the caller must have made room.
void AddKeys(std::vector<typRmSw>& rows, int16_t& count, int32_t KZId, int32_t KZSlotNo,
             int32_t RMNo, int32_t firstSw) {
    gsb_GrowList(rows, count, kExpansionKeys, [&](typRmSw& r, int32_t i) {
        gsb_InitRMSW(r);
        r.KZId = KZId;
        r.KZSlotNo = KZSlotNo;
        r.RMNo = RMNo;
        r.SWNo = firstSw + i;
    });
}

auto OfRm(int32_t KZId, int32_t KZSlotNo, int32_t RMNo) {
    return [=](const typRmSw& r) {
        return r.KZId == KZId && r.KZSlotNo == KZSlotNo && r.RMNo == RMNo;
    };
}

// Visits rows first, first + step, ... (upward) or the same positions from the top down and
// tells whether any of them has the key's unit and slot.
template <class Row, class Same>
int16_t Exists(const char* procName, const std::vector<Row>& rows, int16_t count, int16_t dir,
               int32_t step, Same same) {
    // With step 16 and 32 rows, upward reads positions 0 and 16, downward 16 and 0. The two agree
    // only when the count is a multiple of the step: 40 rows give 0 and 16 upward but 24 and 8
    // downward. A list shorter than one step is not read at all and gives 0.
    return gfn_Guard(procName, int16_t{0}, [&]() -> int16_t {
        const int32_t n = gfn_ScanCount(count);
        if (dir != 0) {
            for (int32_t i = 0; i <= n - step; i += step) {
                if (same(gfn_At(rows, i))) {
                    return -1;
                }
            }
        } else {
            for (int32_t i = n - step; i >= 0; i -= step) {
                if (same(gfn_At(rows, i))) {
                    return -1;
                }
            }
        }
        return 0;
    });
}

}  // namespace

// The slot test ignores RMNo: any RM in the slot counts as existing and is kept in mode 1, and a
// removal takes all RMs of the slot. A new row is always RM 1.
void gsb_UpdRM(std::vector<typRm>& rows, int16_t mode, int32_t KZId, int32_t KZSlotNo,
               int32_t /*unused*/, int16_t& count) {
    gsb_Guard("gsb_UpdRM", [&] {
        auto rule = MakeRule<typRm>(
            [&](const typRm& r) { return r.KZId == KZId && r.KZSlotNo == KZSlotNo; },
            [&](typRm& r, int32_t) {
                gsb_InitRM(r);
                r.KZId = KZId;
                r.KZSlotNo = KZSlotNo;
                r.RMNo = 1;
            },
            RmKeys, MarkKz, gsb_SetDefRMNm);
        rule.naming = Naming::EveryMode;
        UpdSlot(rows, count, mode, rule);
    });
}

// Mode 1 on a slot that has a source puts that row back to its initial values and renews the
// names.
void gsb_UpdMusic(std::vector<typMusic>& rows, int16_t& count, int16_t mode, int32_t KZId,
                  int32_t KZSlotNo) {
    gsb_Guard("gsb_UpdMusic", [&] {
        // A source is named by its slot, not its position, so removing one renames nothing.
        auto rule = MakeRule<typMusic>(
            [&](const typMusic& r) { return r.KZId == KZId && r.KZSlotNo == KZSlotNo; },
            [&](typMusic& r, int32_t) {
                gsb_InitMusic(r);
                r.KZId = KZId;
                r.KZSlotNo = KZSlotNo;
            },
            [](const typMusic& r) {
                return std::tuple{r.KZId, r.KZSlotNo};
            },
            MarkKz, gsb_SetDefMusicNm);
        rule.onExisting = OnExisting::Reset;
        rule.naming = Naming::AddOnly;
        UpdSlot(rows, count, mode, rule);
    });
}

// Mode 1 on an existing amplifier initialises the whole row before setting StandbyFlg, so it
// cannot be used to change the flag alone and keep the other settings.
void gsb_UpdAmp(std::vector<typAmp>& rows, int16_t& count, int16_t mode, int32_t SFId,
                int32_t SFSlotNo, int32_t StandbyFlg) {
    UpdSfRows(
        "gsb_UpdAmp", rows, count, mode, SFId, SFSlotNo, gsb_InitAmp,
        [&](typAmp& r, int32_t) { r.StandbyFlg = StandbyFlg; }, gsb_SetDefAmpNm,
        SfRule{.onExisting = OnExisting::Reset, .naming = Naming::EveryMode});
}

// SSNum set here is what gsb_UpdOutZoneChg later reads as the old zone count, so the zones must be
// brought to the new count before this is called.
void gsb_UpdSS(std::vector<typSS>& rows, int16_t& count, int16_t mode, int32_t SFId,
               int32_t SFSlotNo, int32_t zoneCount) {
    UpdSfRows(
        "gsb_UpdSS", rows, count, mode, SFId, SFSlotNo, gsb_InitSS,
        [&](typSS& r, int32_t) { r.SSNum = zoneCount; }, NoRename,
        SfRule{.onExisting = OnExisting::Reset});
}

// An existing row is kept untouched in mode 1, unlike an amplifier's or an SS module's, which is
// reset.
void gsb_UpdWatari(std::vector<typWatari>& rows, int16_t& count, int16_t mode, int32_t SFId,
                   int32_t SFSlotNo) {
    UpdSfRows(
        "gsb_UpdWatari", rows, count, mode, SFId, SFSlotNo, gsb_InitWatari,
        [](typWatari&, int32_t) {}, NoRename, SfRule{});
}

void gsb_UpdCIn(std::vector<typCIn>& rows, int16_t& count, int16_t mode, int32_t KZId, int32_t SFId,
                int32_t SFSlotNo) {
    UpdTerminals("gsb_UpdCIn", rows, count, mode, KZId, SFId, SFSlotNo, gsb_InitCIn);
}

void gsb_UpdCOut(std::vector<typCOut>& rows, int16_t& count, int16_t mode, int32_t KZId,
                 int32_t SFId, int32_t SFSlotNo) {
    UpdTerminals("gsb_UpdCOut", rows, count, mode, KZId, SFId, SFSlotNo, gsb_InitCOut);
}

void gsb_UpdRMSWExp(std::vector<typRmSw>& rows, int16_t mode, int32_t KZId, int32_t KZSlotNo,
                    int32_t RMNo, int16_t& count) {
    gsb_Guard("gsb_UpdRMSWExp", [&] {
        // Taken before AddKeys changes count. It is the length of the whole list, so it equals the
        // RM's highest key number only when the list holds that one RM, numbered from 1 without
        // gaps.
        const int32_t n = count;
        if (mode == 1) {
            // With 15 keys in the list the new ones become 16 to 25.
            AddKeys(rows, count, KZId, KZSlotNo, RMNo, n + 1);
            FinishKeys(rows, count, 0, true);
            return;
        }
        const auto ofRm = OfRm(KZId, KZSlotNo, RMNo);
        // Takes the last ten numbers: with 25 keys, those above 15, that is 16 to 25.
        const int32_t marked = gfn_MarkRows(
            rows, count, [&](const typRmSw& r) { return ofRm(r) && r.SWNo > n - kExpansionKeys; },
            MarkKz);
        FinishKeys(rows, count, marked, false);
    });
}

void gsb_UpdRMSWDev(std::vector<typRmSw>& rows, int16_t mode, int32_t KZId, int32_t KZSlotNo,
                    int32_t RMNo, int16_t& count) {
    gsb_Guard("gsb_UpdRMSWDev", [&] {
        const auto ofRm = OfRm(KZId, KZSlotNo, RMNo);
        // The main unit's keys 6 to 15 of the 15-key model come and go; the expansion keys
        // behind them move by ten and keep their settings.
        if (mode == 1) {
            // The shift must come before the add, or the new keys would be moved too. With one
            // expansion unit on the 5-key model, its keys 6 to 15 become 16 to 25 and the new main
            // keys fill 6 to 15. Nothing checks whether the main unit has those keys already, so a
            // second mode 1 call would shift and add again.
            gfn_MarkRows(
                rows, count, [&](const typRmSw& r) { return ofRm(r) && r.SWNo > kFewKeys; },
                [](typRmSw& r) { r.SWNo += kExpansionKeys; });
            AddKeys(rows, count, KZId, KZSlotNo, RMNo, kFewKeys + 1);
            FinishKeys(rows, count, 0, true);
            return;
        }
        // Marking comes before the shift down: in the other order the expansion keys moved to 6 to
        // 15 would be marked and lost with the main unit's.
        const int32_t marked = gfn_MarkRows(
            rows, count,
            [&](const typRmSw& r) {
                return ofRm(r) && r.SWNo > kFewKeys && r.SWNo <= kFewKeys + kExpansionKeys;
            },
            MarkKz);
        // Keys 16 to 25 become 6 to 15 again, closing the gap the marked keys leave.
        gfn_MarkRows(
            rows, count,
            [&](const typRmSw& r) { return ofRm(r) && r.SWNo > kFewKeys + kExpansionKeys; },
            [](typRmSw& r) { r.SWNo -= kExpansionKeys; });
        FinishKeys(rows, count, marked, false);
    });
}

// Does not use UpdSlot, because a slot that already has zones is neither kept nor reset but
// brought to zoneCount. For a removal zoneCount is not used and all zones of the slot go.
void gsb_UpdOutZone(std::vector<typOutZone>& zones, int16_t& count, int16_t mode, int32_t SFId,
                    int32_t SFSlotNo, int32_t zoneCount, const std::vector<typSS>& ss,
                    int16_t ssCount, const std::vector<typAmp>& amps, int16_t ampCount) {
    gsb_Guard("gsb_UpdOutZone", [&] {
        const auto inSlot = InSfSlot(SFId, SFSlotNo);
        int32_t marked = 0;
        if (mode == 1) {
            if (fn_FindRow(zones, count, inSlot) >= 0) {
                gsb_UpdOutZoneChg(zones, count, SFId, SFSlotNo, zoneCount, ss, ssCount, amps,
                                  ampCount);
                return;
            }
            gsb_GrowList(zones, count, zoneCount, [&](typOutZone& z, int32_t i) {
                gsb_InitOutZone(z);
                z.SFId = SFId;
                z.SFSlotNo = SFSlotNo;
                z.SSNo = i + 1;
            });
        } else {
            marked = gfn_MarkRows(zones, count, inSlot, MarkSf);
        }
        gsb_ExchangeSort(zones, count, ZoneKeys);
        gsb_CutMarked(zones, count, marked);
        gsb_SetDefOutZoneNm(zones, count, amps, ampCount);
    });
}

// Zones are added or removed at the end of the slot's numbering, so the remaining ones keep their
// SSNo and settings. If the SS row already held newCount, the counts would compare equal and no
// zone would be added or removed.
void gsb_UpdOutZoneChg(std::vector<typOutZone>& zones, int16_t& count, int32_t SFId,
                       int32_t SFSlotNo, int32_t newCount, const std::vector<typSS>& ss,
                       int16_t ssCount, const std::vector<typAmp>& amps, int16_t ampCount) {
    gsb_Guard("gsb_UpdOutZoneChg", [&] {
        const auto inSlot = InSfSlot(SFId, SFSlotNo);
        // The old count is the slot's SS row's; a slot without an SS row in the list (which
        // callers should not pass) is taken at the zones it has, never at another slot's.
        const int16_t at = gfn_GetSSIdx(ss, ssCount, SFId, SFSlotNo, -1);
        const int32_t oldCount = at >= 0 ? ss[at].SSNum : fn_CountRows(zones, count, inSlot);
        int32_t marked = 0;
        // The names are renewed even without a change in count, since they are set with the
        // amplifier list, which may have changed.
        if (oldCount == newCount) {
            gsb_SetDefOutZoneNm(zones, count, amps, ampCount);
            return;
        }
        // From 6 zones to 4, the zones with SSNo 5 and 6 are marked; a newCount of 0 marks all of
        // the slot's zones.
        if (oldCount > newCount) {
            marked = gfn_MarkRows(
                zones, count, [&](const typOutZone& z) { return inSlot(z) && z.SSNo > newCount; },
                MarkSf);
        } else {
            // From 4 zones to 6, two rows are added with SSNo 5 and 6.
            gsb_GrowList(zones, count, gfn_Int16(newCount - oldCount),
                         [&](typOutZone& z, int32_t i) {
                             gsb_InitOutZone(z);
                             z.SFId = SFId;
                             z.SFSlotNo = SFSlotNo;
                             z.SSNo = oldCount + 1 + i;
                         });
        }
        gsb_ExchangeSort(zones, count, ZoneKeys);
        gsb_CutMarked(zones, count, marked);
        gsb_SetDefOutZoneNm(zones, count, amps, ampCount);
    });
}

void gsb_SortRm(std::vector<typRm>& rows, int16_t count) {
    gsb_ExchangeSort(rows, count, RmKeys);
}

int16_t gfn_GetExistRm(const typRm& key, const std::vector<typRm>& rows, int16_t count,
                       int16_t dir) {
    return Exists("gfn_GetExistRm", rows, count, dir, 1,
                  [&](const typRm& r) { return r.KZId == key.KZId && r.KZSlotNo == key.KZSlotNo; });
}

int16_t gfn_GetExistAmp(const typAmp& key, const std::vector<typAmp>& rows, int16_t count,
                        int16_t dir) {
    return Exists("gfn_GetExistAmp", rows, count, dir, 1, InSfSlot(key.SFId, key.SFSlotNo));
}

// Stepping by 16 relies on the list holding whole blocks sorted by slot, as gsb_UpdCOut adds and
// removes them; a slot with fewer rows would put later blocks out of step.
int16_t gfn_GetExistCout(const typCOut& key, const std::vector<typCOut>& rows, int16_t count,
                         int16_t dir) {
    return Exists("gfn_GetExistCout", rows, count, dir, kModuleTerminals,
                  InSfSlot(key.SFId, key.SFSlotNo));
}

// Tests every row, so unlike the control output search it does not depend on the list being in
// blocks of 16.
int16_t gfn_GetExistCin(const typCIn& key, const std::vector<typCIn>& rows, int16_t count,
                        int16_t dir) {
    return Exists("gfn_GetExistCin", rows, count, dir, 1, InSfSlot(key.SFId, key.SFSlotNo));
}
