#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Conversions the dialogs share for stored dates, list positions and file paths. Paths use
// the platform's separator "/". A failure is reported with message 0/102 under the
// function's name; the function then returns what its result held.

// Full path of the open project file; empty while none is open.
extern std::string g_ProjectPath;

// "yyyymmdd" (or a longer text that begins with it) becomes "mm/dd": characters 5-6, "/",
// characters 7-8; a short text gives a short result.
std::string gfn_CnvStrToDate_ST(const std::string& Text);

// The first index whose value equals Value; 0 when none does. An empty array is a failure.
int16_t gfn_GetListIndex(const std::vector<int32_t>& Values, int32_t Value);

// The folder of the open project without its trailing separator ("/" for a project in the
// root folder); the program's folder while no project is open. A project path without any
// separator is a failure and gives the empty text.
std::string gfn_GetPath();

// The text after the last separator; the whole text when it has none.
std::string gfn_GetFileName(const std::string& Path);

// The extension of the file name: the text after the last "." of the name (not of the
// folders before it); the empty text when the name has no ".".
std::string gfn_GetFileExtension(const std::string& Name);
