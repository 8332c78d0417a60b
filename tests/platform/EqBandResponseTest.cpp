#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/EqBandResponse.h"

// Reference values from the closed form of |H(jw)|², computed apart from the code:
// 10·log10(((1 - w²)² + (w·A/Q)²) / ((1 - w²)² + (w/(A·Q))²)), w = f/f0, A = 10^(gain/40).
TEST(EqBandResponse, MatchesTheClosedFormOfThePeakingBand) {
    const clsPeakingEqResponse eq;
    // f0, gain, f -> dB (Q 3.5)
    const std::vector<std::tuple<double, double, double, double>> cases = {
        {1000, 12, 1000, 12.0},       {1000, 12, 500, 0.546523},     {1000, 12, 2000, 0.546523},
        {1000, 12, 867.30, 6.000195}, {1000, 12, 1153.01, 5.999990}, {1000, 12, 80, 0.008563},
        {1000, 12, 28000, 0.001691},  {80, -12, 63, -3.429606},      {12000, 6, 16000, 1.205603},
        {80, -12, 80, -12.0},         {12000, 0, 11000, 0.0},        {500, 0, 500, 0.0},
    };
    for (const auto& [f0, gain, f, db] : cases) {
        EXPECT_NEAR(eq.responseDb(f0, gain, 3.5, f), db, 5e-6) << f0 << " " << gain << " " << f;
    }
}

TEST(EqBandResponse, GainAtTheCentreForAnyQ) {
    const clsPeakingEqResponse eq;
    for (const double q : {0.5, 1.0, 3.5, 10.0}) {
        for (const double gain : {-12.0, -1.0, 2.0, 12.0}) {
            EXPECT_NEAR(eq.responseDb(250, gain, q, 250), gain, 1e-9);
        }
    }
}
