#pragma once
// The faults of the setting views against the project's columns, each as one line a developer
// reads: a table or column without an entry, a column with two, an entry naming no column, an
// entry that lacks what its kind reads. The declaration's test expects none.
#include <string>
#include <vector>

// The faults of the views of the named tables; all tables when tables is empty.
std::vector<std::string> gfn_SettingViewFaults(const std::vector<std::string>& tables = {});
