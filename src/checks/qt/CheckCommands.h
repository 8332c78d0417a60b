#pragma once
class QWidget;

// Registers the Tools menu's check dialogs with the shell and installs their timers and
// mouse pointer; unregistering takes them off again.
void gsb_RegisterCheckCommands(QWidget* mainWindow);
void gsb_UnregisterCheckCommands();
