// The values of the system and unit settings that the comparison composes as their windows
// show them: each case runs the declared entry's function on a row and names the caption rows
// it picks as "Table:row".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"

namespace {

// A row of one table; a caption shows as its table and row, so that a case says which row
// the function picked.
class FakeShowContext : public clsShowContext {
  public:
    FakeShowContext(std::string table, const typSettingView& setting,
                    std::map<std::string, DbValue> row)
        : m_Table(std::move(table)), m_Setting(setting), m_Row(std::move(row)) {}
    const std::string& Table() const override { return m_Table; }
    const typSettingView& Setting() const override { return m_Setting; }
    const DbValue& Value() const override {
        const bool run = m_Setting.Run == typRunShow::RunWhole;
        return Column(std::string(m_Setting.Column) + (run ? "1" : ""));
    }
    const DbValue& Column(const std::string& name) const override { return m_Row.at(name); }
    std::string Caption(typCaptionRef ref) const override {
        return std::string(ref.Table) + ":" + std::to_string(ref.Row);
    }
    std::string NameOf(const std::string&, const std::vector<int64_t>&,
                       bool& found) const override {
        found = false;
        return {};
    }

  private:
    std::string m_Table;
    const typSettingView& m_Setting;
    std::map<std::string, DbValue> m_Row;
};

const typSettingView& fn_Entry(const std::string& table, const std::string& column) {
    for (const auto& e : gfn_TableView(table).Columns) {
        if (column == e.Column) {
            return e;
        }
    }
    throw std::out_of_range(table + "." + column);
}

struct ShowCase {
    const char* Table;
    const char* Column;
    std::map<std::string, DbValue> Row;
    std::string Shown;
};

DbValue L(int64_t v) {
    return DbValue::Long(v);
}
DbValue T(const char* v) {
    return DbValue::Text(v);
}

TEST(DeviceViewsTest, EachComposedValueReadsAsItsWindowShowsIt) {
    const std::string none = "CmpPlace:19";
    const std::vector<ShowCase> cases = {
        // The version box: "V" and three numbers.
        {"system_tbl",
         "Version",
         {{"Version1", L(1)}, {"Version2", L(10)}, {"Version3", L(0)}},
         "V1.10.0"},
        // The creation date; a blank one is no date.
        {"system_tbl", "MakeDate", {{"MakeDate", T("20240315")}}, "2024/03/15"},
        {"system_tbl", "MakeDate", {{"MakeDate", T("        ")}}, none},
        // A summer-time limit: its date and hour.
        {"system_tbl", "SmrTmStr", {{"SmrTmStr", T("202403310200")}}, "2024/03/31 02:00"},
        {"system_tbl", "SmrTmEnd", {{"SmrTmEnd", T("")}}, none},
        // The battery check's day: a weekday weekly, a day of the month monthly.
        {"system_tbl", "BatCycle", {{"BatCycle", L(2)}, {"BatIntvl", L(3)}}, "SvrcSet:26"},
        {"system_tbl", "BatCycle", {{"BatCycle", L(30)}, {"BatIntvl", L(4)}}, "SvrcSet:61"},
        {"system_tbl", "BatCycle", {{"BatCycle", L(9)}, {"BatIntvl", L(3)}}, "9"},
        {"system_tbl", "BatCycle", {{"BatCycle", L(0)}, {"BatIntvl", L(2)}}, "0"},
        // The unit's EQ slots, one bit each.
        {"kz_tbl", "EQOption", {{"EQOption", L(5)}}, "KZProperty:11, KZProperty:13"},
        {"kz_tbl", "EQOption", {{"EQOption", L(8)}}, "KZProperty:14"},
        {"kz_tbl", "EQOption", {{"EQOption", L(0)}}, none},
        // The EV selection stored as 0, 1 and 3.
        {"kz_tbl", "EVOption", {{"EVOption", L(0)}}, "KZProperty:45"},
        {"kz_tbl", "EVOption", {{"EVOption", L(1)}}, "KZProperty:46"},
        {"kz_tbl", "EVOption", {{"EVOption", L(3)}}, "KZProperty:47"},
        {"kz_tbl", "EVOption", {{"EVOption", L(2)}}, "2"},
        // A KZ slot's module as the slot list names it.
        {"kzslot_tbl", "Module", {{"Module", L(0)}}, "KZProperty:23"},
        {"kzslot_tbl", "Module", {{"Module", L(1)}}, "KZ-840RA"},
        {"kzslot_tbl", "Module", {{"Module", L(14)}}, "H-24"},
        {"kzslot_tbl", "Module", {{"Module", L(19)}}, "19"},
        // An SF slot's module as the module list names it, from either caption table.
        {"sfslot_tbl", "Module", {{"Module", L(0)}}, "SFProperty:83"},
        {"sfslot_tbl", "Module", {{"Module", L(9)}}, "SFProperty:85"},
        {"sfslot_tbl", "Module", {{"Module", L(12)}}, "SFProperty:86"},
        {"sfslot_tbl", "Module", {{"Module", L(11)}}, "SFPropertyZone80:7"},
        {"sfslot_tbl", "Module", {{"Module", L(8)}}, "8"},
    };
    for (const auto& c : cases) {
        const typSettingView& e = fn_Entry(c.Table, c.Column);
        ASSERT_NE(e.Show, nullptr) << c.Table << "." << c.Column;
        const FakeShowContext ctx(c.Table, e, c.Row);
        EXPECT_EQ(e.Show(ctx), c.Shown) << c.Table << "." << c.Column;
    }
}

}  // namespace
