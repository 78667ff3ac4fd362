// A small seeded generator, so that every build synthesizes the very same bytes (the
// standard distributions are not specified bit for bit across libraries).
#pragma once
#include <cstdint>

namespace artgen::sound {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(mix(seed) | 1) {}

  // Uniform in [0, 1).
  double next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
  }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }
  // Uniform integer in [0, n).
  int below(int n) { return static_cast<int>(next() * n); }
  bool chance(double p) { return next() < p; }
  // Uniform in [-1, 1): white noise.
  double bipolar() { return 2.0 * next() - 1.0; }

 private:
  static std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

}  // namespace artgen::sound
