/*
 * Turns mouse events on the diagram's item pictures into selection, frames, popup menus and
 * dialogs. The view finds the item under a point with gfn_DgmItemAt and passes the hit to one of
 * the three gsb_DgmItem functions, which call the handler for its kind. A right press first ends a
 * name edit, then selects the item, sets the menu entries from the mode and the configuration, and
 * shows the menu. The choice comes back through g_PopupAction. Handlers share the
 * current-selection globals, so the order of selecting and reading matters.
 */
#include "diagram/edit/ItemPopups.h"

#include <vector>

#include "data/app/Guard.h"
#include "data/model/DialogContract.h"
#include "data/model/Lookups.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/TableFrame.h"
#include "diagram/DgmHover.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/edit/RmClipboard.h"
#include "diagram/edit/RmWindows.h"
#include "shell/CommandRegistry.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int16_t kEqDlgId = 7;
constexpr int16_t kInitVolDlg = 22;
constexpr int32_t kKzSlotContactMusic = 2;

bool fn_Dialog(int16_t dlgId) {
    return gfn_Commands().Has(kCmdDialog, 0, dlgId);
}

// Null as long as there is no main window; the press handlers then stop before touching a menu.
MainMenuState* fn_Menu() {
    return g_frmMain.Get() != nullptr ? &g_frmMain.Get()->Menu() : nullptr;
}

// Shows a popup with g_PopupAction cleared first; the code it leaves.
int16_t fn_Popup(enmMenu menu) {
    if (MainMenuState* m = fn_Menu()) {
        m->Changed();
    }
    // gsb_EditPopup returns once the menu is finished with, so the code can be read straight after
    // it. The reset makes a dismissed menu give -1 and not the code of an earlier choice.
    g_PopupAction = -1;
    gsb_EditPopup(menu);
    return g_PopupAction;
}

void fn_Item(MainMenuState& m, enmMenu menu, int item, bool enabled) {
    m.Item(menu, item).Enabled = enabled;
}

// An item picture pressed: the canvas takes the focus, which ends a name edit. A press starts
// a new action, so a file that cannot be read is named again by the reads that follow.
void fn_Pressed() {
    gsb_ForgetFileFailureShown();
    // Taking the focus from a name box leads to gsb_NameBoxLostFocus, which may store the typed
    // name and move the current selection. Callers therefore select their item after this call.
    gsb_EditFocusCanvas();
    m_EditState = 0;
}

void fn_OpenInitVol() {
    g_DlgId = kInitVolDlg;
    gfn_Commands().Run(kCmdDialog, 0, kInitVolDlg);
}

void sb_CtrlMouseMove(DgmArray& pics, DgmArray& vLines, DgmArray& hLines, int16_t index) {
    // While a name is being edited the frame stays where it is, although the callers have already
    // moved the selection.
    if (m_EditState == 0) {
        gsb_SetEncloseShapeKZ(pics, vLines, hLines, index, 0);
        g_MainChild.linEncloseV.Visible = false;
    }
}

void sb_CtrlMouseMoveA(DgmArray& pics, DgmArray& names, DgmArray& hLines, int16_t index) {
    if (m_EditState == 0) {
        gsb_SetEncloseShapeSF(pics, names, hLines, index, 0);
    }
}

// Kind 1 is a standby amplifier and 0 an amplifier; both share kMenuAmp, so each call has to set
// the visibility the other kind may have left behind.
void sb_CtrlMouseDownA(int16_t index, int16_t button, int16_t kind) {
    fn_Pressed();
    if (button != 2) {
        return;
    }
    // Selected again although the caller did so, because fn_Pressed may have stored a name and
    // moved the selection to that box's item.
    gsb_SetSFCurSelect(kind == 1 ? g_SAmpMng : g_AmpMng, index);
    MainMenuState* m = fn_Menu();
    if (m == nullptr) {
        return;
    }
    const bool deletable = gfn_AmpDeletable(g_CurSfId, g_CurSfSlot);
    const bool eq = g_CurSfKey[1] != 0;
    m->Item(kMenuAmp, 1).Checked = eq;
    m->Item(kMenuAmp, 2).Visible = eq;
    m->Item(kMenuAmp, 3).Visible = eq;
    fn_Item(*m, kMenuAmp, 0, g_SetMode == 0 && deletable);
    fn_Item(*m, kMenuAmp, 1, g_SetMode == 0);
    fn_Item(*m, kMenuAmp, 3, g_SetMode == 1 && fn_Dialog(kEqDlgId));
    fn_Item(*m, kMenuAmp, 5, g_SetMode == 1 && fn_Dialog(kInitVolDlg));
    // A standby amplifier keeps only entry 0 of these. For an amplifier, entries 1, 4 and 5 are
    // shown again in case a standby amplifier's popup hid them, while 2 and 3 keep the visibility
    // set from eq above.
    for (int item : {1, 2, 3, 4, 5}) {
        if (kind == 1) {
            m->Item(kMenuAmp, item).Visible = false;
        } else if (item == 1 || item == 4 || item == 5) {
            m->Item(kMenuAmp, item).Visible = true;
        }
    }
    const int16_t action = fn_Popup(kMenuAmp);
    if (action == kPopupAmpEq) {
        gfn_Commands().Run(kCmdDialog, 0, kEqDlgId);
    } else if (action == kPopupVolume) {
        // The volume dialog is opened with both selections set: the SF side is the clicked
        // amplifier, and the KZ side is put to unit 1, slot 1. The music popup does the reverse.
        g_CurKzId = 1;
        g_CurKzSlot = 1;
        fn_OpenInitVol();
    }
}

}  // namespace

bool gfn_AmpDeletable(int32_t SFId, int32_t SFSlotNo) {
    // Walks from the slot after SFSlotNo to slot 10, and the first module that is not 0 decides.
    // Modules 0, 0, 5 after the slot give false; 0, 1, 5 give true, as the walk ends at the 1.
    // With nothing but empty slots, or from slot 10 itself, the result is true. The walk goes by
    // table position, so a unit's slots have to lie together in slot order.
    const int16_t a = gfn_GetSFSlotIdx(g_SfSlotTbl, SFId, SFSlotNo);
    const int16_t e = gfn_GetSFSlotIdx(g_SfSlotTbl, SFId, 10);
    for (int16_t i = a + 1; i <= e && static_cast<std::size_t>(i) < g_SfSlotTbl.size(); ++i) {
        const int32_t module = g_SfSlotTbl[static_cast<std::size_t>(i)].Module;
        if (module == 3 || module == 5 || module == 8) {
            return false;
        }
        if (module != 0) {
            return true;
        }
    }
    return true;
}

void imgRM_MouseMove(int16_t index) {
    gsb_Guard("imgRM_MouseMove", [&] {
        // The selection follows the pointer even during a name edit, which is why the name store
        // selects its own item again from the box index.
        gsb_SetKZCurSelect(g_RmMng, index);
        typMainChild& f = g_MainChild;
        sb_CtrlMouseMove(f.imgRMB, f.linRMV, f.linRMH, index);
    });
}

void imgMusic_MouseMove(int16_t index) {
    gsb_Guard("imgMusic_MouseMove", [&] {
        gsb_SetKZCurSelect(g_MusicMng, index);
        typMainChild& f = g_MainChild;
        sb_CtrlMouseMove(f.imgMusicB, f.linMusicV, f.linMusicH, index);
    });
}

void imgSAmp_MouseMove(int16_t index) {
    gsb_Guard("imgSAmp_MouseMove", [&] {
        gsb_SetSFCurSelect(g_SAmpMng, index);
        typMainChild& f = g_MainChild;
        sb_CtrlMouseMoveA(f.imgSAmp, f.txtSAmp, f.linSAmp, index);
    });
}

void imgAmp_MouseMove(int16_t index) {
    gsb_Guard("imgAmp_MouseMove", [&] {
        gsb_SetSFCurSelect(g_AmpMng, index);
        gsb_SetEncloseShapeZone(index);
    });
}

void imgZone_MouseMove(int16_t index) {
    gsb_Guard("imgZone_MouseMove", [&] {
        gsb_SetSFCurSelect(g_ZoneMng, index);
        gsb_SetEncloseShapeZone(index);
    });
}

void imgSAmp_MouseDown(int16_t index, int16_t button) {
    gsb_Guard("imgSAmp_MouseDown", [&] {
        gsb_SetSFCurSelect(g_SAmpMng, index);
        sb_CtrlMouseDownA(index, button, 1);
    });
}

void imgAmp_MouseDown(int16_t index, int16_t button) {
    gsb_Guard("imgAmp_MouseDown", [&] {
        gsb_SetSFCurSelect(g_AmpMng, index);
        sb_CtrlMouseDownA(index, button, 0);
    });
}

void imgZone_MouseDown(int16_t) {
    // A zone has no popup; a press with either button just ends a name edit.
    gsb_Guard("imgZone_MouseDown", [] { fn_Pressed(); });
}

void imgMusic_MouseDown(int16_t index, int16_t button) {
    gsb_Guard("imgMusic_MouseDown", [&] {
        fn_Pressed();
        if (button != 2) {
            return;
        }
        gsb_SetKZCurSelect(g_MusicMng, index);
        typMainChild& f = g_MainChild;
        sb_CtrlMouseMove(f.imgMusicB, f.linMusicV, f.linMusicH, index);
        MainMenuState* m = fn_Menu();
        if (m == nullptr) {
            return;
        }
        const int16_t s = gfn_GetKZSlotIdx(g_KzSlotTbl, g_CurKzId, g_CurKzSlot);
        // A negative position becomes a very large size_t and fails this same comparison, so a
        // slot that was not found counts as no contact source.
        const bool contact = static_cast<std::size_t>(s) < g_KzSlotTbl.size() &&
                             g_KzSlotTbl[static_cast<std::size_t>(s)].Module == kKzSlotContactMusic;
        const bool volume = g_SetMode == 1 && fn_Dialog(kInitVolDlg);
        enmMenu menu = kMenuCMusic;
        if (contact) {
            fn_Item(*m, kMenuCMusic, 0, g_SetMode == 0);
            fn_Item(*m, kMenuCMusic, 2, volume);
        } else {
            menu = kMenuMusic;
            std::vector<typMusic> rows;
            // The rows are read for the check mark alone. With no rows or no match i is -1 and the
            // entry is shown unchecked.
            const int16_t n = gfn_ReadMusic(rows, g_CurKzId, 0, 120);
            const int16_t i = n > 0 ? gfn_GetMusicIdx(rows, n, g_CurKzId, g_CurKzSlot, -1) : -1;
            m->Item(kMenuMusic, 2).Checked = i >= 0 && rows[static_cast<std::size_t>(i)].BGM != 0;
            fn_Item(*m, kMenuMusic, 0, g_SetMode == 0);
            fn_Item(*m, kMenuMusic, 2, g_SetMode == 0);
            fn_Item(*m, kMenuMusic, 4, volume);
        }
        if (fn_Popup(menu) == kPopupVolume) {
            g_CurSfId = 1;
            g_CurSfSlot = 1;
            fn_OpenInitVol();
        }
    });
}

void imgRM_MouseDown(int16_t index, int16_t button) {
    gsb_Guard("imgRM_MouseDown", [&] {
        fn_Pressed();
        if (button != 2) {
            return;
        }
        gsb_SetKZCurSelect(g_RmMng, index);
        typMainChild& f = g_MainChild;
        sb_CtrlMouseMove(f.imgRMB, f.linRMV, f.linRMH, index);
        MainMenuState* m = fn_Menu();
        if (m == nullptr) {
            return;
        }
        // gsb_AddRM and gsb_DelRM work on the end of the chain, so they are offered only there.
        // With RMs 1, 2 and 3 in the slot, a press on 2 meets number 3 and clears the flag.
        bool last = true;
        for (int16_t i = 0; i < g_RmMng.Cnt; ++i) {
            const typKzDtl& e = g_RmMng.Dtl[static_cast<std::size_t>(i)];
            if (e.Key1 == g_CurKzId && e.Key2 == g_CurKzSlot && e.Key3 > g_CurRmNo) {
                last = false;
            }
        }
        const bool config = g_SetMode == 0;
        int16_t first = 0;
        // Both limits must hold for another RM: 7 on the unit with a gfn_GetSWCntEX result of 300
        // still passes, while 8 on the unit or a result of 301 disables the entry.
        const bool room = gfn_GetKZMngCnt(g_RmMng, g_CurKzId, first) < 8 &&
                          gfn_GetSWCntEX(g_RmMng, g_CurKzId) <= 300;
        fn_Item(*m, kMenuRM, 0, config && last && room);
        fn_Item(*m, kMenuRM, 1, config && last);
        fn_Item(*m, kMenuRM, 3, config);
        fn_Item(*m, kMenuRM, 4, config && g_RmClipFlag != 0);
        fn_Item(*m, kMenuRM, 6, (config || g_SetMode == 3) && gfn_RmWindowsReady());
        gsb_EditRefresh();
        // Any choice is passed on to sb_CtrlRMMenu; -1 means the menu was dismissed.
        if (fn_Popup(kMenuRM) != -1) {
            sb_CtrlRMMenu();
        }
    });
}

void imgRM_DblClick(int16_t index) {
    gsb_Guard("imgRM_DblClick", [&] {
        // The same two modes in which the popup enables its entry 6.
        if (g_SetMode != 0 && g_SetMode != 3) {
            return;
        }
        gsb_SetKZCurSelect(g_RmMng, index);
        gsb_CtrlRMOpen(0, 0, 0);
    });
}

typDgmItemHit gfn_DgmItemAt(float x, float y) {
    typMainChild& f = g_MainChild;
    const std::pair<DgmArray*, enmDgmItem> kinds[] = {
        {&f.imgRM, enmDgmItem::RM},       {&f.imgRMB, enmDgmItem::RM},
        {&f.imgMusic, enmDgmItem::Music}, {&f.imgMusicB, enmDgmItem::Music},
        {&f.imgSAmp, enmDgmItem::SAmp},   {&f.imgAmp, enmDgmItem::Amp},
        {&f.imgZone, enmDgmItem::Zone}};
    // The first hit wins, so where pictures overlap the order of this list decides, and within one
    // array the lower index.
    for (const auto& [array, kind] : kinds) {
        for (int16_t i = 1; i <= array->UBound(); ++i) {
            if (!array->IsLoaded(i)) {
                continue;
            }
            const DgmCtl& c = (*array)(i);
            // The right and bottom edges do not belong to the picture: Left 100 with Width 50
            // covers 100 up to but not including 150, so a point on a shared edge hits only one
            // neighbour.
            if (c.Visible && x >= c.Left && x < c.Left + c.Width && y >= c.Top &&
                y < c.Top + c.Height) {
                return {kind, i};
            }
        }
    }
    return {};
}

void gsb_DgmItemMouseMove(const typDgmItemHit& hit) {
    switch (hit.Kind) {
        case enmDgmItem::RM:
            return imgRM_MouseMove(hit.Index);
        case enmDgmItem::Music:
            return imgMusic_MouseMove(hit.Index);
        case enmDgmItem::SAmp:
            return imgSAmp_MouseMove(hit.Index);
        case enmDgmItem::Amp:
            return imgAmp_MouseMove(hit.Index);
        case enmDgmItem::Zone:
            return imgZone_MouseMove(hit.Index);
        default:
            return;
    }
}

void gsb_DgmItemMouseDown(const typDgmItemHit& hit, int16_t button) {
    switch (hit.Kind) {
        case enmDgmItem::RM:
            return imgRM_MouseDown(hit.Index, button);
        case enmDgmItem::Music:
            return imgMusic_MouseDown(hit.Index, button);
        case enmDgmItem::SAmp:
            return imgSAmp_MouseDown(hit.Index, button);
        case enmDgmItem::Amp:
            return imgAmp_MouseDown(hit.Index, button);
        case enmDgmItem::Zone:
            return imgZone_MouseDown(hit.Index);
        default:
            return;
    }
}

void gsb_DgmItemDblClick(const typDgmItemHit& hit) {
    if (hit.Kind == enmDgmItem::RM) {
        imgRM_DblClick(hit.Index);
    }
}
