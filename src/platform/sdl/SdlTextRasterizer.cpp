#include "SdlTextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"
#include "platform/Log.h"

#ifndef PATTYHAUS_FONT_DIR
#define PATTYHAUS_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace px::sdl {

namespace {

int pixelSize(double size) {
  if (std::isnan(size)) return 1;
  return static_cast<int>(std::clamp(px::roundHalfUp(size), 1.0, 512.0));
}

// Source-over of one non-premultiplied pixel.
std::uint32_t blendOver(std::uint32_t dst, std::uint32_t srcRgb, unsigned srcA) {
  if (srcA == 0) return dst;
  unsigned dA = dst >> 24;
  if (srcA == 255 || dA == 0) return (srcA << 24) | (srcRgb & 0xFFFFFF);
  unsigned outA = srcA + dA * (255 - srcA) / 255;
  auto channel = [&](int shift) {
    unsigned s = (srcRgb >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    return (s * srcA + d * dA * (255 - srcA) / 255) / outA;
  };
  return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// Bytes of the first `chars` characters of UTF-8 text (all of it when shorter).
std::size_t utf8Prefix(const std::string& s, std::size_t chars) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == chars) break;
  }
  return i;
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::filesystem::path fontDir) {
  if (fontDir.empty()) fontDir = PATTYHAUS_FONT_DIR;
  regular_ = fontDir / "DejaVuSans.ttf";
  bold_ = fontDir / "DejaVuSans-Bold.ttf";
  if (TTF_Init() != 0) {
    px::logError(std::string("cannot start the font renderer: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  // Open one of each now so a missing font shows at start-up, not at the first text.
  ok_ = font(12, false) && font(12, true);
  if (!ok_) px::logError("fonts missing in " + fontDir.string() + "; text is drawn as blocks");
}

SdlTextRasterizer::~SdlTextRasterizer() {
  for (auto& [key, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlTextRasterizer::font(double size, bool bold) {
  auto key = std::make_pair(pixelSize(size), bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::filesystem::path& path = bold ? bold_ : regular_;
  TTF_Font* f = TTF_OpenFont(path.c_str(), key.first);
  if (!f) px::logError("cannot open font " + path.string() + ": " + TTF_GetError());
  else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;  // a failure is remembered too, so it is logged once
  return f;
}

double SdlTextRasterizer::measure(const px::TextRun& run, const px::TextFormat& fmt) {
  if (run.text.empty()) return 0;
  TTF_Font* f = font(fmt.size, run.bold || fmt.bold);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) return 0;
  return w;
}

double SdlTextRasterizer::lineHeight(const px::TextFormat& fmt) {
  TTF_Font* f = font(fmt.size, fmt.bold);
  return f ? TTF_FontHeight(f) : fmt.size;
}

// Only what can land in the bitmap is rendered: a line far longer than its box (a name from
// a damaged record, say) would otherwise become a surface of gigabytes.
void SdlTextRasterizer::drawLine(const std::vector<px::TextRun>& runs, const px::TextFormat& fmt,
                                 px::BitmapData& into, double x, double y) {
  if (into.disposed()) return;
  // Glyphs at the bitmap's own resolution: the font's pixel size times the density; all that
  // follows is in stored pixels.
  const double density = into.density();
  const int width = into.pixelWidth(), height = into.pixelHeight();
  const std::uint32_t rgb = fmt.color & 0xFFFFFF;
  const unsigned colorAlpha = fmt.color >> 24;
  const SDL_Color white{255, 255, 255, 255};
  double penX = x * density;
  const int top = px::pixelCoordinate(px::roundHalfUp(y * density));
  if (top >= height) return;
  std::uint32_t* dst = nullptr;
  for (const px::TextRun& run : runs) {
    if (run.text.empty()) continue;
    TTF_Font* f = font(fmt.size * density, run.bold || fmt.bold);
    if (!f) continue;
    if (top + TTF_FontHeight(f) <= 0) return;
    int runWidth = 0, h = 0;
    TTF_SizeUTF8(f, run.text.c_str(), &runWidth, &h);
    const int runLeft = px::pixelCoordinate(px::roundHalfUp(penX));
    penX += runWidth;
    if (runLeft >= width) return;  // this run and the rest start past the right edge
    if (runLeft + runWidth <= 0) continue;
    // Characters wholly left of the bitmap are left out (one is kept, for a glyph that
    // reaches over the edge), then those past the right edge.
    std::string shown = run.text;
    int left = runLeft;
    int extent = 0, count = 0;
    if (left < 0 && TTF_MeasureUTF8(f, shown.c_str(), -left, &extent, &count) == 0 && count > 1) {
      const std::string skipped = shown.substr(0, utf8Prefix(shown, std::size_t(count - 1)));
      int skippedWidth = 0;
      TTF_SizeUTF8(f, skipped.c_str(), &skippedWidth, &h);
      shown.erase(0, skipped.size());
      left += skippedWidth;
    }
    if (TTF_MeasureUTF8(f, shown.c_str(), width - left, &extent, &count) == 0)
      shown.resize(utf8Prefix(shown, std::size_t(count) + 1));
    // Rendered in white: only the coverage (alpha) is used, tinted by the format's colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, shown.c_str(), white);
    if (!s) continue;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) continue;
    if (!dst) dst = into.mutablePixels();
    for (int row = 0; row < argb->h; ++row) {
      int ty = top + row;
      if (ty < 0 || ty >= height) continue;
      auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                          std::size_t(row) * std::size_t(argb->pitch));
      for (int col = 0; col < argb->w; ++col) {
        int tx = left + col;
        if (tx < 0 || tx >= width) continue;
        unsigned a = (src[col] >> 24) * colorAlpha / 255;
        std::uint32_t& d = dst[std::size_t(ty) * std::size_t(width) + std::size_t(tx)];
        d = blendOver(d, rgb, a);
      }
    }
    SDL_FreeSurface(argb);
  }
}

}  // namespace px::sdl
