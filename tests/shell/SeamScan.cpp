#include "SeamScan.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

using Tokens = std::vector<std::string>;

bool fn_IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool fn_IsWord(const std::string& token) {
    return !token.empty() &&
           (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// The end of a string literal starting at `i` (its opening quote, or the R of a raw one).
size_t fn_LiteralEnd(const std::string& s, size_t i) {
    if (s[i] == 'R') {
        const size_t open = s.find('(', i + 2);
        const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
        const size_t end = s.find(close, open);
        return end == std::string::npos ? s.size() : end + close.size();
    }
    const char quote = s[i];
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] == '\\') {
            ++j;
        } else if (s[j] == quote || s[j] == '\n') {
            return j + 1;
        }
    }
    return s.size();
}

// A preprocessor line with its continuations, from its '#'.
size_t fn_DirectiveEnd(const std::string& s, size_t i) {
    for (; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
            ++i;
        } else if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 1;
        } else if (s[i] == '\n' || (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '/')) {
            return i;
        }
    }
    return s.size();
}

void sb_Tokenise(const std::string& s, Tokens& out, std::vector<std::string>& macroBodies);

// A macro's body as code of its own: `#define NAME(params) body`, with "a ## b" joined.
void sb_Directive(const std::string& line, std::vector<std::string>& macroBodies) {
    size_t i = line.find_first_not_of(" \t#");
    if (i == std::string::npos || line.compare(i, 6, "define") != 0) {
        return;
    }
    i = line.find_first_not_of(" \t", i + 6);
    while (i < line.size() && fn_IsWordChar(line[i])) {
        ++i;
    }
    if (i < line.size() && line[i] == '(') {
        i = line.find(')', i);
        i = i == std::string::npos ? line.size() : i + 1;
    }
    std::string body;
    for (; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\n') {
            body += ' ';
            ++i;
        } else {
            body += line[i];
        }
    }
    for (size_t paste = body.find("##"); paste != std::string::npos; paste = body.find("##")) {
        size_t from = paste;
        while (from > 0 && (body[from - 1] == ' ' || body[from - 1] == '\t')) {
            --from;
        }
        const size_t to = body.find_first_not_of(" \t", paste + 2);
        body.erase(from, (to == std::string::npos ? body.size() : to) - from);
    }
    macroBodies.push_back(body);
}

void sb_Tokenise(const std::string& s, Tokens& out, std::vector<std::string>& macroBodies) {
    bool lineStart = true;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && lineStart) {
            const size_t end = fn_DirectiveEnd(s, i);
            sb_Directive(s.substr(i, end - i), macroBodies);
            i = end;
        } else if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.size(), s.find('\n', i));
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
        } else {
            lineStart = false;
            if (c == '"' || c == '\'' || s.compare(i, 2, "R\"") == 0) {
                i = fn_LiteralEnd(s, i);
                out.emplace_back("\"\"");
            } else if (fn_IsWordChar(c)) {
                size_t j = i;
                // A number keeps its digit separators and suffix.
                const bool number = std::isdigit(static_cast<unsigned char>(c)) != 0;
                while (j < s.size() &&
                       (fn_IsWordChar(s[j]) || (number && (s[j] == '\'' || s[j] == '.')))) {
                    ++j;
                }
                // An encoding prefix of a literal belongs to it.
                if (j < s.size() && s[j] == '"' && !number) {
                    i = fn_LiteralEnd(s, s[j - 1] == 'R' ? j - 1 : j);
                    out.emplace_back("\"\"");
                    continue;
                }
                out.push_back(s.substr(i, j - i));
                i = j;
            } else if (s.compare(i, 2, "::") == 0 || s.compare(i, 2, "->") == 0 ||
                       s.compare(i, 2, "&&") == 0) {
                out.push_back(s.substr(i, 2));
                i += 2;
            } else {
                out.emplace_back(1, c);
                ++i;
            }
        }
    }
}

// The index after the group that opens at `i` with (, [ or {.
size_t fn_GroupEnd(const Tokens& t, size_t i, size_t end) {
    int depth = 0;
    for (; i < end; ++i) {
        const std::string& x = t[i];
        depth += (x == "(" || x == "[" || x == "{")   ? 1
                 : (x == ")" || x == "]" || x == "}") ? -1
                                                      : 0;
        if (depth == 0) {
            return i + 1;
        }
    }
    return end;
}

// The index after the template argument list that opens at `i` with <.
size_t fn_AngleEnd(const Tokens& t, size_t i) {
    int depth = 0;
    for (; i < t.size(); ++i) {
        depth += t[i] == "<" ? 1 : t[i] == ">" ? -1 : 0;
        if (depth == 0) {
            return i + 1;
        }
        if (t[i] == ";" || t[i] == "{") {
            return i;
        }
    }
    return t.size();
}

bool fn_Has(const Tokens& t, const char* word) {
    return std::find(t.begin(), t.end(), word) != t.end();
}

// The first index of `word` outside every bracket, or npos.
size_t fn_TopLevel(const Tokens& t, const std::string& word, size_t from = 0) {
    int depth = 0;
    for (size_t i = from; i < t.size(); ++i) {
        if (depth == 0 && t[i] == word) {
            return i;
        }
        const std::string& x = t[i];
        depth += (x == "(" || x == "[" || x == "<")   ? 1
                 : (x == ")" || x == "]" || x == ">") ? -1
                                                      : 0;
        depth = std::max(depth, 0);
    }
    return std::string::npos;
}

// A macro by its spelling: capitals, digits and underscores, with one underscore at least.
bool fn_IsMacroName(const std::string& word) {
    return word.find('_') != std::string::npos && std::all_of(word.begin(), word.end(), [](char c) {
               return std::isupper(static_cast<unsigned char>(c)) ||
                      std::isdigit(static_cast<unsigned char>(c)) || c == '_';
           });
}

enum class enmScope { Namespace, Class, Function };

struct typDecl {
    std::string Name;
    Tokens Type;
    bool FunctionPointer = false;
    bool Lambda = false;  // initialised with a lambda
    // A lambda with captures that its calls may change (mutable): it keeps what it was
    // handed, as an object with members does.
    bool LambdaKeepsState = false;
    Tokens Init;  // what follows the "=", up to the next declarator
};

// Whether the group of a declaration that opens at `paren` initialises a variable rather than
// listing a function's parameters: inside a function a static is always a variable; elsewhere
// a value in the group (a number, a text, an operator) shows it, as in
// "std::vector<int> g_Sizes(kLast + 1);", unless a type and a name stand side by side in it.
bool fn_ParenInitialiser(const Tokens& st, size_t paren, bool inFunction) {
    if (inFunction) {
        return true;
    }
    static const std::set<std::string> values = {
        "\"\"", "+", "-", "/", "%", "|", "^", "!", "?", "nullptr", "true", "false", "this", "{}"};
    const size_t close = fn_GroupEnd(st, paren, st.size());
    bool value = false;
    for (size_t i = paren + 1; i + 1 < close; ++i) {
        // A type and a name side by side: a parameter, its default value notwithstanding.
        if (fn_IsWord(st[i]) && fn_IsWord(st[i + 1]) && st[i] != "new" && st[i] != "sizeof") {
            return false;
        }
        value = value || values.count(st[i]) != 0 ||
                std::isdigit(static_cast<unsigned char>(st[i][0])) != 0;
    }
    return value;
}

// A variable's declaration, or nothing for a function, alias, forward declaration or the like.
bool fn_Variable(Tokens st, typDecl& decl, bool inFunction = false) {
    while (!st.empty() && st.front() == "template") {
        st.erase(st.begin(), st.begin() + static_cast<std::ptrdiff_t>(fn_AngleEnd(st, 1)));
    }
    static const std::set<std::string> notVariables = {
        "using", "typedef", "namespace", "friend", "static_assert", "return", "enum", "concept"};
    // A macro's call or name before a declaration (Q_OBJECT, Q_DECLARE_METATYPE(T)) is not part
    // of it.
    while (st.size() > 1 && fn_IsMacroName(st.front())) {
        st.erase(
            st.begin(),
            st.begin() +
                (st[1] == "(" ? static_cast<std::ptrdiff_t>(fn_GroupEnd(st, 1, st.size())) : 1));
    }
    if (st.empty() || notVariables.count(st.front()) || fn_Has(st, "operator")) {
        return false;
    }
    if ((st.front() == "class" || st.front() == "struct" || st.front() == "union") &&
        st.size() <= 3 && st.back() != "}") {
        return false;
    }
    const size_t paren = fn_TopLevel(st, "(");
    const size_t assign = fn_TopLevel(st, "=");
    const size_t brace = fn_TopLevel(st, "{}");
    if (paren != std::string::npos && paren < std::min(assign, brace)) {
        // A function pointer: ( * name ) ( ... ), or a member's ( Class :: * name ).
        size_t star = paren + 1;
        while (star + 2 < st.size() && fn_IsWord(st[star]) && st[star + 1] == "::") {
            star += 2;
        }
        if (star + 2 < st.size() && st[star] == "*" && fn_IsWord(st[star + 1]) &&
            st[star + 2] == ")") {
            decl.Name = st[star + 1];
            decl.Type.assign(st.begin(), st.begin() + static_cast<std::ptrdiff_t>(paren));
            decl.FunctionPointer = true;
            return true;
        }
        if (!fn_ParenInitialiser(st, paren, inFunction)) {
            return false;
        }
    }
    const size_t end =
        std::min({assign, brace, paren, fn_TopLevel(st, "["), fn_TopLevel(st, ","), st.size()});
    size_t name = end;
    while (name > 0 && !fn_IsWord(st[name - 1])) {
        --name;
    }
    if (name == 0 || name - 1 == 0) {
        return false;
    }
    decl.Name = st[name - 1];
    // A qualified definition of a static member: Class :: name.
    size_t typeEnd = name - 1;
    while (typeEnd >= 2 && st[typeEnd - 1] == "::" && fn_IsWord(st[typeEnd - 2])) {
        decl.Name = st[typeEnd - 2] + "::" + decl.Name;
        typeEnd -= 2;
    }
    decl.Type.assign(st.begin(), st.begin() + static_cast<std::ptrdiff_t>(typeEnd));
    if (assign != std::string::npos) {
        decl.Init.assign(st.begin() + static_cast<std::ptrdiff_t>(assign) + 1,
                         st.begin() + static_cast<std::ptrdiff_t>(
                                          std::min(fn_TopLevel(st, ",", assign), st.size())));
    }
    decl.Lambda = !decl.Init.empty() && decl.Init.front() == "[";
    if (decl.Lambda) {
        const size_t captures = fn_GroupEnd(decl.Init, 0, decl.Init.size());
        decl.LambdaKeepsState =
            captures > 2 && fn_TopLevel(decl.Init, "mutable", captures) != std::string::npos;
    }
    return !decl.Type.empty();
}

// The declaration's specifiers, shared by all its declarators: a variable's type without the
// pointers, references and their qualifiers that its own declarator adds.
Tokens fn_Specifiers(const Tokens& type) {
    static const std::set<std::string> declaratorWords = {"*", "&", "&&", "const", "volatile"};
    int depth = 0;
    for (size_t i = 0; i < type.size(); ++i) {
        depth += type[i] == "<" || type[i] == "(" ? 1 : type[i] == ">" || type[i] == ")" ? -1 : 0;
        if (depth != 0 || (type[i] != "*" && type[i] != "&" && type[i] != "&&")) {
            continue;
        }
        if (std::all_of(type.begin() + static_cast<std::ptrdiff_t>(i), type.end(),
                        [](const std::string& x) { return declaratorWords.count(x) != 0; })) {
            return {type.begin(), type.begin() + static_cast<std::ptrdiff_t>(i)};
        }
    }
    return type;
}

// Every variable a declaration declares: "static IClock* a, *b = nullptr, c;" declares three,
// each with the shared specifiers and its own pointers, so that no name after a comma goes
// unread.
std::vector<typDecl> fn_Variables(const Tokens& st, bool inFunction = false) {
    typDecl first;
    if (!fn_Variable(st, first, inFunction)) {
        return {};
    }
    std::vector<typDecl> decls{first};
    const Tokens specifiers = fn_Specifiers(first.Type);
    for (size_t comma = fn_TopLevel(st, ","); comma != std::string::npos;) {
        const size_t next = fn_TopLevel(st, ",", comma + 1);
        Tokens declaration = specifiers;
        declaration.insert(declaration.end(), st.begin() + static_cast<std::ptrdiff_t>(comma) + 1,
                           st.begin() + static_cast<std::ptrdiff_t>(std::min(next, st.size())));
        // What follows the specifiers is a declarator: parentheses in it initialise.
        if (typDecl decl; fn_Variable(declaration, decl, true)) {
            decls.push_back(decl);
        }
        comma = next;
    }
    return decls;
}

// True when the variable itself can change: not constexpr, not const, and not a constant pointer.
bool fn_Mutable(const typDecl& decl) {
    const Tokens& t = decl.Type;
    if (fn_Has(t, "constexpr")) {
        return false;
    }
    size_t lastPointer = std::string::npos;
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        depth += t[i] == "<" || t[i] == "(" ? 1 : t[i] == ">" || t[i] == ")" ? -1 : 0;
        if (depth == 0 && (t[i] == "*" || t[i] == "&" || t[i] == "&&")) {
            lastPointer = i;
        }
    }
    if (lastPointer != std::string::npos && t[lastPointer] != "*") {
        // A reference is bound once, but what it names changes through it unless that is
        // constant: a static reference to a pointer or a hook struct is a place to fill.
        typDecl referent = decl;
        referent.Type.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(lastPointer));
        return fn_Mutable(referent);
    }
    if (lastPointer != std::string::npos) {
        return std::find(t.begin() + static_cast<std::ptrdiff_t>(lastPointer), t.end(), "const") ==
               t.end();
    }
    depth = 0;
    for (const std::string& x : t) {
        depth += x == "<" ? 1 : x == ">" ? -1 : 0;
        if (depth == 0 && x == "const") {
            return false;
        }
    }
    return true;
}

const std::set<std::string>& fn_HolderWords() {
    static const std::set<std::string> words = {
        "*", "function", "unique_ptr", "shared_ptr", "weak_ptr", "reference_wrapper", "QPointer",
        "QSharedPointer", "QScopedPointer", "QWeakPointer", "auto", "move_only_function",
        "function_ref", "decltype",
        // A view is a pointer with a length: another range can be put in its place.
        "span",
        // A pointer by a trait's name, and the types that hold a value of any type, pointers
        // too.
        "add_pointer_t", "add_pointer", "any", "QVariant", "QVariantList", "QVariantMap",
        "QVariantHash"};
    return words;
}

// Whether type words name what could be filled: a text (a pointer to char) is none.
bool fn_Holds(const Tokens& type, const std::set<std::string>& holders) {
    for (size_t i = 0; i < type.size(); ++i) {
        size_t before = i;
        while (before > 0 && type[before - 1] == "const") {
            --before;
        }
        const bool text = type[i] == "*" && before > 0 && type[before - 1] == "char";
        if (!text && (fn_HolderWords().count(type[i]) != 0 || holders.count(type[i]) != 0)) {
            return true;
        }
    }
    return false;
}

// What a constant pointer or constant smart pointer points to: the type before "* const",
// or the smart pointer's argument; nothing for any other type. The handle cannot change, but
// what it points to can when that is not constant.
Tokens fn_ConstHandleTarget(const Tokens& t) {
    static const std::set<std::string> smart = {"unique_ptr", "shared_ptr", "QPointer",
                                                "QSharedPointer", "QScopedPointer"};
    size_t lastPointer = std::string::npos;
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        depth += t[i] == "<" || t[i] == "(" ? 1 : t[i] == ">" || t[i] == ")" ? -1 : 0;
        if (depth == 0 && t[i] == "*") {
            lastPointer = i;
        }
    }
    if (lastPointer != std::string::npos) {
        const bool constant = std::find(t.begin() + static_cast<std::ptrdiff_t>(lastPointer),
                                        t.end(), "const") != t.end();
        return constant ? Tokens(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(lastPointer))
                        : Tokens{};
    }
    depth = 0;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (depth == 0 && smart.count(t[i]) != 0 && t[i + 1] == "<") {
            const size_t close = fn_AngleEnd(t, i + 1);
            return Tokens(t.begin() + static_cast<std::ptrdiff_t>(i) + 2,
                          t.begin() + static_cast<std::ptrdiff_t>(close) - 1);
        }
        depth += t[i] == "<" ? 1 : t[i] == ">" ? -1 : 0;
    }
    return {};
}

// Walks one unit of code and hands every declaration to the caller.
class clsWalker {
  public:
    using Sink = std::function<void(enmScope, const std::string& owner, const Tokens& st)>;
    clsWalker(const Tokens& t, Sink sink) : m_T(t), m_Sink(std::move(sink)) {}
    void Run() { Scope(0, m_T.size(), enmScope::Namespace, ""); }

  private:
    void Scope(size_t i, size_t end, enmScope scope, const std::string& owner);
    void Body(size_t i, size_t end, const std::string& function);
    void Statement(enmScope scope, const std::string& owner, Tokens& st) {
        if (!st.empty()) {
            m_Sink(scope, owner, st);
        }
        st.clear();
    }
    const Tokens& m_T;
    Sink m_Sink;
};

// The name of a class from its head: the last word after its key, before its bases.
std::string fn_ClassName(const Tokens& st, size_t key) {
    std::string name;
    for (size_t i = key + 1; i < st.size() && st[i] != ":"; ++i) {
        if (fn_IsWord(st[i]) && st[i] != "final") {
            name = st[i];
        } else if (st[i] == "<") {
            i = fn_AngleEnd(st, i) - 1;
        }
    }
    return name;
}

// The function a body belongs to: the word before the first bracket of its parameters.
std::string fn_FunctionName(const Tokens& st) {
    const size_t paren = fn_TopLevel(st, "(");
    std::string name = paren != std::string::npos && paren > 0 ? st[paren - 1] : "?";
    if (paren != std::string::npos && paren >= 3 && st[paren - 2] == "::") {
        name = st[paren - 3] + "::" + name;
    }
    return name;
}

void clsWalker::Scope(size_t i, size_t end, enmScope scope, const std::string& owner) {
    Tokens st;
    while (i < end) {
        const std::string& x = m_T[i];
        if (x == ";") {
            Statement(scope, owner, st);
            ++i;
        } else if (scope == enmScope::Class && i + 1 < end && m_T[i + 1] == ":" &&
                   (x == "public" || x == "private" || x == "protected")) {
            i += 2;
        } else if (x == "(" || x == "[") {
            const size_t close = fn_GroupEnd(m_T, i, end);
            st.insert(st.end(), m_T.begin() + static_cast<std::ptrdiff_t>(i),
                      m_T.begin() + static_cast<std::ptrdiff_t>(close));
            i = close;
        } else if (x == "{") {
            const size_t close = fn_GroupEnd(m_T, i, end);
            size_t key = st.size();
            for (size_t k = 0; k < st.size(); ++k) {
                if (st[k] == "class" || st[k] == "struct" || st[k] == "union") {
                    key = k;
                }
                if (st[k] == "<") {
                    k = fn_AngleEnd(st, k) - 1;
                }
            }
            const bool assigned = fn_TopLevel(st, "=") != std::string::npos;
            const size_t paren = fn_TopLevel(st, "(");
            const size_t colon = fn_TopLevel(st, ":");
            if (fn_Has(st, "namespace") || (st.size() == 2 && st[0] == "extern")) {
                Scope(i + 1, close - 1, enmScope::Namespace, "");
                st.clear();
            } else if (fn_Has(st, "enum")) {
                st.emplace_back("{}");
            } else if (assigned) {
                // An initialiser: the lambdas in it may keep statics.
                const size_t assign = fn_TopLevel(st, "=");
                Body(i + 1, close - 1, assign > 0 ? st[assign - 1] : "?");
                st.emplace_back("{}");
            } else if (key < st.size() && paren == std::string::npos) {
                // A class without a name is known by its place, for the variables it declares.
                std::string name = fn_ClassName(st, key);
                name = name.empty() ? "@unnamed" + std::to_string(i) : name;
                const size_t bases = fn_TopLevel(st, ":", key);
                // The bases are part of what the class holds.
                if (bases != std::string::npos) {
                    Tokens head(st.begin() + static_cast<std::ptrdiff_t>(bases) + 1, st.end());
                    head.insert(head.begin(), {"@base"});
                    m_Sink(enmScope::Class, name, head);
                }
                Scope(i + 1, close - 1, enmScope::Class, name);
                st = {name};
            } else if (paren != std::string::npos && colon != std::string::npos && paren < colon &&
                       (fn_IsWord(st.back()) || st.back() == ">")) {
                // A member initialiser of a constructor's list.
                st.emplace_back("{}");
            } else if (paren != std::string::npos) {
                Body(i + 1, close - 1, fn_FunctionName(st));
                st.clear();
            } else {
                Body(i + 1, close - 1, st.empty() ? "?" : st.back());
                st.emplace_back("{}");
            }
            i = close;
        } else {
            st.push_back(x);
            ++i;
        }
    }
    Statement(scope, owner, st);
}

// A function's statics: the declarations that start with `static` or `thread_local`; and its
// seam objects of any storage.
void clsWalker::Body(size_t i, size_t end, const std::string& function) {
    for (; i < end; ++i) {
        const bool start = i == 0 || m_T[i - 1] == ";" || m_T[i - 1] == "{" || m_T[i - 1] == "}";
        if (m_T[i] != "static" && m_T[i] != "thread_local" && !(start && m_T[i] == "clsSeam")) {
            continue;
        }
        Tokens st;
        for (; i < end && m_T[i] != ";"; ++i) {
            if (m_T[i] == "(" || m_T[i] == "[" || m_T[i] == "{") {
                const size_t close = fn_GroupEnd(m_T, i, end);
                if (m_T[i] == "{") {
                    st.emplace_back("{}");
                } else {
                    st.insert(st.end(), m_T.begin() + static_cast<std::ptrdiff_t>(i),
                              m_T.begin() + static_cast<std::ptrdiff_t>(close));
                }
                i = close - 1;
            } else {
                st.push_back(m_T[i]);
            }
        }
        m_Sink(enmScope::Function, function, st);
    }
}

// A unit's tokens with what only qualifies a declaration taken out (an attribute, alignas),
// and a type the scan cannot read from the text (decltype) as the one word "decltype".
Tokens fn_Plain(const Tokens& t) {
    static const std::set<std::string> qualifiers = {"alignas", "__attribute__", "__declspec"};
    static const std::set<std::string> typeOf = {"decltype", "typeof", "__typeof__"};
    Tokens plain;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == "[" && i + 1 < t.size() && t[i + 1] == "[") {
            i = fn_GroupEnd(t, i, t.size()) - 1;
        } else if ((qualifiers.count(t[i]) != 0 || typeOf.count(t[i]) != 0) && i + 1 < t.size() &&
                   t[i + 1] == "(") {
            if (typeOf.count(t[i]) != 0) {
                plain.emplace_back("decltype");
            }
            i = fn_GroupEnd(t, i + 1, t.size()) - 1;
        } else {
            plain.push_back(t[i]);
        }
    }
    return plain;
}

// Every unit of a source: its code, and the body of each of its macros.
std::vector<Tokens> fn_Units(const std::string& source) {
    std::vector<Tokens> units(1);
    std::vector<std::string> macros;
    sb_Tokenise(source, units.front(), macros);
    units.front() = fn_Plain(units.front());
    for (const std::string& body : macros) {
        Tokens unit;
        std::vector<std::string> none;
        sb_Tokenise(body, unit, none);
        units.push_back(fn_Plain(unit));
    }
    return units;
}

// The type a variable declared "auto" takes from what its initialiser makes, where the text
// shows it: std::unique_ptr<T> from std::make_unique<T>(...), std::shared_ptr<T> from
// std::make_shared<T>(...), T* from new T, Class<...> from a call of Class<...> or of its
// static function (QSharedPointer<T>::create()). "const auto p = new T" is T* const, a
// constant pointer to what can change. The declared type as it is otherwise.
Tokens fn_Deduced(const typDecl& decl) {
    const Tokens& t = decl.Type;
    const Tokens& init = decl.Init;
    const auto autoAt = std::find(t.begin(), t.end(), "auto");
    if (autoAt == t.end() || init.empty()) {
        return t;
    }
    size_t at = 0;
    while (at + 1 < init.size() && fn_IsWord(init[at]) && init[at + 1] == "::") {
        at += 2;
    }
    Tokens made;
    bool pointer = false;
    if (init.front() == "new") {
        for (size_t i = 1; i < init.size() && init[i] != "(" && init[i] != "{}" && init[i] != "[";
             ++i) {
            made.push_back(init[i]);
        }
        pointer = true;
    } else if (at + 1 < init.size() && init[at + 1] == "<") {
        static const std::map<std::string, std::string> makers = {
            {"make_unique", "unique_ptr"},
            {"make_shared", "shared_ptr"},
            {"allocate_shared", "shared_ptr"}};
        const size_t close = fn_AngleEnd(init, at + 1);
        const auto maker = makers.find(init[at]);
        made = {maker != makers.end() ? maker->second : init[at]};
        made.insert(made.end(), init.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                    init.begin() + static_cast<std::ptrdiff_t>(close));
    }
    if (made.empty()) {
        return t;
    }
    Tokens type;
    bool constant = false;
    for (auto i = t.begin(); i != t.end(); ++i) {
        if (i == autoAt) {
            type.insert(type.end(), made.begin(), made.end());
        } else if (pointer && *i == "const") {
            constant = true;
        } else {
            type.push_back(*i);
        }
    }
    if (pointer) {
        type.emplace_back("*");
        if (constant) {
            type.emplace_back("const");
        }
    }
    return type;
}

// Whether one variable could hold what the program fills, and whether it is a seam object;
// every variable of static storage is noted as read.
void sb_Judge(enmScope scope, const std::string& owner, typDecl decl,
              const std::set<std::string>& holders, std::set<std::string>& read,
              std::vector<typFoundState>& found) {
    decl.Type = fn_Deduced(decl);
    const bool seam = fn_Has(decl.Type, "clsSeam");
    // A member, or a function's own object: made again with each object or call.
    const bool member = (scope == enmScope::Class && !fn_Has(decl.Type, "static")) ||
                        (scope == enmScope::Function && !fn_Has(decl.Type, "static") &&
                         !fn_Has(decl.Type, "thread_local"));
    const std::string name = owner.empty() ? decl.Name : owner + "::" + decl.Name;
    if (member) {
        if (seam) {
            found.push_back({name, false});
        }
        return;
    }
    if (!fn_Has(decl.Type, "extern")) {
        read.insert(decl.Name.substr(decl.Name.rfind(':') + 1));
    }
    if (seam) {
        found.push_back({name, true});
        return;
    }
    if (fn_Has(decl.Type, "extern") || fn_Has(decl.Type, "constexpr")) {
        return;
    }
    if (!fn_Mutable(decl)) {
        // A constant handle to what holds something the program could fill: a
        // registry behind "const std::unique_ptr<Registry>" is filled all the same.
        const typDecl target{decl.Name, fn_ConstHandleTarget(decl.Type)};
        if (!target.Type.empty() && fn_Mutable(target) && fn_Holds(target.Type, holders)) {
            found.push_back({name, false});
        }
        return;
    }
    // A lambda's own type: no other value can be put in its place, and one without captures
    // its calls change holds nothing.
    if (decl.Lambda && fn_Has(decl.Type, "auto") && !decl.LambdaKeepsState) {
        return;
    }
    if (decl.FunctionPointer || fn_Holds(decl.Type, holders)) {
        found.push_back({name, false});
    }
}

}  // namespace

void clsStateScan::Learn(const std::string& source) {
    for (const Tokens& unit : fn_Units(source)) {
        clsWalker(unit, [this](enmScope scope, const std::string& owner, const Tokens& whole) {
            if (scope == enmScope::Class && !whole.empty() && whole.front() == "@base") {
                m_Kinds[owner].insert(m_Kinds[owner].end(), whole.begin() + 1, whole.end());
                return;
            }
            // An alias template is an alias: template <class T> using Ptr = T*;
            Tokens st = whole;
            while (st.size() > 1 && st.front() == "template" && st[1] == "<") {
                st.erase(st.begin(), st.begin() + static_cast<std::ptrdiff_t>(fn_AngleEnd(st, 1)));
            }
            if (st.size() > 2 && (st.front() == "using" || st.front() == "typedef")) {
                // using Name = type;  typedef type Name;  typedef ret (*Name)(...);
                const bool alias = st.front() == "using" && st[2] == "=";
                std::string name = alias ? st[1] : "";
                for (size_t k = 1; !alias && k < st.size(); ++k) {
                    if (fn_IsWord(st[k]) && (k + 1 == st.size() || st[k + 1] == ")")) {
                        name = st[k];
                        break;
                    }
                }
                if (!name.empty()) {
                    m_Kinds[name].insert(m_Kinds[name].end(), st.begin() + 1, st.end());
                }
                return;
            }
            if (scope != enmScope::Class || fn_Has(st, "static")) {
                return;
            }
            for (const typDecl& decl : fn_Variables(st)) {
                Tokens& kind = m_Kinds[owner];
                kind.insert(kind.end(), decl.Type.begin(), decl.Type.end());
                kind.emplace_back(";");
                if (decl.FunctionPointer) {
                    kind.emplace_back("*");
                }
            }
        }).Run();
    }
}

void clsStateScan::Settle() {
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, words] : m_Kinds) {
            if (m_Holders.count(name) != 0) {
                continue;
            }
            if (fn_Holds(words, m_Holders)) {
                m_Holders.insert(name);
                grew = true;
            }
        }
    }
}

std::vector<typFoundState> clsStateScan::Scan(const std::string& source) {
    Settle();
    std::vector<typFoundState> found;
    for (const Tokens& unit : fn_Units(source)) {
        clsWalker(unit, [&](enmScope scope, const std::string& owner, const Tokens& st) {
            if (!st.empty() && st.front() == "@base") {
                return;
            }
            for (const typDecl& decl : fn_Variables(st, scope == enmScope::Function)) {
                sb_Judge(scope, owner, decl, m_Holders, m_Read, found);
            }
        }).Run();
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool clsStateScan::Read(const std::string& name) const {
    return m_Read.count(name) != 0;
}
