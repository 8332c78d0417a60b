#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/OwnFile.h"

// Keys of a sectioned settings file ("[Section]" lines, then "Key=Value" lines). Section
// and key names match in any letter case; lines starting with ';' are comments. The file, and
// the temporary file "<file>.tmp" a write is made in before it takes the file's name, are
// opened and made as the program's own files (platform/OwnFile.h): a link under either name is
// neither read nor written through, and nothing waits on a pipe.

// The integer value of a key, or Default when the file, section or key is missing.
// A value outside 16 bits is reported as a failure and gives 0.
int16_t INIGetSettingInteger(const std::string& Section, const std::string& Key,
                             const std::string& FilePath, int16_t Default);

// The integer of a key's text value, as INIGetSettingInteger reads it: for a key read once, as
// text, that is also wanted as a number.
int16_t gfn_IniInteger(const std::string& Value);

// The text value of a key, at most 255 bytes of the ANSI code page (cut at a character
// boundary); the empty text when the file, section or key is missing.
std::string INIGetSettingString(const std::string& Section, const std::string& Key,
                                const std::string& FilePath);

// Writes a key, creating the file, section and key as needed; the file keeps its mode.
// True (-1) when written, False (0) when the file cannot be written or is write-protected.
int16_t INIWriteSetting(const std::string& Section, const std::string& Key,
                        const std::string& Value, const std::string& FilePath);

// Why a write of a key failed: the file that stands in the way (the settings file, or its
// temporary file when something other than a file stands under that name or it cannot be
// made), what stands there, and the system's error number when it is a file, or nothing, that
// cannot be written.
struct typIniWriteFault {
    std::string Path;
    enmOwnFileHolds Holds = enmOwnFileHolds::File;
    int Error = 0;
    // Path is the temporary file, which could not be made; a file left under its name by a
    // save that did not end could not be removed.
    bool Temporary = false;
    bool LeftOver = false;
};

// INIWriteSetting, telling why a write failed: nothing when the key was written.
std::optional<typIniWriteFault> gfn_IniWrite(const std::string& Section, const std::string& Key,
                                             const std::string& Value, const std::string& FilePath);
