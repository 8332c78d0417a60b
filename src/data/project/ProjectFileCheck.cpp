#include "data/project/ProjectFileCheck.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/HoldVfs.h"
#include "data/db/JournalPath.h"
#include "data/db/PathKind.h"
#include "data/project/ConvertProject.h"
#include "data/project/DeclarationTokens.h"
#include "data/project/GateWords.h"
#include "data/project/ProjectDeclarations.h"
#include "data/project/ProjectFileRules.h"
#include "data/project/ProjectFileScan.h"
#include "data/project/ProjectLayout.h"
#include "data/project/ProjectSchema.h"
#include "data/project/UploadMark.h"

namespace {

using Verdict = typProjectFileVerdict;
using Kind = enmProjectFileKind;

std::string LowerName(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The file's first bytes, read without waiting: a pipe under the name (put there after the
// caller looked, or reached by a caller that did not look) is refused, not waited on.
bool fn_HasSqliteHeader(const std::string& path, std::string& reason) {
    static const char kHeader[] = "SQLite format 3";  // followed by a zero byte
    char head[sizeof kHeader] = {};
    const long got = gfn_ReadFileHead(path, head, sizeof head);
    const enmPathKind kind = gfn_PathKind(path);
    if (got < 0 && kind != enmPathKind::Regular && kind != enmPathKind::Missing) {
        reason = gfn_Words(enmWords::FileIsKind, {gfn_PathKindWords(kind)});
        return false;
    }
    if (got < 0) {
        reason = gfn_Words(enmWords::FileCannotRead);
        return false;
    }
    if (got == 0) {
        reason = gfn_Words(enmWords::FileEmpty);
        return false;
    }
    if (got != static_cast<long>(sizeof kHeader) ||
        !std::equal(head, head + sizeof kHeader, kHeader)) {
        reason = gfn_Words(enmWords::FileNotDatabase);
        return false;
    }
    return true;
}

// A file kept in write-ahead-log mode (header bytes 18 and 19 are 2): the engine's first open
// of it would write it, or make its -wal and -shm files beside it, before the check could
// refuse it. The program keeps its projects with a rollback journal only.
bool fn_KeptInWal(const std::string& path, std::string& reason) {
    unsigned char head[20] = {};
    if (gfn_ReadFileHead(path, reinterpret_cast<char*>(head), sizeof head) !=
            static_cast<long>(sizeof head) ||
        (head[18] != 2 && head[19] != 2)) {
        return false;
    }
    reason = gfn_Words(enmWords::FileKeptInWal, {path});
    return true;
}

// A write-ahead log (-wal) or its index (-shm) beside the file, where the engine looks for
// them: the engine reads the pages of a -wal beside any file as the file's latest, whatever its
// header says, and its first open for writing copies them into the file (a backup copied over
// a file whose log was left by a crash takes the log's changes, a log of another file damages
// it); even a read makes the -shm. The program keeps its projects with a rollback journal
// only, so such a file was left by another program or came from elsewhere, and only the user
// can tell which: it is named, before any connection opens the file.
bool fn_HasWalFile(const std::string& path, std::string& reason) {
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = gfn_SideFilePath(path, suffix);
        struct stat st = {};
        if (lstat(side.c_str(), &st) == 0) {
            reason = gfn_Words(enmWords::WalFileBeside, {side});
            return true;
        }
    }
    return false;
}

// The journal of the file, where the engine looks for it, when something other than a file
// stands there: the engine would wait for ever on a pipe when it opens it to look for an
// unfinished save, and would fail on a folder or write its journal into a device. A link to a
// file, to a missing file or a loop of links passes for an empty journal or none, yet the
// engine opens no journal through a link: the first save would fail. What is no file holds no
// save to bring back, so the user may remove it.
bool fn_JournalIsNoFile(const std::string& path, std::string& reason) {
    const std::string journal = gfn_JournalPath(path);
    const enmPathKind kind = gfn_PathKind(journal);
    const std::string what = kind == enmPathKind::Missing || kind == enmPathKind::Regular
                                 ? gfn_LinkWords(journal)
                                 : gfn_PathKindWords(kind);
    if (what.empty()) {
        return false;
    }
    reason = gfn_Words(enmWords::JournalIsNoFile, {journal, what});
    return true;
}

// An engine failure during the check, as the verdict on the file.
struct CheckFailure {
    int Code;
};

// A connection of the check's own: read-only, unless a hot journal must be rolled back.
class CheckConnection {
  public:
    explicit CheckConnection(const std::string& path) {
        const int flags = gfn_HasHotJournal(path) ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        // Locked as the open project is (HoldVfs.h): closing this connection drops none of its
        // locks.
        gsb_UseHoldVfs();
        // No mutex around each call (the engine's locks of the file stay): the connection
        // lives inside one check, on the thread that runs it, and is never handed on. The
        // program checks files on its main thread only (File > Open, the command line, a
        // handed file, a conversion).
        const int rc = sqlite3_open_v2(path.c_str(), &m_Db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            throw CheckFailure{rc};
        }
        sqlite3_extended_result_codes(m_Db, 1);
        sqlite3_db_config(m_Db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        Rows("PRAGMA trusted_schema=OFF");
    }
    ~CheckConnection() { sqlite3_close_v2(m_Db); }
    sqlite3* Handle() const { return m_Db; }
    // The connection, no longer closed by this.
    sqlite3* Release() { return std::exchange(m_Db, nullptr); }
    CheckConnection(const CheckConnection&) = delete;
    CheckConnection& operator=(const CheckConnection&) = delete;

    // The rows of a statement, every column as text.
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &st, nullptr);
        std::vector<std::vector<std::string>> rows;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                std::vector<std::string>& row = rows.emplace_back();
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    row.emplace_back(t != nullptr ? t : "");
                }
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            throw CheckFailure{rc};
        }
        return rows;
    }

  private:
    sqlite3* m_Db = nullptr;
};

bool fn_IsProjectTable(const std::string& lowerName) {
    if (lowerName == LowerName(kRelationsTable) || lowerName == LowerName(kLayoutTable) ||
        lowerName.rfind("sqlite_", 0) == 0) {
        return true;
    }
    const auto& tables = gfn_ProjectTables();
    return std::any_of(tables.begin(), tables.end(),
                       [&](const typTableDef& t) { return LowerName(t.Name) == lowerName; });
}

// A table stored WITHOUT ROWID: the engine's update hook never reports a write of its rows,
// so the program's change mark would not move on them and the rows it keeps of a table would
// go stale. The program never stores a table so.
Verdict fn_CheckRowIds(CheckConnection& c) {
    const auto rows = c.Rows(
        "SELECT name FROM pragma_table_list WHERE schema='main' AND type='table' AND wr "
        "ORDER BY name LIMIT 1");
    if (rows.empty()) {
        return {Kind::Current, ""};
    }
    return {Kind::Unusable, gfn_Words(enmWords::TableWithoutRowid, {rows[0].at(0)})};
}

// The declaration of every table of the file, by lower-case table name.
using typFileDeclarations = std::map<std::string, std::string>;

// The layout a file records (ProjectLayout.h); a file without a record is of layout 1.
struct typFileLayout {
    int16_t Version = 1;
    bool Recorded = false;
};

// Every project table is there (else the file is no project), and the file holds no trigger,
// view or table that the program does not know. Gives the tables' declarations too.
Verdict fn_CheckObjects(CheckConnection& c, typFileDeclarations& declarations) {
    std::set<std::string> tables;
    Verdict unknown{Kind::Current, ""};
    for (const auto& row : c.Rows("SELECT type, name, sql FROM sqlite_master")) {
        const std::string& type = row[0];
        const std::string name = LowerName(row[1]);
        // The program's own keys are the tables' primary keys, whose indexes the engine
        // names; any other index is someone else's.
        const bool foreignIndex = type == "index" && name.rfind("sqlite_autoindex_", 0) != 0;
        if (unknown.Kind == Kind::Current &&
            (type == "trigger" || type == "view" || foreignIndex)) {
            const enmWords holds = type == "index"  ? enmWords::HoldsIndex
                                   : type == "view" ? enmWords::HoldsView
                                                    : enmWords::HoldsTrigger;
            unknown = {Kind::Unusable, gfn_Words(holds, {row[1]})};
        } else if (type == "table") {
            tables.insert(name);
            declarations[name] = row[2];
            if (unknown.Kind == Kind::Current && !fn_IsProjectTable(name)) {
                unknown = {Kind::Unusable, gfn_Words(enmWords::HoldsUnknownTable, {row[1]})};
            }
        }
    }
    if (tables.empty()) {
        return {Kind::NotProject, gfn_Words(enmWords::EmptyDatabase)};
    }
    for (const auto& t : gfn_ProjectTables()) {
        if (tables.count(LowerName(t.Name)) == 0) {
            return {Kind::NotProject, gfn_Words(enmWords::TableMissing, {t.Name})};
        }
    }
    return unknown.Kind == Kind::Current ? fn_CheckRowIds(c) : unknown;
}

// The declared type of every field of the file, upper case, by lower-case table and field name.
using typFileTypes = std::map<std::string, std::map<std::string, std::string>>;

std::string UpperName(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The fields of every table of the file, lower case, by lower-case table name, and their
// declared types: one query over the schema.
typFileFields fn_FileFields(CheckConnection& c, typFileTypes& types) {
    typFileFields fields;
    for (const auto& row : c.Rows("SELECT m.name, p.name, p.type FROM sqlite_master m JOIN "
                                  "pragma_table_info(m.name) p WHERE m.type='table'")) {
        fields[LowerName(row[0])].insert(LowerName(row[1]));
        types[LowerName(row[0])][LowerName(row[1])] = UpperName(row[2]);
    }
    return fields;
}

// A table's indexes: the fields of its primary key, lower case in key order (empty without
// one), and how many other indexes it has.
struct typTableKeys {
    std::vector<std::string> Primary;
    std::set<std::string> Others;
};

// The indexes of every table of the file, by lower-case table name: one query over the schema.
std::map<std::string, typTableKeys> fn_FileKeys(CheckConnection& c) {
    std::map<std::string, typTableKeys> keys;
    for (const auto& row :
         c.Rows("SELECT m.name, l.name, l.origin = 'pk', i.name FROM sqlite_master m JOIN "
                "pragma_index_list(m.name) l LEFT JOIN pragma_index_info(l.name) i WHERE "
                "m.type='table' ORDER BY m.name, l.name, i.seqno")) {
        typTableKeys& table = keys[LowerName(row[0])];
        if (row[2] != "1") {
            table.Others.insert(row[1]);
        } else {
            table.Primary.push_back(LowerName(row[3]));
        }
    }
    return keys;
}

// Every project table has the one key the program gave it and no other: an edit relies on
// an insert that would repeat a key changing nothing, and a key of other fields (or none, or
// a unique constraint besides) would keep half of an edit's rows or let rows repeat.
Verdict fn_CheckKeys(CheckConnection& c) {
    const auto keys = fn_FileKeys(c);
    for (const auto& t : gfn_ProjectTables()) {
        std::vector<std::string> expected;
        for (const auto& k : t.Keys) {
            expected.push_back(LowerName(k));
        }
        const auto found = keys.find(LowerName(t.Name));
        const typTableKeys none;
        const typTableKeys& have = found == keys.end() ? none : found->second;
        if (have.Primary != expected || !have.Others.empty()) {
            return {Kind::Unusable, gfn_Words(enmWords::TableKeysWrong, {t.Name})};
        }
    }
    return {Kind::Current, ""};
}

// Every field of every project table that a file of its layout holds: Current, Older (only
// the fields that later versions added are missing, in a file without a record of its layout
// and without the mark of this program) or refused. A field of a later layout than the file's
// is not looked for (fn_CheckDeclarations names it where the file has it).
Verdict fn_CheckFields(const typFileFields& fields, bool marked, const typFileLayout& layout) {
    bool older = false;
    for (const auto& t : gfn_ProjectTables()) {
        const std::set<std::string>& have = fields.at(LowerName(t.Name));
        for (const auto& f : gfn_ExpandColumns(t.Columns)) {
            if (f.Layout > layout.Version || have.count(LowerName(f.Name)) != 0) {
                continue;
            }
            if (marked || layout.Recorded || f.Layout != 1) {
                return {Kind::Unusable, gfn_Words(enmWords::FieldMissing, {f.Name, t.Name})};
            }
            older = true;
        }
    }
    return {older ? Kind::Older : Kind::Current, ""};
}

// Every field of every project table declared with the program's type for it. The declared
// type gives a column its affinity: a pattern column declared DOUBLE keeps the pattern 7 as the
// real 7.0, which the program's statements, written for the whole numbers it stores, do not
// all take for 7. The program never declares a column otherwise.
Verdict fn_CheckTypes(const typFileTypes& types) {
    for (const auto& t : gfn_ProjectTables()) {
        const auto& have = types.at(LowerName(t.Name));
        for (const auto& f : gfn_ExpandColumns(t.Columns)) {
            const auto found = have.find(LowerName(f.Name));
            const std::string want = gfn_ColumnTypeName(f.Type, f.Size);
            if (found != have.end() && found->second != want) {
                return {Kind::Unusable,
                        found->second.empty()
                            ? gfn_Words(enmWords::FieldWithoutType, {f.Name, t.Name, want})
                            : gfn_Words(enmWords::FieldTypeWrong,
                                        {f.Name, t.Name, found->second, want})};
            }
        }
    }
    return {Kind::Current, ""};
}

// The name of a field of the table as the file spells it.
std::string fn_FieldAsSpelt(CheckConnection& c, const std::string& table,
                            const std::string& lowerField) {
    for (const auto& row : c.Rows("SELECT name FROM pragma_table_info('" + table + "')")) {
        if (LowerName(row[0]) == lowerField) {
            return row[0];
        }
    }
    return lowerField;
}

// The program's declaration and the fields, lower case, of every project table with every
// field, as a current file holds them: made once.
struct typWholeTable {
    std::string Declaration;
    std::set<std::string> Fields;
};

const std::map<std::string, typWholeTable>& fn_WholeTables() {
    static const std::map<std::string, typWholeTable> tables = [] {
        std::map<std::string, typWholeTable> all;
        for (const auto& t : gfn_ProjectTables()) {
            typWholeTable& whole = all[t.Name];
            whole.Declaration = gfn_TableDeclaration(t);
            for (const auto& f : gfn_ExpandColumns(t.Columns)) {
                whole.Fields.insert(LowerName(f.Name));
            }
        }
        return all;
    }();
    return tables;
}

// The words that refuse a table whose declaration is not the program's (DeclarationTokens.h),
// or "" when it is the program's however spelt.
std::string fn_DeclaredOtherwise(const std::string& table, const std::string& declared,
                                 const std::string& program) {
    if (declared == program) {
        return "";
    }
    const typDeclarationDiff diff = gfn_CompareDeclarations(declared, program);
    return diff.Same ? ""
                     : gfn_GateWords(enmGateWords::DeclaredOtherwise,
                                     {table, diff.FileHas, diff.ProgramHas});
}

// Every project table declared as the program declares it (ProjectDeclarations.h) for the
// file's layout: a field of its own is named, and a rule (CHECK), a default, a collation or any
// other clause refuses the table, naming what differs. The program's statements name no
// columns where they add a row, and rely on its own rules alone: with another declaration every
// add to the table could fail, or succeed where the program's would not, for the life of the
// file. A declaration spelt otherwise (blanks, letter case, quotes) is the program's.
Verdict fn_CheckDeclarations(CheckConnection& c, const typFileFields& fields,
                             const typFileDeclarations& declarations, int16_t layout) {
    for (const auto& t : gfn_ProjectTables()) {
        const std::string table = LowerName(t.Name);
        const std::set<std::string>& have = fields.at(table);
        const typWholeTable& whole = fn_WholeTables().at(t.Name);
        for (const std::string& f : have) {
            if (whole.Fields.count(f) == 0) {
                return {Kind::Unusable, gfn_Words(enmWords::TableFieldUnknown,
                                                  {t.Name, fn_FieldAsSpelt(c, t.Name, f)})};
            }
        }
        // A file of an earlier layout lacks the fields later layouts brought; an older project
        // (layout 0) may lack only some of them (fn_CheckFields).
        auto hasField = [&](const std::string& name) {
            return layout == 0 ? have.count(LowerName(name)) != 0
                               : gfn_ProjectField(t.Name, name).Layout <= layout;
        };
        const std::string program =
            layout == gfn_CurrentLayout() ? whole.Declaration : gfn_TableDeclaration(t, hasField);
        const std::string words = fn_DeclaredOtherwise(t.Name, declarations.at(table), program);
        if (!words.empty()) {
            return {Kind::Unusable, words};
        }
    }
    const auto relations = declarations.find(LowerName(kRelationsTable));
    if (relations != declarations.end()) {
        const std::string words = fn_DeclaredOtherwise(kRelationsTable, relations->second,
                                                       gfn_RelationsTableDeclaration());
        if (!words.empty()) {
            return {Kind::Unusable, words};
        }
    }
    return {Kind::Current, ""};
}

// The first field of a project table with a value that breaks the rule's condition and that
// value as text, or {"", ""}.
std::pair<std::string, std::string> fn_FirstFieldBreaking(CheckConnection& c,
                                                          const typFileFields& fields,
                                                          const typTableDef& t,
                                                          const typFieldRule& rule) {
    const std::set<std::string>& have = fields.at(LowerName(t.Name));
    std::string cases;
    std::string values;
    for (const auto& f : gfn_ExpandColumns(t.Columns)) {
        const std::string cond = rule.Condition(f);
        if (!cond.empty() && have.count(LowerName(f.Name)) != 0) {
            const std::string when = " WHEN NOT (" + cond + ") THEN ";
            cases += when + "'" + f.Name + "'";
            values += when + "\"" + f.Name + "\"";
        }
    }
    if (cases.empty()) {
        return {};
    }
    // One pass over the table finds the first row with any such value.
    const auto rows =
        c.Rows("SELECT bad, value FROM (SELECT CASE" + cases + " END AS bad, CASE" + values +
               " END AS value FROM \"" + t.Name + "\") WHERE bad IS NOT NULL LIMIT 1");
    if (rows.empty()) {
        return {};
    }
    return {rows[0].at(0), rows[0].at(1)};
}

// Every field rule (ProjectFileRules.h), rule by rule, over the project tables in which the
// read of every row met a value that may break one: the other tables hold none that does.
Verdict fn_CheckValues(CheckConnection& c, const typFileFields& fields,
                       const std::set<std::string>& tables) {
    for (const typFieldRule& rule : gfn_ProjectFieldRules()) {
        for (const auto& t : gfn_ProjectTables()) {
            if (tables.count(t.Name) == 0) {
                continue;
            }
            const auto [field, value] = fn_FirstFieldBreaking(c, fields, t, rule);
            if (field.empty()) {
                continue;
            }
            for (const auto& f : gfn_ExpandColumns(t.Columns)) {
                if (f.Name == field) {
                    return {Kind::Unusable, rule.Words(t, f, value), rule.Message};
                }
            }
        }
    }
    return {Kind::Current, ""};
}

// Every row rule (ProjectFileRules.h), or only those the read of every row cannot tell
// (cellsKept): the diagram would not show rows that break one, or show them wrong, and a
// download would send them to the unit or stop on them.
Verdict fn_CheckRows(CheckConnection& c, const typFileFields& fields, bool cellsKept) {
    for (const typRowRule& rule : gfn_ProjectRowRules()) {
        if (cellsKept && rule.OnOwnCells) {
            continue;
        }
        const auto rows = c.Rows(gfn_RowRuleSql(rule, fields));
        if (!rows.empty()) {
            return {Kind::Unusable, rule.Words(rows), kMsgUnitsUnusable};
        }
    }
    return {Kind::Current, ""};
}

// The field rules and the row rules. One read of every row tells whether a value may break a
// field rule or a rule on a row's own cells (ProjectFileScan.h); only then do their queries
// run, in order, to name the first one broken.
Verdict fn_CheckContents(CheckConnection& c, const typFileFields& fields) {
    typScanFound found;
    const int rc = gfn_ScanProjectRows(c.Handle(), fields, found);
    if (rc != SQLITE_OK) {
        throw CheckFailure{rc};
    }
    if (found.FieldRules) {
        const Verdict values = fn_CheckValues(c, fields, found.FieldRuleTables);
        if (values.Kind != Kind::Current) {
            return values;
        }
    }
    return fn_CheckRows(c, fields, !found.OwnCells);
}

// The record of the file's layout (ProjectLayout.h): none (layout 1), or its table declared as
// the program declares it holding one whole number from 1 up to the program's layout. A file of
// a later layout was written by a later version of the program: this one would not show, keep
// or send what that version added, and would lose it at the file's next save.
Verdict fn_ReadLayout(CheckConnection& c, typFileLayout& layout) {
    const auto declared =
        c.Rows("SELECT sql FROM sqlite_master WHERE type='table' AND lower(name)='" +
               LowerName(kLayoutTable) + "'");
    if (declared.empty()) {
        return {Kind::Current, ""};
    }
    const std::string words =
        fn_DeclaredOtherwise(kLayoutTable, declared[0].at(0), gfn_LayoutTableDeclaration());
    if (!words.empty()) {
        return {Kind::Unusable, words};
    }
    const auto rows =
        c.Rows(std::string("SELECT typeof(Version), Version FROM ") + kLayoutTable + " LIMIT 2");
    const int64_t version =
        rows.size() == 1 && rows[0].at(0) == "integer" ? std::stoll(rows[0].at(1)) : int64_t{0};
    if (version < 1) {
        return {Kind::Unusable, gfn_GateWords(enmGateWords::LayoutUnread, {kLayoutTable})};
    }
    if (version > gfn_CurrentLayout()) {
        return {Kind::Unusable,
                gfn_GateWords(enmGateWords::LaterLayout,
                              {std::to_string(version), std::to_string(gfn_CurrentLayout())})};
    }
    layout = {static_cast<int16_t>(version), true};
    return {Kind::Current, ""};
}

Verdict fn_Examine(CheckConnection& c) {
    const std::string appId = c.Rows("PRAGMA application_id").at(0).at(0);
    const bool marked = appId == std::to_string(kTeronApplicationId);
    if (!marked && appId != "0") {
        return {Kind::NotProject, gfn_Words(enmWords::FileOfOtherProgram)};
    }
    // A file whose texts are stored as UTF-16: every text would read as bytes with NULs in it.
    const std::string encoding = c.Rows("PRAGMA encoding").at(0).at(0);
    if (encoding != "UTF-8") {
        Verdict v{Kind::Unusable, gfn_Words(enmWords::FileStoredAs, {encoding.substr(0, 6)})};
        v.Message = kMsgUtf16File;
        return v;
    }
    const std::string mark = c.Rows("PRAGMA user_version").at(0).at(0);
    if (mark == std::to_string(kUploadPendingMark)) {
        return {Kind::Unusable, gfn_Words(enmWords::UploadUnfinished)};
    }
    if (mark == std::to_string(kNewProjectPendingMark)) {
        return {Kind::Unusable, gfn_Words(enmWords::NewProjectUnfinished)};
    }
    if (mark == std::to_string(kConversionPendingMark)) {
        return {Kind::Unusable, gfn_Words(enmWords::ConversionUnfinished)};
    }
    typFileLayout layout;
    if (const Verdict recorded = fn_ReadLayout(c, layout); recorded.Kind != Kind::Current) {
        return recorded;
    }
    typFileDeclarations declarations;
    Verdict v = fn_CheckObjects(c, declarations);
    if (v.Kind != Kind::Current) {
        return v;
    }
    v = fn_CheckKeys(c);
    if (v.Kind != Kind::Current) {
        return v;
    }
    typFileTypes types;
    const typFileFields fields = fn_FileFields(c, types);
    v = fn_CheckFields(fields, marked, layout);
    if (v.Kind == Kind::NotProject || v.Kind == Kind::Unusable) {
        return v;
    }
    v.Layout = v.Kind == Kind::Older ? int16_t{0} : layout.Version;
    if (const Verdict typed = fn_CheckTypes(types); typed.Kind != Kind::Current) {
        return typed;
    }
    if (const Verdict declared = fn_CheckDeclarations(c, fields, declarations, v.Layout);
        declared.Kind != Kind::Current) {
        return declared;
    }
    const auto check = c.Rows("PRAGMA quick_check");
    if (check.size() != 1 || check[0].at(0) != "ok") {
        return {Kind::Unusable, gfn_DbFileWords(SQLITE_CORRUPT)};
    }
    // What an older version's File, New left when it was ended before it wrote the project's
    // units: the tables and nothing of an installation.
    if (c.Rows("SELECT 1 FROM kz_tbl LIMIT 1").empty()) {
        return {Kind::Unusable, gfn_Words(enmWords::NoKzUnit)};
    }
    const Verdict rows = fn_CheckContents(c, fields);
    return rows.Kind == Kind::Current ? v : rows;
}

Verdict fn_FromFailure(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return {Kind::Locked, ""};
    }
    if (primary == SQLITE_NOTADB) {
        return {Kind::NotProject, gfn_DbFileWords(code)};
    }
    if (primary == SQLITE_READONLY) {
        // Only a file that must be rolled back is opened for writing by the check.
        return {Kind::Unusable, gfn_Words(enmWords::SaveInterruptedReadOnly)};
    }
    return {Kind::Unusable, gfn_DbFileWords(code)};
}

Verdict fn_ExamineFile(const std::string& path, sqlite3** kept) {
    Verdict v;
    if (!fn_HasSqliteHeader(path, v.Reason)) {
        return v;
    }
    if (fn_KeptInWal(path, v.Reason) || fn_HasWalFile(path, v.Reason) ||
        fn_JournalIsNoFile(path, v.Reason)) {
        v.Kind = Kind::Unusable;
        return v;
    }
    try {
        CheckConnection c(path);
        Verdict verdict = fn_Examine(c);
        if (kept != nullptr && verdict.Kind == Kind::Current) {
            *kept = c.Release();
        }
        return verdict;
    } catch (const CheckFailure& failure) {
        return fn_FromFailure(failure.Code);
    } catch (const std::exception&) {
        return {Kind::Unusable, gfn_DbFileWords(SQLITE_CORRUPT)};
    }
}

}  // namespace

typProjectFileVerdict gfn_ExamineProjectFile(const std::string& path) {
    return gfn_ExamineProjectFile(path, nullptr);
}

typProjectFileVerdict gfn_ExamineProjectFile(const std::string& path, sqlite3** kept) {
    if (kept != nullptr) {
        *kept = nullptr;
    }
    const typFileStamp stamp = gfn_FileStamp(path);
    Verdict v = fn_ExamineFile(path, kept);
    v.Stamp = stamp;
    return v;
}

bool gfn_IsProjectFile(const std::string& path, std::string& reason) {
    const Verdict v = gfn_ExamineProjectFile(path);
    reason = v.Reason;
    return v.Kind == Kind::Current || v.Kind == Kind::Older || v.Kind == Kind::Locked;
}

typProjectFileVerdict gfn_CheckProjectFileVerdict(const std::string& path) {
    const Verdict v = gfn_ExamineProjectFile(path);
    if (v.Kind == Kind::NotProject) {
        gfn_DspMsg(0, kMsgNotProjectFile, kTrue, path, v.Reason, "");
    } else if (v.Kind == Kind::Unusable) {
        gfn_DspMsg(0, v.Message, kTrue, path, v.Reason, "");
    }
    return v;
}

int16_t gfn_CheckProjectFile(const std::string& path) {
    const Kind kind = gfn_CheckProjectFileVerdict(path).Kind;
    return kind == Kind::NotProject || kind == Kind::Unusable ? kFalse : kTrue;
}
