#pragma once
// The registry of the program's seams: every place where the core or a dialog reaches something
// that the program installs at run time. A seam is an object of clsSeam (platform/Seam.h), which
// lists itself here when it is made, with the names of the functions that reach it and a probe
// that says whether the program's own side is in place.
//
// The wiring test starts the program as main.cpp does and asks every seam in gfn_Seams()
// whether it is filled; a seam that a window fills only while it is open (kSeamWhileOpen)
// is asked with that window open.
//
// A hook struct's probe asks each member; gfn_MemberCount beside it makes a new member a
// compile error until the probe asks it too:
//
//     static_assert(gfn_MemberCount<typEditUi>() == 5, "probe the new member of typEditUi");
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum enmSeamFill {
    kSeamAtStart,    // filled by the program's wiring before its main window shows
    kSeamWhileOpen,  // filled by a window while it is open, emptied when it goes
};

struct typSeam {
    enmSeamFill Fill = kSeamAtStart;
    // The names of the functions (or the global) through which the seam is reached.
    std::vector<std::string> Names;
    // True when the program's own side is in place.
    std::function<bool()> Filled;
};

// Every declared seam, in no particular order.
const std::vector<typSeam>& gfn_Seams();

template <class T>
class clsSeam;

// Adds a seam to gfn_Seams(): only a clsSeam can, when it is made, so that a seam has one form.
class clsSeamList {
    template <class T>
    friend class clsSeam;
    static void Add(enmSeamFill fill, std::vector<std::string> names, std::function<bool()> filled);
};

// The number of members of an aggregate (hook structs are aggregates).
namespace seam_detail {
struct AnyMember {
    template <class T>
    operator T() const;
};
}  // namespace seam_detail

template <class T, class... Members>
constexpr std::size_t gfn_MemberCount() {
    if constexpr (requires { T{Members{}..., seam_detail::AnyMember{}}; }) {
        return gfn_MemberCount<T, Members..., seam_detail::AnyMember>();
    } else {
        return sizeof...(Members);
    }
}
