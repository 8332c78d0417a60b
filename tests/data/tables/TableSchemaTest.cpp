// Every table descriptor against the schema of a new project file: no member without a
// column and no column without a member, the file's column order, and a record that goes
// through the table's add and comes back through its select unchanged.
#include <algorithm>
#include <functional>

#include "TableCases.h"
#include "TableTest.h"

namespace {

class TableSchemaTest : public TableTest, public ::testing::WithParamInterface<typTableCase> {};

TEST_P(TableSchemaTest, DescriptorMatchesTheFileAndRoundTrips) {
    const typTableCase& c = GetParam();
    EXPECT_TRUE(c.Problems().empty()) << ::testing::PrintToString(c.Problems());

    std::vector<std::string> inFile;
    for (const auto& row : Query("name", "pragma_table_info('" + c.Table + "')", "", "cid")) {
        inFile.push_back(row[0]);
    }
    EXPECT_EQ(c.Columns(), inFile);

    for (const auto& parent : c.Parents) {
        parent();
    }
    c.RoundTrip();
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Reports());
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableSchemaTest, ::testing::ValuesIn(gfn_TableCases()),
                         [](const auto& param) { return param.param.Table; });

TEST(TableCasesTest, EveryProjectTableHasACase) {
    std::vector<std::string> covered;
    for (const auto& c : gfn_TableCases()) {
        covered.push_back(c.Table);
    }
    std::vector<std::string> tables;
    for (const auto& t : gfn_ProjectTables()) {
        tables.push_back(t.Name);
    }
    std::sort(covered.begin(), covered.end());
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(covered, tables);
}

}  // namespace
