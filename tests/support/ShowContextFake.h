#pragma once
// The show context the tests of the setting views' Show functions run them on
// (data/compare/SettingViews.h): one row of one table, given by the cells a case names, under
// the entry the declaration holds for the shown column; the rows of other tables the function
// looks up (NameOf, Rows), given by their cells too; and every caption in English as the built
// master text database holds it, so that a case names the words a user reads and a caption
// row off by one fails it.
//
// A cell the case leaves out is Null; a column the table lacks fails as the engine fails it
// (RuntimeFault 3265), whether a case names it or a Show function asks for it. The other
// tables' rows are spelled out to every column of their table and kept in the order of its
// primary key, as the engine hands them; NameOf finds a row by that key and answers its Name.
//
//     using namespace showfake;
//     const clsShowContextFake ctx(
//         "rmsw_tbl", "SSNo", {{"SFId", L(2)}, {"SFSlotNo", L(3)}, {"SSNo", L(1)}},
//         {{"zone_tbl", {{{"SFId", L(2)}, {"SFSlotNo", L(3)}, {"SSNo", L(1)}, {"Name",
//         T("Lobby")}}}}});
//     EXPECT_EQ(ctx.Show(), "Lobby");   // the declared gfn_ShowVoicePoint names the zone
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"

namespace showfake {

// The cells of one row by column name ("Zone3" for a run's column).
using typCells = std::map<std::string, DbValue>;
// Rows of other tables, by table.
using typTables = std::map<std::string, std::vector<typCells>>;

inline DbValue L(int64_t v) {
    return DbValue::Long(v);
}
inline DbValue T(const char* v) {
    return DbValue::Text(v);
}

// The English text of a caption row of the built master text database; empty for a row the
// table lacks.
std::string gfn_EnglishCaption(typCaptionRef ref);

}  // namespace showfake

class clsShowContextFake : public clsShowContext {
  public:
    // The row cells of table shown under the declared entry of column (a run's prefix). Throws
    // RuntimeFault 3265 when the declaration has no such entry or a cell, here or in others,
    // names a column its table lacks.
    clsShowContextFake(std::string table, const std::string& column, showfake::typCells cells,
                       const showfake::typTables& others = {});

    // Runs the declared entry's Show function (a test failure when it has none), or, where the
    // entry's ShownWhile says its window hides it, gives it as the engine gives a hidden
    // setting.
    std::string Show() const;

    const std::string& Table() const override { return m_Table; }
    const typSettingView& Setting() const override { return m_Setting; }
    // The shown column's cell; for a run, its first column's.
    const DbValue& Value() const override { return Column(m_First); }
    const DbValue& Column(const std::string& name) const override;
    std::string Caption(typCaptionRef ref) const override;
    std::string NameOf(const std::string& table, const std::vector<int64_t>& key,
                       bool& found) const override;
    const std::vector<std::vector<DbValue>>& Rows(const std::string& table) const override;

  private:
    std::string m_Table;
    const typSettingView& m_Setting;
    std::string m_First;
    showfake::typCells m_Cells;
    std::map<std::string, std::vector<std::vector<DbValue>>> m_Rows;
};
