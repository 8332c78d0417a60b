#pragma once
// Finds, in the sources under src/, every variable of static storage (namespace scope, a static
// member, a function's static, a variable template) that the program could fill at run time:
// one that is not const and whose type holds a pointer (however spelt: std::add_pointer_t, a
// std::span too), a smart pointer (the standard library's or Qt's), a function (std::function,
// a function pointer, or an alias of one), a reference wrapper, a value of any type (std::any,
// QVariant), a lambda whose captures its calls change (mutable), or an object of a class whose
// members or bases hold one of these; and a constant pointer or smart pointer to what is not
// constant and holds one (a registry behind a const unique_ptr). A variable declared "auto"
// has the type its initialiser makes where the text shows it ("const auto r =
// std::make_unique<Registry>()" is a constant unique_ptr; "= new Registry" a constant
// pointer). Every declarator of a
// declaration is a variable of its own: "static Hooks a, *b;" declares two, each read and
// judged by its own name and type. Such a variable is a seam however its setter
// is spelt (a template, a macro, another verb, a smart or function pointer, a public member, an
// accessor returning a pointer): the wiring test accepts it only as a seam object (clsSeam,
// platform/Seam.h), which lists itself in the seam registry.
//
// The bodies of macros are read as code too, with their token pastes joined, so that a macro
// cannot make such a variable unseen; an attribute or alignas before a declaration is passed
// over, and a type the text does not spell (decltype) counts as one that could hold what the
// program fills. A seam object that is no variable of static storage (a member of a class) is
// found too: each object of it would list itself again.
//
// What the text hides from the scan, the compiled libraries do not: the wiring test reads
// their data symbols (nm), which name every variable of static storage however it is spelt,
// and fails on one the scan did not read (Read()).
#include <map>
#include <set>
#include <string>
#include <vector>

struct typFoundState {
    std::string Name;  // Class::name for a static member, function::name for a function's static
    bool Seam;         // a clsSeam of static storage
    bool operator==(const typFoundState&) const = default;
    auto operator<=>(const typFoundState&) const = default;
};

class clsStateScan {
  public:
    // Every source first, so that a class or alias of one file is known in all.
    void Learn(const std::string& source);
    // The variables of one source that could hold what the program fills.
    std::vector<typFoundState> Scan(const std::string& source);
    // Whether a source scanned so far defines a variable of static storage of this name (its
    // last part: a member's or function's own name), whatever its type: what the compiled
    // libraries hold, the scan must have read.
    bool Read(const std::string& name) const;

  private:
    void Settle();
    // Classes and aliases by name, with the type words of their members, bases or right side.
    std::map<std::string, std::vector<std::string>> m_Kinds;
    std::set<std::string> m_Holders;
    std::set<std::string> m_Read;
};
