// What the relations of a project file do to its rows: the enforced ones cascade updates
// and deletes of unit and SF keys and refuse orphans quietly, the recorded ones do nothing.
#include "ProjectFileTest.h"
#include "data/project/CreateDb.h"

namespace {

using Row = std::vector<std::pair<std::string, long>>;

// Each test starts from a new project file with two units filled alike, so one can be changed
// while the other shows that nothing else was touched.
class ProjectCascadeTest : public ProjectFileTest {
  protected:
    // A fatal failure here, also one inside Add, keeps the test body from running, so no test
    // counts rows in a half-filled file.
    void SetUp() override {
        ProjectFileTest::SetUp();
        ASSERT_EQ(gfn_Newm_mdb(Folder.File("rows.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
                  kTrue);
        // Unit 1 must come first: AddUnit(2) also stores a cout_tbl row under KZ unit 1, which
        // would be an orphan if that unit were not there yet.
        AddUnit(1);
        AddUnit(2);
    }

    // The result of the insert is not enough, since an orphan is dropped while the insert still
    // returns kDbDone. Counting the row by its own fields proves that it was stored, and requires
    // that no other row matches the same fields.
    void Add(const std::string& table, const Row& row) {
        ASSERT_EQ(Insert(table, row), kDbDone) << table;
        ASSERT_EQ(Count(table, fn_Where(row)), 1) << table << " row not stored";
    }

    // Joins the fields into a condition: {{"KZId", 1}, {"EVNo", 0}} gives "KZId=1 AND EVNo=0". An
    // empty row gives an empty condition.
    static std::string fn_Where(const Row& row) {
        std::string w;
        for (const auto& [name, value] : row) {
            w += (w.empty() ? "" : " AND ") + name + "=" + std::to_string(value);
        }
        return w;
    }

    // KZ unit k with a row in every table below it; its SF unit has SFId k. The rows that
    // name a zone, an amplifier or an SF slot of the unit through recorded relations name
    // those of SF unit k as well.
    void AddUnit(long k) {
        // Rows go in from the top down: the unit before its slots, a slot before its RM, an RM
        // before its switches. A row added ahead of the one it hangs on by an enforced relation
        // would not be stored, and Add would fail.
        Add("kz_tbl", {{"KZId", k}});
        for (const char* t : {"kzslot_tbl", "kzeq_tbl", "evmsg_tbl"}) {
            // The three tables differ only in the name of their second key field. The names are
            // compared as std::string because == on two const char pointers would compare
            // addresses, not text.
            Add(t, {{"KZId", k},
                    {t == std::string("kzslot_tbl") ? "KZSlotNo"
                     : t == std::string("kzeq_tbl") ? "EQNo"
                                                    : "EVNo",
                     1}});
        }
        Add("sf_tbl", {{"SFId", k}, {"KZId", k}});
        Add("cout_tbl", {{"KZId", k}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 1}});
        // The Monitor fields name a slot of SF unit k that is added only further down. This works
        // because that relation is recorded and not enforced; volptn_tbl and rmsw_tbl rely on the
        // same.
        Add("cin_tbl", {{"KZId", k},
                        {"SFId", 0},
                        {"SFSlotNo", 0},
                        {"TermNo", 1},
                        {"Monitor_SFID", k},
                        {"Monitor_SFSlotNo", 1},
                        {"Monitor_SSNo", 1}});
        Add("baseptn_tbl", {{"KZId", k}, {"BasePtnID", 1}});
        Add("intptn_tbl", {{"KZId", k}, {"IntPtnID", 1}, {"KZSlotNo", 1}});
        Add("volptn_tbl", {{"KZId", k}, {"VolPtnID", 1}, {"SFId", k}, {"SFSlotNo", 1}});
        Add("outptn_tbl", {{"KZId", k}, {"CoutPtnID", 1}});
        Add("evptn_tbl", {{"KZId", k}, {"EVPtnID", 1}, {"EVNo", 1}});
        Add("dayprogram_tbl", {{"KZId", k}, {"DayProgramID", 1}});
        Add("timerevent_tbl", {{"KZId", k}, {"DayProgramID", 1}, {"Id", 1}, {"BasePtnID", 1}});
        Add("weekprogram_tbl", {{"KZId", k}, {"Id", 1}, {"DayProgramID", 1}});
        Add("holidayprogram_tbl", {{"KZId", k}, {"Id", 1}, {"DayProgramID", 1}});
        Add("rm_tbl", {{"KZId", k}, {"KZSlotNo", 1}, {"RMNo", 1}});
        Add("music_tbl", {{"KZId", k}, {"KZSlotNo", 1}});
        Add("rmsw_tbl", {{"KZId", k},
                         {"KZSlotNo", 1},
                         {"RMNo", 1},
                         {"SWNo", 1},
                         {"SFId", k},
                         {"SFSlotNo", 1},
                         {"SSNo", 1}});
        Add("pri_tbl", {{"KZId", k}, {"KZSlotNo", 1}, {"RMNo", 1}, {"EVNo", 0}});
        Add("basezone_tbl", {{"KZId", k}, {"BasePtnID", 1}, {"KZSlotNo", 1}});
        Add("sfslot_tbl", {{"SFId", k}, {"SFSlotNo", 1}});
        // Slot 2 is needed for the watari_tbl row and the module's terminal, while slot 1 carries
        // the amplifier and the SS. It also gives sfslot_tbl two rows per SF unit, so tests that
        // cover all SF tables ask for at least one row.
        Add("sfslot_tbl", {{"SFId", k}, {"SFSlotNo", 2}});
        Add("amp_tbl", {{"SFId", k}, {"SFSlotNo", 1}});
        Add("ss_tbl", {{"SFId", k}, {"SFSlotNo", 1}});
        Add("zone_tbl", {{"SFId", k}, {"SFSlotNo", 1}, {"SSNo", 1}});
        Add("watari_tbl", {{"SFId", k}, {"SFSlotNo", 2}});
        // Outputs and inputs of SF modules carry KZ unit 1 whichever unit holds the module.
        Add("cout_tbl", {{"KZId", 1}, {"SFId", k}, {"SFSlotNo", 2}, {"TermNo", 1}});
    }
};

// The tables keyed by the KZ unit, and whether the unit's rows follow the unit through
// enforced relations (directly or through a chain of them).
struct UnitTable {
    const char* Table;
    // False means that the table's relations are only recorded: its rows keep the old KZId when
    // the unit is deleted or renumbered.
    bool Follows;
};

// AddUnit stores exactly one row per unit in each of these tables, which lets the tests expect 1
// or 0. The terminal tables are left out and checked by hand, since cout_tbl has several rows
// under unit 1.
const UnitTable kUnitTables[] = {
    {"kzslot_tbl", true},         {"kzeq_tbl", true},
    {"evmsg_tbl", true},          {"sf_tbl", true},
    {"baseptn_tbl", true},        {"intptn_tbl", true},
    {"volptn_tbl", true},         {"outptn_tbl", true},
    {"evptn_tbl", true},          {"dayprogram_tbl", true},
    {"timerevent_tbl", true},     {"weekprogram_tbl", true},
    {"holidayprogram_tbl", true}, {"rm_tbl", true},
    {"music_tbl", true},          {"rmsw_tbl", true},
    {"pri_tbl", false},           {"basezone_tbl", false},
};

// The tables keyed by the SF unit below it, with the same question.
const UnitTable kSfTables[] = {
    {"sfslot_tbl", true}, {"amp_tbl", true},    {"ss_tbl", true},
    {"zone_tbl", true},   {"watari_tbl", true},
};

}  // namespace

// The SF tables hold no KZId; their rows go because the unit takes its sf_tbl row with it, and
// that row takes everything below it.
TEST_F(ProjectCascadeTest, DeletingAUnitDeletesWhatHangsOnItThroughEnforcedRelationsOnly) {
    ASSERT_EQ(g_ProjectDb.DeleteDB("kz_tbl", "KZId=1"), kDbDone);

    for (const auto& t : kUnitTables) {
        EXPECT_EQ(Count(t.Table, "KZId=1"), t.Follows ? 0 : 1) << t.Table;
        EXPECT_EQ(Count(t.Table, "KZId=2"), 1) << t.Table;
    }
    for (const auto& t : kSfTables) {
        EXPECT_EQ(Count(t.Table, "SFId=1"), 0) << t.Table;
        EXPECT_GE(Count(t.Table, "SFId=2"), 1) << t.Table;
    }
    // The unit's own terminals go with it; terminals of SF modules carry unit 1 and go too,
    // while the inputs of unit 2 stay.
    EXPECT_EQ(Count("cout_tbl", "KZId=1"), 0);
    EXPECT_EQ(Count("cin_tbl", "KZId=1"), 0);
    EXPECT_EQ(Count("cin_tbl", "KZId=2"), 1);
}

// The number 5 is free, so rows found under it can only be those that followed unit 2, and rows
// still under 2 those that did not.
TEST_F(ProjectCascadeTest, RenumberingAUnitFollowsTheEnforcedRelationsOnly) {
    ASSERT_EQ(g_ProjectDb.UpdateDB("kz_tbl", "KZId=5", "KZId=2"), kDbDone);

    for (const auto& t : kUnitTables) {
        EXPECT_EQ(Count(t.Table, "KZId=5"), t.Follows ? 1 : 0) << t.Table;
        EXPECT_EQ(Count(t.Table, "KZId=2"), t.Follows ? 0 : 1) << t.Table;
    }
    // Only the reference to the KZ unit changes; the SF unit keeps its own number 2.
    EXPECT_EQ(Count("sf_tbl", "SFId=2 AND KZId=5"), 1);
    EXPECT_EQ(Count("cin_tbl", "KZId=5 AND TermNo=1"), 1);
}

TEST_F(ProjectCascadeTest, RenumberingAnSfUnitFollowsTheEnforcedRelationsOnly) {
    ASSERT_EQ(g_ProjectDb.UpdateDB("sf_tbl", "SFId=7", "SFId=1"), kDbDone);

    for (const auto& t : kSfTables) {
        EXPECT_EQ(Count(t.Table, "SFId=1"), 0) << t.Table;
        EXPECT_GE(Count(t.Table, "SFId=7"), 1) << t.Table;
    }
    // Amplifier, zone and slot references through recorded relations keep the old number.
    EXPECT_EQ(Count("volptn_tbl", "SFId=1"), 1);
    EXPECT_EQ(Count("rmsw_tbl", "SFId=1"), 1);
    EXPECT_EQ(Count("cin_tbl", "Monitor_SFID=1"), 1);
    // This is the terminal of the SF module: its SFId is not tied to sf_tbl by an enforced
    // relation, so it still says 1 after the unit became 7.
    EXPECT_EQ(Count("cout_tbl", "SFId=1"), 1);
}

// The cascade runs downwards only: the zone below the SS goes, while both slots above it stay,
// which is why sfslot_tbl still counts 2.
TEST_F(ProjectCascadeTest, DeletingAnSsDeletesItsZonesButNotTheRowsThatNameThem) {
    ASSERT_EQ(g_ProjectDb.DeleteDB("ss_tbl", "SFId=1 AND SFSlotNo=1"), kDbDone);

    EXPECT_EQ(Count("zone_tbl", "SFId=1"), 0);
    EXPECT_EQ(Count("zone_tbl", "SFId=2"), 1);
    EXPECT_EQ(Count("rmsw_tbl", "SFId=1 AND SFSlotNo=1 AND SSNo=1"), 1);
    EXPECT_EQ(Count("cin_tbl", "Monitor_SFID=1"), 1);
    EXPECT_EQ(Count("sfslot_tbl", "SFId=1"), 2);
}

// The referring rows hang on KZ unit 1, which stays, and merely name the deleted rows, so they are
// left pointing at a pattern, program or music row that is gone.
TEST_F(ProjectCascadeTest, DeletingAPatternOrProgramChangesNoReferringRow) {
    ASSERT_EQ(g_ProjectDb.DeleteDB("baseptn_tbl", "KZId=1"), kDbDone);
    ASSERT_EQ(g_ProjectDb.DeleteDB("dayprogram_tbl", "KZId=1"), kDbDone);
    ASSERT_EQ(g_ProjectDb.DeleteDB("music_tbl", "KZId=1"), kDbDone);

    EXPECT_EQ(Count("basezone_tbl", "KZId=1"), 1);
    EXPECT_EQ(Count("timerevent_tbl", "KZId=1 AND BasePtnID=1"), 1);
    EXPECT_EQ(Count("weekprogram_tbl", "KZId=1 AND DayProgramID=1"), 1);
    EXPECT_EQ(Count("intptn_tbl", "KZId=1 AND KZSlotNo=1"), 1);
}

TEST_F(ProjectCascadeTest, AnOrphanOfAnEnforcedRelationIsNotStoredAndTheInsertSucceeds) {
    // Several rows have part of their parent chain: the rm_tbl row names an existing unit but a
    // missing slot 5, and the zone_tbl row an existing slot 2 that has no SS. The nearest parent
    // has to exist, not just the unit.
    const std::pair<const char*, Row> orphans[] = {
        {"kzslot_tbl", {{"KZId", 9}, {"KZSlotNo", 1}}},
        {"evmsg_tbl", {{"KZId", 9}, {"EVNo", 1}}},
        {"rm_tbl", {{"KZId", 1}, {"KZSlotNo", 5}, {"RMNo", 1}}},
        {"rmsw_tbl", {{"KZId", 1}, {"KZSlotNo", 1}, {"RMNo", 9}, {"SWNo", 1}}},
        {"sfslot_tbl", {{"SFId", 9}, {"SFSlotNo", 1}}},
        {"zone_tbl", {{"SFId", 1}, {"SFSlotNo", 2}, {"SSNo", 1}}},
        {"cin_tbl", {{"KZId", 9}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 2}}},
    };
    for (const auto& [table, row] : orphans) {
        // The whole table is counted before and after, because the insert reports success either
        // way and only the unchanged count shows the refusal.
        const int before = Count(table, "");
        EXPECT_EQ(Insert(table, row), kDbDone) << table;
        EXPECT_EQ(Count(table, ""), before) << table;
    }
}

// Where a table also has enforced relations, the row satisfies them: the rmsw_tbl row uses RM 1 of
// unit 2, which exists, and only its SvFactID 7 and EVNo 16 name nothing. SWNo 2 and TermNo 3
// avoid the keys AddUnit has used.
TEST_F(ProjectCascadeTest, ARowOfARecordedRelationIsStoredWithoutItsPrimaryRow) {
    const std::pair<const char*, Row> rows[] = {
        {"pri_tbl", {{"KZId", 9}, {"KZSlotNo", 9}, {"RMNo", 9}, {"EVNo", 0}}},
        {"basezone_tbl", {{"KZId", 9}, {"BasePtnID", 99}, {"KZSlotNo", 1}}},
        {"cin_tbl",
         {{"KZId", 2},
          {"SFId", 0},
          {"SFSlotNo", 0},
          {"TermNo", 3},
          {"BasePtnID", 99},
          {"EmrPtnID", 150}}},
        {"rmsw_tbl",
         {{"KZId", 2}, {"KZSlotNo", 1}, {"RMNo", 1}, {"SWNo", 2}, {"SvFactID", 7}, {"EVNo", 16}}},
        {"emr_tbl", {{"Id", 1}, {"Phase1_EVNo", 16}}},
    };
    for (const auto& [table, row] : rows) {
        EXPECT_EQ(Insert(table, row), kDbDone) << table;
        // Matching on every field given shows that the dangling numbers were kept as written, not
        // cleared.
        EXPECT_EQ(Count(table, fn_Where(row)), 1) << table;
    }
}
