#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "data/db/TextChars.h"

// A text member of a fixed number of characters: whatever is assigned is left-aligned,
// cut after N characters and padded on the right with blanks. A fresh one holds N blanks.
template <std::size_t N>
class FixedText {
  public:
    FixedText() : m_Text(N, ' ') {}
    FixedText(std::string_view text) : m_Text(gfn_CharFit(text, N)) {}         // NOLINT: implicit
    FixedText(const char* text) : FixedText(std::string_view(text)) {}         // NOLINT: implicit
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}  // NOLINT

    const std::string& str() const { return m_Text; }
    operator const std::string&() const { return m_Text; }  // NOLINT: reads as a text

    bool operator==(const FixedText&) const = default;

  private:
    std::string m_Text;
};
