#pragma once
// A seam: a point the core exposes that the program fills at run time (an interface it reaches,
// a function it calls, a hook struct, a registry, a factory). Every seam is an object of this
// type, of static storage, beside the code that reads it; the object holds what was filled, is
// the one place the core reads it from, and lists itself in the seam registry
// (platform/SeamRegistry.h) with the names of the functions that reach it and a probe that says
// whether the program's own side is in place:
//
//     // platform/Clock.cpp, in its unnamed namespace
//     clsSeam<const IClock*> g_Clock{kSeamAtStart, {"gsb_SetClock", "gfn_Clock"}, &kSystemClock,
//                                    [](const IClock* c) { return c == &kSystemClock; }};
//
// The wiring test asks every seam after the program started, and refuses any other variable of
// static storage that could hold what the program fills (tests/shell/SeamScan.h).
#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "platform/SeamRegistry.h"

template <class T>
class clsSeam {
  public:
    // True when the value is the program's own side.
    using Probe = bool (*)(const T&);

    // A seam that starts empty (a default value) and is filled once its value is not empty.
    clsSeam(enmSeamFill fill,
            std::vector<std::string> names) requires std::constructible_from<bool, const T&>
        : clsSeam(fill, std::move(names), T{}, [](const T& v) { return static_cast<bool>(v); }) {}
    // A seam that starts empty and is filled when `filled` says so.
    clsSeam(enmSeamFill fill, std::vector<std::string> names, Probe filled)
        : clsSeam(fill, std::move(names), T{}, filled) {}
    // A seam that starts with `start` (the core's own side, or what a test stands in with).
    clsSeam(enmSeamFill fill, std::vector<std::string> names, T start, Probe filled)
        : m_Value(std::move(start)), m_Filled(filled) {
        clsSeamList::Add(fill, std::move(names), [this] { return Filled(); });
    }
    clsSeam(const clsSeam&) = delete;
    clsSeam& operator=(const clsSeam&) = delete;

    // What was filled, as the core reads it.
    const T& Get() const { return m_Value; }
    // A hook struct, registry or object that its filler fills in place.
    T& Edit() { return m_Value; }
    void Fill(T value) { m_Value = std::move(value); }
    bool Filled() const { return m_Filled(m_Value); }

  private:
    T m_Value;
    Probe m_Filled;
};
