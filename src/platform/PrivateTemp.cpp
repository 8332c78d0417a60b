#include "platform/PrivateTemp.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderPrefix = "teron-";
// The files an earlier version made straight in the base folder for Compare with unit.
constexpr std::string_view kOldUnitPrefix = "teron-unit-";
constexpr std::string_view kOldUnitSuffix = ".md2";
constexpr std::string_view kJournalSuffix = "-journal";
// What mkdtemp puts in place of XXXXXX.
constexpr size_t kUniqueLength = 6;

std::string fn_EnvText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The number text starts with, and the rest after it; 0 when it starts with no digit or the
// number is no process id.
pid_t fn_LeadingPid(std::string_view& text) {
    long long pid = 0;
    size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        pid = pid * 10 + (text[digits] - '0');
        if (pid > 0x7FFFFFFF) {
            return 0;
        }
    }
    text.remove_prefix(digits);
    return static_cast<pid_t>(pid);
}

bool fn_AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What a name in a base folder is of the program's own.
enum class enmLeftover { None, Folder, OldFile };

// "teron-4711-Qx3b9Z" (a private folder), "teron-unit-4711-0.md2" or its journal (an earlier
// version's file), each with the process id that made it.
enmLeftover fn_Leftover(std::string_view name, pid_t& pid) {
    if (name.starts_with(kOldUnitPrefix)) {
        name.remove_prefix(kOldUnitPrefix.size());
        pid = fn_LeadingPid(name);
        if (name.ends_with(kJournalSuffix)) {
            name.remove_suffix(kJournalSuffix.size());
        }
        if (pid <= 0 || !name.starts_with('-') || !name.ends_with(kOldUnitSuffix)) {
            return enmLeftover::None;
        }
        name.remove_prefix(1);
        name.remove_suffix(kOldUnitSuffix.size());
        return fn_AllDigits(name) ? enmLeftover::OldFile : enmLeftover::None;
    }
    if (!name.starts_with(kFolderPrefix)) {
        return enmLeftover::None;
    }
    name.remove_prefix(kFolderPrefix.size());
    pid = fn_LeadingPid(name);
    return pid > 0 && name.size() == kUniqueLength + 1 && name.front() == '-' ? enmLeftover::Folder
                                                                              : enmLeftover::None;
}

// True while a process of that id runs, of this user or another's (whose id may be one this
// user's dead process had).
bool fn_Runs(pid_t pid) {
    return pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

typTempEnv gfn_TempEnv() {
    return {fn_EnvText("XDG_RUNTIME_DIR"), fn_EnvText("TMPDIR")};
}

std::string gfn_TempBaseIn(const typTempEnv& env) {
    // As the XDG rules say, a relative path is no runtime folder.
    if (fs::path(env.XdgRuntimeDir).is_absolute()) {
        return env.XdgRuntimeDir;
    }
    // An empty TMPDIR names no folder: the system's default holds.
    return env.TmpDir.empty() ? std::string("/tmp") : env.TmpDir;
}

std::string gfn_TempBase() {
    return gfn_TempBaseIn(gfn_TempEnv());
}

clsPrivateTempFolder::clsPrivateTempFolder(const std::string& base)
    : m_Base(base.empty() ? gfn_TempBase() : base) {
    std::string path = (fs::path(m_Base) / kFolderPrefix).string() + std::to_string(getpid()) +
                       "-" + std::string(kUniqueLength, 'X');
    if (mkdtemp(path.data()) == nullptr) {
        m_Error = errno;
        return;
    }
    m_Path = path;
}

clsPrivateTempFolder::~clsPrivateTempFolder() {
    if (Made()) {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
}

std::string clsPrivateTempFolder::File(const std::string& name) const {
    return m_Path + "/" + name;
}

int clsPrivateTempFolder::Create(const std::string& name) const {
    if (!Made()) {
        errno = m_Error;
        return -1;
    }
    return open(File(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void clsPrivateTempFolder::KeepPrivate(const std::string& name) const {
    if (!Made()) {
        return;
    }
    for (const std::string& path : {File(name), File(name) + std::string(kJournalSuffix)}) {
        chmod(path.c_str(), S_IRUSR | S_IWUSR);
    }
}

int gfn_RemoveDeadTempFoldersIn(const std::string& base) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        pid_t pid = 0;
        const enmLeftover kind = fn_Leftover(it->path().filename().string(), pid);
        if (kind == enmLeftover::None || fn_Runs(pid)) {
            continue;
        }
        // Only what this user made, and never through a link.
        struct stat st = {};
        const std::string path = it->path().string();
        if (lstat(path.c_str(), &st) != 0 || st.st_uid != geteuid() ||
            !(kind == enmLeftover::Folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode))) {
            continue;
        }
        std::error_code gone;
        if (fs::remove_all(path, gone) > 0 && !gone) {
            ++removed;
        }
    }
    return removed;
}

void gsb_RemoveDeadTempFolders() {
    const typTempEnv env = gfn_TempEnv();
    const std::string base = gfn_TempBaseIn(env);
    gfn_RemoveDeadTempFoldersIn(base);
    // A run without the runtime folder used the other one.
    const std::string other = gfn_TempBaseIn({"", env.TmpDir});
    if (other != base) {
        gfn_RemoveDeadTempFoldersIn(other);
    }
}
