/*
 * Turns log records into comma-separated lines and puts a finished text on disk as one step. The
 * line builder feeds the text function, which picks the encoding by language. The file writer
 * knows nothing of records: it fills a temporary file and renames it over the target. Each failure
 * in it ends in one throwing helper, whose system error number the caller can turn into the user's
 * words.
 */
#include "log/LogExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/app/CodeWords.h"
#include "data/app/OwnFileProblem.h"
#include "data/records/DspCtrlInf.h"
#include "log/LogLine.h"
#include "platform/AnsiText.h"
#include "platform/RuntimeFault.h"

namespace {

// The byte-order mark of UTF-8.
const std::string kUtf8Bom = "\xEF\xBB\xBF";

// "Path/File access error" of the failure report.
constexpr int kFaultPathAccess = 75;

// Access errors (EACCES, EPERM, EROFS) take number 75, all others the file I/O number. err travels
// in the exception as well, because the wording tells apart causes that share a number.
[[noreturn]] void sb_Fail(const std::string& what, int err) {
    throw clsFileWriteFault(
        err == EACCES || err == EPERM || err == EROFS ? kFaultPathAccess : kFaultFileIo,
        what + ": " + gfn_SystemReason(err), err);
}

}  // namespace

std::string gfn_LogExportText(const std::vector<typLog>& recs, int16_t langIdx) {
    if (langIdx == kLangJap) {
        return gfn_ToAnsiBaseLetters(gfn_LogExportLines(recs));
    }
    return kUtf8Bom + gfn_LogExportLines(recs);
}

std::string gfn_LogExportLines(const std::vector<typLog>& recs) {
    std::string text;
    // 96 bytes a record is only an estimate that saves regrowing; longer lines still fit.
    text.reserve(recs.size() * 96);
    clsLogLineWriter writer;
    for (size_t i = 0; i < recs.size(); ++i) {
        writer.Append(text, recs[i], static_cast<int32_t>(i));
        text += "\r\n";
    }
    return text;
}

// Codes with the same remedy for the user share a text, such as a full disk and an exhausted
// quota; a code not listed gets the general text.
std::string gfn_FileWriteWords(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
            return gfn_Words(enmWords::ExportWriteProtected);
        case EROFS:
            return gfn_Words(enmWords::ExportDiskReadOnly);
        case ENOSPC:
        case EDQUOT:
            return gfn_Words(enmWords::DbDiskFull);
        case ENOENT:
        case ENOTDIR:
            return gfn_Words(enmWords::ExportNoFolder);
        case EISDIR:
            return gfn_Words(enmWords::ExportFolderExists);
        case ENAMETOOLONG:
            return gfn_Words(enmWords::ExportNameTooLong);
        default:
            return gfn_Words(enmWords::ExportCannotWrite);
    }
}

void gsb_WriteFileWhole(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    // A write-protected file stays as it is, also for a user whom the system would let
    // replace it anyway.
    std::error_code ec;
    const fs::file_status old = fs::status(path, ec);
    const bool exists = !ec && fs::exists(old);
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The mode bits are tested apart from access(), which grants root writing even to a 0444 file.
    if (exists &&
        ((old.permissions() & kAnyWrite) == fs::perms::none || access(path.c_str(), W_OK) != 0)) {
        sb_Fail(path, EACCES);
    }
    // The temporary name lies in the target's folder, since rename cannot cross file systems.
    // mkstemp replaces the X's in tmp itself, so tmp names the real file from here on.
    std::string tmp = path + ".XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd < 0) {
        sb_Fail(path, errno);
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    // write may take fewer bytes than asked, so p and left advance by what it took. Empty bytes
    // skip the loop and give an empty file.
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // errno is saved first, because close and remove may overwrite it.
            const int err = errno;
            close(fd);
            std::remove(tmp.c_str());
            sb_Fail(path, err);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Some file systems report a failed write only at close, so this must succeed before the old
    // file is replaced.
    if (close(fd) != 0) {
        const int err = errno;
        std::remove(tmp.c_str());
        sb_Fail(path, err);
    }
    // A new file gets the usual mode for the user's files; a replaced one keeps its own.
    if (exists) {
        fs::permissions(tmp, old.permissions(), ec);
    } else {
        // umask can be read only by setting it, so it is put back at once. mkstemp made the file
        // 0600; a mask of 022 gives 0666 & ~022 = 0644.
        const mode_t mask = umask(0);
        umask(mask);
        fs::permissions(tmp, static_cast<fs::perms>(0666 & ~mask), ec);
    }
    // The target changes only here, in one step. A path that is a folder fails here with EISDIR.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        std::remove(tmp.c_str());
        sb_Fail(path, err);
    }
}
