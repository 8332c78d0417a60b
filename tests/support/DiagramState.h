#pragma once
// Puts the diagram's shared state back to that of a fresh run, for the fixtures that drive the
// real main window with its diagram: the control arrays, the twelve diagram lists, the unit
// counts, the display record and the navigator.
#include "data/records/DiagramLists.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"

inline void gsb_ResetDiagramState() {
    g_MainChild.Reset();
    g_KzMng = {};
    g_KzCmdMng = {};
    g_RmMng = {};
    g_MusicMng = {};
    gsb_InitSFMg();
    g_KzStatus = typKzStatus{};
    g_DspCtrlInf = typDspCtrlInf{};
    gsb_InitNavigator();
}
