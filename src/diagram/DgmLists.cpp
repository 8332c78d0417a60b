/*
 * Builds and searches the lists that tie each diagram element, known by its unit, slot and other
 * keys, to the index of its control. Panel and button lists are built whole from the unit tables,
 * with control indexes counted up from 1. Item lists are rebuilt one unit at a time through
 * Rebuild, which leaves the control indexes of other units alone, so their loaded controls stay
 * valid. The panel and button lists have to exist before the zone list, because gsb_BldZoneMng
 * also writes zone numbers into the slot buttons.
 */
#include "diagram/DgmLists.h"

#include <algorithm>
#include <tuple>

#include "data/app/Guard.h"
#include "data/model/Counts.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"

// In each list Dtl holds the elements and Cnt their number. The lookups below loop up to Cnt, so
// code that changes Dtl must bring Cnt into line.
typKzMng g_KzMng;
typKzMng g_KzCmdMng;
typKzMng g_MusicMng;
// This and the next three values are copied from the keys of the chosen element by
// gsb_SetKZCurSelect and gsb_SetSFCurSelect.
int32_t g_CurRmNo = 0;
int32_t g_CurRmDevice = 0;
int32_t g_CurSfFlag = 0;
int32_t g_CmdBtnIdx = 0;
int16_t g_ViewOpen = 0;

namespace {
// The two element types keep the button function in different keys. These overloads hide that, so
// CmdIndex can serve both lists.
int32_t Func(const typKzDtl& e) {
    return e.Key5;
}
int32_t Func(const typSfDtl& e) {
    return e.Key6;
}

// Returns the control of the unit's first element, or 0 if it has none. Since indexes are handed
// out from 1, 0 is free to mean not found.
template <class Mng>
int16_t PicIndex(const Mng& list, int32_t unit) {
    for (int16_t i = 0; i < list.Cnt; ++i) {
        if (list.Dtl[static_cast<std::size_t>(i)].Key1 == unit) {
            return list.Dtl[static_cast<std::size_t>(i)].CtlIdx;
        }
    }
    return 0;
}

// All three values must match, and buttons that don't belong to a slot are stored under slot 1. To
// find the KZ button with function 5, the caller has to pass slot 1.
template <class Mng>
int16_t CmdIndex(const Mng& list, int32_t unit, int32_t slot, int32_t func) {
    for (int16_t i = 0; i < list.Cnt; ++i) {
        const auto& e = list.Dtl[static_cast<std::size_t>(i)];
        if (e.Key1 == unit && e.Key2 == slot && Func(e) == func) {
            return e.CtlIdx;
        }
    }
    return 0;
}

// Unit 0 means the whole list. For an absent unit the result is 0 and first keeps the caller's
// value, so check the count before using first. Reading first and count as one run relies on the
// list being sorted by unit.
template <class Mng>
int16_t MngCnt(const Mng& list, int32_t unit, int16_t& first) {
    if (unit == 0) {
        first = 0;
        return list.Cnt;
    }
    int16_t n = 0;
    for (int16_t i = 0; i < list.Cnt; ++i) {
        if (list.Dtl[static_cast<std::size_t>(i)].Key1 == unit) {
            if (n == 0) {
                first = i;
            }
            ++n;
        }
    }
    return n;
}

template <class Mng>
int16_t SetIndex(const Mng& list, int32_t unit, std::vector<int16_t>& indexes, bool zeroIsAll) {
    std::vector<int16_t> found;
    for (int16_t i = 0; i < list.Cnt; ++i) {
        const auto& e = list.Dtl[static_cast<std::size_t>(i)];
        if ((zeroIsAll && unit == 0) || e.Key1 == unit) {
            found.push_back(e.CtlIdx);
        }
    }
    const auto n = static_cast<int16_t>(found.size());
    // When nothing is found the caller's vector keeps its old content, so callers must loop to the
    // returned count and not to the vector's size.
    if (n > 0) {
        indexes = std::move(found);
    }
    return n;
}

// Replaces the unit's elements of list by fresh ones, each with the lowest control index of 1
// or more that no other element holds, and sorts the list by less.
template <class Mng, class Elem, class Less>
void Rebuild(Mng& list, int32_t unit, std::vector<Elem> fresh, Less less,
             std::vector<int16_t>& indexes, int16_t& n) {
    // The unit's old elements leave before the used indexes are collected, which frees their
    // control indexes for the fresh ones.
    std::erase_if(list.Dtl, [unit](const Elem& e) { return e.Key1 == unit; });
    // Slot 0 is marked as used from the start, so no element is given index 0. A negative index is
    // counted as 0 below and blocks nothing else.
    std::vector<bool> used(1, true);
    for (const Elem& e : list.Dtl) {
        const auto i = static_cast<std::size_t>(std::max<int16_t>(e.CtlIdx, 0));
        if (i >= used.size()) {
            used.resize(i + 1, false);
        }
        used[i] = true;
    }
    indexes.clear();
    int16_t next = 1;
    for (Elem& e : fresh) {
        // Indexes past the end of used are free, so the search ends there at the latest. If other
        // units hold 1, 2 and 5, three fresh elements get 3, 4 and 6.
        while (static_cast<std::size_t>(next) < used.size() &&
               used[static_cast<std::size_t>(next)]) {
            ++next;
        }
        e.CtlIdx = next;
        // indexes follows the order of fresh, not the sorted order of the list. The item builders
        // depend on this when they pair indexes[i] with the i-th row.
        indexes.push_back(next);
        ++next;
        list.Dtl.push_back(e);
    }
    // Sorting comes after the indexes are assigned and moves whole elements, so each keeps its
    // control.
    std::stable_sort(list.Dtl.begin(), list.Dtl.end(), less);
    list.Cnt = static_cast<int16_t>(list.Dtl.size());
    // n counts the unit's new elements, not the whole list. The elements were copied into Dtl, so
    // fresh still has its full size here.
    n = list.Cnt == 0 ? 0 : static_cast<int16_t>(fresh.size());
}

// Elements with the same unit and slot compare as equal, and the stable sort then leaves them in
// the order they were added.
bool SfLess(const typSfDtl& a, const typSfDtl& b) {
    return std::tie(a.Key1, a.Key2) < std::tie(b.Key1, b.Key2);
}

// Starts from the defaults of gsb_InitSFDtl, then sets the first five keys; Key3 is the KZ unit
// related to SFId. The control index is left to the caller or to Rebuild.
typSfDtl SfElem(int32_t SFId, int32_t slot, int32_t k4, int32_t k5) {
    typSfDtl e;
    gsb_InitSFDtl(e);
    e.Key1 = SFId;
    e.Key2 = slot;
    e.Key3 = gfn_GetRelationKZID(SFId);
    e.Key4 = k4;
    e.Key5 = k5;
    return e;
}

// Rebuilds SFId's elements of list from the rows that select picks (it hands back their
// indexes in row order, as the model's counts do), one element per row made by make.
template <class Row, class Select, class Make>
void BuildSf(typSfMng& list, const std::vector<Row>& rows, int16_t count, int32_t SFId,
             Select select, Make make, std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos,
             int16_t& n, bool (*less)(const typSfDtl&, const typSfDtl&) = SfLess) {
    // fresh is filled in the order of rowPos, so after Rebuild indexes[i] and rowPos[i] speak of
    // the same element. Callers need both: one for the control, the other for the row with its
    // name.
    select(rows, count, SFId, rowPos);
    std::vector<typSfDtl> fresh;
    for (const int16_t i : rowPos) {
        fresh.push_back(make(rows[static_cast<std::size_t>(i)]));
    }
    Rebuild(list, SFId, std::move(fresh), less, indexes, n);
}

// The model's count of the amplifiers of one kind (1 standby, 0 ordinary) as a selection.
auto AmpsOf(int32_t flag) {
    // flag is captured by value because the lambda is used after this function has returned.
    return [flag](const std::vector<typAmp>& rows, int16_t count, int32_t SFId,
                  std::vector<int16_t>& idx) { gfn_GetAmpCnt(rows, count, SFId, flag, idx); };
}
}  // namespace

void gsb_InitKZMng(typKzMng& list) {
    list.Cnt = 0;
    list.Dtl.clear();
}

int16_t gfn_GetKZPicIndex(const typKzMng& list, int32_t KZId) {
    return PicIndex(list, KZId);
}
int16_t gfn_GetKZCmdIndex(const typKzMng& list, int32_t KZId, int32_t slot, int32_t func) {
    return CmdIndex(list, KZId, slot, func);
}
int16_t gfn_GetKZMngCnt(const typKzMng& list, int32_t KZId, int16_t& first) {
    return MngCnt(list, KZId, first);
}
// For KZ lists unit 0 selects the elements of every unit.
int16_t gfn_SetKZIndex(const typKzMng& list, int32_t KZId, std::vector<int16_t>& indexes) {
    return SetIndex(list, KZId, indexes, true);
}
int16_t gfn_GetSFPicIndex(const typSfMng& list, int32_t SFId) {
    return PicIndex(list, SFId);
}
int16_t gfn_GetSFCmdIndex(const typSfMng& list, int32_t SFId, int32_t slot, int32_t func) {
    return CmdIndex(list, SFId, slot, func);
}
int16_t gfn_GetSFMngCnt(const typSfMng& list, int32_t SFId, int16_t& first) {
    return MngCnt(list, SFId, first);
}
// Here 0 has no special meaning, unlike in gfn_SetKZIndex.
int16_t gfn_SetSFIndex(const typSfMng& list, int32_t SFId, std::vector<int16_t>& indexes) {
    return SetIndex(list, SFId, indexes, false);
}

// Empties four lists but refills just the panels and buttons. The RM and music lists stay empty
// until gsb_BldRMMng and gsb_BldMusicMng run for each unit.
void gsb_BldKZMng() {
    gsb_InitKZMng(g_KzMng);
    gsb_InitKZMng(g_KzCmdMng);
    gsb_InitKZMng(g_RmMng);
    gsb_InitKZMng(g_MusicMng);
    for (const typKz& kz : g_KzUnitTbl) {
        typKzDtl panel;
        gsb_InitKZDtl(panel);
        panel.Key1 = kz.KZId;
        // The size before the push plus 1 gives indexes 1, 2, 3 in table order.
        panel.CtlIdx = static_cast<int16_t>(g_KzMng.Dtl.size() + 1);
        g_KzMng.Dtl.push_back(panel);
        for (int b = 0; b < 20; ++b) {
            typKzDtl e;
            gsb_InitKZDtl(e);
            e.Key1 = kz.KZId;
            // Twenty buttons per unit: b = 0 is function 0 on slot 1, b = 1 to 8 are function 1 on
            // slots 1 to 8, and b = 9 to 19 are functions 2 to 12, all on slot 1.
            e.Key2 = (b >= 1 && b <= 8) ? b : 1;
            e.Key5 = b == 0 ? 0 : (b <= 8 ? 1 : b - 7);
            // Indexes run on across units, so the second unit's buttons begin at 21.
            e.CtlIdx = static_cast<int16_t>(g_KzCmdMng.Dtl.size() + 1);
            g_KzCmdMng.Dtl.push_back(e);
        }
    }
    g_KzMng.Cnt = static_cast<int16_t>(g_KzMng.Dtl.size());
    g_KzCmdMng.Cnt = static_cast<int16_t>(g_KzCmdMng.Dtl.size());
}

void gsb_BldSFMng() {
    gsb_InitSFMg();
    for (const typSf& sf : g_SfUnitTbl) {
        // The panel itself belongs to no slot, so its slot key is -1 and a lookup by a real slot
        // number can't hit it.
        typSfDtl panel = SfElem(sf.SFId, -1, -1, -1);
        panel.CtlIdx = static_cast<int16_t>(g_SfMng.Dtl.size() + 1);
        g_SfMng.Dtl.push_back(panel);
        // Eleven buttons per unit: b = 0 is function 0 on slot 1, and b = 1 to 10 are function 1
        // on slots 1 to 10. The second unit's indexes therefore begin at 12.
        for (int b = 0; b <= 10; ++b) {
            typSfDtl e = SfElem(sf.SFId, b == 0 ? 1 : b, -1, -1);
            e.Key6 = b == 0 ? 0 : 1;
            // A slot counts as one zone row until gsb_BldZoneMng finds more.
            e.Key7 = 1;
            e.CtlIdx = static_cast<int16_t>(g_SfCmdMng.Dtl.size() + 1);
            g_SfCmdMng.Dtl.push_back(e);
        }
    }
    g_SfMng.Cnt = static_cast<int16_t>(g_SfMng.Dtl.size());
    g_SfCmdMng.Cnt = static_cast<int16_t>(g_SfCmdMng.Dtl.size());
}

void gsb_BldRMMng(const std::vector<typRm>& rows, int16_t count, int32_t KZId,
                  std::vector<int16_t>& indexes, int16_t& n) {
    std::vector<typKzDtl> fresh;
    // Stops at the smaller of count and the vector's size, so a count that is too large doesn't
    // read past the rows.
    for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < rows.size(); ++i) {
        const typRm& r = rows[static_cast<std::size_t>(i)];
        typKzDtl e;
        gsb_InitKZDtl(e);
        e.Key1 = KZId;
        e.Key2 = r.KZSlotNo;
        e.Key3 = r.RMNo;
        e.Key4 = r.Device;
        e.Key5 = r.Kind;
        e.SwCnt = gfn_GetSWCnt(r.Device, r.Unit);
        fresh.push_back(e);
    }
    // The list ends up ordered by unit, slot and RM number, while indexes stays in row order for
    // gsb_DspRM.
    Rebuild(
        g_RmMng, KZId, std::move(fresh),
        [](const typKzDtl& a, const typKzDtl& b) {
            return std::tie(a.Key1, a.Key2, a.Key3) < std::tie(b.Key1, b.Key2, b.Key3);
        },
        indexes, n);
}

// Like gsb_BldRMMng, but elements are told apart by slot alone. Two sources on one slot keep their
// row order.
void gsb_BldMusicMng(const std::vector<typMusic>& rows, int16_t count, int32_t KZId,
                     std::vector<int16_t>& indexes, int16_t& n) {
    std::vector<typKzDtl> fresh;
    for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < rows.size(); ++i) {
        typKzDtl e;
        gsb_InitKZDtl(e);
        e.Key1 = KZId;
        e.Key2 = rows[static_cast<std::size_t>(i)].KZSlotNo;
        fresh.push_back(e);
    }
    Rebuild(
        g_MusicMng, KZId, std::move(fresh),
        [](const typKzDtl& a, const typKzDtl& b) {
            return std::tie(a.Key1, a.Key2) < std::tie(b.Key1, b.Key2);
        },
        indexes, n);
}

// Takes the rows marked as standby; gsb_BldAmpMng takes the ordinary ones into g_AmpMng. Key4 and
// Key5 carry the row's standby flag and EQ value.
void gsb_BldSAmpMng(const std::vector<typAmp>& rows, int16_t count, int32_t SFId,
                    std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    BuildSf(
        g_SAmpMng, rows, count, SFId, AmpsOf(1),
        [](const typAmp& r) { return SfElem(r.SFId, r.SFSlotNo, r.StandbyFlg, r.EQ); }, indexes,
        rowPos, n);
}

void gsb_BldSAmpMngEX(const std::vector<typSf>& rows, int16_t, int32_t SFId,
                      std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    // Only the first SF-total records are looked at, whatever the caller's count.
    const auto total = static_cast<int16_t>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max<int16_t>(g_KzStatus.SfCnt, 0)), rows.size()));
    // total is never negative and never above rows.size(), so the selection needs no bound check
    // of its own. A picked record becomes an element on slot 1 with standby flag 1 and EQ 0, in
    // the key layout that gsb_BldSAmpMng uses.
    BuildSf(
        g_SAmpMng, rows, total, SFId,
        [](const std::vector<typSf>& sfs, int16_t cnt, int32_t sf, std::vector<int16_t>& idx) {
            idx.clear();
            for (int16_t i = 0; i < cnt; ++i) {
                const typSf& r = sfs[static_cast<std::size_t>(i)];
                if (r.SFId == sf && r.SAmpUse == 1) {
                    idx.push_back(i);
                }
            }
        },
        [](const typSf& r) { return SfElem(r.SFId, 1, 1, 0); }, indexes, rowPos, n);
}

void gsb_BldAmpMng(const std::vector<typAmp>& rows, int16_t count, int32_t SFId,
                   std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    BuildSf(
        g_AmpMng, rows, count, SFId, AmpsOf(0),
        [](const typAmp& r) { return SfElem(r.SFId, r.SFSlotNo, r.StandbyFlg, r.EQ); }, indexes,
        rowPos, n);
}

void gsb_BldZoneMng(const std::vector<typOutZone>& rows, int16_t count, int32_t SFId,
                    std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    BuildSf(
        g_ZoneMng, rows, count, SFId, gfn_GetZoneCnt,
        [](const typOutZone& r) {
            typSfDtl e = SfElem(r.SFId, r.SFSlotNo, -1, -1);
            // SSNo is the third sort key, which puts the zones of one slot in SSNo order.
            e.Key7 = r.SSNo;
            return e;
        },
        indexes, rowPos, n,
        [](const typSfDtl& a, const typSfDtl& b) {
            return std::tie(a.Key1, a.Key2, a.Key7) < std::tie(b.Key1, b.Key2, b.Key7);
        });
    // A slot button carries the number of its zone rows.
    for (typSfDtl& b : g_SfCmdMng.Dtl) {
        // Buttons go back to 1 first, so a slot that has lost its zones doesn't keep an old
        // number.
        if (b.Key1 == SFId) {
            b.Key7 = 1;
        }
    }
    for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < rows.size(); ++i) {
        const typOutZone& z = rows[static_cast<std::size_t>(i)];
        if (z.SFId != SFId) {
            continue;
        }
        for (typSfDtl& b : g_SfCmdMng.Dtl) {
            // Function 1 is required because the function 0 button also sits on slot 1. The last
            // matching row wins: a slot whose rows have SSNo 1, 2, 3 ends at 3, which equals the
            // row count as long as SSNo runs upwards from 1 without gaps.
            if (b.Key1 == SFId && b.Key2 == z.SFSlotNo && b.Key6 == 1) {
                b.Key7 = z.SSNo;
            }
        }
    }
}

void gsb_BldCinMng(const std::vector<typCIn>& rows, int16_t count, int32_t SFId,
                   std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    BuildSf(
        g_CinMng, rows, count, SFId, gfn_GetCinCnt,
        [](const typCIn& r) {
            typSfDtl e = SfElem(r.SFId, r.SFSlotNo, -1, -1);
            // Replaces the related KZ unit set by SfElem, so all control-input blocks are filed
            // under KZ unit 1.
            e.Key3 = 1;
            return e;
        },
        indexes, rowPos, n);
}

void gsb_BldCoutMng(const std::vector<typCOut>& rows, int16_t count, int32_t SFId,
                    std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    BuildSf(
        g_CoutMng, rows, count, SFId, gfn_GetCoutCnt,
        [](const typCOut& r) {
            typSfDtl e = SfElem(r.SFId, r.SFSlotNo, -1, -1);
            // As for the control inputs, the blocks are filed under KZ unit 1 whichever unit the
            // SF unit relates to.
            e.Key3 = 1;
            return e;
        },
        indexes, rowPos, n);
}

void gsb_BldWatariMng(const std::vector<typWatari>& rows, int16_t count, int32_t SFId,
                      std::vector<int16_t>& indexes, std::vector<int16_t>& rowPos, int16_t& n) {
    BuildSf(
        g_WatariMng, rows, count, SFId, gfn_GetWatariCnt,
        [](const typWatari& r) { return SfElem(r.SFId, r.SFSlotNo, -1, -1); }, indexes, rowPos, n);
}

// Fills the lists without loading any control. gsb_BldSFMng must run before the loop, because
// gsb_BldZoneMng writes its zone numbers into the buttons made there; the other way round they
// would be lost with the old buttons.
void gsb_BldUnitZoneLists() {
    gsb_BldKZMng();
    gsb_BldSFMng();
    for (const typSf& sf : g_SfUnitTbl) {
        std::vector<typOutZone> zones;
        const int16_t n = gfn_ReadOutZone(zones, sf.SFId, 220);
        std::vector<int16_t> idx;
        std::vector<int16_t> pos;
        int16_t count = 0;
        // The indexes, row positions and count are needed only for loading controls, so they are
        // dropped here.
        gsb_BldZoneMng(zones, n, sf.SFId, idx, pos, count);
    }
}
