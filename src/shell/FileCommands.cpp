#include "shell/FileCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectFileRead.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/LineBreaks.h"
#include "shell/CommandLineWords.h"

namespace {

constexpr int kExitNone = 0;
constexpr int kExitSome = 1;
constexpr int kExitCannot = 2;

// Messages of form 0 the commands print.
constexpr int16_t kMsgNoDifferences = 200;
constexpr int16_t kMsgCheckPassed = 201;
constexpr int16_t kMsgCheckOlder = 202;

// A message as lines a terminal shows: its line breaks ("//", which the composer makes a
// carriage return, as a box takes it) as line feeds, and a line end after the last line.
void sb_Print(FILE* to, const std::string& text) {
    std::string lines = gfn_ShownLineBreaks(text);
    if (lines.empty() || lines.back() != '\n') {
        lines += '\n';
    }
    std::fwrite(lines.data(), 1, lines.size(), to);
}

std::string fn_Msg(int16_t msgNo, const std::vector<std::string>& inserts) {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(0, msgNo, rec);
    return gfn_ComposeMsg(rec.Text, inserts);
}

int fn_Compare(const std::string& first, const std::string& second) {
    const typCompareOutcome outcome = gfn_CompareProjectFiles(first, second);
    if (outcome.Refused != 0) {
        sb_Print(stderr, outcome.Reason);
        return kExitCannot;
    }
    if (outcome.Diffs.empty()) {
        sb_Print(stdout, fn_Msg(kMsgNoDifferences, {}));
        return kExitNone;
    }
    for (const typSettingDiff& diff : outcome.Diffs) {
        sb_Print(stdout, gfn_DiffText(diff));
    }
    return kExitSome;
}

int fn_Dump(const std::string& path) {
    const typDumpOutcome outcome = gfn_DumpProjectFile(path);
    if (outcome.Refused) {
        sb_Print(stderr, outcome.Reason);
        return kExitCannot;
    }
    for (const std::string& line : outcome.Lines) {
        sb_Print(stdout, line);
    }
    return kExitNone;
}

// The file is read as --compare and --dump read it (data/compare/ProjectFileRead.h): past the
// lock of a running copy of the program that holds it, without waiting on a save under way,
// and an older project through a converted private copy.
int fn_Check(const std::string& path) {
    const clsProjectFileRead read(path);
    if (read.Refused()) {
        // Rows that break a rule of the program: the file is read, and fails the check.
        const bool rules = read.RefusedForm() == 0 && read.RefusedMessage() == kMsgUnitsUnusable;
        sb_Print(rules ? stdout : stderr, read.Reason());
        return rules ? kExitSome : kExitCannot;
    }
    if (read.Converted()) {
        sb_Print(stderr, fn_Msg(kMsgCheckOlder, {path}));
        return kExitCannot;
    }
    sb_Print(stdout, fn_Msg(kMsgCheckPassed, {path}));
    return kExitNone;
}

}  // namespace

int gfn_RunFileCommand(const typCommandLine& line) {
    if (!gfn_OpenCommandWords(line.Language)) {
        return kExitCannot;
    }
    int code = kExitCannot;
    switch (line.Action) {
        case enmCommandLine::Compare:
            code = fn_Compare(line.Files.at(0), line.Files.at(1));
            break;
        case enmCommandLine::Dump:
            code = fn_Dump(line.Files.at(0));
            break;
        case enmCommandLine::Check:
            code = fn_Check(line.Files.at(0));
            break;
        default:
            break;
    }
    std::fflush(stdout);
    gsb_CloseCommandWords();
    return code;
}
