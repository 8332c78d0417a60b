#include "data/db/clsDataBase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "data/app/CodeWords.h"
#include "data/app/DspMsg.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/db/HoldVfs.h"
#include "data/db/JournalPath.h"
#include "data/db/PathKind.h"
#include "data/db/SqlShape.h"
#include "data/db/StatementCache.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgressSink.h"
#include "platform/RuntimeFault.h"

namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// Where the regular file at path lies, following links; nothing when no regular file stands
// there.
std::optional<typHeldFileId> fn_FileIdAt(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return typHeldFileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// True when what stands under name is the journal file of the connection, where the hold VFS
// noted it as the engine opened it: a link is not followed, and nothing else counts.
bool fn_IsThatJournal(const char* name, sqlite3_file* journal) {
    typHeldFileId id;
    struct stat st {};
    return name != nullptr && journal->pMethods != nullptr &&
           journal->pMethods->xFileControl(journal, kHeldFileIdControl, &id) == SQLITE_OK &&
           lstat(name, &st) == 0 && S_ISREG(st.st_mode) &&
           id == typHeldFileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// True when the file is a regular file that starts with the header of an SQLite database;
// read without waiting on a pipe (PathKind.h).
bool HasDatabaseHeader(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its closing zero byte
    char head[sizeof kHeader] = {};
    return gfn_ReadFileHead(path, head, sizeof head) == static_cast<long>(sizeof head) &&
           std::memcmp(head, kHeader, sizeof kHeader) == 0;
}

// Why an open failed, in the user's words. The hold VFS opens no write-ahead log (HoldVfs.h),
// so an open that found one beside the file (put there after the open check looked) fails on
// it: the log is named, as the check names it.
std::string fn_OpenFailureWords(const std::string& path, int code) {
    const std::string wal = gfn_SideFilePath(path, "-wal");
    struct stat st {};
    if ((code & 0xff) == SQLITE_CANTOPEN && lstat(wal.c_str(), &st) == 0) {
        return gfn_Words(enmWords::WalFileBeside, {wal});
    }
    return gfn_DbFileWords(code);
}

// The column is looked up once and read through its value: the value's readers take no lock,
// which a connection of this class never has (it is opened without one, SQLITE_OPEN_NOMUTEX,
// and used from one thread at a time).
void FillCell(DbValue& cell, sqlite3_stmt* st, int i) {
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            cell.SetLong(sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            cell.SetReal(sqlite3_value_double(v));
            break;
        case SQLITE_NULL:
            cell.SetNull();
            break;
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            cell.SetText(p != nullptr ? p : "",
                         p != nullptr ? static_cast<size_t>(sqlite3_value_bytes(v)) : 0);
        }
    }
}

std::vector<std::string> ColumnNames(sqlite3_stmt* st) {
    std::vector<std::string> names;
    for (int i = 0, cols = sqlite3_column_count(st); i < cols; ++i) {
        const char* n = sqlite3_column_name(st, i);
        names.emplace_back(n != nullptr ? n : "");
    }
    return names;
}

// Why the master text database itself cannot be opened. Its texts are the ones that cannot be
// read, so the few words of this box are the program's own, in English like the rest of it.
std::string fn_MasterOpenWords(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
            return "The file is not a database of this program.";
        case SQLITE_CORRUPT:
            return "The file is damaged.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "The file is in use by another program or by another copy of this program.";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "Access to the file is denied.";
        default:
            return "The file cannot be read.";
    }
}

}  // namespace

clsDataBase::clsDataBase() : m_Statements(std::make_unique<clsStatementCache>()) {}

clsDataBase::~clsDataBase() {
    CloseHandle();
}

bool clsDataBase::RefusedWhileReading() {
    if (!gfn_StatementRunning(m_Database)) {
        return false;
    }
    m_LastError = gfn_Words(enmWords::DbReadInProgress);
    return true;
}

void clsDataBase::ReleaseHandle() {
    m_Statements->Clear();
}

void clsDataBase::CloseHandle() {
    if (m_Database != nullptr) {
        MarkEveryTable();
        ReleaseHandle();
        sqlite3_close_v2(m_Database);
        m_Database = nullptr;
        m_FileName.clear();
        m_PathLost = false;
        m_PathLossTold = false;
    }
}

bool clsDataBase::HoldsFileAt(const std::string& path) const {
    typHeldFileId held;
    if (m_Database == nullptr) {
        return false;
    }
    if (sqlite3_file_control(m_Database, "main", kHeldFileIdControl, &held) != SQLITE_OK) {
        // A file of another VFS, which does not tell where it lies: by its name.
        return SameFile(m_FileName, path);
    }
    const std::optional<typHeldFileId> at = fn_FileIdAt(path);
    return at.has_value() && *at == held;
}

enmHeldPath clsDataBase::HeldPath() {
    if (m_Database == nullptr || m_OpenMode == OpenMode::ReadOnly ||
        (!m_PathLost && HoldsFileAt(m_FileName))) {
        return enmHeldPath::Held;
    }
    // Lost for good: the journal goes now, and a later look that finds the file back under
    // its name (moved away and back) cannot bring it back to the engine.
    m_PathLost = true;
    if (!InTransaction()) {
        LetGoOfJournal();
    }
    return fn_FileIdAt(m_FileName).has_value() ? enmHeldPath::Replaced : enmHeldPath::Gone;
}

bool clsDataBase::RefusedForLostPath() {
    if (HeldPath() == enmHeldPath::Held) {
        return false;
    }
    m_LastErrorCode = SQLITE_READONLY_DBMOVED;
    m_LastError = gfn_DbWriteWords(m_LastErrorCode);
    return true;
}

void clsDataBase::LetGoOfJournal() {
    // In exclusive locking mode the engine keeps its journal open between saves, emptied, and
    // would write the next save's into it. The connection takes no write any more, so its
    // journal would only stand beside a file it does not belong to.
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(m_Database, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) !=
            SQLITE_OK ||
        journal == nullptr) {
        return;
    }
    const char* name = sqlite3_filename_journal(sqlite3_db_filename(m_Database, "main"));
    if (fn_IsThatJournal(name, journal)) {
        unlink(name);
    }
}

void clsDataBase::Hold(sqlite3* db, const std::string& path, OpenMode mode) {
    CloseHandle();
    m_TransDepth = 0;
    m_TransBroken = false;
    m_Database = db;
    m_FileName = path;
    m_PathLost = false;
    m_PathLossTold = false;
    m_OpenMode = mode == OpenMode::Create ? OpenMode::Existing : mode;
    MarkEveryTable();
    sqlite3_update_hook(db, OnRowChange, this);
}

void clsDataBase::OnRowChange(void* self, int /*op*/, const char* /*db*/, const char* table,
                              long long /*row*/) {
    static_cast<clsDataBase*>(self)->MarkTable(table);
}

void clsDataBase::MarkTable(const char* table) {
    ++m_Changes;
    // A write reaches one table row after row: the entry of the last is looked at first.
    if (m_LastMarked < m_TableMarks.size() &&
        sqlite3_stricmp(m_TableMarks[m_LastMarked].first.c_str(), table) == 0) {
        m_TableMarks[m_LastMarked].second = m_Changes;
        return;
    }
    for (std::size_t i = 0; i < m_TableMarks.size(); ++i) {
        if (sqlite3_stricmp(m_TableMarks[i].first.c_str(), table) == 0) {
            m_TableMarks[i].second = m_Changes;
            m_LastMarked = i;
            return;
        }
    }
    m_LastMarked = m_TableMarks.size();
    m_TableMarks.emplace_back(table, m_Changes);
}

void clsDataBase::MarkEveryTable() {
    m_EveryTableMark = ++m_Changes;
}

uint64_t clsDataBase::ChangeMark(const std::string& table) const {
    for (const auto& [name, mark] : m_TableMarks) {
        if (sqlite3_stricmp(name.c_str(), table.c_str()) == 0) {
            return std::max(mark, m_EveryTableMark);
        }
    }
    return m_EveryTableMark;
}

sqlite3* clsDataBase::OpenHandle(const std::string& path, OpenMode mode, std::string& error) {
    sqlite3* db = nullptr;
    auto fail = [&](int code, const std::string& /*engineText*/) -> sqlite3* {
        m_LastOpenCode = code;
        error = fn_OpenFailureWords(path, code);
        if (db != nullptr) {
            sqlite3_close_v2(db);
        }
        return nullptr;
    };
    // The engine would take an empty file for a new database and write its header into
    // it; a file that is not a database is refused before anything touches it.
    if (mode != OpenMode::Create && !HasDatabaseHeader(path)) {
        return fail(SQLITE_NOTADB, sqlite3_errstr(SQLITE_NOTADB));
    }
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                      : mode == OpenMode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                 : SQLITE_OPEN_READWRITE;
    // The file is held by its connection alone, whatever else the process opens and closes
    // (HoldVfs.h).
    gsb_UseHoldVfs();
    // One connection is used by one thread at a time: the engine need not lock it for every
    // column read.
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(db, 1);
    // A project file comes from other people: no statement may write the schema tables
    // directly, and functions named in its schema run only when they cannot do harm.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (mode != OpenMode::ReadOnly && sqlite3_db_readonly(db, "main") == 1) {
        return fail(SQLITE_READONLY, "The file is read-only.");
    }
    // Exclusive use: the lock is taken now and held until the file is closed (a reader
    // holds its shared lock, so nobody writes the file under it). A rollback journal
    // keeps the database a single file.
    const char* setup = mode == OpenMode::ReadOnly ? "PRAGMA locking_mode=EXCLUSIVE;"
                                                     "PRAGMA trusted_schema=OFF;"
                                                     "PRAGMA foreign_keys=ON;"
                                                     "SELECT count(*) FROM sqlite_master;"
                                                   : "PRAGMA locking_mode=EXCLUSIVE;"
                                                     "PRAGMA trusted_schema=OFF;"
                                                     "PRAGMA journal_mode=DELETE;"
                                                     "PRAGMA foreign_keys=ON;"
                                                     "SELECT count(*) FROM sqlite_master;"
                                                     "BEGIN EXCLUSIVE; COMMIT;";
    char* msg = nullptr;
    rc = sqlite3_exec(db, setup, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        std::string text = msg != nullptr ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return fail(rc, text);
    }
    if (mode == OpenMode::Create) {
        sqlite3_exec(db, ("PRAGMA application_id=" + std::to_string(kTeronApplicationId)).c_str(),
                     nullptr, nullptr, nullptr);
    }
    return db;
}

int16_t clsDataBase::CreateDB(const std::string& FileName, const std::string& /*StateNo*/,
                              const std::string& /*opt*/) {
    // The locale text and creation options are those of the original engine; SQLite files
    // are always UTF-8 and unencrypted.
    if (CreateDBQuiet(FileName) != kTrue) {
        sb_DspDBErr(kSchemaCreateDb, FileName);
        return kFalse;
    }
    return kTrue;
}

int16_t clsDataBase::CreateDBQuiet(const std::string& FileName) {
    m_LastOpenCode = 0;
    if (RefusedWhileReading()) {
        return kFalse;
    }
    if (FileName.empty() || FileExists(FileName)) {
        m_LastOpenCode = SQLITE_CANTOPEN;
        return kFalse;
    }
    std::string error;
    sqlite3* db = OpenHandle(FileName, OpenMode::Create, error);
    if (db == nullptr) {
        m_LastError = error;
        std::error_code ec;
        std::filesystem::remove(FileName, ec);
        return kFalse;
    }
    Hold(db, FileName, OpenMode::Create);
    return kTrue;
}

int16_t clsDataBase::OpenDB(const std::string& stMDBName) {
    return OpenFile(stMDBName, OpenMode::Existing);
}

int16_t clsDataBase::OpenDBReadOnly(const std::string& stMDBName) {
    return OpenFile(stMDBName, OpenMode::ReadOnly);
}

void clsDataBase::sb_DspOpenErr(const std::string& path, OpenMode mode, const std::string& words) {
    if (mode == OpenMode::ReadOnly) {
        // The master text database: its own texts cannot be read while it is not open.
        const std::string why = words.empty() ? fn_MasterOpenWords(m_LastOpenCode) : words;
        gfn_Presenter().Show("Teron", "The file " + path + " cannot be opened.\r\n" + why,
                             kStyleCritical + kStyleOkOnly);
        return;
    }
    gfn_DspMsg(0, kMsgFileCannotOpen, kTrue, path, words, "");
}

int16_t clsDataBase::OpenFile(const std::string& path, OpenMode mode) {
    m_LastOpenCode = 0;
    if (!FileExists(path)) {
        return kFalse;
    }
    if (RefusedWhileReading()) {
        sb_DspOpenErr(path, mode, m_LastError);
        return kFalse;
    }
    // The held file stays open until the new one is open, so that a refused open loses
    // nothing. Only the file already held is closed first, as its own exclusive lock
    // would shut out the new open; it is opened again when the new open fails. A held file
    // whose path names another file now (HeldPath) is not the file at path.
    const std::string heldPath = m_FileName;
    const OpenMode heldMode = m_OpenMode;
    const bool sameFile = HoldsFileAt(path);
    if (sameFile) {
        CloseHandle();
    }
    std::string error;
    sqlite3* db = OpenHandle(path, mode, error);
    if (db == nullptr) {
        const int openCode = m_LastOpenCode;
        if (sameFile) {
            std::string ignored;
            if (sqlite3* again = OpenHandle(heldPath, heldMode, ignored)) {
                Hold(again, heldPath, heldMode);
            }
        }
        m_LastOpenCode = openCode;
        m_LastError = error;
        sb_DspOpenErr(path, mode, error);
        return kFalse;
    }
    Hold(db, path, mode);
    return kTrue;
}

int16_t clsDataBase::CloseDB() {
    if (m_Database == nullptr) {
        return kTrue;
    }
    if (RefusedWhileReading()) {
        return kFalse;
    }
    MarkEveryTable();
    ReleaseHandle();
    if (sqlite3_close(m_Database) != SQLITE_OK) {
        m_LastError = sqlite3_errmsg(m_Database);
        return kFalse;
    }
    m_Database = nullptr;
    m_FileName.clear();
    m_PathLost = false;
    m_PathLossTold = false;
    m_TransDepth = 0;
    m_TransBroken = false;
    return kTrue;
}

typStatement clsDataBase::Prepare(const std::string& sql) {
    const typStatement st = m_Statements->Get(m_Database, sql, m_LastError);
    if (st.St == nullptr) {
        m_LastErrorCode = m_Database != nullptr ? sqlite3_extended_errcode(m_Database) : 0;
    }
    return st;
}

void clsDataBase::NoteUnusable(const clsStatementUse& use) {
    // A statement that could not be prepared has noted its failure already.
    if (use.Statement() != nullptr) {
        m_LastError = use.BindError();
        m_LastErrorCode = use.BindCode();
    }
}

clsDataBase::ExecOutcome clsDataBase::Execute(const std::string& sql) {
    return Execute(sql, {});
}

clsDataBase::ExecOutcome clsDataBase::Execute(const std::string& sql,
                                              const std::vector<DbValue>& values) {
    return Execute(sql, values, {});
}

clsDataBase::ExecOutcome clsDataBase::Execute(const std::string& sql,
                                              std::span<const DbValue> values,
                                              std::span<const DbValue> more) {
    clsStatementUse use(Prepare(sql), values, more);
    if (!use.Ok()) {
        NoteUnusable(use);
        return ExecOutcome::Failed;
    }
    // A write outside a transaction reaches the file at once: its path is checked first (the
    // statements of a transaction were checked at its BeginTrans).
    if (!InTransaction() && sqlite3_stmt_readonly(use.Statement()) == 0 && RefusedForLostPath()) {
        return ExecOutcome::Failed;
    }
    int rc;
    do {
        rc = sqlite3_step(use.Statement());
    } while (rc == SQLITE_ROW);
    switch (rc) {
        case SQLITE_DONE:
            return ExecOutcome::Done;
        // A statement that would break a key or an enforced relation changes nothing and is
        // no failure, as with the original engine.
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_FOREIGNKEY:
        case SQLITE_CONSTRAINT_ROWID:
        case SQLITE_CONSTRAINT_NOTNULL:  // a key field without a value
            m_LastError = sqlite3_errmsg(m_Database);
            return ExecOutcome::Refused;
        default:
            NoteFailure();
            return ExecOutcome::Failed;
    }
}

void clsDataBase::NoteFailure() {
    MarkEveryTable();  // the engine may have undone the whole transaction
    m_LastError = sqlite3_errmsg(m_Database);
    m_LastErrorCode = sqlite3_extended_errcode(m_Database);
}

void clsDataBase::ExecOrThrow(const std::string& sql) {
    MarkEveryTable();  // a change of the schema
    // Schema statements run once each: they are prepared for this run only and kept nowhere.
    sqlite3_stmt* st = gfn_PrepareOne(m_Database, sql, 0, m_LastError);
    if (st == nullptr) {
        throw RuntimeFault(kFaultInternal, m_LastError);
    }
    int rc;
    do {
        rc = sqlite3_step(st);
    } while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE) {
        m_LastError = sqlite3_errmsg(m_Database);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        throw RuntimeFault(kFaultInternal, m_LastError);
    }
}

void clsDataBase::AfterSuccessfulWrite() {
    gsb_UpdMainProgress(1, 3, 0);
    g_NewUploadFile = g_NewUploadFileKeep;
}

int16_t clsDataBase::RunAction(const std::string& sql, const std::vector<DbValue>& values) {
    if (Execute(sql, values) == ExecOutcome::Failed) {
        return kDbFailure;
    }
    AfterSuccessfulWrite();
    return kDbDone;
}

namespace {

// The text of a query from its pieces; the values of the condition are taken out to values.
std::string SelectText(const std::string& SqlSel, const std::string& SqlTbl,
                       const std::string& SqlInj, const std::string& SqlWhr,
                       const std::string& SqlOdr, std::vector<DbValue>& values) {
    std::string sql = "SELECT " + SqlSel + " FROM " + SqlTbl;
    if (!SqlInj.empty()) {
        sql += " INNER JOIN " + SqlInj;
    }
    if (!SqlWhr.empty()) {
        sql += " WHERE " + gfn_LiftLiterals(SqlWhr, values);
    }
    if (!SqlOdr.empty()) {
        sql += " ORDER BY " + SqlOdr;
    }
    return sql;
}

}  // namespace

int16_t clsDataBase::SelectDB(std::unique_ptr<clsRecordSet>& RS, const std::string& SqlSel,
                              const std::string& SqlTbl, const std::string& SqlInj,
                              const std::string& SqlWhr, const std::string& SqlOdr) {
    std::vector<DbValue> values;
    const std::string sql = SelectText(SqlSel, SqlTbl, SqlInj, SqlWhr, SqlOdr, values);
    return SelectShape(RS, sql, values);
}

int16_t clsDataBase::SelectShape(std::unique_ptr<clsRecordSet>& RS, const std::string& sql,
                                 const std::vector<DbValue>& values) {
    RS.reset();
    clsStatementUse use(Prepare(sql), values);
    if (!use.Ok()) {
        NoteUnusable(use);
        return kDbFailure;
    }
    sqlite3_stmt* st = use.Statement();
    std::vector<std::vector<DbValue>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The column count is read after the first step: a kept statement whose table has
        // changed is prepared again by that step.
        const int cols = sqlite3_column_count(st);
        std::vector<DbValue> row;
        row.reserve(static_cast<size_t>(cols));
        for (int i = 0; i < cols; ++i) {
            FillCell(row.emplace_back(), st, i);
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        NoteFailure();
        return kDbFailure;
    }
    if (rows.empty()) {
        return kDbNoRows;
    }
    RS = std::make_unique<clsRecordSet>(ColumnNames(st), std::move(rows));
    return kDbDone;
}

int16_t clsDataBase::SelectEach(const std::string& SqlSel, const std::string& SqlTbl,
                                const std::string& SqlWhr, const std::string& SqlOdr,
                                const std::function<void(const clsRecordSet&)>& row) {
    std::vector<DbValue> values;
    clsStatementUse use(Prepare(SelectText(SqlSel, SqlTbl, "", SqlWhr, SqlOdr, values)), values);
    if (!use.Ok()) {
        NoteUnusable(use);
        return kDbFailure;
    }
    sqlite3_stmt* st = use.Statement();
    std::unique_ptr<clsRecordSet> rs;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!rs) {
            // Named after the first step, as SelectShape does: a kept statement whose table
            // has changed is prepared again by that step.
            rs = std::make_unique<clsRecordSet>(ColumnNames(st));
        }
        for (int i = 0; i < rs->FieldCount(); ++i) {
            FillCell(rs->Cell(i), st, i);
        }
        row(*rs);
    }
    if (rc != SQLITE_DONE) {
        NoteFailure();
        return kDbFailure;
    }
    return rs ? kDbDone : kDbNoRows;
}

int16_t clsDataBase::InsertDB(const std::string& SqlTbl, const std::string& SqlFld,
                              const std::string& SqlVal) {
    std::string sql = "INSERT INTO " + SqlTbl;
    if (!SqlFld.empty()) {
        sql += " (" + SqlFld + ")";
    }
    std::vector<DbValue> values;
    sql += " VALUES" + gfn_LiftLiterals(SqlVal, values);
    return RunAction(sql, values);
}

int16_t clsDataBase::InsertShape(const std::string& SqlTbl, const typSqlShape& SqlVal) {
    return RunAction("INSERT INTO " + SqlTbl + " VALUES" + SqlVal.Text, SqlVal.Values);
}

int16_t clsDataBase::DeleteDB(const std::string& SqlTbl, const std::string& SqlWhr) {
    std::string sql = "DELETE FROM " + SqlTbl + " ";
    std::vector<DbValue> values;
    if (!SqlWhr.empty()) {
        sql += "WHERE " + gfn_LiftLiterals(SqlWhr, values) + " ";
    } else {
        MarkEveryTable();  // the engine empties a whole table without telling of its rows
    }
    return RunAction(sql, values);
}

int16_t clsDataBase::DeleteShape(const std::string& SqlTbl, const typSqlShape& SqlWhr) {
    // The condition is always written, as an update's is: no delete empties a table.
    return RunAction("DELETE FROM " + SqlTbl + " WHERE " + SqlWhr.Text + " ", SqlWhr.Values);
}

int16_t clsDataBase::UpdateDB(const std::string& SqlTbl, const std::string& SqlSet,
                              const std::string& SqlWhr) {
    typSqlShape set;
    set.Text = gfn_LiftLiterals(SqlSet, set.Values);
    typSqlShape where;
    where.Text = gfn_LiftLiterals(SqlWhr, where.Values);
    return UpdateShape(SqlTbl, set, where);
}

int16_t clsDataBase::UpdateShape(const std::string& SqlTbl, const typSqlShape& SqlSet,
                                 const typSqlShape& SqlWhr) {
    // The WHERE clause is always written: an empty condition leaves a statement that cannot
    // run, so no update ever touches a whole table by accident.
    // Made in one piece and bound from both shapes as they stand: a table writer runs this
    // once per row.
    std::string sql;
    sql.reserve(21 + SqlTbl.size() + SqlSet.Text.size() + SqlWhr.Text.size());
    sql.append("UPDATE ").append(SqlTbl).append(" SET ").append(SqlSet.Text);
    sql.append(" WHERE ").append(SqlWhr.Text).append(" ");
    return RunUpdate(SqlTbl, sql, SqlSet, SqlWhr);
}

int16_t clsDataBase::RunUpdate(const std::string& table, const std::string& sql,
                               const typSqlShape& set, const typSqlShape& where) {
    ExecOutcome outcome = Execute(sql, set.Values, where.Values);
    if (outcome == ExecOutcome::Refused) {
        outcome = UpdateRowByRow(table, set, where);
    }
    if (outcome == ExecOutcome::Failed) {
        return kDbFailure;
    }
    AfterSuccessfulWrite();
    return kDbDone;
}

void clsDataBase::CountUnchangedRow() {
    ++m_RowsUnchanged;
    AfterSuccessfulWrite();
}

int64_t clsDataBase::RowsReached() const {
    return m_Database == nullptr ? 0 : sqlite3_total_changes64(m_Database) + m_RowsUnchanged;
}

clsDataBase::ExecOutcome clsDataBase::UpdateRowByRow(const std::string& table,
                                                     const typSqlShape& set,
                                                     const typSqlShape& where) {
    // The engine undoes a whole statement at its first clash with a key or a relation. The
    // program relies on the rows being changed one by one, in stored order, each clashing
    // row skipped and the others changed: slots 1, 3, 4 renumbered by one become 2, 3, 5.
    std::unique_ptr<clsRecordSet> rs;
    if (SelectShape(rs, "SELECT rowid FROM " + table + " WHERE " + where.Text + " ORDER BY rowid",
                    where.Values) != kDbDone) {
        return ExecOutcome::Refused;
    }
    std::vector<int64_t> rows;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        rows.push_back(rs->Fields(0).AsLong());
    }
    if (Execute("SAVEPOINT teron_update") != ExecOutcome::Done) {
        return ExecOutcome::Failed;
    }
    const std::string sql =
        "UPDATE " + table + " SET " + set.Text + " WHERE rowid=? AND (" + where.Text + ")";
    std::vector<DbValue> values = set.Values;
    const std::size_t rowAt = values.size();
    values.emplace_back();
    values.insert(values.end(), where.Values.begin(), where.Values.end());
    for (int64_t row : rows) {
        values[rowAt] = DbValue::Long(row);
        // A row that cannot be changed at all fails the statement as a whole.
        if (Execute(sql, values) == ExecOutcome::Failed) {
            const std::string error = m_LastError;
            const int code = m_LastErrorCode;
            MarkEveryTable();
            Execute("ROLLBACK TO teron_update");
            Execute("RELEASE teron_update");
            m_LastError = error;
            m_LastErrorCode = code;
            return ExecOutcome::Failed;
        }
    }
    return Execute("RELEASE teron_update") == ExecOutcome::Done ? ExecOutcome::Done
                                                                : ExecOutcome::Failed;
}

int16_t clsDataBase::DropTable(const std::string& tbl) {
    MarkEveryTable();
    return Execute("DROP TABLE " + tbl) == ExecOutcome::Failed ? kDbFailure : kDbDone;
}

int16_t clsDataBase::CountDB(const std::string& Table) {
    std::unique_ptr<clsRecordSet> rs;
    if (SelectDB(rs, "count(*)", gfn_QuoteIdent(Table), "", "", "") != kDbDone) {
        throw RuntimeFault(3078, "The database engine cannot find the input table '" + Table +
                                     "'. " + m_LastError);
    }
    int64_t n = rs->Fields(0).AsLong();
    if (n > 32767) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(n);
}

// Transactions nest through savepoints, one per level:
//
//   BeginTrans   SAVEPOINT teron_trans_1   (outside a transaction this begins one)
//   BeginTrans   SAVEPOINT teron_trans_2
//   Rollback     ROLLBACK TO teron_trans_2; RELEASE teron_trans_2   (undoes level 2 only)
//   CommitTrans  RELEASE teron_trans_1     (the outermost release writes the file)
int16_t clsDataBase::BeginTrans() {
    if (!InTransaction()) {
        m_TransDepth = 0;  // the engine ended a transaction of its own accord
        m_TransBroken = false;
        m_LastErrorCode = 0;  // the report of a failed group tells its own failure
        // Before anything of the group is written, the held file's path is checked.
        if (RefusedForLostPath()) {
            return kFalse;
        }
    }
    const bool owned = m_TransDepth == 0 ? !InTransaction() : m_TransOwned;
    if (Execute("SAVEPOINT " + TransName(m_TransDepth + 1)) != ExecOutcome::Done) {
        return kFalse;
    }
    m_TransOwned = owned;
    ++m_TransDepth;
    return kTrue;
}

int16_t clsDataBase::CommitTrans() {
    // A level whose undo failed inside it leaves the group in a state nobody knows: it is
    // never written; the caller's Rollback ends it.
    if (m_TransDepth == 0 || !InTransaction() || m_TransBroken) {
        return kFalse;
    }
    // The outermost level writes the file: its path is checked again, as the group may have
    // run for a while. Refused, the caller's Rollback puts the held file back.
    if (m_TransDepth == 1 && RefusedForLostPath()) {
        return kFalse;
    }
    if (Execute("RELEASE " + TransName(m_TransDepth)) != ExecOutcome::Done) {
        return kFalse;
    }
    --m_TransDepth;
    return kTrue;
}

int16_t clsDataBase::Rollback() {
    const int16_t undone = UndoLevel();
    // A group that found the path lost at its commit has ended: its journal holds no save now.
    if (m_PathLost && !InTransaction()) {
        LetGoOfJournal();
    }
    return undone;
}

int16_t clsDataBase::UndoLevel() {
    if (m_TransDepth == 0) {
        return kFalse;
    }
    MarkEveryTable();  // whatever the undone level wrote, in any table
    if (!InTransaction()) {
        // The engine has already undone the whole transaction (a full disk, a damaged page).
        m_TransDepth = 0;
        m_TransBroken = false;
        return kTrue;
    }
    // The failure that made the caller roll back is the one to report, not a failure of the
    // undo itself.
    const std::string error = m_LastError;
    const int code = m_LastErrorCode;
    // The outermost level of a transaction it began ends with a plain ROLLBACK, which leaves
    // the file byte for byte as it was: undoing to the savepoint and releasing it would commit
    // the pages it wrote back as they were, and move the file's change counter.
    if (m_TransDepth == 1 && m_TransOwned && Execute("ROLLBACK") == ExecOutcome::Done) {
        m_TransDepth = 0;
        m_TransBroken = false;
        m_LastError = error;
        m_LastErrorCode = code;
        return kTrue;
    }
    bool undone = Execute("ROLLBACK TO " + TransName(m_TransDepth)) == ExecOutcome::Done;
    if (undone) {
        Execute("RELEASE " + TransName(m_TransDepth));
    } else {
        m_TransBroken = true;
    }
    --m_TransDepth;
    if (m_TransDepth == 0 && (m_TransBroken || InTransaction())) {
        // Whatever failed inside, the outermost level ends the transaction, so that the
        // file is as it was before it and later statements run on their own again.
        undone = Execute("ROLLBACK") == ExecOutcome::Done || !InTransaction();
        m_TransBroken = false;
    }
    m_LastError = error;
    m_LastErrorCode = code;
    return undone ? kTrue : kFalse;
}

std::string clsDataBase::TransName(int depth) {
    return "teron_trans_" + std::to_string(depth);
}

bool clsDataBase::InTransaction() const {
    return m_Database != nullptr && sqlite3_get_autocommit(m_Database) == 0;
}

void clsDataBase::sb_DspDBErr(int16_t code, const std::string& text) {
    gfn_DspMsg(99, static_cast<int16_t>(1001 + code), kTrue, text, "", "");
}
