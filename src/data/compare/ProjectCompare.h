#pragma once
// What differs between two projects, and every setting of one, in the words of the windows
// that show them (data/compare/SettingViews.h declares those words per column). Texts are in
// the language g_NameCol names, read from the master text database open in g_MasterDb.
//
// A file other than the open project is read as File > Open would accept it: it passes the
// open's gate first, and a file the gate refuses is named with the gate's own words and not
// read. It is read without being changed and without a lock that another copy of the program
// holding it open would notice, and without waiting on that copy.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"

class clsProjectFileRead;

// A comparison says what differs from the side of one project, the second: the open project
// against the other file or the unit, B of --compare A B against A. A row the open project
// has and the other file lacks was added in it, one the other file has was removed from it,
// and a value reads "the other file's -> the open project's".
enum class typDiffKind : uint8_t {
    Changed,  // the setting differs
    Added,    // the row is only in the second project (the open one, B)
    Removed,  // the row is only in the first project (the other file, the unit, A)
};

// One difference as a user reads it.
struct typSettingDiff {
    typDiffKind Kind = typDiffKind::Changed;
    std::string Window;   // the title of the window that shows the setting
    std::string Place;    // "KZ unit 1 "Main" / Slot 3 "BGM"", as the second project names it
    std::string Caption;  // the setting's caption; for a row added or removed, what the row is
    std::string ValueA;   // as the window shows it in the first project; "" for Added
    std::string ValueB;   // ... in the second; "" for Removed
    // Where the setting lives, so that a window can be opened at it.
    std::string Table;
    std::vector<int64_t> Key;  // the row's primary key, in the table's key order
    std::string Column;        // the column's full name ("InitVol3"); "" for a row
    typCaptionRef WindowRef;   // the caption table of the window that shows it
};

// The outcome of a comparison. Refused names which file was not compared (1 the first, 2 the
// second, 0 none) and Reason gives the gate's words for it, as File > Open shows them. Failure
// holds why a comparison that had begun could not be completed (gfn_FailureWords: out of
// memory, a read of the file that failed); Diffs is then empty and is no result, and its
// message (0/187) says so with this reason.
struct typCompareOutcome {
    int16_t Refused = 0;
    std::string Reason;
    std::string Failure;
    std::vector<typSettingDiff> Diffs;  // in a stable order: table, key, column
};

// The outcome of a listing of every setting of one file: one "place / setting = value" line
// each, in a stable order, or the gate's refusal, or why the listing could not be completed
// (Failure, as above; its message is 0/188 naming the file).
struct typDumpOutcome {
    bool Refused = false;
    std::string Reason;
    std::string Failure;
    std::vector<std::string> Lines;
};

// The open project (g_ProjectDb, the second project) against the file at other (the first).
// The open project and its file are not changed.
typCompareOutcome gfn_CompareWithOpenProject(const std::string& other);
// The same, and the private copy of the file at other that the open's gate passed and the
// comparison read, kept in compared for a take over of what was listed (left empty when the
// file was refused or the comparison failed).
typCompareOutcome gfn_CompareWithOpenProject(const std::string& other,
                                             std::unique_ptr<clsProjectFileRead>& compared);
// What the unit holds against what a download of the open project sends: the file the
// loopback of the open project has written at loopback (CommLoopback.h) against the file an
// upload of the unit has written at upload. Both hold what an upload brings back, so only
// what the link carries can differ; every name shown, in a place or a value, is the open
// project's (g_ProjectDb), and the rows' own names are not compared, since both files hold
// the names an upload gives. The unit's upload is the first side, the open project's download
// the second. Refused 1 names the upload's file, 2 the loopback's.
typCompareOutcome gfn_CompareWithUnitUpload(const std::string& loopback, const std::string& upload);
// Two files, neither of them open in this program.
typCompareOutcome gfn_CompareProjectFiles(const std::string& first, const std::string& second);
// Every setting of the file at path.
typDumpOutcome gfn_DumpProjectFile(const std::string& path);
// The same under the views given (the three above take gfn_SettingViews()), for tests.
typCompareOutcome gfn_CompareWithOpenProject(const std::string& other,
                                             const std::vector<typTableView>& views);
typCompareOutcome gfn_CompareProjectFiles(const std::string& first, const std::string& second,
                                          const std::vector<typTableView>& views);
typDumpOutcome gfn_DumpProjectFile(const std::string& path, const std::vector<typTableView>& views);
// The listing of the file at path with each line handed to onLine as it is made, and none kept
// (the outcome's Lines stay empty): a listing of any size takes the memory of one row. A
// listing that fails part way has handed on the lines made before it, and says why in Failure.
typDumpOutcome gfn_DumpProjectFile(const std::string& path,
                                   const std::function<void(const std::string&)>& onLine);
typDumpOutcome gfn_DumpProjectFile(const std::string& path, const std::vector<typTableView>& views,
                                   const std::function<void(const std::string&)>& onLine);
// One difference as one line of text: window, place, caption and both values, the first
// project's before the second's (the other file's before the open project's).
//     KZ Unit Properties | KZ unit 1 "Hall" | Operating Type | BGM/PAGE → 8x4 Matrix
// A side without the row reads CmpWords' "(not there)". The texts of a difference are written
// as VisibleText.h writes them (the result window shows them so), so the line never breaks.
std::string gfn_DiffText(const typSettingDiff& diff);
// The line of those five parts; with the column headers for parts, the line that heads a text
// of such lines.
std::string gfn_DiffLine(const std::string& window, const std::string& place,
                         const std::string& caption, const std::string& first,
                         const std::string& second);
// The lines of diffs, one gfn_DiffText line each, the words read once for all of them.
std::vector<std::string> gfn_DiffTexts(const std::vector<typSettingDiff>& diffs);

// The inner steps, on the rows of projects already read (data/compare/ProjectRows.h) and under
// the views given, so that tests can run them on small views of their own.
//
// The differences of second against first, in the order above. A row is found by its table's
// primary key: rows only on one side are one Added or Removed difference each (a key changed
// is both), but for a row that comes with its parent's difference (typParentRow), and a row
// on both sides gives one difference per setting that differs: per column, per column of a
// run shown per caption or per place, one for a run shown whole.
class clsProjectRows;
std::vector<typSettingDiff> gfn_CompareRows(clsProjectRows& first, clsProjectRows& second,
                                            const std::vector<typTableView>& views);
// The same, with every name of a place or a value taken from names when it is given (the open
// project, in gfn_CompareWithUnitUpload), and the rows' own names (their Name column) not
// compared: both sides hold the names an upload gives.
std::vector<typSettingDiff> gfn_CompareRows(clsProjectRows& first, clsProjectRows& second,
                                            const std::vector<typTableView>& views,
                                            clsProjectRows* names);
// The listing of every compared setting of every row, one line each:
//     KZ Unit Properties / KZ unit 1 / Operating Type = BGM/PAGE
// The window comes first, since two windows may show a setting of one caption at one place.
// Places, referred rows and the items of a set are named by their words and numbers only,
// without the names the file gives them, so that a change of a name changes its own line and
// no other. Each value is the one the comparison prints for the setting, and the comparison
// lists a difference only where the two files' listings print it apart. Every text is written
// as VisibleText.h writes it, so a line never breaks and never reaches a terminal raw.
std::vector<std::string> gfn_DumpRows(clsProjectRows& rows, const std::vector<typTableView>& views);
