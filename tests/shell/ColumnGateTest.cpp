// Every column of every project table as a file made elsewhere may hold it: empty (NULL) in
// every row, a number with a fraction, or declared with a type of its own; every table with a
// field, rule or default of its own. The open check accepts an empty column only where the
// program stores one (the list of LeftEmptyColumns.h, kept apart from the declaration the
// check follows), and refuses every other, naming the table and the field, also in a file
// whose SF control lines wait under KZ unit 2 to be moved; the rest is refused by name. What every
// reader and window makes of the empty cells the check accepts is tried on a file holding all
// of them at once (WindowFitJourneyTest).
#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "EveryTableSample.h"
#include "SampleProject.h"
#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "support/LeftEmptyColumns.h"
#include "support/MasterFixture.h"

namespace {

// The project the cases start from: made as a user makes one, with rows in every table.
class ColumnGateTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Sample = gfn_EveryTableSample(Folder.File("sample.md2"));
        Lines = Folder.File("lines.md2");
        std::filesystem::copy_file(Sample, Lines);
        gsb_ExecRaw(Lines, gfn_SfLinesUnderKzTwoSql());
    }

    // The verdict on a copy of the file at from, its schema first changed by schemaSql (each
    // statement through a connection of its own, so that the next one reads the new schema).
    typProjectFileVerdict VerdictAfter(const std::string& from, const std::string& sql,
                                       const std::string& schemaSql = "") {
        const std::string copy = Folder.File("case.md2");
        std::filesystem::copy_file(from, copy, std::filesystem::copy_options::overwrite_existing);
        if (!schemaSql.empty()) {
            gsb_ExecRaw(copy, schemaSql);
        }
        gsb_ExecRaw(copy, sql);
        return gfn_ExamineProjectFile(copy);
    }

    std::string Sample;
    std::string Lines;
};

bool fn_IsKey(const typTableDef& t, const typFieldDef& f) {
    return std::find(t.Keys.begin(), t.Keys.end(), f.Name) != t.Keys.end();
}

// SQL that takes NOT NULL off the declaration of a key field, as a file made elsewhere may
// lack it; "" for any other field.
std::string fn_NullableKeySql(const typTableDef& t, const typFieldDef& f) {
    if (!fn_IsKey(t, f)) {
        return "";
    }
    return "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=replace(sql, ' NOT NULL', '') "
           "WHERE type='table' AND name='" +
           t.Name + "'; PRAGMA writable_schema=OFF;";
}

// SQL that empties the field in every row of its table.
std::string fn_EmptySql(const typTableDef& t, const typFieldDef& f) {
    return "PRAGMA foreign_keys=OFF; PRAGMA ignore_check_constraints=ON; UPDATE \"" + t.Name +
           "\" SET \"" + f.Name + "\"=NULL;";
}

// SQL that declares the field with a type the program never gives it.
std::string fn_RetypeSql(const typTableDef& t, const typFieldDef& f, const std::string& other) {
    const std::string from = "\"" + f.Name + "\" " + gfn_ColumnTypeName(f.Type, f.Size);
    return "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=replace(sql, '" + from +
           "', '\"" + f.Name + "\" " + other + "') WHERE type='table' AND name='" + t.Name +
           "'; PRAGMA writable_schema=OFF;";
}

bool fn_LeftEmpty(const typTableDef& t, const typFieldDef& f) {
    return gfn_LeftEmptyColumns().count(t.Name + "." + f.Name) != 0;
}

bool fn_IsWholeNumber(const typFieldDef& f) {
    return f.Type == kFldByte || f.Type == kFldBoolean || f.Type == kFldInteger ||
           f.Type == kFldLong;
}

std::string fn_Named(const typTableDef& t, const typFieldDef& f) {
    return "The field " + f.Name + " of the table " + t.Name + " ";
}

TEST_F(ColumnGateTest, TheSampleHoldsRowsInEveryTable) {
    for (const typTableDef& t : gfn_ProjectTables()) {
        EXPECT_NE(gfn_QueryText(Sample, "SELECT COUNT(*) FROM \"" + t.Name + "\""), "0") << t.Name;
    }
    for (const std::string& file : {Sample, Lines}) {
        const typProjectFileVerdict v = gfn_ExamineProjectFile(file);
        EXPECT_EQ(v.Kind, enmProjectFileKind::Current) << file << ": " << v.Reason;
    }
}

// An empty cell is accepted where the program stores one (LeftEmptyColumns.h, kept apart from
// the declaration the check follows), and named where a reader would refuse it, with or
// without SF control lines waiting to be moved.
TEST_F(ColumnGateTest, AnEmptyColumnIsAcceptedOnlyWhereTheProgramLeavesOneAndOtherwiseNamed) {
    std::vector<std::string> wrong;
    for (const std::string* file : {&Sample, &Lines}) {
        for (const typTableDef& t : gfn_ProjectTables()) {
            for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
                const typProjectFileVerdict v =
                    VerdictAfter(*file, fn_EmptySql(t, f), fn_NullableKeySql(t, f));
                // A key field holds a NULL only once NOT NULL is taken off its declaration,
                // which names the table first.
                const std::string words =
                    fn_IsKey(t, f) ? "The table " + t.Name + " is not declared as a project file"
                                   : fn_Named(t, f) + "is empty (NULL) in a row";
                const bool named =
                    v.Kind == enmProjectFileKind::Unusable && v.Reason.rfind(words, 0) == 0;
                const bool accepted = v.Kind == enmProjectFileKind::Current;
                if (fn_LeftEmpty(t, f) ? !accepted : !named) {
                    wrong.push_back(*file + " " + t.Name + "." + f.Name + ": " + v.Reason);
                }
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// A column declared with any other type is refused by name: the type gives the column its
// affinity, and a number column declared DOUBLE keeps 7 as 7.0.
TEST_F(ColumnGateTest, AColumnDeclaredWithAnotherTypeIsRefusedByName) {
    std::vector<std::string> wrong;
    for (const typTableDef& t : gfn_ProjectTables()) {
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            const bool text = f.Type == kFldText || f.Type == kFldMemo;
            const std::string other = text ? "LONG" : "DOUBLE";
            const typProjectFileVerdict v = VerdictAfter(Sample, fn_RetypeSql(t, f, other));
            const std::string words = fn_Named(t, f) + "is declared as " + other +
                                      ", where a project file declares it as " +
                                      gfn_ColumnTypeName(f.Type, f.Size) + ".";
            if (v.Kind != enmProjectFileKind::Unusable || v.Reason != words) {
                wrong.push_back(t.Name + "." + f.Name + ": " + v.Reason);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// A pattern column declared DOUBLE that holds 7.0 is refused, not read as pattern 7.
TEST_F(ColumnGateTest, APatternColumnDeclaredDoubleIsRefusedByName) {
    const typTableDef& t = gfn_ProjectTable("cin_tbl");
    const auto fields = gfn_ExpandColumns(t.Columns);
    const auto f = std::find_if(fields.begin(), fields.end(),
                                [](const typFieldDef& x) { return x.Name == "IntPtnID"; });
    ASSERT_NE(f, fields.end());
    const typProjectFileVerdict v =
        VerdictAfter(Sample, fn_RetypeSql(t, *f, "DOUBLE") + "UPDATE cin_tbl SET IntPtnID=7.0;");
    EXPECT_EQ(v.Kind, enmProjectFileKind::Unusable);
    EXPECT_EQ(v.Reason,
              "The field IntPtnID of the table cin_tbl is declared as DOUBLE, where a "
              "project file declares it as LONG.");
}

// A number with a fraction in any whole-number column is refused by table and field: the
// readers would round it while the program's statements compare it exactly.
TEST_F(ColumnGateTest, ANumberWithAFractionInAWholeNumberColumnIsRefusedByName) {
    std::vector<std::string> wrong;
    for (const typTableDef& t : gfn_ProjectTables()) {
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            if (!fn_IsWholeNumber(f)) {
                continue;
            }
            // Within its range: half below a positive value, half above any other.
            const std::string col = "\"" + f.Name + "\"";
            const typProjectFileVerdict v = VerdictAfter(
                Sample, "PRAGMA foreign_keys=OFF; UPDATE \"" + t.Name + "\" SET " + col + "=" +
                            col + " + CASE WHEN " + col + " > 0 THEN -0.5 ELSE 0.5 END");
            const std::string words = fn_Named(t, f) +
                                      "holds a number with a fraction in a row, where every row "
                                      "holds a whole number.";
            if (v.Kind != enmProjectFileKind::Unusable || v.Reason != words ||
                v.Message != kMsgUnitsUnusable) {
                wrong.push_back(t.Name + "." + f.Name + ": " + v.Reason);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// Every table declared otherwise than the program declares it is refused by the table's name:
// a field of its own (every add of the program names no columns), a rule of its own, a default.
TEST_F(ColumnGateTest, ATableDeclaredOtherwiseIsRefusedByName) {
    std::vector<std::string> wrong;
    for (const typTableDef& t : gfn_ProjectTables()) {
        const std::string table = "\"" + t.Name + "\"";
        const typProjectFileVerdict extra =
            VerdictAfter(Sample, "ALTER TABLE " + table + " ADD COLUMN Extra");
        if (extra.Reason !=
            "The table " + t.Name + " holds a field that a project file does not have (Extra).") {
            wrong.push_back(t.Name + " with a field of its own: " + extra.Reason);
        }
        const std::string otherwise =
            "The table " + t.Name + " is not declared as a project file declares it";
        const auto first = gfn_ExpandColumns(t.Columns).front();
        const std::string decl =
            "(\"" + first.Name + "\" " + gfn_ColumnTypeName(first.Type, first.Size);
        for (const std::string& change :
             {std::string("substr(sql, 1, length(sql) - 1) || ', CHECK (1))'"),
              "replace(sql, '" + decl + "', '" + decl + " DEFAULT 0')"}) {
            const typProjectFileVerdict v = VerdictAfter(
                Sample, "",
                "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=" + change +
                    " WHERE type='table' AND name='" + t.Name + "'; PRAGMA writable_schema=OFF;");
            if (v.Kind != enmProjectFileKind::Unusable || v.Reason.rfind(otherwise, 0) != 0) {
                wrong.push_back(t.Name + " as " + change + ": " + v.Reason);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// Every table of the file, the relations' and the layout's too, declared as another tool would
// write the program's declarations (every word in lower case, no quotes, a line for each
// field): the same declarations, so the file is the program's.
TEST_F(ColumnGateTest, EveryTableRespeltAtOnceIsStillAProjectFile) {
    const typProjectFileVerdict v = VerdictAfter(
        Sample, "",
        "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=replace(replace(lower(sql), "
        "'\"', ''), ', ', ',' || char(10) || '    ') WHERE type='table'; PRAGMA "
        "writable_schema=OFF;");
    EXPECT_EQ(v.Kind, enmProjectFileKind::Current) << v.Reason;
}

// A value that no window writes, in any field whose declaration says what the windows write
// (an on/off field, a choice, a date or time in digits), is refused by table, field and value;
// every value the declaration allows passes.
TEST_F(ColumnGateTest, AValueNoWindowWritesIsRefusedByTableFieldAndValue) {
    std::vector<std::string> wrong;
    for (const typTableDef& t : gfn_ProjectTables()) {
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            const typAllowedValues& allowed = f.Allowed;
            if (allowed.Kind == enmAllowedKind::Any) {
                continue;
            }
            const bool list = allowed.Kind == enmAllowedKind::List;
            std::vector<std::string> fine;
            for (const int32_t value : allowed.List) {
                fine.push_back(std::to_string(value));
            }
            for (const int16_t digits : allowed.Digits) {
                fine.push_back("'" + std::string(static_cast<size_t>(digits), '1') + "'");
                if (allowed.Blanks) {
                    fine.push_back("'" + std::string(static_cast<size_t>(digits), ' ') + "'");
                }
            }
            const std::string set =
                "PRAGMA foreign_keys=OFF; PRAGMA ignore_check_constraints=ON; "
                "UPDATE \"" +
                t.Name + "\" SET \"" + f.Name + "\"=";
            for (const std::string& value : fine) {
                const typProjectFileVerdict v = VerdictAfter(Sample, set + value);
                if (v.Kind != enmProjectFileKind::Current) {
                    wrong.push_back(t.Name + "." + f.Name + "=" + value + " refused: " + v.Reason);
                }
            }
            const std::string bad =
                list ? std::to_string(*std::max_element(allowed.List.begin(), allowed.List.end()) +
                                      1)
                     : "000Z";
            std::string listed;
            for (size_t i = 0; i < fine.size(); ++i) {
                listed += (i == 0 ? "" : i + 1 == fine.size() ? " and " : ", ") + fine[i];
            }
            const std::string words = fn_Named(t, f) + "holds " + (list ? bad : "\"" + bad + "\"") +
                                      " in a row, where a project file holds " +
                                      (list ? "only " + listed + "."
                                            : "a date or time in digits alone, such as " +
                                                  std::string(allowed.Example) + ".");
            const typProjectFileVerdict v =
                VerdictAfter(Sample, set + (list ? bad : "'" + bad + "'"));
            if (v.Kind != enmProjectFileKind::Unusable || v.Reason != words ||
                v.Message != kMsgUnitsUnusable) {
                wrong.push_back(t.Name + "." + f.Name + "=" + bad + ": " + v.Reason);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// A project kept in WAL mode is refused before the engine opens it: nothing is written to it,
// and no -wal or -shm file is made beside it.
TEST_F(ColumnGateTest, AProjectInWalModeIsRefusedUntouchedWithWhatToDo) {
    gsb_ExecRaw(Sample, "PRAGMA journal_mode=WAL");
    ASSERT_FALSE(std::filesystem::exists(Sample + "-wal"));
    const std::string before = TempFolder::ReadAll(Sample);
    const typProjectFileVerdict v = gfn_ExamineProjectFile(Sample);
    EXPECT_EQ(v.Kind, enmProjectFileKind::Unusable);
    EXPECT_NE(v.Reason.find("write-ahead-log (WAL) mode"), std::string::npos) << v.Reason;
    EXPECT_NE(v.Reason.find("PRAGMA journal_mode=DELETE"), std::string::npos) << v.Reason;
    EXPECT_TRUE(TempFolder::ReadAll(Sample) == before);
    EXPECT_FALSE(std::filesystem::exists(Sample + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(Sample + "-shm"));
    EXPECT_FALSE(std::filesystem::exists(Sample + "-journal"));
}

}  // namespace
