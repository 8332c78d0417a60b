// The open check reads every row of a project file once and runs the queries of the field
// rules and of the rules on a row's own cells only when a value may break one
// (ProjectFileScan.h). Every file the program writes passes on that one read; a value near a
// rule that the read cannot clear gets the verdict of the rules' queries, word for word, and
// a value the read clears gets the verdict it had.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectFileScan.h"
#include "support/DataTest.h"
#include "support/FileNewProject.h"
#include "support/MasterFixture.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The texts of the first column of sql's rows on db.
std::vector<std::string> Column(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
    std::vector<std::string> texts;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        texts.emplace_back(t != nullptr ? t : "");
    }
    sqlite3_finalize(st);
    return texts;
}

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
}

// Whether the read of every row of the file at path says that a value may break a rule.
bool MayBreak(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    typFileFields fields;
    for (const std::string& table :
         Column(db, "SELECT name FROM sqlite_master WHERE type='table'")) {
        for (const std::string& f :
             Column(db, "SELECT name FROM pragma_table_info('" + table + "')")) {
            fields[Lower(table)].insert(Lower(f));
        }
    }
    bool mayBreak = false;
    EXPECT_EQ(gfn_ScanProjectRows(db, fields, mayBreak), SQLITE_OK);
    sqlite3_close(db);
    return mayBreak;
}

// Copies every row of table from src to dst, value for value.
void CopyRows(sqlite3* src, sqlite3* dst, const std::string& table) {
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(src, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &read, nullptr),
        SQLITE_OK);
    const int columns = sqlite3_column_count(read);
    std::string insert = "INSERT INTO \"" + table + "\" VALUES (?";
    for (int i = 1; i < columns; ++i) {
        insert += ", ?";
    }
    sqlite3_stmt* write = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(dst, (insert + ")").c_str(), -1, &write, nullptr), SQLITE_OK);
    while (sqlite3_step(read) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
        }
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE) << table;
        sqlite3_reset(write);
    }
    sqlite3_finalize(write);
    sqlite3_finalize(read);
}

// A copy of the project at from, at to, whose texts are kept in UTF-16: the same tables, keys
// and rows.
void Utf16Copy(const std::string& from, const std::string& to) {
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    ASSERT_EQ(sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(to.c_str(), &dst), SQLITE_OK);
    Exec(dst, "PRAGMA encoding='UTF-16le'; PRAGMA application_id=" +
                  Column(src, "PRAGMA application_id").at(0) + "; BEGIN");
    for (const std::string& create :
         Column(src, "SELECT sql FROM sqlite_master WHERE type='table' AND sql IS NOT NULL")) {
        Exec(dst, create);
    }
    for (const std::string& table :
         Column(src, "SELECT name FROM sqlite_master WHERE type='table'")) {
        CopyRows(src, dst, table);
    }
    Exec(dst, "COMMIT");
    EXPECT_EQ(Column(dst, "PRAGMA encoding"), std::vector<std::string>{"UTF-16le"});
    sqlite3_close(dst);
    sqlite3_close(src);
}

class ProjectFileScanTest : public DataTest {
  protected:
    std::string Sample(demo::enmSampleSize size) {
        const std::string path = Folder.File(demo::gfn_SampleSizeName(size) + ".md2");
        std::string error;
        EXPECT_TRUE(demo::gfn_WriteSample(path, size, error)) << error;
        return path;
    }

    std::string NewProject() {
        const std::string path = Folder.File("new.md2");
        gsb_WriteFileNewProject(path);
        return path;
    }
};

TEST_F(ProjectFileScanTest, EveryFileTheProgramWritesPassesOnTheOneRead) {
    std::vector<std::string> files;
    for (demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        files.push_back(Sample(size));
    }
    files.push_back(NewProject());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(MayBreak(path));
        const typProjectFileVerdict verdict = gfn_ExamineProjectFile(path);
        EXPECT_EQ(verdict.Kind, enmProjectFileKind::Current) << verdict.Reason;
    }
}

struct typNearCase {
    const char* Name;
    // Applied to the small sample (6 zones, emergency patterns 1 to 150) with the engine's
    // own checks of the fields off.
    std::string Sql;
    bool MayBreak;
    // The reason of the refusal; "" for a file that opens.
    std::string Reason;
};

void PrintTo(const typNearCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string Letters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "\xC3\xA9";  // one letter of two bytes
    }
    return text;
}

const typNearCase kNearCases[] = {
    {"ANumberWithAFractionWithinItsFieldsRange", "UPDATE system_tbl SET BatIntvl=2.5", true, ""},
    {"ALevelWithAFractionWithinItsRange", "UPDATE kz_tbl SET InitVol1=-3.5", true, ""},
    {"ANameOfAsManyTwoByteLettersAsItsFieldHolds",
     "UPDATE kz_tbl SET Name='" + Letters(60) + "' WHERE KZId=1", true, ""},
    {"ANameOfOneTwoByteLetterMore", "UPDATE kz_tbl SET Name='" + Letters(61) + "' WHERE KZId=1",
     true, "The field Name of the table kz_tbl holds a text longer than 60 characters."},
    {"AZoneBeyondTheZonesInPhaseTwoOfAPatternThatHasNone",
     "UPDATE emrptn_tbl SET Phase2_Zone1=64 WHERE EmrPtnID=51", false, ""},
    {"AZoneBeyondTheZonesInPhaseTwoOfAPatternThatHasOne",
     "UPDATE emrptn_tbl SET Phase2_Zone1=64 WHERE EmrPtnID=50", true,
     "The field Phase2_Zone1 of the table emrptn_tbl holds 64, which names zones beyond the 6 "
     "zones of the project."},
    {"AMapByteWithABitAboveItsEight", "UPDATE emrptn_tbl SET Phase1_Zone13=256 WHERE EmrPtnID=3",
     true,
     "Its contents are damaged: the field Phase1_Zone13 of the table emrptn_tbl holds a value "
     "that is not what the program expects."},
};

class ProjectFileNearRuleTest : public ProjectFileScanTest,
                                public ::testing::WithParamInterface<typNearCase> {};

// A value the read cannot clear gets the verdict of the rules' queries; one it clears opens.
TEST_P(ProjectFileNearRuleTest, GetsTheVerdictOfTheRulesQueries) {
    const typNearCase& c = GetParam();
    const std::string path = Sample(demo::enmSampleSize::Small);
    gsb_ExecRaw(path, "PRAGMA ignore_check_constraints=ON; " + c.Sql);
    EXPECT_EQ(MayBreak(path), c.MayBreak);
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(path);
    EXPECT_EQ(verdict.Reason, c.Reason);
    EXPECT_EQ(verdict.Kind,
              c.Reason.empty() ? enmProjectFileKind::Current : enmProjectFileKind::Unusable);
}

INSTANTIATE_TEST_SUITE_P(Values, ProjectFileNearRuleTest, ::testing::ValuesIn(kNearCases),
                         [](const auto& p) { return std::string(p.param.Name); });

// The rules' queries look at a text's own bytes, which the read sees only in UTF-8: a file in
// UTF-16 goes to the queries, which refuse it as they always did (each of its letters carries
// a zero byte).
TEST_F(ProjectFileScanTest, AFileInUtf16GoesToTheRulesQueries) {
    const std::string copy = Folder.File("utf16.md2");
    Utf16Copy(Sample(demo::enmSampleSize::Small), copy);
    EXPECT_TRUE(MayBreak(copy));
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(copy);
    EXPECT_EQ(verdict.Kind, enmProjectFileKind::Unusable);
    EXPECT_TRUE(verdict.Reason.ends_with("holds a text with a NUL character.")) << verdict.Reason;
}

}  // namespace
