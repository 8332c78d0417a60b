#include "data/tables/TableFrame.h"

#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/db/DbFileWords.h"
#include "data/tables/TableConditions.h"
#include "platform/RuntimeFault.h"

namespace {

// The open project whose failure as a file the user has been told of, by its connection: one
// message while its reads keep failing, not one per list. A read that succeeds ends it.
const void* s_FileFailureShownFor = nullptr;

void sb_ReportFileFailure() {
    const int code = g_ProjectDb.LastErrorCode();
    if (!gfn_DbFileFailure(code) || s_FileFailureShownFor == g_ProjectDb.Handle()) {
        return;
    }
    s_FileFailureShownFor = g_ProjectDb.Handle();
    gsb_LogDbFailureText("The project file cannot be read: " + g_ProjectDb.LastError(), 0);
    gfn_DspMsg(0, kMsgFileUnreadable, kTrue, g_ProjectDb.FileName(), gfn_DbFileWords(code), "");
}

// A read without an order gives the rows in the order they were stored, whichever index the
// engine picks for the condition.
std::string fn_Order(const std::string& order) {
    return order.empty() ? "rowid" : order;
}

int16_t fn_Noted(int16_t selectResult) {
    if (selectResult == kTblFailed) {
        gsb_NoteSelectFailure();
        sb_ReportFileFailure();
    } else {
        s_FileFailureShownFor = nullptr;
    }
    return selectResult;
}

}  // namespace

int16_t gfn_OpenRows(std::unique_ptr<clsRecordSet>& rs, const std::string& table,
                     const std::string& where, const std::string& order) {
    return fn_Noted(g_ProjectDb.SelectDB(rs, "*", table, "", where, fn_Order(order)));
}

int16_t gfn_EachRow(const std::string& table, const std::string& where, const std::string& order,
                    const std::function<void(const clsRecordSet&)>& row) {
    return gfn_EachRowOf("*", table, where, order, row);
}

int16_t gfn_EachRowOf(const std::string& what, const std::string& table, const std::string& where,
                      const std::string& order,
                      const std::function<void(const clsRecordSet&)>& row) {
    return fn_Noted(g_ProjectDb.SelectEach(what, table, where, fn_Order(order), row));
}

namespace {

uint32_t s_SelectFailures = 0;
// The open project that the user has been told is damaged, by its connection and path: one
// message for a dialog whose many readers all fail.
const void* s_DamageShownFor = nullptr;
std::string s_DamageShownPath;
uint32_t s_DamageShown = 0;
uint32_t s_DamagedReads = 0;

}  // namespace

uint32_t gfn_DamagedReads() {
    return s_DamagedReads;
}

uint32_t gfn_DamageMessagesShown() {
    return s_DamageShown;
}

void gsb_ReportSelectThrew(const char* proc, const std::string& table, bool reading,
                           const std::exception& e) {
    gsb_NoteSelectFailure();
    if (reading) {
        gsb_ReportDamagedRows(proc, table, e);
    } else {
        gsb_ReportFailure(proc, e);
    }
}

void gsb_ReportDamagedRows(const char* proc, const std::string& table, const std::exception& e) {
    const auto* fault = dynamic_cast<const RuntimeFault*>(&e);
    gsb_LogDbFailureText(std::string(proc) + ": " + table + ": (" +
                             std::to_string(fault != nullptr ? fault->Number() : 0) + ") " +
                             e.what(),
                         0);
    ++s_DamagedReads;
    if (s_DamageShownFor == g_ProjectDb.Handle() && s_DamageShownPath == g_ProjectDb.FileName()) {
        return;
    }
    s_DamageShownFor = g_ProjectDb.Handle();
    s_DamageShownPath = g_ProjectDb.FileName();
    ++s_DamageShown;
    gfn_DspMsg(0, kMsgFileDamaged, kTrue, g_ProjectDb.FileName(), gfn_DbErrLogPath(), "");
}

bool gfn_FileFailureOngoing() {
    return s_FileFailureShownFor != nullptr && s_FileFailureShownFor == g_ProjectDb.Handle();
}

void gsb_ForgetFileFailureShown() {
    s_FileFailureShownFor = nullptr;
}

uint32_t gfn_SelectFailures() {
    return s_SelectFailures;
}

void gsb_NoteSelectFailure() {
    ++s_SelectFailures;
}

int16_t gfn_ShapeEmpty(enmSelShape shape, int16_t selectResult) {
    return shape == enmSelShape::A ? int16_t{0} : selectResult;
}

int16_t gfn_RowCount(std::size_t rows) {
    if (rows > 32767) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(rows);
}

int16_t gfn_DeleteRows(const char* proc, const std::string& table, const std::string& where) {
    return gfn_Guard(proc, kTblFailed, [&] { return g_ProjectDb.DeleteDB(table, where); });
}

int16_t gfn_DeleteUnitRows(const char* proc, const std::string& table, int32_t KZId) {
    return gfn_DeleteRows(proc, table, gfn_KeyTerm("KZId", KZId));
}

clsTableTrans::clsTableTrans() : m_Begun(g_ProjectDb.BeginTrans() == kTrue) {
    // Inside a caller's transaction that cannot nest another, the statements belong to the
    // caller's group, which stands or falls as a whole.
    m_InOuter = !m_Begun && g_ProjectDb.InTransaction();
}

clsTableTrans::~clsTableTrans() {
    if (m_Begun) {
        g_ProjectDb.Rollback();
    }
}

bool clsTableTrans::Commit() {
    if (!m_Begun) {
        return m_InOuter;
    }
    m_Begun = false;
    if (g_ProjectDb.CommitTrans() == kTrue) {
        return true;
    }
    g_ProjectDb.Rollback();
    return false;
}
