// The engine under the table functions: written forms, conditions, a descriptor that does
// not match its table, and the frames' handling of a failure inside a writer.
#include "TableTest.h"
#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"
#include "platform/RuntimeFault.h"

namespace {

// A record with one number, enough to try a column binding without a descriptor or a table.
struct typProbeNumber {
    int32_t Number = 0;
};

TEST(TableEngineTest, BoundForms) {
    typProbeNumber probe{-6};
    // The target starts as a text, so the check below shows that Put replaces the kind of the
    // value as well as its content.
    DbValue put = DbValue::Text("old");
    Col("Number", &typProbeNumber::Number).Put(probe, enmWriteForm::Number, put);
    EXPECT_TRUE(put.SameAs(DbValue::Long(-6)));
    // An empty text is bound as Null in the QuotedText form but stays an empty text in the
    // KeptText form. Choosing the wrong form for a column therefore changes what IS NULL finds in
    // the file.
    EXPECT_TRUE(gfn_BindText("", enmWriteForm::QuotedText).IsNull());
    EXPECT_FALSE(gfn_BindText("", enmWriteForm::KeptText).IsNull());
    EXPECT_EQ(gfn_BindText("", enmWriteForm::KeptText).AsText(), "");
    // Apostrophes are not doubled, because the text is bound as a value and not written into the
    // SQL.
    EXPECT_EQ(gfn_BindText("A'B''", enmWriteForm::QuotedText).AsText(), "A'B''");
    EXPECT_EQ(gfn_BindText("0930", enmWriteForm::KeptText).AsText(), "0930");
}

TEST(TableEngineTest, Conditions) {
    struct Case {
        std::string Got, Want;
    };
    // A cascade stops at the first key that is 0: with KZId 2, KZSlotNo 0 and RMNo 4 only KZId=2
    // remains, while -1 counts as a value. gfn_KeyTerms keeps zeros. The last argument of
    // gfn_RangeTerm is a count, not an end: 1 with 8 ends at 1+8-1=8, and a count of 1 or -5 gives
    // a plain equality.
    const Case cases[] = {
        {gfn_KeyCascade({{"KZId", 0}, {"KZSlotNo", 3}}), ""},
        {gfn_KeyCascade({{"KZId", 2}, {"KZSlotNo", 0}, {"RMNo", 4}}), "KZId=2"},
        {gfn_KeyCascade({{"KZId", 2}, {"KZSlotNo", -1}}), "KZId=2 AND KZSlotNo=-1"},
        {gfn_KeyCascade({{"KZId", 3}, {"CoutPtnID", 7}}, " and "), "KZId=3 and CoutPtnID=7"},
        {gfn_KeyTerms({{"SFId", 0}, {"SFSlotNo", 0}}), "SFId=0 AND SFSlotNo=0"},
        {gfn_RangeTerm("SFId", 3, 1), "SFId=3"},
        {gfn_RangeTerm("SFId", 3, -5), "SFId=3"},
        {gfn_RangeTerm("SFId", 1, 8), "SFId>=1 AND SFId<=8"},
        {gfn_RangeTerm("SFId", 2147483646, 2), "SFId>=2147483646 AND SFId<=2147483647"},
        {gfn_JoinTerms({"", "a=1", "", "b=2"}), "a=1 AND b=2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Got, c.Want);
    }
    // The end would be 2147483647+2-1, one more than int32_t holds; the term must fail rather than
    // wrap to a negative bound.
    EXPECT_THROW(gfn_RangeTerm("SFId", 2147483647, 2), RuntimeFault);
}

// The members are bound to different columns from test to test, so their names need not match: in
// watari_tbl KZId serves as SFId and Extra as SFSlotNo.
struct typProbe {
    int32_t KZId = 0;
    std::string Name;
    int32_t Extra = 0;
};

TEST(TableEngineTest, ADescriptorNamesItsMismatchesWithTheSchema) {
    const clsTableDesc<typProbe> desc("kzeq_tbl", Col("KZId", &typProbe::KZId),
                                      Col("EQNam", &typProbe::Name));
    std::vector<std::string> problems = desc.Problems();
    // The messages are searched for, so their order is free.
    EXPECT_NE(std::find(problems.begin(), problems.end(), "kzeq_tbl.EQNam is no column"),
              problems.end());
    EXPECT_NE(std::find(problems.begin(), problems.end(), "kzeq_tbl.EQNo has no member"),
              problems.end());
    // The count is exact, so a change to the columns of kzeq_tbl has to be followed here.
    EXPECT_EQ(problems.size(), 12U);
}

TEST(TableEngineTest, ColumnsFollowTheFileAndKeysComeFromItsIndex) {
    const clsTableDesc<typProbe> desc("watari_tbl", Col("Name", &typProbe::Name),
                                      Col("SFSlotNo", &typProbe::Extra),
                                      Col("SFId", &typProbe::KZId));
    // The initialisers follow the struct, not the descriptor: SFId 4, Name W', SFSlotNo 2.
    typProbe p{4, "W'", 2};
    EXPECT_TRUE(desc.Problems().empty());
    auto texts = [](const std::vector<DbValue>& values) {
        std::vector<std::string> out;
        for (const auto& v : values) {
            out.push_back(v.AsText());
        }
        return out;
    };
    // The descriptor was given Name first, yet the values come out as 4, 2, W', the column order
    // of the file.
    const typSqlShape values = desc.Values(p);
    EXPECT_EQ(values.Text, "(?,?,?)");
    EXPECT_EQ(texts(values.Values), (std::vector<std::string>{"4", "2", "W'"}));
    // The key columns are left out of the SET list, so only Name remains.
    const typSqlShape set = desc.SetList(p);
    EXPECT_EQ(set.Text, "Name=?");
    EXPECT_EQ(texts(set.Values), (std::vector<std::string>{"W'"}));
    const typSqlShape key = desc.KeyCondition(p);
    EXPECT_EQ(key.Text, "SFId=? AND SFSlotNo=?");
    EXPECT_EQ(texts(key.Values), (std::vector<std::string>{"4", "2"}));
}

// A row is read from a query's columns by name, whatever their order and letter case: each
// field from the first column of its name; a field without a column fails the read.
TEST(TableEngineTest, AReadTakesEachFieldFromTheFirstColumnOfItsName) {
    const clsTableDesc<typProbe> desc("watari_tbl", Col("Name", &typProbe::Name),
                                      Col("SFSlotNo", &typProbe::Extra),
                                      Col("SFId", &typProbe::KZId));
    // Two columns match SFSlotNo when case is ignored; the first holds 2 and the second 9, so
    // Extra must become 2.
    const clsRecordSet rs(
        {"NAME", "sfslotno", "SFSlotNo", "SfId"},
        {{DbValue::Text("W"), DbValue::Long(2), DbValue::Long(9), DbValue::Long(4)}});
    typProbe p;
    desc.ReadRow(rs, p);
    EXPECT_EQ(p.Name, "W");
    EXPECT_EQ(p.Extra, 2);
    EXPECT_EQ(p.KZId, 4);
    // SFSlotNo is absent here, so the read must throw rather than leave Extra at its former value
    // unnoticed.
    const clsRecordSet partial({"SFId", "Name"}, {{DbValue::Long(1), DbValue::Text("X")}});
    EXPECT_THROW(desc.ReadRow(partial, p), RuntimeFault);
}

class TableFrameTest : public TableTest {};

TEST_F(TableFrameTest, AFailureInsideAWriterIsReportedAndNeverGivesSuccess) {
    // Name is the one column outside the key, so both the insert values and the SET list call its
    // Put and meet the fault.
    auto name = Col("Name", &typProbe::Name);
    name.Put = [](const typProbe&, enmWriteForm, DbValue&) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    };
    const clsTableDesc<typProbe> desc("watari_tbl", Col("SFId", &typProbe::KZId),
                                      Col("SFSlotNo", &typProbe::Extra), name);
    const typProbe p{1, "x", 1};
    EXPECT_EQ(gfn_AddRow("gfn_ProbeAddRs", desc, p), -2);
    EXPECT_EQ(gfn_UpdateRow("gfn_ProbeUpDateRs", desc, p), -2);
    // Exactly two reports are allowed, in call order. Reading them here also marks the boxes as
    // seen.
    EXPECT_THAT(Reports(), testing::ElementsAre(
                               testing::AllOf(testing::StartsWith("Failure in gfn_ProbeAddRs."),
                                              testing::HasSubstr("(6)")),
                               testing::StartsWith("Failure in gfn_ProbeUpDateRs.")));
}

TEST_F(TableFrameTest, AGroupThatIsNotCommittedLeavesNothing) {
    {
        // The inner block ends the group: its destructor has to run before the count, which would
        // otherwise see the uncommitted row on the same connection.
        clsTableTrans trans;
        ASSERT_TRUE(trans.Begun());
        AddKz(1);
    }
    EXPECT_EQ(Count("kz_tbl"), 0);
    {
        // A second group can begin only if the first was closed. The final count of 1 is the row
        // of KZ 2 alone.
        clsTableTrans trans;
        AddKz(2);
        EXPECT_TRUE(trans.Commit());
    }
    EXPECT_EQ(Count("kz_tbl"), 1);
}

}  // namespace
