// Comparing pixels: exact for opaque results, a small tolerance for blended ones.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pxtest {

inline std::string hex(std::uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%08X", v);
  return b;
}

inline ::testing::AssertionResult pixelNear(std::uint32_t got, std::uint32_t want, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    int g = int((got >> shift) & 0xFF), w = int((want >> shift) & 0xFF);
    if (std::abs(g - w) > tolerance)
      return ::testing::AssertionFailure() << hex(got) << " is not " << hex(want) << " (+-" << tolerance << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace pxtest
