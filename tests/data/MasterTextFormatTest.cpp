/*
 * Checks the text form of the master tables: gfn_ParseMasterTable turns tab-separated text into a
 * typMasterTable, and gsb_WriteMasterDb puts such tables into a database file. Most tests parse
 * short texts in memory and compare cells, which hold text or a null even in an INTEGER column, or
 * expect a MasterFormatError. The last one goes from text to file and back through clsDataBase,
 * then builds over the file it made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MasterTextFormat.h"
#include "data/db/DbGlobals.h"
#include "support/TempFolder.h"

namespace {

const std::string kHeader = "Id:INTEGER\tText:TEXT\n";

typMasterTable Parse(const std::string& body) {
    return gfn_ParseMasterTable("T", kHeader + body, "T.tsv");
}

// A cell of \N alone is a null, while an empty cell is an empty text; with its backslash doubled,
// \N is ordinary text. The escape \# gives a # that cannot be taken for the start of a comment
// line.
TEST(MasterTextFormat, DecodesEscapesNullsAndEmptyTexts) {
    struct Case {
        std::string Cell;
        typMasterCell Expected;
    };
    const std::vector<Case> cases = {
        {"plain text", "plain text"},
        {"", ""},
        {"\\N", std::nullopt},
        {"a\\tb", "a\tb"},
        {"line\\nbreak\\r", "line\nbreak\r"},
        {"back\\\\slash\\\\N", "back\\slash\\N"},
        {"\\#1 hash", "#1 hash"},
        {"**//\xE3\x81\x82", "**//\xE3\x81\x82"},
    };
    for (const auto& c : cases) {
        auto table = Parse("1\t" + c.Cell + "\n");
        ASSERT_EQ(table.Rows.size(), 1U) << c.Cell;
        EXPECT_EQ(table.Rows[0][1], c.Expected) << c.Cell;
    }
}

TEST(MasterTextFormat, KeepsRowOrderAndSkipsCommentsAndByteOrderMark) {
    // The byte order mark has to go before the first # is looked for, or that line would be taken
    // for the header; a \r left on the real header would likewise spoil its type.
    auto table = gfn_ParseMasterTable(
        "Caps", "\xEF\xBB\xBF# about the table\r\nName_Eng:TEXT\r\nB\r\n# between\n\nA\n", "x");
    EXPECT_EQ(table.Name, "Caps");
    ASSERT_EQ(table.Columns.size(), 1U);
    EXPECT_EQ(table.Columns[0].Name, "Name_Eng");
    ASSERT_EQ(table.Rows.size(), 3U);
    EXPECT_EQ(table.Rows[0][0], "B");
    EXPECT_EQ(table.Rows[1][0], "") << "an empty line is a row of one empty text";
    EXPECT_EQ(table.Rows[2][0], "A");
}

TEST(MasterTextFormat, IntegersAreWholeNumbersOrNull) {
    auto table = Parse("-12\ta\n\\N\tb\n007\tc\n");
    EXPECT_EQ(table.Rows[0][0], "-12");
    EXPECT_EQ(table.Rows[1][0], std::nullopt);
    // An integer cell is kept as text in plain form, so leading zeros are gone.
    EXPECT_EQ(table.Rows[2][0], "7");
}

TEST(MasterTextFormat, FaultsNameTheFileAndLine) {
    struct Case {
        std::string Content;
        std::string Expected;
    };
    // The long run of nines exceeds the 64-bit range, and the bytes C0 AF are an overlong form of
    // the slash, which UTF-8 forbids.
    const std::vector<Case> cases = {
        {kHeader + "1\ta\n2\n", "T.tsv:3: the row has 1 cells, the table has 2 columns"},
        {kHeader + "1\ta\tb\n", "T.tsv:2: the row has 3 cells"},
        {kHeader + "x\ta\n", "T.tsv:2: column Id needs a whole number"},
        {kHeader + "1.5\ta\n", "needs a whole number"},
        {kHeader + "\ta\n", "needs a whole number"},
        {kHeader + "99999999999999999999\ta\n", "needs a whole number"},
        {kHeader + "1\ta\\qb\n", "T.tsv:2: unknown escape \\q"},
        {kHeader + "1\tab\\\n", "lone backslash"},
        {kHeader + "1\ta\xFF\n", "T.tsv:2: the text is not UTF-8"},
        {kHeader + "1\t\xC0\xAF\n", "not UTF-8"},
        {"Id\n", "T.tsv:1: column \"Id\" has no type"},
        {"Id:LONG\n", "unknown type \"LONG\""},
        {"Id:TEXT\tId:TEXT\n", "column Id appears twice"},
        {"1d:TEXT\n", "is not a column name"},
        {"# only a comment\n", "has no header line"},
        {"", "has no header line"},
    };
    for (const auto& c : cases) {
        try {
            gfn_ParseMasterTable("T", c.Content, "T.tsv");
            ADD_FAILURE() << "accepted: " << c.Content;
        } catch (const MasterFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Expected), std::string::npos)
                << e.what() << " for: " << c.Content;
        }
    }
    // The table name is checked as well: the content here is a valid header.
    EXPECT_THROW(gfn_ParseMasterTable("bad-name", kHeader, "x"), MasterFormatError);
}

TEST(MasterTextFormat, WrittenFileOpensThroughTheDatabaseClassWithEveryValueIntact) {
    TempFolder folder;
    const std::string path = folder.File("Teron.mdb");
    // The Ids run 2, 1, 3, so the unsorted reads below also show that rows come back in the order
    // of the text.
    auto table = Parse("2\tsecond\\tcell\\nline\n1\t\\N\n3\t\n");
    gsb_WriteMasterDb(path, {table, gfn_ParseMasterTable("Other", "A:TEXT\n", "o")});

    clsDataBase db;
    ASSERT_EQ(db.OpenDB(path), kTrue);
    std::unique_ptr<clsRecordSet> rs;
    ASSERT_EQ(db.SelectDB(rs, "Id,Text", "T", "", "", ""), 0);
    EXPECT_EQ(rs->Fields(0).AsLong(), 2);
    EXPECT_EQ(rs->Fields(1).AsText(), "second\tcell\nline");
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(0).AsLong(), 1);
    EXPECT_TRUE(rs->Fields(1).IsNull());
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields(1).IsText());
    EXPECT_EQ(rs->Fields(1).AsText(), "");
    // SelectDB gives -1 for a table without rows; a table that does not exist gives -2, as after
    // the rebuild below.
    EXPECT_EQ(db.SelectDB(rs, "A", "Other", "", "", ""), -1);
    // Texts compare and sort regardless of letter case.
    ASSERT_EQ(db.SelectDB(rs, "Id", "T", "", "Text='SECOND\tCELL\nLINE'", ""), 0);
    EXPECT_EQ(rs->Fields(0).AsLong(), 2);
    ASSERT_EQ(db.SelectDB(rs, "Id", "T", "", "Text IS NOT NULL", "Text DESC"), 0);
    EXPECT_EQ(rs->Fields(0).AsLong(), 2);
    ASSERT_EQ(db.SelectDB(rs, "application_id", "pragma_application_id", "", "", ""), 0);
    EXPECT_EQ(rs->Fields(0).AsLong(), 0x5445524E);
    db.CloseDB();

    // A rebuild replaces the whole file; a failed one leaves the old file and no leftovers.
    gsb_WriteMasterDb(path, {gfn_ParseMasterTable("Other", "A:TEXT\nnew\n", "o")});
    ASSERT_EQ(db.OpenDB(path), kTrue);
    EXPECT_EQ(db.SelectDB(rs, "Id", "T", "", "", ""), -2);
    EXPECT_EQ(db.SelectDB(rs, "A", "Other", "", "", ""), 0);
    db.CloseDB();
    // Two tables of the same name make the build fail; the file under path still holds Other with
    // its row, as the 0 at the end shows.
    EXPECT_ANY_THROW(gsb_WriteMasterDb(path, {table, table}));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    ASSERT_EQ(db.OpenDB(path), kTrue);
    EXPECT_EQ(db.SelectDB(rs, "A", "Other", "", "", ""), 0);
}

}  // namespace
