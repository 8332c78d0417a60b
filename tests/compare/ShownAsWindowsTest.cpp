// What the comparison and the listing print for a setting, against what its window shows: a
// value the window hides reads hidden and still tells what the file holds, each setting reads
// under a caption of its own, a rename changes the renamed row's own line alone, and a name
// that holds line breaks or a terminal's escapes prints on its one line, visibly.
#include <algorithm>
#include <map>

#include "CompareFixture.h"
#include "data/compare/CmpWords.h"
#include "data/records/DspCtrlInf.h"

namespace {

// The lines of the first listing that the second lacks.
std::vector<std::string> fn_Changed(const std::vector<std::string>& before,
                                    const std::vector<std::string>& after) {
    std::vector<std::string> changed;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(changed));
    return changed;
}

std::vector<std::string> fn_Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The one line of the listing of first that the listing of second lacks.
std::string fn_OwnLine(clsProjectRows& first, clsProjectRows& second) {
    const std::vector<std::string> own =
        fn_Changed(fn_Sorted(gfn_DumpRows(second, gfn_SettingViews())),
                   fn_Sorted(gfn_DumpRows(first, gfn_SettingViews())));
    return own.size() == 1 ? own[0] : testing::PrintToString(own);
}

}  // namespace

// A timer event without an end (an EV broadcast) and the battery check's day while the check
// is off or runs daily: their windows leave them blank, so they read "(not shown)" and, as a
// download still sends them, what the file holds. Shown, they read as the window shows them.
TEST_F(CompareTest, AHiddenSettingReadsHiddenAndStillTellsWhatTheFileHolds) {
    const std::string event =
        "(SELECT rowid FROM timerevent_tbl WHERE KZId=1 ORDER BY rowid LIMIT 1)";
    const struct {
        std::string Setup;   // both files
        std::string First;   // the first file alone
        std::string Second;  // the second file alone
        std::string Column;
        std::string ValueA;
        std::string ValueB;
    } cases[] = {
        {"UPDATE timerevent_tbl SET Function=2 WHERE rowid=" + event,
         "UPDATE timerevent_tbl SET EndTime='0916' WHERE rowid=" + event,
         "UPDATE timerevent_tbl SET EndTime='0801' WHERE rowid=" + event, "EndTime",
         "(not shown) (09:16)", "(not shown) (08:01)"},
        {"UPDATE timerevent_tbl SET Function=1 WHERE rowid=" + event,
         "UPDATE timerevent_tbl SET EndTime='0916' WHERE rowid=" + event,
         "UPDATE timerevent_tbl SET EndTime='0801' WHERE rowid=" + event, "EndTime", "09:16",
         "08:01"},
        {"UPDATE system_tbl SET BatIntvl=0", "UPDATE system_tbl SET BatCycle=3",
         "UPDATE system_tbl SET BatCycle=5", "BatCycle", "(not shown) (3)", "(not shown) (5)"},
        {"UPDATE system_tbl SET BatIntvl=1", "UPDATE system_tbl SET BatCycle=0",
         "UPDATE system_tbl SET BatCycle=5", "BatCycle", "(not shown) (0)", "(not shown) (5)"},
        {"UPDATE system_tbl SET BatIntvl=3", "UPDATE system_tbl SET BatCycle=0",
         "UPDATE system_tbl SET BatCycle=5", "BatCycle", "Sunday", "Friday"},
        {"UPDATE system_tbl SET BatIntvl=0", "UPDATE system_tbl SET BatTime='0200'",
         "UPDATE system_tbl SET BatTime='0300'", "BatTime", "(not shown) (02:00)",
         "(not shown) (03:00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setup + "; " + c.Second);
        RawProject a(SampleCopy("a.md2"));
        RawProject b(SampleCopy("b.md2"));
        a.Exec(c.Setup + ";" + c.First);
        b.Exec(c.Setup + ";" + c.Second);
        const auto diffs = gfn_CompareRows(a.Rows(), b.Rows(), gfn_SettingViews());
        ASSERT_EQ(diffs.size(), 1u);
        const typSettingDiff& d = diffs[0];
        EXPECT_EQ(d.Column, c.Column);
        EXPECT_EQ(d.ValueA, c.ValueA);
        EXPECT_EQ(d.ValueB, c.ValueB);
        EXPECT_THAT(fn_OwnLine(a.Rows(), b.Rows()), testing::EndsWith(" = " + c.ValueA));
        EXPECT_THAT(fn_OwnLine(b.Rows(), a.Rows()), testing::EndsWith(" = " + c.ValueB));
    }
}

namespace {

// Whether the entry's value is composed of several columns of the row without its own alone
// (a zone told by its SF unit, slot and number): such entries share one caption.
bool fn_Composed(const typSettingView& e, const typRowSet& set) {
    if (e.Show == nullptr || set.Rows.empty()) {
        return false;
    }
    const DbValue& value = set.Rows[0][static_cast<size_t>(set.Index(e.Column))];
    clsReadingContext ctx(set, set.Rows[0], e, value);
    e.Show(ctx);
    return !ctx.ValueRead && ctx.Read.count(e.Column) != 0 && ctx.Read.size() > 1;
}

}  // namespace

// Two settings a window shows at one place read under captions of their own, in every
// language (a key's Talk time-out and its password-lock time-out, which the key dialog
// captions alike); only the columns of one composed value share one.
TEST_F(CompareTest, EachSettingReadsUnderItsOwnCaption) {
    RawProject sample(Sample());
    for (int16_t lang : kLanguages) {
        gsb_SetLanguage(lang);
        for (const typTableView& view : gfn_SettingViews()) {
            if (view.Reason != nullptr) {
                continue;
            }
            const typRowSet& set = sample.Rows().Table(view.Table);
            const typTableDef& def = gfn_ProjectTable(view.Table);
            std::map<std::string, const typSettingView*> seen;
            for (const typSettingView& e : view.Columns) {
                if (e.Kind == typShowKind::NotCompared || e.Run == typRunShow::RunInPlace) {
                    continue;
                }
                const auto& column =
                    gfn_FindNamed(def.Columns, &typColumnDef::Name, std::string(e.Column));
                const int16_t runs =
                    e.Run == typRunShow::RunInCaption ? column.Last - column.First + 1 : 1;
                for (int16_t k = 0; k < runs; ++k) {
                    const typCaptionRef window = e.Window.Empty() ? view.Window : e.Window;
                    const typCaptionRef caption = {e.Caption.Table,
                                                   static_cast<int16_t>(e.Caption.Row + k)};
                    const std::string label =
                        gfn_CaptionText(window) + " / " + gfn_CaptionText(caption);
                    const auto [it, first] = seen.try_emplace(label, &e);
                    const bool composed = !first && it->second->Show == e.Show &&
                                          fn_Composed(e, set) && fn_Composed(*it->second, set);
                    EXPECT_TRUE(first || composed)
                        << g_NameCol << ": " << view.Table << "." << it->second->Column << " and ."
                        << e.Column << " read under " << label;
                }
            }
        }
    }
}

// Renaming a zone, an amplifier or a control output changes its own line of the listing and no
// other: the sets that select it list it by number.
TEST_F(CompareTest, ARenameChangesTheRenamedRowsLineAlone) {
    RawProject a(Sample());
    const std::vector<std::string> before = fn_Sorted(gfn_DumpRows(a.Rows(), gfn_SettingViews()));
    const struct {
        const char* Table;
        const char* Row;  // the rowid of a row that some set selects
    } cases[] = {
        {"zone_tbl", "(SELECT min(rowid) FROM zone_tbl)"},
        {"amp_tbl", "(SELECT min(rowid) FROM amp_tbl WHERE StandbyFlg=0)"},
        {"cout_tbl", "(SELECT min(rowid) FROM cout_tbl WHERE KZId=1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Table);
        RawProject b(SampleCopy("b.md2"));
        b.Exec(std::string("UPDATE ") + c.Table + " SET Name='Renamed row' WHERE rowid=" + c.Row);
        const std::vector<std::string> after =
            fn_Sorted(gfn_DumpRows(b.Rows(), gfn_SettingViews()));
        const std::vector<std::string> changed = fn_Changed(before, after);
        ASSERT_EQ(changed.size(), 1u) << testing::PrintToString(changed);
        EXPECT_THAT(changed[0], testing::EndsWith(" = Renamed row"));
        EXPECT_EQ(after.size(), before.size());
    }
}

// A name holding line breaks, a tab, a terminal's escape or a backslash prints on its one line,
// each of them written visibly, in the comparison's values and places and in the listing.
TEST_F(CompareTest, ANameWithControlCharactersPrintsOnItsOneLineVisibly) {
    RawProject a(SampleCopy("a.md2"));
    RawProject b(SampleCopy("b.md2"));
    const std::string name = "Hall\n| Zone 1 | x -> y\r\t\x1b[2J\\n";
    const std::string written = "Hall\\n| Zone 1 | x -> y\\r\\t\\x1b[2J\\\\n";
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(b.Handle(), "UPDATE kz_tbl SET Name=?1 WHERE KZId=1;", -1, &st, nullptr),
        SQLITE_OK);
    sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    b.Exec("UPDATE kz_tbl SET LockOut = 1 - LockOut WHERE KZId=1");
    const auto diffs = gfn_CompareRows(a.Rows(), b.Rows(), gfn_SettingViews());
    ASSERT_EQ(diffs.size(), 2u);
    EXPECT_EQ(diffs[0].ValueB, written);
    // The other difference is placed by the name of the side it is said of, the second.
    EXPECT_EQ(diffs[1].Place, "KZ unit 1 \"" + written + "\"");
    for (const typSettingDiff& d : diffs) {
        const std::string line = gfn_DiffText(d);
        EXPECT_EQ(line.find_first_of("\n\r\t\x1b"), std::string::npos) << line;
    }
    const auto lines = gfn_DumpRows(b.Rows(), gfn_SettingViews());
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith(" = " + written)));
    for (const std::string& line : lines) {
        ASSERT_EQ(line.find_first_of("\n\r\t\x1b"), std::string::npos) << line;
    }
}
