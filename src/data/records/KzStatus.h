#pragma once
#include <array>
#include <cstdint>

// SF units of one KZ position.
struct typKzSf {
    int16_t SfMax = 0;  // largest number of SF units the system information dialog allows
    int16_t SfCnt = 0;  // SF units whose KZId is this KZ unit
    bool operator==(const typKzSf&) const = default;
};

// The topology counts of the open project. KzSf and KzCode hold KZ positions 1 to 8 at
// indexes 0 to 7.
struct typKzStatus {
    int16_t KzCnt = 0;  // KZ units
    int16_t SfCnt = 0;  // SF units of the whole system
    std::array<typKzSf, 8> KzSf{};
    std::array<int16_t, 8> KzCode{};
    int16_t KzSlotCnt = 0;
    int16_t SfSlotCnt = 0;
    bool operator==(const typKzStatus&) const = default;
};

extern typKzStatus g_KzStatus;

// The reset state: one KZ unit with one SF unit (KZ 1 may have up to 8), every other KZ
// position empty, every KzCode 2, no slots.
void gsb_InitKZStatus(typKzStatus& rec);
