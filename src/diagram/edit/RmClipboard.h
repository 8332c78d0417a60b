#pragma once
// The RM popup's actions and the one-level RM clipboard. A copy holds one RM row with all its
// key rows; it counts only when the row and every key were read. A paste gives the clipboard's RM
// and keys to the target RM (its keys replaced whole), renumbers default names for the target,
// brings the target's priority into the range of its kind and the system's mixing flag up to date,
// as one transaction. Refused pastes (an emergency-capable RM outside KZ unit 1 or beyond four on
// it, more than 315 keys on the unit) and failed ones change nothing, the clipboard included.
//
// The clipboard lives for the run, not for a project: a copy made in one project can be pasted
// after another one has been opened. The paste takes the target's unit, slot and RM numbers
// and its default names; every other setting of the RM and its keys is carried over as copied,
// as it is between the units of one project. A key that names a pattern, zone or EV message the
// target does not have keeps it: its list in the key dialog then shows no choice, and the
// download masks its zones and amplifiers to the installation.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "shell/ShellGlobals.h"

// The number of key rows of the copy in g_RmSwClipRec.
extern int16_t m_RmSwClipCnt;

// Carries out the action left in g_PopupAction: 6 add, 7 delete, 8 copy, 9 paste, 10 the
// selected RM's property window.
void sb_CtrlRMMenu();
void gsb_CopyRM();
void gsb_PasteRM();
// Empties the clipboard.
void gsb_ClearRmClip();
