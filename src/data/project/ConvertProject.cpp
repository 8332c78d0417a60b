#include "data/project/ConvertProject.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbFileWords.h"
#include "data/db/FileStamp.h"
#include "data/db/PathKind.h"
#include "data/project/CreateFld.h"
#include "data/project/DbFileHeader.h"
#include "data/project/LeftNewFile.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectLayout.h"
#include "data/project/ProjectSchema.h"
#include "data/project/UploadMark.h"
#include "platform/RenameNoReplace.h"
#include "platform/RuntimeFault.h"

namespace {

// The engine's result code of the statement that made the last rebuild fail (0: none failed).
int s_FailureCode = 0;

bool fn_Exec(clsDataBase& db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) {
        return true;
    }
    s_FailureCode = sqlite3_extended_errcode(db.Handle());
    sqlite3_free(error);
    return false;
}

// The first column of every row the query gives (an empty list when it fails).
std::vector<std::string> fn_Texts(clsDataBase& db, const std::string& sel, const std::string& tbl,
                                  const std::string& where, const std::string& order) {
    std::vector<std::string> out;
    std::unique_ptr<clsRecordSet> rs;
    if (db.SelectDB(rs, sel, tbl, "", where, order) == kDbDone) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            out.push_back(rs->Fields(0).AsText());
        }
    }
    return out;
}

// The fields that later versions added to the table, those of layout 1 (ProjectLayout.h).
int16_t fn_Convert(const char* procName, clsDataBase& db, const std::string& table) {
    return gfn_Guard(procName, kFalse, [&] { return gfn_AddLayoutFields(db, table, 1); });
}

bool fn_FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The journal first: a program ended in between leaves the marked copy alone, which the next
// conversion clears (LeftNewFile.h); a journal alone would keep its name taken.
void fn_RemoveCopy(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path + "-journal", ec);
    std::filesystem::remove(path, ec);
}

// The name the copy of an older file takes in the sequence name.md2, name(2).md2, ...
std::string fn_Md2Name(const std::string& stem, int n) {
    return n < 2 ? stem + ".md2" : stem + "(" + std::to_string(n) + ").md2";
}

// The path without its extension.
std::string fn_CopyStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExt ? path.substr(0, dot) : path;
}

// Whether the file at path is a project file of this program whose header carries mark.
bool fn_CarriesConvertedMark(const std::string& path, int32_t mark) {
    unsigned char head[kDbHeaderMarksSize] = {};
    if (gfn_ReadFileHead(path, reinterpret_cast<char*>(head), sizeof head) !=
        static_cast<long>(sizeof head)) {
        return false;
    }
    const typDbHeaderMarks marks = gfn_DbHeaderMarks(head, sizeof head);
    return marks.Database && marks.ApplicationId == kTeronApplicationId &&
           marks.UserVersion == mark;
}

// Writes bytes, the older file's, to the new file to with the mark of an unfinished conversion
// in its header: the mark is in the first bytes written, so a copy a program ended at any
// moment is known for a leftover (LeftNewFile.h). False with reason when the copy cannot be
// made; what was made of it is removed.
bool fn_CopyMarked(std::string bytes, const std::string& to, std::string& reason) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[kDbUserVersionAt + i] =
            static_cast<char>(static_cast<uint32_t>(kConversionPendingMark) >> (24 - 8 * i));
    }
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool written = out >= 0 && gfn_WriteWholeFile(out, bytes);
    int err = errno;
    if (out >= 0 && close(out) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        if (out >= 0) {
            fn_RemoveCopy(to);
        }
        reason = gfn_Words(enmWords::CopyCannotMake, {to, gfn_SystemReason(err)});
        return false;
    }
    return true;
}

// Converts the copy at making through a connection of its own, leaving mark in its header,
// and closes it; on failure reason says why, unless a message already did.
bool fn_ConvertCopy(const std::string& making, int32_t mark, std::string& reason) {
    clsDataBase db;
    bool ok = db.OpenDB(making) == kTrue;
    if (ok) {
        ok = sb_ConvFileEN(db, mark) == kTrue;
        if (!ok) {
            reason = gfn_DbWriteWords(s_FailureCode != 0 ? s_FailureCode : db.LastErrorCode());
        }
    } else {
        reason = gfn_Words(enmWords::CopyCannotOpen, {making});
    }
    if (db.CloseDB() != kTrue && ok) {
        ok = false;
        reason = gfn_DbWriteWords(db.LastErrorCode());
    }
    return ok;
}

// Copies the older file's bytes as read, converts the copy under a name of its own beside
// newPath, giving it the fingerprint of those bytes, and gives the converted copy the name
// newPath only once it is whole, never over a file that appeared there meanwhile:
//
//   "/p/o.md2-new" copied, marked          -> converted, the mark of an unfinished conversion
//                                             replaced by the older file's fingerprint
//                                             (gfn_ConvertedMark), committed, closed
//   renamed to "/p/o.md2"                  -> the converted file, whole
//
// A program ended at any moment leaves nothing under newPath or the whole converted file,
// which the next conversion of the same older file finds by its fingerprint
// (gfn_FindConvertedCopy).
// On failure reason says why, unless a message already did; no copy is left.
bool fn_CopyAndConvert(const typOlderFileRead& older, const std::string& newPath,
                       std::string& reason) {
    if (fn_FileExists(newPath)) {
        reason = gfn_Words(enmWords::CopyNameTaken, {newPath});
        return false;
    }
    const std::string making = gfn_MakingName(newPath);
    if (making.empty()) {
        reason = gfn_Words(enmWords::CopyNamesUsedUp, {newPath});
        return false;
    }
    if (!fn_CopyMarked(older.Bytes, making, reason)) {
        return false;
    }
    if (!fn_ConvertCopy(making, older.Mark, reason)) {
        fn_RemoveCopy(making);
        return false;
    }
    const int err = gfn_RenameNoReplace(making, newPath);
    if (err != 0) {
        fn_RemoveCopy(making);
        reason = err == EEXIST
                     ? gfn_Words(enmWords::CopyNameAppeared, {newPath})
                     : gfn_Words(enmWords::CopyCannotMake, {newPath, gfn_SystemReason(err)});
        return false;
    }
    return true;
}

enum class enmChecked { Read, Refused, Failed };

bool fn_Usable(enmProjectFileKind kind) {
    return kind == enmProjectFileKind::Current || kind == enmProjectFileKind::Older ||
           kind == enmProjectFileKind::Locked;
}

// Reads the whole of the older file at path through one descriptor, and only when the file
// open there is the one a check accepted, unchanged from the check to the end of the read: a
// file put under the name, or written, after the check is never copied unchecked.
//
//   caller's verdict, stamp alike      -> read (no second check)
//   stamp not alike (changed, swapped) -> checked again; a refusal shows its message
//   still not alike after two checks   -> failed: the file keeps changing
//
// (The first check may itself change the file: it plays back a hot journal.)
enmChecked fn_ReadChecked(const std::string& path, const typProjectFileVerdict* checked,
                          typOlderFileRead& older, std::string& reason) {
    std::string& bytes = older.Bytes;
    typProjectFileVerdict verdict;
    bool haveVerdict = checked != nullptr && checked->Kind == enmProjectFileKind::Older;
    if (haveVerdict) {
        verdict = *checked;
    }
    // The caller's verdict, then at most two checks of this conversion's own.
    for (int check = haveVerdict ? 0 : 1; check < 3; ++check) {
        if (!haveVerdict) {
            verdict = gfn_CheckProjectFileVerdict(path);
            if (!fn_Usable(verdict.Kind)) {
                return enmChecked::Refused;
            }
        }
        haveVerdict = false;
        enmPathKind kind = enmPathKind::Missing;
        const int fd = gfn_OpenRegularFile(path, O_RDONLY, kind);
        if (fd < 0) {
            reason = gfn_Words(enmWords::NamedFileCannotRead, {path});
            return enmChecked::Failed;
        }
        const typFileStamp opened = gfn_FileStampOf(fd);
        const bool read = gfn_SameFileState(verdict.Stamp, opened) &&
                          gfn_ReadWholeFile(fd, bytes) &&
                          gfn_SameFileState(opened, gfn_FileStampOf(fd));
        close(fd);
        if (read) {
            if (bytes.size() < kDbUserVersionAt + 4) {
                reason = gfn_Words(enmWords::NamedFileCannotRead, {path});
                return enmChecked::Failed;
            }
            older.Mark = gfn_ConvertedMark(bytes);
            older.Stamp = opened;
            return enmChecked::Read;
        }
    }
    reason = gfn_Words(enmWords::FileChangedWhileRead, {path});
    return enmChecked::Failed;
}

}  // namespace

int16_t gfn_RmSwAddDataFldEN(clsDataBase& db) {
    return fn_Convert("gfn_RmSwAddDataFldEN", db, "rmsw_tbl");
}

int16_t gfn_ServeranceAddDataFldEN(clsDataBase& db) {
    return fn_Convert("gfn_ServeranceAddDataFldEN", db, "svfact_tbl");
}

int16_t gfn_CtrInAddDataFldEN(clsDataBase& db) {
    return fn_Convert("gfn_CtrInAddDataFldEN", db, "cin_tbl");
}

bool gfn_IsLaterField(const std::string& table, const std::string& field) {
    for (const auto& t : gfn_ProjectTables()) {
        if (t.Name != table) {
            continue;
        }
        for (const auto& f : gfn_ExpandColumns(t.Columns)) {
            if (f.Name == field) {
                return f.Layout > 0;
            }
        }
    }
    return false;
}

int16_t sb_ConvFileEN(clsDataBase& db, int32_t mark) {
    return gfn_Guard("sb_ConvFileEN", kFalse, [&] {
        // Dropping a rebuilt table must not run relation checks on the rows it takes with
        // it: the checks are switched off for the conversion (the engine allows that only
        // outside a transaction) or, inside one, left until its end, when the rebuilt table
        // holds every row again.
        const auto checks = fn_Texts(db, "foreign_keys", "pragma_foreign_keys", "", "");
        const bool checksOff = !db.InTransaction() && !checks.empty() && checks[0] != "0" &&
                               fn_Exec(db, "PRAGMA foreign_keys=OFF");
        s_FailureCode = 0;
        int16_t result = kFalse;
        if (db.BeginTrans() == kTrue) {
            fn_Exec(db, "PRAGMA defer_foreign_keys=ON");
            // Brought from layout 0 to the program's layout, the record of it written.
            // The converted file is this program's, as a new one is, and carries mark in place
            // of the mark of an unfinished conversion (UploadMark.h): all with the same commit.
            const bool marked =
                gfn_BringLayoutForward(db, 0) == kTrue &&
                fn_Exec(db, "PRAGMA application_id=" + std::to_string(kTeronApplicationId)) &&
                fn_Exec(db, "PRAGMA user_version=" + std::to_string(mark));
            if (marked && db.CommitTrans() == kTrue) {
                result = kTrue;
            } else {
                db.Rollback();
            }
        }
        if (checksOff) {
            fn_Exec(db, "PRAGMA foreign_keys=ON");
        }
        return result;
    });
}

std::string gfn_FreeMd2Name(const std::string& oldPath) {
    const std::string stem = fn_CopyStem(oldPath);
    std::string candidate = fn_Md2Name(stem, 1);
    for (int n = 2; fn_FileExists(candidate); ++n) {
        candidate = fn_Md2Name(stem, n);
    }
    return candidate;
}

int32_t gfn_ConvertedMark(const std::string& olderBytes) {
    // FNV-1a over the bytes: a fingerprint, not a protection.
    uint32_t hash = 2166136261U;
    for (const char c : olderBytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    auto mark = static_cast<int32_t>(hash);
    if (mark == 0 || mark == kUploadPendingMark || mark == kNewProjectPendingMark ||
        mark == kConversionPendingMark) {
        mark = 1;
    }
    return mark;
}

bool gfn_FindConvertedCopy(const std::string& oldPath, const typProjectFileVerdict* checked,
                           std::string& copy, typOlderFileRead* read) {
    copy.clear();
    typOlderFileRead older;
    std::string reason;
    const enmChecked result = fn_ReadChecked(oldPath, checked, older, reason);
    if (result == enmChecked::Refused) {
        return false;
    }
    if (result != enmChecked::Read) {
        // The conversion reads the file again and names what failed.
        return true;
    }
    const std::string stem = fn_CopyStem(oldPath);
    for (int n = 1; fn_FileExists(fn_Md2Name(stem, n)); ++n) {
        if (fn_CarriesConvertedMark(fn_Md2Name(stem, n), older.Mark)) {
            copy = fn_Md2Name(stem, n);
            break;
        }
    }
    if (read != nullptr) {
        *read = std::move(older);
    }
    return true;
}

int16_t gfn_ConvOlderProject(const std::string& oldPath, const std::string& newPath,
                             const typProjectFileVerdict* checked, const typOlderFileRead* read) {
    // What the search read, while the file is as it was then; else the file read now.
    const bool unchanged = read != nullptr && read->Mark != 0 &&
                           gfn_SameFileState(read->Stamp, gfn_FileStamp(oldPath));
    typOlderFileRead readNow;
    std::string reason;
    const enmChecked result =
        unchanged ? enmChecked::Read : fn_ReadChecked(oldPath, checked, readNow, reason);
    if (result == enmChecked::Refused) {
        return kFalse;
    }
    if (result == enmChecked::Read &&
        fn_CopyAndConvert(unchanged ? *read : readNow, newPath, reason)) {
        return kTrue;
    }
    gfn_DspMsg(0, kMsgConvFailed, kTrue, oldPath, reason, "");
    return kFalse;
}
