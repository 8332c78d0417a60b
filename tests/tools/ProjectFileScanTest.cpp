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
#include "support/Utf16Copy.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Whether the read of every row of the file at path says that a value may break a rule.
bool MayBreak(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    typFileFields fields;
    for (const std::string& table :
         gfn_ColumnTexts(db, "SELECT name FROM sqlite_master WHERE type='table'")) {
        for (const std::string& f :
             gfn_ColumnTexts(db, "SELECT name FROM pragma_table_info('" + table + "')")) {
            fields[Lower(table)].insert(Lower(f));
        }
    }
    typScanFound found;
    EXPECT_EQ(gfn_ScanProjectRows(db, fields, found), SQLITE_OK);
    sqlite3_close(db);
    return found.OwnCells;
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
    // Within the range of its field, yet no whole number: the program writes none such.
    {"ANumberWithAFractionWithinItsFieldsRange", "UPDATE system_tbl SET BatIntvl=2.5", true,
     "The field BatIntvl of the table system_tbl holds a number with a fraction in a row, where "
     "every row holds a whole number."},
    {"ALevelWithAFractionWithinItsRange", "UPDATE kz_tbl SET InitVol1=-3.5", true,
     "The field InitVol1 of the table kz_tbl holds a number with a fraction in a row, where every "
     "row holds a whole number."},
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

// The rules' queries run only on the tables where the read met a value that may break one,
// and still name the first rule broken: here the whole-number rule, broken in a later table
// than the one holding a text too long, whose rule comes after it.
TEST_F(ProjectFileScanTest, TheFirstRuleBrokenIsNamedWhicheverTableTheReadMetFirst) {
    const std::string path = Sample(demo::enmSampleSize::Small);
    gsb_ExecRaw(path,
                "PRAGMA ignore_check_constraints=ON; UPDATE kz_tbl SET Name=printf('%.200c', "
                "'x'); UPDATE amp_tbl SET OutAtt=0.5 WHERE rowid=(SELECT max(rowid) FROM "
                "amp_tbl)");
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(path);
    EXPECT_EQ(verdict.Kind, enmProjectFileKind::Unusable);
    EXPECT_EQ(verdict.Reason,
              "The field OutAtt of the table amp_tbl holds a number with a fraction in a row, "
              "where every row holds a whole number.");
}

// The rules' queries look at a text's own bytes, which the read sees only in UTF-8: a file in
// UTF-16 goes to the queries. The check refuses it before, for what it is, not for the zero
// byte each of its letters carries.
TEST_F(ProjectFileScanTest, AFileInUtf16GoesToTheRulesQueriesAndIsRefusedForItsEncoding) {
    const std::string copy = Folder.File("utf16.md2");
    gsb_Utf16Copy(Sample(demo::enmSampleSize::Small), copy);
    EXPECT_TRUE(MayBreak(copy));
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(copy);
    EXPECT_EQ(verdict.Kind, enmProjectFileKind::Unusable);
    EXPECT_EQ(verdict.Message, kMsgUtf16File);
    EXPECT_EQ(verdict.Reason, "It is stored as UTF-16 text, which this program does not read.");
}

}  // namespace
