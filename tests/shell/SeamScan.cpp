#include "SeamScan.h"

#include <optional>
#include <regex>

namespace {

// The text with its comments blanked out, every other character where it was.
std::string fn_WithoutComments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '/' && out[i + 1] == '/') {
            for (; i < out.size() && out[i] != '\n'; ++i) {
                out[i] = ' ';
            }
        } else if (out[i] == '/' && out[i + 1] == '*') {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i) {
                if (out[i] != '\n') {
                    out[i] = ' ';
                }
            }
        }
    }
    return out;
}

struct typClassSpan {
    size_t Begin;
    size_t End;
    std::string Name;
};

// The bodies of the classes and structs, from their opening brace to the matching one.
std::vector<typClassSpan> fn_Classes(const std::string& s) {
    // The name is the last word before the bases: an export macro may stand before it.
    static const std::regex head(
        R"(\b(class|struct)\s+(?:\w+\s+)*?(?!final\b)(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{)");
    std::vector<typClassSpan> spans;
    for (std::sregex_iterator m(s.begin(), s.end(), head), end; m != end; ++m) {
        const size_t open = static_cast<size_t>(m->position() + m->length() - 1);
        int depth = 0;
        size_t close = open;
        for (; close < s.size(); ++close) {
            depth += s[close] == '{' ? 1 : s[close] == '}' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        spans.push_back({open, close, (*m)[2]});
    }
    return spans;
}

// The innermost class around a position, or "" at namespace level.
std::string fn_ClassAt(const std::vector<typClassSpan>& spans, size_t pos) {
    const typClassSpan* inner = nullptr;
    for (const typClassSpan& span : spans) {
        if (span.Begin < pos && pos < span.End && (inner == nullptr || span.Begin > inner->Begin)) {
            inner = &span;
        }
    }
    return inner != nullptr ? inner->Name : std::string();
}

// A declaration, not a call: a return type stands before the name.
bool fn_IsDeclaration(const std::string& s, size_t namePos) {
    size_t i = namePos;
    while (i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t' || s[i - 1] == '\n')) {
        --i;
    }
    if (i == 0 || i == namePos) {
        return false;
    }
    const char before = s[i - 1];
    if (before == '*' || before == '&' || before == '>') {
        return true;
    }
    if (!(std::isalnum(static_cast<unsigned char>(before)) || before == '_')) {
        return false;
    }
    size_t w = i;
    while (w > 0 && (std::isalnum(static_cast<unsigned char>(s[w - 1])) || s[w - 1] == '_')) {
        --w;
    }
    const std::string word = s.substr(w, i - w);
    return word != "return" && word != "else" && word != "new";
}

// The form of a function that takes what it installs, by its name and its parameters.
std::optional<enmSeamForm> fn_SetterForm(const std::string& name, const std::string& params,
                                         bool member) {
    static const std::regex setterName(
        R"(^(gsb_(Set|Install|Register)\w*|Set\w*|Install\w*|Register\w*|Attach\w*)$)");
    static const std::regex factory(R"(\w*Factory\b)");
    static const std::regex interfacePtr(R"(\bI[A-Z]\w*\s*\*)");
    // A function's type: std::function, or an alias of one by its name.
    static const std::string function = R"(std::function\s*<|\b(?:Command|\w+(?:Fn|Probe|Hook))\b)";
    static const std::regex byValue(R"(\bI[A-Z]\w*\s*&|)" + function);
    // What a registry keeps: an object (not the parent window of a part's commands) or a function.
    static const std::regex kept(R"(\b(?!QWidget\b)[A-Z]\w*\s*[*&]|)" + function);
    if (!std::regex_match(name, setterName)) {
        return std::nullopt;
    }
    if (std::regex_search(params, factory)) {
        return enmSeamForm::Factory;
    }
    if (name.find("Register") != std::string::npos) {
        return std::regex_search(params, kept) ? std::optional(enmSeamForm::Registry)
                                               : std::nullopt;
    }
    if (std::regex_search(params, interfacePtr)) {
        return member ? enmSeamForm::MemberSetter : enmSeamForm::FreeSetter;
    }
    if (std::regex_search(params, byValue)) {
        return enmSeamForm::ValueSetter;
    }
    // An installer puts the program's side in place by itself.
    if (!member && name.rfind("gsb_Install", 0) == 0) {
        return enmSeamForm::FreeSetter;
    }
    return std::nullopt;
}

void sb_Setters(const std::string& s, const std::vector<typClassSpan>& classes,
                std::vector<typFoundSeam>& found) {
    // Parameters may hold one level of parentheses (std::function<void(bool)>).
    // The tail (const, override, = 0) holds no parenthesis, so that a macro's arguments before a
    // declaration do not swallow it.
    static const std::regex fn(R"(\b(\w+)\s*\(((?:[^()]|\([^()]*\))*)\)([^;{}()]*)[;{])");
    for (std::sregex_iterator m(s.begin(), s.end(), fn), end; m != end; ++m) {
        const size_t pos = static_cast<size_t>(m->position(1));
        const std::string tail = (*m)[3];
        if (!fn_IsDeclaration(s, pos) || tail.find("override") != std::string::npos) {
            continue;
        }
        const std::string cls = fn_ClassAt(classes, pos);
        if (const auto form = fn_SetterForm((*m)[1], (*m)[2], !cls.empty())) {
            found.push_back(
                {cls.empty() ? std::string((*m)[1]) : cls + "::" + (*m)[1].str(), *form});
        }
    }
}

void sb_Matches(const std::string& s, const std::regex& re, enmSeamForm form,
                const std::vector<typClassSpan>* classes, std::vector<typFoundSeam>& found) {
    for (std::sregex_iterator m(s.begin(), s.end(), re), end; m != end; ++m) {
        std::string name = (*m)[1];
        if (classes != nullptr) {
            const std::string cls = fn_ClassAt(*classes, static_cast<size_t>(m->position(1)));
            if (cls.empty()) {
                continue;
            }
            name = cls + "::" + name;
        }
        found.push_back({name, form});
    }
}

}  // namespace

std::vector<typFoundSeam> gfn_ScanSeams(const std::string& header) {
    const std::string s = fn_WithoutComments(header);
    const std::vector<typClassSpan> classes = fn_Classes(s);
    static const std::regex global(
        R"(\b(?:extern|inline)\s+(?:const\s+)?(?!(?:char|int|unsigned|u?int\d+_t|float|double|bool|void)\b)[\w:<>]+\s*\*\s*(?:const\s+)?(g_\w+)\s*[;=])");
    static const std::regex hook(
        R"((?:^|\n)\s*(?!const\b)[A-Za-z_][\w:<>]*\s*&\s*(gfn_\w+)\s*\(\s*\)\s*;)");
    static const std::regex lookup(
        R"(\bstatic\s+(?:const\s+)?[\w:<>]+\s*[*&]\s*((?:Find|Lookup)\w*)\s*\()");
    std::vector<typFoundSeam> found;
    sb_Setters(s, classes, found);
    sb_Matches(s, global, enmSeamForm::GlobalPointer, nullptr, found);
    sb_Matches(s, hook, enmSeamForm::HookStruct, nullptr, found);
    sb_Matches(s, lookup, enmSeamForm::Registry, &classes, found);
    return found;
}

const char* gfn_SeamFormName(enmSeamForm form) {
    switch (form) {
        case enmSeamForm::FreeSetter:
            return "free setter";
        case enmSeamForm::MemberSetter:
            return "member setter";
        case enmSeamForm::ValueSetter:
            return "setter of a reference or function";
        case enmSeamForm::GlobalPointer:
            return "global pointer";
        case enmSeamForm::HookStruct:
            return "hook struct";
        case enmSeamForm::Registry:
            return "registry";
        case enmSeamForm::Factory:
            return "factory";
    }
    return "?";
}
