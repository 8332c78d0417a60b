#include "data/db/clsDataBase.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgressSink.h"
#include "platform/RuntimeFault.h"

namespace {

// Marks a file as a project or master file of this program.
constexpr int kApplicationId = 0x5445524E;

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

DbValue ColumnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            return DbValue::Long(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT:
            return DbValue::Real(sqlite3_column_double(st, i));
        case SQLITE_NULL:
            return DbValue();
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return DbValue::Text(
                p != nullptr ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, i)))
                             : std::string());
        }
    }
}

}  // namespace

clsDataBase::~clsDataBase() {
    CloseHandle();
}

void clsDataBase::CloseHandle() {
    if (m_Database != nullptr) {
        sqlite3_close_v2(m_Database);
        m_Database = nullptr;
        m_TransDepth = 0;
        m_FileName.clear();
    }
}

bool clsDataBase::OpenHandle(const std::string& path, bool create, std::string& error) {
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    auto fail = [&](int code, const std::string& text) {
        error = "Error: " + std::to_string(code) + ". " + text;
        if (db != nullptr) {
            sqlite3_close_v2(db);
        }
        return false;
    };
    if (rc != SQLITE_OK) {
        return fail(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(db, 1);
    if (sqlite3_db_readonly(db, "main") == 1) {
        return fail(SQLITE_READONLY, "The file is read-only.");
    }
    // Exclusive use: the lock is taken now and held until the file is closed. A rollback
    // journal keeps the database a single file.
    const char* setup =
        "PRAGMA locking_mode=EXCLUSIVE;"
        "PRAGMA journal_mode=DELETE;"
        "PRAGMA foreign_keys=ON;"
        "SELECT count(*) FROM sqlite_master;"
        "BEGIN EXCLUSIVE; COMMIT;";
    char* msg = nullptr;
    rc = sqlite3_exec(db, setup, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        std::string text = msg != nullptr ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return fail(rc & 0xff, text);
    }
    if (create) {
        sqlite3_exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str(),
                     nullptr, nullptr, nullptr);
    }
    m_Database = db;
    m_FileName = path;
    return true;
}

int16_t clsDataBase::CreateDB(const std::string& FileName, const std::string& /*StateNo*/,
                              const std::string& /*opt*/) {
    // The locale text and creation options are those of the original engine; SQLite files
    // are always UTF-8 and unencrypted.
    if (FileName.empty() || FileExists(FileName)) {
        sb_DspDBErr(kSchemaCreateDb, FileName);
        return kFalse;
    }
    CloseHandle();
    std::string error;
    if (!OpenHandle(FileName, true, error)) {
        m_LastError = error;
        std::error_code ec;
        std::filesystem::remove(FileName, ec);
        sb_DspDBErr(kSchemaCreateDb, FileName);
        return kFalse;
    }
    return kTrue;
}

int16_t clsDataBase::OpenDB(const std::string& stMDBName) {
    if (!FileExists(stMDBName)) {
        return kFalse;
    }
    // A held database is closed first: its exclusive lock would shut out the new open.
    CloseHandle();
    std::string error;
    if (!OpenHandle(stMDBName, false, error)) {
        m_LastError = error;
        gfn_Presenter().Show("OpenDB", error, kStyleCritical + kStyleOkOnly);
        return kFalse;
    }
    return kTrue;
}

int16_t clsDataBase::CloseDB() {
    if (m_Database == nullptr) {
        return kTrue;
    }
    if (sqlite3_close(m_Database) != SQLITE_OK) {
        m_LastError = sqlite3_errmsg(m_Database);
        return kFalse;
    }
    m_Database = nullptr;
    m_FileName.clear();
    return kTrue;
}

namespace {

// True when nothing but blanks and semicolons follows a statement.
bool OnlySpaceAfter(const char* tail) {
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (*tail != ';' && std::isspace(static_cast<unsigned char>(*tail)) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

sqlite3_stmt* clsDataBase::Prepare(const std::string& sql) {
    if (m_Database == nullptr) {
        m_LastError = "No database is open.";
        return nullptr;
    }
    // One text is one statement: a second statement behind it is refused, so that no text
    // can carry another command.
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_Database, sql.c_str(), static_cast<int>(sql.size()), &st, &tail) !=
            SQLITE_OK ||
        st == nullptr || !OnlySpaceAfter(tail)) {
        m_LastError = st == nullptr || sqlite3_errcode(m_Database) != SQLITE_OK
                          ? sqlite3_errmsg(m_Database)
                          : "Characters found after end of SQL statement.";
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

clsDataBase::ExecOutcome clsDataBase::Execute(const std::string& sql) {
    sqlite3_stmt* st = Prepare(sql);
    if (st == nullptr) {
        return ExecOutcome::Failed;
    }
    int rc;
    do {
        rc = sqlite3_step(st);
    } while (rc == SQLITE_ROW);
    sqlite3_finalize(st);
    switch (rc) {
        case SQLITE_DONE:
            return ExecOutcome::Done;
        // A statement that would break a key or an enforced relation changes nothing and is
        // no failure, as with the original engine.
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_FOREIGNKEY:
        case SQLITE_CONSTRAINT_ROWID:
            m_LastError = sqlite3_errmsg(m_Database);
            return ExecOutcome::Refused;
        default:
            m_LastError = sqlite3_errmsg(m_Database);
            return ExecOutcome::Failed;
    }
}

void clsDataBase::ExecOrThrow(const std::string& sql) {
    if (Execute(sql) != ExecOutcome::Done) {
        throw RuntimeFault(kFaultInternal, m_LastError);
    }
}

void clsDataBase::AfterSuccessfulWrite() {
    gsb_UpdMainProgress(1, 3, 0);
    g_NewUploadFile = g_NewUploadFileKeep;
}

int16_t clsDataBase::RunAction(const std::string& sql) {
    if (Execute(sql) == ExecOutcome::Failed) {
        return kDbFailure;
    }
    AfterSuccessfulWrite();
    return kDbDone;
}

int16_t clsDataBase::SelectDB(std::unique_ptr<clsRecordSet>& RS, const std::string& SqlSel,
                              const std::string& SqlTbl, const std::string& SqlInj,
                              const std::string& SqlWhr, const std::string& SqlOdr) {
    RS.reset();
    std::string sql = "SELECT " + SqlSel + " FROM " + SqlTbl;
    if (!SqlInj.empty()) {
        sql += " INNER JOIN " + SqlInj;
    }
    if (!SqlWhr.empty()) {
        sql += " WHERE " + SqlWhr;
    }
    if (!SqlOdr.empty()) {
        sql += " ORDER BY " + SqlOdr;
    }
    sqlite3_stmt* st = Prepare(sql);
    if (st == nullptr) {
        return kDbFailure;
    }
    int cols = sqlite3_column_count(st);
    std::vector<std::string> names;
    for (int i = 0; i < cols; ++i) {
        const char* n = sqlite3_column_name(st, i);
        names.emplace_back(n != nullptr ? n : "");
    }
    std::vector<std::vector<DbValue>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<DbValue> row;
        row.reserve(static_cast<size_t>(cols));
        for (int i = 0; i < cols; ++i) {
            row.push_back(ColumnValue(st, i));
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        m_LastError = sqlite3_errmsg(m_Database);
        return kDbFailure;
    }
    if (rows.empty()) {
        return kDbNoRows;
    }
    RS = std::make_unique<clsRecordSet>(std::move(names), std::move(rows));
    return kDbDone;
}

int16_t clsDataBase::InsertDB(const std::string& SqlTbl, const std::string& SqlFld,
                              const std::string& SqlVal) {
    std::string sql = "INSERT INTO " + SqlTbl;
    if (!SqlFld.empty()) {
        sql += " (" + SqlFld + ")";
    }
    sql += " VALUES" + SqlVal;
    return RunAction(sql);
}

int16_t clsDataBase::DeleteDB(const std::string& SqlTbl, const std::string& SqlWhr) {
    std::string sql = "DELETE FROM " + SqlTbl + " ";
    if (!SqlWhr.empty()) {
        sql += "WHERE " + SqlWhr + " ";
    }
    return RunAction(sql);
}

int16_t clsDataBase::UpdateDB(const std::string& SqlTbl, const std::string& SqlSet,
                              const std::string& SqlWhr) {
    // The WHERE clause is always written: an empty condition leaves a statement that cannot
    // run, so no update ever touches a whole table by accident.
    return RunAction("UPDATE " + SqlTbl + " SET " + SqlSet + " WHERE " + SqlWhr + " ");
}

int16_t clsDataBase::DropTable(const std::string& tbl) {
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

// Transactions nest. The outermost BeginTrans starts the transaction and its CommitTrans
// makes the whole group stand; every inner one is a savepoint, so an inner Rollback undoes only
// its own statements and an inner CommitTrans hands them to the group around it:
//
//     BeginTrans            BEGIN                 depth 1
//       BeginTrans          SAVEPOINT teron_t2    depth 2
//       Rollback            ROLLBACK TO + RELEASE depth 1  (the inner statements are gone)
//     CommitTrans           COMMIT                depth 0
int16_t clsDataBase::SyncTransDepth() {
    // A failure that made the engine end the transaction by itself leaves no group to nest in.
    if (m_TransDepth > 0 && !InTransaction()) {
        m_TransDepth = 0;
    }
    return m_TransDepth;
}

std::string clsDataBase::SavepointName(int16_t depth) {
    return "teron_t" + std::to_string(depth);
}

int16_t clsDataBase::BeginTrans() {
    const int16_t depth = SyncTransDepth();
    const std::string sql = depth == 0 ? "BEGIN" : "SAVEPOINT " + SavepointName(depth + 1);
    if (Execute(sql) != ExecOutcome::Done) {
        return kFalse;
    }
    m_TransDepth = static_cast<int16_t>(depth + 1);
    return kTrue;
}

int16_t clsDataBase::CommitTrans() {
    const int16_t depth = SyncTransDepth();
    const std::string sql = depth <= 1 ? "COMMIT" : "RELEASE " + SavepointName(depth);
    if (Execute(sql) != ExecOutcome::Done) {
        return kFalse;
    }
    m_TransDepth = static_cast<int16_t>(depth > 0 ? depth - 1 : 0);
    return kTrue;
}

int16_t clsDataBase::Rollback() {
    const int16_t depth = SyncTransDepth();
    if (depth <= 1) {
        m_TransDepth = 0;
        return Execute("ROLLBACK") == ExecOutcome::Done ? kTrue : kFalse;
    }
    const std::string name = SavepointName(depth);
    if (Execute("ROLLBACK TO " + name) != ExecOutcome::Done ||
        Execute("RELEASE " + name) != ExecOutcome::Done) {
        return kFalse;
    }
    m_TransDepth = static_cast<int16_t>(depth - 1);
    return kTrue;
}

int16_t clsDataBase::TransDepth() {
    return SyncTransDepth();
}

bool clsDataBase::InTransaction() const {
    return m_Database != nullptr && sqlite3_get_autocommit(m_Database) == 0;
}

void clsDataBase::sb_DspDBErr(int16_t code, const std::string& text) {
    gfn_DspMsg(99, static_cast<int16_t>(1001 + code), kTrue, text, "", "");
}
