#pragma once
// Opening the window that shows a difference's setting, at the place of the difference, as
// the diagram's buttons and the main window's menus open it: the unit (and SF unit) the
// setting belongs to becomes the current one, and the dialog runs through the command the
// program registered for it.
//
//     KZ unit 2's initial volume (InitVolSet, kz_tbl key {2}) -> g_CurKzId 2, dialog 22
//
// The window turns to the row of the setting as it loads (g_DlgPlace, DialogContract.h): the
// pattern window to the page and pattern (a base pattern's for its output zones), the timer
// window to the day program and its event, the weekday, the holiday program or the summer
// time, the priority window to the source, the control line windows to the line, the KZ and
// SF unit windows to the slot.
//
// A window the program opens only from a selection it cannot set here (a remote
// microphone's property and key windows) opens nothing, and neither does a window whose
// command is not registered.
#include "data/compare/ProjectCompare.h"

// Whether the difference's window can be opened.
bool gfn_CanOpenDiffWindow(const typSettingDiff& diff);
// Opens it (modally); False when it cannot be opened.
bool gfn_OpenDiffWindow(const typSettingDiff& diff);
