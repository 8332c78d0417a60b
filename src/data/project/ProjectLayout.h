#pragma once
// The version of a project file's layout: which fields its tables have and how each is
// declared. A file records it in a table of one row, beside the project tables:
//
//   CREATE TABLE teron_layout (Version INTEGER NOT NULL)        one row: the version
//
// Every file the program makes or brings forward records the program's layout. A file without
// the table was made before files recorded their layout: it is of layout 1, or of layout 0
// when it is an older project lacking the fields that layout 1 brought (ConvertProject.h).
//
// The layouts are a history of steps, each bringing a file from the layout before it to its own;
// the program's layout is the last step's:
//
//   layout 0 -> 1   the later fields of rmsw_tbl, svfact_tbl and cin_tbl added, 0 in every
//                   row (gfn_RmSwAddDataFldEN, gfn_ServeranceAddDataFldEN, gfn_CtrInAddDataFldEN)
//
// Each column's declaration names the layout that brought it (typColumnDef::Layout), so the
// open check (ProjectFileCheck.h) knows what a file of each layout holds:
//
//   records a later layout than the program's    refused: a later version of the program
//                                                 wrote it, and this one would lose what it
//                                                 cannot read
//   records no layout, or one from 1 up to the    accepted when its tables hold that layout's
//   program's                                     fields, declared as that layout declares them
//   of an earlier layout than the program's       brought forward when it opens: every step
//                                                 after its layout, and the new record, in the
//                                                 open's own transaction, which commits only
//                                                 once the model's read accepted the file
//                                                 (gfn_ReadBroughtForward); an older project of
//                                                 layout 0 on a copy (ConvertProject.h)
//
// Worked example: a later version adds the field "Chime" to kz_tbl. Its declaration is
// Since(2, L("Chime")) at the end of kz_tbl's columns, and the history gains the step
//
//   {2, "fn_AddKzChime", [](clsDataBase& db) { return gfn_AddLayoutFields(db, "kz_tbl", 2); }}
//
// A file of layout 1 then passes the check without Chime, and opening it adds Chime, 0 in every
// row, and records layout 2, all or nothing; a file of layout 2 passes only with Chime; and the
// version before, whose layout is 1, refuses a file of layout 2 by its words.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/project/SfTerminalKeys.h"

class clsDataBase;

// The table that records the layout.
inline constexpr const char* kLayoutTable = "teron_layout";

// One step of the history: what brings a file of layout To - 1 to layout To, inside the
// caller's transaction. Name names it in a failure report. True (-1) when every change was
// made, else False (0).
struct typLayoutStep {
    int16_t To = 0;
    const char* Name = "";
    int16_t (*Run)(clsDataBase& db) = nullptr;
};

struct typProjectLayout {
    std::vector<typLayoutStep> Steps;  // in order, To 1, 2, ...
};

// The history the program works with: its own, or one a test put in its place.
const typProjectLayout& gfn_ProjectLayout();
// Puts layout in the place of the program's own history; nullptr gives the program's own back.
void gsb_SetProjectLayout(const typProjectLayout* layout);
// The layout of the files the program makes: the last step's.
int16_t gfn_CurrentLayout();

// The declaration of the table that records the layout, as the engine keeps it.
std::string gfn_LayoutTableDeclaration();
// Records layout in the file open in db, making the table where it is missing: inside an open
// transaction it goes with that transaction. True (-1) or False (0), the engine's code in
// db.LastErrorCode().
int16_t gfn_RecordLayout(clsDataBase& db, int16_t layout);
// The layout the file open in db records: 1 without a record; -1 when the record cannot be
// read (a file the open check accepted always has it readable).
int32_t gfn_FileLayout(clsDataBase& db);

// The one place that brings a file of an earlier layout forward: every step after layout
// `from`, in order, then the record of the program's layout, as one level of db's transaction
// (begun here when none is open). True (-1) once all is made; False (0) with nothing of it
// left, the engine's code in db.LastErrorCode() when a statement failed.
int16_t gfn_BringLayoutForward(clsDataBase& db, int16_t from);

// Adds the fields that layout brought to table, at its end in their declared order, each 0
// (a number), empty (NULL, a text that may be empty) or '' (another text) in every row: what a
// step does for a field it adds. The fields are the table's last ones; the engine adds each
// without rebuilding the table, so no relation of it is touched. True (-1); False (0) after
// message 99/1003 naming the table when the file lacks the table or already has one of the
// fields, or when a statement failed (the engine's code in db.LastErrorCode()).
int16_t gfn_AddLayoutFields(clsDataBase& db, const std::string& table, int16_t layout);

// The open of a project file the open check accepted: brings a file of an earlier layout
// forward (gfn_BringLayoutForward), then reads it as gfn_ReadKeyingSfTerminals does, all in
// one transaction of db that commits only once the read accepted the file. A step that fails,
// or a commit that fails, shows message 0/112 naming the file and why, and leaves the file as
// it was (NotMoved); a file already of the program's layout is read as gfn_ReadKeyingSfTerminals
// reads it.
typKeyedRead gfn_ReadBroughtForward(const std::function<int16_t()>& read,
                                    clsDataBase& db = g_ProjectDb);

// Brings the project file at path, a private copy the open check accepted, forward to the
// program's layout through a connection of its own, when it is of an earlier one. True (-1);
// False (0) with reason in the user's words.
int16_t gfn_BringCopyForward(const std::string& path, std::string& reason);
