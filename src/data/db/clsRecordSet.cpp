/*
 * Walks rows held in memory by moving one position over them. Cell and the lookup by name both end
 * in Fields by position, which takes its row from CurrentRow, so a read past the end faults there.
 */
#include "data/db/clsRecordSet.h"

#include <strings.h>

#include "platform/RuntimeFault.h"

clsRecordSet::clsRecordSet(std::vector<std::string> names, std::vector<std::vector<DbValue>> rows)
    : m_Names(std::move(names)), m_Rows(std::move(rows)) {}

// The parameter has been moved from by now, so the width comes from m_Names; this works because
// the class declares m_Names before m_Rows.
clsRecordSet::clsRecordSet(std::vector<std::string> names)
    : m_Names(std::move(names)), m_Rows(1, std::vector<DbValue>(m_Names.size())) {}

DbValue& clsRecordSet::Cell(int idx) {
    return const_cast<DbValue&>(Fields(idx));
}

void clsRecordSet::MoveNext() {
    if (IsEOF()) {
        throw RuntimeFault(kFaultNoCurrentRecord, "No current record.");
    }
    ++m_Pos;
}

const std::string& clsRecordSet::FieldName(int idx) const {
    if (idx < 0 || idx >= FieldCount()) {
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
    }
    return m_Names[static_cast<size_t>(idx)];
}

const std::vector<DbValue>& clsRecordSet::CurrentRow() const {
    if (IsEOF()) {
        throw RuntimeFault(kFaultNoCurrentRecord, "No current record.");
    }
    return m_Rows[m_Pos];
}

const DbValue& clsRecordSet::Fields(int idx) const {
    const auto& row = CurrentRow();
    if (idx < 0 || static_cast<size_t>(idx) >= row.size()) {
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
    }
    return row[static_cast<size_t>(idx)];
}

const DbValue& clsRecordSet::Fields(const std::string& name) const {
    for (size_t i = 0; i < m_Names.size(); ++i) {
        // If two columns share a name, the first one wins.
        if (strcasecmp(m_Names[i].c_str(), name.c_str()) == 0) {
            return Fields(static_cast<int>(i));
        }
    }
    throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
}

// Afterwards IsEOF is true and reading a row faults, but the column names remain.
void clsRecordSet::Close() {
    m_Rows.clear();
    m_Pos = 0;
}
