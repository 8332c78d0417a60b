#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/db/SqlShape.h"
#include "data/db/clsRecordSet.h"

struct sqlite3;
struct sqlite3_stmt;
class clsStatementCache;
class clsStatementUse;
struct typStatement;

// Query results.
enum enmDbResult : int16_t { kDbDone = 0, kDbNoRows = -1, kDbFailure = -2 };

// Field type codes of the schema operations.
enum enmFieldType : int16_t {
    kFldBoolean = 1,
    kFldByte = 2,
    kFldInteger = 3,
    kFldLong = 4,
    kFldCurrency = 5,
    kFldSingle = 6,
    kFldDouble = 7,
    kFldDate = 8,
    kFldText = 10,
    kFldBinary = 11,
    kFldMemo = 12,
};

// Relation attribute bits.
enum enmRelationAttr : int32_t {
    kRelNotEnforced = 2,
    kRelCascadeUpdate = 256,
    kRelCascadeDelete = 4096,
};

// Codes of the schema failure messages (message 99/1001 + code).
enum enmDbSchemaMsg : int16_t {
    kSchemaCreateDb = 0,
    kSchemaCreateTable = 1,
    kSchemaCreateField = 2,
    kSchemaSetKey = 3,
    kSchemaSetRelation = 4,
};

// The mark the creator writes into every file it makes (PRAGMA application_id). Files of
// older versions carry none (0).
inline constexpr int kTeronApplicationId = 0x5445524E;

// The name of the table in which every relation of a file is recorded.
inline constexpr const char* kRelationsTable = "teron_relations";

// Whether the path of the file a database holds still names that file.
enum class enmHeldPath {
    Held,      // it does (or no file is held, or one only read)
    Replaced,  // another file stands under the path (a checkout, a copy or a move over it)
    Gone,      // nothing, or something other than a file, stands under the path
};

// The program's only door to the database engine. It holds one open database file:
// schema building, opening and closing, and queries built from text pieces. The values
// written in the pieces of a query are taken out and bound to one kept statement per
// statement shape (SqlShape.h, StatementCache.h), so a query of many rows is prepared once.
//
// The engine is SQLite. The file keeps the behaviour the program relies on: it is opened
// exclusively; an insert or update that would break a primary key (also by leaving a key
// field without a value), a unique index or an enforced relation changes nothing and still
// succeeds; an update of many rows skips only the rows that would break one, in stored
// order; enforced relations cascade updates and deletes; texts compare and sort without
// regard to letter case; only a statement that cannot run at all (bad syntax, a missing
// table or column, a value outside its column's type, no open database) fails.
class clsDataBase {
  public:
    clsDataBase();
    ~clsDataBase();
    clsDataBase(const clsDataBase&) = delete;
    clsDataBase& operator=(const clsDataBase&) = delete;

    // Schema building. Each shows message 99/1001+code on failure and returns False (0);
    // True is -1.
    int16_t CreateDB(const std::string& FileName, const std::string& StateNo,
                     const std::string& opt);
    // CreateDB without its message: on failure LastOpenCode says why (SQLITE_CANTOPEN also
    // for a name that is taken), so that the caller can name the file the user knows.
    int16_t CreateDBQuiet(const std::string& FileName);
    // A temporary table lives only in this connection: the file never holds it, it goes when
    // the connection closes, and its columns take any value (a report row keeps a blank in
    // a number column as Null and a long text whole).
    int16_t CreateTable(const std::string& TableName, bool Temporary = false);
    int16_t CreateField(const std::string& TableName, const std::vector<std::string>& FieldName,
                        const std::vector<int16_t>& Ftype, const std::vector<int16_t>& Fsize,
                        int16_t Cnt);
    int16_t SetKey(const std::string& TableName, const std::vector<std::string>& KeyName,
                   const std::vector<int16_t>& Primary, const std::vector<int16_t>& Unique,
                   int16_t Cnt, const std::string& IndexName);
    int16_t SetRelation(const std::vector<std::string>& PriTableName,
                        const std::vector<std::string>& PriFieldName,
                        const std::vector<std::string>& OutTableName,
                        const std::vector<std::string>& OutFieldName,
                        const std::vector<std::string>& RelationName, int32_t Attributes,
                        int16_t Cnt);
    int16_t SetPluralRelation(const std::vector<std::string>& PriTableName,
                              const std::vector<std::string>& PriFieldName,
                              const std::vector<std::string>& OutTableName,
                              const std::vector<std::string>& OutFieldName,
                              const std::vector<std::string>& RelationName, int32_t Attributes,
                              int16_t Cnt);
    int16_t AddField(const std::string& TableName, const std::vector<std::string>& FieldName,
                     const std::vector<int16_t>& Ftype, const std::vector<int16_t>& Fsize,
                     int16_t Cnt);
    // Runs a script of schema statements of the program's own making (never a text with a
    // value from outside), each statement prepared once and run in turn, up to the first that
    // fails. True (-1) or False (0) with LastError set; no message.
    int16_t RunSchemaScript(const std::string& script);

    // Opening and closing. True is -1, False 0. Only a successful open or create replaces
    // the database the instance holds; after a failure the held one stays open.
    int16_t OpenDB(const std::string& stMDBName);
    // Opens a database that the program only reads (the master text database), so that a
    // write-protected installed copy serves as well. Results and messages as OpenDB.
    int16_t OpenDBReadOnly(const std::string& stMDBName);
    int16_t CloseDB();

    // Queries: 0 done (rows present for SelectDB), -1 no rows, -2 failure. No message.
    int16_t SelectDB(std::unique_ptr<clsRecordSet>& RS, const std::string& SqlSel,
                     const std::string& SqlTbl, const std::string& SqlInj,
                     const std::string& SqlWhr, const std::string& SqlOdr);
    // SelectDB for a reader that goes through the rows once, in order: each row is handed to
    // row() in a record set of that one row, refilled for the next (its cells are valid during
    // the call only), so no copy of the whole result is made. Results as SelectDB; -2 also
    // when the query fails after some rows were handed. What row() throws goes to the caller.
    // While row() runs, CloseDB, OpenDB and CreateDB refuse (False): the database the read
    // steps through stays open until the read ends.
    int16_t SelectEach(const std::string& SqlSel, const std::string& SqlTbl,
                       const std::string& SqlWhr, const std::string& SqlOdr,
                       const std::function<void(const clsRecordSet&)>& row);
    int16_t InsertDB(const std::string& SqlTbl, const std::string& SqlFld,
                     const std::string& SqlVal);
    int16_t DeleteDB(const std::string& SqlTbl, const std::string& SqlWhr);
    int16_t UpdateDB(const std::string& SqlTbl, const std::string& SqlSet,
                     const std::string& SqlWhr);
    // InsertDB and UpdateDB with the values already apart from the texts (SqlShape.h): each
    // "?" of a shape's text takes the next of its values. Results and behaviour as theirs.
    int16_t InsertShape(const std::string& SqlTbl, const typSqlShape& SqlVal);
    int16_t UpdateShape(const std::string& SqlTbl, const typSqlShape& SqlSet,
                        const typSqlShape& SqlWhr);
    // DeleteDB with the condition's values apart; an empty condition deletes nothing.
    int16_t DeleteShape(const std::string& SqlTbl, const typSqlShape& SqlWhr);
    // The rows the writes of this connection have reached so far: each row changed (the
    // engine's count, which counts every row an update finds, also one it leaves as it was)
    // and each row counted by CountUnchangedRow, so that a caller can tell a write that stored
    // its row from one that found none.
    int64_t RowsReached() const;
    // A row its writer found holding the values it would write, so that it wrote nothing: it
    // counts as reached and as a write done (the progress moves on), as an update that finds
    // its row does.
    void CountUnchangedRow();
    int16_t DropTable(const std::string& tbl);
    // Row count of a table. Throws RuntimeFault for a missing table or a count beyond 16 bits.
    int16_t CountDB(const std::string& Table);

    // All-or-nothing groups of statements. Each returns True (-1) or False (0). They nest:
    // an inner Rollback undoes back to its own BeginTrans, and only the outermost
    // CommitTrans writes the file. A level that cannot be undone (a damaged page) makes
    // every enclosing CommitTrans fail, and the outermost Rollback then ends the whole
    // transaction, so that the file keeps its state from before it: byte for byte, when the
    // outermost BeginTrans began the engine's transaction.
    int16_t BeginTrans();
    int16_t CommitTrans();
    int16_t Rollback();
    bool InTransaction() const;

    // A number that changes whenever the rows of table may have changed: a row of it the
    // engine inserted, updated or deleted (also by a cascade, or through Handle()), a level of a
    // transaction rolled back, a statement that failed (the engine may have undone the whole
    // transaction), a change of the schema, a table emptied whole (the engine then tells of no
    // row) and opening or closing a file. A copy of rows kept within one operation holds what
    // the file holds for as long as the mark of their table is the one it was taken at:
    //
    //     mark = ChangeMark("svfact_tbl")    5   the copy is read
    //     UpdateDB("amp_tbl", ...)           5   another table: the copy stands
    //     UpdateDB("svfact_tbl", ...)        7   the copy is stale: read it again
    //     Rollback()                         8   every table may have changed
    uint64_t ChangeMark(const std::string& table) const;

    // Compares the held file with what its path names now (see above); a file that is not
    // Held makes the connection lost for good. Held for a database opened read-only.
    enmHeldPath HeldPath();
    // True once the connection has found its path naming another file or none.
    bool PathLost() const { return m_PathLost; }
    // Whether the user has been told of the lost path of the held file; set by the teller,
    // forgotten with the connection.
    bool PathLossTold() const { return m_PathLossTold; }
    void NotePathLossTold() { m_PathLossTold = true; }

    bool IsOpen() const { return m_Database != nullptr; }
    const std::string& FileName() const { return m_FileName; }
    // The engine's result code of the last failed open or create (0 after a successful one
    // or a missing file).
    int LastOpenCode() const { return m_LastOpenCode; }
    // The engine's text of the last failure, for diagnostics.
    const std::string& LastError() const { return m_LastError; }
    // The engine's result code (extended) of the last statement that failed since the
    // outermost BeginTrans, so that the report of a failed save can say why; 0 when no
    // statement failed (the save failed for a reason of the program's own).
    int LastErrorCode() const { return m_LastErrorCode; }
    sqlite3* Handle() const { return m_Database; }

  private:
    struct FieldDef {
        std::string Name;
        int16_t Type;
        int16_t Size;
    };
    struct TableDef {
        std::string Name;
        std::vector<FieldDef> Fields;
        bool Temporary = false;
    };
    struct RelationPair {
        std::string PriTable, PriField, OutTable, OutField;
    };

    enum class ExecOutcome { Done, Refused, Failed };

    // The statement for a run of sql (see StatementCache.h); none with LastError set.
    typStatement Prepare(const std::string& sql);
    // Notes why a statement handed out cannot run (a value it cannot take).
    void NoteUnusable(const clsStatementUse& use);
    ExecOutcome Execute(const std::string& sql);
    void NoteFailure();
    ExecOutcome Execute(const std::string& sql, const std::vector<DbValue>& values);
    // The same with the values of values and then those of more.
    ExecOutcome Execute(const std::string& sql, std::span<const DbValue> values,
                        std::span<const DbValue> more);
    void ExecOrThrow(const std::string& sql);
    int16_t SelectShape(std::unique_ptr<clsRecordSet>& RS, const std::string& sql,
                        const std::vector<DbValue>& values);
    ExecOutcome UpdateRowByRow(const std::string& table, const typSqlShape& set,
                               const typSqlShape& where);
    // Runs an update of table whose text is sql and whose values are set's and then where's;
    // set and where give the row-by-row run when the engine refuses the statement.
    int16_t RunUpdate(const std::string& table, const std::string& sql, const typSqlShape& set,
                      const typSqlShape& where);
    int16_t RunAction(const std::string& sql, const std::vector<DbValue>& values);
    void AfterSuccessfulWrite();
    enum class OpenMode { Existing, Create, ReadOnly };
    sqlite3* OpenHandle(const std::string& path, OpenMode mode, std::string& error);
    int16_t OpenFile(const std::string& path, OpenMode mode);
    void Hold(sqlite3* db, const std::string& path, OpenMode mode);
    void sb_DspOpenErr(const std::string& path, OpenMode mode, const std::string& words);
    // True, with LastError set, while a read of the held database is handing out its rows
    // (SelectEach): closing or replacing the connection would finalize the statement that
    // read is stepping.
    bool RefusedWhileReading();
    // True, with LastError and LastErrorCode set, when the held file's path no longer names
    // it: nothing may be written.
    bool RefusedForLostPath();
    // The emptied journal the engine keeps open beside the held file goes, when it is the one
    // the engine opened there and no transaction is running (see above).
    void LetGoOfJournal();
    // True when the file at path is the one the connection holds.
    bool HoldsFileAt(const std::string& path) const;
    // Lets go of everything that holds on to the connection before it closes.
    void ReleaseHandle();
    void CloseHandle();
    // Rollback's undo of the innermost level.
    int16_t UndoLevel();
    static std::string TransName(int depth);
    void sb_DspDBErr(int16_t code, const std::string& text);

    bool TableExists(const std::string& name);
    bool IsTemporaryTable(const std::string& name);
    std::string TableSql(const std::string& name);
    void AddTableConstraint(const std::string& table, const std::string& constraint,
                            const std::vector<std::string>& notNullColumns = {});
    void AddRelation(const std::string& name, const std::vector<RelationPair>& pairs,
                     int32_t attributes);
    void EnsureRelationsTable();
    // Runs body inside a savepoint: all of it or, when it throws, none of it.
    void InSchemaSavepoint(const std::string& name, const std::function<void()>& body);
    bool ForeignKeysEnforced();

    // The engine tells of each row it changes (sqlite3_update_hook): its table's mark moves.
    static void OnRowChange(void* self, int op, const char* db, const char* table,
                            long long row);  // sqlite3_int64
    void MarkTable(const char* table);
    // Every table may have changed (see ChangeMark).
    void MarkEveryTable();

    sqlite3* m_Database = nullptr;
    // The changes counted so far, the last that may have reached every table, and the last
    // that reached each table named (see ChangeMark); never reset, so that a mark is never
    // given twice, also across files.
    uint64_t m_Changes = 0;
    uint64_t m_EveryTableMark = 0;
    std::vector<std::pair<std::string, uint64_t>> m_TableMarks;
    std::size_t m_LastMarked = 0;  // the entry the last row change found
    // The kept statements of m_Database, finalized before it closes.
    std::unique_ptr<clsStatementCache> m_Statements;
    // The rows counted by CountUnchangedRow (see RowsReached).
    int64_t m_RowsUnchanged = 0;
    std::string m_FileName;
    OpenMode m_OpenMode = OpenMode::Existing;
    // The held file's path named another file or none (see HeldPath).
    bool m_PathLost = false;
    bool m_PathLossTold = false;
    int m_TransDepth = 0;
    // An inner level could not be undone: the group can no longer be committed, and the
    // outermost Rollback ends it.
    bool m_TransBroken = false;
    // True when the outermost BeginTrans began the engine's transaction (none was open):
    // its Rollback then ends it with a plain ROLLBACK.
    bool m_TransOwned = false;
    std::unique_ptr<TableDef> m_TableDef;
    std::string m_LastError;
    int m_LastErrorCode = 0;
    int m_LastOpenCode = 0;
};

// The type a column of a field type code is declared with ("LONG", "TEXT(60)", ...), as the
// engine's table_info reports it. Throws RuntimeFault 3259 for a type it does not know.
std::string gfn_ColumnTypeName(int16_t type, int16_t size);
// The declared column type of a field type code, with its check of the stored values.
std::string gfn_ColumnDefinition(const std::string& name, int16_t type, int16_t size);
// The column of a temporary table: the declared type without any check of the values.
std::string gfn_LenientColumnDefinition(const std::string& name, int16_t type);
// A name quoted for use as an identifier in a statement.
std::string gfn_QuoteIdent(const std::string& name);
// The definition of the table that records every relation (after its name).
inline constexpr const char* kRelationsTableBody =
    " (Name TEXT NOT NULL, Seq INTEGER NOT NULL, PriTable TEXT NOT NULL,"
    " PriField TEXT NOT NULL, OutTable TEXT NOT NULL, OutField TEXT NOT NULL,"
    " Attributes INTEGER NOT NULL, PRIMARY KEY (Name, Seq))";
// The constraint SetKey adds for a primary key or unique index over the columns.
std::string gfn_KeyConstraint(const std::string& IndexName, const std::vector<std::string>& columns,
                              bool primary);
// The constraint an enforced relation adds to the definition of its outer table.
std::string gfn_RelationConstraint(const std::string& name, const std::string& priTable,
                                   const std::vector<std::string>& priFields,
                                   const std::vector<std::string>& outFields, int32_t attributes);
// The row that records field pair seq of a relation in the relations table.
std::string gfn_RelationRecord(const std::string& name, size_t seq, const std::string& priTable,
                               const std::string& priField, const std::string& outTable,
                               const std::string& outField, int32_t attributes);
