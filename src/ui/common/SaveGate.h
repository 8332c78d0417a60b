#pragma once
// What a setting dialog asks before it writes its changes: whether the open project's path
// still names the file the program holds (shell/ProjectPathCheck.h). The shell fills the gate
// when the program starts; without it every save goes on.
//
//   OK with changes -> gate("Control output")   path holds, or the project was saved under
//                                               another name: Go, the save writes
//                   -> the user keeps what is   Stop: nothing written, the dialog stays open
//                      held for now                  with its changes
//                   -> the user opens the file  Drop: the dialog closes without its changes
//                      now under the name             (the user was told they are lost), and
//                                                     the file opens once it has closed
#include <functional>
#include <string>

enum class enmSaveGate { Go, Stop, Drop };

// The gate, given the title of the window whose changes would be saved.
using typSaveGate = std::function<enmSaveGate(const std::string& window)>;

// The installed gate (empty until the shell fills it).
typSaveGate& gfn_SaveGate();
