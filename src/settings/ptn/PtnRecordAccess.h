#pragma once
// Uniform access to the five pattern record types of the pattern model: every record has KZId,
// Name and Use; WithRecord runs a generic function on record idx of a kind, and IdOf names
// each type's id member.
#include <cstddef>
#include <cstdint>

#include "settings/ptn/PtnSetModel.h"

template <class W, class F>
void WithRecord(W& w, int16_t kind, int32_t idx, F f) {
    const auto i = static_cast<std::size_t>(idx);
    switch (kind) {
        case kPtnCout:
            f(w.CoutPtn[i]);
            break;
        case kPtnInt:
            f(w.IntPtn[i]);
            break;
        case kPtnEV:
            f(w.EvPtn[i]);
            break;
        case kPtnBase:
            f(w.BasePtn[i]);
            break;
        default:
            f(w.VolPtn[i]);
            break;
    }
}

inline int32_t& IdOf(typCOutPtn& r) {
    return r.CoutPtnID;
}
inline int32_t& IdOf(typIntPtn& r) {
    return r.IntPtnID;
}
inline int32_t& IdOf(typEvPtn& r) {
    return r.EVPtnID;
}
inline int32_t& IdOf(typBasePtn& r) {
    return r.BasePtnID;
}
inline int32_t& IdOf(typVolPtn& r) {
    return r.VolPtnID;
}
