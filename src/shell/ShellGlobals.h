#pragma once
// The shared state that the main window and its switches own, and the start state that
// start-up gives it. The fields of other subsystems that the window only reads or passes on
// (the current selection, the dialog contract) live here too until their owners exist.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/DialogContract.h"
#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"
#include "ui/common/GridPopup.h"
#include "ui/common/PathsAndLists.h"

// The full path of the open project file, g_ProjectPath, is the path conversions' (ui/common
// PathsAndLists.h); empty while none is open.

// The project named in the settings file that could not be opened at start-up only because
// it was busy or read-only, or that a file of the command line stood in for: it stays named
// there while no other project is open, so that the next start offers it again.
extern std::string g_ProjectPathKept;

// 2 while start-up runs, 0 once the splash is shown; the splash refuses to close while 2.
extern int16_t g_StartupState;
// False (0) until a close request of the splash; True (-1) afterwards.
extern int16_t g_SplashCloseOk;

// Zoom level shown in the zoom list and the View, Zoom menu (enmZoomLevel, 0 to 4).
extern int16_t g_ZoomLevel;
// 5 while the menu and toolbar start state selects 100 % in the zoom list, 0 otherwise; the
// zoom switch does nothing while it is 5. Also known by its other name, g_ZoomSyncFlag.
extern int16_t g_InitStateBusy;
inline int16_t& g_ZoomSyncFlag = g_InitStateBusy;
// Last pressed button of the mode group (element 0) and of the area group (element 1).
extern std::array<int16_t, 2> g_ToolbarGroupBtn;

// Width and height of the main window in twips right after its load sized it.
struct typWinSize {
    int32_t Width = 0;
    int32_t Height = 0;
};
extern typWinSize g_InitWinSize;

// The code the chosen popup item left (enmPopupAction), g_PopupAction, is the grid popup's
// shared state (ui/common/GridPopup.h); -1 while none was chosen.

// Horizontal scroll extent of the diagram in twips.
extern int32_t g_ScrollExtH;

// The RM clipboard of the diagram (diagram/edit/RmClipboard.h): the copied RM row (element 0)
// and its key rows. It holds a copy (g_RmClipFlag True) or is empty (0). It belongs to the run,
// not to a project: opening another project keeps it, and only the main window's unload
// frees it.
extern std::vector<typRm> g_RmClipRec;
extern std::vector<typRmSw> g_RmSwClipRec;
extern int16_t g_RmClipFlag;
// 1 while an RM property window refuses to close; the main window then refuses too.
extern int16_t g_RMCloseRefused;
// The tab an RM property window opens on.
extern int16_t g_RmPropTab;
// 1 while the connection check runs the supervision initialisation first.
extern int16_t g_SvIniByCnctChk;  // kept with the communication state

// What the print dialog chose: -1 cancelled, 2 report preview, 3 system diagram pages, 4 RM
// key labels.
extern int16_t g_PrintMode;
// True (-1) once the print windows said that the printer cannot be set up: a run of the
// program says so once (print/front/PrintDialogModel.h).
extern int16_t g_PrinterWarned;

// Dialog contract: the result a modal dialog leaves (the current dialog's number, g_DlgId,
// belongs to the configuration model).
extern int16_t g_DlgResult;

// The RMs the KZ unit property dialog added, at index RM ordinal - 1 (KZ id, slot number, RM
// number; -1 an empty entry). The diagram opens their property windows after the dialog.
struct typNewRm {
    std::array<int32_t, 9> KZId{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, 9> KZSlotNo{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, 9> RMNo{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};
extern typNewRm g_NewRm;

// Current selection of the diagram, set before it shows a popup (g_CurKzId is a diagram
// record's).
extern int32_t g_CurKzSlot;
extern int32_t g_CurSfId;
extern int32_t g_CurSfSlot;
extern std::array<int32_t, 2> g_CurSfKey;  // standby flag, EQ flag of the selected amplifier
extern int16_t g_CurCtlIdx;

// Popup action codes of the diagram and equaliser popups; -1 (none) and 0 to 4 (the grid
// popup's) are the grid popup's enmGridAction.
enum enmPopupAction : int16_t {
    kPopupAmpEq = 5,
    kPopupRmAdd = 6,
    kPopupRmDelete = 7,
    kPopupRmCopy = 8,
    kPopupRmPaste = 9,
    kPopupRmProperty = 10,
    kPopupEqMemA = 11,
    kPopupEqMemB = 12,
    kPopupEqRecallA = 13,
    kPopupEqRecallB = 14,
    kPopupEqBypass = 15,
    kPopupEqFlat = 16,
    kPopupVolume = 17,
};

// Puts the state above into what start-up gives it (clipboard empty, nothing refused, no
// project, 100 %).
void gsb_InitShellState();
