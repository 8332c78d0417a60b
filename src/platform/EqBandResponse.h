#pragma once
// The response of one equaliser band: the gain in dB that a band of centre frequency f0, gain
// gainDb and quality q applies at frequency f. It stands in for the response component the
// EQ dialog's curve asks of each band.
//
// clsPeakingEqResponse is the standard second-order peaking equaliser on its analog
// prototype, with no sample rate:
//
//     H(s) = (s² + s·A/Q + 1) / (s² + s/(A·Q) + 1),   s = j·f/f0,   A = 10^(gain/40)
//
// so |H| at f0 is exactly A², the band's gain in dB, and a gain of 0 gives 0 dB everywhere.
// For example 1 kHz, +12 dB, Q 3.5 gives 0.5465 dB at 500 Hz and at 2 kHz.
class IEqBandResponse {
  public:
    virtual ~IEqBandResponse() = default;
    virtual double responseDb(double f0, double gainDb, double q, double f) const = 0;
};

class clsPeakingEqResponse : public IEqBandResponse {
  public:
    double responseDb(double f0, double gainDb, double q, double f) const override;
};
