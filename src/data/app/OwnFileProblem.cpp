#include "data/app/OwnFileProblem.h"

#include <cerrno>
#include <set>
#include <tuple>
#include <vector>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

namespace {

// The words for what stands under a name are messages of form 0 from this number on, in the
// order of enmOwnFileHolds after File; those for a regular file, which only the socket's name
// refuses, come after them.
constexpr int16_t kHoldsWordsFirst = 140;
constexpr int16_t kHoldsWordsFile = 149;

struct typOwnFileProblem {
    int16_t MsgNo = 0;
    std::string Path;
    enmOwnFileHolds Holds = enmOwnFileHolds::File;
    bool WrongKind = false;  // what stands under the name is told, else Reason
    std::string Reason;

    auto Key() const { return std::tie(MsgNo, Path, Holds, WrongKind, Reason); }
    bool operator<(const typOwnFileProblem& other) const { return Key() < other.Key(); }
};

std::set<typOwnFileProblem>& TellsOfThisRun() {
    static std::set<typOwnFileProblem> told;
    return told;
}

std::vector<typOwnFileProblem>& HeldTells() {
    static std::vector<typOwnFileProblem> held;
    return held;
}

void sb_Tell(const typOwnFileProblem& problem) {
    std::string second = problem.Reason;
    if (problem.WrongKind) {
        gsb_SetMsgContent(0, gfn_HoldsWordsMsgNo(problem.Holds), second);
    }
    gfn_DspMsg(0, problem.MsgNo, kTrue, problem.Path, second, "");
}

// True when holds is not what role's file must be: a regular file, or for the socket a socket
// (nothing standing there is never wrong).
bool fn_WrongKind(enmOwnFileRole role, enmOwnFileHolds holds) {
    if (role == enmOwnFileRole::HandOver) {
        return holds != enmOwnFileHolds::Nothing && holds != enmOwnFileHolds::Socket;
    }
    return gfn_IsNoFile(holds);
}

}  // namespace

int16_t gfn_HoldsWordsMsgNo(enmOwnFileHolds holds) {
    if (holds == enmOwnFileHolds::File) {
        return kHoldsWordsFile;
    }
    if (!gfn_IsNoFile(holds)) {
        return 0;
    }
    const int after = static_cast<int>(holds) - static_cast<int>(enmOwnFileHolds::LinkToFile);
    return static_cast<int16_t>(kHoldsWordsFirst + after);
}

std::string gfn_OwnFileHoldsWords(enmOwnFileHolds holds) {
    if (!gfn_IsNoFile(holds)) {
        return {};
    }
    std::string words;
    gsb_SetMsgContent(0, gfn_HoldsWordsMsgNo(holds), words);
    return words;
}

const std::vector<typSystemReason>& gfn_SystemReasons() {
    // The error numbers a user meets when a file or folder is opened, made or written; any
    // other is told by its number.
    static const std::vector<typSystemReason> reasons = {
        {EACCES, enmWords::SystemAccessDenied},
        {EPERM, enmWords::SystemNotPermitted},
        {EROFS, enmWords::SystemReadOnlyDisk},
        {ENOSPC, enmWords::SystemDiskFull},
        {EDQUOT, enmWords::SystemQuotaExceeded},
        {ENOENT, enmWords::SystemNoSuchFile},
        {ENOTDIR, enmWords::SystemNotAFolder},
        {EISDIR, enmWords::SystemIsAFolder},
        {ENAMETOOLONG, enmWords::SystemNameTooLong},
        {ELOOP, enmWords::SystemLinkLoop},
        {EBUSY, enmWords::SystemBusy},
        {ETXTBSY, enmWords::SystemFileRunning},
        {EIO, enmWords::SystemIoError},
        {ENOMEM, enmWords::SystemNoMemory},
        {EMFILE, enmWords::SystemTooManyOpen},
        {ENFILE, enmWords::SystemTooManyOpen},
        {EEXIST, enmWords::SystemFileExists},
        {EFBIG, enmWords::SystemFileTooLarge},
        {ENXIO, enmWords::SystemNoDevice},
        {ENODEV, enmWords::SystemNoDevice},
        {EINTR, enmWords::SystemInterrupted},
        {EAGAIN, enmWords::SystemTryAgain},
        {ENOTEMPTY, enmWords::SystemFolderNotEmpty},
        {EXDEV, enmWords::SystemOtherDevice},
    };
    return reasons;
}

std::string gfn_SystemReason(int error) {
    for (const typSystemReason& reason : gfn_SystemReasons()) {
        if (reason.Error == error) {
            return gfn_Words(reason.Words);
        }
    }
    return gfn_Words(enmWords::SystemReasonOther, {std::to_string(error)});
}

void gsb_TellOwnFileProblem(enmOwnFileRole role, const std::string& path, enmOwnFileHolds holds,
                            const std::string& reason) {
    typOwnFileProblem problem;
    problem.MsgNo = static_cast<int16_t>(role);
    problem.Path = path;
    problem.Holds = holds;
    problem.WrongKind = fn_WrongKind(role, holds);
    if (!problem.WrongKind) {
        problem.MsgNo = static_cast<int16_t>(problem.MsgNo + 1);
        problem.Holds = enmOwnFileHolds::File;
        problem.Reason = reason;
    }
    if (!TellsOfThisRun().insert(problem).second) {
        return;
    }
    if (g_MasterDb.IsOpen()) {
        sb_Tell(problem);
    } else {
        HeldTells().push_back(problem);
    }
}

void gsb_TellOwnFileProblem(enmOwnFileRole role, const std::string& path, const typOwnFile& file) {
    gsb_TellOwnFileProblem(role, path, file.Holds, gfn_SystemReason(file.Error));
}

void gsb_TellHeldOwnFileProblems() {
    std::vector<typOwnFileProblem> held;
    held.swap(HeldTells());
    for (const typOwnFileProblem& problem : held) {
        if (!g_MasterDb.IsOpen()) {
            TellsOfThisRun().erase(problem);  // told at a later start that can
        }
    }
    if (!g_MasterDb.IsOpen()) {
        return;
    }
    for (const typOwnFileProblem& problem : held) {
        sb_Tell(problem);
    }
}

std::string gfn_FolderFaultWords(const typFolderFault& fault) {
    switch (fault.Kind) {
        case enmFolderFault::NoHome:
            return gfn_Words(enmWords::FolderNoHome);
        case enmFolderFault::CannotMake:
            return gfn_Words(enmWords::FolderCannotMake,
                             {fault.Folder, fault.Part, gfn_SystemReason(fault.Error)});
        case enmFolderFault::NotAFolder:
            return gfn_Words(enmWords::FolderNotAFolder, {fault.Folder});
        default:
            return {};
    }
}

std::string gfn_MakeProgramFolderWords(enmProgramFiles kind) {
    return gfn_FolderFaultWords(gfn_MakeProgramFolder(kind));
}
