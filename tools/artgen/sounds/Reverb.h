// A small room: four damped combs into two all-passes. `loopPass` runs it over a loop
// twice and keeps the second pass, so the tail of the end rings on into the start.
#pragma once
#include <array>
#include <vector>

#include "Synth.h"

namespace artgen::sound {

class Reverb {
 public:
  Reverb() {
    static constexpr std::array<int, 4> COMBS = {1116, 1188, 1277, 1356};
    static constexpr std::array<int, 2> ALLPASSES = {556, 441};
    for (int i = 0; i < 4; ++i) combs_[i].assign(COMBS[i], 0.0);
    for (int i = 0; i < 2; ++i) allpasses_[i].assign(ALLPASSES[i], 0.0);
  }

  double process(double x) {
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
      std::vector<double>& buf = combs_[i];
      std::size_t& pos = combPos_[i];
      const std::size_t p = pos;
      const double y = buf[p];
      damp_[i] = y * (1 - DAMPING) + damp_[i] * DAMPING;
      buf[p] = x + damp_[i] * FEEDBACK;
      pos = p + 1 == buf.size() ? 0 : p + 1;
      sum += y;
    }
    double y = sum * 0.25;
    for (int i = 0; i < 2; ++i) {
      std::vector<double>& buf = allpasses_[i];
      const std::size_t p = allPos_[i];
      const double b = buf[p];
      buf[p] = y + b * 0.5;
      y = b - y;
      allPos_[i] = p + 1 == buf.size() ? 0 : p + 1;
    }
    return y;
  }

  // The wet signal of a loop, in step with it.
  Samples loopPass(const Samples& dry) {
    for (double v : dry) process(v);
    Samples wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) wet[i] = process(dry[i]);
    return wet;
  }

 private:
  static constexpr double FEEDBACK = 0.8;
  static constexpr double DAMPING = 0.35;
  std::array<std::vector<double>, 4> combs_;
  std::array<std::vector<double>, 2> allpasses_;
  std::array<std::size_t, 4> combPos_{};
  std::array<double, 4> damp_{};
  std::array<std::size_t, 2> allPos_{};
};

}  // namespace artgen::sound
