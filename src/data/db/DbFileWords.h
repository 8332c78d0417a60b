#pragma once
// What the user is told about a database file the engine refused: the engine's result code
// in words, without the engine's own texts or numbers.
#include <cstdint>
#include <string>

// Message 0/kMsgFileCannotOpen: a project file that cannot be opened or used. Inserts: the
// file's path and why (gfn_DbFileWords, or a check's own words).
inline constexpr int16_t kMsgFileCannotOpen = 112;

// Why a file cannot be used, for an engine result code (primary or extended).
std::string gfn_DbFileWords(int code);

// True for the codes of a file that is only busy (another program holds it) or read-only:
// the file itself is fine and can be opened later.
bool gfn_DbFileOnlyUnavailable(int code);
