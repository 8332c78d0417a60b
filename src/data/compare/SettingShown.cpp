/*
 * Answers whether a setting is visible by running the view's own ShownWhile condition on one row.
 * gfn_SettingShown finds the column's view, then the row and the column's position, and wraps them
 * in a context that borrows them for that single call. Where no condition can be applied, the
 * setting counts as shown.
 */
#include "data/compare/SettingShown.h"

#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"
#include "platform/RuntimeFault.h"

namespace {

// One row of one side, as the views' ShownWhile functions read it: its other columns. They
// read nothing else; a caption or a name is asked of no row here.
class clsShownRow : public clsShowContext {
  public:
    // Keeps references only, so all arguments but at must outlive the object. Value uses at
    // unchecked, so the caller rules out a negative position first.
    clsShownRow(const std::string& table, const typSettingView& view, const typRowSet& set,
                const std::vector<DbValue>& row, int at)
        : m_Table(table), m_View(view), m_Set(set), m_Row(row), m_At(at) {}

    const std::string& Table() const override { return m_Table; }
    const typSettingView& Setting() const override { return m_View; }
    const DbValue& Value() const override { return m_Row[static_cast<size_t>(m_At)]; }
    const DbValue& Column(const std::string& name) const override {
        const int i = m_Set.Index(name);
        // There is no value to return a reference to, so an unknown name throws.
        if (i < 0) {
            throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
        }
        return m_Row[static_cast<size_t>(i)];
    }
    std::string Caption(typCaptionRef /*ref*/) const override { return {}; }
    std::string NameOf(const std::string& /*table*/, const std::vector<int64_t>& /*key*/,
                       bool& found) const override {
        found = false;
        return {};
    }

  private:
    const std::string& m_Table;
    const typSettingView& m_View;
    const typRowSet& m_Set;
    const std::vector<DbValue>& m_Row;
    int m_At;
};

}  // namespace

const typSettingView* gfn_ColumnView(const typTableView& table, const std::string& column) {
    const typSettingView* run = nullptr;
    for (const typSettingView& view : table.Columns) {
        if (view.Column == nullptr) {
            continue;
        }
        const std::string name = view.Column;
        if (name == column) {
            return &view;
        }
        // The loop goes on after a prefix match, because an exact name further down takes
        // precedence over the run.
        if (view.Run != typRunShow::NotRun && column.compare(0, name.size(), name) == 0) {
            run = &view;
        }
    }
    return run;
}

bool gfn_SettingShown(clsProjectRows& rows, const std::string& table,
                      const std::vector<int64_t>& key, const std::string& column) {
    // gfn_TableView throws for a table without views, so such a table never reaches the default of
    // true.
    const typSettingView* view = gfn_ColumnView(gfn_TableView(table), column);
    if (view == nullptr || view->ShownWhile == nullptr) {
        return true;
    }
    const typRowSet& set = rows.Table(table);
    const std::vector<DbValue>* row = set.Find(key);
    const int at = set.Index(column);
    if (row == nullptr || at < 0) {
        return true;
    }
    // The temporary context lives until the call returns, which is as long as its references are
    // needed.
    return view->ShownWhile(clsShownRow(table, *view, set, *row, at));
}
