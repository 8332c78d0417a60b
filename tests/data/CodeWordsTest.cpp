// The texts the program composes in code (why a file is refused, the system's reasons, the units
// a project cannot have) come from the master database in the chosen language, whatever kind of
// reason it is.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "ProjectFileTest.h"
#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbFileWords.h"
#include "data/db/JournalPath.h"
#include "data/db/PathKind.h"
#include "data/model/TopologyCheck.h"
#include "data/project/ConvertProject.h"
#include "data/project/DeclarationTokens.h"
#include "data/project/ProjectDeclarations.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectFileRules.h"
#include "data/project/UploadMark.h"
#include "data/records/DspCtrlInf.h"
#include "support/OlderProject.h"
#include "support/Utf16Copy.h"
#include "support/WordsAboveData.h"

namespace {

struct typLanguage {
    int16_t Index;
    const char* Name;
};
const typLanguage kWrittenLanguages[] = {
    {kLangJap, "Japanese"}, {kLangGer, "German"}, {kLangFra, "French"}};

// One reason as the program composes it, and the row and inserts it must come from (none for
// the reasons whose inserts the case does not know).
struct typReasonCase {
    std::string Name;
    std::function<std::string()> Compose;
    bool KnowsRow = false;
    enmWords Row = enmWords::FileIsKind;
    // Composed in the language of the text, as the inserts may be words themselves.
    std::function<std::vector<std::string>()> Inserts;
    // What the text quotes of the file as it stands there (a table's declaration), which holds
    // words of no language; none when empty.
    std::function<std::vector<std::string>()> Quoted;
};

typReasonCase fn_Case(std::string name, std::function<std::string()> compose, enmWords row,
                      std::function<std::vector<std::string>()> inserts = {}) {
    if (!inserts) {
        inserts = [] { return std::vector<std::string>(); };
    }
    return {std::move(name), std::move(compose), true, row, std::move(inserts)};
}

// The row's text in the current language with its inserts.
std::string fn_Expected(enmWords row, const std::vector<std::string>& inserts) {
    typMsgRec rec;
    EXPECT_EQ(gfn_MsgCtrlSelectRs(kWordsForm, static_cast<int16_t>(row), rec), 0);
    return gfn_ComposeMsg(rec.Text, inserts);
}

// English words that no German or French text holds, each a whole word (an accented letter
// does not end one).
const std::regex kEnglishWords(
    R"((^|[\s(])(the|of|is|holds|which|where|cannot|does|has|have|and|with|file|folder|unit|field|from|this|that)(?=[\s.,;:)]|$))",
    std::regex::icase);

// What a Japanese text may hold in Latin letters: names of tables and fields, of variables and
// models, numbers and commands (a token with a digit, an underscore or two capitals), dB, and
// what it quotes as it is written (the "-new" of a file's name).
const std::regex kJapaneseDataNames(R"("[^"]*"|[\w=.-]*[_0-9][\w=.-]*|\b[A-Z]\w*[A-Z]\w*|\bdB\b)");

// True when text holds English words that its language would not.
bool fn_HoldsEnglish(const std::string& text) {
    if (g_LangIdx == kLangJap) {
        const std::string rest = std::regex_replace(text, kJapaneseDataNames, "");
        return std::regex_search(rest, std::regex("[A-Za-z]{2,}"));
    }
    return std::regex_search(text, kEnglishWords);
}

// The words of a row rule for rows, or, for a rule that reads a field and table from its first
// cells, for rows naming a field and table of the project.
std::string fn_RowRuleWordsOf(const typRowRule& rule, typCheckRows rows) {
    try {
        return rule.Words(rows);
    } catch (const std::exception&) {
        rows[0][0] = "KZId";
        rows[0][1] = "kz_tbl";
        return rule.Words(rows);
    }
}

// A row of a rule's query, every cell "1".
std::string fn_RowRuleWords(const typRowRule& rule) {
    return fn_RowRuleWordsOf(rule, typCheckRows{std::vector<std::string>(8, "1")});
}

// The number of inserts of a text.
size_t fn_Inserts(const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("**"); at != std::string::npos; at = text.find("**", at + 2)) {
        ++n;
    }
    return n;
}

// A topology of n KZ units, each with its eight slots, and m SF units on KZ unit 1, each with
// one slot row: what the model shows; each case then breaks one thing of it.
typTopology fn_Topology(int32_t n, int32_t m) {
    typTopology t;
    for (int32_t kz = 1; kz <= n; ++kz) {
        t.KzUnits.emplace_back().KZId = kz;
        for (int32_t no = 1; no <= kKzSlots; ++no) {
            typKzSlot& slot = t.KzSlots.emplace_back();
            slot.KZId = kz;
            slot.KZSlotNo = no;
        }
    }
    for (int32_t sf = 1; sf <= m; ++sf) {
        typSf& unit = t.SfUnits.emplace_back();
        unit.SFId = sf;
        unit.KZId = 1;
        typSfSlot& slot = t.SfSlots.emplace_back();
        slot.SFId = sf;
        slot.SFSlotNo = 1;
    }
    return t;
}

std::string fn_TopologyFaultOf(const std::function<void(typTopology&)>& edit) {
    typTopology t = fn_Topology(2, 2);
    edit(t);
    return gfn_TopologyFault(t);
}

// Rows a rule's query could give that take each branch of its words: every cell one value, or
// one cell told apart from the others, the values taken from the numbers the rule's query
// writes into its rows (the words rows of what it names) besides a few small ones; and rows
// that name a number field and a text field of the project. Of those that word alike but for
// their numbers, the first.
std::vector<typCheckRows> fn_RowRuleBranches(const typRowRule& rule) {
    std::set<std::string> values = {"0", "1", "2", "3"};
    const std::regex number("\\b1[0-9][0-9]\\b");
    for (auto it = std::sregex_iterator(rule.Sql.begin(), rule.Sql.end(), number);
         it != std::sregex_iterator(); ++it) {
        values.insert(it->str());
    }
    std::vector<typCheckRows> branches;
    std::set<std::string> worded;
    const auto add = [&](const std::vector<std::string>& row) {
        const typCheckRows rows{row};
        std::string words;
        try {
            words = fn_RowRuleWordsOf(rule, rows);
        } catch (const std::exception&) {
            return;  // rows the rule's query cannot give
        }
        if (worded.insert(std::regex_replace(words, std::regex("[0-9]+"), "#")).second) {
            branches.push_back(rows);
        }
    };
    for (const std::string& all : values) {
        add(std::vector<std::string>(8, all));
        for (size_t cell = 0; cell < 8; ++cell) {
            for (const std::string& one : values) {
                std::vector<std::string> row(8, all);
                row[cell] = one;
                add(row);
            }
        }
    }
    for (const char* field : {"KZId", "SAmpName"}) {
        std::vector<std::string> row(8, "1");
        row[0] = field;
        row[1] = field == std::string("KZId") ? "kz_tbl" : "sf_tbl";
        add(row);
    }
    return branches;
}

class CodeWordsTest : public ProjectFileTest {
  protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        // A failed conversion's box shows why, after the older file's name.
        g_MasterDb.CloseDB();
        std::string columns;
        for (const char* column : {"Msg_Jap", "Msg_Eng", "Msg_Ger", "Msg_Fra", "Msg_Other"}) {
            columns += std::string(columns.empty() ? "" : ", ") + column + "='111:**:**'";
        }
        gsb_ExecRaw(Folder.File("Teron.mdb"),
                    "UPDATE DspMsg SET " + columns + " WHERE FormID=0 AND MsgNo=111");
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    }
    void TearDown() override {
        gsb_SetLanguage(kLangEng);
        ProjectFileTest::TearDown();
    }

    // A file that the open check refuses, made with SQL (none: an empty file).
    std::string RefusedFile(const std::string& name, const std::string& sql) {
        const std::string path = Folder.File(std::to_string(++m_Files) + name);
        TempFolder::WriteAll(path, "");
        if (!sql.empty()) {
            gsb_ExecRaw(path, sql);
        }
        return path;
    }

    std::vector<typReasonCase> Cases() {
        std::vector<typReasonCase> cases;
        for (const typSystemReason& reason : gfn_SystemReasons()) {
            cases.push_back(fn_Case(
                "errno " + std::to_string(reason.Error),
                [error = reason.Error] { return gfn_SystemReason(error); }, reason.Words));
        }
        cases.push_back(fn_Case(
            "errno without words", [] { return gfn_SystemReason(EPROTO); },
            enmWords::SystemReasonOther,
            [] { return std::vector<std::string>{std::to_string(EPROTO)}; }));
        const std::pair<int, enmWords> engine[] = {
            {SQLITE_READONLY, enmWords::DbReadOnly},    {SQLITE_BUSY, enmWords::DbInUse},
            {SQLITE_NOTADB, enmWords::FileNotDatabase}, {SQLITE_CORRUPT, enmWords::DbDamaged},
            {SQLITE_FULL, enmWords::DbDiskFull},        {SQLITE_PERM, enmWords::DbAccessDenied},
            {SQLITE_NOMEM, enmWords::DbNoMemory},       {SQLITE_IOERR, enmWords::DbCannotReadWrite},
        };
        for (const auto& [code, row] : engine) {
            cases.push_back(fn_Case(
                "engine code " + std::to_string(code),
                [code = code] { return gfn_DbFileWords(code); }, row));
        }
        cases.push_back(fn_Case(
            "write refused", [] { return gfn_DbWriteWords(SQLITE_CONSTRAINT); },
            enmWords::DbContentsUnexpected));
        cases.push_back(fn_Case(
            "journal not made", [] { return gfn_DbWriteWords(SQLITE_CANTOPEN); },
            enmWords::DbFolderReadOnly));
        for (const enmPathKind kind : {enmPathKind::Folder, enmPathKind::Device, enmPathKind::Pipe,
                                       enmPathKind::Socket, enmPathKind::Special}) {
            cases.push_back({"path kind " + std::to_string(static_cast<int>(kind)),
                             [kind] { return gfn_PathKindWords(kind); }});
        }
        cases.push_back(fn_Case(
            "folder without home",
            [] {
                return gfn_FolderFaultWords({enmFolderFault::NoHome, "", "", 0});
            },
            enmWords::FolderNoHome));
        cases.push_back(fn_Case(
            "folder not made",
            [] {
                return gfn_FolderFaultWords({enmFolderFault::CannotMake, "/a/b", "/a", EROFS});
            },
            enmWords::FolderCannotMake,
            [] {
                return std::vector<std::string>{"/a/b", "/a",
                                                fn_Expected(enmWords::SystemReadOnlyDisk, {})};
            }));
        cases.push_back(fn_Case(
            "folder is no folder",
            [] {
                return gfn_FolderFaultWords({enmFolderFault::NotAFolder, "/a", "", 0});
            },
            enmWords::FolderNotAFolder, [] { return std::vector<std::string>{"/a"}; }));
        cases.push_back(fn_Case(
            "too many KZ units",
            [] {
                typTopology t;
                t.KzUnits.resize(kMaxKzUnits + 1);
                return gfn_TopologyFault(t);
            },
            enmWords::TooManyKzUnits,
            [] { return std::vector<std::string>{std::to_string(kMaxKzUnits)}; }));
        cases.push_back(fn_Case(
            "KZ units without SF units",
            [] {
                return gfn_KzWithoutSfWords({2, 3, 5});
            },
            enmWords::KzUnitsWithoutSf,
            [] {
                return std::vector<std::string>{fn_Expected(
                    enmWords::ListLast, {fn_Expected(enmWords::ListNext, {"2", "3"}), "5"})};
            }));
        cases.push_back(fn_Case(
            "empty file", [this] { return Reason(RefusedFile("e.md2", "")); },
            enmWords::FileEmpty));
        cases.push_back(fn_Case(
            "other program",
            [this] {
                return Reason(RefusedFile("o.md2", "PRAGMA application_id=7; CREATE TABLE t(a)"));
            },
            enmWords::FileOfOtherProgram));
        cases.push_back(fn_Case(
            "table missing", [this] { return Reason(RefusedFile("t.md2", "CREATE TABLE t(a)")); },
            enmWords::TableMissing,
            [] { return std::vector<std::string>{gfn_ProjectTables().front().Name}; }));
        cases.push_back(fn_Case(
            "no KZ unit",
            [this] { return Reason(NewProjectFile(std::to_string(++m_Files) + "n.md2")); },
            enmWords::NoKzUnit));
        for (const auto& [name, edit] :
             std::vector<std::pair<std::string, std::function<void(typTopology&)>>>{
                 {"KZ slots missing", [](typTopology& t) { t.KzSlots.pop_back(); }},
                 {"KZ slots stray", [](typTopology& t) { t.KzSlots.push_back(t.KzSlots.back()); }},
                 {"KZ units not numbered", [](typTopology& t) { t.KzUnits[1].KZId = 5; }},
                 {"SF units not numbered", [](typTopology& t) { t.SfUnits[1].SFId = 5; }},
                 {"SF unit on a missing KZ unit", [](typTopology& t) { t.SfUnits[1].KZId = 4; }},
                 {"SF units out of sequence",
                  [](typTopology& t) {
                      t.SfUnits[0].KZId = 2;
                      t.SfUnits[1].KZId = 1;
                  }},
                 {"SF slots stray", [](typTopology& t) { t.SfSlots[1].SFSlotNo = 11; }},
                 {"SF unit without slot rows", [](typTopology& t) { t.SfSlots.pop_back(); }},
             }) {
            cases.push_back({name, [edit = edit] { return fn_TopologyFaultOf(edit); }});
        }
        cases.push_back({"KZ unit without SF unit", [] { return gfn_KzWithoutSfWords({2}); }});
        for (const char* kind : {"KZ", "SF"}) {
            for (const std::vector<int32_t>& ids :
                 {std::vector<int32_t>{2}, std::vector<int32_t>{2, 3, 5}}) {
                cases.push_back({std::string(kind) + " units " + std::to_string(ids.size()),
                                 [kind, ids] { return gfn_UnitsWords(kind, ids); }});
            }
        }
        for (const bool leftOver : {false, true}) {
            cases.push_back(
                {"temporary file not made, left over " + std::to_string(leftOver), [leftOver] {
                     typOwnFileFault fault{.Error = EPERM};
                     fault.Temporary = "/a/b1";
                     fault.LeftOver = leftOver;
                     return gfn_OwnFileFaultWords(fault);
                 }});
        }
        cases.push_back(
            {"open while a read runs", [this] {
                 clsDataBase db;
                 EXPECT_EQ(db.OpenDB(NewProjectFile(std::to_string(++m_Files) + "r.md2")), kTrue);
                 // Another file is not opened in its place while a read of it runs.
                 std::string words;
                 const std::string other = NewProjectFile(std::to_string(++m_Files) + "s.md2");
                 db.SelectEach("name", "sqlite_master", "", "", [&](const clsRecordSet&) {
                     if (words.empty()) {
                         EXPECT_EQ(db.OpenDB(other), kFalse);
                         // The refusal names the file and the reason in a box.
                         ASSERT_EQ(Presenter.Boxes.size(), 1U);
                         EXPECT_NE(Presenter.Boxes.back().Text.find(db.LastError()),
                                   std::string::npos);
                         Presenter.Boxes.clear();
                         words = db.LastError();
                     }
                 });
                 db.CloseDB();
                 return words;
             }});
        cases.push_back({"missing file", [this] { return Reason(Folder.File("none.md2")); }});
        cases.push_back({"folder", [this] {
                             const std::string path = Folder.File(std::to_string(++m_Files) + "f");
                             std::filesystem::create_directory(path);
                             return Reason(path);
                         }});
        cases.push_back({"text file", [this] {
                             const std::string path = Folder.File(std::to_string(++m_Files) + "t");
                             TempFolder::WriteAll(path, "notes, and nothing of a database");
                             return Reason(path);
                         }});
        cases.push_back({"journal that is a folder", [this] {
                             const std::string path =
                                 NewProjectFile(std::to_string(++m_Files) + "j.md2");
                             std::filesystem::create_directory(gfn_JournalPath(path));
                             return Reason(path);
                         }});
        cases.push_back({"write-ahead log beside", [this] {
                             const std::string path =
                                 NewProjectFile(std::to_string(++m_Files) + "w.md2");
                             TempFolder::WriteAll(path + "-wal", "");
                             return Reason(path);
                         }});
        cases.push_back({"stored as UTF-16", [this] {
                             const std::string from =
                                 NewProjectFile(std::to_string(++m_Files) + "u.md2");
                             const std::string to =
                                 Folder.File(std::to_string(++m_Files) + "u.md2");
                             gsb_Utf16Copy(from, to);
                             return Reason(to);
                         }});
        // A project the program made, then changed by SQL of another program's.
        const std::pair<const char*, std::string> edits[] = {
            {"kept in WAL", "PRAGMA journal_mode=WAL"},
            {"index", "CREATE INDEX extra_1 ON kz_tbl(Name)"},
            {"trigger", "CREATE TRIGGER extra_1 AFTER UPDATE ON kz_tbl BEGIN SELECT 1; END"},
            {"view", "CREATE VIEW extra_1 AS SELECT 1"},
            {"unknown table", "CREATE TABLE extra_1(a)"},
            {"table without rowid",
             "DROP TABLE system_tbl; CREATE TABLE system_tbl(Id INTEGER PRIMARY KEY) WITHOUT "
             "ROWID"},
            {"keys", "DROP TABLE system_tbl; CREATE TABLE system_tbl(Id INTEGER)"},
            {"field missing", "ALTER TABLE kz_tbl DROP COLUMN EQOption"},
            {"field without type",
             "ALTER TABLE kz_tbl DROP COLUMN EQOption; ALTER TABLE kz_tbl ADD COLUMN EQOption"},
            {"field of another type",
             "ALTER TABLE kz_tbl DROP COLUMN EQOption; ALTER TABLE kz_tbl ADD COLUMN EQOption "
             "DOUBLE"},
            {"field unknown", "ALTER TABLE cin_tbl ADD COLUMN Extra_1"},
            {"declared otherwise",
             "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql=replace(sql, ' COLLATE "
             "NOCASE', '') WHERE name='kz_tbl'; PRAGMA writable_schema=OFF;"},
            {"upload unfinished", "PRAGMA user_version=" + std::to_string(kUploadPendingMark)},
            {"new project unfinished",
             "PRAGMA user_version=" + std::to_string(kNewProjectPendingMark)},
            {"conversion unfinished",
             "PRAGMA user_version=" + std::to_string(kConversionPendingMark)},
        };
        for (const auto& [name, sql] : edits) {
            const auto made = [this, sql = sql] {
                return Made(sql, [&] {
                    const std::string path = NewProjectFile(std::to_string(++m_Files) + "e.md2");
                    gsb_ExecRaw(path, sql);
                    return path;
                });
            };
            cases.push_back({name, [made] { return Reason(made()); }});
            if (std::string(name) != "declared otherwise") {
                continue;
            }
            // A table declared otherwise is refused with what the file and a project file
            // declare, each as it is written.
            cases.back().Quoted = [made] {
                const auto declared = gfn_QueryRaw(made(),
                                                   "SELECT sql FROM sqlite_master WHERE "
                                                   "name='kz_tbl'");
                const typDeclarationDiff diff = gfn_CompareDeclarations(
                    declared.at(0).at(0), gfn_TableDeclaration(gfn_ProjectTable("kz_tbl")));
                return std::vector<std::string>{diff.FileHas, diff.ProgramHas};
            };
        }
        cases.push_back({"copy name taken", [this] {
                             return ConversionRefusal(Made("taken", [this] {
                                 const std::string path = Folder.File("taken_1.md2");
                                 TempFolder::WriteAll(path, "kept as it is");
                                 return path;
                             }));
                         }});
        cases.push_back({"copy in a missing folder",
                         [this] { return ConversionRefusal(Folder.File("none_1/copy_1.md2")); }});
        cases.push_back({"every name of the copy taken", [this] {
                             return ConversionRefusal(Made("used", [this] {
                                 const std::string path = Folder.File("used_1.md2");
                                 for (int n = 1; n <= 100; ++n) {
                                     TempFolder::WriteAll(
                                         path + "-new" + (n == 1 ? "" : std::to_string(n)),
                                         "someone's");
                                 }
                                 return path;
                             }));
                         }});
        // The record of a file's layout: a later layout's, or one that cannot be read.
        for (const auto& [name, sql] : std::vector<std::pair<std::string, std::string>>{
                 {"later layout", "UPDATE teron_layout SET Version=2"},
                 {"layout unread", "UPDATE teron_layout SET Version=0"},
             }) {
            cases.push_back({name, [this, name = name, sql = sql] {
                                 const std::string path = Made(name, [&] {
                                     const std::string made = NewProjectFile(name + ".md2");
                                     gsb_ExecRaw(made, sql);
                                     return made;
                                 });
                                 return Reason(path);
                             }});
        }
        cases.push_back({"database without tables", [this] {
                             return Reason(RefusedFile("d.md2", "CREATE TABLE t(a); DROP TABLE t"));
                         }});
        for (const typRowRule& rule : gfn_ProjectRowRules()) {
            cases.push_back({"row rule " + std::to_string(cases.size()),
                             [&rule] { return fn_RowRuleWords(rule); }});
            for (const typCheckRows& rows : fn_RowRuleBranches(rule)) {
                cases.push_back({"row rule " + std::to_string(cases.size()) + " " + rows[0][0],
                                 [&rule, rows] { return fn_RowRuleWordsOf(rule, rows); }});
            }
        }
        // A number field and a text field, and one of each whose declaration lists what the
        // windows write: a rule may word each kind its own way.
        for (const auto& [name, column] : {std::pair<const char*, const char*>{"kz_tbl", "KZId"},
                                           {"sf_tbl", "SAmpName"},
                                           {"kz_tbl", "TimerOption"},
                                           {"system_tbl", "ImpTime"}}) {
            const typTableDef& table = gfn_ProjectTable(name);
            for (const typFieldDef& field : gfn_ExpandColumns(table.Columns)) {
                if (field.Name != column) {
                    continue;
                }
                for (const typFieldRule& rule : gfn_ProjectFieldRules()) {
                    cases.push_back(
                        {"field rule " + std::to_string(cases.size()),
                         [&rule, &table, field] { return rule.Words(table, field, "7"); }});
                }
            }
        }
        return cases;
    }

    // What the box of a conversion of an older project to newPath that fails says last.
    std::string ConversionRefusal(const std::string& newPath) {
        const std::string older = Made("older", [this] {
            const std::string made = NewProjectFile("made_1.md2");
            gsb_ExecRaw(made, gfn_OlderProjectSql() + gfn_KzUnitSql(true));
            const std::string path = Folder.File("old_1.mdb");
            std::filesystem::rename(made, path);
            return path;
        });
        EXPECT_EQ(gfn_ConvOlderProject(older, newPath), kFalse);
        // Before it, a box may name a file kept beside the copy's names.
        std::string last;
        for (const auto& box : Presenter.Boxes) {
            last = box.Text;
        }
        Presenter.Boxes.clear();
        return last;
    }

    static std::string Reason(const std::string& path) {
        return gfn_ExamineProjectFile(path).Reason;
    }

    // The rows of the master database marked (gsb_MarkWordRows).
    void MarkWordRows() {
        g_MasterDb.CloseDB();
        gsb_MarkWordRows(Folder.File("Teron.mdb"));
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    }

    // The file make made, made at the first call for key: a case composes its words in every
    // language from one file.
    std::string Made(const std::string& key, const std::function<std::string()>& make) {
        auto found = m_Made.find(key);
        if (found == m_Made.end()) {
            found = m_Made.emplace(key, make()).first;
        }
        return found->second;
    }
    std::map<std::string, std::string> m_Made;

    int m_Files = 0;  // each case makes files of its own, in each language
};

// Every reason, in every written language, is its row in that language, not the English one,
// and holds no English words.
TEST_F(CodeWordsTest, EveryReasonComesOutInTheChosenLanguage) {
    for (const typReasonCase& c : Cases()) {
        gsb_SetLanguage(kLangEng);
        const std::string english = c.Compose();
        ASSERT_FALSE(english.empty()) << c.Name;
        for (const typLanguage& language : kWrittenLanguages) {
            gsb_SetLanguage(language.Index);
            const std::string text = c.Compose();
            if (c.KnowsRow) {
                EXPECT_EQ(text, fn_Expected(c.Row, c.Inserts())) << c.Name << ", " << language.Name;
            }
            EXPECT_NE(text, english) << c.Name << ", " << language.Name;
            // The names of the test's own files and what it quotes of them are no words of the
            // text.
            std::string words = text;
            std::vector<std::string> quoted = c.Quoted ? c.Quoted() : std::vector<std::string>();
            quoted.push_back(Folder.Path());
            for (const std::string& data : quoted) {
                for (size_t at = data.empty() ? std::string::npos : words.find(data);
                     at != std::string::npos; at = words.find(data)) {
                    words.erase(at, data.size());
                }
            }
            EXPECT_FALSE(fn_HoldsEnglish(words)) << c.Name << ", " << language.Name << ": " << text;
        }
    }
}

// Every text the code names has its row in every language column, with the English text's
// inserts; a text added to the list without its row fails here.
TEST_F(CodeWordsTest, EveryNamedTextHasItsRowInEveryLanguage) {
    for (const int16_t language : {0, 1, 2, 3, 4}) {  // Japanese to "other"
        for (const enmWords words : kAllWords) {
            const int16_t no = static_cast<int16_t>(words);
            gsb_SetLanguage(kLangEng);
            typMsgRec english;
            ASSERT_EQ(gfn_MsgCtrlSelectRs(kWordsForm, no, english), 0) << no;
            gsb_SetLanguage(language);
            typMsgRec rec;
            EXPECT_EQ(gfn_MsgCtrlSelectRs(kWordsForm, no, rec), 0) << no << " in " << language;
            EXPECT_FALSE(rec.Text.empty()) << no << " in " << language;
            EXPECT_EQ(fn_Inserts(rec.Text), fn_Inserts(english.Text)) << no << " in " << language;
        }
    }
}

// The words rows no case composes yet: each is composed only where a file changes between two
// steps of a conversion or an open that a test cannot yet put itself between (the file
// replaced while it is read, a name taken between the copy and its rename, the copy made but
// not opened), or where a read-only file holds an interrupted save, which the administrator,
// whom modes do not stop, never meets. A case that composes one takes it off this list.
const std::set<enmWords> kWordsNoCaseComposes = {
    enmWords::SaveInterruptedReadOnly, enmWords::SfLinesCannotMove,
    enmWords::CopyCannotOpen,          enmWords::CopyNameAppeared,
    enmWords::NamedFileCannotRead,     enmWords::FileChangedWhileRead,
};

// Every words row is composed by some case, through the code that composes it for the user:
// a text the code would write itself (in English, say) is then met in the language of the
// marks, where it carries none. The words composed only by the windows and the link are
// composed in the shell's tests (WordsAboveData.h); every other row is composed here.
TEST_F(CodeWordsTest, EveryWordIsComposedByACase) {
    MarkWordRows();
    std::vector<typReasonCase> cases = Cases();
    gsb_SetLanguage(kLangOther);
    std::set<int> composed;
    for (const typReasonCase& c : cases) {
        const std::string text = c.Compose();
        EXPECT_NE(text.find('<'), std::string::npos) << c.Name << ": " << text;
        const std::set<int> marked = gfn_WordsMarked(text);
        composed.insert(marked.begin(), marked.end());
    }
    std::vector<int> missing;
    for (const enmWords words : kAllWords) {
        const int no = static_cast<int>(words);
        const bool elsewhere = kWordsComposedAboveData.count(words) != 0;
        const bool none = kWordsNoCaseComposes.count(words) != 0;
        EXPECT_FALSE(composed.count(no) != 0 && (elsewhere || none)) << no << " is composed here";
        if (composed.count(no) == 0 && !elsewhere && !none) {
            missing.push_back(no);
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
