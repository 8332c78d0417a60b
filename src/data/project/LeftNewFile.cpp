#include "data/project/LeftNewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "data/project/UploadMark.h"

namespace {

// The engine's file header: its first 16 bytes name the format; the user version, where the
// marks are kept, is the big-endian word at byte 60.
constexpr char kEngineHeader[] = "SQLite format 3";
constexpr std::size_t kUserVersionAt = 60;

// The engine's lock bytes (data/db/HoldVfs.h): the pending and reserved bytes and the shared
// range. A program that makes or holds the file has a lock there.
constexpr off_t kLockBytesStart = 0x40000000;
constexpr off_t kLockBytesCount = 2 + 510;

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

bool fn_LeftIsRegular(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Whether the header carries the mark of a new file of this program.
bool fn_LeftCarriesNewMark(int fd) {
    std::array<unsigned char, kUserVersionAt + 4> header{};
    if (::pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
        std::memcmp(header.data(), kEngineHeader, sizeof kEngineHeader) != 0) {
        return false;
    }
    const auto* v = &header[kUserVersionAt];
    const auto mark = static_cast<int32_t>((uint32_t{v[0]} << 24) | (uint32_t{v[1]} << 16) |
                                           (uint32_t{v[2]} << 8) | uint32_t{v[3]});
    return mark == kNewProjectPendingMark || mark == kUploadPendingMark ||
           mark == kConversionPendingMark;
}

bool fn_NameTaken(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-journal", ec) ||
           ec;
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

}  // namespace

bool gfn_ClearLeftNewFile(const std::string& name) {
    {
        const clsLeftFd file(name);
        if (file.Fd() < 0 || !fn_LeftIsRegular(file.Fd()) || !fn_LeftCarriesNewMark(file.Fd()) ||
            fn_LeftIsHeld(file.Fd())) {
            return false;
        }
    }
    // The journal first: a program ended in between leaves the marked file, which the next
    // new file clears then.
    std::error_code ec;
    std::filesystem::remove(name + "-journal", ec);
    if (ec) {
        return false;
    }
    return std::filesystem::remove(name, ec) && !ec;
}

std::string gfn_MakingName(const std::string& file) {
    constexpr int kNames = 100;
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = file + "-new" + (n == 1 ? "" : std::to_string(n));
        if (!fn_NameTaken(name) || (gfn_ClearLeftNewFile(name) && !fn_NameTaken(name))) {
            return name;
        }
    }
    return "";
}
