#pragma once
// Registers the diagram's edits as the commands of the main window's popup items and of the
// Edit menu's end of the RM property setting; the diagram's host does this while it lives.
void gsb_RegisterDiagramEdits();
void gsb_UnregisterDiagramEdits();
