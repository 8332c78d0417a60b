#include "shell/FileCommands.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterFonts.h"
#include "data/model/ReadData.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectLayout.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/TableFrame.h"
#include "diagram/DgmLists.h"
#include "platform/LineBreaks.h"
#include "platform/ProgramFolder.h"
#include "platform/ReadableText.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRun.h"
#include "shell/CommandLineWords.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"

namespace {

// One rule for every command: 0 accepted and nothing more to tell, 1 settings differ, 2 a file
// refused (or, for --check, one that must be converted before it is used).
constexpr int kExitNone = 0;
constexpr int kExitSome = 1;
constexpr int kExitCannot = 2;

// Messages of form 0 the commands print.
constexpr int16_t kMsgCompareFailed = 187;
constexpr int16_t kMsgReadFailed = 188;
constexpr int16_t kMsgNoDifferences = 200;
constexpr int16_t kMsgCheckPassed = 201;
constexpr int16_t kMsgCheckOlder = 202;
constexpr int16_t kMsgTakeRefused = 217;
constexpr int16_t kMsgTakeHere = 218;
constexpr int16_t kMsgTakeNoWindow = 219;
constexpr int16_t kMsgTakeHeld = 220;
constexpr int16_t kMsgTakeFailed = 221;
constexpr int16_t kMsgTakeNothing = 222;
constexpr int16_t kMsgTakeNotWritten = 233;

// A message as lines a terminal shows: its line breaks ("//", which the composer makes a
// carriage return, as a box takes it) as line feeds, and a line end after the last line. A
// file name's bytes that are no UTF-8 are written as \xHH, so the text stays UTF-8.
void sb_Print(FILE* to, const std::string& text) {
    std::string lines = gfn_ReadableText(gfn_ShownLineBreaks(text));
    if (lines.empty() || lines.back() != '\n') {
        lines += '\n';
    }
    std::fwrite(lines.data(), 1, lines.size(), to);
}

// A command that could not be completed: why, on standard error, and the exit code that says a
// file could not be compared or read.
int fn_Failed(const typCommandLine& line, const std::string& why) {
    if (line.Action == enmCommandLine::Compare) {
        sb_Print(stderr, gfn_MsgText(0, kMsgCompareFailed, {why}));
    } else if (line.Action == enmCommandLine::Take) {
        sb_Print(stderr, gfn_MsgText(0, kMsgTakeFailed, {line.Files.at(1), why}));
    } else {
        sb_Print(stderr, gfn_MsgText(0, kMsgReadFailed, {line.Files.at(0), why}));
    }
    return kExitCannot;
}

// A line of the comparison or the listing, which holds no line break (data/compare/
// VisibleText.h writes each visibly), with its line end.
void sb_PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int fn_Compare(const typCommandLine& line) {
    const typCompareOutcome outcome = gfn_CompareProjectFiles(line.Files.at(0), line.Files.at(1));
    if (!outcome.Failure.empty()) {
        return fn_Failed(line, outcome.Failure);
    }
    if (outcome.Refused != 0) {
        sb_Print(stderr, outcome.Reason);
        return kExitCannot;
    }
    if (outcome.Diffs.empty()) {
        sb_Print(stdout, gfn_MsgText(0, kMsgNoDifferences, {}));
        return kExitNone;
    }
    for (const std::string& text : gfn_DiffTexts(outcome.Diffs)) {
        sb_PrintLine(text);
    }
    return kExitSome;
}

int fn_Dump(const typCommandLine& line) {
    // Each line printed as it is made: the listing is never held whole. A listing that fails
    // part way ends with the reason on standard error and the exit code of a failure.
    const typDumpOutcome outcome = gfn_DumpProjectFile(line.Files.at(0), sb_PrintLine);
    if (!outcome.Failure.empty()) {
        return fn_Failed(line, outcome.Failure);
    }
    if (outcome.Refused) {
        sb_Print(stderr, outcome.Reason);
        return kExitCannot;
    }
    return kExitNone;
}

// The file is read as --compare and --dump read it (data/compare/ProjectFileRead.h): past the
// lock of a running copy of the program that holds it, without waiting on a save under way,
// and an older project through a converted private copy. kExitNone when the gate accepts it
// as it is; else why not is printed and the code is kExitCannot.
int fn_Gate(const std::string& path) {
    const clsProjectFileRead read(path);
    // Rows that break a rule refuse the file as they refuse it to --compare and --dump.
    if (read.Refused()) {
        sb_Print(stderr, read.Reason());
        return kExitCannot;
    }
    if (read.Converted()) {
        sb_Print(stderr, gfn_MsgText(0, kMsgCheckOlder, {path}));
        return kExitCannot;
    }
    return kExitNone;
}

int fn_Check(const std::string& path) {
    const int code = fn_Gate(path);
    if (code == kExitNone) {
        sb_Print(stdout, gfn_MsgText(0, kMsgCheckPassed, {path}));
    }
    return code;
}

// The model of the open project as its windows read it: the tables and the diagram's lists of
// units and zones.
int16_t fn_ReadModel() {
    if (gfn_ReadData() != 0) {
        return -2;
    }
    gsb_BldUnitZoneLists();
    return 0;
}

// The differences that refuse a take, each with where the user can change it.
int fn_TakeRefused(const std::string& path, const std::vector<typTakeRefusal>& refused) {
    sb_Print(stderr, gfn_MsgText(0, kMsgTakeRefused, {path}));
    for (const typTakeRefusal& r : refused) {
        const std::string line = gfn_DiffText(r.Diff);
        sb_Print(stderr, r.NoWindow ? gfn_MsgText(0, kMsgTakeNoWindow, {line})
                                    : gfn_MsgText(0, kMsgTakeHere, {line, r.Diff.Window}));
    }
    return kExitCannot;
}

// Refusals said as --compare FILE OTHER lists their differences.
std::vector<typTakeRefusal> fn_AsListed(std::vector<typTakeRefusal> refused) {
    for (typTakeRefusal& r : refused) {
        r.Diff = gfn_FromTheOtherSide({r.Diff}).front();
    }
    return refused;
}

// What a take prints on standard output once its transaction has committed: the message that
// there was nothing to take, or each difference taken.
struct typTakePrint {
    std::string Message;
    std::vector<std::string> Lines;
};

// The take into the open project, inside the transaction of its open: the file is written
// only when every difference was taken.
int fn_TakeOpen(const std::string& path, const std::string& otherPath,
                const clsProjectFileRead& other, typTakePrint& out) {
    clsProjectRows otherRows(other.Handle());
    clsProjectRows mine(g_ProjectDb);
    // Listed as --compare FILE OTHER lists them, planned as the result window lists them.
    const typTakePlan plan =
        gfn_PlanTake(gfn_FromTheOtherSide(gfn_CompareRows(mine, otherRows, gfn_SettingViews())),
                     mine, otherRows);
    if (!plan.Refused.empty()) {
        return fn_TakeRefused(path, fn_AsListed(plan.Refused));
    }
    if (plan.Taken.empty()) {
        out.Message = gfn_MsgText(0, kMsgTakeNothing, {path, otherPath});
        return kExitNone;
    }
    const typTakeOutcome outcome = gfn_RunTake(plan.Taken, otherRows, mine, gsb_BldUnitZoneLists);
    if (outcome.Result == 1) {
        std::vector<typTakeRefusal> unwritten;
        for (const typSettingDiff& diff : outcome.Unwritten) {
            unwritten.push_back({diff, false});
        }
        return fn_TakeRefused(path, fn_AsListed(unwritten));
    }
    if (outcome.Result != 0) {
        // What a window's upkeep would have changed besides, or what its boxes said.
        std::string why;
        for (const std::string& box : gfn_DiffTexts(outcome.Extra)) {
            why += (why.empty() ? "" : "\n") + box;
        }
        for (const std::string& box : outcome.Boxes) {
            why += (why.empty() ? "" : "\n") + box;
        }
        if (!outcome.Failed.empty()) {
            why += (why.empty() ? "" : "\n") +
                   gfn_MsgText(0, kMsgTakeNotWritten, {outcome.Failed.front().Window});
            for (const std::string& line : gfn_DiffTexts(gfn_FromTheOtherSide(outcome.Failed))) {
                why += "\n" + line;
            }
        }
        sb_Print(stderr, gfn_MsgText(0, kMsgTakeFailed, {path, why}));
        return kExitCannot;
    }
    out.Lines = gfn_DiffTexts(gfn_FromTheOtherSide(plan.Taken));
    return kExitNone;
}

// --take OTHER FILE. OTHER is read as --compare reads it; FILE must be free (no running copy
// holds it) and pass the gate as --check passes it. Then FILE is opened as File > Open opens
// it, and its open (a file of an earlier layout brought forward) and the take are one
// transaction: a take that is refused or fails leaves FILE as it was.
int fn_Take(const typCommandLine& line) {
    const std::string& otherPath = line.Files.at(0);
    const std::string& path = line.Files.at(1);
    const clsProjectFileRead other(otherPath);
    if (other.Refused()) {
        sb_Print(stderr, other.Reason());
        return kExitCannot;
    }
    if (gfn_ExamineProjectFile(path).Kind == enmProjectFileKind::Locked) {
        sb_Print(stderr, gfn_MsgText(0, kMsgTakeHeld, {path}));
        return kExitCannot;
    }
    if (fn_Gate(path) != kExitNone) {
        return kExitCannot;
    }
    // A file the open refuses has been named in its box, on standard error.
    if (g_ProjectDb.OpenDB(path) != kTrue) {
        return kExitCannot;
    }
    int code = kExitCannot;
    typTakePrint out;
    {
        clsTableTrans open;
        const typKeyedRead read = gfn_ReadBroughtForward(fn_ReadModel);
        if (open.Begun() && read.Result == enmKeyedRead::Read) {
            code = fn_TakeOpen(path, otherPath, other, out);
        }
        if (code == kExitNone && !open.Commit()) {
            sb_Print(stderr, gfn_MsgText(0, kMsgTakeFailed, {path, ""}));
            code = kExitCannot;
        }
    }
    g_ProjectDb.CloseDB();
    // A take that did not commit prints nothing on standard output.
    if (code == kExitNone) {
        if (!out.Message.empty()) {
            sb_Print(stdout, out.Message);
        }
        for (const std::string& text : out.Lines) {
            sb_PrintLine(text);
        }
    }
    return code;
}

int fn_Run(const typCommandLine& line) {
    switch (line.Action) {
        case enmCommandLine::Compare:
            return fn_Compare(line);
        case enmCommandLine::Dump:
            return fn_Dump(line);
        case enmCommandLine::Check:
            return fn_Check(line.Files.at(0));
        case enmCommandLine::Take:
            return fn_Take(line);
        default:
            return kExitCannot;
    }
}

}  // namespace

int gfn_RunVersionCommand() {
    if (!gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"))) {
        return kExitCannot;
    }
    // An unreadable row has been reported by the reader's guard.
    const std::string version = gfn_GetVersion();
    if (!version.empty()) {
        sb_Print(stdout, "Teron " + version);
    }
    std::fflush(stdout);
    g_MasterDb.CloseDB();
    return version.empty() ? kExitCannot : kExitNone;
}

int gfn_RunFileCommand(const typCommandLine& line) {
    if (!gfn_OpenCommandWords(line.Language)) {
        return kExitCannot;
    }
    int code = kExitCannot;
    // A failure thrown from inside a command (out of memory among them) ends it with its
    // reason, never with a result, and its private copies gone as it unwound.
    try {
        code = fn_Run(line);
    } catch (const std::exception& e) {
        code = fn_Failed(line, gfn_FailureWords(e));
    }
    std::fflush(stdout);
    gsb_CloseCommandWords();
    return code;
}
