// Every table descriptor against the schema of a new project file: no member without a
// column and no column without a member, the file's column order, and a record that goes
// through the table's add and comes back through its select unchanged.
#include <algorithm>
#include <functional>

#include "TableCases.h"
#include "TableTest.h"
#include "support/LeftEmptyColumns.h"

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

// The table's own add leaves a blank text empty exactly where the program stores one so, and
// every other column holding a value (LeftEmptyColumns.h). The system row's MakeDate is a text
// of fixed width, which its record pads with blanks: this add never leaves it empty, though a
// file may (the list says what the program accepts there).
TEST_P(TableSchemaTest, ABlankTextIsEmptyExactlyWhereTheProgramLeavesOne) {
    const typTableCase& c = GetParam();
    for (const auto& parent : c.Parents) {
        parent();
    }
    c.BlankAdd();
    std::vector<std::string> empty;
    std::vector<std::string> expected;
    for (const auto& column : c.Columns()) {
        const std::string name = c.Table + "." + column;
        if (Count(c.Table, "\"" + column + "\" IS NULL") != 0) {
            empty.push_back(name);
        }
        if (gfn_LeftEmptyColumns().count(name) != 0 && name != "system_tbl.MakeDate") {
            expected.push_back(name);
        }
    }
    EXPECT_EQ(empty, expected);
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
