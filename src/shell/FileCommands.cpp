#include "shell/FileCommands.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/compare/ProjectCompare.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/project/ProjectFileCheck.h"
#include "data/records/DspCtrlInf.h"
#include "platform/LineBreaks.h"
#include "platform/ProgramFolder.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"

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

// A private copy of a project file's bytes, read past the lock of the copy of the program that
// holds the file, in a folder of its own that goes with it.
class FileSnapshot {
  public:
    FileSnapshot() = default;
    FileSnapshot(const FileSnapshot&) = delete;
    FileSnapshot& operator=(const FileSnapshot&) = delete;
    ~FileSnapshot() {
        if (!m_Folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_Folder, ec);
        }
    }

    // Copies the file at path; 0, or the system's error number.
    int Take(const std::string& path) {
        // The gate found a file there; whatever stands there now is not waited on.
        const int in = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (in < 0) {
            return errno;
        }
        const int error = fn_CopyInto(in);
        ::close(in);
        return error;
    }
    const std::string& Path() const { return m_Path; }

  private:
    int fn_CopyInto(int in) {
        struct stat st {};
        if (::fstat(in, &st) != 0) {
            return errno;
        }
        if (!S_ISREG(st.st_mode)) {
            return EINVAL;
        }
        const char* tmp = std::getenv("TMPDIR");
        std::string folder =
            std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/teron-check-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr) {
            return errno;
        }
        m_Folder = folder;
        m_Path = folder + "/project.md2";
        const int out = ::open(m_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0) {
            return errno;
        }
        int error = 0;
        std::vector<char> buffer(1 << 16);
        for (;;) {
            const ssize_t got = ::read(in, buffer.data(), buffer.size());
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                error = errno;
                break;
            }
            if (got == 0) {
                break;
            }
            if (::write(out, buffer.data(), static_cast<size_t>(got)) != got) {
                error = errno != 0 ? errno : EIO;
                break;
            }
        }
        if (::close(out) != 0 && error == 0) {
            error = errno;
        }
        return error;
    }

    std::string m_Folder;
    std::string m_Path;
};

int fn_Check(const std::string& path) {
    typProjectFileVerdict verdict = gfn_ExamineProjectFile(path);
    FileSnapshot snapshot;
    if (verdict.Kind == enmProjectFileKind::Locked) {
        // A running copy of the program holds the file: its bytes as they stand are checked,
        // so that the check neither waits for that copy nor disturbs it.
        if (const int error = snapshot.Take(path); error != 0) {
            sb_Print(stderr, fn_Msg(kMsgFileCannotOpen, {path, gfn_SystemReason(error)}));
            return kExitCannot;
        }
        verdict = gfn_ExamineProjectFile(snapshot.Path());
    }
    switch (verdict.Kind) {
        case enmProjectFileKind::Current:
            sb_Print(stdout, fn_Msg(kMsgCheckPassed, {path}));
            return kExitNone;
        case enmProjectFileKind::Older:
            sb_Print(stderr, fn_Msg(kMsgCheckOlder, {path}));
            return kExitCannot;
        case enmProjectFileKind::NotProject:
            sb_Print(stderr, fn_Msg(kMsgNotProjectFile, {path, verdict.Reason}));
            return kExitCannot;
        case enmProjectFileKind::Unusable:
            // Rows that break a rule of the program: the file is read, and fails the check.
            if (verdict.Message == kMsgUnitsUnusable) {
                sb_Print(stdout, fn_Msg(verdict.Message, {path, verdict.Reason}));
                return kExitSome;
            }
            sb_Print(stderr, fn_Msg(verdict.Message, {path, verdict.Reason}));
            return kExitCannot;
        case enmProjectFileKind::Locked:
            break;
    }
    // The private copy is held by nothing: only a failure of the engine gets here.
    sb_Print(stderr, fn_Msg(kMsgFileCannotOpen, {path, gfn_DbFileWords(SQLITE_BUSY)}));
    return kExitCannot;
}

}  // namespace

int gfn_RunFileCommand(const typCommandLine& line) {
    if (line.Language >= 0) {
        gsb_SetLanguage(line.Language);
    } else {
        IniFileRead(gfn_IniFilePath());
    }
    gsb_InitDspCtrlInf(g_DspCtrlInf);
    if (!gfn_OpenMasterDb(gfn_ProgramFile(enmProgramFiles::Shipped, "Teron.mdb"))) {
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
    g_MasterDb.CloseDB();
    return code;
}
