/*
 * Works out at compile time how many members a record has, by testing longer and longer brace
 * lists, and uses that count to pick a structured binding of the same size. The bindings refer to
 * the record itself, so a visitor can change it in place. Poison is such a visitor: it picks a
 * value by member type and comes back through the member visit for nested records, while Dirty
 * applies it to a fresh object. A type that the chain cannot take apart stops the build instead of
 * being passed over.
 */
#pragma once
// Test helper: visits every member of a plain record (an aggregate without bases) in
// declaration order, and builds "dirty" records whose every member holds a non-default
// value. Resetting a dirty record shows whether an initialiser sets every member.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "data/db/FixedText.h"

namespace recordtest {

// Converts to any member type; only used in unevaluated brace initialisation.
struct AnyMember {
    // T is deduced from the member being initialised, so one type fits each position of the list.
    // No body is needed because the conversion is never run.
    template <class T>
    operator T() const;  // NOLINT: implicit on purpose
};

// The indices only set the length of the list: the sequence 0, 1, 2 tests T with three
// initialisers.
template <class T, std::size_t... I>
constexpr bool BraceInitialisable(std::index_sequence<I...>) {
    // Because T is a template parameter, a list that is too long makes this false instead of a
    // compile error. The void cast discards the index, leaving one AnyMember for each.
    return requires {
        T{((void)I, AnyMember{})...};
    };
}

// Number of members of an aggregate: the longest brace list it accepts.
template <class T, std::size_t N = 0>
constexpr std::size_t MemberCount() {
    // Ends the recursion at 41 at the latest, which is still above the limit VisitFields asserts.
    if constexpr (N > 40) {
        return N;
    } else if constexpr (BraceInitialisable<T>(std::make_index_sequence<N + 1>{})) {
        // For three members, lists of 1, 2 and 3 are accepted and 4 is refused, so the result is
        // 3.
        return MemberCount<T, N + 1>();
    } else {
        // The first refusal ends the count, so each shorter list must be valid too: a member that
        // cannot be initialised from empty braces, such as a reference, would stop it early.
        return N;
    }
}

// The comma fold guarantees left-to-right calls, which gives declaration order. Members and
// visitor go by reference, so writes reach the record and the visitor keeps its state between
// calls.
template <class F, class... M>
void VisitAll(F& visit, M&... members) {
    (visit(members), ...);
}

// Binds the members of rec by name and hands each to visit.
#define RECORDTEST_VISIT(...)         \
    {                                 \
        auto& [__VA_ARGS__] = rec;    \
        VisitAll(visit, __VA_ARGS__); \
    }

// The visitor must accept each member type of the record, hence a generic lambda in Poison.
// Branches for other counts are discarded before their bindings are checked against T; a binding
// must name exactly as many members as there are.
template <class T, class F>
void VisitFields(T& rec, F&& visit) {
    constexpr std::size_t N = MemberCount<T>();
    // Beyond 32 no branch would match and nothing would be visited, so a larger record needs new
    // branches along with a higher limit.
    static_assert(N > 0 && N <= 32, "VisitFields handles records of 1 to 32 members");
    // clang-format off
    if constexpr (N == 1) RECORDTEST_VISIT(f0)
    else if constexpr (N == 2) RECORDTEST_VISIT(f0, f1)
    else if constexpr (N == 3) RECORDTEST_VISIT(f0, f1, f2)
    else if constexpr (N == 4) RECORDTEST_VISIT(f0, f1, f2, f3)
    else if constexpr (N == 5) RECORDTEST_VISIT(f0, f1, f2, f3, f4)
    else if constexpr (N == 6) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5)
    else if constexpr (N == 7) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6)
    else if constexpr (N == 8) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7)
    else if constexpr (N == 9) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8)
    else if constexpr (N == 10) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9)
    else if constexpr (N == 11) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10)
    else if constexpr (N == 12) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11)
    else if constexpr (N == 13) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12)
    else if constexpr (N == 14) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13)
    else if constexpr (N == 15) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14)
    else if constexpr (N == 16) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15)
    else if constexpr (N == 17) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16)
    else if constexpr (N == 18) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17)
    else if constexpr (N == 19) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18)
    else if constexpr (N == 20) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19)
    else if constexpr (N == 21) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20)
    else if constexpr (N == 22) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21)
    else if constexpr (N == 23) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22)
    else if constexpr (N == 24) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23)
    else if constexpr (N == 25) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24)
    else if constexpr (N == 26) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25)
    else if constexpr (N == 27) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26)
    else if constexpr (N == 28) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27)
    else if constexpr (N == 29) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28)
    else if constexpr (N == 30) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29)
    else if constexpr (N == 31) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30)
    else if constexpr (N == 32) RECORDTEST_VISIT(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31)
    // clang-format on
}

#undef RECORDTEST_VISIT

// Matches any element type and size, which a plain type comparison in Poison could not do.
template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// Fills every member with a value no initialiser sets: 77 in numbers, 0xA5 in bytes,
// "dirty" in texts, recursively through arrays and nested records.
template <class T>
void Poison(T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        v = "dirty";
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        // Must be tested before the integral branch, which also accepts this type and would store
        // 77.
        v = 0xA5;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        // For bool the cast gives true.
        v = static_cast<T>(77);
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& e : v) {
            Poison(e);
        }
    } else if constexpr (IsFixedText<T>::value) {
        v = "DIRTYDIRTY";
    } else {
        // Everything else is taken for a record; an enum or pointer member ends here and fails to
        // compile, so it needs a branch of its own.
        VisitFields(v, [](auto& member) { Poison(member); });
    }
}

// A record of an int, a std::uint8_t and a std::string comes back as 77, 0xA5 and "dirty". The
// empty braces give members defined values before Poison overwrites them.
template <class T>
T Dirty() {
    T rec{};
    Poison(rec);
    return rec;
}

}  // namespace recordtest
