#pragma once
#include <cstdint>
#include <string>

// Teron.ini, read once at start-up and written back at shutdown:
//   [System] Language   language index (missing key: 0, Japanese)
//   [File]   DataBase   path of the project open at the last shutdown ("" for none)
//   [Comm]   Port, Baud_Rate, Parity, Stop_Bit   serial codes (missing key: 0)
//   [Comm]   Device     optional: the serial device opened in place of the port's
//                       /dev/ttyS<Port-1> (a USB adapter); empty or missing for none
//   [Comm]   AccessTold the device this user was told they may not open, and how to be let
//                       (dialout); emptied once a start opens the port (SerialAccessNotice.h)
// A missing file (a first start) gives the language of the user's locale (gfn_LocaleLanguage),
// the default serial codes, a USB serial adapter that is present as the device (else none:
// /dev/ttyS0) and no project, and is written at once with those values. Anything other than a
// file under the name (a link, a pipe, a folder, a device) gives the same, is never read or
// written through (a pipe would hold the start for ever, a link would have the settings written
// into a file elsewhere) and is named to the user once in a run, as is anything other than a file
// under the name of the temporary file a save is written into (data/app/OwnFileProblem.h).
// A box about the settings file is in the language the settings have, or, when the file names
// none (an empty file, read as Japanese), in the one a first start would have taken, the
// locale's, until a save has written the language into it.

// The language a first start takes from the user's locale (platform/ProgramFolder.h,
// gfn_MessagesLocale): Japanese, German or French when its language part is ja, de or fr;
// English for any other (C, POSIX, en_US.UTF-8) and for none.
int16_t gfn_LocaleLanguage(const std::string& locale);

// The path of the settings file in the settings folder (platform/ProgramFolder.h).
std::string gfn_IniFilePath();

// Reads the file at path into the language columns, g_ProjectPath and g_CommSetting; writes
// it when it is missing. An empty path reads nothing.
void IniFileLoad(const std::string& path);

// The same read without ever writing: what a start that is refused reads its language from.
void IniFileRead(const std::string& path);

// Writes the language index, g_ProjectPath, the four serial codes and the device override
// into the file at path, creating it when it is missing; other keys of the file stay. An
// empty device override empties a Device key the file has and adds none. When the file cannot be
// created or a key cannot be written, the remaining keys are still tried and the first failure
// is told, naming the file that is wrong, once in a run (messages 0/130 and 0/131). True when
// every key was written.
bool IniFileSave(const std::string& path);
