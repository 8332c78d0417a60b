#include "data/compare/ProjectFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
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

namespace {

// The messages of form 0 File > Open shows for a file named to it from outside its dialog.
constexpr int16_t kReadMsgNotProject = 160;
constexpr int16_t kReadMsgMissing = 164;
constexpr int16_t kReadMsgNotRegular = 165;

// The header's change counter, which every committed change of the file raises.
constexpr off_t kReadCounterAt = 24;
constexpr size_t kReadCounterSize = 4;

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

    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "teron-read-XXXXXX").string();
    if (ec || mkdtemp(folder.data()) == nullptr) {
        Refuse(kMsgFileCannotOpen, path, fn_ReadWord(kCmpNoCopy));
        return;
    }
    m_Folder = folder;
    const std::string copy = m_Folder + "/copy.md2";
    if (!Copy(path, copy)) {
        return;
    }
    typProjectFileVerdict verdict = gfn_ExamineProjectFile(copy);
    std::string read = copy;
    if (verdict.Kind == enmProjectFileKind::Older) {
        // Converted as File > Open converts it, on a copy: the private one.
        const std::string converted = m_Folder + "/converted.md2";
        if (gfn_ConvOlderProject(copy, converted, &verdict) != kTrue) {
            Refuse(kMsgConvFailed, path, "");
            return;
        }
        read = converted;
        m_Converted = true;
        verdict = gfn_ExamineProjectFile(converted);
    } else if (verdict.Kind == enmProjectFileKind::Current &&
               verdict.Layout < gfn_CurrentLayout()) {
        // Brought forward as File > Open brings it, on the private copy.
        std::string why;
        if (gfn_BringCopyForward(copy, why) != kTrue) {
            Refuse(kMsgFileCannotOpen, path, why);
            return;
        }
        verdict = gfn_ExamineProjectFile(copy);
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
    if (sqlite3_open_v2(read.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const int rc = m_Db != nullptr ? sqlite3_errcode(m_Db) : SQLITE_CANTOPEN;
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        Refuse(kMsgFileCannotOpen, path, gfn_DbFileWords(rc));
        return;
    }
    sqlite3_exec(m_Db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
}

bool clsProjectFileRead::Copy(const std::string& path, const std::string& copy) {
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
        char before[kReadCounterSize] = {};
        char after[kReadCounterSize] = {};
        struct stat st1 = {};
        struct stat st2 = {};
        std::string bytes;
        const bool read =
            fstat(fd, &st1) == 0 && pread(fd, before, sizeof before, kReadCounterAt) >= 0 &&
            gfn_ReadWholeFile(fd, bytes) && pread(fd, after, sizeof after, kReadCounterAt) >= 0 &&
            fstat(fd, &st2) == 0;
        close(fd);
        if (!read) {
            Refuse(kMsgNotProjectFile, path, gfn_Words(enmWords::FileCannotRead));
            return false;
        }
        const bool whole =
            st1.st_size == st2.st_size && static_cast<off_t>(bytes.size()) == st1.st_size &&
            std::memcmp(before, after, sizeof before) == 0 &&
            (bytes.size() < kReadCounterAt + kReadCounterSize ||
             std::memcmp(bytes.data() + kReadCounterAt, before, sizeof before) == 0) &&
            !fn_ReadJournalThere(path);
        if (!whole) {
            continue;
        }
        const int out =
            open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const bool written = out >= 0 && gfn_WriteWholeFile(out, bytes);
        if (out >= 0) {
            close(out);
        }
        if (!written) {
            Refuse(kMsgFileCannotOpen, path, fn_ReadWord(kCmpNoCopy));
            return false;
        }
        return true;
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
    if (!m_Folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
}
