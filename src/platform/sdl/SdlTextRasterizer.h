// Text drawn with SDL_ttf in DejaVu Sans (regular and bold), the game's one face.
#pragma once
#include <filesystem>
#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/TextField.h"

namespace px::sdl {

class SdlTextRasterizer : public px::TextRasterizer {
 public:
  // fontDir holds DejaVuSans.ttf and DejaVuSans-Bold.ttf; empty: the build's font folder.
  explicit SdlTextRasterizer(std::filesystem::path fontDir = {});
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  // False when the fonts can't be opened (logged); the stand-in should stay installed then.
  bool ok() const { return ok_; }

  double measure(const px::TextRun& run, const px::TextFormat& fmt) override;
  double lineHeight(const px::TextFormat& fmt) override;
  void drawLine(const std::vector<px::TextRun>& runs, const px::TextFormat& fmt, px::BitmapData& into,
                double x, double y) override;

  std::size_t openFonts() const { return fonts_.size(); }

 private:
  TTF_Font* font(double size, bool bold);
  std::filesystem::path regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // by pixel size and weight
  bool ok_ = false;
  bool ttfStarted_ = false;
};

}  // namespace px::sdl
