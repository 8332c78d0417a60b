#pragma once
// The statement texts of the updates of kept rows (clsDataBase::UpdateRow): one per table,
// record kind and set of values written, made the first time a row's update writes that set
// and kept, so that the update of each further row neither joins its column names nor builds
// its statement anew.
//
//     Text({"svfact_tbl", kind, columns, fields, "SvFactID=?"}, {0, 5})
//         "UPDATE svfact_tbl SET Name=?,ExtFaultCin4=? WHERE SvFactID=? "
//
// The text is the one clsDataBase::UpdateShape runs for the same set list and condition, so
// both share one prepared statement. A record kind names its columns and key condition once
// for all (its descriptor), so the table, the kind and the positions written tell the text.
//
// It serves the kept rows alone and goes with them: its gain is part of theirs, measured in
// KeptRows.h (the supervision-factor OK on a project just opened), not measured apart.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// What a kept row's update writes through: the row's table and record kind, each field's
// column, the field of each value of the set list, and the key condition.
struct typRowUpdateShape {
    const std::string& Table;
    const void* Kind;
    const std::vector<std::string>& Columns;
    const std::vector<std::size_t>& SetFields;
    const std::string& KeyText;
};

class clsRowUpdateTexts {
  public:
    // Texts kept at most; the store starts afresh when full.
    static constexpr std::size_t kMaxKept = 1024;

    // The update text writing the values at the given positions of the set list.
    const std::string& Text(const typRowUpdateShape& shape,
                            const std::vector<std::size_t>& written);
    // "c1=?,c2=?": the set list of the values at the given positions.
    static std::string SetList(const typRowUpdateShape& shape,
                               const std::vector<std::size_t>& written);
    std::size_t Size() const { return m_Texts.size(); }

  private:
    std::unordered_map<std::string, std::string> m_Texts;
    std::string m_Key;  // the key of the last lookup, its storage reused
};
