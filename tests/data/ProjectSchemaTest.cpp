// A new project file against the golden description of its schema, and the creation's
// failure paths.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ProjectFileTest.h"
#include "data/project/CreateDb.h"
#include "data/project/UploadMark.h"
#include "support/FaultVfs.h"

namespace {

// A schema in comparable form: per table one text (index, keys, fields with types and
// sizes), the relations in creation order, and the enforced ones as the file's foreign keys.
struct SchemaText {
    std::map<std::string, std::string> Tables;
    std::vector<std::string> Relations;
    std::set<std::string> ForeignKeys;
    std::set<std::string> ForeignKeyNames;
};

std::string fn_GoldenPath() {
    // Named by the build, so that the test does not depend on how the compiler spelled __FILE__.
    return (std::filesystem::path(TERON_DATA_GOLDEN) / "project_schema.txt").string();
}

// A text field made with size 0 gets the engine's largest text size.
std::string fn_FieldText(const std::string& name, const std::string& type, int size) {
    if (type != "Text") {
        return name + " " + type + "\n";
    }
    return name + " Text " + std::to_string(size == 0 ? 255 : size) + "\n";
}

void fn_AddGoldenField(std::string& table, const std::string& line) {
    std::istringstream in(line);
    std::string name;
    std::string type;
    int size = 0;
    in >> name >> type >> size;
    static const std::regex run(R"((\w+)\{(\d+)\.\.(\d+)\})");
    std::smatch m;
    if (!std::regex_match(name, m, run)) {
        table += fn_FieldText(name, type, size);
        return;
    }
    for (int n = std::stoi(m[2]); n <= std::stoi(m[3]); ++n) {
        table += fn_FieldText(m[1].str() + std::to_string(n), type, size);
    }
}

SchemaText fn_ReadGolden() {
    std::ifstream in(fn_GoldenPath());
    EXPECT_TRUE(in.good()) << fn_GoldenPath();
    SchemaText s;
    std::string line;
    std::string* table = nullptr;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.empty() || first[0] == '#') {
            continue;
        }
        if (first == "table") {
            std::string name, index, keys;
            words >> name >> index >> keys;
            table = &s.Tables[name];
            *table = "index " + index + " (" + keys + ")\n";
        } else if (first == "rel") {
            std::string name, pri, out, attr;
            words >> name >> pri >> out >> attr;
            s.Relations.push_back(name + " " + pri + " " + out + " " + attr);
            if (attr == "4352") {
                s.ForeignKeys.insert(pri + " " + out + " CASCADE CASCADE");
                s.ForeignKeyNames.insert(name);
            }
        } else if (table != nullptr) {
            fn_AddGoldenField(*table, line);
        }
    }
    return s;
}

std::string fn_TypeText(const std::string& declared) {
    static const std::regex text(R"(TEXT\((\d+)\))");
    std::smatch m;
    if (declared == "LONG") {
        return "Long";
    }
    if (declared == "BYTE") {
        return "Byte";
    }
    if (std::regex_match(declared, m, text)) {
        return "Text " + m[1].str();
    }
    return "unexpected " + declared;
}

// What the golden description takes for granted of a field: a text compares without
// regard to letter case, and a key field holds no Null.
std::string fn_FieldRules(const std::string& tableSql, const std::vector<std::string>& column) {
    std::string rules;
    const std::string& type = column[1];
    if (type.rfind("TEXT", 0) == 0 &&
        tableSql.find("\"" + column[0] + "\" " + type + " COLLATE NOCASE") == std::string::npos) {
        rules += " case-sensitive";
    }
    if (column[3] != "0" && column[2] == "0") {
        rules += " accepts-Null";
    }
    return rules;
}

std::vector<std::string> fn_Matches(const std::string& text, const std::regex& re) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
        found.push_back((*it)[1].str());
    }
    return found;
}

std::string fn_Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        out += (out.empty() ? "" : ",") + p;
    }
    return out;
}

// The table's one index: its constraint name, key fields in key order, and what the engine
// says of the table's indexes.
std::string fn_ActualIndex(const std::string& path, const std::string& table,
                           const std::string& sql) {
    static const std::regex pk(R"re(CONSTRAINT "([^"]+)" PRIMARY KEY)re");
    std::map<int, std::string> keys;
    for (const auto& r : gfn_QueryRaw(
             path, "SELECT pk, name FROM pragma_table_info('" + table + "') WHERE pk > 0")) {
        keys[std::stoi(r[0])] = r[1];
    }
    std::vector<std::string> keyList;
    for (const auto& [pos, name] : keys) {
        keyList.push_back(name);
    }
    std::string text = "index " + fn_Join(fn_Matches(sql, pk)) + " (" + fn_Join(keyList) + ")\n";
    const auto idx =
        gfn_QueryRaw(path, "SELECT origin, \"unique\" FROM pragma_index_list('" + table + "')");
    if (idx.size() != 1 || idx[0][0] != "pk" || idx[0][1] != "1") {
        text += "indexes other than the one primary, unique index\n";
    }
    return text;
}

void fn_ReadActualForeignKeys(const std::string& path, const std::string& table,
                              const std::string& sql, SchemaText& s) {
    static const std::regex fk(R"re(CONSTRAINT "([^"]+)" FOREIGN KEY)re");
    for (const auto& name : fn_Matches(sql, fk)) {
        s.ForeignKeyNames.insert(name);
    }
    std::map<std::string, std::vector<std::string>> keys;  // id -> table, from..., to...
    std::map<std::string, std::string> parent, actions;
    std::map<std::string, std::vector<std::string>> from, to;
    for (const auto& r : gfn_QueryRaw(path,
                                      "SELECT id, \"table\", \"from\", \"to\", on_update, "
                                      "on_delete FROM pragma_foreign_key_list('" +
                                          table + "') ORDER BY id, seq")) {
        parent[r[0]] = r[1];
        from[r[0]].push_back(r[2]);
        to[r[0]].push_back(r[3]);
        actions[r[0]] = r[4] + " " + r[5];
    }
    for (const auto& [id, pri] : parent) {
        s.ForeignKeys.insert(pri + "(" + fn_Join(to[id]) + ") " + table + "(" + fn_Join(from[id]) +
                             ") " + actions[id]);
    }
}

SchemaText fn_ReadActual(const std::string& path) {
    SchemaText s;
    for (const auto& t : gfn_QueryRaw(path,
                                      "SELECT name, sql FROM sqlite_master WHERE type='table' "
                                      "AND name NOT IN ('teron_relations', 'teron_layout')")) {
        const std::string& name = t[0];
        std::string text = fn_ActualIndex(path, name, t[1]);
        for (const auto& c :
             gfn_QueryRaw(path, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('" +
                                    name + "') ORDER BY cid")) {
            text += c[0] + " " + fn_TypeText(c[1]) + fn_FieldRules(t[1], c) + "\n";
        }
        const auto rows = gfn_QueryRaw(path, "SELECT count(*) FROM \"" + name + "\"");
        if (rows[0][0] != "0") {
            text += "rows " + rows[0][0] + "\n";
        }
        s.Tables[name] = text;
        fn_ReadActualForeignKeys(path, name, t[1], s);
    }
    std::string current;
    std::vector<std::string> pri, out;
    std::string priTable, outTable, attr;
    auto flush = [&] {
        if (!current.empty()) {
            s.Relations.push_back(current + " " + priTable + "(" + fn_Join(pri) + ") " + outTable +
                                  "(" + fn_Join(out) + ") " + attr);
        }
    };
    for (const auto& r : gfn_QueryRaw(path,
                                      "SELECT Name, PriTable, PriField, OutTable, OutField, "
                                      "Attributes FROM teron_relations ORDER BY rowid")) {
        if (r[0] != current) {
            flush();
            current = r[0];
            pri.clear();
            out.clear();
        }
        priTable = r[1];
        pri.push_back(r[2]);
        outTable = r[3];
        out.push_back(r[4]);
        attr = r[5];
    }
    flush();
    return s;
}

// One line per element, so that a difference shows as a diff of lines.
template <class C>
std::string fn_Lines(const C& items) {
    std::string out;
    for (const auto& i : items) {
        out += i + "\n";
    }
    return out;
}

std::vector<std::string> fn_Keys(const std::map<std::string, std::string>& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) {
        keys.push_back(k);
    }
    return keys;
}

}  // namespace

TEST_F(ProjectFileTest, NewProjectFileHasExactlyTheDescribedSchema) {
    const std::string path = NewProjectFile("site.md2");
    const SchemaText golden = fn_ReadGolden();
    const SchemaText actual = fn_ReadActual(path);

    ASSERT_EQ(golden.Tables.size(), 31U);
    ASSERT_EQ(golden.Relations.size(), 56U);
    EXPECT_EQ(fn_Lines(fn_Keys(actual.Tables)), fn_Lines(fn_Keys(golden.Tables)));
    for (const auto& [name, text] : golden.Tables) {
        const auto it = actual.Tables.find(name);
        EXPECT_EQ(it != actual.Tables.end() ? it->second : "", text) << name;
    }
    EXPECT_EQ(fn_Lines(actual.Relations), fn_Lines(golden.Relations));
    EXPECT_EQ(fn_Lines(actual.ForeignKeys), fn_Lines(golden.ForeignKeys));
    EXPECT_EQ(fn_Lines(actual.ForeignKeyNames), fn_Lines(golden.ForeignKeyNames));
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(ProjectFileTest, NewProjectStaysOpenAndEmptyForTheFirstRows) {
    const std::string path = Folder.File("open.md2");
    ASSERT_EQ(gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    EXPECT_TRUE(g_ProjectDb.IsOpen());
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    EXPECT_EQ(Insert("kz_tbl", {{"KZId", 1}}), kDbDone);
    EXPECT_EQ(Count("kz_tbl", ""), 1);
}

TEST_F(ProjectFileTest, ExistingFileIsRefusedAndLeftAsItWas) {
    const std::string path = Folder.File("taken.md2");
    TempFolder::WriteAll(path, "someone's data");

    EXPECT_EQ(gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kFalse);

    EXPECT_EQ(TempFolder::ReadAll(path), "someone's data");
    EXPECT_EQ(Shown(), std::vector<std::string>{"1001:" + path});
}

namespace {

// What a test does when the engine is about to run a statement action on an object name:
// SQLITE_OK lets it run, SQLITE_DENY refuses it.
using ActionFn = std::function<int(int action, const std::string& name)>;
ActionFn g_OnAction;

int fn_Authorize(void*, int action, const char* arg1, const char*, const char*, const char*) {
    return g_OnAction && arg1 != nullptr ? g_OnAction(action, arg1) : SQLITE_OK;
}

int fn_InstallAuthorizer(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_set_authorizer(db, fn_Authorize, nullptr);
    return SQLITE_OK;
}

// Every connection opened while it lives hands each statement action to onAction first.
class ActionHook {
  public:
    explicit ActionHook(ActionFn onAction) {
        g_OnAction = std::move(onAction);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(fn_InstallAuthorizer));
    }
    ~ActionHook() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(fn_InstallAuthorizer));
        g_OnAction = nullptr;
    }
    ActionHook(const ActionHook&) = delete;
    ActionHook& operator=(const ActionHook&) = delete;
};

// Every connection opened while it lives refuses the given action on the given name.
class EngineRefusal : public ActionHook {
  public:
    EngineRefusal(int action, const std::string& name)
        : ActionHook([action, name](int a, const std::string& n) {
              return a == action && n == name ? SQLITE_DENY : SQLITE_OK;
          }) {}
};

struct CreationFault {
    int Action;
    const char* Name;
    const char* Message;  // the one box shown
};

}  // namespace

TEST_F(ProjectFileTest, FailedCreationStopsAtTheFirstFailureAndLeavesNoFile) {
    const CreationFault faults[] = {
        {SQLITE_CREATE_TABLE, "system_tbl", "1003:system_tbl"},
        {SQLITE_CREATE_TABLE, "cin_tbl", "1003:cin_tbl"},
        {SQLITE_CREATE_TABLE, "kz_tbl", "1003:kz_tbl"},
        {SQLITE_INSERT, "teron_relations", "1005:kz_tbl-kzslot_tbl"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.Name);
        Presenter.Boxes.clear();
        const std::string path = Folder.File("half.md2");
        {
            EngineRefusal refusal(f.Action, f.Name);
            EXPECT_EQ(gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kFalse);
        }
        EXPECT_EQ(Shown(), std::vector<std::string>{f.Message});
        EXPECT_FALSE(g_ProjectDb.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
        EXPECT_FALSE(std::filesystem::exists(path + "-new"));
        EXPECT_FALSE(std::filesystem::exists(path + "-new-journal"));
    }
}

namespace {

// No file is left of a new file that did not come about, under its name or the name it is
// made under.
void ExpectNothingLeft(const std::string& path) {
    for (const char* suffix : {"-journal", "-new", "-new-journal", "-new2", "-new2-journal"}) {
        EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
    }
}

}  // namespace

// On a full disk the user learns which file could not be made and why, as from every other
// save, and nothing is left of it: whether the disk is full before the file is made or fills
// while its schema is written (the engine then fails at the commit).
TEST_F(ProjectFileTest, ANewFileOnAFullDiskNamesTheFileAndTheCause) {
    for (const bool fromTheStart : {true, false}) {
        SCOPED_TRACE(fromTheStart ? "full from the start" : "filled while the schema is written");
        Presenter.Boxes.clear();
        const std::string path = Folder.File("full.md2");
        gsb_InstallFaultVfs();
        gsb_FillDisk(fromTheStart);
        int16_t made = 0;
        {
            ActionHook fill([](int action, const std::string& name) {
                if (action == SQLITE_CREATE_TABLE && name == "system_tbl") {
                    gsb_FillDisk(true);
                }
                return SQLITE_OK;
            });
            made = gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66");
        }
        gsb_FillDisk(false);
        gsb_RemoveFaultVfs();

        EXPECT_EQ(made, kFalse);
        EXPECT_EQ(Shown(), std::vector<std::string>{"117:" + path + ":The disk is full."});
        EXPECT_FALSE(g_ProjectDb.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(path));
        ExpectNothingLeft(path);
    }
}

// A file that appears under the chosen name while the schema is written keeps its bytes: the
// new file is not moved over it, and the user is told.
TEST_F(ProjectFileTest, AFileThatAppearsUnderTheNameMeanwhileIsLeftAsItIs) {
    const std::string path = Folder.File("raced.md2");
    int16_t made = 0;
    {
        ActionHook appear([&path](int action, const std::string& name) {
            if (action == SQLITE_CREATE_TABLE && name == "log_tbl") {
                TempFolder::WriteAll(path, "someone's data");
            }
            return SQLITE_OK;
        });
        made = gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66");
    }
    EXPECT_EQ(made, kFalse);
    EXPECT_EQ(TempFolder::ReadAll(path), "someone's data");
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "117:" + path +
                           ":Another file of this name appeared while the new project was made. "
                           "That file is left as it was."});
    EXPECT_FALSE(g_ProjectDb.IsOpen());
    ExpectNothingLeft(path);
}

// A file under the name a new file is made under may be the user's: it stays as it is, the
// user is told of it, and the new file is made under the next free name.
TEST_F(ProjectFileTest, AFileUnderTheMakingNameIsNeverTouched) {
    const std::string path = Folder.File("site.md2");
    TempFolder::WriteAll(path + "-new", "someone's data");

    EXPECT_EQ(gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);

    EXPECT_EQ(TempFolder::ReadAll(path + "-new"), "someone's data");
    EXPECT_EQ(g_ProjectDb.FileName(), path);
    EXPECT_EQ(Count("kz_tbl", ""), 0);
    EXPECT_FALSE(std::filesystem::exists(path + "-new2"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"123:" + path + "-new:" + path});
}

namespace {

// An engine file under name with the given header mark and, when journal, a journal beside it.
void fn_LeaveEngineFile(const std::string& name, int32_t mark, bool journal) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(name.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE system_tbl (x); PRAGMA user_version=" + std::to_string(mark) + ";";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    if (journal) {
        TempFolder::WriteAll(name + "-journal", "a journal of the killed program");
    }
}

}  // namespace

// A file that a program ended in the middle of File, New left under the making name, with its
// journal, carries the mark of a new file and is held by no program: it and its journal are
// cleared and the name is used again. A file there without the mark, or one another program
// holds, stays as it is and the next name is taken; the user is told of the one without the
// mark (the one held is being made now).
TEST_F(ProjectFileTest, ANewFileLeftByAnEndedProgramIsClearedAndItsNameUsedAgain) {
    struct typLeftCase {
        const char* Name;
        int32_t Mark;
        bool Held;
        bool Cleared;
    };
    const typLeftCase cases[] = {
        {"File, New's mark", kNewProjectPendingMark, false, true},
        {"an upload's mark", kUploadPendingMark, false, true},
        {"no mark", 0, false, false},
        {"another mark", 7, false, false},
        {"held by another program", kNewProjectPendingMark, true, false},
    };
    for (const typLeftCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Folder.File(std::string("site-") + std::to_string(c.Mark) +
                                             (c.Held ? "-held" : "") + ".md2");
        const std::string left = path + "-new";
        fn_LeaveEngineFile(left, c.Mark, !c.Held);
        sqlite3* holder = nullptr;
        if (c.Held) {
            ASSERT_EQ(sqlite3_open(left.c_str(), &holder), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        const std::string before = TempFolder::ReadAll(left);

        ASSERT_EQ(gfn_NewProjectMdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
        EXPECT_EQ(g_ProjectDb.FileName(), path);
        g_ProjectDb.CloseDB();

        EXPECT_EQ(std::filesystem::exists(left), !c.Cleared);
        EXPECT_EQ(std::filesystem::exists(left + "-journal"), !c.Cleared && !c.Held);
        if (!c.Cleared) {
            EXPECT_EQ(TempFolder::ReadAll(left), before);
        }
        EXPECT_FALSE(std::filesystem::exists(path + "-new2"));
        const bool named = !c.Cleared && !c.Held;
        EXPECT_EQ(Shown(), named ? std::vector<std::string>{"123:" + left + ":" + path}
                                 : std::vector<std::string>{});
        Presenter.Boxes.clear();
        if (holder != nullptr) {
            sqlite3_close(holder);
        }
    }
    // Neither a FIFO nor a link under the name is waited on or followed.
    const std::string path = Folder.File("odd.md2");
    ASSERT_EQ(::mkfifo((path + "-new").c_str(), 0600), 0);
    const std::string marked = Folder.File("marked.md2");
    fn_LeaveEngineFile(marked, kNewProjectPendingMark, false);
    std::filesystem::create_symlink(marked, path + "-new2");
    ASSERT_EQ(gfn_NewProjectMdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    g_ProjectDb.CloseDB();
    EXPECT_TRUE(std::filesystem::is_fifo(path + "-new"));
    EXPECT_TRUE(std::filesystem::is_symlink(path + "-new2"));
    EXPECT_TRUE(std::filesystem::exists(marked));
    EXPECT_EQ(Shown(), std::vector<std::string>{"123:" + path + "-new:" + path});
}

// File, New killed before the commit that writes its schema and mark reached the file: what
// it leaves under the making name (an empty file, with or without the journal of that commit)
// holds nothing, and the next File, New clears it and makes its file under the same name, so
// that such files never pile up beside the project.
TEST_F(ProjectFileTest, ANewFileKilledBeforeItsMarkIsClearedByTheNext) {
    const std::string path = Folder.File("hall.md2");
    const std::string left = path + "-new";
    int unmarked = 0;
    for (long n = 1; n <= 20; ++n) {
        ASSERT_EQ(gfn_RunCrashChild(
                      n, [] { return 0; },
                      [&] { return gfn_NewProjectMdb(path, "", "") == kTrue ? 0 : 1; }),
                  enmCrashRun::Killed)
            << "point " << n;
        const std::string bytes = TempFolder::ReadAll(left);
        if (bytes.size() >= 64 && bytes.substr(60, 4) == "NEWP") {
            break;  // from here on the file carries its mark
        }
        ++unmarked;

        ASSERT_EQ(gfn_NewProjectMdb(path, "", ""), kTrue) << "killed at point " << n;
        g_ProjectDb.CloseDB();
        EXPECT_FALSE(std::filesystem::exists(left)) << "killed at point " << n;
        EXPECT_FALSE(std::filesystem::exists(left + "-journal")) << "killed at point " << n;
        EXPECT_FALSE(std::filesystem::exists(path + "-new2")) << "killed at point " << n;
        EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
        std::filesystem::remove(path);
        if (HasFailure()) {
            FAIL() << "killed at point " << n;
        }
    }
    EXPECT_GT(unmarked, 0);
}

TEST_F(ProjectFileTest, AKeyAddedToATableWithRowsKeepsTheRowsAndIndexes) {
    ASSERT_EQ(g_ProjectDb.CreateDB(Folder.File("rows.md2"), "", ""), kTrue);
    ASSERT_EQ(g_ProjectDb.CreateTable("t"), kTrue);
    ASSERT_EQ(g_ProjectDb.CreateField("t", {"Id", "Name"}, {kFldLong, kFldText}, {0, 60}, 2),
              kTrue);
    ASSERT_EQ(g_ProjectDb.SetKey("t", {"Name"}, {0}, {0}, 1, "t_Name"), kTrue);
    ASSERT_EQ(g_ProjectDb.InsertDB("t", "", "(2,'b'),(1,'a')"), kDbDone);

    ASSERT_EQ(g_ProjectDb.SetKey("t", {"Id"}, {-1}, {-1}, 1, "t_Index"), kTrue);

    EXPECT_EQ(Count("t", "Id=1 AND Name='a' OR Id=2 AND Name='b'"), 2);
    EXPECT_EQ(g_ProjectDb.InsertDB("t", "", "(1,'c')"), kDbDone);  // refused by the key
    EXPECT_EQ(Count("t", ""), 2);
    g_ProjectDb.CloseDB();
    EXPECT_EQ(gfn_QueryRaw(Folder.File("rows.md2"),
                           "SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"),
              (std::vector<std::vector<std::string>>{{"t.t_Name"}}));
}
