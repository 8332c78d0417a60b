/*
 * Computes one band's gain in dB from a complex ratio, keeping no state between calls.
 */
#include "platform/EqBandResponse.h"

#include <cmath>
#include <complex>

double clsPeakingEqResponse::responseDb(double f0, double gainDb, double q, double f) const {
    // Both are divisors below; such a band counts as flat.
    if (f0 <= 0.0 || q <= 0.0) {
        return 0.0;
    }
    const double a = std::pow(10.0, gainDb / 40.0);
    const std::complex<double> s(0.0, f / f0);
    const std::complex<double> h = (s * s + s * (a / q) + 1.0) / (s * s + s / (a * q) + 1.0);
    return 20.0 * std::log10(std::abs(h));
}
