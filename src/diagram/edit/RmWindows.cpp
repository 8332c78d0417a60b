/*
 * Opens, tracks and closes the RM property windows through a table of slots held in globals.
 * Opening fills the slots from 0 and marks each one used before its window loads; modeless windows
 * also restrict the main window. Closing walks the used slots twice, first to settle one answer
 * and check the entries, then to save and close, and gives the main window back once no modeless
 * window is left. The window objects come from a registered factory, and nothing opens before it
 * is there. The close globals carry the state of a pass, and some are read as the caller left
 * them.
 */
#include "diagram/edit/RmWindows.h"

#include <vector>

#include "data/app/Guard.h"
#include "data/model/Counts.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/EditUi.h"
#include "platform/Seam.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"

std::array<std::unique_ptr<IRmPropWindow>, kRmPropSlots> g_RmPropForms;
int16_t g_RmPropIdx = 0;
int16_t g_RmPropCnt = 0;
int16_t g_RmPropModal = 0;
std::array<int16_t, kRmPropSlots> g_RmPropUsed{};
std::array<int32_t, kRmPropSlots> g_RmPropDevice{};
std::array<int32_t, kRmPropSlots> g_RmPropKind{};
std::array<int32_t, kRmPropSlots> g_RmPropUnit{};
int16_t g_RmPropEmrCnt = 0;
int16_t g_RmCloseMode = 0;
std::array<int16_t, kRmPropSlots> g_RmCloseAnswer{};
int16_t g_RmCloseAskIdx = -1;
int16_t g_RmCloseApplyIdx = 0;
int16_t g_RmCloseAsked = 0;

namespace {

// The RM property part installs the factory of its windows when its commands are registered.
clsSeam<RmWindowFactory> g_Factory{kSeamAtStart, {"gsb_SetRmWindowFactory"}};

// Destroys the window objects without asking or saving, so callers must have settled the user's
// changes before.
void fn_FreeTable() {
    for (auto& w : g_RmPropForms) {
        w.reset();
    }
    g_RmPropUsed.fill(0);
}

// The window of a slot, made when the slot is empty. Nullptr without a factory.
IRmPropWindow* fn_Window(int16_t slot) {
    auto& w = g_RmPropForms.at(static_cast<std::size_t>(slot));
    if (!w && g_Factory.Get()) {
        w = g_Factory.Get()();
    }
    return w.get();
}

bool fn_AnyUsed() {
    for (int16_t used : g_RmPropUsed) {
        if (used == -1) {
            return true;
        }
    }
    return false;
}

// The slots of a pass: 8 down to 0, or 0 up to 8 for Apply.
std::vector<int16_t> fn_PassOrder(int16_t closeMode, int16_t action) {
    std::vector<int16_t> order;
    for (int16_t i = 0; i < kRmPropSlots; ++i) {
        // The first used slot in this order is the one that asks for the group: with slots 0 and 1
        // open, Apply lets slot 0 ask, any other close slot 1.
        order.push_back(closeMode == 3 && action == 5 ? i
                                                      : static_cast<int16_t>(kRmPropSlots - 1 - i));
    }
    return order;
}

void fn_OpenModal() {
    g_RmPropIdx = 0;
    g_RmPropCnt = 0;
    fn_FreeTable();
    clsHourglass wait;
    g_RmPropModal = 1;
    IRmPropWindow* w = fn_Window(0);
    if (w == nullptr) {
        return;
    }
    g_RmPropUsed[0] = -1;
    g_RmPropCnt = 1;
    w->Open(0, true);
    // The modal window has closed: its slot is free again, so that no later closing pass
    // touches (or re-creates) it.
    fn_FreeTable();
    g_RmPropCnt = 0;
    g_RmPropModal = 0;
}

void fn_OpenNew() {
    clsHourglass wait;
    gsb_EditRefresh();
    g_RmPropIdx = 0;
    g_RmPropCnt = 0;
    g_RmPropEmrCnt = 0;
    fn_FreeTable();
    // Marking and counting is a pass of its own, so that the window and emergency counts are
    // complete before the first window loads.
    std::vector<bool> flagged(static_cast<std::size_t>(std::max<int16_t>(g_RmMng.Cnt, 0)));
    for (int16_t i = g_RmMng.Cnt - 1; i >= 0; --i) {
        const typKzDtl& e = g_RmMng.Dtl[static_cast<std::size_t>(i)];
        for (std::size_t n = 0; n < 8; ++n) {
            if (g_NewRm.KZId[n] == e.Key1 && g_NewRm.KZSlotNo[n] == e.Key2 &&
                g_NewRm.RMNo[n] == e.Key3) {
                flagged[static_cast<std::size_t>(i)] = true;
                ++g_RmPropCnt;
            }
        }
        // Counted over the whole list, not just over the RMs that get a window.
        if (gfn_GetRMAttrEX(e) == 1) {
            ++g_RmPropEmrCnt;
        }
    }
    for (int16_t i = g_RmMng.Cnt - 1; i >= 0; --i) {
        // The slot bound keeps g_RmPropIdx inside the arrays written below.
        if (!flagged[static_cast<std::size_t>(i)] || g_RmPropIdx >= kRmPropSlots) {
            continue;
        }
        const typKzDtl e = g_RmMng.Dtl[static_cast<std::size_t>(i)];
        // Open loads the RM of the current selection, so the selection has to move to this entry
        // first.
        gsb_SetKZCurSelect(g_RmMng, e.CtlIdx);
        const auto slot = static_cast<std::size_t>(g_RmPropIdx);
        g_RmPropDevice[slot] = e.Key4;
        g_RmPropKind[slot] = e.Key5;
        // Solves SwCnt = 15 - 10 * device + 10 * unit for the unit. Device 0 with 25 keys gives
        // (25 + 0 - 15) / 10 = 1; device 1 with 5 keys gives (5 + 10 - 15) / 10 = 0.
        g_RmPropUnit[slot] = (e.SwCnt + 10 * e.Key4 - 15) / 10;
        g_RmPropModal = 0;
        if (IRmPropWindow* w = fn_Window(g_RmPropIdx)) {
            // In use before it loads: a window whose RM cannot be read gives its slot back.
            g_RmPropUsed[slot] = -1;
            w->Open(g_RmPropIdx, false);
        }
        ++g_RmPropIdx;
    }
    if (g_RmPropCnt > 0) {
        gsb_SetMainState(0);
    }
}

}  // namespace

void gsb_SetRmWindowFactory(RmWindowFactory factory) {
    g_Factory.Fill(std::move(factory));
}

bool gfn_RmWindowsReady() {
    return static_cast<bool>(g_Factory.Get());
}

void gsb_CtrlRMOpen(int16_t mode, int32_t code, int16_t result) {
    gsb_Guard("gsb_CtrlRMOpen", [&] {
        // Leaves before the table or the main window is touched; otherwise the main window could
        // end up restricted with no RM window to close.
        if (!gfn_RmWindowsReady()) {
            return;
        }
        if (mode == 0) {
            fn_OpenModal();
        } else if ((code == 0 || code == 1) && result == 0) {
            fn_OpenNew();
        }
    });
}

void gsb_CtrlRMClose(int16_t closeMode, int16_t action) {
    gsb_Guard("gsb_CtrlRMClose", [&] {
        const std::vector<int16_t> order = fn_PassOrder(closeMode, action);
        // Noted before the passes, because the acting pass clears the used marks. It is false for
        // the modal window, whose closing then leaves the main window's state alone.
        const bool modeless = fn_AnyUsed() && g_RmPropModal == 0;
        g_RMCloseRefused = 0;
        g_RmCloseMode = closeMode;
        // A nonzero mark means that the question has been put already: g_RmCloseAskIdx and its
        // answer are kept and used for every slot. The mark holds for one call only. Otherwise the
        // index goes back to -1, so that the first used slot asks.
        if (g_RmCloseAsked == 0) {
            g_RmCloseAskIdx = -1;
        } else {
            g_RmCloseAsked = 0;
        }
        // Asking pass: one question for the group, every window checked before anything is
        // saved or closed.
        for (int16_t slot : order) {
            if (g_RmPropUsed[static_cast<std::size_t>(slot)] != -1) {
                continue;
            }
            IRmPropWindow* w = fn_Window(slot);
            int16_t answer = kRmAnswerNo;
            if (g_RmCloseAskIdx < 0) {
                answer = w->Ask(closeMode);
                g_RmCloseAskIdx = slot;
            } else {
                answer = g_RmCloseAnswer[static_cast<std::size_t>(g_RmCloseAskIdx)];
            }
            // Each slot gets the shared answer in its own entry, which is where the acting pass
            // reads it. Only Yes runs Check; No goes on without one.
            g_RmCloseAnswer[static_cast<std::size_t>(slot)] = answer;
            if (answer == kRmAnswerCancel || (answer == kRmAnswerYes && !w->Check())) {
                g_RMCloseRefused = 1;
                g_RmCloseMode = 0;
                return;
            }
        }
        // From here on the global holds the action (4 or 5) instead of the close mode.
        g_RmCloseMode = action;
        // Acting pass.
        for (int16_t slot : order) {
            const auto s = static_cast<std::size_t>(slot);
            if (g_RmPropUsed[s] != -1) {
                continue;
            }
            IRmPropWindow* w = fn_Window(slot);
            // A window whose write failed keeps its changes: it stays open and the close
            // counts as refused.
            if (g_RmCloseAnswer[s] == kRmAnswerYes && !w->Save()) {
                g_RMCloseRefused = 1;
                gsb_EditRefresh();
                continue;
            }
            if (action == 4) {
                // Marked free before Close runs, so that a closing pass started from inside Close
                // would skip this slot. The object is destroyed only after Close has returned.
                g_RmPropUsed[s] = 0;
                w->Close();
                g_RmPropForms[s].reset();
                --g_RmPropCnt;
            }
            gsb_EditRefresh();
        }
        if (action == 5) {
            // Read straight from the table, since fn_Window would make a new window for an empty
            // slot.
            if (IRmPropWindow* w =
                    g_RmPropForms.at(static_cast<std::size_t>(g_RmCloseApplyIdx)).get()) {
                w->ToFront();
            }
        }
        g_RmCloseMode = 0;
        // A window that failed to save is still marked used, so the table survives and the main
        // window stays restricted.
        if (!fn_AnyUsed()) {
            fn_FreeTable();
            g_RmPropCnt = 0;
            // The last modeless window has gone: the main window is itself again.
            if (modeless) {
                gsb_SetMainState(1);
            }
        }
    });
}

void gsb_SetMainState(int16_t enable) {
    gsb_Guard("gsb_SetMainState", [&] {
        const bool on = enable != 0;
        if (g_frmMain.Get() != nullptr) {
            MainMenuState& m = g_frmMain.Get()->Menu();
            std::vector<typMenuItemState>& file = m.Menu(kMenuFile).Items;
            // The last File item keeps its state. Adding 1 to i, rather than taking 1 from the
            // unsigned size, also keeps an empty menu from running the loop.
            for (std::size_t i = 0; i + 1 < file.size(); ++i) {
                if (!file[i].IsSeparator()) {
                    file[i].Enabled = on;
                }
            }
            for (int i = 3; i <= 7; ++i) {
                m.Item(kMenuEdit, i).Enabled = on;
            }
            // This item and button 20 below work the other way round: they are enabled while the
            // rest is disabled.
            m.Item(kMenuEdit, 9).Enabled = !on;
            for (enmMenu menu : {kMenuArea, kMenuComm, kMenuTool}) {
                for (typMenuItemState& item : m.Menu(menu).Items) {
                    if (!item.IsSeparator()) {
                        item.Enabled = on;
                    }
                }
            }
            for (int b : {1, 2, 4, 5, 15, 16, 17, 18, 28, 29, 30, 31}) {
                m.Button(b).Enabled = on;
            }
            m.Button(20).Enabled = !on;
            m.Changed();
        }
        if (gfn_EditUi().EnableWindow) {
            gfn_EditUi().EnableWindow(on);
        }
    });
}

// The device, kind and unit arrays keep their old values; fn_OpenNew writes a slot's entries
// before it opens the window.
void gsb_ResetRmWindows() {
    fn_FreeTable();
    g_RmPropIdx = 0;
    g_RmPropCnt = 0;
    g_RmPropModal = 0;
    g_RmPropEmrCnt = 0;
    g_RmCloseMode = 0;
    g_RmCloseAnswer.fill(0);
    g_RmCloseAskIdx = -1;
    g_RmCloseApplyIdx = 0;
    g_RmCloseAsked = 0;
}
