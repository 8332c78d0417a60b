#include "data/compare/ProjectFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/compare/CmpWords.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/JournalPath.h"
#include "data/db/PathKind.h"
#include "data/master/MasterRead.h"
#include "data/project/ConvertProject.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectLayout.h"
#include "data/records/DspCtrlInf.h"
#include "platform/PrivateTemp.h"

namespace {

// The messages of form 0 File > Open shows for a file named to it from outside its dialog.
constexpr int16_t kReadMsgNotProject = 160;
constexpr int16_t kReadMsgMissing = 164;
constexpr int16_t kReadMsgNotRegular = 165;

// The words of a file larger than any project: its size and the limit, in MB.
constexpr int16_t kReadMsgTooLarge = 190;

// The header's change counter, which every committed change of the file raises.
constexpr off_t kReadCounterAt = 24;
constexpr size_t kReadCounterSize = 4;

constexpr off_t kReadLargest = static_cast<off_t>(kReadLargestMb) << 20;
// The bytes the copy streams at a time.
constexpr size_t kReadChunk = size_t{256} << 10;

const char* const kReadCopyName = "copy.md2";
const char* const kReadConvertedName = "converted.md2";

std::string fn_ReadWord(typCmpWord word) {
    std::string text;
    int16_t row = 0;
    gfn_MasterEachRow(g_NameCol, "CmpWords", "", "", [&](const clsRecordSet& rs) {
        if (row++ == word) {
            text = rs.Fields(0).AsTextOrEmpty();
        }
    });
    return text;
}

// A size in whole MB, rounded up: a file over the limit never reads as the limit.
std::string fn_ReadMb(off_t bytes) {
    return std::to_string((bytes + (off_t{1} << 20) - 1) >> 20);
}

bool fn_ReadHasExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return false;
    }
    const std::string ext = path.substr(dot + 1);
    return ext == "md2" || ext == "mdb";
}

// A journal that holds a save: one that begins with the engine's journal mark. A connection
// in exclusive locking mode, as the program holds its project, keeps its journal after each
// save with the mark cleared, so that a journal alone says nothing.
bool fn_ReadJournalThere(const std::string& path) {
    static const unsigned char kMark[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    char head[sizeof kMark] = {};
    return gfn_ReadFileHead(gfn_JournalPath(path), head, sizeof head) ==
               static_cast<long>(sizeof head) &&
           std::memcmp(head, kMark, sizeof kMark) == 0;
}

std::string fn_ReadReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Writes all of size bytes at offset at of out.
bool fn_ReadPutAll(int out, const char* data, size_t size, off_t at) {
    while (size > 0) {
        const ssize_t put = pwrite(out, data, size, at);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        data += put;
        size -= static_cast<size_t>(put);
        at += put;
    }
    return true;
}

// A descriptor that is closed whatever ends its use, a failure thrown meanwhile included.
class clsReadFd {
  public:
    explicit clsReadFd(int fd) : m_Fd(fd) {}
    ~clsReadFd() { Close(); }
    clsReadFd(const clsReadFd&) = delete;
    clsReadFd& operator=(const clsReadFd&) = delete;
    int Get() const { return m_Fd; }
    // False when the system reports a failure as it closes (a write it could not finish).
    bool Close() {
        const int fd = m_Fd;
        m_Fd = -1;
        return fd < 0 || close(fd) == 0;
    }

  private:
    int m_Fd;
};

enum class enmCopyPass { Whole, Changed, TooLarge, ReadFailed, WriteFailed };

// Streams the file open as fd into out from its start, through a buffer of its own; at gives
// how many bytes were found, which for TooLarge is where the limit was passed.
enmCopyPass fn_ReadStream(int fd, int out, off_t& at) {
    std::vector<char> chunk(kReadChunk);
    at = 0;
    for (;;) {
        const ssize_t got = pread(fd, chunk.data(), chunk.size(), at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return enmCopyPass::ReadFailed;
        }
        if (got == 0) {
            return enmCopyPass::Whole;
        }
        // A file that grew past the limit while it was read is no project either.
        if (at + got > kReadLargest) {
            at += got;
            return enmCopyPass::TooLarge;
        }
        if (!fn_ReadPutAll(out, chunk.data(), static_cast<size_t>(got), at)) {
            return enmCopyPass::WriteFailed;
        }
        at += got;
    }
}

// One pass of the copy: the file open as fd streamed into out. Whole when the file's size and
// its header's change counter were the same before and after and the copy holds that counter.
// size gives the file's size, or for TooLarge what was found of it, which is refused before a
// byte of it is read where the system gives it so.
enmCopyPass fn_ReadCopyPass(int fd, int out, off_t& size) {
    char before[kReadCounterSize] = {};
    struct stat st = {};
    if (fstat(fd, &st) != 0 || pread(fd, before, sizeof before, kReadCounterAt) < 0) {
        return enmCopyPass::ReadFailed;
    }
    size = st.st_size;
    if (size > kReadLargest) {
        return enmCopyPass::TooLarge;
    }
    if (ftruncate(out, 0) != 0) {
        return enmCopyPass::WriteFailed;
    }
    off_t copied = 0;
    if (const enmCopyPass streamed = fn_ReadStream(fd, out, copied);
        streamed != enmCopyPass::Whole) {
        size = copied;
        return streamed;
    }
    char after[kReadCounterSize] = {};
    char held[kReadCounterSize] = {};
    if (pread(fd, after, sizeof after, kReadCounterAt) < 0 || fstat(fd, &st) != 0) {
        return enmCopyPass::ReadFailed;
    }
    const bool counterHeld =
        copied < kReadCounterAt + static_cast<off_t>(kReadCounterSize) ||
        (pread(out, held, sizeof held, kReadCounterAt) == static_cast<ssize_t>(sizeof held) &&
         std::memcmp(held, before, sizeof before) == 0);
    const bool same =
        copied == size && st.st_size == size && std::memcmp(before, after, sizeof before) == 0;
    return same && counterHeld ? enmCopyPass::Whole : enmCopyPass::Changed;
}

}  // namespace

typProjectReadTries& gfn_ProjectReadTries() {
    static typProjectReadTries tries;
    return tries;
}

void clsProjectFileRead::Refuse(int16_t msgNo, const std::string& ins1, const std::string& ins2) {
    typMsgRec rec;
    m_Form = 0;
    m_MsgNo = msgNo;
    gfn_MsgCtrlSelectRs(m_Form, msgNo, rec);
    m_Reason = gfn_ComposeMsg(rec.Text, ins1, ins2, "");
    // The box breaks the message's lines with a carriage return; a text breaks them so.
    m_Reason = fn_ReadReplaceAll(fn_ReadReplaceAll(m_Reason, "\r\n", "\n"), "\r", "\n");
    if (m_Reason.empty()) {
        m_Reason = ins1 + ": " + ins2;
    }
}

clsProjectFileRead::clsProjectFileRead(const std::string& path) {
    // The copies go whatever ends the read, a failure thrown from inside it too.
    try {
        Open(path);
    } catch (...) {
        Close();
        throw;
    }
}

void clsProjectFileRead::Open(const std::string& path) {
    if (!fn_ReadHasExtension(path)) {
        Refuse(kReadMsgNotProject, path, "");
        return;
    }
    const enmPathKind kind = gfn_PathKind(path);
    if (kind == enmPathKind::Missing) {
        Refuse(kReadMsgMissing, path, "");
        return;
    }
    if (kind != enmPathKind::Regular) {
        Refuse(kReadMsgNotRegular, path, gfn_PathKindWords(kind));
        return;
    }
    // What the gate refuses beside the file, refused before the file is read: the copy stands
    // alone in its folder, so the gate would not see it there.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = gfn_SideFilePath(path, suffix);
        struct stat st = {};
        if (lstat(side.c_str(), &st) == 0) {
            Refuse(kMsgFileCannotOpen, path, gfn_Words(enmWords::WalFileBeside, {side}));
            return;
        }
    }
    const std::string journal = gfn_JournalPath(path);
    const enmPathKind journalKind = gfn_PathKind(journal);
    const std::string what =
        journalKind == enmPathKind::Missing || journalKind == enmPathKind::Regular
            ? gfn_LinkWords(journal)
            : gfn_PathKindWords(journalKind);
    if (!what.empty()) {
        Refuse(kMsgFileCannotOpen, path, gfn_Words(enmWords::JournalIsNoFile, {journal, what}));
        return;
    }

    if (!MakeCopy(path)) {
        return;
    }
    const std::string copy = m_Folder->File(kReadCopyName);
    // The gate's connection, which has read every row, reads the copy on: read once.
    typProjectFileVerdict verdict = gfn_ExamineProjectFile(copy, &m_Db);
    std::string read = copy;
    if (verdict.Kind == enmProjectFileKind::Older) {
        // Converted as File > Open converts it, on a copy: the private one.
        const std::string converted = m_Folder->File(kReadConvertedName);
        const int16_t done = gfn_ConvOlderProject(copy, converted, &verdict);
        m_Folder->KeepPrivate(kReadConvertedName);
        if (done != kTrue) {
            Refuse(kMsgConvFailed, path, "");
            return;
        }
        read = converted;
        m_Converted = true;
        verdict = gfn_ExamineProjectFile(converted, &m_Db);
    } else if (verdict.Kind == enmProjectFileKind::Current &&
               verdict.Layout < gfn_CurrentLayout()) {
        // Brought forward as File > Open brings it, on the private copy: the check's connection
        // goes first, and the copy brought forward is checked and read anew.
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        std::string why;
        if (gfn_BringCopyForward(copy, why) != kTrue) {
            Refuse(kMsgFileCannotOpen, path, why);
            return;
        }
        verdict = gfn_ExamineProjectFile(copy, &m_Db);
    }
    const std::string reason = fn_ReadReplaceAll(verdict.Reason, copy, path);
    switch (verdict.Kind) {
        case enmProjectFileKind::Current:
            break;
        case enmProjectFileKind::NotProject:
            Refuse(kMsgNotProjectFile, path, reason);
            return;
        case enmProjectFileKind::Unusable:
            Refuse(verdict.Message, path, reason);
            return;
        default:
            // Nothing else holds the private copy.
            Refuse(kMsgFileCannotOpen, path, gfn_DbFileWords(SQLITE_BUSY));
            return;
    }
    if (m_Db == nullptr &&
        sqlite3_open_v2(read.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
        const int rc = m_Db != nullptr ? sqlite3_errcode(m_Db) : SQLITE_CANTOPEN;
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        Refuse(kMsgFileCannotOpen, path, gfn_DbFileWords(rc));
        return;
    }
    sqlite3_exec(m_Db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
}

bool clsProjectFileRead::MakeCopy(const std::string& path) {
    m_Folder = std::make_unique<clsPrivateTempFolder>();
    if (!m_Folder->Made()) {
        Refuse(kMsgFileCannotOpen, path, gfn_PrivateFolderWords(*m_Folder));
        return false;
    }
    clsReadFd out(m_Folder->Create(kReadCopyName));
    if (out.Get() < 0) {
        Refuse(kMsgFileCannotOpen, path, fn_ReadWord(kCmpNoCopy));
        return false;
    }
    if (!Copy(path, out.Get())) {
        return false;
    }
    // A copy whose last bytes the system could not write is no copy.
    if (!out.Close()) {
        Refuse(kMsgFileCannotOpen, path, fn_ReadWord(kCmpNoCopy));
        return false;
    }
    return true;
}

bool clsProjectFileRead::Copy(const std::string& path, int out) {
    const typProjectReadTries tries = gfn_ProjectReadTries();
    bool saving = false;
    for (int attempt = 0; attempt < tries.Tries; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(tries.WaitMs));
        }
        saving = fn_ReadJournalThere(path);
        if (saving) {
            continue;
        }
        enmPathKind kind = enmPathKind::Missing;
        const int fd = gfn_OpenRegularFile(path, O_RDONLY, kind);
        if (fd < 0) {
            if (kind == enmPathKind::Missing) {
                Refuse(kReadMsgMissing, path, "");
            } else if (kind != enmPathKind::Regular) {
                Refuse(kReadMsgNotRegular, path, gfn_PathKindWords(kind));
            } else {
                Refuse(kMsgNotProjectFile, path, gfn_Words(enmWords::FileCannotRead));
            }
            return false;
        }
        clsReadFd in(fd);
        off_t size = 0;
        const enmCopyPass pass = fn_ReadCopyPass(in.Get(), out, size);
        in.Close();
        switch (pass) {
            case enmCopyPass::Whole:
                if (!fn_ReadJournalThere(path)) {
                    return true;
                }
                break;
            case enmCopyPass::Changed:
                break;
            case enmCopyPass::TooLarge:
                Refuse(
                    kMsgFileCannotOpen, path,
                    gfn_MsgText(0, kReadMsgTooLarge, {fn_ReadMb(size), fn_ReadMb(kReadLargest)}));
                return false;
            case enmCopyPass::ReadFailed:
                Refuse(kMsgNotProjectFile, path, gfn_Words(enmWords::FileCannotRead));
                return false;
            case enmCopyPass::WriteFailed:
                Refuse(kMsgFileCannotOpen, path, fn_ReadWord(kCmpNoCopy));
                return false;
        }
    }
    Refuse(kMsgFileCannotOpen, path, fn_ReadWord(saving ? kCmpSaveUnderWay : kCmpKeptChanging));
    return false;
}

clsProjectFileRead::~clsProjectFileRead() {
    Close();
}

void clsProjectFileRead::Close() {
    if (m_Db != nullptr) {
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
    m_Folder.reset();
}

std::string clsProjectFileRead::Folder() const {
    return m_Folder != nullptr ? m_Folder->Path() : std::string();
}
