/*
 * Decides the folder for each kind of program file and, for an installed program, makes it.
 * gfn_ProgramEnv gathers the executable's path and the environment into one struct, and the
 * functions ending in In decide from that struct and the disk, so a caller can hand them another
 * environment. RunWay settles the way of running first; only the installed way goes on to
 * InstalledFolder, where the kinds part. Nothing is cached: the forms without In read the
 * environment again on each call.
 */
#include "platform/ProgramFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const char* const kProgramName = "teron";
const char* const kMasterDb = "Teron.mdb";

enum class enmRunWay { OneFolder, Installed };

// Unset and empty variables both come out as an empty text; a null pointer must not reach the
// string's constructor.
std::string EnvText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// With the error code passed in, a missing or unreachable path counts as no file instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The prefix of an installed program: P for P/bin/Teron beside P/share/teron/Teron.mdb.
fs::path SharedFolder(const fs::path& exeFolder) {
    return exeFolder.parent_path() / "share" / kProgramName;
}

// The order of the tests matters: TERON_HOME wins over everything, and a Teron.mdb beside the
// executable wins over the shared one. /usr/bin/Teron with only /usr/share/teron/Teron.mdb is
// Installed; with a /usr/bin/Teron.mdb as well it is OneFolder.
enmRunWay RunWay(const typProgramEnv& env) {
    const fs::path exeFolder = fs::path(env.Executable).parent_path();
    if (!env.TeronHome.empty() || IsFile(exeFolder / kMasterDb)) {
        return enmRunWay::OneFolder;
    }
    if (exeFolder.filename() == "bin" && IsFile(SharedFolder(exeFolder) / kMasterDb)) {
        return enmRunWay::Installed;
    }
    return enmRunWay::OneFolder;
}

// The XDG base folder: the variable when it holds an absolute path, else the default under
// the home folder; empty when neither is known.
fs::path XdgBase(const std::string& variable, const std::string& home, const char* underHome) {
    if (fs::path(variable).is_absolute()) {
        return variable;
    }
    if (home.empty()) {
        return {};
    }
    return fs::path(home) / underHome;
}

fs::path InstalledFolder(enmProgramFiles kind, const typProgramEnv& env) {
    switch (kind) {
        case enmProgramFiles::Shipped:
            return SharedFolder(fs::path(env.Executable).parent_path());
        case enmProgramFiles::Settings: {
            const fs::path base = XdgBase(env.XdgConfigHome, env.Home, ".config");
            // An unknown base must stay empty: joined with the name it would become the relative
            // folder "teron", and gfn_MakeProgramFolderIn would no longer see that no home is
            // known.
            return base.empty() ? base : base / kProgramName;
        }
        case enmProgramFiles::State: {
            const fs::path base = XdgBase(env.XdgStateHome, env.Home, ".local/state");
            return base.empty() ? base : base / kProgramName;
        }
        case enmProgramFiles::Documents:
            return env.Home;
    }
    return {};
}

// Makes every missing folder of path, each readable by the user alone.
typFolderFault MakeFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) {
        made /= part;
        // A part that exists is passed over with its mode unchanged, the root among them. EEXIST
        // also comes when a file holds the name: in the middle of the path the next mkdir then
        // fails, and at its end the check after the loop finds it.
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) {
            continue;
        }
        return {enmFolderFault::CannotMake, path.string(), made.string(), errno};
    }
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        return {enmFolderFault::NotAFolder, path.string(), "", 0};
    }
    return {};
}

}  // namespace

typProgramEnv gfn_ProgramEnv() {
    typProgramEnv env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without /proc the working folder stands for the executable's.
    env.Executable = ec ? (fs::current_path(ec) / "Teron").string() : exe.string();
    env.TeronHome = EnvText("TERON_HOME");
    env.XdgConfigHome = EnvText("XDG_CONFIG_HOME");
    env.XdgStateHome = EnvText("XDG_STATE_HOME");
    env.Home = EnvText("HOME");
    env.LcAll = EnvText("LC_ALL");
    env.LcMessages = EnvText("LC_MESSAGES");
    env.Lang = EnvText("LANG");
    if (env.Home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid());
            user != nullptr && user->pw_dir != nullptr) {
            env.Home = user->pw_dir;
        }
    }
    return env;
}

std::string gfn_MessagesLocale(const typProgramEnv& env) {
    for (const std::string* locale : {&env.LcAll, &env.LcMessages, &env.Lang}) {
        if (!locale->empty()) {
            return *locale;
        }
    }
    return {};
}

// Empty when an installed program has neither an absolute XDG variable nor a home to build the
// folder from.
std::string gfn_ProgramFolderIn(enmProgramFiles kind, const typProgramEnv& env) {
    if (!env.TeronHome.empty()) {
        return env.TeronHome;
    }
    if (RunWay(env) == enmRunWay::Installed) {
        return InstalledFolder(kind, env).string();
    }
    return fs::path(env.Executable).parent_path().string();
}

std::string gfn_ProgramFolder(enmProgramFiles kind) {
    return gfn_ProgramFolderIn(kind, gfn_ProgramEnv());
}

std::string gfn_ProgramFile(enmProgramFiles kind, const std::string& fileName) {
    return (fs::path(gfn_ProgramFolder(kind)) / fileName).string();
}

typFolderFault gfn_MakeProgramFolderIn(enmProgramFiles kind, const typProgramEnv& env) {
    // Run from one folder, nothing is made and no fault is reported, even when the folder
    // TERON_HOME names is missing.
    if (RunWay(env) != enmRunWay::Installed) {
        return {};
    }
    const fs::path folder = InstalledFolder(kind, env);
    if (folder.empty()) {
        return {enmFolderFault::NoHome, "", "", 0};
    }
    return MakeFolders(folder);
}

typFolderFault gfn_MakeProgramFolder(enmProgramFiles kind) {
    return gfn_MakeProgramFolderIn(kind, gfn_ProgramEnv());
}
