#pragma once
// The RM property windows beside the diagram: one modal window for the selected RM, or one
// modeless window per RM that the KZ unit dialog has just added (up to eight), kept in a table
// of nine slots. Modeless windows close together: one asking pass puts the question once and
// checks every window, then one acting pass saves (or discards) and closes every window, or,
// for Apply, saves and keeps them open.
//
//     KZ dialog adds RMs 1-1-2 and 1-2-1, result 0
//       gsb_CtrlRMOpen(1, 0, 0)   slot 0: RM 1-2-1 (last in the list), slot 1: RM 1-1-2;
//                                 the main window restricted (gsb_SetMainState(0))
//     the user closes slot 1 with changes: gsb_CtrlRMClose(1, 4)
//       asking pass  slot 8 .. 0: slot 1 asks (Yes), slot 0 takes that answer; both check
//       acting pass  both save and close; the last one out restores the main window
//
// The windows themselves are the RM dialog's: it registers a factory, and until it does no RM
// window opens (and the diagram's entries that would open one stay disabled).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "shell/ShellGlobals.h"

// An RM property window as the group drives it.
class IRmPropWindow {
  public:
    virtual ~IRmPropWindow() = default;
    // Loads the RM of the selection (g_CurKzId, g_CurKzSlot, g_CurRmNo, g_CurCtlIdx) into the
    // window of table slot `slot` and shows it; a modal window returns once it has closed.
    virtual void Open(int16_t slot, bool modal) = 0;
    // Asks the user whether to save (close mode 1 cancel or close, 2 OK, 3 Apply): 6 yes,
    // 7 no, 2 cancel.
    virtual int16_t Ask(int16_t closeMode) = 0;
    // Checks the entries before a save; False keeps every window open.
    virtual bool Check() = 0;
    // Writes the window's RM; False when the write failed.
    virtual bool Save() = 0;
    virtual void Close() = 0;
    virtual void ToFront() = 0;
};

using RmWindowFactory = std::function<std::unique_ptr<IRmPropWindow>()>;
// Registers (or, with an empty factory, removes) the RM dialog's windows.
void gsb_SetRmWindowFactory(RmWindowFactory factory);
bool gfn_RmWindowsReady();

inline constexpr int16_t kRmPropSlots = 9;
inline constexpr int16_t kRmAnswerYes = 6;
inline constexpr int16_t kRmAnswerNo = 7;
inline constexpr int16_t kRmAnswerCancel = 2;

// The window table and its companions.
extern std::array<std::unique_ptr<IRmPropWindow>, kRmPropSlots> g_RmPropForms;
extern int16_t g_RmPropIdx;                             // slot used next
extern int16_t g_RmPropCnt;                             // open windows
extern int16_t g_RmPropModal;                           // 1 while the single modal window is used
extern std::array<int16_t, kRmPropSlots> g_RmPropUsed;  // -1 open, 0 free
extern std::array<int32_t, kRmPropSlots> g_RmPropDevice;
extern std::array<int32_t, kRmPropSlots> g_RmPropKind;
extern std::array<int32_t, kRmPropSlots> g_RmPropUnit;
extern int16_t g_RmPropEmrCnt;
// The close protocol.
extern int16_t g_RmCloseMode;
extern std::array<int16_t, kRmPropSlots> g_RmCloseAnswer;
extern int16_t g_RmCloseAskIdx;    // slot whose answer holds for all; -1 nobody asked
extern int16_t g_RmCloseApplyIdx;  // slot whose Apply started the pass
extern int16_t g_RmCloseAsked;     // -1 when the closed window has asked already

// The names the RM dialog's side uses for the same globals.
inline int16_t& g_RmPropSingle = g_RmPropModal;
inline std::array<int16_t, kRmPropSlots>& g_RmPropInUse = g_RmPropUsed;
inline int16_t& g_RmPropNextIdx = g_RmPropIdx;
inline int16_t& g_RmCloseAsker = g_RmCloseAskIdx;
inline int16_t& g_RmApplyIdx = g_RmCloseApplyIdx;

// mode 0: the selected RM's window, modal. Otherwise, when code is 0 or 1 (the KZ unit dialog's
// buttons) and result 0: one modeless window per RM of g_NewRm (ShellGlobals.h) entries 0 to 7.
void gsb_CtrlRMOpen(int16_t mode, int32_t code, int16_t result);
// Closes the open windows: close mode 1 (cancel, close), 2 (OK) or 3 (Apply); action 4 closes,
// 5 keeps them open. g_RMCloseRefused is 1 afterwards when a window refused.
void gsb_CtrlRMClose(int16_t closeMode, int16_t action);
// 0: the main window's state while RM windows are open; any other value restores it.
void gsb_SetMainState(int16_t enable);
// Empties the table and the protocol (a new run, or a test).
void gsb_ResetRmWindows();
