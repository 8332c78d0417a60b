#include "shell/FileCommands.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectFileRead.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterFonts.h"
#include "data/records/DspCtrlInf.h"
#include "platform/LineBreaks.h"
#include "platform/ProgramFolder.h"
#include "platform/ReadableText.h"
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
// and an older project through a converted private copy.
int fn_Check(const std::string& path) {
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
    sb_Print(stdout, gfn_MsgText(0, kMsgCheckPassed, {path}));
    return kExitNone;
}

int fn_Run(const typCommandLine& line) {
    switch (line.Action) {
        case enmCommandLine::Compare:
            return fn_Compare(line);
        case enmCommandLine::Dump:
            return fn_Dump(line);
        case enmCommandLine::Check:
            return fn_Check(line.Files.at(0));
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
