#pragma once
// What the user is told about a database file the engine refused: the engine's result code
// in words, without the engine's own texts or numbers.
#include <cstdint>
#include <string>

// Message 0/kMsgFileCannotOpen: a project file that cannot be opened or used. Inserts: the
// file's path and why (gfn_DbFileWords, or a check's own words).
inline constexpr int16_t kMsgFileCannotOpen = 112;

// Message 0/kMsgUnitsUnusable: a project file whose units or rows break what the program
// relies on. Inserts: the file's path and what is wrong, naming the units or the table.
inline constexpr int16_t kMsgUnitsUnusable = 113;

// Message 0/kMsgUtf16File: a project file whose texts are stored as UTF-16, which the program
// does not read. Insert: the file's path.
inline constexpr int16_t kMsgUtf16File = 120;

// Message 0/kMsgPathLostWords, the words for SQLITE_READONLY_DBMOVED: the open project's path
// no longer names the file the program holds (clsDataBase::HeldPath), so nothing was written.
inline constexpr int16_t kMsgPathLostWords = 206;

// Why a file cannot be used, for an engine result code (primary or extended).
std::string gfn_DbFileWords(int code);

// True for the codes of a file that is only busy (another program holds it) or read-only:
// the file itself is fine and can be opened later.
bool gfn_DbFileOnlyUnavailable(int code);

// Message 99/kMsgWriteFailed: a change could not be written to the open project. Its first
// line goes into the database error log; the whole message, with the file's path and why
// (gfn_DbWriteWords), to the user.
inline constexpr int16_t kMsgWriteFailed = 10;

// Why a change could not be written, for the engine's result code of the failed statement
// (0 when no statement failed but the program found the file's rows not as it expects them).
std::string gfn_DbWriteWords(int code);

// Shows message 99/kMsgWriteFailed for the project open in g_ProjectDb: its path and why
// the last change failed. Beeps when Beep is True (-1). Returns the button pressed.
int16_t gfn_DspWriteFailed(int16_t Beep);

// A change that was not written: one line in the database error log (message 99/10 with
// DlgNo and key) and message 99/10 shown.
void gsb_ReportWriteFailed(int16_t DlgNo, int32_t key, int16_t Beep);

// Message 0/kMsgFileUnreadable: the open project cannot be read at all (the disk, the
// file's lock, a change the disk refused). Inserts: the file's path and why.
inline constexpr int16_t kMsgFileUnreadable = 116;

// True for the engine's codes of a file that cannot be read as a whole, as against a
// statement or a table that fails on its own.
bool gfn_DbFileFailure(int code);
