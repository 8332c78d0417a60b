#pragma once
#include <QWidget>

// Registers the supervision dialogs: the supervision settings under dialog id 10 (KZ command
// button code 2), the supervision-factor editor under dialog id 20 (code 8) and the impedance
// supervision dialog as the shell's kShellImpSvrcSet.
void gsb_RegisterSupervisionCommands(QWidget* parent);
