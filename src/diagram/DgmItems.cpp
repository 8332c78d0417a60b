// The item builders: one item kind of one unit at a time.
#include "data/app/Guard.h"
#include "data/model/Counts.h"
#include "data/model/Lookups.h"
#include "data/model/SfModules.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "diagram/DgmAccessors.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmButtons.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "platform/WholeNumber.h"

namespace {
// Overloads on the list type let UnloadUnit be written once for both families. They differ on unit
// 0: the KZ lookup takes it as every unit, while the SF lookup looks for elements whose Key1
// really is 0.
int16_t UnitIndexes(const typKzMng& list, int32_t unit, std::vector<int16_t>& idx) {
    return gfn_SetKZIndex(list, unit, idx);
}
int16_t UnitIndexes(const typSfMng& list, int32_t unit, std::vector<int16_t>& idx) {
    return gfn_SetSFIndex(list, unit, idx);
}

// Unloads the controls of every present element of unit in list.
template <class Mng>
void UnloadUnit(const Mng& list, int32_t unit, const typDgmArrays& arrays) {
    // The control indexes come from the list itself, so this has to run before the unit's elements
    // are rebuilt. Once the rebuild has replaced them, the list no longer tells which controls the
    // old elements held. A unit without elements gives n = 0 and nothing is unloaded.
    std::vector<int16_t> idx;
    const int16_t n = UnitIndexes(list, unit, idx);
    for (int16_t i = 0; i < n; ++i) {
        gsb_UnloadItem(arrays, idx[static_cast<std::size_t>(i)]);
    }
}

// Loads an item and gives its name box (the last windowed control) the flat look and text.
void LoadNamed(const typDgmArrays& arrays, int16_t index, DgmArray& box, const std::string& name) {
    gsb_LoadItem(arrays, index);
    DgmCtl& t = box(index);
    t.Flat = true;
    t.Caption = name;
}

bool SystemMode() {
    return g_SetMode == kModeSystem;
}

// Both ends of the range are counted from the zero-based k, and a block spans 16 numbers. With k =
// 0 the text after the prefix is 1->16, with k = 16 it is 17->32.
std::string CinCaption(const char* prefix, int16_t k) {
    return std::string(prefix) + std::to_string(k + 1) + "->" + std::to_string(k + 16);
}
}  // namespace

// Every row is taken as belonging to KZId, since gsb_BldRMMng stamps that id on each element
// without looking at the row's own unit. The caller must therefore pass the rows of this unit
// alone. One element is made per row and idx keeps row order, which is why idx[i] and rows[i] can
// be read side by side.
void gsb_DspRM(const std::vector<typRm>& rows, int16_t count, int32_t KZId) {
    gsb_Guard("gsb_DspRM", [&] {
        const typDgmArrays arr = gsb_SetRMObject();
        UnloadUnit(g_RmMng, KZId, arr);
        std::vector<int16_t> idx;
        int16_t n = 0;
        gsb_BldRMMng(rows, count, KZId, idx, n);
        for (int16_t i = 0; i < n; ++i) {
            const int16_t c = idx[static_cast<std::size_t>(i)];
            LoadNamed(arr, c, g_MainChild.txtRM, rows[static_cast<std::size_t>(i)].Name);
            // The label shows the place in the row order, starting at 1, and not the row's RMNo.
            g_MainChild.lblRM(c).Caption = std::to_string(i + 1);
        }
        gsb_SetPosRM(g_ZoomFactor, KZId);
        // Unit ids start at 1 and the table at 0, so KZ unit 1 is counted in element 0. An id of 0
        // wraps to a huge index, and at() throws for it as for any id past the end.
        g_KzRmCnt.at(static_cast<std::size_t>(KZId - 1)) = n;
        if (SystemMode()) {
            gsb_SetPriBtnEnabled(KZId);
        }
    });
}

// Works like gsb_DspRM, with the unit's rows matched to idx by position. On top of that each
// source's slot is looked up to choose its picture, and the count n decides whether the unit's
// volume button is enabled.
void gsb_DspMusic(const std::vector<typMusic>& rows, int16_t count, int32_t KZId) {
    gsb_Guard("gsb_DspMusic", [&] {
        const typDgmArrays arr = gsb_SetMusicObject();
        UnloadUnit(g_MusicMng, KZId, arr);
        std::vector<int16_t> idx;
        int16_t n = 0;
        gsb_BldMusicMng(rows, count, KZId, idx, n);
        for (int16_t i = 0; i < n; ++i) {
            const int16_t c = idx[static_cast<std::size_t>(i)];
            const typMusic& row = rows[static_cast<std::size_t>(i)];
            LoadNamed(arr, c, g_MainChild.txtMusic, row.Name);
            // A source on a contact-input slot shows the picture with the contact mark. The
            // picture was loaded once with the window; a missing file leaves the built-in one.
            const int16_t s = gfn_GetKZSlotIdx(g_KzSlotTbl, row.KZId, row.KZSlotNo);
            // The cast makes a negative index huge, so this one comparison turns away both a
            // negative result and one past the end before the table is read.
            if (static_cast<std::size_t>(s) < g_KzSlotTbl.size() &&
                g_KzSlotTbl[static_cast<std::size_t>(s)].Module == 2) {
                g_MainChild.imgMusic(c).Picture = kPicCMusic;
            }
        }
        gsb_SetPosMusic(g_ZoomFactor, KZId);
        g_KzMusicCnt.at(static_cast<std::size_t>(KZId - 1)) = n;
        if (SystemMode()) {
            gsb_SetPriBtnEnabled(KZId);
            // KZ unit 1 keeps this button enabled even without a music source. Any other unit
            // needs at least one: KZ unit 3 with n = 0 has it disabled.
            gsb_SetKzBtnEnabled(KZId, kKzCmdInitVol, KZId == 1 || n != 0);
        }
    });
}

namespace {
// The frame shared by the standby-amplifier and amplifier builders: unload, rebuild the
// unit's elements, load each item with its name, lay the kind out.
template <class Row, class Build, class Name>
void BuildNamedSf(const std::vector<Row>& rows, int16_t count, int32_t SFId, const typSfMng& list,
                  const typDgmArrays& arr, DgmArray& box, Build build, Name name,
                  void (*place)(float, int32_t)) {
    // Old controls go first, while list still holds their indexes; build then replaces those
    // elements.
    UnloadUnit(list, SFId, arr);
    std::vector<int16_t> idx;
    std::vector<int16_t> pos;
    int16_t n = 0;
    build(rows, count, SFId, idx, pos, n);
    for (int16_t i = 0; i < n; ++i) {
        // The rows may cover several SF units, so i can't index them directly. pos[i] is the row
        // behind the i-th new element and idx[i] its control. If rows 0 and 1 belong to SF unit 1
        // and row 2 to SF unit 2, building unit 2 gives pos = {2}, and the first pass reads
        // rows[2].
        LoadNamed(arr, idx[static_cast<std::size_t>(i)], box,
                  name(rows[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])]));
    }
    place(g_ZoomFactor, SFId);
}
}  // namespace

// Takes the standby amplifier from the SF unit records instead of amplifier rows. It fills the
// same g_SAmpMng and the same text boxes as gsb_DspSAmp, so whichever of the two runs last for a
// unit decides what that unit shows.
void gsb_DspSAmpEX(const std::vector<typSf>& rows, int16_t count, int32_t SFId) {
    gsb_Guard("gsb_DspSAmpEX", [&] {
        BuildNamedSf(
            rows, count, SFId, g_SAmpMng, gsb_SetSAmpObject(), g_MainChild.txtSAmp,
            gsb_BldSAmpMngEX, [](const typSf& r) { return r.SAmpName; }, gsb_SetPosSAmpEX);
    });
}

void gsb_DspSAmp(const std::vector<typAmp>& rows, int16_t count, int32_t SFId) {
    gsb_Guard("gsb_DspSAmp", [&] {
        BuildNamedSf(
            rows, count, SFId, g_SAmpMng, gsb_SetSAmpObject(), g_MainChild.txtSAmp, gsb_BldSAmpMng,
            [](const typAmp& r) { return r.Name; }, gsb_SetPosSAmp);
    });
}

// After the build, system mode also refreshes two buttons of KZ unit 1, because what they allow
// depends on the amplifiers of the whole project and not just on SFId.
void gsb_DspAmp(const std::vector<typAmp>& rows, int16_t count, int32_t SFId) {
    gsb_Guard("gsb_DspAmp", [&] {
        BuildNamedSf(
            rows, count, SFId, g_AmpMng, gsb_SetAmpObject(), g_MainChild.txtAmp, gsb_BldAmpMng,
            [](const typAmp& r) { return r.Name; }, gsb_SetPosAmp);
        if (SystemMode()) {
            gsb_SetKzBtnEnabled(1, kKzCmdInitVol, true);
            // The rows hold the amplifiers of every SF unit: EQ needs one ordinary amplifier.
            const bool anyAmp = gfn_GetAmpCntEX(rows, count, 0, 0) > 0;
            // The EQ button is touched when at least one SF unit is related to KZ unit 1; with
            // none it keeps its state. anyAmp is fixed before the loop, so several related units
            // set the same value again.
            for (int16_t i = 0; i < g_SfMng.Cnt; ++i) {
                if (gfn_GetRelationKZID(g_SfMng.Dtl[static_cast<std::size_t>(i)].Key1) == 1) {
                    gsb_SetKzBtnEnabled(1, kKzCmdEq, anyAmp);
                }
            }
        }
    });
}

// Loads the zone names and widens the room of each slot button that has more than one zone row.
// Rows of one slot must follow each other, since a change of slot number is what ends a group; a
// slot that came back later would be treated as a new group.
void gsb_DspOutZone(const std::vector<typOutZone>& rows, int16_t count, int32_t KZId,
                    int32_t SFId) {
    gsb_Guard("gsb_DspOutZone", [&] {
        const typDgmArrays arr = gsb_SetOutZoneObject();
        UnloadUnit(g_ZoneMng, SFId, arr);
        std::vector<int16_t> idx;
        std::vector<int16_t> pos;
        int16_t n = 0;
        gsb_BldZoneMng(rows, count, SFId, idx, pos, n);
        const int16_t panel = gfn_GetSFPicIndex(g_SfMng, SFId);
        gsb_ResetSFBase(KZId, SFId);
        // Starting at 0 sends the first row down the path of a new slot, provided slot numbers
        // start at 1. stretch is still 0 there, so no button is stretched.
        int32_t prevSlot = 0;
        int16_t stretch = 0;
        int16_t button = 0;
        for (int16_t i = 0; i < n; ++i) {
            const typOutZone& row =
                rows[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])];
            if (row.SFSlotNo == prevSlot) {
                // A slot's first row adds nothing, and each further row adds 585 times the zoom.
                // At zoom 1, three rows in slot 2 followed by one in slot 3 bring stretch to 585,
                // then 1170, and the slot 3 row hands 1170 to slot 2's button.
                stretch = gfn_CInt(585.0 * g_ZoomFactor + stretch);
            } else if (stretch > 0) {
                gsb_SetSFBase(panel, button, KZId, SFId, stretch);
                stretch = 0;
            }
            prevSlot = row.SFSlotNo;
            // Has to stay below the stretching above, which still needs the button of the previous
            // slot.
            button = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, row.SFSlotNo, 1);
            LoadNamed(arr, idx[static_cast<std::size_t>(i)], g_MainChild.txtZone, row.Name);
        }
        // The last slot has no following row to trigger its stretching, so what has built up is
        // handed over here.
        if (stretch > 0) {
            gsb_SetSFBase(panel, button, KZId, SFId, stretch);
        }
        gsb_SetPosOutZone(g_ZoomFactor, SFId);
    });
}

namespace {
// Control-input and control-output block labels of one SF unit, and the renumbering of the
// labels of every later SF unit.
template <class Row, class Build, class Number>
void BuildBlocks(const std::vector<Row>& rows, int16_t count, int32_t SFId, const typSfMng& list,
                 DgmArray& lbl, const char* prefix, Build build, Number number,
                 void (*place)(float, int32_t)) {
    // Only the label array is involved, so a one-element array set is passed instead of a full
    // item object.
    UnloadUnit(list, SFId, {&lbl});
    std::vector<int16_t> idx;
    std::vector<int16_t> pos;
    int16_t n = 0;
    build(rows, count, SFId, idx, pos, n);
    for (int16_t i = 0; i < n; ++i) {
        const Row& row = rows[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])];
        const int16_t c = idx[static_cast<std::size_t>(i)];
        lbl.Load(c);
        // The number is counted over all the rows handed in, not just this unit's, so the rows
        // must cover every SF unit that is to be numbered.
        lbl(c).Caption = CinCaption(prefix, number(row.KZId, SFId, row.SFSlotNo));
    }
    place(g_ZoomFactor, SFId);
    // Blocks added to or taken from this unit shift the numbers of the units behind it, so their
    // captions are worked out again from the same rows. Units with a lower id are left alone. An
    // element whose label isn't loaded is passed over; it gets its caption when its own unit is
    // built.
    for (int16_t i = 0; i < list.Cnt; ++i) {
        const typSfDtl& e = list.Dtl[static_cast<std::size_t>(i)];
        if (e.Key1 > SFId && lbl.IsLoaded(e.CtlIdx)) {
            lbl(e.CtlIdx).Caption = CinCaption(prefix, number(kSfTerminalKzId, e.Key1, e.Key2));
        }
    }
}
}  // namespace

void gsb_DspCIn(const std::vector<typCIn>& rows, int16_t count, int32_t SFId) {
    gsb_Guard("gsb_DspCIn", [&] {
        // The two prefixes, here and in gsb_DspCOut, are both padded to five characters, so the
        // numbers begin at the same character in either caption.
        BuildBlocks(
            rows, count, SFId, g_CinMng, g_MainChild.lblCIn, "Cin  ", gsb_BldCinMng,
            [&](int32_t kz, int32_t sf, int32_t slot) {
                return gfn_GetCInNo(rows, count, kz, sf, slot, -1);
            },
            gsb_SetPosCin);
    });
}

void gsb_DspCOut(const std::vector<typCOut>& rows, int16_t count, int32_t SFId) {
    gsb_Guard("gsb_DspCOut", [&] {
        BuildBlocks(
            rows, count, SFId, g_CoutMng, g_MainChild.lblCOut, "Cout ", gsb_BldCoutMng,
            [&](int32_t kz, int32_t sf, int32_t slot) {
                return gfn_GetCOutNo(rows, count, kz, sf, slot, -1, -1);
            },
            gsb_SetPosCout);
    });
}

// The watari rows passed in are not used; the table is read again into all, and that copy serves
// both the rebuild and the name lookups. The amplifier rows must cover the later SF units too,
// because their labels are renewed at the end.
void gsb_DspWatari(const std::vector<typWatari>&, int16_t, int32_t SFId,
                   const std::vector<typAmp>& amps, int16_t ampCount) {
    gsb_Guard("gsb_DspWatari", [&] {
        typMainChild& f = g_MainChild;
        const typDgmArrays arr = gsb_SetWatariObject();
        std::vector<typWatari> all;
        const int16_t nAll = gfn_ReadWatari(all, 0, 240);
        UnloadUnit(g_WatariMng, SFId, arr);
        std::vector<int16_t> idx;
        std::vector<int16_t> pos;
        int16_t n = 0;
        gsb_BldWatariMng(all, nAll, SFId, idx, pos, n);
        // One helper for both loops, so a unit being built and the units after it get their two
        // names by the same rule.
        auto names = [&](int32_t sf, int32_t slot, std::string& standby, std::string& amp) {
            gfn_GetSAmpNo(amps, ampCount, sf, slot, standby, all, nAll);
            gfn_GetAmpNo(amps, ampCount, sf, slot, amp);
        };
        for (int16_t i = 0; i < n; ++i) {
            const typWatari& row = all[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])];
            const int16_t c = idx[static_cast<std::size_t>(i)];
            std::string standby;
            std::string amp;
            names(SFId, row.SFSlotNo, standby, amp);
            gsb_LoadItem(arr, c);
            f.lblWatariSA(c).Caption = standby;
            f.lblWatariA(c).Caption = amp;
        }
        gsb_SetPosWatari(g_ZoomFactor, SFId);
        // Amplifier names of later units can change when this unit changes, so their captions are
        // renewed without reloading or rebuilding their elements.
        for (int16_t i = 0; i < g_WatariMng.Cnt; ++i) {
            const typSfDtl e = g_WatariMng.Dtl[static_cast<std::size_t>(i)];
            if (e.Key1 <= SFId) {
                continue;
            }
            std::string standby;
            std::string amp;
            names(e.Key1, e.Key2, standby, amp);
            // own can't come back empty, because e itself is an element of this unit in the same
            // list; front() is the unit's first control in list order.
            std::vector<int16_t> own;
            gfn_SetSFIndex(g_WatariMng, e.Key1, own);
            const int16_t c = own.front();
            f.lblWatariSA(c).Caption = standby;
            if (!standby.empty()) {
                f.lblWatariSA(c).Visible = true;
            }
            f.lblWatariA(c).Caption = amp;
        }
    });
}
