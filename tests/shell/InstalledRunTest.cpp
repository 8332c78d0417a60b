// The built program copied into an installed layout (PREFIX/bin/Teron, the master database and
// the pictures under PREFIX/share/teron), run offscreen without TERON_HOME, with HOME and the
// XDG folders in a temporary folder: it keeps what it writes in each user's own folders and
// writes nothing under the prefix.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QProcessEnvironment>
#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "data/app/IniFile.h"
#include "platform/MessagePresenter.h"
#include "shell/SingleInstance.h"
#include "support/FileNewProject.h"
#include "support/MasterFixture.h"
#include "support/OlderProject.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class InstalledRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path share = Prefix() + "/share/teron";
        fs::create_directories(Prefix() + "/bin");
        fs::create_directories(share);
        fs::copy_file(TERON_PROGRAM, Prefix() + "/bin/Teron");
        fs::copy_file(TERON_BUILT_MASTERDB, share / "Teron.mdb");
        for (const auto& entry : fs::directory_iterator(TERON_PICTURES)) {
            if (entry.path().extension() == ".bmp") {
                fs::copy_file(entry.path(), share / entry.path().filename());
            }
        }
        m_Installed = Listing(Prefix());
    }

    std::string Prefix() const { return m_Folder.File("prefix"); }
    std::string Home(const std::string& user) const { return m_Folder.File(user); }
    std::string Ini(const std::string& user) const {
        return Home(user) + "/.config/teron/Teron.ini";
    }
    std::string Messages() const { return TempFolder::ReadAll(m_Folder.File("messages.txt")); }

    // The environment of user, whose XDG variables are left unset.
    QProcessEnvironment EnvOf(const std::string& user) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("TERON_HOME");
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_STATE_HOME");
        env.insert("HOME", QString::fromStdString(Home(user)));
        fs::create_directories(Home(user));
        return env;
    }

    // Runs the installed program as user with args.
    int RunAs(const std::string& user, const QStringList& args = {}) {
        return gfn_RunProgramAt(Prefix() + "/bin/Teron", EnvOf(user), m_Folder.File("messages.txt"),
                                args);
    }

    // A settings file for user in English that names last as the last project.
    void WriteSettings(const std::string& user, const std::string& last) {
        fs::create_directories(Home(user) + "/.config/teron");
        TempFolder::WriteAll(Ini(user), "[System]\nLanguage=1\n[File]\nDataBase=" + last +
                                            "\n[Comm]\nDevice=" + m_Folder.File("no-port") + "\n");
    }

    // The boxes of the runs so far, those about the serial port left out.
    std::string MessagesBesidePort() const {
        std::string kept;
        std::istringstream lines(Messages());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("InitMSComm") == std::string::npos) {
                kept += line + "\n";
            }
        }
        return kept;
    }

    static std::set<std::string> Listing(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            names.insert(entry.path().string());
        }
        return names;
    }

    TempFolder m_Folder;
    std::set<std::string> m_Installed;
};

TEST_F(InstalledRunTest, EachUserKeepsSettingsInTheirOwnFoldersAndThePrefixStaysAsInstalled) {
    // A user who named a language and a device no serial port stands under.
    fs::create_directories(Home("ann") + "/.config/teron");
    TempFolder::WriteAll(Ini("ann"),
                         "[System]\nLanguage=7\n[Comm]\nDevice=" + m_Folder.File("no-port") + "\n");
    EXPECT_EQ(RunAs("ann"), 0) << Messages();
    EXPECT_EQ(INIGetSettingString("System", "Language", Ini("ann")), "7");

    // A new user: the settings folder is made, and the settings file written at shutdown.
    EXPECT_EQ(RunAs("bob"), 0) << Messages();
    EXPECT_EQ(INIGetSettingString("System", "Language", Ini("bob")), "1");
    EXPECT_EQ(INIGetSettingString("System", "Language", Ini("ann")), "7");
    const std::string messages = Messages();
    EXPECT_TRUE(messages.empty() || messages.find("InitMSComm") != std::string::npos) << messages;

    EXPECT_EQ(Listing(Prefix()), m_Installed);
}

// The lock lies beside the settings: a second copy for one user is refused, another user's
// copy starts.
TEST_F(InstalledRunTest, TwoCopiesForOneUserSeeEachOtherAndAnotherUserStarts) {
    fs::create_directories(Home("ann") + "/.config/teron");
    SingleInstance first;
    ASSERT_EQ(first.Acquire(Home("ann") + "/.config/teron"), enmInstanceLock::Taken);
    EXPECT_EQ(RunAs("ann"), 1);
    EXPECT_EQ(Messages(), "Teron\tThis System is starting already.\t" +
                              std::to_string(kStyleCritical + kStyleForeground) + "\n");
    EXPECT_FALSE(fs::exists(Ini("ann")));

    EXPECT_EQ(RunAs("bob"), 0) << Messages();
    EXPECT_TRUE(fs::exists(Ini("bob")));
}

// A settings folder that cannot be made (a file stands where .config would be): the program
// starts, says which folder and why, and ends normally.
TEST_F(InstalledRunTest, ASettingsFolderThatCannotBeMadeIsNamed) {
    fs::create_directories(Home("ann"));
    TempFolder::WriteAll(Home("ann") + "/.config", "");
    EXPECT_EQ(RunAs("ann"), 0);
    EXPECT_NE(Messages().find("The settings cannot be kept in " + Ini("ann") + ".\\nThe folder " +
                              Home("ann") + "/.config/teron cannot be made (" + Home("ann") +
                              "/.config/teron: Not a directory)."),
              std::string::npos)
        << Messages();
    EXPECT_EQ(Listing(Prefix()), m_Installed);
}

// A project file named on the command line opens in place of the last project, and is the
// last project at the end; a file that does not open leaves the program running without a
// project, its name in the message (which asks nothing of a file dialog, since none is open),
// and the last project named in the settings.
TEST_F(InstalledRunTest, AFileOnTheCommandLineOpensInPlaceOfTheLastProject) {
    const std::string last = m_Folder.File("last.md2");
    const std::string site = m_Folder.File("site.md2");
    gsb_WriteFileNewProject(last);
    gsb_WriteFileNewProject(site);
    WriteSettings("ann", last);
    EXPECT_EQ(RunAs("ann", {QString::fromStdString(site)}), 0) << Messages();
    EXPECT_EQ(MessagesBesidePort(), "");
    EXPECT_EQ(INIGetSettingString("File", "DataBase", Ini("ann")), site);

    // An older project: the question of File, Open, answered with its default (OK), and the
    // converted copy opened.
    const std::string made = m_Folder.File("made.md2");
    gsb_WriteFileNewProject(made);
    gsb_ExecRaw(made, gfn_OlderProjectSql());
    fs::rename(made, m_Folder.File("older.mdb"));
    fs::remove(m_Folder.File("messages.txt"));
    EXPECT_EQ(RunAs("ann", {QString::fromStdString(m_Folder.File("older.mdb"))}), 0);
    EXPECT_NE(MessagesBesidePort().find("written by an older version"), std::string::npos)
        << Messages();
    EXPECT_EQ(INIGetSettingString("File", "DataBase", Ini("ann")), m_Folder.File("older.md2"));

    struct typCase {
        std::string Name;
        std::string Contents;
        std::string Said;
    };
    const typCase cases[] = {
        {"notes.txt", "a note", " is not a project file (*.md2, or an older *.mdb)"},
        {"notes.md2", "a note", " is not a project file of this program"},
        {"gone.md2", "", " does not exist."},
        {"folder.md2", "", " is a folder, not a project file, and cannot be opened."},
    };
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = m_Folder.File(c.Name);
        if (!c.Contents.empty()) {
            TempFolder::WriteAll(file, c.Contents);
        } else if (c.Name == "folder.md2") {
            fs::create_directory(file);
        }
        fs::remove(m_Folder.File("messages.txt"));
        WriteSettings("ann", last);
        EXPECT_EQ(RunAs("ann", {QString::fromStdString(file)}), 0) << Messages();
        EXPECT_NE(MessagesBesidePort().find(file + c.Said), std::string::npos) << Messages();
        EXPECT_EQ(MessagesBesidePort().find("Choose"), std::string::npos) << Messages();
        // The last project is not forgotten: the next start opens it.
        EXPECT_EQ(INIGetSettingString("File", "DataBase", Ini("ann")), last);
    }
}

// --help and --version print and end with 0, a wrong option or an empty file argument says
// what is wrong and ends with 2: none of them opens a window, takes the lock or writes anything
// in the user's folders.
TEST_F(InstalledRunTest, OptionsPrintAndEndWithoutTouchingTheUsersFolders) {
    struct typCase {
        QString Option;
        int ExitCode;
        std::string Out;
        std::string Err;
    };
    const typCase cases[] = {
        {"--help", 0, "Usage: Teron [options] [file]", ""},
        {"-h", 0, "Usage: Teron [options] [file]", ""},
        {"--version", 0, "Teron ", ""},
        {"--colour", 2, "", "Unknown option 'colour'."},
        {"", 2, "", "An empty argument names no project file."},
    };
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.Option.toStdString());
        const typProgramOutput run = gfn_RunProgramOutput(
            Prefix() + "/bin/Teron", EnvOf("ann"), m_Folder.File("messages.txt"), {c.Option});
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        // What each stream begins with; nothing at all where the case names nothing.
        EXPECT_EQ(run.Out.substr(0, c.Out.empty() ? std::string::npos : c.Out.size()), c.Out);
        EXPECT_EQ(run.Err.substr(0, c.Err.empty() ? std::string::npos : c.Err.size()), c.Err);
        if (c.ExitCode == 2) {
            EXPECT_NE(run.Err.find("Usage: Teron"), std::string::npos) << run.Err;
        }
    }
    EXPECT_EQ(Listing(Home("ann")), std::set<std::string>{});
    EXPECT_FALSE(fs::exists(m_Folder.File("messages.txt")));
}

// Two paths that the system refuses this process with EACCES when opened for reading and
// writing, as it refuses a serial device to a user outside the group dialout: files the test
// makes without any permission; for the administrator, whom modes do not stop, attributes of
// the kernel that no one may write.
std::vector<std::string> fn_RefusedDevices(const TempFolder& folder) {
    std::vector<std::string> paths;
    if (::geteuid() != 0) {
        for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
            paths.push_back(folder.File(name));
            TempFolder::WriteAll(paths.back(), "");
            fs::permissions(paths.back(), fs::perms::none);
        }
        return paths;
    }
    for (const char* path : {"/sys/devices/system/cpu/online", "/sys/kernel/notes"}) {
        const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        } else if (errno == EACCES) {
            paths.push_back(path);
        }
    }
    return paths;
}

// A user the system refuses the serial port is told, once per device, what lets them use it
// and where another port is chosen; the device told is kept in the settings file.
TEST_F(InstalledRunTest, AUserRefusedTheSerialPortIsToldOncePerDeviceWhatLetsThem) {
    const std::vector<std::string> devices = fn_RefusedDevices(m_Folder);
    if (devices.size() < 2) {
        GTEST_SKIP() << "no two paths refuse this process with EACCES";
    }
    const std::string words = "This user may not use the serial port ";
    const auto told = [&](const std::string& device) {
        return "This user may not use the serial port " + device +
               ".\\nMembers of the group dialout may: an administrator adds the user to it "
               "(sudo adduser ";
    };
    const auto run = [&](const std::string& device) {
        fs::remove(m_Folder.File("messages.txt"));
        INIWriteSetting("Comm", "Device", device, Ini("ann"));
        EXPECT_EQ(RunAs("ann"), 0) << Messages();
        return MessagesBesidePort();
    };
    WriteSettings("ann", "");
    EXPECT_NE(run(devices[0]).find(told(devices[0])), std::string::npos) << Messages();
    EXPECT_EQ(INIGetSettingString("Comm", "AccessTold", Ini("ann")), devices[0]);
    EXPECT_EQ(run(devices[0]).find(words), std::string::npos) << Messages();
    EXPECT_NE(run(devices[1]).find(told(devices[1])), std::string::npos) << Messages();
    EXPECT_EQ(INIGetSettingString("Comm", "AccessTold", Ini("ann")), devices[1]);
}

}  // namespace
