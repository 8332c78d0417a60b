// The built program copied into an installed layout (PREFIX/bin/Teron, the master database and
// the pictures under PREFIX/share/teron), run offscreen without TERON_HOME, with HOME and the
// XDG folders in a temporary folder: it keeps what it writes in each user's own folders and
// writes nothing under the prefix.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <filesystem>
#include <set>
#include <string>

#include "ProgramProcess.h"
#include "data/app/IniFile.h"
#include "shell/SingleInstance.h"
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

    // Runs the installed program as user, whose XDG variables are left unset.
    int RunAs(const std::string& user) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("TERON_HOME");
        env.remove("XDG_CONFIG_HOME");
        env.remove("XDG_STATE_HOME");
        env.insert("HOME", QString::fromStdString(Home(user)));
        fs::create_directories(Home(user));
        return gfn_RunProgramAt(Prefix() + "/bin/Teron", env, m_Folder.File("messages.txt"));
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
    EXPECT_EQ(Messages(), "Teron\tThis System is starting already.\t16\n");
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

}  // namespace
