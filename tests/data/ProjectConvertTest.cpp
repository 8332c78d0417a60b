// Conversion of older project files and the check that a file is a project at all.
#include <filesystem>

#include "ProjectFileTest.h"
#include "data/db/clsDataBase.h"
#include "data/project/ConvertProject.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectLayout.h"
#include "data/project/ProjectSchema.h"
#include "data/project/UploadMark.h"
#include "platform/MessagePresenter.h"
#include "support/FaultVfs.h"
#include "support/FileLimitRun.h"
#include "support/OlderProject.h"

namespace {

class ProjectConvertTest : public ProjectFileTest {
  protected:
    // An older project file: the current tables without the fields that later versions
    // added, no mark of this program, KZ unit 1 with its 16 control inputs and outputs and SF
    // unit 1, and three keys, two fault patterns and two inputs' functions when withRows. Every
    // number field of its keys and patterns holds a number, as a program writes them.
    std::string OlderFile(const std::string& name, bool withRows = true) {
        const std::string made = NewProjectFile("made-" + name);
        std::string sql = gfn_OlderProjectSql() + gfn_KzUnitSql(kOlder);
        if (withRows) {
            sql +=
                "INSERT INTO rm_tbl (KZId, KZSlotNo, RMNo) VALUES (1, 1, 1);"
                "INSERT INTO rmsw_tbl (KZId, KZSlotNo, RMNo, SWNo, Name) VALUES"
                " (1, 1, 1, 3, 'c'), (1, 1, 1, 1, 'a'), (1, 1, 1, 2, 'it''s');"
                "INSERT INTO svfact_tbl (SvFactID, Name, RM) VALUES (2, 'two', 7), (1, 'one', 3);"
                "UPDATE cin_tbl SET Function=4 + TermNo WHERE TermNo <= 2;" +
                gfn_ZeroNumbersSql("rm_tbl", kOlder) + gfn_ZeroNumbersSql("rmsw_tbl", kOlder) +
                gfn_ZeroNumbersSql("svfact_tbl", kOlder);
        }
        gsb_ExecRaw(made, sql);
        const std::string path = Folder.File(name);
        std::filesystem::rename(made, path);
        return path;
    }

    // A current project file: a new file's tables, KZ unit 1 with its terminals and SF unit 1.
    std::string CurrentFile(const std::string& name) {
        const std::string path = NewProjectFile(name);
        gsb_ExecRaw(path, gfn_KzUnitSql(!kOlder));
        return path;
    }

    static constexpr bool kOlder = true;

    // The column names of a table of a file, in file order.
    static std::vector<std::string> Columns(const std::string& path, const std::string& table) {
        std::vector<std::string> names;
        for (const auto& r : gfn_QueryRaw(
                 path, "SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid")) {
            names.push_back(r[0]);
        }
        return names;
    }

    // The number of rows of svfact_tbl whose 32 fault-input fields all hold 0.
    static std::string ZeroFaultRows(const std::string& path) {
        std::string where;
        for (const auto& f : gfn_ExpandColumns(gfn_ProjectTable("svfact_tbl").Columns)) {
            if (f.Name.rfind("ExtFaultCin", 0) == 0 || f.Name.rfind("CinFault", 0) == 0) {
                where += (where.empty() ? "" : " AND ") + f.Name + "=0";
            }
        }
        return gfn_QueryRaw(path, "SELECT count(*) FROM svfact_tbl WHERE " + where)[0][0];
    }

    void ExpectConverted(const std::string& path) {
        const std::string fresh = Folder.File("fresh-reference.md2");
        if (!std::filesystem::exists(fresh)) {
            NewProjectFile("fresh-reference.md2");
        }
        for (const char* t : {"rmsw_tbl", "svfact_tbl", "cin_tbl"}) {
            EXPECT_EQ(Columns(path, t), Columns(fresh, t)) << t;
        }
        EXPECT_EQ(gfn_QueryRaw(path, "SELECT SWNo, Name, TimeoutPass FROM rmsw_tbl ORDER BY SWNo"),
                  (std::vector<std::vector<std::string>>{
                      {"1", "a", "0"}, {"2", "it's", "0"}, {"3", "c", "0"}}));
        EXPECT_EQ(ZeroFaultRows(path), "2");
        EXPECT_EQ(gfn_QueryRaw(path, "SELECT RM FROM svfact_tbl ORDER BY SvFactID"),
                  (std::vector<std::vector<std::string>>{{"3"}, {"7"}}));
        EXPECT_EQ(gfn_QueryRaw(path, "SELECT count(*) FROM cin_tbl WHERE CinFaultCheck=0")[0][0],
                  "16");
        // The converted file is this program's, as a new one is, and carries the fingerprint of
        // the older file it was made of, no mark of an unfinished file.
        EXPECT_EQ(gfn_QueryRaw(path, "PRAGMA application_id")[0][0],
                  std::to_string(kTeronApplicationId));
        EXPECT_EQ(gfn_QueryRaw(path, "SELECT Version FROM teron_layout"),
                  (std::vector<std::vector<std::string>>{{std::to_string(gfn_CurrentLayout())}}));
        const std::string mark = gfn_QueryRaw(path, "PRAGMA user_version")[0][0];
        for (const int32_t unfinished :
             {0, kUploadPendingMark, kNewProjectPendingMark, kConversionPendingMark}) {
            EXPECT_NE(mark, std::to_string(unfinished));
        }
        EXPECT_FALSE(std::filesystem::exists(path + "-new"));
    }

    // The same, with a file of someone's left as it was under the name the copy is made
    // under: the copy was made under the next free one, which is taken no more.
    void ExpectConvertedBeside(const std::string& path, const std::string& kept) {
        const std::string moved = Folder.File("kept-aside");
        std::filesystem::rename(kept, moved);
        ExpectConverted(path);
        std::filesystem::rename(moved, kept);
        EXPECT_FALSE(std::filesystem::exists(path + "-new2"));
    }
};

}  // namespace

TEST_F(ProjectConvertTest, ConvertsACopyAndLeavesTheOlderFileAsItWas) {
    const std::string old = OlderFile("site.mdb");
    const std::string before = TempFolder::ReadAll(old);
    const std::string copy = gfn_FreeMd2Name(old);
    EXPECT_EQ(copy, Folder.File("site.md2"));

    ASSERT_EQ(gfn_ConvOlderProject(old, copy), kTrue);

    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(TempFolder::ReadAll(old), before);
    ExpectConverted(copy);
    EXPECT_EQ(g_ProjectDb.OpenDB(copy), kTrue);
}

// The file a conversion gives is the one that adding the later fields one at a time gave
// (each through the engine's ADD COLUMN, then 0 in every row) with the record of the program's
// layout: the same schema, a new file's, and the same rows in the same stored order. (A file
// with an index of its own is refused when it is opened, before any conversion.)
TEST_F(ProjectConvertTest, AConvertedFileIsTheOneFieldByFieldAddingGave) {
    const std::string schema =
        "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";
    const std::string fresh = NewProjectFile("fresh.md2");
    const std::string old = OlderFile("plain.mdb");
    const std::string reference = gfn_FreeMd2Name(old) + ".reference";
    std::filesystem::copy_file(old, reference);
    std::string sql;
    for (const std::string table : {"rmsw_tbl", "svfact_tbl", "cin_tbl"}) {
        for (const auto& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
            if (gfn_IsLaterField(table, f.Name)) {
                sql += "ALTER TABLE " + table + " ADD COLUMN " +
                       gfn_ColumnDefinition(f.Name, f.Type, f.Size) + ";UPDATE " + table + " SET " +
                       f.Name + "=0;";
            }
        }
    }
    gsb_ExecRaw(reference,
                sql + gfn_LayoutTableDeclaration() + "; INSERT INTO teron_layout VALUES (1);");
    const std::string converted = gfn_FreeMd2Name(old);
    ASSERT_EQ(gfn_ConvOlderProject(old, converted), kTrue);

    const auto convertedSchema = gfn_QueryRaw(converted, schema);
    EXPECT_EQ(convertedSchema, gfn_QueryRaw(reference, schema));
    EXPECT_EQ(convertedSchema, gfn_QueryRaw(fresh, schema));
    for (const auto& t : gfn_QueryRaw(reference,
                                      "SELECT name FROM sqlite_master WHERE "
                                      "type='table' ORDER BY name")) {
        const std::string rows = "SELECT * FROM \"" + t[0] + "\"";
        EXPECT_EQ(gfn_QueryRaw(converted, rows), gfn_QueryRaw(reference, rows)) << t[0];
    }
    EXPECT_EQ(gfn_QueryRaw(converted, "PRAGMA foreign_key_check"),
              (std::vector<std::vector<std::string>>{}));
}

// The conversion brings an older file forward through the one place that brings every earlier
// layout forward: every later layout's step runs on the copy too.
namespace {
int16_t fn_NameKzUnitsStep(clsDataBase& db) {
    return db.RunSchemaScript("UPDATE kz_tbl SET Name='Two'");
}
}  // namespace

TEST_F(ProjectConvertTest, AConversionRunsTheStepOfEveryLaterLayout) {
    typProjectLayout layout = gfn_ProjectLayout();
    layout.Steps.push_back({2, "fn_NameKzUnitsStep", fn_NameKzUnitsStep});
    gsb_SetProjectLayout(&layout);
    const std::string old = OlderFile("site.mdb");
    const bool converted = gfn_ConvOlderProject(old, Folder.File("site.md2")) == kTrue;
    gsb_SetProjectLayout(nullptr);
    ASSERT_TRUE(converted);
    EXPECT_EQ(gfn_QueryRaw(Folder.File("site.md2"), "SELECT Version FROM teron_layout"),
              (std::vector<std::vector<std::string>>{{"2"}}));
    EXPECT_EQ(gfn_QueryRaw(Folder.File("site.md2"), "SELECT Name FROM kz_tbl"),
              (std::vector<std::vector<std::string>>{{"Two"}}));
}

TEST_F(ProjectConvertTest, EmptyOlderTablesGetTheirFields) {
    const std::string old = OlderFile("empty.mdb", false);

    ASSERT_EQ(gfn_ConvOlderProject(old, Folder.File("empty.md2")), kTrue);

    EXPECT_EQ(Columns(Folder.File("empty.md2"), "rmsw_tbl").back(), "TimeoutPass");
    EXPECT_EQ(Columns(Folder.File("empty.md2"), "cin_tbl").back(), "CinFaultCheck");
    EXPECT_EQ(Columns(Folder.File("empty.md2"), "svfact_tbl").size(), 127U);
}

TEST_F(ProjectConvertTest, ConvertingTheSameOlderFileTwiceGivesTwoConvertedCopies) {
    const std::string old = OlderFile("site.mdb");

    ASSERT_EQ(gfn_ConvOlderProject(old, gfn_FreeMd2Name(old)), kTrue);
    const std::string second = gfn_FreeMd2Name(old);
    EXPECT_EQ(second, Folder.File("site(2).md2"));
    ASSERT_EQ(gfn_ConvOlderProject(old, second), kTrue);

    ExpectConverted(Folder.File("site.md2"));
    ExpectConverted(second);
    EXPECT_EQ(gfn_FreeMd2Name(old), Folder.File("site(3).md2"));
}

// The copy an earlier conversion left is known by the older file's fingerprint in its header:
// under the first name or a later one, edited since or not; a project under such a name that
// was not converted from the file as it is now is not taken for it.
TEST_F(ProjectConvertTest, TheConvertedCopyOfAnOlderFileIsFoundByItsFingerprint) {
    const std::string old = OlderFile("site.mdb");
    const auto found = [&old] {
        std::string copy = "unset";
        EXPECT_TRUE(gfn_FindConvertedCopy(old, nullptr, copy));
        return copy;
    };
    EXPECT_EQ(found(), "") << "nothing converted yet";
    CurrentFile("site.md2");
    EXPECT_EQ(found(), "") << "a project that is no conversion of the file";
    const std::string copy = gfn_FreeMd2Name(old);
    ASSERT_EQ(copy, Folder.File("site(2).md2"));
    ASSERT_EQ(gfn_ConvOlderProject(old, copy), kTrue);
    EXPECT_EQ(gfn_QueryRaw(copy, "PRAGMA user_version")[0][0],
              std::to_string(gfn_ConvertedMark(TempFolder::ReadAll(old))));
    EXPECT_EQ(found(), copy);
    gsb_ExecRaw(copy, "UPDATE kz_tbl SET Name='Hall'");
    EXPECT_EQ(found(), copy) << "the user's work in the copy keeps it the file's copy";
    gsb_ExecRaw(old, "UPDATE kz_tbl SET Name='Changed'");
    EXPECT_EQ(found(), "") << "the older file changed since its copy was made";
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(ProjectConvertTest, ConvertingAConvertedFileAgainFailsAndChangesNothing) {
    const std::string old = OlderFile("site.mdb");
    ASSERT_EQ(gfn_ConvOlderProject(old, Folder.File("site.md2")), kTrue);
    ASSERT_EQ(g_ProjectDb.OpenDB(Folder.File("site.md2")), kTrue);
    ASSERT_EQ(g_ProjectDb.UpdateDB("rmsw_tbl", "TimeoutPass=5", "SWNo=2"), kDbDone);

    EXPECT_EQ(sb_ConvFileEN(g_ProjectDb), kFalse);

    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"1003:rmsw_tbl", "1003:svfact_tbl", "1003:cin_tbl"}));
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    EXPECT_EQ(Count("rmsw_tbl", "TimeoutPass=5"), 1);
    g_ProjectDb.CloseDB();
    EXPECT_EQ(Columns(Folder.File("site.md2"), "rmsw_tbl").size(), 55U);
    EXPECT_EQ(Columns(Folder.File("site.md2"), "svfact_tbl").size(), 127U);
    EXPECT_EQ(Columns(Folder.File("site.md2"), "cin_tbl").size(), 18U);
}

TEST_F(ProjectConvertTest, AFailureInTheMiddleLeavesNoCopyAndTheOlderFileUnchanged) {
    struct Fault {
        const char* Name;
        const char* Sql;
        std::vector<std::string> FirstBoxes;
        const char* LastBox;  // the refusal of the check, or the failed conversion
    };
    const Fault faults[] = {
        // A trigger that would refuse the conversion's update: the check refuses the file.
        {"update refused",
         "CREATE TRIGGER refuse BEFORE UPDATE ON cin_tbl WHEN OLD.TermNo = 2 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         {},
         "112:"},
        {"field already there",
         "ALTER TABLE svfact_tbl ADD COLUMN \"CinFault7\" LONG CHECK (\"CinFault7\" BETWEEN "
         "-2147483648 AND 2147483647); UPDATE svfact_tbl SET CinFault7=0;",
         {"1003:svfact_tbl"},
         "111:"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.Name);
        Presenter.Boxes.clear();
        const std::string old = OlderFile(std::string(f.Name) + ".mdb");
        gsb_ExecRaw(old, f.Sql);
        const std::string before = TempFolder::ReadAll(old);
        const std::string copy = gfn_FreeMd2Name(old);

        EXPECT_EQ(gfn_ConvOlderProject(old, copy), kFalse);

        auto shown = Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().rfind(f.LastBox + old, 0), 0U) << shown.back();
        shown.pop_back();
        EXPECT_EQ(shown, f.FirstBoxes);
        EXPECT_EQ(TempFolder::ReadAll(old), before);
        EXPECT_FALSE(std::filesystem::exists(copy));
        EXPECT_FALSE(std::filesystem::exists(copy + "-journal"));
        EXPECT_FALSE(std::filesystem::exists(copy + "-new"));
        EXPECT_FALSE(std::filesystem::exists(copy + "-new-journal"));
    }
}

TEST_F(ProjectConvertTest, AnExistingCopyNameIsNotOverwritten) {
    const std::string old = OlderFile("site.mdb");
    TempFolder::WriteAll(Folder.File("site.md2"), "keep me");

    EXPECT_EQ(gfn_ConvOlderProject(old, Folder.File("site.md2")), kFalse);

    EXPECT_EQ(TempFolder::ReadAll(Folder.File("site.md2")), "keep me");
    EXPECT_EQ(Shown(), std::vector<std::string>{"111:" + old});
    EXPECT_FALSE(std::filesystem::exists(Folder.File("site.md2-new")));
}

// A copy that a program ended in the middle of its conversion left under the name it is made
// under: marked, so the check refuses it by name and the next conversion clears it and makes
// its copy there.
TEST_F(ProjectConvertTest, ACopyLeftByAnEndedConversionIsRefusedAndClearedByTheNext) {
    const std::string old = OlderFile("site.mdb");
    const std::string left = Folder.File("site.md2-new");
    std::filesystem::copy_file(old, left);
    gsb_ExecRaw(left, "PRAGMA user_version=" + std::to_string(kConversionPendingMark));
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(left);
    EXPECT_EQ(verdict.Kind, enmProjectFileKind::Unusable);
    EXPECT_EQ(verdict.Reason,
              "It is the copy of an older project file whose conversion did not finish. The "
              "older file is as it was; this copy can be deleted.");

    ASSERT_EQ(gfn_ConvOlderProject(old, Folder.File("site.md2")), kTrue);
    ExpectConverted(Folder.File("site.md2"));
    EXPECT_FALSE(std::filesystem::exists(left));
}

namespace {

// What a conversion stopped at its first write leaves under the name the copy is made under:
// the copy's first bytes, as many as the system let it write.
struct typStoppedCopy {
    const char* Moment;
    long Bytes;
};

}  // namespace

// The copy the conversion makes carries the mark of an unfinished conversion from its first
// bytes: a program ended at its first write leaves a copy known for a leftover, as does one
// ended before any byte reached it (an empty file). The next conversion clears either and makes
// its copy under the same name.
TEST_F(ProjectConvertTest, ACopyStoppedAtItsFirstWriteIsMarkedAndClearedByTheNext) {
    const typStoppedCopy stops[] = {{"ended before its first byte", 0},
                                    {"ended after the engine's header", 100}};
    for (const typStoppedCopy& stop : stops) {
        SCOPED_TRACE(stop.Moment);
        const std::string old = OlderFile("site-" + std::to_string(stop.Bytes) + ".mdb");
        const std::string copy = gfn_FreeMd2Name(old);
        const std::string left = copy + "-new";
        const typProjectFileVerdict verdict = gfn_ExamineProjectFile(old);
        ASSERT_EQ(verdict.Kind, enmProjectFileKind::Older);

        ASSERT_EQ(gfn_RunToFileLimit(
                      stop.Bytes,
                      [&] { return gfn_ConvOlderProject(old, copy, &verdict) == kTrue ? 0 : 1; }),
                  enmLimitedRun::Stopped);
        const std::string bytes = TempFolder::ReadAll(left);
        ASSERT_EQ(bytes.size(), static_cast<size_t>(stop.Bytes))
            << "the conversion's first write was not its copy's";
        if (stop.Bytes > 0) {
            EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
            EXPECT_EQ(bytes.substr(60, 4), "CONV")
                << "the copy's first bytes carry no mark of an unfinished conversion: a program "
                   "ended now leaves a copy that is taken for someone's file and kept for ever";
        }

        ASSERT_EQ(gfn_ConvOlderProject(old, copy), kTrue);
        ExpectConverted(copy);
        EXPECT_FALSE(std::filesystem::exists(left + "-journal"));
        EXPECT_FALSE(std::filesystem::exists(copy + "-new2")) << "the leftover was not cleared";
    }
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
}

// A program killed in the middle of the conversion's commit, once the converted pages are in
// the copy and before the journal is let go: the copy's header is already written without the
// mark, and the journal beside it keeps the marked header that playing it back restores. The
// next conversion reads the copy as the engine will find it, and clears it.
TEST_F(ProjectConvertTest, ACopyKilledInItsCommitIsClearedByTheNext) {
    const std::string old = OlderFile("site.mdb");
    const std::string copy = gfn_FreeMd2Name(old);
    const std::string left = copy + "-new";
    // The moments of a whole conversion, which ends with its commit and close.
    gsb_InstallFaultVfs();
    gsb_ArmCrashVfs(0);
    ASSERT_EQ(gfn_ConvOlderProject(old, Folder.File("counted.md2"), nullptr), kTrue);
    const long last = gfn_CrashVfsPoints();
    gsb_RemoveFaultVfs();
    // The last moment at which the journal is still live (its header not yet cleared) while
    // the copy's header is the converted one.
    const std::string journalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    // The converted header's user version: the older file's fingerprint, big-endian.
    const auto fingerprint = static_cast<uint32_t>(gfn_ConvertedMark(TempFolder::ReadAll(old)));
    std::string converted;
    for (int shift = 24; shift >= 0; shift -= 8) {
        converted += static_cast<char>((fingerprint >> shift) & 0xFF);
    }
    long killed = 0;
    for (long n = last; n > 0 && n > last - 12 && killed == 0; --n) {
        std::filesystem::remove(left);
        std::filesystem::remove(left + "-journal");
        ASSERT_EQ(gfn_RunCrashChild(
                      n, [] { return 0; },
                      [&] { return gfn_ConvOlderProject(old, copy) == kTrue ? 0 : 1; }),
                  enmCrashRun::Killed)
            << "point " << n;
        const std::string journal = std::filesystem::exists(left + "-journal")
                                        ? TempFolder::ReadAll(left + "-journal")
                                        : "";
        killed = journal.rfind(journalMagic, 0) == 0 &&
                         TempFolder::ReadAll(left).substr(60, 4) == converted
                     ? n
                     : 0;
    }
    ASSERT_GT(killed, 0) << "no kill among the last moments left the converted header with a "
                            "live journal";

    ASSERT_EQ(gfn_ConvOlderProject(old, copy), kTrue);
    ExpectConverted(copy);
    EXPECT_FALSE(std::filesystem::exists(left + "-journal")) << "killed at point " << killed;
    EXPECT_FALSE(std::filesystem::exists(copy + "-new2"))
        << "the copy killed at point " << killed << " was not cleared";
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
}

// A program killed after the conversion's commit, just before the copy took its name, leaves
// the whole converted copy, without a mark, under the name it was made under. Nothing tells it
// from a file of the user's: the next conversion leaves it as it is and names it to the user.
TEST_F(ProjectConvertTest, AWholeCopyLeftBeforeItsRenameIsNamedToTheUser) {
    const std::string old = OlderFile("site.mdb");
    const std::string copy = gfn_FreeMd2Name(old);
    const std::string left = copy + "-new";
    ASSERT_EQ(gfn_ConvOlderProject(old, Folder.File("whole.md2")), kTrue);
    std::filesystem::rename(Folder.File("whole.md2"), left);
    const std::string before = TempFolder::ReadAll(left);

    ASSERT_EQ(gfn_ConvOlderProject(old, copy), kTrue);

    EXPECT_EQ(Shown(), std::vector<std::string>{"123:" + left + ":" + copy});
    ExpectConvertedBeside(copy, left);
    EXPECT_EQ(TempFolder::ReadAll(left), before);
}

// What the search for a converted copy read of the older file goes on to the conversion the
// user then agrees to: the copy carries the fingerprint of the file as it is converted, whether
// it stayed as the search read it or was changed while the user read the question.
TEST_F(ProjectConvertTest, TheConversionCopiesWhatTheSearchReadOnlyOfAnUnchangedFile) {
    const std::string old = OlderFile("site.mdb");
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed after the search" : "as the search read it");
        std::string found;
        typOlderFileRead read;
        ASSERT_TRUE(gfn_FindConvertedCopy(old, nullptr, found, &read));
        ASSERT_NE(read.Mark, 0);
        if (changed) {
            gsb_ExecRaw(old, "UPDATE kz_tbl SET Name='Changed'");
        }
        const std::string copy = gfn_FreeMd2Name(old);
        ASSERT_EQ(gfn_ConvOlderProject(old, copy, nullptr, &read), kTrue);
        EXPECT_EQ(gfn_QueryRaw(copy, "PRAGMA user_version")[0][0],
                  std::to_string(gfn_ConvertedMark(TempFolder::ReadAll(old))));
        EXPECT_EQ(gfn_QueryRaw(copy, "SELECT Name FROM kz_tbl"),
                  gfn_QueryRaw(old, "SELECT Name FROM kz_tbl"));
    }
}

// The older file is swapped for another under its name after the check that found it an older
// project, while the conversion shows a box (the user reads it): the copy is made of the file
// that was checked, not of the one now under the name.
TEST_F(ProjectConvertTest, AFileSwappedAfterTheCheckIsNotConverted) {
    const std::string old = OlderFile("site.mdb");
    const typProjectFileVerdict verdict = gfn_ExamineProjectFile(old);
    ASSERT_EQ(verdict.Kind, enmProjectFileKind::Older);
    const std::string other = OlderFile("other.mdb", false);  // the same tables, no keys
    const std::string copy = gfn_FreeMd2Name(old);
    TempFolder::WriteAll(copy + "-new", "someone's data");  // named during the conversion
    struct SwapAtBox : IMessagePresenter {
        int Show(const std::string& title, const std::string& text, int style) override {
            std::filesystem::rename(From, To);
            return Recorder->Show(title, text, style);
        }
        void Beep() override {}
        std::string From;
        std::string To;
        IMessagePresenter* Recorder = nullptr;
    } swap;
    swap.From = other;
    swap.To = old;
    swap.Recorder = &Presenter;
    gsb_SetPresenter(&swap);
    const int16_t converted = gfn_ConvOlderProject(old, copy, &verdict);
    gsb_SetPresenter(&Presenter);

    ASSERT_EQ(converted, kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"123:" + copy + "-new:" + copy});
    ASSERT_FALSE(std::filesystem::exists(other)) << "the file was not swapped";
    ExpectConvertedBeside(copy, copy + "-new");
}

TEST_F(ProjectConvertTest, OnlyProjectFilesPassTheCheck) {
    const std::string jet = Folder.File("jet.mdb");
    TempFolder::WriteAll(jet,
                         std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(2000, 'x'));
    const std::string empty = Folder.File("empty.mdb");
    TempFolder::WriteAll(empty, "");
    const std::string text = Folder.File("notes.md2");
    TempFolder::WriteAll(text, "SQLite format 2 is not what this is\n");
    const std::string other = Folder.File("other.mdb");
    gsb_ExecRaw(other, "CREATE TABLE kz_tbl (KZId LONG); CREATE TABLE system_tbl (Id LONG);");
    const std::string master = gfn_WriteMasterFixture(Folder.File("master.mdb"), {});

    for (const auto& path : {jet, empty, text, other, Folder.File("missing.mdb"), master}) {
        SCOPED_TRACE(path);
        Presenter.Boxes.clear();
        EXPECT_EQ(gfn_CheckProjectFile(path), kFalse);
        EXPECT_EQ(Shown(), std::vector<std::string>{"110:" + path});
        Presenter.Boxes.clear();
        EXPECT_EQ(gfn_ConvOlderProject(path, Folder.File("copy.md2")), kFalse);
        EXPECT_EQ(Shown(), std::vector<std::string>{"110:" + path});
        EXPECT_FALSE(std::filesystem::exists(Folder.File("copy.md2")));
    }

    Presenter.Boxes.clear();
    const std::string current = CurrentFile("current.md2");
    EXPECT_EQ(gfn_CheckProjectFile(current), kTrue);
    EXPECT_EQ(gfn_CheckProjectFile(OlderFile("older.mdb")), kTrue);
    ASSERT_EQ(g_ProjectDb.OpenDB(current), kTrue);  // held exclusively: opening says more
    EXPECT_EQ(gfn_CheckProjectFile(current), kTrue);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(ProjectConvertTest, TheCopyNameOnlyChangesTheExtension) {
    std::filesystem::create_directories(Folder.File("old.mdb"));
    EXPECT_EQ(gfn_FreeMd2Name(Folder.File("old.mdb/site.mdb")), Folder.File("old.mdb/site.md2"));
    EXPECT_EQ(gfn_FreeMd2Name(Folder.File("old.mdb/site")), Folder.File("old.mdb/site.md2"));
    TempFolder::WriteAll(Folder.File("a.b.md2"), "");
    EXPECT_EQ(gfn_FreeMd2Name(Folder.File("a.b.mdb")), Folder.File("a.b(2).md2"));
}
