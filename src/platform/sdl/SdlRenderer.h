// The display tree's renderer over an SDL_Renderer (a window's GPU or software renderer, or
// a software renderer drawing into a surface for headless runs).
//
// Textures are cached per BitmapData id and re-uploaded only when the data's version
// changes. Data that goes undrawn for EVICT_AFTER_FRAMES frames (the usual sign that it is
// gone: ids are never reused) or that is found disposed loses its texture.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/Renderer.h"

namespace px {
class Stage;
}

namespace px::sdl {

class SdlRenderer : public px::Renderer {
 public:
  static constexpr std::uint64_t EVICT_AFTER_FRAMES = 300;

  explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void drawBitmap(const px::BitmapData& data, const px::Rect& srcRect, const px::Matrix& m, double alpha,
                  bool smoothing, bool snap) override;
  void fillRect(const px::Rect& r, const px::Matrix& m, std::uint32_t argb, double alpha) override;
  void pushClip(const px::Rect& targetRect) override;
  void popClip() override;

  // Clears to the stage's colour and draws its tree; the caller presents.
  void renderStage(const px::Stage& stage);
  // The same at 1/factor of the resolution into a texture, then scaled up to the whole
  // target: for software renderers, where the cost goes with the pixels filled. factor 1
  // is renderStage.
  void renderStageReduced(const px::Stage& stage, int factor);
  // Ends a frame: evicts textures of data that went undrawn too long.
  void endFrame();

  // Forgets every texture (the device lost them); they are uploaded again when drawn.
  void dropTextures();

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Counters for tests and benchmarks.
  std::uint64_t textureUploads() const { return uploads_; }
  std::size_t cachedTextures() const { return cache_.size(); }

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    std::uint64_t lastUsedFrame = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    // Every pixel's alpha is 255: drawn at full alpha it is copied, not blended, which the
    // software renderer does several times faster (the stations' backdrops fill the screen).
    bool opaque = false;
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
  };
  CachedTexture* textureFor(const px::BitmapData& data, bool smoothing);
  void applyClip();

  void drawTree(const px::Stage& stage, const px::Matrix& m);

  SDL_Renderer* renderer_;
  SDL_Texture* reduced_ = nullptr;  // target of renderStageReduced
  int reducedW_ = 0, reducedH_ = 0;
  std::unordered_map<std::uint64_t, CachedTexture> cache_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> vertices_;
  std::uint64_t frame_ = 0;
  std::uint64_t uploads_ = 0;
  int maxTextureWidth_ = 0, maxTextureHeight_ = 0;
};

}  // namespace px::sdl
