#pragma once
#include <string>

// Start-up and shutdown access to Teron.ini: the language and the serial codes.

// The path of the settings file in the program folder.
std::string gfn_IniFilePath();

// Reads the language and the four [Comm] codes. A missing file gives English and the default
// serial codes, and the file is written at once.
void IniFileLoad(const std::string& path);

// Writes the language, the project path and the four serial codes.
void IniFileSave(const std::string& path, const std::string& projectPath);
