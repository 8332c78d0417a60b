// The command line of teron_demoproject: --help prints the usage and writes nothing, anything
// it does not understand is refused with a message and exit code 2, and an existing file is
// never written over.
#include <gmock/gmock.h>

#include <QProcess>
#include <filesystem>

#include "SampleCommandLine.h"
#include "data/project/ProjectFileCheck.h"
#include "support/DataTest.h"
#include "support/ProcessWait.h"

using ::testing::HasSubstr;

namespace {

// Two tests call the command function inside the test process through Run and read the messages it
// leaves in Out and Err. The third starts the built program instead, so it also covers what the
// process itself hands back: its exit code and its two output streams. All file names lie in the
// fixture's Folder, where each test then looks for what was or was not written.
class SampleCommandLineTest : public DataTest {
  protected:
    int Run(const std::vector<std::string>& args) {
        // Emptied before each call, so that a message from an earlier call in the same test cannot
        // satisfy the next check.
        Out.clear();
        Err.clear();
        return demo::gfn_RunSampleCommand(args, "teron_demoproject", Out, Err);
    }
    std::string Out;
    std::string Err;
};

TEST_F(SampleCommandLineTest, ArgumentsItDoesNotUnderstandEndWithCode2AndTheUsage) {
    const std::string file = Folder.File("site.md2");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c :
         {Case{{}, "no file named"}, Case{{"--verbose", file}, "unknown option '--verbose'"},
          Case{{"-x"}, "unknown option '-x'"},
          Case{{"--size", "huge", file}, "unknown size 'huge'"},
          Case{{file, "--size"}, "--size needs a size"},
          Case{{file, Folder.File("other.md2")}, "more than one file named"}}) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_THAT(Err, HasSubstr(c.message));
        EXPECT_THAT(Err, HasSubstr("usage: teron_demoproject [--size small|medium|large] FILE"));
        EXPECT_TRUE(Out.empty());
    }
    // One look after the loop is enough: four of the cases name this file, and a write in any of
    // them would show here.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SampleCommandLineTest, AFileIsWrittenOnlyWhenItIsNew) {
    const std::string file = Folder.File("site.md2");
    EXPECT_EQ(Run({"--size", "small", file}), 0) << Err;
    std::string reason;
    EXPECT_TRUE(gfn_IsProjectFile(file, reason)) << reason;
    const auto written = std::filesystem::file_size(file);

    // Without --size the arguments are still valid, so the refusal gives 1 and not the 2 of a
    // command line not understood.
    EXPECT_EQ(Run({file}), 1);
    EXPECT_THAT(Err, HasSubstr(file + " exists already"));
    EXPECT_EQ(std::filesystem::file_size(file), written);
}

TEST_F(SampleCommandLineTest, TheProgramPrintsItsUsageForHelpAndWritesNoFile) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        QProcess program;
        // An option mistaken for a relative file name would be written here, where the exists
        // check below looks for it.
        program.setWorkingDirectory(QString::fromStdString(Folder.Path()));
        program.start(TERON_DEMOPROJECT, {option});
        ASSERT_TRUE(gfn_WaitForExit(program));
        // Checked before the exit code, which means nothing after a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_THAT(program.readAllStandardOutput().toStdString(),
                    HasSubstr("usage: teron_demoproject [--size small|medium|large] FILE"));
        EXPECT_FALSE(std::filesystem::exists(Folder.File(option)));
    }
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(Folder.Path()));
    program.start(TERON_DEMOPROJECT, {"--nonsense"});
    ASSERT_TRUE(gfn_WaitForExit(program));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_THAT(program.readAllStandardError().toStdString(),
                HasSubstr("unknown option '--nonsense'"));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("--nonsense")));
}

}  // namespace
