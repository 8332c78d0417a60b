#include "data/project/DeclarationTokens.h"

#include <algorithm>
#include <cctype>

namespace {

// One token: what it means (Key) and how the text spells it, with whether blanks (or a
// comment) stood before it.
struct typToken {
    std::string Key;
    std::string Text;
    bool Blank = false;
};

// A part of a declaration: the tokens before its columns, one column or constraint, or the
// tokens after them.
using typPart = std::vector<typToken>;

bool fn_IsWordChar(unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '$' || c >= 0x80;
}

std::string fn_Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The end of what a blank or comment at `at` covers; `at` itself when none stands there.
size_t fn_SkipBlank(const std::string& sql, size_t at) {
    if (std::isspace(static_cast<unsigned char>(sql[at])) != 0) {
        return at + 1;
    }
    if (sql.compare(at, 2, "--") == 0) {
        const size_t end = sql.find('\n', at);
        return end == std::string::npos ? sql.size() : end + 1;
    }
    if (sql.compare(at, 2, "/*") == 0) {
        const size_t end = sql.find("*/", at + 2);
        return end == std::string::npos ? sql.size() : end + 2;
    }
    return at;
}

// The end of the quoted text that opens at `at` with `open`, closed by `close` (doubled, it
// stands for itself), and what it holds.
size_t fn_Quoted(const std::string& sql, size_t at, char close, std::string& inner) {
    size_t i = at + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
                inner += close;
                i += 2;
                continue;
            }
            return i + 1;
        }
        inner += sql[i++];
    }
    return i;
}

// The token that begins at `at`; its end in `end`.
typToken fn_Token(const std::string& sql, size_t at, size_t& end) {
    typToken t;
    const char c = sql[at];
    std::string inner;
    if (c == '"' || c == '[' || c == '`') {
        end = fn_Quoted(sql, at, c == '[' ? ']' : c, inner);
        t.Key = fn_Lower(inner);
    } else if (c == '\'') {
        end = fn_Quoted(sql, at, '\'', inner);
        t.Key = "'" + inner + "'";
    } else if (fn_IsWordChar(static_cast<unsigned char>(c))) {
        end = at;
        while (end < sql.size() && fn_IsWordChar(static_cast<unsigned char>(sql[end]))) {
            ++end;
        }
        t.Key = fn_Lower(sql.substr(at, end - at));
    } else {
        static const char* const kPairs[] = {"<=", ">=", "<>", "!=", "==", "||", "<<", ">>"};
        const bool pair = std::any_of(std::begin(kPairs), std::end(kPairs),
                                      [&](const char* p) { return sql.compare(at, 2, p) == 0; });
        end = at + (pair ? 2 : 1);
        t.Key = sql.substr(at, end - at);
    }
    t.Text = sql.substr(at, end - at);
    return t;
}

std::vector<typToken> fn_Tokens(const std::string& sql) {
    std::vector<typToken> tokens;
    size_t at = 0;
    bool blank = false;
    while (at < sql.size()) {
        const size_t skipped = fn_SkipBlank(sql, at);
        if (skipped != at) {
            blank = true;
            at = skipped;
            continue;
        }
        size_t end = at;
        typToken t = fn_Token(sql, at, end);
        t.Blank = blank && !tokens.empty();
        tokens.push_back(std::move(t));
        blank = false;
        at = end;
    }
    return tokens;
}

// The declaration in parts: what comes before its first parenthesis (with it), each column or
// constraint between its parentheses, and what comes from the closing one on.
struct typParts {
    std::vector<typPart> List;
    bool Tail = false;  // the last part is what comes from the closing parenthesis on
    // Whether part i is a column or constraint, which commas separate.
    bool Item(size_t i) const { return i > 0 && !(Tail && i + 1 == List.size()); }
};

typParts fn_Parts(const std::vector<typToken>& tokens) {
    typParts parts;
    parts.List.emplace_back();
    int depth = 0;
    for (const typToken& t : tokens) {
        if (depth == 0) {
            parts.List.back().push_back(t);
            if (t.Key == "(" && parts.List.size() == 1) {
                depth = 1;
                parts.List.emplace_back();
            }
            continue;
        }
        if (depth == 1 && t.Key == ",") {
            parts.List.emplace_back();
            continue;
        }
        if (depth == 1 && t.Key == ")") {
            depth = 0;
            parts.Tail = true;
            parts.List.emplace_back();
        } else if (t.Key == "(") {
            ++depth;
        } else if (t.Key == ")") {
            --depth;
        }
        parts.List.back().push_back(t);
    }
    return parts;
}

bool fn_SamePart(const typPart& a, const typPart& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const typToken& x, const typToken& y) { return x.Key == y.Key; });
}

// The parts first to last - 1 as spelt, columns and constraints joined by commas; a long text
// is cut short.
std::string fn_Spelt(const typParts& parts, size_t first, size_t last) {
    constexpr size_t kLongest = 240;
    std::string text;
    for (size_t i = first; i < last; ++i) {
        if (i > first && parts.Item(i - 1) && parts.Item(i)) {
            text += ", ";
        }
        const typPart& part = parts.List[i];
        for (size_t k = 0; k < part.size(); ++k) {
            text += (k > 0 && part[k].Blank ? " " : "") + part[k].Text;
        }
    }
    if (text.size() > kLongest) {
        size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text = text.substr(0, cut) + " …";
    }
    return text;
}

}  // namespace

typDeclarationDiff gfn_CompareDeclarations(const std::string& file, const std::string& program) {
    const typParts a = fn_Parts(fn_Tokens(file));
    const typParts b = fn_Parts(fn_Tokens(program));
    const size_t na = a.List.size();
    const size_t nb = b.List.size();
    size_t lead = 0;
    while (lead < na && lead < nb && fn_SamePart(a.List[lead], b.List[lead])) {
        ++lead;
    }
    if (lead == na && lead == nb) {
        return {};
    }
    size_t trail = 0;
    while (trail < na - lead && trail < nb - lead &&
           fn_SamePart(a.List[na - 1 - trail], b.List[nb - 1 - trail])) {
        ++trail;
    }
    // A part only one side has is shown beside the part before it (or after it).
    if (lead + trail == na || lead + trail == nb) {
        if (lead > 0) {
            --lead;
        } else {
            --trail;
        }
    }
    return {false, fn_Spelt(a, lead, na - trail), fn_Spelt(b, lead, nb - trail)};
}
