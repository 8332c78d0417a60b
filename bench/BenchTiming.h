#pragma once
// Shared by the benchmarks that time whole runs by hand: the best of a few runs, and a
// message presenter that shows nothing.
#include <algorithm>
#include <chrono>
#include <string>

#include "platform/MessagePresenter.h"

class SilentPresenter : public IMessagePresenter {
  public:
    int Show(const std::string&, const std::string&, int) override { return 1; }
    void Beep() override {}
};

inline double gfn_Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The shortest of reps runs of run, in seconds.
template <class F>
double gfn_BestSeconds(int reps, F&& run) {
    double best = 1e9;
    for (int i = 0; i < reps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, gfn_Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}
