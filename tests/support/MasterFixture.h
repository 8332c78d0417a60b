#pragma once
#include <set>
#include <string>
#include <vector>

// A small master text database written straight through SQLite, so that the readers can be
// tested without the full one. Rows of DspMsg are (FormID, MsgNo, English text, Icon,
// Buttons); the other language columns hold "<lang>:" and the English text. A text given as
// nullptr is stored as Null.
struct MsgRow {
    int FormID;
    int MsgNo;
    const char* Text;
    int Icon;
    int Buttons;
};

// Creates the file and fills DspMsg with rows, and with the delivered rows of the words the
// program puts into messages (form 98, and form 0 from 140) that rows does not give. Returns the
// path.
std::string gfn_WriteMasterFixture(const std::string& path, const std::vector<MsgRow>& rows);

// Runs SQL on a file through SQLite directly, as another program would (the system's VFS);
// throws on failure.
void gsb_ExecRaw(const std::string& path, const std::string& sql);

// Copies into the file every table of the master database at from that it does not hold
// yet (the caption tables of the forms, the master lists), so that a small fixture can open
// the program's dialogs.
void gsb_AddMissingMasterTables(const std::string& path, const std::string& from);

// Gives every words row (DspMsg form 98, data/app/CodeWords.h), and every row of form 0 that
// words are made of (from 140), a mark of its own in the column of the language "other", with
// its inserts: "<98/13:**>" for row 98/13 with one insert. A text composed in that language
// then shows each row it was made of, "<98/201:/a/b:/a:<98/263>>", and one the code wrote
// itself shows none. The file must not be open.
void gsb_MarkWordRows(const std::string& path);

// The words rows (form 98) whose marks a text holds.
std::set<int> gfn_WordsMarked(const std::string& text);
