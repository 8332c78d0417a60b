#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Three places a program can lie in, side by side in one temporary folder: a build tree
// (bin/Teron beside bin/Teron.mdb), an installed prefix (bin/Teron, share/teron/Teron.mdb)
// and a folder with no master database anywhere; and the user's home folder.
class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* made : {"build/bin/Teron.mdb", "prefix/bin/Teron",
                                 "prefix/share/teron/Teron.mdb", "none/bin/Teron", "file"}) {
            fs::create_directories(fs::path(At(made)).parent_path());
            TempFolder::WriteAll(At(made), "x");
        }
        fs::create_directories(At("home"));
    }

    std::string At(const std::string& name) const { return m_Folder.File(name); }
    typProgramEnv Installed() const { return {At("prefix/bin/Teron"), "", "", "", At("home")}; }

    TempFolder m_Folder;
};

struct typFolders {
    std::string Shipped, Settings, State, Documents;
};

TEST_F(ProgramFolderTest, EachWayToRunGivesEachKindItsFolder) {
    struct typCase {
        const char* Name;
        typProgramEnv Env;
        typFolders Want;
    };
    const typProgramEnv installed = Installed();
    const std::string bin = At("build/bin");
    const std::string share = At("prefix/share/teron");
    const std::string home = At("home");
    const std::string config = At("home/.config/teron");
    const std::string state = At("home/.local/state/teron");
    const std::vector<typCase> cases = {
        {"build tree", {At("build/bin/Teron"), "", "", "", home}, {bin, bin, bin, bin}},
        {"build tree, XDG set",
         {At("build/bin/Teron"), "", At("cfg"), At("st"), home},
         {bin, bin, bin, bin}},
        {"TERON_HOME over an installed program",
         {installed.Executable, At("t"), At("cfg"), At("st"), home},
         {At("t"), At("t"), At("t"), At("t")}},
        {"TERON_HOME over a build tree",
         {At("build/bin/Teron"), At("t"), "", "", home},
         {At("t"), At("t"), At("t"), At("t")}},
        {"installed, XDG unset or empty", installed, {share, config, state, home}},
        {"installed, XDG set",
         {installed.Executable, "", At("cfg"), At("st"), home},
         {share, At("cfg/teron"), At("st/teron"), home}},
        {"installed, XDG relative",
         {installed.Executable, "", "cfg", "st", home},
         {share, config, state, home}},
        {"no master database anywhere",
         {At("none/bin/Teron"), "", At("cfg"), At("st"), home},
         {At("none/bin"), At("none/bin"), At("none/bin"), At("none/bin")}},
    };
    for (const typCase& c : cases) {
        EXPECT_EQ(gfn_ProgramFolderIn(enmProgramFiles::Shipped, c.Env), c.Want.Shipped) << c.Name;
        EXPECT_EQ(gfn_ProgramFolderIn(enmProgramFiles::Settings, c.Env), c.Want.Settings) << c.Name;
        EXPECT_EQ(gfn_ProgramFolderIn(enmProgramFiles::State, c.Env), c.Want.State) << c.Name;
        EXPECT_EQ(gfn_ProgramFolderIn(enmProgramFiles::Documents, c.Env), c.Want.Documents)
            << c.Name;
    }
}

// Installed, the folders are made with their parents at the first write, new ones open to
// the user alone; a folder already there keeps its mode.
TEST_F(ProgramFolderTest, AnInstalledProgramMakesItsMissingFoldersForTheUserAlone) {
    fs::permissions(At("home"), fs::perms(0755));
    const typProgramEnv env = Installed();
    for (const enmProgramFiles kind : {enmProgramFiles::Settings, enmProgramFiles::State}) {
        EXPECT_EQ(gfn_MakeProgramFolderIn(kind, env), typFolderFault{});
        EXPECT_EQ(gfn_MakeProgramFolderIn(kind, env), typFolderFault{});  // there already
    }
    for (const char* made :
         {"home/.config", "home/.config/teron", "home/.local", "home/.local/state/teron"}) {
        struct stat st {};
        ASSERT_EQ(::stat(At(made).c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700U) << made;
    }
    EXPECT_EQ(fs::status(At("home")).permissions(), fs::perms(0755));
}

// Run from a build tree or TERON_HOME, the one folder is used as it is and never made.
TEST_F(ProgramFolderTest, OneFolderWaysMakeNothing) {
    typProgramEnv env{At("prefix/bin/Teron"), At("missing"), "", "", At("home")};
    EXPECT_EQ(gfn_MakeProgramFolderIn(enmProgramFiles::Settings, env), typFolderFault{});
    EXPECT_FALSE(fs::exists(At("missing")));
    env = {At("build/bin/Teron"), "", "", "", At("home")};
    EXPECT_EQ(gfn_MakeProgramFolderIn(enmProgramFiles::State, env), typFolderFault{});
    EXPECT_FALSE(fs::exists(At("home/.local")));
}

// A folder that cannot be made is named with the part that failed and the system's error
// number; so is a home folder nobody names.
TEST_F(ProgramFolderTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
    typProgramEnv env = Installed();
    env.XdgConfigHome = At("file/config");
    EXPECT_EQ(gfn_MakeProgramFolderIn(enmProgramFiles::Settings, env),
              (typFolderFault{enmFolderFault::CannotMake, At("file/config/teron"),
                              At("file/config"), ENOTDIR}));
    env.XdgStateHome = At("file");
    EXPECT_EQ(
        gfn_MakeProgramFolderIn(enmProgramFiles::State, env),
        (typFolderFault{enmFolderFault::CannotMake, At("file/teron"), At("file/teron"), ENOTDIR}));
    env = Installed();
    env.Home.clear();
    EXPECT_EQ(gfn_ProgramFolderIn(enmProgramFiles::Settings, env), "");
    EXPECT_EQ(gfn_MakeProgramFolderIn(enmProgramFiles::Settings, env).Kind, enmFolderFault::NoHome);
}

// The process's own inputs: an empty XDG variable reads as unset, and the executable is the
// running test program.
TEST_F(ProgramFolderTest, TheProcessReadsItsExecutableAndVariables) {
    setenv("XDG_CONFIG_HOME", "", 1);
    const typProgramEnv env = gfn_ProgramEnv();
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(env.XdgConfigHome, "");
    EXPECT_EQ(env.TeronHome, m_Folder.Path());  // the temporary folder stands as TERON_HOME
    EXPECT_EQ(fs::path(env.Executable).filename(), "test_platform");
    EXPECT_FALSE(env.Home.empty());
}

}  // namespace
