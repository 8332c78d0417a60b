#pragma once
// The diagram's shared state back to that of a program that has drawn nothing, for fixtures
// that draw the diagram through the main window. Header only: the support library does not
// link the diagram, the test programs that include this do.
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"

inline void gsb_ResetDiagramGlobals() {
    g_MainChild.Reset();
    g_KzMng = {};
    g_KzCmdMng = {};
    g_RmMng = {};
    g_MusicMng = {};
    gsb_InitSFMg();
    g_KzStatus = typKzStatus{};
    gsb_InitNavigator();
}
