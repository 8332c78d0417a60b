// The program's own files in a program folder that others can write to (a shared TERON_HOME),
// with something other than a file put under each of their names: a link to a missing file, a
// link to a file of the user's, a link that leads round to itself, a pipe and a folder. The
// settings file, the temporary file of its save and the lock meet the built program's start and
// shutdown; the two logs meet their writers, each in a child that must end in time. Whatever
// stands there, the user's file stays as it was, nothing is made outside the program folder,
// what stands there stays, and one box in the run names the file and what stands there; a
// lock under which none can be taken (no file, or a file the program cannot open) lets no copy
// start.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ProgramProcess.h"
#include "ShellTest.h"
#include "comm/CommEnd.h"
#include "data/app/DbErrLog.h"
#include "platform/LineBreaks.h"
#include "support/ForkAlone.h"

namespace {

namespace fs = std::filesystem;

const char* const kUsersText = "Ann's own notes\n";

// A way of putting something other than a file under a name, and the words the box names it
// with.
struct typPut {
    const char* Name;
    const char* Words;
    void (*Put)(const std::string& at, const std::string& usersFolder);
};

const typPut kPuts[] = {
    {"DanglingLink", "a link to a missing file",
     [](const std::string& at, const std::string& users) {
         fs::create_symlink(users + "/gone.txt", at);
     }},
    {"LinkToUsersFile", "a link to another file",
     [](const std::string& at, const std::string& users) {
         fs::create_symlink(users + "/notes.txt", at);
     }},
    {"LinkLoop", "a loop of links",
     [](const std::string& at, const std::string&) {
         fs::create_symlink(fs::path(at).filename(), at);
     }},
    {"Pipe", "a pipe",
     [](const std::string& at, const std::string&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    {"Folder", "a folder",
     [](const std::string& at, const std::string&) { fs::create_directory(at); }},
};

// What stands under a name, as a test sees it: its type and, for a link, where it leads.
std::string fn_WhatStands(const std::string& at) {
    const fs::file_status status = fs::symlink_status(at);
    const std::string type = std::to_string(static_cast<int>(status.type()));
    return fs::is_symlink(status) ? type + " -> " + fs::read_symlink(at).string() : type;
}

// One case: a program folder with something put under the name of one of its files, and a
// folder of the user's beside it holding the user's file.
struct typCase {
    std::string File;
    const typPut* Put = nullptr;
    std::string Home;
    std::string Users;

    std::string At() const { return Home + "/" + File; }
    std::string Label() const { return File + " as " + Put->Name; }
    // The one box the case must give, as far as it names the file and what stands there.
    std::string Named() const { return At() + " is " + Put->Words + ", not a file"; }
    // The same in a box of this process, whose path breaks only after a separator.
    std::string NamedInBox() const {
        return gfn_PathInBox(At()) + " is " + Put->Words + ", not a file";
    }

    void Make(const std::string& root, const std::string& file, const typPut& put) {
        File = file;
        Put = &put;
        Home = root + "/" + file + "-" + put.Name;
        Users = Home + "-users";
        fs::create_directories(Home);
        fs::create_directories(Users);
        TempFolder::WriteAll(Users + "/notes.txt", kUsersText);
        put.Put(At(), Users);
        m_Stood = fn_WhatStands(At());
    }

    // The user's folder holds the user's file as it was and nothing else, and what was put
    // under the name stands there still.
    void ExpectUntouched() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Users)) {
            names.insert(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::set<std::string>{"notes.txt"}) << Label();
        EXPECT_EQ(TempFolder::ReadAll(Users + "/notes.txt"), kUsersText) << Label();
        EXPECT_EQ(fn_WhatStands(At()), m_Stood) << Label();
    }

  private:
    std::string m_Stood;
};

// The lines of a run's record (title, text and style, tab-separated) other than the serial
// port's, which a folder without a usable settings file opens at its default.
std::vector<std::string> fn_BoxesOfRun(const std::string& home) {
    std::vector<std::string> boxes;
    std::stringstream record(TempFolder::ReadAll(home + "/messages.txt"));
    for (std::string line; std::getline(record, line);) {
        if (line.find("InitMSComm") == std::string::npos) {
            boxes.push_back(line);
        }
    }
    return boxes;
}

class OwnFilesRunTest : public ShellTest {
  protected:
    std::vector<typCase> Cases(const std::vector<const char*>& files) {
        std::vector<typCase> cases;
        for (const char* file : files) {
            for (const typPut& put : kPuts) {
                cases.emplace_back().Make(Folder.Path(), file, put);
            }
        }
        return cases;
    }
};

// Start and shutdown of the program in every case at once. A settings file that is no file
// leaves the settings at their defaults, with nothing kept; a temporary file that is none fails
// the save at shutdown; a lock that is none refuses the start before the settings are written.
TEST_F(OwnFilesRunTest, TheStartAndTheSettingsSaveNameWhatStandsUnderTheirFilesOnce) {
    const std::vector<typCase> cases = Cases({"Teron.ini", "Teron.ini.tmp", "Teron.lock"});
    std::vector<std::string> homes;
    for (const typCase& c : cases) {
        homes.push_back(c.Home);
        fs::copy_file(TERON_BUILT_MASTERDB, c.Home + "/Teron.mdb");
        gsb_CopyDevicePictures(c.Home);
        if (c.File != "Teron.ini") {
            TempFolder::WriteAll(c.Home + "/Teron.ini",
                                 "[System]\nLanguage=1\n[Comm]\nDevice=" + c.Home + "/no-port\n");
        }
    }
    const std::vector<int> codes = gfn_RunPrograms(homes);
    for (size_t i = 0; i < cases.size(); ++i) {
        const typCase& c = cases[i];
        const bool lock = c.File == "Teron.lock";
        EXPECT_EQ(codes[i], lock ? 1 : 0) << c.Label();
        EXPECT_THAT(fn_BoxesOfRun(c.Home), testing::ElementsAre(testing::HasSubstr(c.Named())))
            << c.Label();
        c.ExpectUntouched();
        if (lock) {
            // No copy ran: the settings it would have written at its end are as they were.
            EXPECT_EQ(TempFolder::ReadAll(c.Home + "/Teron.ini"),
                      "[System]\nLanguage=1\n[Comm]\nDevice=" + c.Home + "/no-port\n")
                << c.Label();
            EXPECT_THAT(fn_BoxesOfRun(c.Home),
                        testing::ElementsAre(testing::HasSubstr("cannot start")))
                << c.Label();
        }
    }
}

// Each log written to twice, as two failures would be: the second is told nothing more.
TEST_F(OwnFilesRunTest, TheLogWritersNameWhatStandsUnderTheirFilesOnce) {
    for (const typCase& c : Cases({"Teron.log", "TeronComm.log"})) {
        setenv("TERON_HOME", c.Home.c_str(), 1);
        const auto writeTwice = [&] {
            for (int failure = 0; failure < 2; ++failure) {
                if (c.File == "Teron.log") {
                    int16_t flag = 1;
                    gsb_CtrlDBErr(flag, 10, 1, failure, 0);
                } else {
                    sb_WrtCommLog("Set clock");
                }
            }
            EXPECT_THAT(Presenter.Texts(), testing::ElementsAre(testing::HasSubstr(c.NamedInBox())))
                << c.Label();
        };
        EXPECT_TRUE(gfn_EndsInTime(writeTwice)) << c.Label();
        c.ExpectUntouched();
    }
    setenv("TERON_HOME", Folder.Path().c_str(), 1);
}

// A file that no one may change or remove, and that only the administrator may open, as the
// kernel's immutable attribute keeps one; set only by the administrator, on a file system that
// has the attribute. Anyone else gets a file without any permission, which its owner may still
// remove. Set back when the test ends, so that its folder can go.
class clsLockedFile {
  public:
    clsLockedFile(const std::string& path, const std::string& text) : m_Path(path) {
        TempFolder::WriteAll(path, text);
        if (::geteuid() != 0) {
            fs::permissions(path, fs::perms::none);
            m_Set = true;
            return;
        }
        m_Immutable = SetImmutable(true);
        m_Set = m_Immutable;
    }
    ~clsLockedFile() {
        if (m_Immutable) {
            SetImmutable(false);
        }
    }
    clsLockedFile(const clsLockedFile&) = delete;
    clsLockedFile& operator=(const clsLockedFile&) = delete;
    bool Set() const { return m_Set; }
    bool Immutable() const { return m_Immutable; }

  private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(m_Path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return set;
    }
    std::string m_Path;
    bool m_Set = false;
    bool m_Immutable = false;
};

// A lock file that is there but cannot be opened (immutable, another user's) would let every
// copy start without a lock: the start is refused and the file named with the system's reason,
// before the settings are written.
TEST_F(OwnFilesRunTest, ALockFileThatCannotBeOpenedRefusesTheStart) {
    const std::string home = Folder.File("home");
    fs::create_directories(home);
    fs::copy_file(TERON_BUILT_MASTERDB, home + "/Teron.mdb");
    gsb_CopyDevicePictures(home);
    const std::string settings = "[System]\nLanguage=1\n[Comm]\nDevice=" + home + "/no-port\n";
    TempFolder::WriteAll(home + "/Teron.ini", settings);
    const clsLockedFile lock(home + "/Teron.lock", "");
    if (!lock.Set() || ::access(std::string(home + "/Teron.lock").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "no file here can be made that this process may not open";
    }
    EXPECT_EQ(gfn_RunPrograms({home}), std::vector<int>{1});
    EXPECT_THAT(fn_BoxesOfRun(home),
                testing::ElementsAre(testing::HasSubstr(
                    "The program cannot start: its lock file " + std::string(home + "/Teron.lock") +
                    " cannot be opened, so it could not keep a second copy of the program from "
                    "starting.\\n" +
                    (::geteuid() == 0 ? "Operation not permitted" : "Permission denied"))));
    EXPECT_EQ(TempFolder::ReadAll(home + "/Teron.ini"), settings);
}

// The settings cannot be kept because the temporary file of their save cannot be made: a file
// left under its name by a save that did not end cannot be removed. The box names that file and
// why, under the title of every box of the program, in the language the settings have; a file
// that names no language (an empty one, which the program reads as Japanese) and a first start
// give the locale's. A first start meets the fault before the master text database is open and
// tells it once that is open, whole.
TEST_F(OwnFilesRunTest, ASettingsFileThatCannotBeKeptIsToldInTheUsersWordsWithWhyAndWhatFile) {
    struct Case {
        const char* Name;
        const char* Settings;  // the settings file's text; none at a first start
        const char* Locale;
        // The box's text, with H for the program folder.
        const char* Told;
    };
    const Case cases[] = {
        {"empty settings file, English locale", "", "en_US.UTF-8",
         "The settings cannot be kept in H/Teron.ini.\\nThe file H/Teron.ini.tmp that each save "
         "is written into first cannot be made: a file left there by a save that did not end "
         "cannot be removed (Operation not permitted)."},
        {"first start, German locale", nullptr, "de_DE.UTF-8",
         "Die Einstellungen können nicht in H/Teron.ini gespeichert werden.\\nDie Datei "
         "H/Teron.ini.tmp, in die jedes Speichern zuerst schreibt, kann nicht angelegt werden: "
         "eine gleichnamige Datei, die ein nicht beendetes Speichern hinterlassen hat, kann nicht "
         "entfernt werden (Vorgang nicht zulässig)."},
        {"French settings, English locale", "[System]\nLanguage=3\n", "en_US.UTF-8",
         "Impossible de conserver les réglages dans H/Teron.ini.\\nImpossible de créer le "
         "fichier H/Teron.ini.tmp, dans lequel chaque enregistrement écrit d'abord\u00a0: un "
         "fichier de ce nom, laissé par un enregistrement inachevé, ne peut pas être supprimé "
         "(Opération non autorisée)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string home = Folder.File("home-" + std::to_string(&c - cases));
        fs::create_directories(home);
        fs::copy_file(TERON_BUILT_MASTERDB, home + "/Teron.mdb");
        gsb_CopyDevicePictures(home);
        if (c.Settings != nullptr) {
            TempFolder::WriteAll(home + "/Teron.ini", c.Settings);
        }
        const clsLockedFile left(home + "/Teron.ini.tmp", "[System]\nLanguage=1\n");
        if (!left.Immutable()) {
            GTEST_SKIP() << "no file here can be made one that no one may remove";
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(home));
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        env.insert("LANG", c.Locale);
        EXPECT_EQ(gfn_RunProgramAt(TERON_PROGRAM, env, home + "/messages.txt"), 0);
        std::string told;
        for (const char* at = c.Told; *at != '\0'; ++at) {
            told += at[0] == 'H' && at[1] == '/' ? home : std::string(1, *at);
        }
        EXPECT_THAT(fn_BoxesOfRun(home),
                    testing::ElementsAre(testing::StartsWith("Teron\t" + told + "\t")));
        if (c.Settings != nullptr) {
            EXPECT_EQ(TempFolder::ReadAll(home + "/Teron.ini"), c.Settings);
        } else {
            EXPECT_FALSE(fs::exists(home + "/Teron.ini"));
        }
    }
}

}  // namespace
