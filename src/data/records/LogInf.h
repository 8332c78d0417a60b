#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The history log's text lists. List i holds the texts of PrintInf InfNo 28, InfKind i+1 in
// the current language; Cnt[i] is the result of that load (the number of texts, or -2).
struct typLogInf {
    std::array<int16_t, 20> Cnt{};
    std::array<std::vector<std::string>, 19> Lst;
};

extern typLogInf g_LogInf;

// Sets the twenty counts to 0 and releases the nineteen lists.
void gsb_InitLogInf();
