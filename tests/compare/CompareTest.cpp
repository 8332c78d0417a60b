// The comparison of two projects and the listing of one: every declared column changed in one
// row of a sample, rows found by key, the files read without being changed or waited on, the
// gate's refusals, and listings that read the same on every run and under every locale.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <locale>

#include "CompareFixture.h"
#include "SampleProject.h"
#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/compare/CmpWords.h"
#include "data/compare/ProjectFileRead.h"
#include "data/db/DbGlobals.h"
#include "data/db/PathKind.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "data/records/DspCtrlInf.h"

namespace fs = std::filesystem;

namespace {

std::string fn_Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// A value of the column that shows otherwise than cur does, as SQL.
std::string fn_OtherValue(const typSettingView& e, const typColumnDef& column, const DbValue& cur) {
    switch (e.Kind) {
        case typShowKind::Text: {
            // Another text within the column's size.
            std::string text = cur.AsTextOrEmpty();
            if (column.Size > 0 && static_cast<int>(text.size()) >= column.Size) {
                text[0] = text[0] == 'Z' ? 'Y' : 'Z';
            } else {
                text += "Z";
            }
            return "'" + text + "'";
        }
        case typShowKind::Time:
            return cur.AsTextOrEmpty() == "1234" ? "'2345'" : "'1234'";
        case typShowKind::Choice: {
            const int64_t v = cur.IsNull() ? e.ListBase : cur.AsLong();
            const int64_t item = v - e.ListBase;
            const int64_t next = item < 0 || item >= e.ListCount ? 0 : (item + 1) % e.ListCount;
            return std::to_string(e.ListBase + next);
        }
        case typShowKind::Level:
            return std::to_string(cur.AsLong() == 0 ? -1 : cur.AsLong() + 1);
        default:
            return std::to_string(cur.IsNull() || cur.AsLong() != 0 ? 0 : 1);
    }
}

// The message of form 0 File > Open shows, with its inserts.
std::string fn_Message(int16_t msgNo, const std::string& ins1, const std::string& ins2) {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(0, msgNo, rec);
    std::string text = gfn_ComposeMsg(rec.Text, ins1, ins2, "");
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

std::string fn_Word(typCmpWord word) {
    return gfn_CaptionText(gfn_CmpWord(word));
}

struct typStamp {
    std::string Bytes;
    int64_t Mtime = 0;
};

typStamp fn_Stamp(const std::string& path) {
    struct stat st = {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};  // a pipe is not read here either
    }
    return {gfn_FileBytes(path), st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec};
}

bool fn_IsKey(const typTableDef& def, const std::string& column) {
    return std::find(def.Keys.begin(), def.Keys.end(), column) != def.Keys.end();
}

// Each compared column of each table of views, changed in the first row of a copy of the
// sample, is exactly one difference, named in each written language by the window, the place
// and the caption its window shows, never by the column. The number of columns checked.
int fn_EachColumnChanged(const std::string& sample, const std::string& copy,
                         const std::vector<typTableView>& views) {
    RawProject a(sample);
    clsProjectRows& rowsA = a.Rows();
    RawProject b(copy);
    int checked = 0;
    for (const typTableView& view : views) {
        if (view.Reason != nullptr) {
            continue;
        }
        const typTableDef& def = gfn_ProjectTable(view.Table);
        const typRowSet& set = rowsA.Table(view.Table);
        const bool compared =
            std::any_of(view.Columns.begin(), view.Columns.end(), [&](const typSettingView& e) {
                return e.Kind != typShowKind::NotCompared && !fn_IsKey(def, e.Column);
            });
        if (!compared) {
            continue;  // a table whose rows differ only by being there (the crossing modules)
        }
        if (set.Rows.empty()) {
            ADD_FAILURE() << "the sample has no row of " << view.Table;
            continue;
        }
        std::string where;
        for (size_t k = 0; k < def.Keys.size(); ++k) {
            where += (k == 0 ? " WHERE " : " AND ") + fn_Quoted(def.Keys[k]) + "=" +
                     std::to_string(set.Keys[0][k]);
        }
        for (const typSettingView& e : view.Columns) {
            if (e.Kind == typShowKind::NotCompared || fn_IsKey(def, e.Column)) {
                continue;
            }
            const typColumnDef& column =
                gfn_FindNamed(def.Columns, &typColumnDef::Name, std::string(e.Column));
            std::vector<std::string> names;
            if (column.Last == 0) {
                names.push_back(column.Name);
            } else {
                for (int16_t n = column.First; n <= column.Last; ++n) {
                    names.push_back(column.Name + std::to_string(n));
                    if (e.Run == typRunShow::RunWhole) {
                        break;
                    }
                }
            }
            for (const std::string& name : names) {
                SCOPED_TRACE(view.Table + std::string(".") + name);
                const DbValue& cur = set.Rows[0][static_cast<size_t>(set.Index(name))];
                b.Exec("SAVEPOINT s; UPDATE " + fn_Quoted(view.Table) + " SET " + fn_Quoted(name) +
                       "=" + fn_OtherValue(e, column, cur) + where);
                EXPECT_EQ(sqlite3_changes(b.Handle()), 1);
                clsProjectRows& rowsB = b.Rows();
                for (int16_t lang : kLanguages) {
                    gsb_SetLanguage(lang);
                    const auto diffs = gfn_CompareRows(rowsA, rowsB, views);
                    if (diffs.size() != 1) {
                        ADD_FAILURE() << diffs.size() << " differences in " << g_NameCol;
                        continue;
                    }
                    const typSettingDiff& d = diffs[0];
                    EXPECT_EQ(d.Kind, typDiffKind::Changed);
                    EXPECT_EQ(d.Table, view.Table);
                    EXPECT_EQ(d.Key, set.Keys[0]);
                    EXPECT_EQ(d.Column, e.Run == typRunShow::RunWhole ? column.Name : name);
                    EXPECT_FALSE(d.Window.empty()) << g_NameCol;
                    EXPECT_FALSE(d.Caption.empty()) << g_NameCol;
                    // A label's colon is left out of a caption named on its own.
                    EXPECT_THAT(d.Caption, testing::Not(testing::AnyOf(
                                               testing::EndsWith(":"), testing::EndsWith(" "),
                                               testing::EndsWith("\xEF\xBC\x9A"))))
                        << g_NameCol;
                    if (!view.Place.empty() || e.Run == typRunShow::RunInPlace) {
                        EXPECT_FALSE(d.Place.empty()) << g_NameCol;
                    }
                    EXPECT_NE(d.ValueA, d.ValueB) << g_NameCol;
                    EXPECT_EQ(d.Window, gfn_DiffText(d).substr(0, d.Window.size()));
                }
                b.Exec("ROLLBACK TO s; RELEASE s");
                ++checked;
            }
        }
    }
    return checked;
}

// Over whatever the declaration holds when the test runs, and over the fixture's views, so
// that the check itself is seen to work while tables are still being declared.
TEST_F(CompareTest, EachComparedColumnChangedInOneRowIsOneDifferenceNamedInEveryLanguage) {
    const int declared = fn_EachColumnChanged(Sample(), SampleCopy("b.md2"), gfn_SettingViews());
    std::printf("declared compared columns checked: %d\n", declared);
    EXPECT_EQ(fn_EachColumnChanged(Sample(), SampleCopy("c.md2"), gfn_FixtureViews()), 4);
}

// Rows are found by their keys: a row only on one side is one Removed or Added difference,
// named with the names of the file that holds it, a row on both sides as the second file (the
// one the differences are said of) names it; a key changed is the old row removed and the new
// one added; rows stored in another order are the same rows.
TEST_F(CompareTest, RowsAreFoundByKeyNeverByOrder) {
    const auto views = gfn_FixtureViews();
    RawProject a(Sample());
    clsProjectRows& rowsA = a.Rows();
    RawProject b(SampleCopy("b.md2"));
    // Stored in reverse, as a file another program rewrote may hold them.
    b.Exec(
        "CREATE TEMP TABLE r AS SELECT * FROM kzslot_tbl ORDER BY KZId DESC, KZSlotNo DESC;"
        "DELETE FROM kzslot_tbl; INSERT INTO kzslot_tbl SELECT * FROM r; DROP TABLE r;"
        "CREATE TEMP TABLE k AS SELECT * FROM kz_tbl ORDER BY KZId DESC;"
        "DELETE FROM kz_tbl; INSERT INTO kz_tbl SELECT * FROM k; DROP TABLE k;");
    ASSERT_NE(b.Number("SELECT KZId FROM kzslot_tbl ORDER BY rowid LIMIT 1"), 1);
    EXPECT_TRUE(gfn_CompareRows(rowsA, b.Rows(), views).empty());

    b.Exec("UPDATE kz_tbl SET Name='Hall' WHERE KZId=1");
    b.Exec("DELETE FROM kzslot_tbl WHERE KZId=1 AND KZSlotNo=3");
    b.Exec("UPDATE kzslot_tbl SET KZSlotNo=9 WHERE KZId=2 AND KZSlotNo=5");
    const auto diffs = gfn_CompareRows(rowsA, b.Rows(), views);
    ASSERT_EQ(diffs.size(), 4u);
    EXPECT_EQ(diffs[0].Kind, typDiffKind::Changed);
    EXPECT_EQ(diffs[0].ValueB, "Hall");
    EXPECT_EQ(diffs[0].Place, "KZ unit 1 \"Hall\"");
    EXPECT_EQ(diffs[1].Kind, typDiffKind::Removed);
    EXPECT_EQ(diffs[1].Key, (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(diffs[1].Place.rfind("KZ unit 1 \"KZ-1\" / Slot 3", 0), 0u) << diffs[1].Place;
    EXPECT_EQ(diffs[1].Caption, fn_Word(kCmpRemoved));
    EXPECT_EQ(diffs[2].Kind, typDiffKind::Removed);
    EXPECT_EQ(diffs[2].Key, (std::vector<int64_t>{2, 5}));
    EXPECT_EQ(diffs[3].Kind, typDiffKind::Added);
    EXPECT_EQ(diffs[3].Key, (std::vector<int64_t>{2, 9}));
    EXPECT_EQ(diffs[3].Caption, fn_Word(kCmpAdded));

    // The other way round the removed slot is added, named by the file that has it.
    const auto back = gfn_CompareRows(b.Rows(), rowsA, views);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[1].Kind, typDiffKind::Added);
    EXPECT_EQ(back[1].Place.rfind("KZ unit 1 \"KZ-1\" / Slot 3", 0), 0u) << back[1].Place;
    EXPECT_EQ(back[0].Place, "KZ unit 1 \"KZ-1\"");
    EXPECT_EQ(gfn_DiffText(back[1]), back[1].Window + " | " + back[1].Place + " | " +
                                         fn_Word(kCmpAdded) + " | " + fn_Word(kCmpNotThere) +
                                         " → " + fn_Word(kCmpThere));
}

// A place part named by its window's words: the weekday of the week program reads as the
// timer window's week page names it, in each language, in rows changed, removed (Wednesday)
// and added; a number the window has no name for keeps the place word and the number.
TEST_F(CompareTest, AWeekdayIsNamedAsTheTimerWindowNamesIt) {
    const std::vector<typTableView> views = {gfn_TableView("weekprogram_tbl")};
    RawProject a(Sample());
    RawProject b(SampleCopy("b.md2"));
    b.Exec(
        "UPDATE weekprogram_tbl SET DayProgramID = CASE WHEN DayProgramID = 1 THEN 2 ELSE 1 END"
        " WHERE KZId = 1 AND Id IN (1, 7)");
    b.Exec("PRAGMA foreign_keys=OFF; UPDATE weekprogram_tbl SET Id = 9 WHERE KZId = 1 AND Id = 4");
    struct Case {
        int16_t Lang;
        const char* Kz;  // the unit's name in the language's quotes
        const char* Sunday;
        const char* Wednesday;
        const char* Saturday;
        const char* Weekday;
    };
    for (const Case& c : {Case{kLangEng, "\"KZ-1\"", "Sunday", "Wednesday", "Saturday", "Weekday"},
                          Case{kLangJap, "「KZ-1」", "日曜日", "水曜日", "土曜日", "曜日"},
                          Case{kLangGer, "\"KZ-1\"", "Sonntag", "Mittwoch", "Samstag", "Wochentag"},
                          Case{kLangFra, "«\u00a0KZ-1\u00a0»", "Dimanche", "Mercredi", "Samedi",
                               "Jour de la semaine"}}) {
        gsb_SetLanguage(c.Lang);
        std::vector<std::string> places;
        for (const typSettingDiff& d : gfn_CompareRows(a.Rows(), b.Rows(), views)) {
            places.push_back(d.Place);
        }
        const std::string kz = std::string(c.Kz) + " / ";
        EXPECT_THAT(places, testing::ElementsAre(testing::EndsWith(kz + c.Sunday),
                                                 testing::EndsWith(kz + c.Wednesday),
                                                 testing::EndsWith(kz + c.Saturday),
                                                 testing::EndsWith(kz + c.Weekday + " 9")))
            << g_NameCol;
    }
}

// A row of kz_tbl changed in the copy: the listing changes in that line only, its text does not
// depend on the run or on the locale.
TEST_F(CompareTest, TheListingIsTheSameBytesOnEveryRunAndLocaleAndAChangeIsItsOwnLine) {
    const auto views = gfn_FixtureViews();
    RawProject a(Sample());
    const auto first = gfn_DumpRows(a.Rows(), views);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(gfn_DumpRows(a.Rows(), views), first);
    EXPECT_NE(std::find(first.begin(), first.end(), "KZ unit / KZ unit 1 / System = KZ-1"),
              first.end());

    // A locale that groups digits and writes a decimal comma, wherever a locale reaches.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale old = std::locale::global(std::locale(std::locale("C.UTF-8"), new Grouping));
    std::setlocale(LC_ALL, "C.UTF-8");
    const auto other = gfn_DumpRows(a.Rows(), views);
    std::locale::global(old);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(other, first);

    const std::string copy = SampleCopy("b.md2");
    {
        RawProject b(copy);
        b.Exec("UPDATE kz_tbl SET Name='Hall' WHERE KZId=1");
        b.Exec("UPDATE kzslot_tbl SET InitVol=-12 WHERE KZId=2 AND KZSlotNo=1");
    }
    const typDumpOutcome dumped = gfn_DumpProjectFile(copy, views);
    ASSERT_FALSE(dumped.Refused) << dumped.Reason;
    const auto& changed = dumped.Lines;
    ASSERT_EQ(changed.size(), first.size());
    std::vector<std::string> differing;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] != changed[i]) {
            differing.push_back(changed[i]);
        }
    }
    EXPECT_EQ(differing,
              (std::vector<std::string>{"KZ unit / KZ unit 1 / System = Hall",
                                        "Slot / KZ unit 2 / Slot 1 / Amplifier = -12 dB"}));
    // Twice the same file, twice the same bytes.
    EXPECT_EQ(gfn_DumpProjectFile(copy, views).Lines, dumped.Lines);
}

// The file compared is not changed, neither its bytes nor its time, even while another
// connection holds it in exclusive locking mode as a running copy of the program does; that
// connection is not kept waiting and can write on afterwards.
TEST_F(CompareTest, TheOtherFileIsReadUnchangedWithoutWaitingOnItsHolder) {
    const std::string first = SampleCopy("a.md2");
    const std::string second = SampleCopy("b.md2");
    RawProject holder(second);
    holder.Exec("PRAGMA locking_mode=EXCLUSIVE; UPDATE kz_tbl SET Name='Hall' WHERE KZId=1");
    const typStamp before = fn_Stamp(second);
    const typStamp beforeFirst = fn_Stamp(first);
    const typCompareOutcome outcome = gfn_CompareProjectFiles(first, second, gfn_FixtureViews());
    EXPECT_EQ(outcome.Refused, 0) << outcome.Reason;
    ASSERT_EQ(outcome.Diffs.size(), 1u);
    EXPECT_EQ(outcome.Diffs[0].ValueB, "Hall");
    const typStamp after = fn_Stamp(second);
    EXPECT_TRUE(after.Bytes == before.Bytes);
    EXPECT_EQ(after.Mtime, before.Mtime);
    EXPECT_TRUE(fn_Stamp(first).Bytes == beforeFirst.Bytes);
    EXPECT_EQ(fn_Stamp(first).Mtime, beforeFirst.Mtime);
    // The holder keeps its journal with the mark cleared, which is no save under way.
    EXPECT_TRUE(fs::exists(second + "-journal"));
    holder.Exec("UPDATE kz_tbl SET Name='Hall 2' WHERE KZId=1");
}

// The open project is only read through the program's connection: nothing written, no
// transaction left open. Its differences are said from its side: the other file's value
// first.
TEST_F(CompareTest, TheOpenProjectIsOnlyRead) {
    const std::string open = SampleCopy("a.md2");
    const std::string other = SampleCopy("b.md2");
    ASSERT_EQ(g_ProjectDb.OpenDB(open), kTrue);
    const int changes = sqlite3_total_changes(g_ProjectDb.Handle());
    {
        RawProject b(other);
        b.Exec("UPDATE kzslot_tbl SET Name='BGM 2' WHERE KZId=1 AND KZSlotNo=4");
    }
    const typCompareOutcome outcome = gfn_CompareWithOpenProject(other, gfn_FixtureViews());
    EXPECT_EQ(outcome.Refused, 0) << outcome.Reason;
    ASSERT_EQ(outcome.Diffs.size(), 1u);
    EXPECT_EQ(outcome.Diffs[0].ValueA, "BGM 2");
    EXPECT_EQ(outcome.Diffs[0].ValueB, "Slot-4");
    EXPECT_EQ(sqlite3_total_changes(g_ProjectDb.Handle()), changes);
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    EXPECT_NE(sqlite3_get_autocommit(g_ProjectDb.Handle()), 0);
    g_ProjectDb.CloseDB();
}

// What the gate refuses is named with File > Open's words, and nothing is compared; no private
// copy is left in any case (the fixture looks at the end of each test).
TEST_F(CompareTest, AFileTheGateRefusesIsNamedWithItsWords) {
    const std::string good = SampleCopy("a.md2");
    const std::string trigger = SampleCopy("trigger.md2");
    {
        RawProject t(trigger);
        t.Exec("CREATE TRIGGER t AFTER UPDATE ON kz_tbl BEGIN SELECT 1; END");
    }
    const std::string other = Folder.File("other.md2");
    {
        RawProject o(other);
        o.Exec("CREATE TABLE x (a)");
    }
    const std::string text = Folder.File("text.txt");
    TempFolder::WriteAll(text, "a");
    const std::string pipe = Folder.File("pipe.md2");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string missing = Folder.File("missing.md2");

    const typProjectFileVerdict triggerVerdict = gfn_ExamineProjectFile(trigger);
    const typProjectFileVerdict otherVerdict = gfn_ExamineProjectFile(other);
    const struct {
        std::string Path;
        std::string Reason;
    } cases[] = {
        {trigger, fn_Message(triggerVerdict.Message, trigger, triggerVerdict.Reason)},
        {other, fn_Message(kMsgNotProjectFile, other, otherVerdict.Reason)},
        {text, fn_Message(160, text, "")},
        {pipe, fn_Message(165, pipe, gfn_PathKindWords(enmPathKind::Pipe))},
        {missing, fn_Message(164, missing, "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const typStamp before = fn_Stamp(c.Path);
        const typCompareOutcome second = gfn_CompareProjectFiles(good, c.Path);
        EXPECT_EQ(second.Refused, 2);
        EXPECT_EQ(second.Reason, c.Reason);
        EXPECT_TRUE(second.Diffs.empty());
        const typCompareOutcome firstSide = gfn_CompareProjectFiles(c.Path, good);
        EXPECT_EQ(firstSide.Refused, 1);
        EXPECT_EQ(firstSide.Reason, c.Reason);
        const typDumpOutcome dump = gfn_DumpProjectFile(c.Path);
        EXPECT_TRUE(dump.Refused);
        EXPECT_EQ(dump.Reason, c.Reason);
        EXPECT_TRUE(dump.Lines.empty());
        EXPECT_TRUE(fn_Stamp(c.Path).Bytes == before.Bytes);
        EXPECT_TRUE(fs::is_empty(m_Tmp));
    }
    EXPECT_EQ(triggerVerdict.Kind, enmProjectFileKind::Unusable);
}

// A journal beside the file is a save under way: looked at again, then refused with words that
// say so; a -wal beside it is refused with the gate's words, before anything is read.
TEST_F(CompareTest, AFileBeingSavedIsRefusedAfterSomeTries) {
    gfn_ProjectReadTries() = {2, 1};
    const std::string good = SampleCopy("a.md2");
    const std::string saving = SampleCopy("b.md2");
    TempFolder::WriteAll(saving + "-journal", std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) +
                                                  std::string(504, 'j'));
    const typCompareOutcome outcome = gfn_CompareProjectFiles(good, saving);
    EXPECT_EQ(outcome.Refused, 2);
    EXPECT_EQ(outcome.Reason, fn_Message(kMsgFileCannotOpen, saving, fn_Word(kCmpSaveUnderWay)));
    fs::remove(saving + "-journal");
    TempFolder::WriteAll(saving + "-wal", "");
    const typCompareOutcome wal = gfn_CompareProjectFiles(good, saving);
    EXPECT_EQ(wal.Refused, 2);
    EXPECT_EQ(wal.Reason, fn_Message(kMsgFileCannotOpen, saving,
                                     gfn_Words(enmWords::WalFileBeside, {saving + "-wal"})));
    fs::remove(saving + "-wal");
    EXPECT_EQ(gfn_CompareProjectFiles(good, saving).Refused, 0);
}

// The first key a Talk key (17), its time-out 0 in a and 21 in b: both read "No time-out".
void sb_TimeOutsShownAlike(RawProject& a, RawProject& b) {
    const std::string row = "(SELECT rowid FROM rmsw_tbl ORDER BY rowid LIMIT 1)";
    a.Exec("UPDATE rmsw_tbl SET Function=17, Timeout=0 WHERE rowid=" + row);
    b.Exec("UPDATE rmsw_tbl SET Function=17, Timeout=21 WHERE rowid=" + row);
}

}  // namespace

// Two stored values that a window shows with one word still differ in the file: the one the
// window does not write says what it holds, in the comparison and in the listing. A key's
// time-out of 0 and of 21 both read "No time-out" on a Talk key (17); the list writes 21.
TEST_F(CompareTest, TwoValuesShownAlikeAreToldApartByWhatEachStores) {
    RawProject a(SampleCopy("a.md2"));
    RawProject b(SampleCopy("b.md2"));
    sb_TimeOutsShownAlike(a, b);
    const auto diffs = gfn_CompareRows(a.Rows(), b.Rows(), gfn_SettingViews());
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].Column, "Timeout");
    EXPECT_EQ(diffs[0].ValueA, "No time-out (0)");
    EXPECT_EQ(diffs[0].ValueB, "No time-out");
    const auto listedA = gfn_DumpRows(a.Rows(), gfn_SettingViews());
    const auto listedB = gfn_DumpRows(b.Rows(), gfn_SettingViews());
    ASSERT_EQ(listedA.size(), listedB.size());
    std::vector<std::pair<std::string, std::string>> differing;
    for (size_t i = 0; i < listedA.size(); ++i) {
        if (listedA[i] != listedB[i]) {
            differing.emplace_back(listedA[i], listedB[i]);
        }
    }
    ASSERT_EQ(differing.size(), 1u);
    EXPECT_THAT(differing[0].first, testing::EndsWith(" / Time-out = No time-out (0)"));
    EXPECT_THAT(differing[0].second, testing::EndsWith(" / Time-out = No time-out"));
}

// A slot's module changed is one difference, its module, whatever rows the module brings or
// takes (a source, a microphone with its keys, the priority rows, an amplifier with its zones);
// a row that comes or goes while its slot keeps its module is listed on its own.
TEST_F(CompareTest, AModuleChangedIsOneDifferenceWithTheRowsItBringsOrTakes) {
    struct Case {
        const char* Name;
        const char* Sql;  // on the copy, as the unit windows change it
        bool Back;        // the copy compared with the sample: what it took out put in
        std::vector<std::string> Listed;
    };
    constexpr const char* kAudioOut =
        "UPDATE kzslot_tbl SET Module=0 WHERE KZId=1 AND KZSlotNo=4;"
        "DELETE FROM music_tbl WHERE KZId=1 AND KZSlotNo=4;"
        "DELETE FROM pri_tbl WHERE KZId=1 AND KZSlotNo=4";
    const Case cases[] = {
        {"an audio module taken out", kAudioOut, false, {"kzslot_tbl.Module 1/4"}},
        {"an audio module put in", kAudioOut, true, {"kzslot_tbl.Module 1/4"}},
        {"a microphone's slot emptied",
         "UPDATE kzslot_tbl SET Module=0 WHERE KZId=1 AND KZSlotNo=2;"
         "DELETE FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2;"
         "DELETE FROM rm_tbl WHERE KZId=1 AND KZSlotNo=2;"
         "DELETE FROM pri_tbl WHERE KZId=1 AND KZSlotNo=2",
         false,
         {"kzslot_tbl.Module 1/2"}},
        {"an amplifier module taken out",
         "UPDATE sfslot_tbl SET Module=0 WHERE SFId=1 AND SFSlotNo=2;"
         "DELETE FROM zone_tbl WHERE SFId=1 AND SFSlotNo=2;"
         "DELETE FROM ss_tbl WHERE SFId=1 AND SFSlotNo=2;"
         "DELETE FROM amp_tbl WHERE SFId=1 AND SFSlotNo=2;"
         "DELETE FROM cin_tbl WHERE SFId=1 AND SFSlotNo=2;"
         "DELETE FROM cout_tbl WHERE SFId=1 AND SFSlotNo=2",
         false,
         {"sfslot_tbl.Module 1/2"}},
        {"a zone added to a module that stays",
         "UPDATE ss_tbl SET SSNum=2 WHERE SFId=1 AND SFSlotNo=2;"
         "INSERT INTO zone_tbl (SFId, SFSlotNo, SSNo, Name) VALUES (1, 2, 2, 'Zone-2')",
         false,
         {"zone_tbl.+ 1/2/2", "ss_tbl.SSNum 1/2"}},
    };
    RawProject a(Sample());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RawProject b(SampleCopy("b.md2"));
        b.Exec(std::string("PRAGMA foreign_keys=OFF;") + c.Sql);
        clsProjectRows& first = c.Back ? b.Rows() : a.Rows();
        clsProjectRows& second = c.Back ? a.Rows() : b.Rows();
        std::vector<std::string> listed;
        for (const typSettingDiff& d : gfn_CompareRows(first, second, gfn_SettingViews())) {
            std::string key;
            for (int64_t k : d.Key) {
                key += (key.empty() ? "" : "/") + std::to_string(k);
            }
            const char* kind = d.Kind == typDiffKind::Added     ? "+"
                               : d.Kind == typDiffKind::Removed ? "-"
                                                                : d.Column.c_str();
            listed.push_back(d.Table + "." + kind + " " + key);
        }
        EXPECT_EQ(listed, c.Listed);
    }
}

namespace {

// "WHERE "KZId"=1 AND "KZSlotNo"=3": the row of key in a table of keys.
std::string fn_KeyWhere(const typTableDef& def, const std::vector<int64_t>& key) {
    std::string where;
    for (size_t k = 0; k < def.Keys.size(); ++k) {
        where +=
            (k == 0 ? " WHERE " : " AND ") + fn_Quoted(def.Keys[k]) + "=" + std::to_string(key[k]);
    }
    return where;
}

using typListed = std::vector<std::pair<typDiffKind, std::vector<int64_t>>>;

}  // namespace

// Every compared table finds its rows by their keys: a row removed, a row added and a row
// renumbered into the free key beside it (its last key column one up) are each listed as a
// removal and an addition on the right key, never as a changed row or as no difference; the
// rows stored in reverse are the same rows. One table after the other, on a copy of the sample.
TEST_F(CompareTest, EveryTableListsARowRemovedAddedOrRenumberedOnItsKey) {
    RawProject a(Sample());
    clsProjectRows& rowsA = a.Rows();
    RawProject b(SampleCopy("b.md2"));
    b.Exec("PRAGMA foreign_keys=OFF");  // a row of one table changes, none of the others
    int tables = 0;
    for (const typTableView& view : gfn_SettingViews()) {
        const bool compared =
            view.Reason == nullptr &&
            std::any_of(view.Columns.begin(), view.Columns.end(),
                        [](const typSettingView& e) { return e.Kind != typShowKind::NotCompared; });
        if (!compared) {
            continue;
        }
        SCOPED_TRACE(view.Table);
        const typTableDef& def = gfn_ProjectTable(view.Table);
        const typRowSet& set = rowsA.Table(view.Table);
        if (set.Rows.empty()) {
            ADD_FAILURE() << "the sample has no row of " << view.Table;
            continue;
        }
        const std::string table = fn_Quoted(view.Table);
        const std::string lastColumn = fn_Quoted(def.Keys.back());
        const std::vector<int64_t>& first = set.Keys.front();
        const std::vector<int64_t>& last = set.Keys.back();
        std::vector<int64_t> beside = last;  // free: last is the greatest key
        ++beside.back();
        const std::string copyLast = "CREATE TEMP TABLE c AS SELECT * FROM " + table +
                                     fn_KeyWhere(def, last) + "; UPDATE c SET " + lastColumn + "=" +
                                     std::to_string(beside.back()) + "; INSERT INTO " + table +
                                     " SELECT * FROM c; DROP TABLE c";
        const struct {
            const char* What;
            std::string Sql;
            typListed Listed;
        } cases[] = {
            {"removed",
             "DELETE FROM " + table + fn_KeyWhere(def, first),
             {{typDiffKind::Removed, first}}},
            {"added", copyLast, {{typDiffKind::Added, beside}}},
            {"renumbered",
             "UPDATE " + table + " SET " + lastColumn + "=" + std::to_string(beside.back()) +
                 fn_KeyWhere(def, last),
             {{typDiffKind::Removed, last}, {typDiffKind::Added, beside}}},
            {"stored in reverse",
             "CREATE TEMP TABLE r AS SELECT * FROM " + table +
                 " ORDER BY rowid DESC; DELETE FROM " + table + "; INSERT INTO " + table +
                 " SELECT * FROM r; DROP TABLE r",
             {}},
        };
        for (const auto& c : cases) {
            b.Exec("SAVEPOINT s; " + c.Sql);
            typListed listed;
            for (const typSettingDiff& d : gfn_CompareRows(rowsA, b.Rows(), {view})) {
                EXPECT_EQ(d.Table, view.Table);
                listed.emplace_back(d.Kind, d.Key);
            }
            EXPECT_EQ(listed, c.Listed) << "a row " << c.What;
            b.Exec("ROLLBACK TO s; RELEASE s");
        }
        ++tables;
    }
    std::printf("tables whose rows were removed, added and renumbered: %d\n", tables);
}

// The texts the comparison composes follow each language's punctuation: a name in its quotes,
// the items of a list joined by its separator, a stored value in its brackets.
TEST_F(CompareTest, ComposedTextsFollowEachLanguagesPunctuation) {
    RawProject a(SampleCopy("a.md2"));
    RawProject b(SampleCopy("b.md2"));
    sb_TimeOutsShownAlike(a, b);
    a.Exec("UPDATE kz_tbl SET EQOption=0 WHERE KZId=1");
    b.Exec("UPDATE kz_tbl SET EQOption=3 WHERE KZId=1");
    const struct {
        int16_t Lang;
        const char* Named;      // KZ unit 1, its name in quotes
        const char* Separator;  // between the two EQ slots
        const char* Stored;     // the time-out's stored value in brackets
    } cases[] = {
        {kLangEng, " 1 \"KZ-1\"", ", ", " (0)"},
        {kLangJap, " 1「KZ-1」", "、", "（0）"},
        {kLangGer, " 1 \"KZ-1\"", ", ", " (0)"},
        {kLangFra, " 1 «\u00a0KZ-1\u00a0»", ", ", " (0)"},
    };
    for (const auto& c : cases) {
        gsb_SetLanguage(c.Lang);
        const auto diffs = gfn_CompareRows(a.Rows(), b.Rows(), gfn_SettingViews());
        auto find = [&diffs](const char* column) -> const typSettingDiff* {
            const auto at = std::find_if(diffs.begin(), diffs.end(),
                                         [column](const auto& d) { return d.Column == column; });
            return at == diffs.end() ? nullptr : &*at;
        };
        const typSettingDiff* slots = find("EQOption");
        const typSettingDiff* timeout = find("Timeout");
        ASSERT_NE(slots, nullptr) << g_NameCol;
        ASSERT_NE(timeout, nullptr) << g_NameCol;
        EXPECT_THAT(slots->Place, testing::EndsWith(c.Named)) << g_NameCol;
        EXPECT_NE(slots->ValueB.find(c.Separator), std::string::npos) << slots->ValueB;
        EXPECT_THAT(timeout->ValueA, testing::EndsWith(c.Stored)) << g_NameCol;
    }
}

// Samples of different sizes list units, modules and zones on one side only, so the lists a set
// of zones or outputs is named by are made while one table's rows are held and used after the
// pass let them go. Read in one pass, each difference must read as it does with every row held.
TEST_F(CompareTest, SamplesOfEverySizeCompareAsWithEveryRowHeld) {
    std::vector<std::string> files;
    for (const demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        files.push_back(Folder.File(demo::gfn_SampleSizeName(size) + ".md2"));
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(files.back(), size, error)) << error;
    }
    for (const std::string& first : files) {
        for (const std::string& second : files) {
            if (first == second) {
                continue;
            }
            const typCompareOutcome out = gfn_CompareProjectFiles(first, second);
            ASSERT_EQ(out.Refused, 0) << out.Reason;
            ASSERT_EQ(out.Failure, "") << first << " / " << second;
            RawProject a(first);
            RawProject b(second);
            const auto held = gfn_CompareRows(a.Rows(), b.Rows(), gfn_SettingViews());
            EXPECT_EQ(gfn_DiffTexts(out.Diffs), gfn_DiffTexts(held)) << first << " / " << second;
        }
    }
}
