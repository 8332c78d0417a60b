// The commands on project files (--compare, --dump, --check) in the built program run as a
// process, as a script or a version-control tool runs it: with no screen at all (no DISPLAY,
// no QT_QPA_PLATFORM), in a fresh program folder that holds only the master text database, which
// they leave as it was (no settings, no lock, no socket). Their exit codes, their output in the
// language chosen, the same bytes under every locale, the gate's words for a file it refuses,
// and a file a running copy holds open, read without waiting or changing it.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EveryTableSample.h"
#include "data/app/DspMsg.h"
#include "data/compare/SettingViews.h"
#include "data/db/DbGlobals.h"
#include "data/project/ProjectFileCheck.h"
#include "data/records/DspCtrlInf.h"
#include "support/OlderProject.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct typRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    double Seconds = 0;
};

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

    // The program with args, with no screen, in the fresh program folder; locale "" keeps the
    // test's own.
    typRun Run(const QStringList& args, const std::string& locale = "") const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* screen : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(screen));
        }
        env.insert("TERON_HOME", QString::fromStdString(Home()));
        if (!locale.empty()) {
            for (const char* var : {"LC_ALL", "LANG", "LC_MESSAGES"}) {
                env.insert(QString::fromLatin1(var), QString::fromStdString(locale));
            }
        }
        const std::map<std::string, std::string> before = HomeFiles();
        QProcess program;
        program.setProcessEnvironment(env);
        const auto start = std::chrono::steady_clock::now();
        program.start(QStringLiteral(TERON_PROGRAM), args);
        typRun run;
        EXPECT_TRUE(program.waitForFinished(30000)) << args.join(' ').toStdString();
        run.Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.Out = program.readAllStandardOutput().toStdString();
        run.Err = program.readAllStandardError().toStdString();
        // Nothing written into the program folder: no settings, no lock, no socket, no log.
        EXPECT_EQ(HomeFiles(), before) << args.join(' ').toStdString();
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

    static QStringList Args(std::initializer_list<std::string> args) {
        QStringList list;
        for (const std::string& a : args) {
            list << QString::fromStdString(a);
        }
        return list;
    }

    TempFolder Home_;
    TempFolder Files;

  private:
    std::string m_Sample;
};

// --compare: a copy has no differences (said in the language), one changed name is one line,
// in the order that stays the same; a file the gate refuses ends with 2 and its words.
TEST_F(FileCommandsRunTest, CompareEndsWithNoneSomeOrCannot) {
    const std::string a = Sample("a.md2");
    const std::string same = Sample("same.md2");
    gsb_SetLanguage(kLangJap);
    const typRun none = Run(Args({"--compare", a, same, "--language", "ja"}));
    EXPECT_EQ(none.ExitCode, 0) << none.Err;
    EXPECT_EQ(none.Out, Msg(200, {}));
    EXPECT_TRUE(none.Err.empty()) << none.Err;

    gsb_SetLanguage(kLangEng);
    const std::string text = File("notes.md2");
    TempFolder::WriteAll(text, "a text, not a project\n");
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(text);
    for (const QStringList& args : {Args({"--compare", a, text, "--language", "1"}),
                                    Args({"--compare", text, a, "--language", "1"}),
                                    Args({"--dump", text, "--language", "1"})}) {
        const typRun refused = Run(args);
        EXPECT_EQ(refused.ExitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(refused.Out.empty()) << refused.Out;
        EXPECT_NE(refused.Err.find(text), std::string::npos) << refused.Err;
        EXPECT_NE(refused.Err.find(verdict.Reason), std::string::npos) << refused.Err;
    }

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
// file that is no project at all: 0, 1 with the rule in the user's words, 2 with the gate's.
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
    EXPECT_EQ(failed.ExitCode, 1) << failed.Err;
    EXPECT_EQ(failed.Out, Msg(113, {broken, verdict.Reason}));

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
    EXPECT_EQ(failed.ExitCode, 1) << failed.Err;
    EXPECT_EQ(failed.Out,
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
    const std::vector<QStringList> faults = {
        Args({"--compare", a}),       Args({"--dump"}),
        Args({"--check", a, a}),      Args({"--dump", a, "--check", a}),
        Args({"--bogus", a}),         Args({"--dump", a, "--language", "klingon"}),
        Args({"--language", "1", a}), Args({"--compare", a, a, "--dump"}),
    };
    for (const QStringList& args : faults) {
        const typRun run = Run(args);
        EXPECT_EQ(run.ExitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.Out.empty()) << run.Out;
        EXPECT_NE(run.Err.find("Usage: Teron"), std::string::npos) << run.Err;
    }
    const typRun help = Run(Args({"--help"}));
    EXPECT_EQ(help.ExitCode, 0);
    for (const char* listed : {"--compare", "--dump", "--check", "--language", "0 or ja"}) {
        EXPECT_NE(help.Out.find(listed), std::string::npos) << listed;
    }
}

}  // namespace
