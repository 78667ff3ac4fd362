// Pixel arithmetic shared by bitmap copies and the software renderer (ARGB, straight alpha).
#pragma once
#include <cstdint>

namespace px {

inline std::uint32_t argbAlpha(std::uint32_t c) { return c >> 24; }

// Source over destination, the source's alpha first scaled by `coverage` (0..255).
inline std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src, std::uint32_t coverage = 255) {
  std::uint32_t sa = (argbAlpha(src) * coverage + 127) / 255;
  if (sa == 0) return dst;
  std::uint32_t da = argbAlpha(dst);
  if (sa == 255 || da == 0) return (sa << 24) | (src & 0x00FFFFFF);
  // Out alpha and colour in units of 255*255 to keep one rounding at the end.
  std::uint32_t daScaled = da * (255 - sa);  // destination's share, x255
  std::uint32_t oa255 = sa * 255 + daScaled;  // out alpha, x255
  auto channel = [&](int shift) {
    std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    std::uint32_t num = s * sa * 255 + d * daScaled;
    return (num + oa255 / 2) / oa255;
  };
  std::uint32_t oa = (oa255 + 127) / 255;
  return (oa << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace px
