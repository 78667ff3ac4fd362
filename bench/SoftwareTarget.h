// An SDL software renderer drawing into a surface of its own: what the benchmarks time the
// drawing on, with the game's renderer over it.
#pragma once
#include <SDL.h>

#include <memory>

#include "platform/sdl/SdlRenderer.h"

struct SoftwareTarget {
  SoftwareTarget(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<px::sdl::SdlRenderer>(sdl);
  }
  ~SoftwareTarget() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<px::sdl::SdlRenderer> renderer;
};
