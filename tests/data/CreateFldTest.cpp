// The program-wide field-definition list.
#include "ProjectFileTest.h"
#include "data/project/CreateFld.h"

// Checks how definitions are stored through a caller-held index into shared global lists of names,
// types and sizes, and how CreateField then reads them. Each accepted call writes one slot and
// advances the index; a refused call only reports.
TEST_F(ProjectFileTest, FieldDefinitionsFillTheListInOrderForCreateField) {
    int16_t count = 0;
    gsb_SetCreateFld("Five", kFldLong, 0, count);
    gsb_SetCreateFld("Four", kFldLong, 0, count);
    gsb_SetCreateFld("Three", kFldLong, 0, count);
    gsb_SetCreateFld("Two", kFldLong, 0, count);
    gsb_SetCreateFld("One", kFldLong, 0, count);
    // Restarting at 0 overwrites slots 0 to 2 only, so slots 3 and 4 still hold "Two" and "One".
    count = 0;
    gsb_SetCreateFld("Id", kFldLong, 0, count);
    gsb_SetCreateFld("Name", kFldText, 60, count);
    gsb_SetCreateFld("Flag", kFldByte, 0, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(g_CreateFldName[3], "Two");  // left from the longer sequence

    ASSERT_EQ(g_MasterDb.CloseDB(), kTrue);  // the list's user: a scratch table of a file
    ASSERT_EQ(g_ProjectDb.CreateDB(Folder.File("scratch.md2"), "", ""), kTrue);
    ASSERT_EQ(g_ProjectDb.CreateTable("Scratch"), kTrue);
    // The count of 3 keeps the stale slots from becoming columns.
    ASSERT_EQ(g_ProjectDb.CreateField("Scratch", g_CreateFldName, g_CreateFldType, g_CreateFldSize,
                                      count),
              kTrue);
    // Closed first because an open database holds its file exclusively.
    g_ProjectDb.CloseDB();
    EXPECT_EQ(gfn_QueryRaw(Folder.File("scratch.md2"),
                           "SELECT name, type FROM pragma_table_info('Scratch') ORDER BY cid"),
              (std::vector<std::vector<std::string>>{
                  {"Id", "LONG"}, {"Name", "TEXT(60)"}, {"Flag", "BYTE"}}));
}

TEST_F(ProjectFileTest, AFieldDefinitionOutsideTheListIsReportedAndStoresNothing) {
    const std::string report = "102:gsb_SetCreateFld:(9) Subscript out of range";
    // The last valid index, as the list has 301 slots, 0 to 300.
    int16_t index = 300;
    gsb_SetCreateFld("Last", kFldByte, 0, index);
    EXPECT_EQ(index, 301);
    EXPECT_EQ(g_CreateFldName[300], "Last");
    EXPECT_TRUE(Presenter.Boxes.empty());

    // The index is now 301, one past the end, and must not advance.
    gsb_SetCreateFld("Beyond", kFldByte, 0, index);
    EXPECT_EQ(index, 301);
    index = -1;
    gsb_SetCreateFld("Before", kFldByte, 0, index);
    EXPECT_EQ(index, -1);

    EXPECT_EQ(Shown(), (std::vector<std::string>{report, report}));
    EXPECT_EQ(g_CreateFldName.size(), 301U);
}
