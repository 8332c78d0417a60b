// Selection, removal, sorting and the smaller lookups of the diagram lists.
#include <algorithm>
#include <tuple>

#include "diagram/DgmLists.h"
#include "shell/ShellGlobals.h"

namespace {
// Returns a position in Dtl, not a control index, and -1 when no element holds ctlIdx. The scan
// ends at Cnt, so Cnt has to match the size of Dtl.
template <class Mng>
int16_t PosOf(const Mng& list, int16_t ctlIdx) {
    for (int16_t i = 0; i < list.Cnt; ++i) {
        if (list.Dtl[static_cast<std::size_t>(i)].CtlIdx == ctlIdx) {
            return i;
        }
    }
    return -1;
}

// Finds the lowest unused control index within 1 to Cnt. Indexes 1, 2, 4 give 3; indexes 1, 2, 3
// have no gap and give 0, which means that the next free index is Cnt + 1.
template <class Mng>
int16_t GapIndex(const Mng& list) {
    for (int16_t i = 1; i <= list.Cnt; ++i) {
        if (PosOf(list, i) < 0) {
            return i;
        }
    }
    return 0;
}

// Removes the unit's elements, keeping the order of the rest.
template <class Mng>
void RemoveUnit(Mng& list, int32_t unit) {
    std::erase_if(list.Dtl, [unit](const auto& e) { return e.Key1 == unit; });
    // The loops here are bounded by Cnt, so it must follow each change to Dtl.
    list.Cnt = static_cast<int16_t>(list.Dtl.size());
}

// Walks from the end until it meets unit, collecting the ids behind it, then sorts them upwards.
// With units 1, 2, 3, 4 and unit 2 it gathers 4, 3 and returns 3, 4. A unit that isn't in the list
// never stops the walk, so all ids come back. An id is repeated if its unit has several elements.
template <class Mng>
int16_t FollowIds(const Mng& list, int32_t unit, std::vector<int32_t>& ids) {
    ids.clear();
    for (int16_t i = static_cast<int16_t>(list.Cnt - 1); i >= 0; --i) {
        const int32_t id = list.Dtl[static_cast<std::size_t>(i)].Key1;
        if (id == unit) {
            break;
        }
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return static_cast<int16_t>(ids.size());
}

// The first hit from the back is the unit's last element, and the answer is whether it closes the
// list. An empty list or an absent unit gives false.
template <class Mng>
bool ChkLast(const Mng& list, int32_t unit) {
    for (int16_t i = static_cast<int16_t>(list.Cnt - 1); i >= 0; --i) {
        if (list.Dtl[static_cast<std::size_t>(i)].Key1 == unit) {
            return i == list.Cnt - 1;
        }
    }
    return false;
}
}  // namespace

void gsb_SetKZCurSelect(const typKzMng& list, int16_t ctlIdx) {
    // Set before the lookup, so it changes even when ctlIdx is not in the list; the other
    // selection values then keep what they held.
    g_CurCtlIdx = ctlIdx;
    const int16_t i = PosOf(list, ctlIdx);
    if (i < 0) {
        return;
    }
    const typKzDtl& e = list.Dtl[static_cast<std::size_t>(i)];
    g_CurKzId = e.Key1;
    g_CurKzSlot = e.Key2;
    g_CurRmNo = e.Key3;
    g_CurRmDevice = e.Key4;
    g_CmdBtnIdx = e.Key5;
}

// The keys are laid out differently from the KZ list: the button function sits in Key6 instead of
// Key5, and Key3 holds the related KZ unit.
void gsb_SetSFCurSelect(const typSfMng& list, int16_t ctlIdx) {
    g_CurCtlIdx = ctlIdx;
    const int16_t i = PosOf(list, ctlIdx);
    if (i < 0) {
        return;
    }
    const typSfDtl& e = list.Dtl[static_cast<std::size_t>(i)];
    g_CurSfId = e.Key1;
    g_CurSfSlot = e.Key2;
    g_CurKzId = e.Key3;
    g_CmdBtnIdx = e.Key6;
    g_CurSfKey = {e.Key4, e.Key5};
    g_CurSfFlag = e.Key7;
}

// With renumber, the ids behind the removed unit close the gap: removing 2 from 1, 2, 3 leaves 1,
// 2. Control indexes stay as they are, so the remaining elements still point at their loaded
// controls.
void gsb_UpdKZMng(typKzMng& list, int32_t KZId, bool renumber) {
    RemoveUnit(list, KZId);
    if (renumber) {
        for (typKzDtl& e : list.Dtl) {
            if (e.Key1 > KZId) {
                --e.Key1;
            }
        }
    }
}

void gsb_UpdSFMng(typSfMng& list, int32_t SFId, bool renumber, bool renumberKZ) {
    RemoveUnit(list, SFId);
    if (renumber) {
        for (typSfDtl& e : list.Dtl) {
            if (e.Key1 > SFId) {
                --e.Key1;
                // The KZ id drops along with the SF id, and just for elements behind the removed
                // unit: removing SF unit 2 turns SF 3 on KZ 3 into SF 2 on KZ 2.
                if (renumberKZ) {
                    --e.Key3;
                }
            }
        }
    }
}

void gsb_SortKZMng(typKzMng& list) {
    std::stable_sort(list.Dtl.begin(), list.Dtl.end(), [](const typKzDtl& a, const typKzDtl& b) {
        return std::tie(a.Key1, a.Key2, a.Key3) < std::tie(b.Key1, b.Key2, b.Key3);
    });
}

void gsb_SortSFMng(typSfMng& list, int16_t threeKeys) {
    std::stable_sort(list.Dtl.begin(), list.Dtl.end(),
                     [threeKeys](const typSfDtl& a, const typSfDtl& b) {
                         // With threeKeys at 0 both sides compare as 0, so elements of the same
                         // unit and slot tie and the stable sort keeps their order. Named locals
                         // are needed because std::tie binds to references.
                         const int32_t a7 = threeKeys != 0 ? a.Key7 : 0;
                         const int32_t b7 = threeKeys != 0 ? b.Key7 : 0;
                         return std::tie(a.Key1, a.Key2, a7) < std::tie(b.Key1, b.Key2, b7);
                     });
}

int16_t gfn_GetKZGapIndex(const typKzMng& list) {
    return GapIndex(list);
}
int16_t gfn_GetSFGapIndex(const typSfMng& list) {
    return GapIndex(list);
}

// An unknown control index gives 0, the same answer as for the first element, so callers can't
// tell the two apart.
int16_t gfn_GetKZMngIdx(const typKzMng& list, int16_t ctlIdx) {
    return std::max<int16_t>(PosOf(list, ctlIdx), 0);
}
int16_t gfn_GetSFMngIdx(const typSfMng& list, int16_t ctlIdx) {
    return std::max<int16_t>(PosOf(list, ctlIdx), 0);
}

int16_t gfn_GetSFMngIdxEX(const typSfMng& list, int32_t SFId, int32_t key2, int32_t key6) {
    for (int16_t i = 0; i < list.Cnt; ++i) {
        const typSfDtl& e = list.Dtl[static_cast<std::size_t>(i)];
        if (e.Key1 == SFId && e.Key2 == key2 && e.Key6 == key6) {
            return i;
        }
    }
    return 0;
}

int16_t gfn_GetFollowKZId(int32_t KZId, std::vector<int32_t>& ids) {
    return FollowIds(g_KzMng, KZId, ids);
}
int16_t gfn_GetFollowSFId(int32_t SFId, std::vector<int32_t>& ids) {
    return FollowIds(g_SfMng, SFId, ids);
}

bool gfn_ChkLastKZMng(const typKzMng& list, int32_t KZId) {
    return ChkLast(list, KZId);
}
bool gfn_ChkLastSFMng(const typSfMng& list, int32_t SFId) {
    return ChkLast(list, SFId);
}

// 0 means no match; it can't be mistaken for a control, since the rebuild hands out indexes from 1
// up.
int16_t gfn_GetRMImgIndex(int32_t KZId, int32_t slotNo, int32_t RMNo) {
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == KZId && e.Key2 == slotNo && e.Key3 == RMNo) {
            return e.CtlIdx;
        }
    }
    return 0;
}

// Overwrites the keys and the switch count but leaves the element's own CtlIdx, whatever entry
// holds there. The list isn't sorted again, so changing Key1 to Key3 can leave it out of order
// until gsb_SortKZMng runs.
void gsb_SetRMDtl(int16_t ctlIdx, const typKzDtl& entry) {
    const int16_t i = PosOf(g_RmMng, ctlIdx);
    if (i < 0) {
        return;
    }
    typKzDtl& e = g_RmMng.Dtl[static_cast<std::size_t>(i)];
    e.Key1 = entry.Key1;
    e.Key2 = entry.Key2;
    e.Key3 = entry.Key3;
    e.Key4 = entry.Key4;
    e.Key5 = entry.Key5;
    e.SwCnt = entry.SwCnt;
}

// Device 0 with Unit 0 gives 15, Device 1 with Unit 0 gives 5, and Device 1 with Unit 2 gives 25.
int16_t gfn_GetSWCnt(int32_t Device, int32_t Unit) {
    return static_cast<int16_t>(15 - 10 * Device + 10 * Unit);
}

int16_t gfn_GetSWCntEX(const typKzMng& list, int32_t KZId) {
    int16_t sum = 0;
    for (const typKzDtl& e : list.Dtl) {
        if (e.Key1 == KZId) {
            sum = static_cast<int16_t>(sum + e.SwCnt);
        }
    }
    return sum;
}

// Counts elements, not units. The result is a number of SF units for a list with one element per
// unit, such as g_SfMng.
int16_t gfn_GetSFCnt(const typSfMng& list, int32_t KZId) {
    return static_cast<int16_t>(std::count_if(
        list.Dtl.begin(), list.Dtl.end(), [KZId](const typSfDtl& e) { return e.Key3 == KZId; }));
}

bool gfn_ChkSFLastControl(int32_t kind, int16_t ctlIdx) {
    const typSfMng& list = kind == 1 ? g_SAmpMng : g_AmpMng;
    const int16_t i = PosOf(list, ctlIdx);
    if (i < 0) {
        return false;
    }
    // Comparing with the next element alone works because the list is sorted by unit. The
    // end-of-list test must come first, or i + 1 would run past Dtl.
    return i == list.Cnt - 1 || list.Dtl[static_cast<std::size_t>(i + 1)].Key1 !=
                                    list.Dtl[static_cast<std::size_t>(i)].Key1;
}

// No more than the first ten records are examined, so a match further back doesn't count.
bool gfn_ChkWatari(const std::vector<typSfSlot>& slots, int32_t SFId) {
    for (std::size_t i = 0; i < 10 && i < slots.size(); ++i) {
        if (slots[i].SFId == SFId && slots[i].Module == 8) {
            return true;
        }
    }
    return false;
}
