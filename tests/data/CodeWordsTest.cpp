// The texts the program composes in code (why a file is refused, the system's reasons, the units
// a project cannot have) come from the master database in the chosen language, whatever kind of
// reason it is.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <functional>
#include <regex>

#include "ProjectFileTest.h"
#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbFileWords.h"
#include "data/db/PathKind.h"
#include "data/model/TopologyCheck.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectFileRules.h"
#include "data/records/DspCtrlInf.h"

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
// models, numbers and commands (a token with a digit, an underscore or two capitals), and dB.
const std::regex kJapaneseDataNames(R"([\w=.-]*[_0-9][\w=.-]*|\b[A-Z]\w*[A-Z]\w*|\bdB\b)");

// True when text holds English words that its language would not.
bool fn_HoldsEnglish(const std::string& text) {
    if (g_LangIdx == kLangJap) {
        const std::string rest = std::regex_replace(text, kJapaneseDataNames, "");
        return std::regex_search(rest, std::regex("[A-Za-z]{2,}"));
    }
    return std::regex_search(text, kEnglishWords);
}

// A row of a rule's query, every cell "1"; a rule that reads a field and table from its first
// cells gets a field and table of the project.
std::string fn_RowRuleWords(const typRowRule& rule) {
    typCheckRows rows{std::vector<std::string>(8, "1")};
    try {
        return rule.Words(rows);
    } catch (const std::exception&) {
        rows[0][0] = "KZId";
        rows[0][1] = "kz_tbl";
        return rule.Words(rows);
    }
}

// The number of inserts of a text.
size_t fn_Inserts(const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("**"); at != std::string::npos; at = text.find("**", at + 2)) {
        ++n;
    }
    return n;
}

class CodeWordsTest : public ProjectFileTest {
  protected:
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
        for (const typRowRule& rule : gfn_ProjectRowRules()) {
            cases.push_back({"row rule " + std::to_string(cases.size()),
                             [&rule] { return fn_RowRuleWords(rule); }});
        }
        const typTableDef& table = gfn_ProjectTable("kz_tbl");
        const typFieldDef field = gfn_ExpandColumns(table.Columns).front();  // KZId
        for (const typFieldRule& rule : gfn_ProjectFieldRules()) {
            cases.push_back({"field rule " + std::to_string(cases.size()),
                             [&rule, &table, field] { return rule.Words(table, field); }});
        }
        return cases;
    }

    static std::string Reason(const std::string& path) {
        return gfn_ExamineProjectFile(path).Reason;
    }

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
            EXPECT_FALSE(fn_HoldsEnglish(text)) << c.Name << ", " << language.Name << ": " << text;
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

}  // namespace
