// The program's private temporary folders: where they are made (the runtime folder, else
// TMPDIR, an empty one meaning the system's), that no one else can enter them or read their
// files, that they go with everything in them, and that a start removes those of this user's
// dead processes and keeps those of a running one.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/PrivateTemp.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

mode_t fn_Mode(const std::string& path) {
    struct stat st = {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A process started from program with args; its id.
pid_t fn_Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// The id of a process that has ended and been reaped.
pid_t fn_DeadPid() {
    const pid_t pid = fn_Spawn({"/bin/true"});
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return pid;
}

// A variable set, or unset for nullptr, while the object lives.
class clsVariable {
  public:
    clsVariable(const char* name, const char* value) : m_Name(name) {
        const char* old = std::getenv(name);
        m_Had = old != nullptr;
        m_Old = m_Had ? old : "";
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~clsVariable() {
        if (m_Had) {
            setenv(m_Name, m_Old.c_str(), 1);
        } else {
            unsetenv(m_Name);
        }
    }

  private:
    const char* m_Name;
    bool m_Had = false;
    std::string m_Old;
};

class PrivateTempTest : public ::testing::Test {
  protected:
    std::string Base() const { return m_Folder.Path(); }
    std::string At(const std::string& name) const { return m_Folder.File(name); }
    TempFolder m_Folder;
};

TEST_F(PrivateTempTest, TheBaseIsTheRuntimeFolderElseTmpdirElseTmp) {
    struct typCase {
        const char* Name;
        typTempEnv Env;
        const char* Base;
    };
    const typCase cases[] = {
        {"runtime folder", {"/run/user/1000", "/var/tmp"}, "/run/user/1000"},
        {"relative runtime folder", {"run/user", "/var/tmp"}, "/var/tmp"},
        {"TMPDIR", {"", "/var/tmp"}, "/var/tmp"},
        {"empty TMPDIR", {"", ""}, "/tmp"},
        {"neither", {}, "/tmp"},
    };
    for (const typCase& c : cases) {
        EXPECT_EQ(gfn_TempBaseIn(c.Env), c.Base) << c.Name;
    }
    // The process's own variables, an empty TMPDIR among them.
    {
        const clsVariable runtime("XDG_RUNTIME_DIR", nullptr);
        const clsVariable tmp("TMPDIR", "");
        EXPECT_EQ(gfn_TempBase(), "/tmp");
    }
    const clsVariable runtime("XDG_RUNTIME_DIR", Base().c_str());
    const clsVariable tmp("TMPDIR", "/nowhere");
    const clsPrivateTempFolder folder;
    ASSERT_TRUE(folder.Made()) << folder.Error();
    EXPECT_EQ(fs::path(folder.Path()).parent_path(), fs::path(Base()));
}

// The folder is 0700 and named after this process, its files 0600 whatever the umask; it goes
// with what it holds.
TEST_F(PrivateTempTest, OnlyTheUserEntersTheFolderOrReadsItsFiles) {
    const mode_t mask = umask(0);
    std::string path;
    {
        const clsPrivateTempFolder folder(Base());
        ASSERT_TRUE(folder.Made()) << folder.Error();
        path = folder.Path();
        const std::string name = fs::path(path).filename().string();
        const std::string prefix = "teron-" + std::to_string(getpid()) + "-";
        EXPECT_EQ(name.rfind(prefix, 0), 0U) << name;
        EXPECT_EQ(name.size(), prefix.size() + 6) << name;
        EXPECT_EQ(fn_Mode(path), 0700U);

        const int fd = folder.Create("copy.md2");
        ASSERT_GE(fd, 0);
        EXPECT_EQ(write(fd, "x", 1), 1);
        close(fd);
        EXPECT_EQ(fn_Mode(folder.File("copy.md2")), 0600U);
        // Never over what is there.
        EXPECT_EQ(folder.Create("copy.md2"), -1);
        EXPECT_EQ(errno, EEXIST);

        // A file another engine made with its own mode, and its journal.
        for (const char* made : {"unit.md2", "unit.md2-journal"}) {
            TempFolder::WriteAll(folder.File(made), "x");
            chmod(folder.File(made).c_str(), 0644);
        }
        folder.KeepPrivate("unit.md2");
        EXPECT_EQ(fn_Mode(folder.File("unit.md2")), 0600U);
        EXPECT_EQ(fn_Mode(folder.File("unit.md2-journal")), 0600U);
        fs::create_directory(folder.File("inner"));
        TempFolder::WriteAll(folder.File("inner/x"), "x");
    }
    umask(mask);
    EXPECT_FALSE(fs::exists(path));

    const clsPrivateTempFolder missing(At("missing"));
    EXPECT_FALSE(missing.Made());
    EXPECT_EQ(missing.Error(), ENOENT);
    EXPECT_EQ(missing.Base(), At("missing"));
    EXPECT_EQ(missing.Create("copy.md2"), -1);
}

// What a dead process of this user left goes, its contents with it; what a running process
// keeps, or anything else, stays.
TEST_F(PrivateTempTest, AStartRemovesWhatDeadProcessesLeftAndKeepsTheRest) {
    const std::string dead = std::to_string(fn_DeadPid());
    const pid_t livePid = fn_Spawn({"/bin/sleep", "60"});
    const std::string live = std::to_string(livePid);
    const std::string own = std::to_string(getpid());
    const std::vector<std::string> gone = {"teron-" + dead + "-Qx3b9Z",
                                           "teron-unit-" + dead + "-0.md2",
                                           "teron-unit-" + dead + "-12.md2-journal"};
    const std::vector<std::string> kept = {
        "teron-" + live + "-Qx3b9Z",  // a running copy's
        "teron-" + own + "-Qx3b9Z",   // this process's own
        "teron-unit-" + live + "-0.md2",
        "teron-" + dead + "-Qx3b9",       // no name the program makes
        "teron-" + dead + "-Qx3b9Z.md2",  // ...
        "teron-read-Qx3b9Z",              // an earlier version's, whose process is unknown
        "teron-test-Qx3b9Z",              // the tests'
        "other-" + dead + "-Qx3b9Z",
    };
    for (const std::string& name : gone) {
        if (name.find(".md2") != std::string::npos) {
            TempFolder::WriteAll(At(name), "passwords");
        } else {
            fs::create_directory(At(name));
            TempFolder::WriteAll(At(name + "/unit.md2"), "passwords");
        }
    }
    for (const std::string& name : kept) {
        fs::create_directory(At(name));
    }
    // Of the right name but the wrong kind: a file where a folder is made, a folder where a
    // file was, and a link, which is not followed.
    const std::string deadFile = "teron-" + std::to_string(fn_DeadPid()) + "-abcdef";
    TempFolder::WriteAll(At(deadFile), "x");
    const std::string deadFolderFile = "teron-unit-" + dead + "-1.md2";
    fs::create_directory(At(deadFolderFile));
    fs::create_directory(At("target"));
    TempFolder::WriteAll(At("target/keep"), "x");
    const std::string link = "teron-" + std::to_string(fn_DeadPid()) + "-linked";
    fs::create_directory_symlink(At("target"), At(link));

    EXPECT_EQ(gfn_RemoveDeadTempFoldersIn(Base()), static_cast<int>(gone.size()));
    for (const std::string& name : gone) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(At(name)))) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(At(name))) << name;
    }
    for (const std::string& name : {deadFile, deadFolderFile, link, std::string("target/keep")}) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(At(name)))) << name;
    }
    kill(livePid, SIGKILL);
    waitpid(livePid, nullptr, 0);
}

// Another user's folder stays, whatever its process: a user removes only what is theirs.
TEST_F(PrivateTempTest, AnotherUsersFolderStays) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    }
    const std::string theirs = At("teron-" + std::to_string(fn_DeadPid()) + "-abcdef");
    fs::create_directory(theirs);
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_EQ(gfn_RemoveDeadTempFoldersIn(Base()), 0);
    EXPECT_TRUE(fs::exists(theirs));
}

}  // namespace
