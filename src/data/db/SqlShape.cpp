/*
 * Splits a piece of SQL into a text with placeholders and the values that belong to them, in one
 * pass from left to right. Step looks at the character under the cursor and hands over to a method
 * that moves the cursor past what it read and writes to the output. A step that returns false ends
 * the pass; the values added so far are then removed and the caller gets the piece back as it was.
 */
#include "data/db/SqlShape.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace {

// More placeholders than this keep the piece whole (the engine allows a limited number).
constexpr std::size_t kMaxLifted = 999;

bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '_' || c == '$' || u >= 0x80;
}

// Only the text's letters are raised to upper case, so word itself must be given in upper case.
// Both must end together: "BYTE" does not match "BY".
bool SameWord(const std::string& s, std::size_t from, std::size_t to, const char* word) {
    std::size_t i = from;
    for (; i < to && *word != '\0'; ++i, ++word) {
        if (std::toupper(static_cast<unsigned char>(s[i])) != *word) {
            return false;
        }
    }
    return i == to && *word == '\0';
}

// The end of the quoted run that starts at from (closing quote included), npos when the
// quote never closes. A doubled quote belongs to the run.
std::size_t QuotedEnd(const std::string& s, std::size_t from, char close) {
    for (std::size_t i = from + 1; i < s.size(); ++i) {
        if (s[i] == close) {
            // A bracketed name has no doubled form, so its first "]" ends it.
            if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return std::string::npos;
}

// The range includes both quotes, and the loop leaves them out: 'Bob''s' gives Bob's.
std::string Unquoted(const std::string& s, std::size_t from, std::size_t end) {
    std::string text;
    text.reserve(end - from);
    for (std::size_t i = from + 1; i + 1 < end; ++i) {
        text += s[i];
        if (s[i] == '\'') {
            ++i;  // the second apostrophe of a doubled one
        }
    }
    return text;
}

class Lifter {
  public:
    // The list may already hold values of earlier pieces; their number is noted so that Undo and
    // the limit concern this piece alone.
    Lifter(const std::string& piece, std::vector<DbValue>& values)
        : m_S(piece), m_Values(values), m_First(values.size()) {}

    // False when the piece must stay whole.
    bool Run() {
        while (m_I < m_S.size()) {
            if (!Step()) {
                return false;
            }
        }
        return m_Values.size() - m_First <= kMaxLifted;
    }
    const std::string& Shape() const { return m_Out; }
    void Undo() { m_Values.resize(m_First); }

  private:
    bool Step() {
        const char c = m_S[m_I];
        if (c == '\'') {
            return Text();
        }
        if (c == '"' || c == '`' || c == '[') {
            return Copy(QuotedEnd(m_S, m_I, c == '[' ? ']' : c));
        }
        // This must come before the name test, which accepts "$" too: a "$" at the start of a word
        // is a placeholder, one inside a name is not.
        if (c == '?' || c == ':' || c == '@' || c == '$' || c == '#' ||
            (c == '-' && Next() == '-') || (c == '/' && Next() == '*')) {
            return false;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 || (c == '.' && IsDigit(Next()))) {
            return Number();
        }
        if (IsNameChar(c)) {
            return Name();
        }
        // A minus sign is copied here and only the digits after it are lifted: "-5" becomes "-?"
        // with 5.
        Punctuation(c);
        return true;
    }

    char Next() const { return m_I + 1 < m_S.size() ? m_S[m_I + 1] : '\0'; }
    static bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

    bool Copy(std::size_t end) {
        if (end == std::string::npos) {
            return false;
        }
        m_Out.append(m_S, m_I, end - m_I);
        m_I = end;
        return true;
    }

    bool Text() {
        const std::size_t end = QuotedEnd(m_S, m_I, '\'');
        if (end == std::string::npos) {
            return false;
        }
        m_Values.push_back(DbValue::Text(Unquoted(m_S, m_I, end)));
        m_Out += '?';
        m_I = end;
        return true;
    }

    // Takes the whole run first and lifts it only if it reads as an integer to its last character.
    // For "1.5" the reading stops at the point and for "0x1F" at the x, so both are copied
    // unchanged. A sign belongs to the run only after an e, as in "1e+5"; "2+3" is two numbers.
    bool Number() {
        std::size_t end = m_I;
        while (end < m_S.size() && (IsNameChar(m_S[end]) || m_S[end] == '.' ||
                                    ((m_S[end] == '+' || m_S[end] == '-') && end > m_I &&
                                     (m_S[end - 1] == 'e' || m_S[end - 1] == 'E')))) {
            ++end;
        }
        int64_t v = 0;
        const char* b = m_S.data() + m_I;
        const char* e = m_S.data() + end;
        const auto [p, ec] = std::from_chars(b, e, v);
        if (ec == std::errc() && p == e && !PositionalClause()) {
            m_Values.push_back(DbValue::Long(v));
            m_Out += '?';
        } else {
            m_Out.append(b, e);  // a real, a hexadecimal, a column position or an overflow
        }
        m_I = end;
        return true;
    }

    bool Name() {
        std::size_t end = m_I;
        while (end < m_S.size() && IsNameChar(m_S[end])) {
            ++end;
        }
        // Without this case the quoted part would be lifted as a text and leave "x?", which is no
        // blob.
        if (end - m_I == 1 && (m_S[m_I] == 'x' || m_S[m_I] == 'X') && end < m_S.size() &&
            m_S[end] == '\'') {
            m_Out += m_S[m_I++];
            return Copy(QuotedEnd(m_S, m_I, '\''));  // a blob literal stays
        }
        // Only the outermost BY is noted; one nested deeper lies within its range already.
        if (SameWord(m_S, m_I, end, "BY") && m_ByDepth < 0) {
            m_ByDepth = m_Depth;
        }
        m_Out.append(m_S, m_I, end - m_I);
        m_I = end;
        return true;
    }

    void Punctuation(char c) {
        if (c == '(') {
            ++m_Depth;
        } else if (c == ')') {
            --m_Depth;
            // The clause ends when the parenthesis around it closes. In "(SELECT a FROM t ORDER BY
            // 2) AND b=3" BY is met at depth 1 and ")" returns to 0, so 2 stays in the text and 3
            // is lifted.
            if (m_ByDepth > m_Depth) {
                m_ByDepth = -1;
            }
        }
        m_Out += c;
        ++m_I;
    }

    // Inside an ORDER BY or GROUP BY (to the end of its level) a number may be a column
    // position, so none is taken out there.
    bool PositionalClause() const { return m_ByDepth >= 0 && m_Depth >= m_ByDepth; }

    const std::string& m_S;
    std::vector<DbValue>& m_Values;
    std::size_t m_First;
    std::string m_Out;
    std::size_t m_I = 0;
    int m_Depth = 0;
    int m_ByDepth = -1;
};

}  // namespace

std::string gfn_LiftLiterals(const std::string& piece, std::vector<DbValue>& values) {
    Lifter lifter(piece, values);
    if (!lifter.Run()) {
        // Values left behind without a placeholder would shift every later value to the wrong
        // position.
        lifter.Undo();
        return piece;
    }
    return lifter.Shape();
}
