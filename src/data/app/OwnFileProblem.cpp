/*
 * Turns a fault of one of the program's own files into a box, at most once per distinct problem. A
 * report becomes a typOwnFileProblem, which must first be new to the set of problems already told;
 * it is then shown at once if g_MasterDb is open, or else put in a list that
 * gsb_TellHeldOwnFileProblems empties later. Only the raw fault is kept, and the word functions
 * further down turn it into text when the box shows. The set and the list are shared by the whole
 * run and are used without a lock.
 */
#include "data/app/OwnFileProblem.h"

#include <cerrno>
#include <set>
#include <tuple>
#include <vector>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/LineBreaks.h"
#include "platform/PrivateTemp.h"

namespace {

// The words for what stands under a name are messages of form 0 from this number on, in the
// order of enmOwnFileHolds after File; those for a regular file, which only the socket's name
// refuses, come after them.
constexpr int16_t kHoldsWordsFirst = 140;
constexpr int16_t kHoldsWordsFile = 149;

// One problem as the set compares it and the list holds it: the message to show, its path, and
// what its second insert is composed from.
struct typOwnFileProblem {
    int16_t MsgNo = 0;
    std::string Path;
    typOwnFileFault Fault;
    bool WrongKind = false;  // what stands under the name is told, else the fault's reason
    int16_t Language = kOwnFileBoxInProgramsLanguage;

    // Ties references, not copies, so the result must not outlive the problem. A field missing
    // here would make two different problems compare equal, and the second would never be told.
    // Language is part of it, so the same fault asked for in another language is told again.
    auto Key() const {
        const typFolderFault& f = Fault.Folder;
        return std::tie(MsgNo, Path, Fault.Holds, WrongKind, Fault.Error, f.Kind, f.Folder, f.Part,
                        f.Error, Fault.Temporary, Fault.LeftOver, Language);
    }
    bool operator<(const typOwnFileProblem& other) const { return Key() < other.Key(); }
};

std::set<typOwnFileProblem>& TellsOfThisRun() {
    static std::set<typOwnFileProblem> told;
    return told;
}

// A vector beside the set, because held problems are shown in the order they arose, which the set
// does not keep.
std::vector<typOwnFileProblem>& HeldTells() {
    static std::vector<typOwnFileProblem> held;
    return held;
}

// Shown in the problem's language, its words composed in it, and the program's language kept.
void sb_Tell(const typOwnFileProblem& problem) {
    // Read before any switch, as it is what the last step goes back to.
    const int16_t programs = g_LangIdx;
    const bool other =
        problem.Language != kOwnFileBoxInProgramsLanguage && problem.Language != programs;
    if (other) {
        gsb_SetLanguage(problem.Language);
    }
    std::string second;
    if (problem.WrongKind) {
        gsb_SetMsgContent(0, gfn_HoldsWordsMsgNo(problem.Fault.Holds), second);
    } else {
        second = gfn_OwnFileFaultWords(problem.Fault);
    }
    // A long path breaks only after a separator, never inside a name.
    gfn_DspMsg(0, problem.MsgNo, kTrue, gfn_PathInBox(problem.Path), second, "");
    if (other) {
        gsb_SetLanguage(programs);
    }
}

// True when holds is not what role's file must be: a regular file, or for the socket a socket
// (nothing standing there is never wrong).
bool fn_WrongKind(enmOwnFileRole role, enmOwnFileHolds holds) {
    // A regular file is wrong under the socket's name, though gfn_IsNoFile would let it pass.
    if (role == enmOwnFileRole::HandOver) {
        return holds != enmOwnFileHolds::Nothing && holds != enmOwnFileHolds::Socket;
    }
    return gfn_IsNoFile(holds);
}

}  // namespace

int16_t gfn_HoldsWordsMsgNo(enmOwnFileHolds holds) {
    // Asked before gfn_IsNoFile, which is false for a regular file too and would end in 0.
    if (holds == enmOwnFileHolds::File) {
        return kHoldsWordsFile;
    }
    if (!gfn_IsNoFile(holds)) {
        return 0;
    }
    // Counts from LinkToFile, which gives 140, the kind after it 141. The kinds must stay in the
    // order of the messages, and a distance of 9 would already run into kHoldsWordsFile.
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

// Several numbers may share one wording, as EMFILE and ENFILE do. The table is built at the first
// call and lives to the end of the run, so the reference stays valid.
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

// The first match wins. A number without a row, 0 included, gives the general words with the
// number as their insert.
std::string gfn_SystemReason(int error) {
    for (const typSystemReason& reason : gfn_SystemReasons()) {
        if (reason.Error == error) {
            return gfn_Words(reason.Words);
        }
    }
    return gfn_Words(enmWords::SystemReasonOther, {std::to_string(error)});
}

std::string gfn_OwnFileFaultWords(const typOwnFileFault& fault) {
    // A folder that could not be made comes first: its words stand alone, and Error, LeftOver and
    // Temporary are not looked at.
    if (fault.Folder.Kind != enmFolderFault::None) {
        return gfn_FolderFaultWords(fault.Folder);
    }
    // Built from the inside out: the system's reason, then around it that a left file cannot be
    // removed, then around both the name of the temporary file. Each step takes the text so far as
    // an insert, so the order decides how the sentence nests.
    std::string why = gfn_SystemReason(fault.Error);
    if (fault.LeftOver) {
        why = gfn_Words(enmWords::LeftFileCannotRemove, {why});
    }
    if (!fault.Temporary.empty()) {
        why = gfn_Words(enmWords::TemporaryFileCannotMake, {fault.Temporary, why});
    }
    return why;
}

// Folder and Temporary keep their defaults, so the words for this fault start from Error.
typOwnFileFault gfn_OwnFileFault(const typOwnFile& file) {
    typOwnFileFault fault;
    fault.Holds = file.Holds;
    fault.Error = file.Error;
    fault.LeftOver = file.LeftOver;
    return fault;
}

void gsb_TellOwnFileProblem(enmOwnFileRole role, const std::string& path,
                            const typOwnFileFault& fault, int16_t language) {
    typOwnFileProblem problem;
    problem.MsgNo = static_cast<int16_t>(role);
    problem.Path = path;
    problem.Language = language;
    problem.WrongKind = fn_WrongKind(role, fault.Holds);
    if (problem.WrongKind) {
        // Only Holds is taken over. An error number that differs between two tries would otherwise
        // make the same link or pipe count as a new problem.
        problem.Fault.Holds = fault.Holds;
    } else {
        // The role's second message: Settings, 130, becomes 131.
        problem.MsgNo = static_cast<int16_t>(problem.MsgNo + 1);
        problem.Fault = fault;
        // Nothing and File are made one, since the words on this path do not use Holds and both
        // would show the same box.
        problem.Fault.Holds = enmOwnFileHolds::File;
    }
    // Entered before it is known whether the box can show, so a problem repeated while the
    // database is closed is held only once.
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
    gsb_TellOwnFileProblem(role, path, gfn_OwnFileFault(file));
}

void gsb_TellHeldOwnFileProblems() {
    std::vector<typOwnFileProblem> held;
    // Takes the whole list over and leaves the shared one empty, so the loops run on a copy that
    // no new report can change.
    held.swap(HeldTells());
    for (const typOwnFileProblem& problem : held) {
        if (!g_MasterDb.IsOpen()) {
            TellsOfThisRun().erase(problem);  // told at a later start that can
        }
    }
    if (!g_MasterDb.IsOpen()) {
        return;
    }
    // Straight to sb_Tell: these problems are already in the set, and gsb_TellOwnFileProblem would
    // drop them as told.
    for (const typOwnFileProblem& problem : held) {
        sb_Tell(problem);
    }
}

std::string gfn_FolderFaultWords(const typFolderFault& fault) {
    switch (fault.Kind) {
        case enmFolderFault::NoHome:
            return gfn_Words(enmWords::FolderNoHome);
        // The one kind here whose words include a system error.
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
    // The empty text that gfn_FolderFaultWords gives for no fault is what signals success here.
    return gfn_FolderFaultWords(gfn_MakeProgramFolder(kind));
}

// For a folder whose making failed: Error() is put into words without a check, so 0 would be told
// as an error number.
std::string gfn_PrivateFolderWords(const clsPrivateTempFolder& folder) {
    constexpr int16_t kMsgNoPrivateFolder = 191;
    return gfn_MsgText(0, kMsgNoPrivateFolder, {folder.Base(), gfn_SystemReason(folder.Error())});
}
