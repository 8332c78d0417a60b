// The commands on project files (--compare, --dump, --check) in the built program run as a
// process, as a script or a version-control tool runs it: with no screen at all (no DISPLAY,
// no QT_QPA_PLATFORM), in a fresh program folder that holds only the master text database, which
// they leave as it was (no settings, no lock, no socket). Their exit codes, their output in the
// language chosen, the same bytes under every locale, the gate's words for a file it refuses,
// a file a running copy holds open, read without waiting or changing it, files named in bytes
// that are no UTF-8, a file far larger than any project, the private temporary folders and what
// a killed copy left of them, and a command that runs out of memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EveryTableSample.h"
#include "LargeAllocations.h"
#include "ProgramProcess.h"
#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/SettingViews.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterFonts.h"
#include "data/project/ProjectFileCheck.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ReadableText.h"
#include "shell/CommandLineWords.h"
#include "shell/FileCommands.h"
#include "support/ForkAlone.h"
#include "support/OlderProject.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct typRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    double Seconds = 0;
    pid_t Pid = 0;  // the process's id, which has ended
};

using typArgs = std::vector<std::string>;

// The built program run with args and the environment env, its standard output and error into
// the files out and err, to its end; within half a minute, or it is killed.
typRun fn_Spawn(const typArgs& args, const std::vector<std::string>& env, const std::string& out,
                const std::string& err) {
    std::vector<std::string> argStore = {TERON_PROGRAM};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore = env;
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::string& a : argStore) {
        argv.push_back(a.data());
    }
    for (std::string& e : envStore) {
        envp.push_back(e.data());
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    typRun run;
    run.Pid = pid;
    EXPECT_EQ(spawned, 0);
    int status = 0;
    if (spawned == 0 && gfn_WaitForChild(pid, 30, status) && WIFEXITED(status)) {
        run.ExitCode = WEXITSTATUS(status);
    }
    run.Out = TempFolder::ReadAll(out);
    run.Err = TempFolder::ReadAll(err);
    return run;
}

// The locales this machine has, of those a user's terminal may be set to.
std::vector<std::string> fn_Locales() {
    std::vector<std::string> locales = {"C", "C.UTF-8"};
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    list.waitForFinished(10000);
    const QString all = QString::fromLocal8Bit(list.readAllStandardOutput()).toLower();
    for (const char* wanted : {"de_DE.UTF-8", "ja_JP.UTF-8"}) {
        QString name = QString::fromLatin1(wanted).toLower();
        if (all.contains(name) ||
            all.contains(name.replace(QStringLiteral("utf-8"), QStringLiteral("utf8")))) {
            locales.emplace_back(wanted);
        }
    }
    return locales;
}

// What a command run in this process printed.
struct typCaptured {
    std::string Out;
    std::string Err;
};

// Runs run in this process with home as the program folder and the private copies under tmp,
// its standard output and error caught; the test's master text database open again after.
typCaptured fn_Captured(const std::string& home, const std::string& tmp,
                        const std::function<void()>& run) {
    const std::string outFile = tmp + "/../captured.out";
    const std::string errFile = tmp + "/../captured.err";
    g_MasterDb.CloseDB();
    struct typKept {
        const char* Name;
        bool Had;
        std::string Old;
    };
    std::vector<typKept> kept;
    for (const auto& [name, value] : {std::pair{"TERON_HOME", home}, std::pair{"TMPDIR", tmp}}) {
        const char* old = std::getenv(name);
        kept.push_back({name, old != nullptr, old != nullptr ? old : ""});
        setenv(name, value.c_str(), 1);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int keptOut = dup(1);
    const int keptErr = dup(2);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    run();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(keptOut, 1);
    dup2(keptErr, 2);
    for (const int fd : {keptOut, keptErr, out, err}) {
        close(fd);
    }
    for (const typKept& k : kept) {
        if (k.Had) {
            setenv(k.Name, k.Old.c_str(), 1);
        } else {
            unsetenv(k.Name);
        }
    }
    EXPECT_EQ(g_MasterDb.OpenDBReadOnly(TERON_BUILT_MASTERDB), kTrue);
    return {TempFolder::ReadAll(outFile), TempFolder::ReadAll(errFile)};
}

// A project file's bytes and modification time.
struct typFileState {
    std::string Bytes;
    int64_t ModifiedNs = 0;
    bool operator==(const typFileState&) const = default;
};

typFileState fn_State(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {TempFolder::ReadAll(path),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void sb_Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string words = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << words;
}

class FileCommandsRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(g_MasterDb.OpenDBReadOnly(TERON_BUILT_MASTERDB), kTrue);
        fs::create_directory(Home());
        fs::copy_file(TERON_BUILT_MASTERDB, Home() + "/Teron.mdb");
        fs::create_directory(Files.File("files"));
    }

    void TearDown() override {
        g_MasterDb.CloseDB();
        gsb_SetLanguage(kLangEng);
    }

    std::string Home() const { return Home_.File("home"); }
    std::string File(const std::string& name) const { return Files.File("files/" + name); }

    // A sample project at name, made once and copied.
    std::string Sample(const std::string& name) {
        const std::string path = File(name);
        if (m_Sample.empty()) {
            m_Sample = gfn_EveryTableSample(Files.File("sample.md2"));
        }
        fs::copy_file(m_Sample, path);
        return path;
    }

    // The program with args, each the bytes given (a name that is no UTF-8 among them), with no
    // screen, in the fresh program folder; locale "" keeps the test's own; the variables of vars
    // set besides.
    typRun Run(const typArgs& args, const std::string& locale = "",
               const std::map<std::string, std::string>& vars = {}) const {
        std::map<std::string, std::string> set = vars;
        set["TERON_HOME"] = Home();
        if (!locale.empty()) {
            for (const char* var : {"LC_ALL", "LANG", "LC_MESSAGES"}) {
                set[var] = locale;
            }
        }
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
                set.count(name) == 0) {
                env.push_back(entry);
            }
        }
        for (const auto& [name, value] : set) {
            env.push_back(name + "=" + value);
        }
        const std::map<std::string, std::string> before = HomeFiles();
        const auto start = std::chrono::steady_clock::now();
        typRun run = fn_Spawn(args, env, Files.File("out"), Files.File("err"));
        run.Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Nothing written into the program folder: no settings, no lock, no socket, no log.
        EXPECT_EQ(HomeFiles(), before) << Joined(args);
        return run;
    }

    // The files in the program folder, each with its size and a hash of its bytes.
    std::map<std::string, std::string> HomeFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Home())) {
            const std::string bytes = TempFolder::ReadAll(entry.path().string());
            files[entry.path().filename().string()] =
                std::to_string(bytes.size()) + " bytes, hash " +
                std::to_string(std::hash<std::string>{}(bytes));
        }
        return files;
    }

    // A message of form 0 with its inserts in the language set, as a terminal shows it.
    static std::string Msg(int16_t msgNo, const std::vector<std::string>& inserts) {
        typMsgRec rec;
        EXPECT_EQ(gfn_MsgCtrlSelectRs(0, msgNo, rec), 0) << msgNo;
        std::string text = gfn_ComposeMsg(rec.Text, inserts);
        std::replace(text.begin(), text.end(), '\r', '\n');
        return text + "\n";
    }

    // What needs the declaration of how the columns show (data/compare/SettingViews.h) waits
    // for it: a program without it finds no setting to list or to compare.
    static bool NoViews() { return gfn_SettingViews().empty(); }

    static typArgs Args(std::initializer_list<std::string> args) { return args; }
    static std::string Joined(const typArgs& args) {
        std::string joined;
        for (const std::string& a : args) {
            joined += (joined.empty() ? "" : " ") + a;
        }
        return joined;
    }

    TempFolder Home_;
    TempFolder Files;

  private:
    std::string m_Sample;
};

// --compare: a copy has no differences (said in the language), one changed name is one line,
// in the order that stays the same. A file the gate refuses is tested for every command below.
TEST_F(FileCommandsRunTest, CompareEndsWithNoneOrSome) {
    const std::string a = Sample("a.md2");
    const std::string same = Sample("same.md2");
    gsb_SetLanguage(kLangJap);
    const typRun none = Run(Args({"--compare", a, same, "--language", "ja"}));
    EXPECT_EQ(none.ExitCode, 0) << none.Err;
    EXPECT_EQ(none.Out, Msg(200, {}));
    EXPECT_TRUE(none.Err.empty()) << none.Err;

    gsb_SetLanguage(kLangEng);
    if (NoViews()) {
        GTEST_SKIP() << "no setting is declared to show yet";
    }
    const std::string b = Sample("b.md2");
    sb_Exec(b, "UPDATE kz_tbl SET Name='Lobby east' WHERE rowid=(SELECT min(rowid) FROM kz_tbl)");
    const typRun some = Run(Args({"--compare", a, b, "--language", "en"}));
    EXPECT_EQ(some.ExitCode, 1) << some.Err;
    EXPECT_EQ(std::count(some.Out.begin(), some.Out.end(), '\n'), 1) << some.Out;
    EXPECT_NE(some.Out.find("Lobby east"), std::string::npos) << some.Out;
    EXPECT_EQ(Run(Args({"--compare", a, b, "--language", "en"})).Out, some.Out);
}

// --dump gives the same bytes on every run and under every locale for one --language, one line
// per setting, and a change of one setting changes only its line.
TEST_F(FileCommandsRunTest, DumpIsTheSameBytesUnderEveryLocale) {
    const std::string a = Sample("a.md2");
    const typRun first = Run(Args({"--dump", a, "--language", "de"}));
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    EXPECT_TRUE(first.Err.empty()) << first.Err;
    for (const std::string& locale : fn_Locales()) {
        const typRun again = Run(Args({"--dump", a, "--language", "de"}), locale);
        EXPECT_EQ(again.ExitCode, 0) << locale;
        EXPECT_TRUE(again.Out == first.Out) << locale;
    }
    if (NoViews()) {
        GTEST_SKIP() << "no setting is declared to show yet";
    }
    EXPECT_GT(std::count(first.Out.begin(), first.Out.end(), '\n'), 20) << first.Out;
    const std::string b = Sample("b.md2");
    sb_Exec(b, "UPDATE kz_tbl SET Name='Lobby east' WHERE rowid=(SELECT min(rowid) FROM kz_tbl)");
    const typRun changed = Run(Args({"--dump", b, "--language", "de"}));
    std::vector<std::string> before, after;
    for (auto [text, lines] : {std::pair{&first.Out, &before}, std::pair{&changed.Out, &after}}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            lines->push_back(line);
        }
    }
    ASSERT_EQ(before.size(), after.size());
    int differing = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        differing += before[i] != after[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 1);
}

// A name that holds a line break, a carriage return, a terminal's escape and a backslash prints
// on its one line of --compare and of --dump, each written visibly: no difference spans two
// lines, and nothing reaches the terminal raw.
TEST_F(FileCommandsRunTest, ANameWithControlCharactersPrintsOnItsOneLine) {
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    sb_Exec(b,
            "UPDATE kz_tbl SET Name='Lobby'||char(13)||char(10)||'east'||char(27)||'[2J\\' "
            "WHERE rowid=(SELECT min(rowid) FROM kz_tbl)");
    const std::string written = "Lobby\\r\\neast\\x1b[2J\\\\";
    const typRun compared = Run(Args({"--compare", a, b, "--language", "en"}));
    EXPECT_EQ(compared.ExitCode, 1) << compared.Err;
    EXPECT_EQ(std::count(compared.Out.begin(), compared.Out.end(), '\n'), 1) << compared.Out;
    EXPECT_NE(compared.Out.find(written), std::string::npos) << compared.Out;
    EXPECT_EQ(compared.Out.find_first_of("\r\x1b"), std::string::npos) << compared.Out;

    const typRun before = Run(Args({"--dump", a, "--language", "en"}));
    const typRun after = Run(Args({"--dump", b, "--language", "en"}));
    ASSERT_EQ(after.ExitCode, 0) << after.Err;
    EXPECT_EQ(std::count(after.Out.begin(), after.Out.end(), '\n'),
              std::count(before.Out.begin(), before.Out.end(), '\n'));
    EXPECT_NE(after.Out.find(" = " + written + "\n"), std::string::npos);
    EXPECT_EQ(after.Out.find_first_of("\r\x1b"), std::string::npos);
}

// A file a running copy holds open (a connection in exclusive locking mode that has written
// it, as the program holds its project): each command reads it at once, and leaves its bytes
// and its modification time as they were.
TEST_F(FileCommandsRunTest, AFileARunningCopyHoldsIsReadWithoutWaitingOrChange) {
    const std::string held = Sample("held.md2");
    const std::string other = Sample("other.md2");
    const typRun free = Run(Args({"--dump", held, "--language", "en"}));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(held.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "SELECT count(*) FROM kz_tbl; COMMIT",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Held: another connection cannot read it.
    sqlite3* probe = nullptr;
    ASSERT_EQ(sqlite3_open(held.c_str(), &probe), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(probe, "SELECT 1 FROM kz_tbl", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(probe);
    const typFileState before = fn_State(held);
    const typRun dump = Run(Args({"--dump", held, "--language", "en"}));
    EXPECT_EQ(dump.ExitCode, 0) << dump.Err;
    EXPECT_TRUE(dump.Out == free.Out);
    const typRun compare = Run(Args({"--compare", held, other, "--language", "en"}));
    EXPECT_EQ(compare.ExitCode, 0) << compare.Err;
    const typRun check = Run(Args({"--check", held, "--language", "en"}));
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_EQ(check.Out, Msg(201, {held}));
    for (const typRun* run : {&dump, &compare, &check}) {
        // Not the engine's busy wait of seconds: read at once.
        EXPECT_LT(run->Seconds, 5.0);
    }
    EXPECT_TRUE(fn_State(held) == before);
    sqlite3_close(db);
}

// --check on a sample that passes, one whose rows break a rule a download relies on, and a
// file that is no project at all: 0, or 2 with the rule in the user's words or the gate's.
TEST_F(FileCommandsRunTest, CheckPassesBreaksOrCannotRead) {
    const std::string good = Sample("good.md2");
    const typRun passed = Run(Args({"--check", good, "--language", "en"}));
    EXPECT_EQ(passed.ExitCode, 0) << passed.Err;
    EXPECT_EQ(passed.Out, Msg(201, {good}));

    // A run type no unit has: a download would send it.
    const std::string broken = Sample("broken.md2");
    sb_Exec(broken, "UPDATE system_tbl SET RunType=7");
    gsb_SetLanguage(kLangGer);
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(broken);
    ASSERT_EQ(verdict.Kind, enmProjectFileKind::Unusable);
    ASSERT_EQ(verdict.Message, 113);
    const typRun failed = Run(Args({"--check", broken, "--language", "2"}));
    EXPECT_EQ(failed.ExitCode, 2);
    EXPECT_TRUE(failed.Out.empty()) << failed.Out;
    EXPECT_EQ(failed.Err, Msg(113, {broken, verdict.Reason}));

    gsb_SetLanguage(kLangEng);
    const std::string text = File("notes.md2");
    TempFolder::WriteAll(text, "a text, not a project\n");
    const typProjectFileVerdict notProject = gfn_ExamineProjectFile(text);
    const typRun refused = Run(Args({"--check", text, "--language", "en"}));
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_TRUE(refused.Out.empty()) << refused.Out;
    EXPECT_EQ(refused.Err, Msg(kMsgNotProjectFile, {text, notProject.Reason}));

    // An older project is converted on a copy before anything reads it: the copy is checked.
    const std::string older = Sample("older.md2");
    sb_Exec(older, gfn_OlderProjectSql());
    ASSERT_EQ(gfn_ExamineProjectFile(older).Kind, enmProjectFileKind::Older);
    const typRun converted = Run(Args({"--check", older, "--language", "en"}));
    EXPECT_EQ(converted.ExitCode, 2);
    EXPECT_EQ(converted.Err, Msg(202, {older}));
}

// A file the gate refuses, one that breaks a rule and one that is no project at all, ends every
// command as --check ends it (CheckPassesBreaksOrCannotRead): 2, nothing on standard output, and
// the same words on standard error, whichever side of --compare it is on.
TEST_F(FileCommandsRunTest, AFileTheProgramRefusesEndsEveryCommandAlike) {
    const std::string good = Sample("good.md2");
    const std::string broken = Sample("broken.md2");
    sb_Exec(broken, "UPDATE system_tbl SET RunType=7");
    const std::string text = File("notes.md2");
    TempFolder::WriteAll(text, "a text, not a project\n");
    for (const std::string& refused : {broken, text}) {
        const typRun check = Run(Args({"--check", refused, "--language", "en"}));
        ASSERT_EQ(check.ExitCode, 2) << refused;
        ASSERT_NE(check.Err.find(refused), std::string::npos) << check.Err;
        for (const typArgs& args : {Args({"--compare", good, refused, "--language", "1"}),
                                    Args({"--compare", refused, good, "--language", "1"}),
                                    Args({"--dump", refused, "--language", "1"})}) {
            const typRun run = Run(args);
            EXPECT_EQ(run.ExitCode, 2) << Joined(args);
            EXPECT_TRUE(run.Out.empty()) << run.Out;
            EXPECT_EQ(run.Err, check.Err) << Joined(args);
        }
    }
}

// --check names a value no window writes by table, field and value, and refuses a later
// version's file by its words, as File > Open does; neither file is touched.
TEST_F(FileCommandsRunTest, CheckSaysWhatTheGateSaysOfAValueAndOfALaterLayout) {
    const std::string two = Sample("two.md2");
    sb_Exec(two, "UPDATE kz_tbl SET TimerOption=2");
    const std::string later = Sample("later.md2");
    sb_Exec(later, "UPDATE teron_layout SET Version=2");
    const typFileState twoBefore = fn_State(two);
    const typFileState laterBefore = fn_State(later);

    const typRun failed = Run(Args({"--check", two, "--language", "en"}));
    EXPECT_EQ(failed.ExitCode, 2) << failed.Err;
    EXPECT_TRUE(failed.Out.empty()) << failed.Out;
    EXPECT_EQ(failed.Err,
              Msg(kMsgUnitsUnusable, {two,
                                      "The field TimerOption of the table kz_tbl holds 2 in a row, "
                                      "where a project file holds only 0 and 1."}));
    const typRun refused = Run(Args({"--check", later, "--language", "en"}));
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err,
              Msg(kMsgFileCannotOpen, {later,
                                       "It was written by a later version of the program, in "
                                       "file layout 2; this version reads file layouts up to 1 "
                                       "only. Open it with the later version."}));
    EXPECT_TRUE(fn_State(two) == twoBefore);
    EXPECT_TRUE(fn_State(later) == laterBefore);
}

// --check of a file with a save under way beside it (a journal that holds a save) reads
// neither file nor journal into the engine, which would roll the save back: it ends with 2 and
// the reader's words, and both are left byte for byte.
TEST_F(FileCommandsRunTest, CheckLeavesASaveUnderWayAlone) {
    const std::string saving = Sample("saving.md2");
    const std::string journal = saving + "-journal";
    std::string bytes(512, '\0');
    const unsigned char mark[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::copy(std::begin(mark), std::end(mark), bytes.begin());
    TempFolder::WriteAll(journal, bytes);
    const typFileState file = fn_State(saving);
    const typFileState side = fn_State(journal);
    const typRun run = Run(Args({"--check", saving, "--language", "en"}));
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Out.empty()) << run.Out;
    EXPECT_NE(run.Err.find(saving), std::string::npos) << run.Err;
    EXPECT_TRUE(fn_State(saving) == file);
    EXPECT_TRUE(fs::exists(journal) && fn_State(journal) == side);
}

// Without --language the settings' language holds, read without writing the settings file; with
// none, the locale's, as a first start takes it, and still no settings file is written.
TEST_F(FileCommandsRunTest, TheSettingsLanguageIsReadNotWritten) {
    const std::string good = Sample("good.md2");
    const typRun locale = Run(Args({"--check", good}), "de_DE.UTF-8");
    EXPECT_EQ(locale.ExitCode, 0) << locale.Err;
    gsb_SetLanguage(kLangGer);
    EXPECT_EQ(locale.Out, Msg(201, {good}));
    TempFolder::WriteAll(Home() + "/Teron.ini", "[System]\nLanguage=3\n");
    const typRun settings = Run(Args({"--check", good}), "de_DE.UTF-8");
    gsb_SetLanguage(kLangFra);
    EXPECT_EQ(settings.Out, Msg(201, {good}));
    const typRun named = Run(Args({"--check", good, "--language", "ja"}), "de_DE.UTF-8");
    gsb_SetLanguage(kLangJap);
    EXPECT_EQ(named.Out, Msg(201, {good}));
}

// Mistakes on the command line end with 2, the mistake and the usage on standard error, and
// run nothing.
TEST_F(FileCommandsRunTest, UsageFaultsEndWithTwoAndTheUsage) {
    const std::string a = File("a.md2");
    const std::vector<typArgs> faults = {
        Args({"--compare", a}),       Args({"--dump"}),
        Args({"--check", a, a}),      Args({"--dump", a, "--check", a}),
        Args({"--bogus", a}),         Args({"--dump", a, "--language", "klingon"}),
        Args({"--language", "1", a}), Args({"--compare", a, a, "--dump"}),
    };
    for (const typArgs& args : faults) {
        const typRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 2) << Joined(args);
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        EXPECT_NE(run.Err.find("Usage: Teron"), std::string::npos) << run.Err;
    }
    const typRun help = Run(Args({"--help"}));
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* listed : {"--compare", "--dump", "--check", "--language", "0 or ja"}) {
        EXPECT_NE(help.Out.find(listed), std::string::npos) << listed;
    }
}

// --version prints the version the splash and version windows show, from the same row of the
// master text database, which the build writes with the version of the source.
TEST_F(FileCommandsRunTest, VersionIsTheOneTheWindowsShow) {
    const std::string version = gfn_GetVersion();
    ASSERT_FALSE(version.empty());
    const typRun run = Run(Args({"--version"}));
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "Teron " + version + "\n");
    EXPECT_TRUE(run.Err.empty()) << run.Err;
}

// Project files named in Shift-JIS bytes from an old archive, 東館 and 西館, which a decoder
// reads as the same marks: each command reads the file its own bytes name, and names it with
// those bytes shown as \xHH.
TEST_F(FileCommandsRunTest, NamesThatAreNoUtf8NameTheirOwnFiles) {
    const std::string east = Sample("\x93\x8C\x8A\xD9.md2");
    const std::string west = Sample("\x90\xBC\x8A\xD9.md2");
    const typRun check = Run(Args({"--check", west, "--language", "en"}));
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_EQ(check.Out, Msg(201, {gfn_ReadableText(west)}));
    const std::string notes = File("\x90\xBC.md2");
    TempFolder::WriteAll(notes, "a text, not a project\n");
    const typRun refused = Run(Args({"--compare", east, notes, "--language", "en"}));
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, Msg(kMsgNotProjectFile,
                               {gfn_ReadableText(notes), gfn_ExamineProjectFile(notes).Reason}));

    if (NoViews()) {
        GTEST_SKIP() << "no setting is declared to show yet";
    }
    sb_Exec(west,
            "UPDATE kz_tbl SET Name='Lobby west' WHERE rowid=(SELECT min(rowid) FROM kz_tbl)");
    for (const typArgs& args : {Args({"--compare", east, west, "--language", "en"}),
                                Args({"--compare", west, east, "--language", "en"})}) {
        const typRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 1) << run.Err;
        EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1) << run.Out;
        EXPECT_NE(run.Out.find("Lobby west"), std::string::npos) << run.Out;
    }
    EXPECT_EQ(Run(Args({"--compare", west, west, "--language", "en"})).ExitCode, 0);
    const typRun dumpEast = Run(Args({"--dump", east, "--language", "en"}));
    const typRun dumpWest = Run(Args({"--dump", west, "--language", "en"}));
    EXPECT_EQ(dumpWest.ExitCode, 0) << dumpWest.Err;
    EXPECT_NE(dumpWest.Out.find("Lobby west"), std::string::npos) << dumpWest.Out;
    EXPECT_EQ(dumpEast.Out.find("Lobby west"), std::string::npos);
}

// A file far larger than any project a user can make (1200 MB, a database's header and then
// nothing stored) is refused by its size and the limit before it is read, and leaves nothing
// in the temporary folder; so is a file the other command names.
TEST_F(FileCommandsRunTest, AFileFarLargerThanAnyProjectIsRefusedUnread) {
    const std::string a = Sample("a.md2");
    const std::string huge = Sample("huge.md2");
    std::filesystem::resize_file(huge, std::uintmax_t{1200} << 20);
    const std::string tmp = Files.File("tmp");
    fs::create_directory(tmp);
    const std::string words = gfn_MsgText(0, 190, {"1200", std::to_string(kReadLargestMb)});
    ASSERT_NE(words.find("64 MB"), std::string::npos) << words;
    for (const typArgs& args : {Args({"--compare", a, huge, "--language", "en"}),
                                Args({"--compare", huge, a, "--language", "en"}),
                                Args({"--dump", huge, "--language", "en"}),
                                Args({"--check", huge, "--language", "en"})}) {
        const typRun run = Run(args, "", {{"TMPDIR", tmp}});
        EXPECT_EQ(run.ExitCode, 2) << Joined(args);
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        EXPECT_EQ(run.Err, Msg(kMsgFileCannotOpen, {huge, words})) << Joined(args);
        EXPECT_TRUE(fs::is_empty(tmp)) << Joined(args);
    }
}

// The private copies go under XDG_RUNTIME_DIR where it is set, else under TMPDIR, and an empty
// TMPDIR is the system's folder: a command reads its file in each, and leaves none of them
// anything. A runtime folder that cannot take them is named with the reason.
TEST_F(FileCommandsRunTest, TheCopiesGoWhereTheEnvironmentSays) {
    const std::string good = Sample("good.md2");
    const std::string runtime = Files.File("runtime");
    const std::string tmp = Files.File("tmp");
    fs::create_directory(runtime);
    fs::create_directory(tmp);
    const std::vector<std::map<std::string, std::string>> places = {
        {{"TMPDIR", ""}}, {{"TMPDIR", tmp}}, {{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", tmp}}};
    for (const auto& vars : places) {
        const typRun run = Run(Args({"--check", good, "--language", "en"}), "", vars);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, Msg(201, {good}));
    }
    EXPECT_TRUE(fs::is_empty(runtime));
    EXPECT_TRUE(fs::is_empty(tmp));

    const std::string missing = Files.File("no-runtime");
    const typRun refused = Run(Args({"--check", good, "--language", "en"}), "",
                               {{"XDG_RUNTIME_DIR", missing}, {"TMPDIR", tmp}});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, Msg(kMsgFileCannotOpen,
                               {good, gfn_MsgText(0, 191, {missing, gfn_SystemReason(ENOENT)})}));
    EXPECT_TRUE(fs::is_empty(tmp));
}

// A start of the program, a command's or the window's, removes the private folders that a
// killed copy left (its process has ended) and keeps those of a copy that runs (this test's).
TEST_F(FileCommandsRunTest, AStartRemovesWhatAKilledCopyLeft) {
    const std::string good = Sample("good.md2");
    const std::string tmp = Files.File("tmp");
    fs::create_directory(tmp);
    const pid_t ended = fn_Spawn({"--version"}, {}, Files.File("out"), Files.File("err")).Pid;
    const std::string dead = tmp + "/teron-" + std::to_string(ended) + "-Qx3b9Z";
    const std::string live = tmp + "/teron-" + std::to_string(getpid()) + "-Qx3b9Z";
    const auto leave = [&] {
        fs::create_directory(dead);
        TempFolder::WriteAll(dead + "/unit.md2", "passwords");
        fs::create_directory(live);
    };
    leave();
    EXPECT_EQ(Run(Args({"--check", good, "--language", "en"}), "", {{"TMPDIR", tmp}}).ExitCode, 0);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));

    leave();
    TempFolder window;
    fs::copy_file(TERON_BUILT_MASTERDB, window.File("Teron.mdb"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERON_HOME", QString::fromStdString(window.Path()));
    env.insert("TMPDIR", QString::fromStdString(tmp));
    EXPECT_EQ(gfn_RunProgramAt(TERON_PROGRAM, env, window.File("messages.txt")), 0);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
}

// A command that runs out of memory ends with 2 and the reason, never with "No differences." or
// a part of a listing, and leaves no private copy behind.
TEST_F(FileCommandsRunTest, OutOfMemoryEndsWithTwoAndTheReason) {
    if (!clsLargeAllocationsFail::Available()) {
        GTEST_SKIP() << "the address sanitizer's allocator sees every allocation";
    }
    const std::string a = Sample("a.md2");
    const std::string same = Sample("same.md2");
    const std::string tmp = Files.File("tmp");
    fs::create_directory(tmp);
    struct typCase {
        enmCommandLine Action;
        std::vector<std::string> Files;
        std::string Err;
    };
    const typCase cases[] = {
        {enmCommandLine::Compare, {a, same}, "The comparison could not be completed.\n"},
        {enmCommandLine::Dump, {a}, "The project file " + a + " could not be read completely.\n"},
        {enmCommandLine::Check, {a}, "The project file " + a + " could not be read completely.\n"},
    };
    for (const typCase& c : cases) {
        typCommandLine line;
        line.Action = c.Action;
        line.Files = c.Files;
        line.Language = kLangEng;
        int code = -1;
        const typCaptured out = fn_Captured(Home(), tmp, [&] {
            const clsLargeAllocationsFail fail(size_t{128} << 10);
            code = gfn_RunFileCommand(line);
        });
        EXPECT_EQ(code, 2);
        EXPECT_TRUE(out.Out.empty()) << out.Out;
        EXPECT_EQ(out.Err, c.Err + "There is not enough memory.\n");
        EXPECT_TRUE(fs::is_empty(tmp));
    }
}

// --help and the mistakes speak the language --language names, or else the settings': the help
// on standard output, a mistake then the help on standard error; every line of them fits a
// terminal of 80 columns, a Japanese character taking two.
TEST_F(FileCommandsRunTest, HelpAndMistakesSpeakTheChosenLanguage) {
    const struct {
        const char* Language;
        const char* Usage;
        const char* Unknown;
        const char* TwoFiles;
    } cases[] = {
        {"ja", "使い方：Teron [オプション] [ファイル]", "「bogus」は不明なオプションです。",
         "--compare にはプロジェクトファイルを2つ（AとB）指定してください。"},
        {"en", "Usage: Teron [options] [file]", "Unknown option 'bogus'.",
         "--compare takes two project files, A and B."},
        {"de", "Aufruf: Teron [Optionen] [Datei]", "Unbekannte Option 'bogus'.",
         "--compare erwartet zwei Projektdateien, A und B."},
        {"fr", "Usage\u00a0: Teron [options] [fichier]", "Option inconnue «\u00a0bogus\u00a0».",
         "--compare attend deux fichiers projet, A et B."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        const typRun help = Run(Args({"--help", "--language", c.Language}));
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_EQ(help.Out.rfind(c.Usage, 0), 0U) << help.Out;
        std::istringstream lines(help.Out);
        bool usage = true;  // the usage line and its continuations ("  | ...")
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(gfn_TerminalColumns(line), 79) << line;
            usage = usage && (line.rfind(c.Usage, 0) == 0 || line.rfind("  | ", 0) == 0);
            // An option of the usage keeps its value on its line ("--check FILE").
            for (const char* option : {"--compare", "--compare A", "--dump", "--check"}) {
                const std::string end = std::string(" ") + option;
                EXPECT_FALSE(usage && line.size() >= end.size() &&
                             line.compare(line.size() - end.size(), end.size(), end) == 0)
                    << line;
            }
        }
        const typRun wrong = Run(Args({"--bogus", "--language", c.Language}));
        EXPECT_EQ(wrong.ExitCode, 2);
        EXPECT_EQ(wrong.Err, std::string(c.Unknown) + "\n\n" + help.Out);
        const typRun files = Run(Args({"--compare", "a.md2", "--language", c.Language}));
        EXPECT_EQ(files.Err.rfind(std::string(c.TwoFiles) + "\n\n" + c.Usage, 0), 0U) << files.Err;
    }
    // Without --language, in the settings' language.
    TempFolder::WriteAll(Home() + "/Teron.ini", "[System]\nLanguage=2\n");
    EXPECT_EQ(Run(Args({"--help"})).Out.rfind("Aufruf: Teron", 0), 0U);
    EXPECT_EQ(Run(Args({"--compare", "a.md2"})).Err.rfind("--compare erwartet", 0), 0U);
}

}  // namespace

namespace {

// The lines of a command's output, without their line ends.
std::vector<std::string> fn_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// --take B A, run by run, takes every difference --compare A B listed (listed, its output)
// and prints them as it did; afterwards --compare A B lists nothing and A passes --check.
void sb_ExpectTakenAsListed(const std::function<typRun(const typArgs&)>& run, const std::string& a,
                            const std::string& b, const std::string& listed) {
    const typRun take = run({"--take", b, a, "--language", "en"});
    EXPECT_EQ(take.ExitCode, 0) << take.Err;
    EXPECT_EQ(fn_Lines(take.Out), fn_Lines(listed));
    const typRun after = run({"--compare", a, b, "--language", "en"});
    EXPECT_EQ(after.ExitCode, 0) << after.Out;
    EXPECT_EQ(run({"--check", a}).ExitCode, 0);
}

// The first amplifier's EQ switched on, in both files: the EQ window edits its bands then.
constexpr const char* kAmpEqOn =
    "UPDATE amp_tbl SET EQ = 1 WHERE rowid = (SELECT min(rowid) FROM amp_tbl WHERE "
    "StandbyFlg = 0);";

// Settings of every window family --take writes, changed in the other file, and a name.
constexpr const char* kTakenChanges =
    "UPDATE system_tbl SET ImpUnit = 1, ImpIntv = 5, ImpTime = '0730', SmrTmEnabled = 1 "
    "- SmrTmEnabled;"
    "UPDATE kz_tbl SET InitVol11 = -7, Name = 'Taken elsewhere' WHERE KZId = 1;"
    "UPDATE amp_tbl SET InitVol = -9 WHERE rowid = "
    "(SELECT min(rowid) FROM amp_tbl WHERE StandbyFlg = 0);"
    "UPDATE amp_tbl SET EQBand2 = -3, EQBypass = 1 - EQBypass WHERE rowid = "
    "(SELECT min(rowid) FROM amp_tbl WHERE StandbyFlg = 0 AND EQ = 1);";

// The supervision window's settings. Its save renews the default names of the amplifiers and
// zones, which in the every-table sample are not the names it gives.
constexpr const char* kSupervisionChanges =
    "UPDATE system_tbl SET BatIntvl = 3, BatCycle = 4, BatTime = '0815', StbySvUnit = 0, "
    "StbySvInterval = 45;";

}  // namespace

// --take B A writes B's settings into A as the windows write them: it prints each difference
// taken as --compare A B printed it, leaves A's names and B's bytes, and A passes the check.
TEST_F(FileCommandsRunTest, TakeWritesTheOtherFilesSettingsAndKeepsTheNames) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    sb_Exec(a, kAmpEqOn);
    sb_Exec(b, std::string(kAmpEqOn) + kTakenChanges);
    const typRun before = Run(Args({"--compare", a, b, "--language", "en"}));
    ASSERT_EQ(before.ExitCode, 1) << before.Err;
    std::vector<std::string> settings;
    std::vector<std::string> names;
    for (const std::string& line : fn_Lines(before.Out)) {
        (line.find("Taken elsewhere\" | Unit name") != std::string::npos ? names : settings)
            .push_back(line);
    }
    ASSERT_EQ(names.size(), 1U) << before.Out;
    // Impedance (2), summer time, two initial volumes and an amplifier's EQ band and bypass.
    ASSERT_EQ(settings.size(), 7U) << before.Out;
    const typFileState other = fn_State(b);

    const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
    EXPECT_EQ(take.ExitCode, 0) << take.Err;
    EXPECT_EQ(take.Err, "");
    EXPECT_EQ(fn_Lines(take.Out), settings);
    const typRun after = Run(Args({"--compare", a, b, "--language", "en"}));
    EXPECT_EQ(fn_Lines(after.Out), names) << "only the name differs";
    EXPECT_EQ(Run(Args({"--check", a})).ExitCode, 0);
    EXPECT_TRUE(fn_State(b) == other) << "the other file is read, never written";

    // Taken again: nothing is left to take, and nothing is written.
    const typFileState taken = fn_State(a);
    const typRun again = Run(Args({"--take", b, a, "--language", "en"}));
    EXPECT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_EQ(again.Out, Msg(222, {a, b}));
    EXPECT_TRUE(fn_State(a) == taken);
}

// The SF property window's settings taken each way, with the EQ bands the switch brings: an
// amplifier's EQ turned off (its bands and bypass back to none), another's turned on with a
// band, an attenuator, the standby amplifier's use. Afterwards the files list no difference.
TEST_F(FileCommandsRunTest, TakeTurnsTheAmplifiersAsTheSfWindowDoes) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    const std::string amp = "FROM amp_tbl WHERE StandbyFlg = 0 ORDER BY SFId, SFSlotNo";
    sb_Exec(a,
            "UPDATE amp_tbl SET EQ = 1, EQBand2 = -3, EQBand9 = 4, EQBypass = 1 WHERE rowid = "
            "(SELECT rowid " +
                amp +
                " LIMIT 1);"
                "UPDATE amp_tbl SET EQ = 0, EQBypass = 0 WHERE rowid = (SELECT rowid " +
                amp + " LIMIT 1 OFFSET 1);");
    sb_Exec(b, "UPDATE amp_tbl SET EQ = 0, EQBypass = 0 WHERE rowid IN (SELECT rowid " + amp +
                   " LIMIT 2);"
                   "UPDATE amp_tbl SET EQ = 1, EQBand4 = 2 WHERE rowid = (SELECT rowid " +
                   amp +
                   " LIMIT 1 OFFSET 1);"
                   "UPDATE amp_tbl SET OutAtt = 1 - OutAtt WHERE rowid = (SELECT rowid " +
                   amp +
                   " LIMIT 1 OFFSET 2);"
                   "UPDATE sf_tbl SET SAmpUse = 1 - SAmpUse WHERE SFId = "
                   "(SELECT SFId FROM amp_tbl WHERE StandbyFlg = 1 ORDER BY SFId LIMIT 1);");
    const typRun before = Run(Args({"--compare", a, b, "--language", "en"}));
    ASSERT_EQ(before.ExitCode, 1) << before.Err;
    for (const char* what : {"| EQ | On → Off", "| EQ | Off → On", "| Bypass all |",
                             "| External attenuator |", "| Use a standby amplifier |"}) {
        EXPECT_NE(before.Out.find(what), std::string::npos) << what << " in\n" << before.Out;
    }
    sb_ExpectTakenAsListed([this](const typArgs& args) { return Run(args); }, a, b, before.Out);
}

// The KZ unit property window's options taken each way: the EV messages' option turned off and
// on (the unit's messages stay in both files, as the window keeps them), the timer switch and
// the system's operation mode. Afterwards only the unit's name differs.
TEST_F(FileCommandsRunTest, TakeSetsTheKzUnitOptionsAsItsWindowDoes) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string others =
        "UPDATE kz_tbl SET TimerOption = 0 WHERE KZId = 2;"
        "UPDATE system_tbl SET RunMode = 1;";
    struct typCase {
        const char* Name;
        std::string Project;
        std::string Other;
    };
    const typCase cases[] = {
        {"off", "", "UPDATE kz_tbl SET EVOption = 0 WHERE KZId = 1;" + others},
        // The third entry of the window's list is stored as 3.
        {"on", "UPDATE kz_tbl SET EVOption = 0 WHERE KZId = 1;" + others,
         "UPDATE kz_tbl SET EVOption = 3 WHERE KZId = 1;"},
    };
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string a = Sample(std::string("a-") + c.Name + ".md2");
        const std::string b = Sample(std::string("b-") + c.Name + ".md2");
        sb_Exec(a, c.Project);
        sb_Exec(b, c.Other + "UPDATE kz_tbl SET Name = 'Taken elsewhere' WHERE KZId = 1;");
        std::vector<std::string> settings;
        std::vector<std::string> names;
        const typRun compare = Run(Args({"--compare", a, b, "--language", "en"}));
        for (const std::string& line : fn_Lines(compare.Out)) {
            const bool name = line.find("Taken elsewhere\" | Unit name") != std::string::npos;
            (name ? names : settings).push_back(line);
        }
        ASSERT_EQ(names.size(), 1U) << compare.Out;
        ASSERT_EQ(settings.size(), 3U) << ::testing::PrintToString(settings);

        const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
        EXPECT_EQ(take.ExitCode, 0) << take.Err;
        EXPECT_EQ(fn_Lines(take.Out), settings);
        EXPECT_EQ(fn_Lines(Run(Args({"--compare", a, b, "--language", "en"})).Out), names);
        EXPECT_EQ(Run(Args({"--check", a})).ExitCode, 0);
    }
}

// An EV option is taken with the unit's sixteen messages its save adds, as the other file
// holds them: where that file lacks them, or holds priorities the priority window cannot give,
// the take is refused naming the messages. The file keeps its bytes.
TEST_F(FileCommandsRunTest, TakeRefusesTheKzUnitOptionsThatBringRows) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string messages =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16) "
        "INSERT INTO evmsg_tbl SELECT 2, i, NULL, 0 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16) "
        "INSERT INTO pri_tbl SELECT 2, 0, 0, i, 3, 160, 0 FROM n;";
    struct typCase {
        const char* Name;
        std::string Other;
        const char* Named;  // in each line of the refusal
    };
    const typCase cases[] = {
        {"no messages", "UPDATE kz_tbl SET EVOption = 1 WHERE KZId = 2;",
         "KZ unit 2 \"KZ-2\" / Event "},
        {"messages", "UPDATE kz_tbl SET EVOption = 1 WHERE KZId = 2;" + messages,
         "KZ unit 2 \"KZ-2\" / Event "},
    };
    const std::string a = Sample("a.md2");
    const typFileState before = fn_State(a);
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string b = Sample(std::string("b-") + c.Name + ".md2");
        sb_Exec(b, c.Other);
        const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
        EXPECT_EQ(take.ExitCode, 2);
        EXPECT_EQ(take.Out, "");
        const std::vector<std::string> lines = fn_Lines(take.Err);
        ASSERT_GE(lines.size(), 2U) << take.Err;
        EXPECT_EQ(lines[0] + "\n", Msg(217, {a}));
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].find(c.Named), std::string::npos) << lines[i];
        }
        EXPECT_TRUE(fn_State(a) == before);
    }
}

// A difference --take cannot write refuses the whole take: each such difference is named with
// what refuses it (here that no window changes it), and A keeps its bytes. So
// does A held open by a running copy, a refused other file and a usage mistake.
TEST_F(FileCommandsRunTest, TakeRefusedWritesNothing) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    sb_Exec(b, std::string(kTakenChanges) +
                   "UPDATE system_tbl SET Sv = 1 - Sv; UPDATE kz_tbl SET LockOut = 1 - LockOut;");
    const typRun compare = Run(Args({"--compare", a, b, "--language", "en"}));
    std::string refused = Msg(217, {a});
    for (const std::string& line : fn_Lines(compare.Out)) {
        if (line.find("| Supervision Type |") != std::string::npos ||
            line.find("| Lock out |") != std::string::npos) {
            refused += Msg(219, {line});
        }
    }
    const typFileState before = fn_State(a);
    const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
    EXPECT_EQ(take.ExitCode, 2);
    EXPECT_EQ(take.Out, "");
    EXPECT_EQ(take.Err, refused);
    EXPECT_TRUE(fn_State(a) == before);

    // A held open by a running copy (a connection in exclusive locking mode that wrote it).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(a.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const typRun held = Run(Args({"--take", Sample("c.md2"), a, "--language", "en"}));
    EXPECT_EQ(held.ExitCode, 2);
    EXPECT_EQ(held.Err, Msg(220, {a}));
    sqlite3_close(db);
    EXPECT_TRUE(fn_State(a) == before);

    // A window's save that would change more than the take takes (here names): refused as a
    // whole, with what it would change.
    const std::string renaming = Sample("renaming.md2");
    sb_Exec(renaming, kSupervisionChanges);
    const typRun upkeep = Run(Args({"--take", renaming, a, "--language", "en"}));
    EXPECT_EQ(upkeep.ExitCode, 2);
    const std::string failed = Msg(221, {a, ""});
    EXPECT_EQ(upkeep.Err.rfind(failed.substr(0, failed.find('\n')), 0), 0U) << upkeep.Err;
    EXPECT_NE(upkeep.Err.find("| Name |"), std::string::npos) << upkeep.Err;
    // Each thing it would change on a line of its own.
    for (const std::string& line : fn_Lines(upkeep.Err)) {
        EXPECT_EQ(line.find("//"), std::string::npos) << line;
    }
    EXPECT_TRUE(fn_State(a) == before);

    const std::string notProject = File("notes.md2");
    TempFolder::WriteAll(notProject, "not a project");
    const typRun other = Run(Args({"--take", notProject, a, "--language", "en"}));
    EXPECT_EQ(other.ExitCode, 2);
    EXPECT_NE(other.Err.find(notProject), std::string::npos) << other.Err;
    const typRun usage = Run(Args({"--take", a, "--language", "en"}));
    EXPECT_EQ(usage.ExitCode, 2);
    EXPECT_EQ(usage.Err.rfind("--take takes two project files, OTHER and FILE.\n", 0), 0U)
        << usage.Err;
    EXPECT_TRUE(fn_State(a) == before);
}

namespace {

// Patterns of KZ unit 1 in use and named in both files: a control-output pattern, an interrupt
// and an EV pattern with a source each (two EV messages offered), and a volume pattern on an
// input. The base pattern 1 the sample uses, which its timer event starts.
constexpr const char* kPatternsInUse =
    "UPDATE evmsg_tbl SET Kind = 1, Name = 'Evac ' || EVNo WHERE KZId = 1 AND EVNo IN (2, 3);"
    "UPDATE outptn_tbl SET Cout1 = 1, Use = 1, Name = 'Paging' WHERE KZId = 1 AND CoutPtnID = 2;"
    "UPDATE intptn_tbl SET KZSlotNo = 4, Name = 'Alarm' WHERE KZId = 1 AND IntPtnID = 1;"
    "UPDATE evptn_tbl SET EVNo = 2, Zone1 = 1, Use = 1, Name = 'Evac' WHERE KZId = 1 AND "
    "EVPtnID = 1;"
    "UPDATE volptn_tbl SET InOut = 0, KZSlotNo = 3, Use = 1, Name = 'Lobby' WHERE KZId = 1 AND "
    "VolPtnID = 1;";

}  // namespace

// Every page of the pattern window and the output-zone matrix taken, each pattern staying in
// use: other outputs, zones and sources, a base pattern's zones and outputs, a volume pattern
// switched to amplifiers (which the window leaves nameless on the way). The names stay the
// project's; afterwards the files list no difference and the project passes the check.
TEST_F(FileCommandsRunTest, TakeSetsThePatternsAsThePatternWindowDoes) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    sb_Exec(a, kPatternsInUse);
    sb_Exec(b, std::string(kPatternsInUse) +
                   "UPDATE outptn_tbl SET Cout1 = 6 WHERE KZId = 1 AND CoutPtnID = 2;"
                   "UPDATE intptn_tbl SET Zone1 = 6, Cout1 = 1 WHERE KZId = 1 AND IntPtnID = 1;"
                   "UPDATE evptn_tbl SET EVNo = 3, Zone1 = 2, Zone2 = 1, Cout1 = 2 WHERE KZId = 1 "
                   "AND EVPtnID = 1;"
                   "UPDATE basezone_tbl SET Zone1 = 2 WHERE KZId = 1 AND BasePtnID = 1 AND "
                   "KZSlotNo = 4;"
                   "UPDATE baseptn_tbl SET Cout1 = 4 WHERE KZId = 1 AND BasePtnID = 1;"
                   "UPDATE volptn_tbl SET InOut = 1, KZSlotNo = 0, Amp1 = 2 WHERE KZId = 1 AND "
                   "VolPtnID = 1;");
    const typRun before = Run(Args({"--compare", a, b, "--language", "en"}));
    ASSERT_EQ(before.ExitCode, 1) << before.Err;
    const std::string names =
        "SELECT group_concat(Name, ',') FROM (SELECT Name FROM outptn_tbl "
        "WHERE KZId = 1 AND CoutPtnID = 2 UNION ALL SELECT Name FROM "
        "intptn_tbl WHERE KZId = 1 AND IntPtnID = 1 UNION ALL SELECT Name "
        "FROM evptn_tbl WHERE KZId = 1 AND EVPtnID = 1 UNION ALL SELECT "
        "Name FROM volptn_tbl WHERE KZId = 1 AND VolPtnID = 1)";
    ASSERT_EQ(gfn_QueryText(a, names), "Paging,Alarm,Evac,Lobby");

    const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
    EXPECT_EQ(take.ExitCode, 0) << take.Err;
    EXPECT_EQ(take.Err, "");
    EXPECT_EQ(fn_Lines(take.Out), fn_Lines(before.Out));
    const typRun after = Run(Args({"--compare", a, b, "--language", "en"}));
    EXPECT_EQ(after.ExitCode, 0) << after.Out;
    EXPECT_EQ(gfn_QueryText(a, names), "Paging,Alarm,Evac,Lobby");
    EXPECT_EQ(Run(Args({"--check", a})).ExitCode, 0);
}

// Settings a window does not show or would name otherwise, taken as the other file holds
// them: afterwards the files do not differ and the file passes the check.
TEST_F(FileCommandsRunTest, WhatTheWindowsWouldLeaveIsTakenAsTheOtherFileHoldsIt) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    struct typCase {
        const char* What;
        const char* OtherSql;
        const char* Query;  // on the project afterwards
        const char* Holds;  // what the query gives
    };
    const typCase cases[] = {
        // The window's save keeps a unit's messages when its EV option goes off; the other
        // file's unit never had the option, so the take removes them with their priorities.
        {"an EV option turned off",
         "UPDATE kz_tbl SET EVOption = 0 WHERE KZId = 1; DELETE FROM evmsg_tbl WHERE KZId = 1;"
         "DELETE FROM pri_tbl WHERE KZId = 1 AND EVNo > 0;",
         "SELECT count(*) FROM evmsg_tbl WHERE KZId = 1", "0"},
        // The unit holds its EQ slots; the window does not show them.
        {"a unit's EQ slots", "UPDATE kz_tbl SET EQOption = 5 WHERE KZId = 2;",
         "SELECT EQOption FROM kz_tbl WHERE KZId = 2", "5"},
        // A pattern the take brings into use is named as the other file names it, where the
        // window would give it the program's default name.
        {"a pattern taken into use",
         "UPDATE outptn_tbl SET Cout1 = 1, Use = 1, Name = 'Other' WHERE KZId = 1 AND "
         "CoutPtnID = 3;",
         "SELECT Name FROM outptn_tbl WHERE KZId = 1 AND CoutPtnID = 3", "Other"},
    };
    int n = 0;
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string a = Sample("a" + std::to_string(++n) + ".md2");
        const std::string b = Sample("b" + std::to_string(n) + ".md2");
        sb_Exec(b, c.OtherSql);
        const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
        EXPECT_EQ(take.ExitCode, 0) << take.Err;
        EXPECT_EQ(gfn_QueryText(a, c.Query), c.Holds);
        const typRun after = Run(Args({"--compare", a, b, "--language", "en"}));
        EXPECT_EQ(after.ExitCode, 0) << after.Out;
        EXPECT_EQ(Run(Args({"--check", a})).ExitCode, 0);
    }
}

// What a take of patterns would change beyond the settings taken refuses it, and so does a use
// the pattern's content does not give: the project keeps its bytes, and the words name what.
TEST_F(FileCommandsRunTest, TakeOfPatternsRefusesWhatTheWindowWouldChangeBesides) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    struct typCase {
        const char* What;
        const char* OtherSql;
        int16_t Refusal;                 // the message that opens the refusal
        std::vector<std::string> Named;  // in the refusal's words
    };
    const typCase cases[] = {
        {"a pattern taken out of use loses the timer event that starts it",
         "UPDATE basezone_tbl SET Zone1 = 0 WHERE KZId = 1 AND BasePtnID = 1;"
         "UPDATE baseptn_tbl SET Use = 0, Name = NULL WHERE KZId = 1 AND BasePtnID = 1;",
         221,
         {"Timer event 1 | Function | Base Pattern → None",
          "Monday | Day Program | 1 \"DAYPROG-1\" → (none)"}},
        {"a use without the content that gives it",
         "UPDATE outptn_tbl SET Use = 1 WHERE KZId = 1 AND CoutPtnID = 4;",
         217,
         {"Control Output Link Pattern 4 | Use | Not used → Used — cannot be taken over here; "
          "change it in the window \"Pattern Settings\"."}},
    };
    const std::string a = Sample("a.md2");
    const typFileState before = fn_State(a);
    for (const typCase& c : cases) {
        const std::string b = File("other.md2");
        fs::remove(b);
        fs::copy_file(a, b);
        sb_Exec(b, c.OtherSql);
        const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
        EXPECT_EQ(take.ExitCode, 2) << c.What;
        EXPECT_EQ(take.Out, "") << c.What;
        const std::string opening = Msg(c.Refusal, {a, ""});
        EXPECT_EQ(take.Err.rfind(opening.substr(0, opening.find('\n')), 0), 0U) << c.What << ":\n"
                                                                                << take.Err;
        for (const std::string& named : c.Named) {
            EXPECT_NE(take.Err.find(named), std::string::npos) << c.What << ":\n" << take.Err;
        }
        EXPECT_TRUE(fn_State(a) == before) << c.What;
    }
}

namespace {

// In both files: unit 1's day program 2 in use with one interrupt event, and holiday program 1
// on day program 1 (in use in the sample), named by the user.
constexpr const char* kTimerBoth =
    "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1, StrTime = '0900', EndTime = '0930' "
    "WHERE KZId = 1 AND DayProgramID = 2 AND Id = 1;"
    "UPDATE dayprogram_tbl SET Use = 1, Name = 'DAYPROG-2' WHERE KZId = 1 AND DayProgramID = 2;"
    "UPDATE holidayprogram_tbl SET Use = 1, Name = 'New year', DayProgramID = 1, "
    "StrDate = '20270101', EndDate = '20270102' WHERE KZId = 1 AND Id = 1;";

// The timer window's settings in the other file: an event given a function and times, an
// event's start moved (its end follows), an event turned from a base pattern into an
// interrupt and one the other way (its end time goes), a weekday given a day program and one
// left without, a holiday program's dates and day program, and its name.
constexpr const char* kTimerChanges =
    "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1, StrTime = '1200', EndTime = '1230' "
    "WHERE KZId = 1 AND DayProgramID = 1 AND Id = 2;"
    "UPDATE timerevent_tbl SET StrTime = '0715', EndTime = '0716' "
    "WHERE KZId = 1 AND DayProgramID = 1 AND Id = 1;"
    "UPDATE timerevent_tbl SET Function = 1, BasePtnID = 0, IntPtnID = 1, EndTime = '0845' "
    "WHERE KZId = 2 AND DayProgramID = 1 AND Id = 1;"
    "UPDATE timerevent_tbl SET Function = 3, IntPtnID = 0, BasePtnID = 1, EndTime = '0901' "
    "WHERE KZId = 1 AND DayProgramID = 2 AND Id = 1;"
    "UPDATE weekprogram_tbl SET Use = 1, Name = 'WEEKPROG-7', DayProgramID = 2 "
    "WHERE KZId = 1 AND Id = 7;"
    "UPDATE weekprogram_tbl SET Use = 0, Name = NULL, DayProgramID = 0 WHERE KZId = 2 AND Id = 2;"
    "UPDATE holidayprogram_tbl SET DayProgramID = 2, StrDate = '20270501', EndDate = '20270505', "
    "Name = 'Golden week' WHERE KZId = 1 AND Id = 1;";

}  // namespace

// The timer window's settings taken on both units, with the summer time on unit 1's window:
// --take prints --compare's lines but the name's, and afterwards only the name differs.
TEST_F(FileCommandsRunTest, TakeWritesTheTimerWindowsSettings) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    sb_Exec(a, kTimerBoth);
    sb_Exec(b, std::string(kTimerBoth) + kTimerChanges +
                   "UPDATE system_tbl SET SmrTmEnabled = 1 - SmrTmEnabled;");
    const typRun before = Run(Args({"--compare", a, b, "--language", "en"}));
    ASSERT_EQ(before.ExitCode, 1) << before.Err;
    for (const char* what :
         {"/ Saturday | Day Program |", "/ Holiday 1 \"Golden week\" | End Date |",
          "| Use summer time |", "\"KZ-2\" / Day program 1"}) {
        EXPECT_NE(before.Out.find(what), std::string::npos) << what << " in\n" << before.Out;
    }

    std::vector<std::string> settings;
    std::vector<std::string> names;
    for (const std::string& line : fn_Lines(before.Out)) {
        (line.find("| Holiday Program Name |") != std::string::npos ? names : settings)
            .push_back(line);
    }
    ASSERT_EQ(names.size(), 1U) << before.Out;

    const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
    EXPECT_EQ(take.ExitCode, 0) << take.Err;
    EXPECT_EQ(fn_Lines(take.Out), settings);
    const typRun after = Run(Args({"--compare", a, b, "--language", "en"}));
    EXPECT_EQ(fn_Lines(after.Out), names) << "only the name differs";
    EXPECT_EQ(Run(Args({"--check", a})).ExitCode, 0);
}

// A day program or a pattern the project does not use after the take cannot be chosen: the
// take is refused, naming the difference with its window, and the file keeps its bytes.
TEST_F(FileCommandsRunTest, TakeRefusesATimerChoiceTheListsDoNotOffer) {
    if (NoViews()) {
        GTEST_SKIP() << "no declaration of the columns yet";
    }
    struct Case {
        const char* what;
        const char* sql;
        const char* refused;  // in the refused line
    };
    const Case cases[] = {
        {"a day program in use in neither file",
         "UPDATE weekprogram_tbl SET Use = 1, Name = 'WEEKPROG-1', DayProgramID = 4 "
         "WHERE KZId = 1 AND Id = 1;",
         "/ Sunday | Day Program | (none) → 4"},
        {"a pattern the other file uses",
         "UPDATE intptn_tbl SET Use = 1, Name = 'INTPTN-2' WHERE KZId = 1 AND IntPtnID = 2;"
         "UPDATE timerevent_tbl SET IntPtnID = 2 WHERE KZId = 1 AND DayProgramID = 2 AND Id = 1;",
         "| Use |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string a = Sample("a.md2");
        const std::string b = Sample("b.md2");
        sb_Exec(a, kTimerBoth);
        sb_Exec(b, std::string(kTimerBoth) + c.sql);
        const typFileState before = fn_State(a);
        const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
        EXPECT_EQ(take.ExitCode, 2);
        EXPECT_EQ(take.Out, "");
        EXPECT_EQ(take.Err.rfind(Msg(217, {a}), 0), 0U) << take.Err;
        EXPECT_NE(take.Err.find(c.refused), std::string::npos) << take.Err;
        EXPECT_TRUE(fn_State(a) == before);
        fs::remove(a);
        fs::remove(b);
    }
}

namespace {

// Both files: alarm messages 1 and 2 and evacuation message 3 on unit 1, the first phase on
// message 1, emergency pattern 1 with a phase-1 zone and factor pattern 1 with an RM, in use
// under their default names.
constexpr const char* kEmergencyBase =
    "UPDATE evmsg_tbl SET Kind = 3 WHERE KZId = 1 AND EVNo IN (1, 2);"
    "UPDATE evmsg_tbl SET Kind = 2 WHERE KZId = 1 AND EVNo = 3;"
    "UPDATE emr_tbl SET Phase1_EVNo = 1;"
    "UPDATE emrptn_tbl SET Use = 1, Name = 'EMRPTN-1', Phase1_Zone1 = 1 WHERE EmrPtnID = 1;"
    "UPDATE svfact_tbl SET Use = 1, Name = 'SAVPF-1', RM = 1 WHERE SvFactID = 1;";

// The sample twice, as NAME-a.md2 and NAME-b.md2, both with kEmergencyBase and the second with
// other besides.
class EmergencyTakeRunTest : public FileCommandsRunTest {
  protected:
    std::pair<std::string, std::string> Pair(const std::string& name, const std::string& other) {
        const std::string a = Sample(name + "-a.md2");
        const std::string b = Sample(name + "-b.md2");
        sb_Exec(a, kEmergencyBase);
        sb_Exec(b, kEmergencyBase + other);
        return {a, b};
    }
};

}  // namespace

// The emergency window's and the supervision-factor window's settings taken as their windows
// set them: the sequence's messages (phase 2's list opens with phase 1's duration), duration,
// outputs and AfterFM; pattern 1's zones of both phases (each needs its phase's message) and
// outputs; the factor pattern's marks in every grid the sample fills and its output.
TEST_F(EmergencyTakeRunTest, TakeSetsTheEmergencyAndFactorWindowsSettings) {
    const auto [a, b] =
        Pair("set",
             "UPDATE emr_tbl SET Phase1_EVNo = 2, Phase1_Continue = 5, Phase2_EVNo = 3, "
             "AfterFM = 1, Cout1 = 5, Cout2 = 1;"
             "UPDATE emrptn_tbl SET Phase1_Zone1 = 6, Phase2_Zone2 = 1, Phase2_Cout2 = 1 "
             "WHERE EmrPtnID = 1;"
             "UPDATE svfact_tbl SET RM = 2, EV = 1, KZ = 1, Sp_Open1 = 2, Sp_Ground2 = 1, "
             "DS1 = 2, Amp1 = 3, SAmp = 4, SF = 1, KZId = 1, TermNo = 4 WHERE SvFactID = 1;");
    const typRun before = Run(Args({"--compare", a, b, "--language", "en"}));
    ASSERT_EQ(before.ExitCode, 1) << before.Err;
    // The sequence (two messages, a duration, outputs, AfterFM), the pattern (zones of two
    // phases, outputs), the factor pattern (nine grids, and the output's four columns listed
    // once).
    ASSERT_EQ(fn_Lines(before.Out).size(), 18U) << before.Out;
    const typFileState other = fn_State(b);
    sb_ExpectTakenAsListed([this](const typArgs& args) { return Run(args); }, a, b, before.Out);
    EXPECT_TRUE(fn_State(b) == other);
}

// What the two windows cannot take as the other file has it refuses the take, and A keeps its
// bytes: a setting no window changes, a pattern the window's list does not show with the
// unit's EV option, and an edit whose upkeep changes more than was taken (a sequence message
// taken away takes the patterns that zone for it out of use; a factor pattern taken into use
// gets its default name).
TEST_F(EmergencyTakeRunTest, TakeRefusesWhatTheEmergencyWindowsCannotSetAlone) {
    struct typCase {
        const char* Name;
        const char* Other;    // SQL on the other file
        int16_t Msg;          // how the refusal names the line of Caption
        const char* Caption;  // the difference refused, or what the take would change besides
    };
    const typCase cases[] = {
        {"phase3", "UPDATE emr_tbl SET Phase3_EVNo = 2;", 219, "| Phase 3 EV message |"},
        {"hidden", "UPDATE emrptn_tbl SET Phase1_Zone1 = 1 WHERE EmrPtnID = 60;", 218,
         "| Phase 1 zones |"},
        {"unused", "UPDATE emr_tbl SET Phase1_EVNo = 0;", 221,
         "| Emergency pattern 1 | Use | Used → Not used"},
        {"named", "UPDATE svfact_tbl SET Use = 1, Name = 'SAVPF-2', Amp2 = 1 WHERE SvFactID = 2;",
         221, "| Name | (none) → SAVPF-2"},
    };
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto [a, b] = Pair(c.Name, c.Other);
        const typFileState before = fn_State(a);
        const typRun take = Run(Args({"--take", b, a, "--language", "en"}));
        EXPECT_EQ(take.ExitCode, 2);
        EXPECT_EQ(take.Out, "");
        if (c.Msg == 221) {
            const std::string failed = Msg(221, {a, ""});
            EXPECT_EQ(take.Err.rfind(failed.substr(0, failed.find('\n')), 0), 0U) << take.Err;
            EXPECT_NE(take.Err.find(c.Caption), std::string::npos) << take.Err;
        } else {
            const std::vector<std::string> listed =
                fn_Lines(Run(Args({"--compare", a, b, "--language", "en"})).Out);
            ASSERT_EQ(listed.size(), 1U);
            ASSERT_NE(listed[0].find(c.Caption), std::string::npos) << listed[0];
            const std::string window = listed[0].substr(0, listed[0].find(" | "));
            EXPECT_EQ(take.Err, Msg(217, {a}) + Msg(c.Msg, {listed[0], window}));
        }
        EXPECT_TRUE(fn_State(a) == before);
    }
}
