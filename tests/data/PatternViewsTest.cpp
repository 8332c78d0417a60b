// The values the pattern and timer views compose in code: the sets of zones, control outputs
// and amplifiers a map selects, numbered and named as the windows list them, a volume
// pattern's target, a timer event's function and a holiday's dates.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/compare/PatternShow.h"
#include "data/compare/SetShow.h"
#include "data/compare/SettingViews.h"
#include "data/project/ProjectSchema.h"

namespace {

using typCells = std::map<std::string, DbValue>;

DbValue L(int64_t v) {
    return DbValue::Long(v);
}
DbValue T(const char* v) {
    return DbValue::Text(v);
}

// A row of a project table with the given cells, every other column Null, in file order.
std::vector<DbValue> fn_Row(const std::string& table, const typCells& cells) {
    std::vector<DbValue> row;
    for (const auto& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
        auto it = cells.find(f.Name);
        row.push_back(it == cells.end() ? DbValue() : it->second);
    }
    return row;
}

// One shown row of one table: its cells, the lists of the file, and captions as
// "Table:row" but for the place words the sets use.
class FakeShowContext : public clsShowContext {
  public:
    FakeShowContext(std::string table, const char* column, typCells cells,
                    std::map<std::string, std::vector<std::vector<DbValue>>> rows = {})
        : m_Table(std::move(table)), m_Cells(std::move(cells)), m_Rows(std::move(rows)) {
        m_Setting.Column = column;
        const auto& def = gfn_FindNamed(gfn_ProjectTable(m_Table).Columns, &typColumnDef::Name,
                                        std::string(column));
        m_First = def.Last == 0 ? def.Name : def.Name + std::to_string(def.First);
    }
    const std::string& Table() const override { return m_Table; }
    const typSettingView& Setting() const override { return m_Setting; }
    const DbValue& Value() const override { return Column(m_First); }
    const DbValue& Column(const std::string& name) const override {
        static const DbValue null;
        auto it = m_Cells.find(name);
        return it == m_Cells.end() ? null : it->second;
    }
    std::string Caption(typCaptionRef ref) const override {
        static const std::map<int16_t, std::string> words{{kPlaceAmp, "Amplifier"},
                                                          {kPlaceZone, "Zone"},
                                                          {kPlaceCout, "Control output"},
                                                          {kPlaceNone, "(none)"}};
        if (std::string(ref.Table) == "CmpPlace" && words.count(ref.Row) != 0) {
            return words.at(ref.Row);
        }
        return std::string(ref.Table) + ":" + std::to_string(ref.Row);
    }
    std::string NameOf(const std::string&, const std::vector<int64_t>&,
                       bool& found) const override {
        found = false;
        return "";
    }
    const std::vector<std::vector<DbValue>>& Rows(const std::string& table) const override {
        static const std::vector<std::vector<DbValue>> none;
        auto it = m_Rows.find(table);
        return it == m_Rows.end() ? none : it->second;
    }

  private:
    std::string m_Table;
    typSettingView m_Setting;
    std::string m_First;
    typCells m_Cells;
    std::map<std::string, std::vector<std::vector<DbValue>>> m_Rows;
};

// KZ unit 1 with SF unit 1 (zones "Hall", "Foyer"; amplifier "A1" and a standby amplifier) and
// KZ unit 2 with SF unit 2 (zones "Yard", "Gate"; amplifier "A2"). Control outputs: KZ unit 1
// its own two and one of an SF module, KZ unit 2 its own two.
std::map<std::string, std::vector<std::vector<DbValue>>> fn_Installation() {
    const auto zone = [](int64_t sf, int64_t ss, const char* name) {
        return fn_Row("zone_tbl",
                      {{"SFId", L(sf)}, {"SFSlotNo", L(1)}, {"SSNo", L(ss)}, {"Name", T(name)}});
    };
    const auto cout = [](int64_t kz, int64_t sf, int64_t t, const char* name) {
        return fn_Row("cout_tbl", {{"KZId", L(kz)},
                                   {"SFId", L(sf)},
                                   {"SFSlotNo", L(sf == 0 ? 0 : 3)},
                                   {"TermNo", L(t)},
                                   {"Name", T(name)}});
    };
    const auto amp = [](int64_t sf, int64_t slot, const char* name, int64_t standby) {
        return fn_Row("amp_tbl", {{"SFId", L(sf)},
                                  {"SFSlotNo", L(slot)},
                                  {"Name", T(name)},
                                  {"StandbyFlg", L(standby)}});
    };
    return {
        {"sf_tbl",
         {fn_Row("sf_tbl", {{"SFId", L(1)}, {"KZId", L(1)}}),
          fn_Row("sf_tbl", {{"SFId", L(2)}, {"KZId", L(2)}})}},
        {"zone_tbl",
         {zone(1, 1, "Hall"), zone(1, 2, "Foyer"), zone(2, 1, "Yard"), zone(2, 2, "Gate")}},
        {"cout_tbl",
         {cout(1, 0, 1, "Bell"), cout(1, 0, 2, "Lamp"), cout(1, 1, 1, "Door"),
          cout(2, 0, 1, "Siren"), cout(2, 0, 2, "Gate light")}},
        {"amp_tbl", {amp(1, 1, "A1", 0), amp(1, 2, "Spare", 1), amp(2, 1, "A2", 0)}},
    };
}

struct SetCase {
    const char* What;
    const char* Table;
    const char* Run;
    typCells Cells;
    std::string Shown;
};

TEST(PatternViewsTest, ASetListsWhatItsMapSelectsAsTheWindowsNumberAndNameIt) {
    const std::vector<SetCase> cases{
        {"zones of the whole installation on KZ unit 1",
         "intptn_tbl",
         "Zone",
         {{"KZId", L(1)}, {"Zone1", L(12)}},
         "Zone 3 \"Yard\", Zone 4 \"Gate\""},
        {"zones numbered from the unit's first on another unit",
         "intptn_tbl",
         "Zone",
         {{"KZId", L(2)}, {"Zone1", L(12)}},
         "Zone 1 \"Yard\", Zone 2 \"Gate\""},
        {"a zone before the unit's own keeps its number",
         "evptn_tbl",
         "Zone",
         {{"KZId", L(2)}, {"Zone1", L(1)}},
         "Zone 1 \"Hall\""},
        {"a zone the file lacks shows its number alone",
         "basezone_tbl",
         "Zone",
         {{"KZId", L(1)}, {"Zone1", L(2)}, {"Zone2", L(2)}},
         "Zone 2 \"Foyer\", Zone 10"},
        {"no zone", "intptn_tbl", "Zone", {{"KZId", L(1)}, {"Zone1", L(0)}}, "(none)"},
        {"a run of another prefix in a table without a KZ unit",
         "emrptn_tbl",
         "Phase2_Zone",
         {{"Phase1_Zone1", L(1)}, {"Phase2_Zone1", L(8)}},
         "Zone 4 \"Gate\""},
        {"control outputs of KZ unit 1, its SF modules' after its own",
         "outptn_tbl",
         "Cout",
         {{"KZId", L(1)}, {"Cout1", L(5)}},
         "Control output 1 \"Bell\", Control output 3 \"Door\""},
        {"control outputs of another unit",
         "baseptn_tbl",
         "Cout",
         {{"KZId", L(2)}, {"Cout1", L(2)}, {"Cout2", L(1)}},
         "Control output 2 \"Gate light\", Control output 9"},
        {"amplifiers counted without the standby ones",
         "volptn_tbl",
         "Amp",
         {{"KZId", L(1)}, {"Amp1", L(2)}},
         "Amplifier 2 \"A2\""},
        {"amplifiers numbered from the unit's first",
         "volptn_tbl",
         "Amp",
         {{"KZId", L(2)}, {"Amp1", L(2)}},
         "Amplifier 1 \"A2\""},
    };
    for (const auto& c : cases) {
        const FakeShowContext ctx(c.Table, c.Run, c.Cells, fn_Installation());
        const std::string prefix = c.Run;
        const auto show = prefix.ends_with("Cout")  ? gfn_ShowCoutSet
                          : prefix.ends_with("Amp") ? gfn_ShowAmpSet
                                                    : gfn_ShowZoneSet;
        EXPECT_EQ(show(ctx), c.Shown) << c.What;
    }
}

TEST(PatternViewsTest, AContextWithoutTheFilesListsShowsTheNumbersAlone) {
    const FakeShowContext ctx("intptn_tbl", "Zone", {{"KZId", L(2)}, {"Zone1", L(12)}});
    EXPECT_EQ(gfn_ShowZoneSet(ctx), "Zone 3, Zone 4");
}

struct ValueCase {
    const char* What;
    typShowFn Show;
    const char* Table;
    const char* Column;
    typCells Cells;
    std::string Shown;
};

TEST(PatternViewsTest, ComposedValuesReadAsTheirWindowsShowThem) {
    const std::vector<ValueCase> cases{
        {"volume target output",
         gfn_ShowVolTarget,
         "volptn_tbl",
         "InOut",
         {{"InOut", L(1)}},
         "PtnSet:74"},
        {"volume target input",
         gfn_ShowVolTarget,
         "volptn_tbl",
         "InOut",
         {{"InOut", L(0)}},
         "PtnSet:75"},
        {"base pattern",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(3)}, {"BasePtnID", L(4)}},
         "TimerSet:47"},
        {"base stop",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(3)}, {"BasePtnID", L(0)}},
         "TimerSet:52"},
        {"volume down",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(7)}, {"BasePtnID", L(0)}},
         "TimerSet:51"},
        {"no function",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(0)}, {"BasePtnID", L(0)}},
         "TimerSet:44"},
        {"a code without a caption",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(9)}, {"BasePtnID", L(0)}},
         "(none)"},
        {"a code out of range",
         gfn_ShowTimerFunction,
         "timerevent_tbl",
         "Function",
         {{"Function", L(-1)}, {"BasePtnID", L(0)}},
         "(none)"},
        {"a holiday's first day",
         gfn_ShowStoredDate,
         "holidayprogram_tbl",
         "StrDate",
         {{"StrDate", T("20241224")}},
         "2024/12/24"},
        {"no date", gfn_ShowStoredDate, "holidayprogram_tbl", "EndDate", {}, "(none)"},
    };
    for (const auto& c : cases) {
        const FakeShowContext ctx(c.Table, c.Column, c.Cells);
        EXPECT_EQ(c.Show(ctx), c.Shown) << c.What;
    }
}

}  // namespace
