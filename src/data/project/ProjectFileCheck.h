#pragma once
// The check every path that opens a project file makes first. It looks into the file through
// a connection of its own and changes nothing in it, with one exception: a file left by a
// crash in the middle of a save (a hot journal beside it) is first brought back to its state
// before that save, as any read-write open would, and then checked.
//
//   a file (no pipe, device, folder)    else not a project file (0/110); the header is read
//   with an SQLite header?              without waiting, so a pipe is refused, not waited on
//   kept in WAL mode (header bytes      cannot be used (0/112), saying how to turn the mode
//   18/19)?                             off: the engine would write the file, or files beside
//                                       it, as it opened it
//   a -wal or -shm file beside it?      cannot be used (0/112), naming the side file and what
//                                       to do: the engine would read the log's pages as the
//                                       file's and write them into it
//   its journal no pipe, device,        else cannot be used (0/112), naming the journal: the
//   folder or link to a file, to a      engine would wait on a pipe for ever, and opens no
//   missing file or round in a loop?    journal through a link to save
//   hot journal -> rolled back          read-only: cannot be used (0/112)
//   application id of another program?  not a project file
//   texts stored as UTF-16?             cannot be used (0/120): the program reads UTF-8 only
//   mark of an unfinished upload?       cannot be used: the program ended during the upload
//                                       into it, and it holds nothing of the unit
//   mark of an unfinished File, New?    cannot be used: the program ended before the system
//                                       information was stored, and it holds nothing
//   mark of an unfinished conversion?   cannot be used: a copy of an older file that the
//                                       program ended while converting it
//   a record of its layout that is      else cannot be used, naming the table
//   declared and read as the program    teron_layout; a later layout than the program's:
//   records it? (ProjectLayout.h)       cannot be used, a later version of the program
//                                       wrote it; no record: layout 1
//   every project table there?          else not a project file
//   triggers, views, unknown tables,    cannot be used: a project file never holds them, and
//   indexes of its own?                 a trigger would run on the program's own edits
//   a table stored WITHOUT ROWID?       cannot be used: the engine reports no write of its
//                                       rows, so the program's change mark would miss them
//   each table's key the program's?     else cannot be used: an edit relies on its keys
//   every field of its layout there?    only the fields later versions added missing, no
//                                       record and no mark of this program: an older
//                                       project (converted on a copy); any other field
//                                       missing: cannot be used
//   every field declared with its       else cannot be used, naming the field and both
//   type?                               types: the type gives the column its affinity
//   every table declared as the         else cannot be used, naming the table and what
//   program declares it for the         differs (or a field of its own): the program's adds
//   file's layout, however spelt?       name no columns and rely on its own rules alone
//   (ProjectDeclarations.h,
//   DeclarationTokens.h)
//   PRAGMA quick_check "ok"?            else damaged: cannot be used
//   a KZ unit there?                    else cannot be used: what an older version's File,
//                                       New left when it was ended early
//   every value meets its field's       else cannot be used: numbers in the number fields
//   rules? (ProjectFileRules.h)         (else damaged, 0/112), whole in the whole-number
//                                       fields (0/113); texts that are texts, without
//                                       a NUL character, within their fields' sizes (0/113):
//                                       every save of the row would fail; values a window
//                                       writes, where the field's declaration lists them (an
//                                       on/off field 0 or 1, a date or time of digits)
//                                       (0/113): a download would send the unit the rest
//   every row rule kept?                else cannot be used (0/113), naming the table and
//   (ProjectFileRules.h)                what is wrong: an operating type of its values, every
//                                       row's parent row there, the units numbered as the
//                                       model's read takes them (KZ units 1 to n, at most 7,
//                                       each with its slots 1 to 8; SF units 1 to m on
//                                       through the KZ units in order), a value in every field
//                                       the schema says is never empty (every number: the
//                                       readers of the model, the diagram and the dialogs
//                                       refuse a NULL there), an SF unit on every KZ unit,
//                                       an RM only in a slot with an RM module, each SF unit
//                                       with its ten slot rows, the amplifier and SS rows of
//                                       each SF slot those of its module, each SS with its
//                                       zones, zone maps within the project's zones whatever
//                                       the operating type, the zone count of each SS
//                                       module's kind, standby amplifiers only on their module
//                                       and at most one per SF unit, control inputs and
//                                       outputs only of a KZ unit and of SF slots whose module
//                                       has them, numbered 1 to 16, all 16 of a module and of
//                                       each KZ unit, initial volumes and EQ gains within their
//                                       ranges: the diagram would not show the rows, a download
//                                       would send them to the unit or stop on them, or a
//                                       later edit of the maps would fail
//
// The schema is read in two queries. The field rules and the rules on a row's own cells run
// their queries only when one read of every row (ProjectFileScan.h) meets a value that may
// break one, so that a file the program wrote costs about the quick check and that read.
//
// A file that another connection holds cannot be looked into; it counts as a current
// project, and opening it reports the lock.
#include <cstdint>
#include <string>

#include "data/db/DbFileWords.h"
#include "data/db/FileStamp.h"

struct sqlite3;

// Message 0/kMsgNotProjectFile: the chosen file is no project file of this program. Its one
// insert is the file's path.
inline constexpr int16_t kMsgNotProjectFile = 110;

enum class enmProjectFileKind {
    Current,     // a project file of this version
    Older,       // a project file of an older version: to be converted on a copy
    Locked,      // held by another connection
    NotProject,  // no project file of this program (message 0/110)
    Unusable,    // a project file that cannot be used as it is (message 0/112)
};

struct typProjectFileVerdict {
    enmProjectFileKind Kind = enmProjectFileKind::NotProject;
    // Why the file is refused, in the user's words; empty for a usable one.
    std::string Reason;
    // The message that refuses an unusable file: 0/112, or 0/113 for rows that break what
    // the program relies on.
    int16_t Message = kMsgFileCannotOpen;
    // The file as it was when the check began: a caller that relies on the verdict later
    // (after a question to the user) checks again only when the file changed since.
    typFileStamp Stamp;
    // The layout of a usable file (ProjectLayout.h): 0 for an older project, the program's
    // layout or an earlier one for a current one, which its open brings forward.
    int16_t Layout = 0;
};

// What the file at path is (see above). Shows nothing.
typProjectFileVerdict gfn_ExamineProjectFile(const std::string& path);
// The same, and for a file found current the check's own connection, which has read every row
// of it, handed to the caller in *kept to read the file on and close (nullptr for any other
// verdict): a reader that only reads a file it checked reads it once, on one connection.
typProjectFileVerdict gfn_ExamineProjectFile(const std::string& path, sqlite3** kept);

// True when path is a project file of this program, current, older or locked; otherwise
// reason says why it is not one.
bool gfn_IsProjectFile(const std::string& path, std::string& reason);

// The check the project opener makes before it opens or copies a file: the verdict of a
// usable file (Current, Older, Locked); for a refused one shows message 0/kMsgNotProjectFile
// or 0/kMsgFileCannotOpen naming the file and the reason, and gives its verdict.
typProjectFileVerdict gfn_CheckProjectFileVerdict(const std::string& path);

// The same as True (-1) for a usable file and False (0) after the message of a refused one.
int16_t gfn_CheckProjectFile(const std::string& path);
