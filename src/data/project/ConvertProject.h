#pragma once
// Conversion of project files written by older versions, which lack the last fields of
// rmsw_tbl, svfact_tbl and cin_tbl (layout 0, ProjectLayout.h): the fields are added at the end
// of each table and set to 0 in every row the table already holds, on a copy of the file.
#include <cstdint>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/project/ProjectFileCheck.h"

// Message 0/kMsgConvFailed: an older project file could not be converted. Inserts: the
// older file's path and the reason. The older file is unchanged and nothing was opened.
inline constexpr int16_t kMsgConvFailed = 111;

// Each adds its fields to its table of db and sets them to 0 in every existing row. True
// (-1) when the fields were added and every row was set; False (0) when adding a field
// failed (after the database class's message), or when reading or updating the rows failed
// (db.LastError() tells why; nothing is shown).
int16_t gfn_RmSwAddDataFldEN(clsDataBase& db = g_ProjectDb);
int16_t gfn_ServeranceAddDataFldEN(clsDataBase& db = g_ProjectDb);
int16_t gfn_CtrInAddDataFldEN(clsDataBase& db = g_ProjectDb);

// True when field is one of the fields that later versions added to table, which a file of
// an older version lacks: a field of a layout after the first (typColumnDef::Layout).
bool gfn_IsLaterField(const std::string& table, const std::string& field);

// Brings the older file open in db forward from layout 0 (gfn_BringLayoutForward: the three
// conversions in their order, always all three, and every later step) inside one transaction
// of db: kept when all succeeded (True), else undone (False). The file then records the
// program's layout and carries this program's mark and mark as its user version
// (gfn_ConvertedMark, or 0).
int16_t sb_ConvFileEN(clsDataBase& db, int32_t mark = 0);

// The name the converted copy of an older file gets: the path with its extension replaced
// by "md2", or when that file exists the first free of name(2).md2, name(3).md2, ...
// in the same folder.
std::string gfn_FreeMd2Name(const std::string& oldPath);

// The fingerprint of an older project file's bytes that its converted copy keeps in its
// header's user version: never 0 nor a mark of an unfinished file (UploadMark.h). A copy gets it
// with the commit that completes its conversion, before it takes its name, so a file under a
// copy's name that carries it is the whole converted copy of that older file as it is now.
int32_t gfn_ConvertedMark(const std::string& olderBytes);

// The older project file as the search for its converted copy read it: its bytes, their
// fingerprint (gfn_ConvertedMark; 0 when the file was not read) and the file's stamp while they
// were read. Handed on to gfn_ConvOlderProject after the user agreed, it spares reading and
// hashing the file again as long as the file is as it was read.
struct typOlderFileRead {
    std::string Bytes;
    int32_t Mark = 0;
    typFileStamp Stamp;
};

// Finds the converted copy of the older project file oldPath that an earlier conversion left
// beside it (a program ended after the copy took its name, before the project opened was
// kept as the last one): the first of name.md2, name(2).md2, ... up to the first free name
// whose header carries this program's mark and oldPath's fingerprint. copy is empty when there
// is none. oldPath is read as gfn_ConvOlderProject reads it (checked as there), into read when
// given; False when it was refused (its message shown).
bool gfn_FindConvertedCopy(const std::string& oldPath, const typProjectFileVerdict* checked,
                           std::string& copy, typOlderFileRead* read = nullptr);

// Copies the older project file oldPath to newPath (which must not exist) and converts the
// copy, through a connection of its own. The open check runs on oldPath first, unless checked
// is the verdict of the caller's own check that found it an older project and the file has
// not changed since (a refused file shows its message and gives False). The copy is made of
// the file the check accepted: read through one descriptor whose file has the check's stamp
// from its opening to the end of the read, so that a file put under the name after the check
// is checked again, never copied unchecked. When read holds what gfn_FindConvertedCopy read of
// oldPath and the file's stamp is still read's, those bytes are copied and their fingerprint
// kept, without a second read or check; a file changed since is read and checked again.
// True (-1): newPath is
// a converted, closed project file. False (0): the failure was shown (message
// 0/kMsgConvFailed naming oldPath, after any message of the step that failed), no copy is
// left behind and oldPath is unchanged.
int16_t gfn_ConvOlderProject(const std::string& oldPath, const std::string& newPath,
                             const typProjectFileVerdict* checked = nullptr,
                             const typOlderFileRead* read = nullptr);
