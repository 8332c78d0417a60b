/*
 * Runs the life of a name box in the diagram: focus, click, typing and storing. Gaining the focus
 * sets m_EditState to 9, typing copies the text into the box's Caption and raises m_TxtChgFlg, and
 * losing the focus clears both and stores the Caption if the flag was up. Each store selects the
 * box's item, finds its row and writes it through gfn_RunEdit. If that fails, the box gets the old
 * name back.
 */
#include "diagram/edit/NameEdit.h"

#include <array>
#include <vector>

#include "data/app/Guard.h"
#include "data/model/Lookups.h"
#include "data/model/Topology.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/RmTable.h"
#include "data/tables/SfTables.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmHover.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/EditFrame.h"
#include "diagram/edit/EditUi.h"
#include "shell/ShellGlobals.h"

namespace {

// The box whose whole text has been selected since it took the focus (-1 none), per kind.
std::array<int16_t, 5> g_SelIdx{-1, -1, -1, -1, -1};

// The value is used as an index into g_SelIdx, so the kinds have to stay within 0 to 4.
std::size_t fn_Kind(enmNameBox kind) {
    return static_cast<std::size_t>(kind);
}

// Boxes centred at rest, which turn left-aligned while edited.
bool fn_Centred(enmNameBox kind) {
    return kind == enmNameBox::SAmp || kind == enmNameBox::Amp;
}

// The row a lookup found, or none for its not-found value -1.
template <class T>
T* fn_RowAt(std::vector<T>& rows, int16_t i) {
    // The pointer leads into the vector, so it holds only until rows is refilled or resized.
    return i < 0 ? nullptr : &rows[static_cast<std::size_t>(i)];
}

// Stores a name; on failure the box shows what is stored again.
void fn_Store(enmNameBox kind, int16_t index, const std::function<int16_t()>& db,
              const std::string& stored) {
    // stored is a reference to the caller's string, which db fills with the old name during this
    // call; it must therefore not be copied before the run. The total of 0 means no progress bar
    // for a name.
    const bool ok = gfn_RunEdit({"sb_CtrlTxtLostFocus", 0, 0}, db, [] {});
    DgmArray& boxes = gfn_NameBoxes(kind);
    if (!ok && boxes.IsLoaded(index)) {
        boxes(index).Caption = stored;
    }
}

void fn_StoreRm(int16_t index, const std::string& text) {
    // Hovering may have moved the selection since the box took the focus, so it is set from the
    // box index and copied before the store runs.
    gsb_SetKZCurSelect(g_RmMng, index);
    const int32_t kz = g_CurKzId;
    const int32_t slot = g_CurKzSlot;
    const int32_t no = g_CurRmNo;
    std::string stored = text;
    fn_Store(
        enmNameBox::RM, index,
        [&] {
            std::vector<typRm> rows;
            const int16_t n = gfn_StepRows(gfn_RmSelectRs(kz, 0, 0, rows));
            // If the row no longer exists nothing is written, and the edit still counts as done.
            if (typRm* r = fn_RowAt(rows, gfn_GetRMIdx(rows, n, kz, slot, no, -1))) {
                stored = r->Name;
                r->Name = text;
                gsb_Step(gfn_RmUpDateRs(*r));
            }
            return int16_t{0};
        },
        stored);
}

void fn_StoreMusic(int16_t index, const std::string& text) {
    gsb_SetKZCurSelect(g_MusicMng, index);
    const int32_t kz = g_CurKzId;
    const int32_t slot = g_CurKzSlot;
    std::string stored = text;
    fn_Store(
        enmNameBox::Music, index,
        [&] {
            std::vector<typMusic> rows;
            const int16_t n = gfn_StepRows(gfn_MusicSelectRs(kz, 0, rows));
            if (typMusic* r = fn_RowAt(rows, gfn_GetMusicIdxEX(rows, n, kz, slot))) {
                stored = r->Name;
                r->Name = text;
                gsb_Step(gfn_MusicUpDateRs(*r));
            }
            return int16_t{0};
        },
        stored);
}

void fn_StoreSAmp(int16_t index, const std::string& text) {
    gsb_SetSFCurSelect(g_SAmpMng, index);
    const int32_t sf = g_CurSfId;
    if (sf < 1 || static_cast<std::size_t>(sf) > g_SfUnitTbl.size()) {
        return;
    }
    // The old name is at hand in the unit table, so unlike the RM and music stores no rows need to
    // be read for it. The new name goes into that table, and gfn_RunEdit puts the old table back
    // on failure.
    const std::string stored = g_SfUnitTbl[static_cast<std::size_t>(sf - 1)].SAmpName;
    fn_Store(
        enmNameBox::SAmp, index,
        [&] {
            typSf& row = g_SfUnitTbl[static_cast<std::size_t>(sf - 1)];
            row.SAmpName = text;
            gsb_Step(gfn_SFUpDateRs(row));
            return int16_t{0};
        },
        stored);
}

// An amplifier box (station 1 of its slot for the zone) or a zone box (its own station, and
// the amplifier of its slot).
void fn_StoreAmpZone(enmNameBox kind, int16_t index, const std::string& text) {
    const bool zoneBox = kind == enmNameBox::Zone;
    gsb_SetSFCurSelect(zoneBox ? g_ZoneMng : g_AmpMng, index);
    const int32_t sf = g_CurSfId;
    const int32_t slot = g_CurSfSlot;
    const int32_t station = zoneBox ? g_CurSfFlag : 1;
    // The amplifier whose place among its unit's amplifiers decides the watari labels.
    int16_t ampIdx = zoneBox ? int16_t{0} : index;
    // A zone box has to look up the amplifier control on its unit and slot; without one ampIdx
    // stays 0 and the watari labels are left alone.
    if (zoneBox) {
        for (int16_t i = 0; i < g_AmpMng.Cnt; ++i) {
            const typSfDtl& e = g_AmpMng.Dtl[static_cast<std::size_t>(i)];
            if (e.Key1 == sf && e.Key2 == slot) {
                ampIdx = e.CtlIdx;
            }
        }
    }
    std::vector<typAmp> amps;
    int16_t nAmp = 0;
    bool ampChanged = false;
    std::string stored = text;
    const bool ok = gfn_RunEdit(
        {"sb_CtrlTxtLostFocusA", 0, 0},
        [&] {
            nAmp = gfn_StepRows(gfn_AmpSelectRs(0, 0, amps, 0));
            if (typAmp* a = fn_RowAt(amps, gfn_GetAmpIdx(amps, nAmp, sf, slot, -1))) {
                // Only the row belonging to the edited box supplies the old name, since the
                // amplifier and the zone may have been named differently.
                if (!zoneBox) {
                    stored = a->Name;
                }
                a->Name = text;
                gsb_Step(gfn_AmpUpDateRs(*a));
                ampChanged = true;
            }
            // The zone row is written also when the project has no amplifier at all.
            std::vector<typOutZone> zones;
            const int16_t nZone = gfn_StepRows(gfn_OutZoneSelectRs(sf, 0, 0, zones, 0));
            if (typOutZone* z =
                    fn_RowAt(zones, gfn_GetOutZoneIdx(zones, nZone, sf, slot, station, -1))) {
                if (zoneBox) {
                    stored = z->Name;
                }
                z->Name = text;
                gsb_Step(gfn_OutZoneUpDateRs(*z));
            }
            return int16_t{0};
        },
        [&] {
            // amps already holds the new name, because the row was changed in place through a
            // pointer into it, so the labels need no second read.
            if (ampChanged && ampIdx > 0 && gfn_ChkSFLastControl(0, ampIdx)) {
                gsb_SetWatariAmpNm(amps, nAmp, 0);
            }
        });
    DgmArray& boxes = gfn_NameBoxes(kind);
    if (!ok && boxes.IsLoaded(index)) {
        boxes(index).Caption = stored;
    }
}

// The user typed into a name box: its name is stored when the box loses the focus.
void sb_CtrlTxtChange() {
    m_TxtChgFlg = true;
}

}  // namespace

DgmArray& gfn_NameBoxes(enmNameBox kind) {
    typMainChild& f = g_MainChild;
    switch (kind) {
        case enmNameBox::RM:
            return f.txtRM;
        case enmNameBox::Music:
            return f.txtMusic;
        case enmNameBox::SAmp:
            return f.txtSAmp;
        case enmNameBox::Amp:
            return f.txtAmp;
        default:
            return f.txtZone;
    }
}

// True asks for the whole text to be selected. Entering RM box 4 by keyboard records 4 and returns
// true. Entering it by mouse returns false and leaves the selecting to the click that follows.
bool gfn_NameBoxGotFocus(enmNameBox kind, int16_t index, bool byMouse) {
    return gfn_Guard("sb_CtrlTxtGotFocus", false, [&] {
        m_EditState = 9;
        gsb_SetInputMode(gfn_NameBoxes(kind), index, fn_Centred(kind));
        if (fn_Centred(kind)) {
            return true;
        }
        if (!byMouse) {
            g_SelIdx[fn_Kind(kind)] = index;
        }
        return !byMouse;
    });
}

bool gfn_NameBoxClick(enmNameBox kind, int16_t index) {
    return gfn_Guard("sb_CtrlTxtClick", false, [&] {
        if (fn_Centred(kind)) {
            // The box can still have the focus after the state was cleared, for example by
            // gsb_ResetNameEdit; a click then starts the editing again.
            if (m_EditState == 0) {
                m_EditState = 9;
                gsb_SetInputMode(gfn_NameBoxes(kind), index, true);
            }
            return false;
        }
        // The first click after a mouse entry selects everything; a second one in the same box
        // returns false, so the caret can be placed.
        if (g_SelIdx[fn_Kind(kind)] != index) {
            g_SelIdx[fn_Kind(kind)] = index;
            return true;
        }
        return false;
    });
}

void gsb_NameBoxChange(enmNameBox kind, int16_t index, const std::string& text, bool byUser) {
    // Text set by the program must not raise the change flag, or leaving the box would store a
    // name nobody typed.
    if (!byUser) {
        return;
    }
    DgmArray& boxes = gfn_NameBoxes(kind);
    if (boxes.IsLoaded(index)) {
        // gsb_NameBoxLostFocus takes the text to store from the Caption, so it has to follow the
        // typing.
        boxes(index).Caption = text;
    }
    sb_CtrlTxtChange();
}

void gsb_NameBoxLostFocus(enmNameBox kind, int16_t index) {
    gsb_Guard("sb_CtrlTxtLostFocus", [&] {
        DgmArray& boxes = gfn_NameBoxes(kind);
        m_EditState = 0;
        // A box whose item went meanwhile has nothing to show or store.
        if (!boxes.IsLoaded(index)) {
            // The flag is shared by all boxes; left up, it would make the next box store its name
            // without a change.
            m_TxtChgFlg = false;
            return;
        }
        gsb_ResetInputMode(boxes, index, fn_Centred(kind));
        if (kind != enmNameBox::SAmp && kind != enmNameBox::Amp) {
            g_SelIdx[fn_Kind(kind)] = -1;
        }
        if (!m_TxtChgFlg) {
            return;
        }
        // Lowered before the store, so a failed write is not tried again when another box loses
        // the focus.
        m_TxtChgFlg = false;
        // A copy, because a failed store writes the old name into this same Caption.
        const std::string text = boxes(index).Caption;
        switch (kind) {
            case enmNameBox::RM:
                return fn_StoreRm(index, text);
            case enmNameBox::Music:
                return fn_StoreMusic(index, text);
            case enmNameBox::SAmp:
                return fn_StoreSAmp(index, text);
            default:
                return fn_StoreAmpZone(kind, index, text);
        }
    });
}

void gsb_ResetNameEdit() {
    // Drops an edit in progress without storing it: with the flag down, a later loss of focus
    // writes nothing.
    g_SelIdx.fill(-1);
    m_EditState = 0;
    m_TxtChgFlg = false;
}
