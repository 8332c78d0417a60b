// The rules of a take over (settings/take/TakeRules.h) against the comparison's declaration of
// every column: a column the comparison reads and no rule names, or a rule for a column it does
// not read, fails here, so that no new column is taken (or refused) without a decision.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/compare/SettingViews.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRules.h"

TEST(TakeRulesTest, EveryComparedColumnHasExactlyOneRule) {
    std::set<std::pair<std::string, std::string>> compared;
    for (const typTableView& table : gfn_SettingViews()) {
        for (const typSettingView& column : table.Columns) {
            if (table.Reason == nullptr && column.Kind != typShowKind::NotCompared) {
                compared.emplace(table.Table, column.Column);
            }
        }
    }
    std::map<std::pair<std::string, std::string>, int> ruled;
    for (const typTakeRule& rule : gfn_TakeRules()) {
        ++ruled[{rule.Table, rule.Column}];
        // A Value column names the model that writes it; no other rule writes.
        EXPECT_EQ(rule.Rule == enmTakeRule::Value, rule.Writer != enmTakeWriter::None)
            << rule.Table << " " << rule.Column;
    }
    for (const auto& column : compared) {
        EXPECT_EQ(ruled[column], 1) << column.first << " " << column.second;
    }
    for (const auto& [column, count] : ruled) {
        EXPECT_TRUE(compared.contains(column))
            << "a rule for a column the comparison does not read: " << column.first << " "
            << column.second;
    }
}

TEST(TakeRulesTest, AColumnAsADifferenceNamesItFindsItsRule) {
    struct typCase {
        const char* Table;
        const char* Column;
        const char* Ruled;  // nullptr: no rule
    };
    const typCase cases[] = {
        {"kz_tbl", "InitVol11", "InitVol"},  // a run's column by its prefix
        {"amp_tbl", "EQBand3", "EQBand"},    // not the amplifier's EQ switch "EQ"
        {"amp_tbl", "EQ", "EQ"},
        {"amp_tbl", "EQBypass", "EQBypass"},
        {"system_tbl", "ImpIntv", "ImpIntv"},
        {"system_tbl", "ImpIntvX", nullptr},  // a prefix followed by more than a number
        {"kzeq_tbl", "Name", nullptr},        // a column of another table
    };
    for (const typCase& c : cases) {
        const typTakeRule* rule = gfn_TakeRuleOf(c.Table, c.Column);
        if (c.Ruled == nullptr) {
            EXPECT_EQ(rule, nullptr) << c.Table << " " << c.Column;
        } else {
            ASSERT_NE(rule, nullptr) << c.Table << " " << c.Column;
            EXPECT_STREQ(rule->Column, c.Ruled) << c.Table << " " << c.Column;
        }
    }
}

// A difference the list shows once for several columns of its row stands for all of them: the
// take gives each the other side's value; a map shown as one setting stands for its run's
// columns as the file spells them. Others stand for their own column alone.
TEST(TakeRulesTest, ADifferenceStandsForTheColumnsOfItsOneSetting) {
    struct typCase {
        const char* Table;
        const char* Column;
        std::set<std::string> Taken;
    };
    const typCase cases[] = {
        {"rmsw_tbl", "SFId", {"SFId", "SFSlotNo", "SSNo"}},  // a key's monitored zone
        {"cin_tbl", "Monitor_SFID", {"Monitor_SFID", "Monitor_SFSlotNo", "Monitor_SSNo"}},
        {"svfact_tbl", "TermNo", {"KZId", "SFId", "SFSlotNo", "TermNo"}},  // an output
        {"system_tbl", "ImpIntv", {"ImpIntv"}},
        {"kz_tbl", "InitVol3", {"InitVol3"}},  // a run's column alone
        // A map is one setting named by its run: every column of the run.
        {"music_tbl",
         "Zone",
         {"Zone1", "Zone2", "Zone3", "Zone4", "Zone5", "Zone6", "Zone7", "Zone8", "Zone9", "Zone10",
          "Zone11", "Zone12", "Zone13"}},
        {"volptn_tbl",
         "Amp",
         {"Amp1", "Amp2", "Amp3", "Amp4", "Amp5", "Amp6", "Amp7", "Amp8", "Amp9", "Amp10", "Amp11",
          "Amp12", "Amp13"}},
        {"svfact_tbl", "DS", {"DS1", "DS2"}},  // a set shown as one value: its whole run
    };
    for (const typCase& c : cases) {
        typSettingDiff diff;
        diff.Table = c.Table;
        diff.Column = c.Column;
        const std::vector<std::string> taken = gfn_TakenColumns(diff);
        EXPECT_EQ(std::set<std::string>(taken.begin(), taken.end()), c.Taken) << c.Column;
        if (c.Taken.contains(c.Column)) {
            EXPECT_EQ(taken.front(), c.Column);
        }
    }
}
