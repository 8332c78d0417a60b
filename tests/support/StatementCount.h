#pragma once
// The statements run on the open project (g_ProjectDb) while an object of this class lives,
// to see how many of a kind an edit runs.
#include <string>
#include <vector>

class StatementCount {
  public:
    StatementCount();
    ~StatementCount();
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;

    // How many statements began with prefix, e.g. "UPDATE rmsw_tbl".
    int Count(const std::string& prefix) const;

  private:
    static int Record(unsigned kind, void* self, void* statement, void* text);
    std::vector<std::string> m_Texts;
};
