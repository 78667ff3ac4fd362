#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Stage.h"

namespace px::sdl {

namespace {


std::uint8_t alphaByte(double a) {
  if (a <= 0) return 0;
  if (a >= 1) return 255;
  return static_cast<std::uint8_t>(roundHalfUp(a * 255.0));
}

// Two triangles over the four corners of r mapped by m.
void quad(std::vector<SDL_Vertex>& out, const px::Rect& r, const px::Matrix& m, SDL_Color color,
          float u0, float v0, float u1, float v1) {
  const px::Point p[4] = {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.right(), r.bottom()}),
                          m.apply({r.x, r.bottom()})};
  const float u[4] = {u0, u1, u1, u0};
  const float v[4] = {v0, v0, v1, v1};
  static constexpr int ORDER[6] = {0, 1, 2, 0, 2, 3};
  out.clear();
  for (int i : ORDER) {
    out.push_back(SDL_Vertex{{float(p[i].x), float(p[i].y)}, color, {u[i], v[i]}});
  }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    maxTextureWidth_ = info.max_texture_width;
    maxTextureHeight_ = info.max_texture_height;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  if (reduced_) SDL_DestroyTexture(reduced_);
  for (auto& [id, entry] : cache_) SDL_DestroyTexture(entry.texture);
}

namespace {

bool everyPixelOpaque(const px::BitmapData& data) {
  const std::uint32_t* p = data.pixels();
  const std::size_t n = std::size_t(data.pixelWidth()) * std::size_t(data.pixelHeight());
  for (std::size_t i = 0; i < n; ++i)
    if ((p[i] >> 24) != 0xffu) return false;  // most art has see-through corners: found at once
  return true;
}

}  // namespace

SdlRenderer::CachedTexture* SdlRenderer::textureFor(const px::BitmapData& data, bool smoothing) {
  auto it = cache_.find(data.id());
  const int pw = data.pixelWidth(), ph = data.pixelHeight();
  if (data.disposed() || pw <= 0 || ph <= 0) {
    if (it != cache_.end()) {
      SDL_DestroyTexture(it->second.texture);
      cache_.erase(it);
    }
    return nullptr;
  }
  if (it != cache_.end() && (it->second.width != pw || it->second.height != ph)) {
    SDL_DestroyTexture(it->second.texture);
    cache_.erase(it);
    it = cache_.end();
  }
  if (it == cache_.end()) {
    if ((maxTextureWidth_ > 0 && pw > maxTextureWidth_) || (maxTextureHeight_ > 0 && ph > maxTextureHeight_)) {
      px::logError("bitmap of " + std::to_string(pw) + "x" + std::to_string(ph) +
                   " is larger than the renderer's textures can be; not drawn");
      return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!tex) {
      px::logError(std::string("cannot make a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    it = cache_.emplace(data.id(), CachedTexture{tex, 0, pw, ph, frame_}).first;
  }
  CachedTexture& entry = it->second;
  if (entry.version != data.version()) {
    SDL_UpdateTexture(entry.texture, nullptr, data.pixels(), pw * 4);
    entry.version = data.version();
    entry.opaque = everyPixelOpaque(data);
    ++uploads_;
  }
  const SDL_ScaleMode mode = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  if (entry.scaleMode != mode) {
    // Batched draws read the texture's sampling when they run, not when queued: draws
    // already queued with the old one must go out first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(entry.texture, mode);
    entry.scaleMode = mode;
  }
  entry.lastUsedFrame = frame_;
  return &entry;
}

void SdlRenderer::drawBitmap(const px::BitmapData& data, const px::Rect& srcRect, const px::Matrix& m,
                             double alpha, bool smoothing, bool snap) {
  CachedTexture* entry = textureFor(data, smoothing);  // first, so disposed data loses its texture
  px::Rect src = srcRect.intersected(data.rect());
  if (!entry || src.empty() || alpha <= 0) return;
  SDL_Texture* tex = entry->texture;
  // The blend mode goes with each draw as it is queued, so switching it needs no flush.
  const std::uint8_t a = alphaByte(alpha);
  const SDL_BlendMode blend = entry->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (entry->blendMode != blend) {
    SDL_SetTextureBlendMode(tex, blend);
    entry->blendMode = blend;
  }
  px::Matrix mm = m;
  // Whole pixels when the logical units or the stored pixels land one to one on the target.
  const double dd = data.density();
  const bool oneToOne = (mm.a == 1 || mm.a == dd) && mm.b == 0 && mm.c == 0 && mm.d == mm.a;
  if (snap && oneToOne) {
    mm.tx = roundHalfUp(mm.tx);
    mm.ty = roundHalfUp(mm.ty);
  }
  // The quad covers src in the data's logical space, so `m` applies unchanged; the texture
  // coordinates are the same fractions of its stored pixels.
  // The logical size is the stored size over the density rounded to whole units, so at a
  // density like 1.17 it can reach a little past the stored pixels: the coordinates are held
  // to the texture (SDL draws nothing for a quad that samples beyond it).
  const float w = float(data.pixelWidth() / dd), h = float(data.pixelHeight() / dd);
  const auto inside = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  quad(vertices_, src, mm, SDL_Color{255, 255, 255, a}, inside(float(src.x) / w), inside(float(src.y) / h),
       inside(float(src.right()) / w), inside(float(src.bottom()) / h));
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SdlRenderer::fillRect(const px::Rect& r, const px::Matrix& m, std::uint32_t argb, double alpha) {
  if (r.empty()) return;
  double a = double(argb >> 24) / 255.0 * alpha;
  if (a <= 0) return;
  SDL_Color color{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), alphaByte(a)};
  quad(vertices_, r, m, color, 0, 0, 0, 0);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SdlRenderer::pushClip(const px::Rect& targetRect) {
  // Whole pixels that the rectangle touches.
  int l = int(std::floor(targetRect.x)), t = int(std::floor(targetRect.y));
  int r = int(std::ceil(targetRect.right())), b = int(std::ceil(targetRect.bottom()));
  SDL_Rect next{l, t, std::max(0, r - l), std::max(0, b - t)};
  if (!clips_.empty()) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&clips_.back(), &next, &both)) both = SDL_Rect{0, 0, 0, 0};
    next = both;
  }
  clips_.push_back(next);
  applyClip();
}

void SdlRenderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = clips_.back();
  if (r.w <= 0 || r.h <= 0) {
    // An empty SDL clip rectangle would mean "no clipping": clip to a pixel off the target.
    r = SDL_Rect{-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::drawTree(const px::Stage& stage, const px::Matrix& m) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::uint32_t c = stage.color;
  SDL_SetRenderDrawColor(renderer_, std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 255);
  SDL_RenderClear(renderer_);
  stage.render(*this, m, 1.0);
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::renderStage(const px::Stage& stage) { drawTree(stage, px::Matrix{}); }

void SdlRenderer::renderStageReduced(const px::Stage& stage, int factor) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (factor <= 1 || outW <= 0 || outH <= 0) {
    renderStage(stage);
    return;
  }
  const int w = (outW + factor - 1) / factor, h = (outH + factor - 1) / factor;
  if (!reduced_ || w != reducedW_ || h != reducedH_) {
    if (reduced_) SDL_DestroyTexture(reduced_);
    reduced_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    reducedW_ = w;
    reducedH_ = h;
    if (!reduced_) {
      px::logWarn(std::string("no render target texture (") + SDL_GetError() + "); drawing at full size");
      renderStage(stage);
      return;
    }
    SDL_SetTextureScaleMode(reduced_, SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer_, reduced_);
  drawTree(stage, px::Matrix{1.0 / factor, 0, 0, 1.0 / factor, 0, 0});
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Rect src{0, 0, w, h};
  SDL_Rect dst{0, 0, w * factor, h * factor};
  SDL_RenderCopy(renderer_, reduced_, &src, &dst);
}

void SdlRenderer::dropTextures() {
  if (reduced_) SDL_DestroyTexture(reduced_);
  reduced_ = nullptr;
  for (auto& [id, entry] : cache_) SDL_DestroyTexture(entry.texture);
  cache_.clear();
}

void SdlRenderer::endFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsedFrame > EVICT_AFTER_FRAMES) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace px::sdl
