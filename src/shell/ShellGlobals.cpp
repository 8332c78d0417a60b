/*
 * Holds the shell's shared variables, and one function that assigns start values to most of them
 * and to five variables defined elsewhere, among them g_ProjectPath and g_DlgId.
 */
#include "shell/ShellGlobals.h"

std::string g_ProjectPathKept;
int16_t g_StartupState = 0;
int16_t g_SplashCloseOk = 0;
int16_t g_ZoomLevel = 2;
int16_t g_InitStateBusy = 0;
std::array<int16_t, 2> g_ToolbarGroupBtn{};
typWinSize g_InitWinSize;
int32_t g_ScrollExtH = 0;
std::vector<typRm> g_RmClipRec;
std::vector<typRmSw> g_RmSwClipRec;
int16_t g_RmClipFlag = 0;
int16_t g_RMCloseRefused = 0;
int16_t g_RmPropTab = 0;
int16_t g_PrintMode = -1;
int16_t g_PrinterWarned = 0;
int16_t g_DlgResult = 0;
typNewRm g_NewRm;
int32_t g_CurKzSlot = 0;
int32_t g_CurSfId = 0;
int32_t g_CurSfSlot = 0;
std::array<int32_t, 2> g_CurSfKey{};
int16_t g_CurCtlIdx = 0;

void gsb_InitShellState() {
    g_ProjectPath.clear();
    g_ProjectPathKept.clear();
    g_StartupState = 0;
    g_SplashCloseOk = 0;
    g_ZoomLevel = 2;
    g_InitStateBusy = 0;
    g_ToolbarGroupBtn = {};
    g_InitWinSize = {};
    g_PopupAction = kGridNone;
    g_ScrollExtH = 0;
    // The flag alone marks the clipboard as empty here: the rows in g_RmClipRec and g_RmSwClipRec
    // are left as they are, so they count only while the flag is set.
    g_RmClipFlag = 0;
    g_RMCloseRefused = 0;
    g_RmPropTab = 0;
    g_SvIniByCnctChk = 0;
    g_PrintMode = -1;
    g_PrinterWarned = 0;
    g_DlgId = 0;
    g_DlgResult = 0;
    g_CurKzId = 0;
    g_CurKzSlot = 0;
    g_CurSfId = 0;
    g_CurSfSlot = 0;
    g_CurSfKey = {};
    g_CurCtlIdx = 0;
}
