#pragma once
// The start's opening of the serial port, when the system refuses this user the device: the
// opening's own report says only "Permission error"; the user is then told what lets them use
// the port (membership of the group dialout, which counts from their next login) and where
// another port is chosen (Tools, Options). Once per device: the device told is kept in the
// settings file, [Comm] AccessTold, so that later starts refused the same device tell it no
// more; a start whose port opens empties the key, so that losing the access is told again.
//
//   start 1: /dev/ttyUSB0 refused (EACCES)   -> words told, AccessTold=/dev/ttyUSB0
//   start 2: /dev/ttyUSB0 refused            -> nothing more
//   start 3: /dev/ttyUSB1 refused            -> words told, AccessTold=/dev/ttyUSB1
//   start 4: the port opens                  -> AccessTold emptied
#include <string>

// After the start's opening of the port (opened tells whether it opened), for the device at
// device and the settings file at iniPath.
void gsb_TellSerialAccess(bool opened, const std::string& device, const std::string& iniPath);
