#pragma once
// Walks a caption table as the caption setters do, for the texts the check models keep: a
// group of controls takes texts until its count or the first empty text, which it leaves
// for the next group; a raw take uses the text whatever it holds. Past the table every text
// is empty.
#include <cstddef>
#include <string>
#include <vector>

class CheckCaptions {
  public:
    explicit CheckCaptions(const std::vector<std::string>& rows) : m_Rows(rows) {}

    // count texts; those after the first empty one stay empty.
    std::vector<std::string> Group(size_t count);
    std::string One() { return Group(1)[0]; }
    std::string Raw();

  private:
    const std::vector<std::string>& m_Rows;
    size_t m_Index = 0;
};
