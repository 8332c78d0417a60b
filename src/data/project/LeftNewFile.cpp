#include "data/project/LeftNewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/project/DbFileHeader.h"
#include "data/project/UploadMark.h"

namespace {

// The engine's file header (DbFileHeader.h) holds the page size as the big-endian half-word at
// byte 16 (1 for 65536). Page 1 goes on with the schema table's b-tree header: its kind at
// byte 100 (13, a leaf) and its number of cells at byte 103.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kSchemaKindAt = 100;
constexpr std::size_t kSchemaCellsAt = 103;
constexpr unsigned char kLeafTable = 13;
using Header = std::array<unsigned char, kSchemaCellsAt + 2>;

// The engine's lock bytes (data/db/HoldVfs.h): the pending and reserved bytes and the shared
// range. A program that makes or holds the file has a lock there.
constexpr off_t kLockBytesStart = 0x40000000;
constexpr off_t kLockBytesCount = 2 + 510;

// The engine's rollback journal: each segment opens with a header (its magic, the number of
// page records that follow, a checksum seed, the file's size in pages before the commit, the
// sector size, the page size) padded to a sector; then its records, each a page number, the
// page as it was before the commit and a checksum. A record count of all ones means "as many
// as the journal holds".
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kJournalHeaderBytes = 28;
constexpr uint32_t kAllRecords = 0xffffffff;

// A descriptor closed when it goes out of scope.
class clsLeftFd {
  public:
    explicit clsLeftFd(const std::string& name)
        // Never waits on what the name turns out to be (a FIFO) and never follows a link.
        : m_Fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)) {}
    ~clsLeftFd() {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
    }
    clsLeftFd(const clsLeftFd&) = delete;
    clsLeftFd& operator=(const clsLeftFd&) = delete;
    int Fd() const { return m_Fd; }

  private:
    int m_Fd;
};

// The size of the regular file open as fd, or -1 for anything else.
off_t fn_RegularSize(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
}

bool fn_IsEngineHeader(const Header& header) {
    return gfn_DbHeaderMarks(header.data(), header.size()).Database;
}

// Whether a header carries the mark of a new file of this program.
bool fn_CarriesNewMark(const Header& header) {
    const typDbHeaderMarks marks = gfn_DbHeaderMarks(header.data(), header.size());
    const int32_t mark = marks.UserVersion;
    return marks.Database && (mark == kNewProjectPendingMark || mark == kUploadPendingMark ||
                              mark == kConversionPendingMark);
}

// Whether a database of pages pages whose page 1 begins with header holds nothing: no page at
// all, or page 1 alone with an empty schema (the engine's first commit of a new file makes it).
bool fn_HoldsNothing(uint32_t pages, const Header& header) {
    return pages == 0 ||
           (pages == 1 && fn_IsEngineHeader(header) && header[kSchemaKindAt] == kLeafTable &&
            header[kSchemaCellsAt] == 0 && header[kSchemaCellsAt + 1] == 0);
}

bool fn_ValidSize(uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// A database as the engine will find it: its number of pages and the first bytes of page 1.
struct typFound {
    uint32_t Pages = 0;
    Header First{};
};

// The database in the file open as fd (size bytes) as it stands; the bytes of page 1 a short
// file lacks read as zeros.
typFound fn_AsItStands(int fd, off_t size) {
    typFound found;
    if (size == 0 || ::pread(fd, found.First.data(), found.First.size(), 0) <= 0) {
        return found;
    }
    const uint32_t half = (uint32_t{found.First[kPageSizeAt]} << 8) | found.First[kPageSizeAt + 1];
    const uint32_t page = half == 1 ? 65536 : half;
    // A file of no engine's is taken for one of more than a page: it holds something.
    found.Pages = fn_IsEngineHeader(found.First) && fn_ValidSize(page)
                      ? static_cast<uint32_t>((size + page - 1) / page)
                      : 2;
    return found;
}

// The database in the file open as fd once the engine has played back the journal beside it,
// which a program killed in the middle of a commit leaves: the file cut back to the number of
// pages the journal says it had before the commit, with page 1 as the journal kept it when it
// kept it (else as the file holds it: the commit did not change it). False, found as it was,
// when there is no journal the engine would play back.
bool fn_PlayedBack(const std::string& journal, typFound& found) {
    const clsLeftFd file(journal);
    const off_t size = file.Fd() < 0 ? -1 : fn_RegularSize(file.Fd());
    bool hot = false;
    off_t at = 0;
    while (at >= 0 && at + static_cast<off_t>(kJournalHeaderBytes) <= size) {
        unsigned char head[kJournalHeaderBytes];
        if (::pread(file.Fd(), head, sizeof head, at) != static_cast<ssize_t>(sizeof head) ||
            std::memcmp(head, kJournalMagic, sizeof kJournalMagic) != 0 ||
            !fn_ValidSize(gfn_Big32(head + 20)) || !fn_ValidSize(gfn_Big32(head + 24))) {
            break;  // the engine plays back no further (and nothing of a journal without one)
        }
        // The first segment's size is what the commit found: the engine cuts the file to it.
        if (!hot) {
            hot = true;
            found.Pages = gfn_Big32(head + 16);
        }
        const off_t sector = gfn_Big32(head + 20);
        const off_t record = gfn_Big32(head + 24) + 8;
        uint32_t records = gfn_Big32(head + 8);
        off_t next = at + sector;
        if (records == kAllRecords) {
            records = static_cast<uint32_t>((size - next) / record);
        }
        for (uint32_t r = 0; r < records && next + record <= size; ++r, next += record) {
            unsigned char page[4];
            if (::pread(file.Fd(), page, sizeof page, next) == sizeof page &&
                gfn_Big32(page) == 1) {
                (void)::pread(file.Fd(), found.First.data(), found.First.size(), next + 4);
                return true;
            }
        }
        at = (next + sector - 1) / sector * sector;
    }
    return hot;
}

// Whether any lock of any process (or of another descriptor of this one) lies on the
// engine's lock bytes; true too when that cannot be learnt.
bool fn_LeftIsHeld(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockBytesStart;
    lock.l_len = kLockBytesCount;
    return ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

enum class enmLeft { Cleared, Held, Kept };

// What the file under name is, as the engine would find it after playing back its journal: a
// database that holds nothing, or one marked as a new file of this program's; either is removed
// with its journal. Held: a program holds it (makes it now). Kept: anything else, which may be
// the user's.
enmLeft fn_ClearLeft(const std::string& name) {
    {
        const clsLeftFd file(name);
        const off_t size = file.Fd() < 0 ? -1 : fn_RegularSize(file.Fd());
        if (size < 0) {
            return enmLeft::Kept;
        }
        if (fn_LeftIsHeld(file.Fd())) {
            return enmLeft::Held;
        }
        typFound found = fn_AsItStands(file.Fd(), size);
        // An empty file has no journal the engine would play back: it deletes one it finds.
        if (size > 0) {
            (void)fn_PlayedBack(name + "-journal", found);
        }
        if (!fn_HoldsNothing(found.Pages, found.First) && !fn_CarriesNewMark(found.First)) {
            return enmLeft::Kept;
        }
    }
    // The journal first: a program ended in between leaves the file, which the next new file
    // clears then.
    std::error_code ec;
    std::filesystem::remove(name + "-journal", ec);
    if (ec || !std::filesystem::remove(name, ec) || ec) {
        return enmLeft::Kept;
    }
    return enmLeft::Cleared;
}

bool fn_NameTaken(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-journal", ec) ||
           ec;
}

}  // namespace

bool gfn_ClearLeftNewFile(const std::string& name) {
    return fn_ClearLeft(name) == enmLeft::Cleared;
}

std::string gfn_MakingName(const std::string& file) {
    constexpr int kNames = 100;
    std::string kept;
    std::string free;
    for (int n = 1; n <= kNames && free.empty(); ++n) {
        const std::string name = file + "-new" + (n == 1 ? "" : std::to_string(n));
        const enmLeft left = fn_NameTaken(name) ? fn_ClearLeft(name) : enmLeft::Cleared;
        if (left == enmLeft::Cleared && !fn_NameTaken(name)) {
            free = name;
        } else if (left == enmLeft::Kept && kept.empty()) {
            std::error_code ec;
            kept = std::filesystem::exists(std::filesystem::symlink_status(name, ec))
                       ? name
                       : name + "-journal";
        }
    }
    if (!kept.empty()) {
        gfn_DspMsg(0, kMsgLeftBeside, kFalse, kept, file, "");
    }
    return free;
}
