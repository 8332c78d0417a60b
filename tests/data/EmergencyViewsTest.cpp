// The values the emergency dialog and the supervision-factor window compose in code, as the
// comparison shows them: each stored number or bit turned into the row the window lists.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"
#include "platform/RuntimeFault.h"

namespace {

// One row of a table and the few words and names the Show functions read.
class FakeShow : public clsShowContext {
  public:
    FakeShow(std::string table, const typSettingView& setting, std::map<std::string, int64_t> row)
        : m_Table(std::move(table)), m_Setting(setting) {
        for (const auto& [name, v] : row) {
            m_Row[name] = DbValue::Long(v);
        }
    }
    const std::string& Table() const override { return m_Table; }
    const typSettingView& Setting() const override { return m_Setting; }
    const DbValue& Value() const override {
        const std::string name = m_Setting.Column;
        return m_Row.count(name) != 0 ? Column(name) : Column(name + "1");
    }
    const DbValue& Column(const std::string& name) const override {
        auto it = m_Row.find(name);
        if (it == m_Row.end()) {
            static const DbValue null;
            return null;
        }
        return it->second;
    }
    std::string Caption(typCaptionRef ref) const override {
        static const std::map<std::string, std::string> words = {
            {"CmpPlace:0", "KZ unit"},    {"CmpPlace:2", "SF unit"},
            {"CmpPlace:3", "Slot"},       {"CmpPlace:4", "Amplifier"},
            {"CmpPlace:6", "Remote mic"}, {"CmpPlace:9", "Control input"},
            {"CmpPlace:10", "Output"},    {"CmpPlace:19", "(none)"},
            {"SavPFSet:60", "None"},      {"SavPFSet:66", "DS"},
            {"EmrSet:45", "min"},         {"EmrSet:46", "No time limit"},
            {"EmrSet:47", "(None)"},
        };
        const std::string key = std::string(ref.Table) + ":" + std::to_string(ref.Row);
        return words.count(key) != 0 ? words.at(key) : "?" + key;
    }
    std::string NameOf(const std::string& table, const std::vector<int64_t>& key,
                       bool& found) const override {
        static const std::map<std::pair<std::string, std::vector<int64_t>>, std::string> names = {
            {{"evmsg_tbl", {1, 3}}, "Fire alarm"},   {{"evmsg_tbl", {1, 4}}, ""},
            {{"evmsg_tbl", {2, 5}}, "Other unit's"}, {{"cout_tbl", {1, 0, 0, 2}}, "Siren"},
            {{"cout_tbl", {1, 2, 3, 1}}, ""},
        };
        auto it = names.find({table, key});
        found = it != names.end();
        return found ? it->second : "";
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
    throw RuntimeFault(kFaultItemNotFound, table + "." + column);
}

struct typShowCase {
    const char* Table;
    const char* Column;
    std::map<std::string, int64_t> Row;
    const char* Shown;
};

TEST(EmergencyViewsTest, EachComposedValueNamesTheRowsTheWindowMarks) {
    const typShowCase cases[] = {
        // Bit r - 1 of a one-byte factor is the window's row r.
        {"svfact_tbl", "RM", {{"RM", 5}}, "Remote mic 1, Remote mic 3"},
        {"svfact_tbl", "RM", {{"RM", 0}}, "(none)"},
        {"svfact_tbl", "SF", {{"SF", 0x81}}, "SF unit 1, SF unit 8"},
        {"svfact_tbl", "SAmp", {{"SAmp", 2}}, "SF unit 2"},
        // A run counts on through its columns, eight bits to each.
        {"svfact_tbl",
         "Amp",
         {{"Amp1", 1}, {"Amp2", 2}, {"Amp13", 128}},
         "Amplifier 1, Amplifier 10, Amplifier 104"},
        {"svfact_tbl", "ExtFaultCin", {{"ExtFaultCin3", 16}}, "Control input 21"},
        {"svfact_tbl",
         "CinFault",
         {{"CinFault3", 1}, {"CinFault16", 128}},
         "Control input 17, Control input 128"},
        // Two DC supplies to each SF unit.
        {"svfact_tbl", "DS", {{"DS1", 6}, {"DS2", 128}}, "DS1-2, DS2-1, DS8-2"},
        {"svfact_tbl", "DS", {}, "(none)"},
        // The output the pattern switches on, whichever of its four columns is shown.
        {"svfact_tbl",
         "TermNo",
         {{"KZId", 0}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 0}},
         "None"},
        {"svfact_tbl", "KZId", {{"KZId", 1}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 2}}, "Siren"},
        {"svfact_tbl",
         "SFId",
         {{"KZId", 1}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 5}},
         "KZ unit 1 / Output 5"},
        {"svfact_tbl",
         "SFSlotNo",
         {{"KZId", 1}, {"SFId", 2}, {"SFSlotNo", 3}, {"TermNo", 1}},
         "KZ unit 1 / SF unit 2 / Slot 3 / Output 1"},
        // EV messages of KZ unit 1, the only unit the emergency dialog opens for.
        {"emr_tbl", "Phase1_EVNo", {{"Phase1_EVNo", 0}}, "(None)"},
        {"emr_tbl", "Phase2_EVNo", {{"Phase2_EVNo", 3}}, "Fire alarm"},
        {"emr_tbl", "Phase3_EVNo", {{"Phase3_EVNo", 4}}, "4"},
        {"emrptn_tbl", "EVNo", {{"EVNo", 5}}, "5"},
        // Durations as the phase's duration list shows them.
        {"emr_tbl", "Phase1_Continue", {{"Phase1_Continue", 5}}, "5min"},
        {"emr_tbl", "Phase2_Continue", {{"Phase2_Continue", 0}}, "No time limit"},
    };
    for (const auto& c : cases) {
        const typSettingView& entry = fn_Entry(c.Table, c.Column);
        ASSERT_NE(entry.Show, nullptr) << c.Column;
        EXPECT_EQ(entry.Show(FakeShow(c.Table, entry, c.Row)), c.Shown)
            << c.Table << "." << c.Column;
    }
}

}  // namespace
