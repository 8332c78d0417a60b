// The command line's file argument: made absolute without a throw whatever the current folder,
// and taken as the bytes the system gave.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/records/DspCtrlInf.h"
#include "shell/CommandLine.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

typCommandLine fn_Read(std::vector<std::string> args) {
    args.insert(args.begin(), "Teron");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return gfn_ReadCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The folder the test started in, taken back whatever the test did with the current folder.
class CommandLineTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::current_path(m_Start); }
    TempFolder Folder;

  private:
    fs::path m_Start = fs::current_path();
};

TEST_F(CommandLineTest, ARelativeNameIsMadeAbsoluteAndAnEmptyOneIsWrong) {
    fs::current_path(Folder.Path());
    const typCommandLine line = fn_Read({"../x/site.md2"});
    EXPECT_EQ(line.Action, enmCommandLine::Run);
    EXPECT_EQ(line.File, (fs::path(Folder.Path()).parent_path() / "x/site.md2").string());
    const typCommandLine empty = fn_Read({""});
    EXPECT_EQ(empty.Action, enmCommandLine::Wrong);
    EXPECT_EQ(empty.Fault, enmCommandFault::EmptyFile);
}

// Started from a folder that was removed since: the file is named with the reason, a mistake
// (which ends the program with 2) instead of an abort.
TEST_F(CommandLineTest, ARelativeNameFromAFolderThatIsGoneIsNamedNotThrown) {
    const std::string gone = Folder.File("gone");
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    const typCommandLine line = fn_Read({"x.md2"});
    EXPECT_EQ(line.Action, enmCommandLine::Wrong);
    EXPECT_EQ(line.Fault, enmCommandFault::FolderGone);
    ASSERT_EQ(line.Inserts.size(), 2U);
    EXPECT_EQ(line.Inserts[0], "x.md2");
    EXPECT_FALSE(line.Inserts[1].empty());
    // An absolute name needs no current folder.
    EXPECT_EQ(fn_Read({"/srv/site.md2"}).File, "/srv/site.md2");
}

// A name in Shift-JIS bytes from an old archive keeps its bytes, and two names that a decoder
// reads as the same marks stay two, each in its place.
TEST_F(CommandLineTest, ANameThatIsNotUtf8KeepsItsBytes) {
    const std::string name = "/srv/\x95\xFA\x91\x97.md2";  // 放送 in Shift-JIS
    EXPECT_EQ(fn_Read({name}).File, name);
    EXPECT_EQ(fn_Read({"--", name}).File, name);
    const std::string east = "/srv/\x93\x8C\x8A\xD9.md2";  // 東館
    const std::string west = "/srv/\x90\xBC\x8A\xD9.md2";  // 西館
    // UTF-8, a letter beyond the BMP among them, around bytes that are no UTF-8.
    const std::string mixed =
        "/srv/\xF0\x9F\x94\x8A\x93"
        "caf\xC3\xA9\xE9.md2";
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"--compare", east, west}, {east, west}},
        {{"--compare", west, east}, {west, east}},
        {{east, "--compare", west, "--language", "ja"}, {east, west}},
        {{"--compare", "--", west, east}, {west, east}},
        {{"--compare", mixed, east}, {mixed, east}},
        {{"--dump", west}, {west}},
        {{"--check", mixed}, {mixed}},
    };
    for (const auto& [args, files] : cases) {
        EXPECT_EQ(fn_Read(args).Files, files) << args.at(1);
    }
    EXPECT_EQ(fn_Read({west}).File, west);
    // A mistake shows the bytes of what it names as \xHH.
    const typCommandLine language = fn_Read({"--dump", east, "--language", "\x93\x8C"});
    EXPECT_EQ(language.Action, enmCommandLine::Wrong);
    EXPECT_EQ(language.Fault, enmCommandFault::LanguageName);
    EXPECT_EQ(language.Inserts, std::vector<std::string>{"\\x93\\x8C"});
    const typCommandLine option = fn_Read({"--\x90\xBC", east});
    EXPECT_EQ(option.Action, enmCommandLine::Wrong);
    EXPECT_EQ(option.Fault, enmCommandFault::UnknownOption);
    EXPECT_EQ(option.Inserts, std::vector<std::string>{"\\x90\\xBC"});
}

// The commands take their files as given, and --language the names the settings use; what
// they do is tested on the built program (FileCommandsRunTest.cpp).
TEST_F(CommandLineTest, CommandsTakeTheirFilesAndALanguage) {
    const typCommandLine compare = fn_Read({"--compare", "a.md2", "../b.md2"});
    EXPECT_EQ(compare.Action, enmCommandLine::Compare);
    EXPECT_EQ(compare.Files, (std::vector<std::string>{"a.md2", "../b.md2"}));
    EXPECT_EQ(compare.Language, -1);
    const typCommandLine dump = fn_Read({"x.md2", "--language", "fr", "--dump"});
    EXPECT_EQ(dump.Action, enmCommandLine::Dump);
    EXPECT_EQ(dump.Files, std::vector<std::string>{"x.md2"});
    EXPECT_EQ(dump.Language, kLangFra);
    const std::pair<const char*, int16_t> names[] = {
        {"0", kLangJap},  {"ja", kLangJap}, {"1", kLangEng},  {"en", kLangEng},  {"2", kLangGer},
        {"de", kLangGer}, {"3", kLangFra},  {"fr", kLangFra}, {"4", kLangOther}, {"5", -1},
        {"Ger", -1},      {"", -1},         {"de_DE", -1}};
    for (const auto& [name, idx] : names) {
        EXPECT_EQ(gfn_LanguageOfName(name), idx) << name;
    }
    const typCommandLine check = fn_Read({"--check", "/srv/\x95\xFA.md2", "--language=0"});
    EXPECT_EQ(check.Action, enmCommandLine::Check);
    EXPECT_EQ(check.Files, std::vector<std::string>{"/srv/\x95\xFA.md2"});
    EXPECT_EQ(check.Language, kLangJap);
}

// Each mistake is named with what its words insert, and with the language --language names
// wherever it stands, so that the mistake is told in that language; --help takes it too.
TEST_F(CommandLineTest, EachMistakeIsNamedWithWhatItsWordsInsertAndTheLanguageGiven) {
    using enum enmCommandFault;
    const struct {
        std::vector<std::string> Args;
        enmCommandFault Fault;
        std::vector<std::string> Inserts;
        int16_t Language;
    } cases[] = {
        {{"--bogus", "-x"}, UnknownOption, {"bogus", "x"}, -1},
        {{"--bogus", "--language", "ja"}, UnknownOption, {"bogus"}, kLangJap},
        {{"--dump", "a", "--language"}, MissingValue, {"--language"}, -1},
        {{"--help=1"}, UnexpectedValue, {"--help"}, -1},
        {{"--dump=a.md2", "--language", "de"}, UnexpectedValue, {"--dump"}, kLangGer},
        {{"--dump", "a", "--check", "a", "--language", "de"}, OneCommand, {}, kLangGer},
        {{"--dump", "a", "--language", "xx"}, LanguageName, {"xx"}, -1},
        {{"--language", "fr", "a"}, LanguageAlone, {}, kLangFra},
        {{"--compare", "a"}, CompareFiles, {}, -1},
        {{"--dump", "--language", "2"}, DumpFile, {}, kLangGer},
        {{"--check", "a", "b"}, CheckFile, {}, -1},
        {{"--dump", ""}, EmptyFile, {}, -1},
        {{"a.md2", "b.md2"}, OneFile, {}, -1},
    };
    for (const auto& c : cases) {
        const typCommandLine line = fn_Read(c.Args);
        EXPECT_EQ(line.Action, enmCommandLine::Wrong) << c.Args.front();
        EXPECT_EQ(line.Fault, c.Fault) << c.Args.front();
        EXPECT_EQ(line.Inserts, c.Inserts) << c.Args.front();
        EXPECT_EQ(line.Language, c.Language) << c.Args.front();
    }
    const typCommandLine help = fn_Read({"--help", "--language", "de"});
    EXPECT_EQ(help.Action, enmCommandLine::Help);
    EXPECT_EQ(help.Language, kLangGer);
    EXPECT_EQ(fn_Read({"-h"}).Language, -1);
}

}  // namespace
