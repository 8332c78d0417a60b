#pragma once
#include <string>
#include <vector>

#include "data/db/DbValue.h"

// A fixed, read-only copy of the rows of a query, read forward. The rows are read whole
// when the query runs, so a caller may change the table while it walks the rows.
//
// A reader that goes through the rows once (clsDataBase::SelectEach) uses one record set of
// a single row instead, and refills that row in place for each row of the query: no copy of
// the whole result is made.
class clsRecordSet {
  public:
    clsRecordSet(std::vector<std::string> names, std::vector<std::vector<DbValue>> rows);
    // One row of Null cells, one per name, for a reader to refill.
    explicit clsRecordSet(std::vector<std::string> names);

    bool IsEOF() const { return m_Pos >= m_Rows.size(); }
    void MoveNext();
    void MoveFirst() { m_Pos = 0; }
    int32_t RecordCount() const { return static_cast<int32_t>(m_Rows.size()); }
    int FieldCount() const { return static_cast<int>(m_Names.size()); }
    const std::string& FieldName(int idx) const;

    // The value of a column of the current row, by position or by name (any letter case).
    const DbValue& Fields(int idx) const;
    const DbValue& Fields(const std::string& name) const;

    void Close();

    // The cell idx of the current row, for the reader that refills it.
    DbValue& Cell(int idx);

    // The cells of the current row, in column order; fails as Fields does past the end.
    const std::vector<DbValue>& CurrentRow() const;

  private:
    std::vector<std::string> m_Names;
    std::vector<std::vector<DbValue>> m_Rows;
    size_t m_Pos = 0;
};
