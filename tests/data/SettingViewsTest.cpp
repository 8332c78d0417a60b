// The declaration of how each column of a project file shows to a user, against the columns
// themselves and against the master text database it takes its words from.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"
#include "data/compare/ViewFaults.h"
#include "data/project/ProjectSchema.h"

namespace {

// The tables that have a view so far.
std::vector<std::string> fn_DeclaredTables() {
    std::vector<std::string> names;
    for (const auto& v : gfn_SettingViews()) {
        names.emplace_back(v.Table);
    }
    return names;
}

// Every caption an entry or a place reads.
std::vector<typCaptionRef> fn_CaptionRefs() {
    std::vector<typCaptionRef> refs;
    auto place = [&](const typPlacePart& p) {
        if (!p.Word.Empty()) {
            refs.push_back(p.Word);
        }
        for (int16_t i = 0; !p.NamedBy.Empty() && i < p.NamedCount; ++i) {
            refs.push_back({p.NamedBy.Table, static_cast<int16_t>(p.NamedBy.Row + i)});
        }
    };
    for (const auto& v : gfn_SettingViews()) {
        if (!v.Window.Empty()) {
            refs.push_back(v.Window);
        }
        for (const auto& p : v.Place) {
            place(p);
        }
        for (const auto& e : v.Columns) {
            for (auto ref : {e.Window, e.Caption, e.Unit}) {
                if (!ref.Empty()) {
                    refs.push_back(ref);
                }
            }
            for (int16_t i = 0; !e.List.Empty() && i < std::max<int16_t>(e.ListCount, 2); ++i) {
                refs.push_back({e.List.Table, static_cast<int16_t>(e.List.Row + i)});
            }
            place(e.RunPlace);
        }
    }
    return refs;
}

// The text of a caption row in a language column of the built master database, or "?" when
// the row is not there.
class BuiltCaptions {
  public:
    BuiltCaptions() { sqlite3_open_v2(TERON_BUILT_MASTERDB, &m_Db, SQLITE_OPEN_READONLY, nullptr); }
    ~BuiltCaptions() { sqlite3_close(m_Db); }
    std::string Text(typCaptionRef ref, const std::string& lang) const {
        const std::string sql = "SELECT Name_" + lang + " FROM \"" + ref.Table +
                                "\" ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(ref.Row);
        sqlite3_stmt* st = nullptr;
        std::string text = "?";
        if (sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        return text;
    }

  private:
    sqlite3* m_Db = nullptr;
};

TEST(SettingViewsTest, EveryColumnOfADeclaredTableHasOneEntryWithWhatItsKindReads) {
    for (const auto& table : fn_DeclaredTables()) {
        for (const auto& fault : gfn_SettingViewFaults({table})) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(SettingViewsTest, EveryWordReadIsACaptionWrittenInEachLanguage) {
    const BuiltCaptions built;
    for (const auto& ref : fn_CaptionRefs()) {
        for (const std::string lang : {"Jap", "Eng", "Ger", "Fra"}) {
            const std::string text = built.Text(ref, lang);
            EXPECT_TRUE(text != "?" && !text.empty())
                << ref.Table << " row " << ref.Row << " in " << lang;
        }
    }
}

// A column whose declaration lists the values the windows write (an on/off field, a choice)
// shows just those values in its view: the open check refuses a file holding any other, so a
// value a view offers beyond the list would be one the program refuses to open again.
TEST(SettingViewsTest, AColumnsListedValuesAreTheValuesItsViewShows) {
    for (const typTableView& view : gfn_SettingViews()) {
        for (const typFieldDef& f : gfn_ExpandColumns(gfn_ProjectTable(view.Table).Columns)) {
            if (f.Allowed.Kind != enmAllowedKind::List) {
                continue;
            }
            const auto entry = std::find_if(
                view.Columns.begin(), view.Columns.end(),
                [&](const typSettingView& c) { return c.Column != nullptr && f.Name == c.Column; });
            ASSERT_NE(entry, view.Columns.end()) << view.Table << "." << f.Name;
            std::vector<int32_t> shown;
            const int16_t count = entry->Kind == typShowKind::OnOff ? 2 : entry->ListCount;
            const int16_t base = entry->Kind == typShowKind::OnOff ? 0 : entry->ListBase;
            for (int16_t i = 0; i < count; ++i) {
                shown.push_back(base + i);
            }
            EXPECT_EQ(shown, f.Allowed.List) << view.Table << "." << f.Name;
        }
    }
}

TEST(SettingViewsTest, ThePlaceWordsAreTheRowsOfTheirTable) {
    const BuiltCaptions built;
    EXPECT_EQ(built.Text(gfn_PlaceWord(kPlaceKz), "Eng"), "KZ unit");
    EXPECT_EQ(built.Text(gfn_PlaceWord(kPlaceNone), "Eng"), "(none)");
    EXPECT_EQ(built.Text({"CmpPlace", kPlaceNone + 1}, "Eng"), "?");
}

}  // namespace
