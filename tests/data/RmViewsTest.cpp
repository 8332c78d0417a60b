// The values the remote microphone, key and control input windows compose in code, as the
// comparison shows them: each case names the row's columns and the English words expected,
// read from the built master text database, so that a caption row off by one is caught.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/compare/RmViews.h"

namespace {

// A row of one table, the names of other rows, and the English captions of the built master
// text database.
class RmShowContext : public clsShowContext {
  public:
    RmShowContext(std::string table, const char* column, std::map<std::string, int64_t> row)
        : m_Table(std::move(table)), m_Row(std::move(row)) {
        m_Setting.Column = column;
        for (const auto& [name, value] : m_Row) {
            m_Values[name] = DbValue::Long(value);
        }
        sqlite3_open_v2(TERON_BUILT_MASTERDB, &m_Master, SQLITE_OPEN_READONLY, nullptr);
    }
    ~RmShowContext() override { sqlite3_close(m_Master); }
    RmShowContext(const RmShowContext&) = delete;
    RmShowContext& operator=(const RmShowContext&) = delete;

    void Name(const std::string& table, std::vector<int64_t> key, std::string name) {
        m_Names[{table, std::move(key)}] = std::move(name);
    }

    const std::string& Table() const override { return m_Table; }
    const typSettingView& Setting() const override { return m_Setting; }
    const DbValue& Value() const override { return Column(m_Setting.Column); }
    const DbValue& Column(const std::string& name) const override { return m_Values.at(name); }
    std::string Caption(typCaptionRef ref) const override {
        const std::string sql = std::string("SELECT Name_Eng FROM \"") + ref.Table +
                                "\" ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(ref.Row);
        sqlite3_stmt* st = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(m_Master, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        return text;
    }
    std::string NameOf(const std::string& table, const std::vector<int64_t>& key,
                       bool& found) const override {
        auto it = m_Names.find({table, key});
        found = it != m_Names.end();
        return found ? it->second : std::string();
    }

  private:
    std::string m_Table;
    typSettingView m_Setting;
    std::map<std::string, int64_t> m_Row;
    std::map<std::string, DbValue> m_Values;
    std::map<std::pair<std::string, std::vector<int64_t>>, std::string> m_Names;
    sqlite3* m_Master = nullptr;
};

struct typRmShowCase {
    const char* Table;
    const char* Column;
    std::map<std::string, int64_t> Row;
    const char* Expected;
};

std::string fn_Shown(const typRmShowCase& c, typShowFn show) {
    RmShowContext ctx(c.Table, c.Column, c.Row);
    ctx.Name("zone_tbl", {2, 3, 1}, "Lobby");
    ctx.Name("zone_tbl", {2, 3, 2}, "");
    ctx.Name("cout_tbl", {4, 0, 0, 5}, "Shutter");
    ctx.Name("cout_tbl", {4, 0, 0, 6}, "");
    return show(ctx);
}

TEST(RmViewsTest, AKeysFunctionReadsAsItsOptionAndEmergencyUse) {
    const typRmShowCase cases[] = {
        {"rmsw_tbl", "Function", {{"Function", 0}, {"BasePtnID", 0}}, "None"},
        {"rmsw_tbl", "Function", {{"Function", 3}, {"BasePtnID", 4}}, "Base pattern change"},
        {"rmsw_tbl", "Function", {{"Function", 3}, {"BasePtnID", 0}}, "Base stop"},
        {"rmsw_tbl", "Function", {{"Function", 9}, {"BasePtnID", 0}}, "Supervision clear"},
        {"rmsw_tbl", "Function", {{"Function", 18}, {"BasePtnID", 0}}, "Business EV"},
        {"rmsw_tbl", "Function", {{"Function", 25}, {"BasePtnID", 0}}, "LAMP TEST"},
        {"rmsw_tbl", "Function", {{"Function", 24}, {"BasePtnID", 0}}, "Global buzzer stop"},
        {"rmsw_tbl", "Function", {{"Function", 27}, {"BasePtnID", 0}}, "Password lock"},
        {"rmsw_tbl",
         "Function",
         {{"Function", 10}, {"BasePtnID", 0}},
         "Emergency / Emergency start"},
        {"rmsw_tbl", "Function", {{"Function", 21}, {"BasePtnID", 0}}, "Emergency / Evacuation EV"},
        {"rmsw_tbl",
         "Function",
         {{"Function", 11}, {"BasePtnID", 0}},
         "Emergency / Emergency recovery"},
        {"rmsw_tbl",
         "Function",
         {{"Function", 30}, {"BasePtnID", 0}},
         "Emergency / Emergency EV mute"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fn_Shown(c, gfn_ShowRmSwFunction), c.Expected) << c.Row.at("Function");
    }
}

TEST(RmViewsTest, TimeOutsVoicePointsAndInputParametersReadAsTheirListsShowThem) {
    const typRmShowCase cases[] = {
        {"rmsw_tbl", "Timeout", {{"Timeout", 7}}, "7"},
        {"rmsw_tbl", "Timeout", {{"Timeout", 21}}, "No time-out"},
        {"rmsw_tbl", "TimeoutPass", {{"TimeoutPass", 21}}, "No time-out"},
        {"rmsw_tbl", "SSNo", {{"SFId", 2}, {"SFSlotNo", 3}, {"SSNo", 1}}, "Lobby"},
        {"rmsw_tbl", "SFId", {{"SFId", 2}, {"SFSlotNo", 3}, {"SSNo", 2}}, "Zone 2"},
        {"rmsw_tbl", "SFId", {{"SFId", 0}, {"SFSlotNo", 0}, {"SSNo", 0}}, "(none)"},
        {"rmsw_tbl",
         "SFId",
         {{"SFId", 2}, {"SFSlotNo", 4}, {"SSNo", 1}},
         "SF unit 2 / Slot 4 / Zone 1"},
        {"cin_tbl",
         "Monitor_SSNo",
         {{"Monitor_SFID", 2}, {"Monitor_SFSlotNo", 3}, {"Monitor_SSNo", 1}},
         "Lobby"},
        {"cin_tbl", "Function", {{"Function", 3}, {"BasePtnID", 2}}, "Base pattern"},
        {"cin_tbl", "Function", {{"Function", 3}, {"BasePtnID", 0}}, "Base stop"},
        {"cin_tbl", "Function", {{"Function", 23}, {"BasePtnID", 0}}, "FAULT display input"},
        {"cin_tbl", "Function", {{"Function", 28}, {"BasePtnID", 0}}, "External fault input"},
        {"cin_tbl", "Function", {{"Function", 30}, {"BasePtnID", 0}}, "Emergency EV mute"},
        {"cin_tbl", "Function", {{"Function", 99}, {"BasePtnID", 0}}, "None"},
        {"cin_tbl", "VolWidth", {{"Function", 6}, {"VolWidth", 9}}, "9 dB"},
        {"cin_tbl", "VolWidth", {{"Function", 10}, {"VolWidth", 0}}, "Pulse"},
        {"cin_tbl", "VolWidth", {{"Function", 10}, {"VolWidth", 1}}, "Level"},
        {"cin_tbl", "CoutTermNo", {{"KZId", 4}, {"CoutTermNo", 0}}, "(No output)"},
        {"cin_tbl", "CoutTermNo", {{"KZId", 4}, {"CoutTermNo", 5}}, "Control output 5 \"Shutter\""},
        {"cin_tbl", "CoutTermNo", {{"KZId", 4}, {"CoutTermNo", 6}}, "Control output 6"},
        {"cin_tbl", "CoutTermNo", {{"KZId", 4}, {"CoutTermNo", 20}}, "Control output 20"},
    };
    for (const auto& c : cases) {
        // Through the declaration, so that each column is shown by the function it names.
        const auto& columns = gfn_TableView(c.Table).Columns;
        const auto entry = std::find_if(columns.begin(), columns.end(), [&](const auto& e) {
            return std::string(e.Column) == c.Column;
        });
        ASSERT_TRUE(entry != columns.end() && entry->Show != nullptr) << c.Table << "." << c.Column;
        EXPECT_EQ(fn_Shown(c, entry->Show), c.Expected) << c.Table << "." << c.Column;
    }
}

}  // namespace
