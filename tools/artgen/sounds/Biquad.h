// Second-order filter (the usual audio cookbook forms). Coefficients may be changed
// between samples for sweeps; the state carries over.
#pragma once
#include <cmath>
#include <numbers>

namespace artgen::sound {

// With default members b0_ is 1 and the rest are 0, so a filter passes its input unchanged until
// set() is called.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };

  Biquad() = default;
  Biquad(Type type, double freq, double q, double rate) { set(type, freq, q, rate); }

  void set(Type type, double freq, double q, double rate) {
    const double nyquistGuard = rate * 0.49;
    // The clamp keeps w strictly between 0 and pi, so sin(w), and alpha for a positive q, stay
    // above zero. At a rate of 48000, a request for 30000 becomes 23520.
    const double f = freq < 10.0 ? 10.0 : (freq > nyquistGuard ? nyquistGuard : freq);
    const double w = 2.0 * std::numbers::pi * f / rate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
      case Type::LowPass:
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = b0;
        break;
      case Type::HighPass:
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = b0;
        break;
      case Type::BandPass:  // peak gain 1
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    // Dividing through by a0 here spares process() a division per sample.
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
  }

  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must move first, or x2_ would receive the new x.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace artgen::sound
