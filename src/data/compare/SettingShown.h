#pragma once
// Whether a setting's window shows it for one side's row: a timer event's end time only for a
// function that has an end, a control input's volume pattern only for the functions that use
// one (typSettingView::ShownWhile, evaluated on that row as the comparison evaluates it).
#include <cstdint>
#include <string>
#include <vector>

class clsProjectRows;
struct typSettingView;
struct typTableView;

// The view of a column of table: the one named so, else the run whose prefix it begins with
// (Zone3 of the run Zone); nullptr when there is neither.
const typSettingView* gfn_ColumnView(const typTableView& table, const std::string& column);

// Whether the window of table shows column for the row at key in rows. True for a column
// that is always shown, and for a row or column the side lacks.
bool gfn_SettingShown(clsProjectRows& rows, const std::string& table,
                      const std::vector<int64_t>& key, const std::string& column);
