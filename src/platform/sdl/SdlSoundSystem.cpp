/*
 * Each play gets a new handle id and a mixer channel, and live_ maps the one to the other until
 * the channel is released. Slots mirror the mixer's channels by index and keep the requested
 * volume and pan, from which the mixer's settings are worked out. Sounds end on their own in the
 * mixer, so a handle counts as live only if it is in live_ and its channel still plays; update
 * clears out the ended ones. A channel must be silent before release, which may free the chunk it
 * was reading.
 */
#include "SdlSoundSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"
#include "platform/Log.h"
#include "platform/SymbolLibrary.h"

namespace px::sdl {

namespace {
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

std::unique_ptr<SdlSoundSystem> SdlSoundSystem::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    px::logWarn(std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  // On failure the steps already taken are undone in reverse order.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    px::logWarn(std::string("no audio device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlSoundSystem>(new SdlSoundSystem());
}

SdlSoundSystem::SdlSoundSystem() {
  Mix_AllocateChannels(CHANNELS);
  slots_.resize(CHANNELS);
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  // Bytes of one sample for all channels, from the format in use: 16-bit stereo gives 2 * 2 = 4.
  frameBytes_ = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
}

SdlSoundSystem::~SdlSoundSystem() {
  // Order matters: playback stops, then the views go, then the chunks whose samples they point
  // into, and the device last.
  Mix_HaltChannel(-1);
  for (int i = 0; i < int(slots_.size()); ++i) release(i);
  for (auto& [name, c] : chunks_) {
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundSystem::setLibrary(const px::SymbolLibrary* library, std::filesystem::path assetsDir) {
  library_ = library;
  assetsDir_ = std::move(assetsDir);
}

bool SdlSoundSystem::hasSound(const std::string& name) const {
  return library_ && library_->soundPath(name).has_value();
}

// A failed load is cached as nullptr and not tried again. An unknown name is not cached, so it can
// be found after a later setLibrary.
Mix_Chunk* SdlSoundSystem::chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  auto rel = library_ ? library_->soundPath(name) : std::nullopt;
  if (!rel) {
    if (reportedUnknown_.insert(name).second) px::logWarn("unknown sound \"" + name + "\"");
    return nullptr;
  }
  std::filesystem::path path = assetsDir_ / *rel;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) px::logError("cannot load sound " + path.string() + ": " + Mix_GetError());
  chunks_[name] = c;
  return c;
}

void SdlSoundSystem::release(int channel) {
  Slot& s = slots_[channel];
  if (s.owner) live_.erase(s.owner);
  s.owner = 0;
  if (s.offsetChunk) {
    Mix_FreeChunk(s.offsetChunk);  // frees only the view: it does not own the samples
    s.offsetChunk = nullptr;
  }
}

// When all are busy the count doubles, 32 to 64 and so on up to 256, and the first new channel is
// returned; -1 at the limit. The resize can move the slots, so references to them must be taken
// afterwards.
int SdlSoundSystem::freeChannel() {
  for (int i = 0; i < int(slots_.size()); ++i) {
    if (!Mix_Playing(i)) return i;
  }
  if (int(slots_.size()) >= MAX_CHANNELS) return -1;
  int first = int(slots_.size());
  int grown = std::min(MAX_CHANNELS, first * 2);
  Mix_AllocateChannels(grown);
  slots_.resize(grown);
  return first;
}

void SdlSoundSystem::applyVolume(int channel) {
  const Slot& s = slots_[channel];
  // Volume 0.5 under master 0.5 gives 32 of 128.
  Mix_Volume(channel, int(px::roundHalfUp(s.volume * master_ * MIX_MAX_VOLUME)));
}

void SdlSoundSystem::applyPan(int channel) {
  const Slot& s = slots_[channel];
  // Only the side panned away from gets quieter: pan -0.5 leaves left at 255 and sets right to
  // 128.
  double left = s.pan > 0 ? 1 - s.pan : 1, right = s.pan < 0 ? 1 + s.pan : 1;
  // 255 on both sides removes the panning effect altogether.
  Mix_SetPanning(channel, Uint8(px::roundHalfUp(left * 255)), Uint8(px::roundHalfUp(right * 255)));
}

px::SoundChannel SdlSoundSystem::play(const std::string& name, double startMs, int loops, double volume,
                                      double pan) {
  Mix_Chunk* base = chunk(name);
  if (!base) return {};
  px::SoundChannel handle{next_++};
  Uint32 offset = 0;
  if (startMs > 0) {
    // Rounded down to a whole frame, so that playback can't start in the middle of a sample: 500
    // ms at 44100 Hz is 22050 frames, or 88200 bytes at 4 each.
    double frames = std::floor(startMs * frequency_ / 1000.0);
    double bytes = frames * frameBytes_;
    // Past the end: the play is over before it starts.
    if (bytes >= double(base->alen)) return handle;
    offset = Uint32(bytes);
  }
  int channel = freeChannel();
  if (channel < 0) {
    px::logWarn("every sound channel is busy; \"" + name + "\" not played");
    return {};
  }
  // The channel's last sound may have ended without update having run, so its old handle and view
  // are dropped here.
  release(channel);
  Slot& s = slots_[channel];
  s.volume = clamp01(volume);
  s.pan = std::clamp(pan, -1.0, 1.0);
  Mix_Chunk* toPlay = base;
  if (offset > 0) {
    // Allocated with SDL_malloc because Mix_FreeChunk will free it.
    auto* view = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!view) return {};
    view->allocated = 0;
    view->abuf = base->abuf + offset;
    view->alen = base->alen - offset;
    view->volume = base->volume;
    s.offsetChunk = view;
    toPlay = view;
  }
  // Set before the start, since the channel still has the volume of its last play.
  applyVolume(channel);
  applyPan(channel);
  // The mixer counts repeats, so 0 plays once and 3 plays four times. With a start offset, repeats
  // begin at the offset too.
  int mixLoops = loops >= ENDLESS_LOOPS ? -1 : std::max(0, loops);
  if (Mix_PlayChannel(channel, toPlay, mixLoops) < 0) {
    px::logError("cannot play \"" + name + "\": " + Mix_GetError());
    release(channel);
    return {};
  }
  // Recorded only once the play has started, so a failed one leaves no live handle.
  s.owner = handle.id;
  live_[handle.id] = channel;
  return handle;
}

const SdlSoundSystem::Slot* SdlSoundSystem::liveSlot(px::SoundChannel ch) const {
  auto it = live_.find(ch.id);
  if (it == live_.end() || !Mix_Playing(it->second)) return nullptr;
  return &slots_[it->second];
}

SdlSoundSystem::Slot* SdlSoundSystem::liveSlot(px::SoundChannel ch) {
  return const_cast<Slot*>(static_cast<const SdlSoundSystem*>(this)->liveSlot(ch));
}

void SdlSoundSystem::stop(px::SoundChannel ch) {
  // Looked up without liveSlot, so a sound that has already ended is released as well.
  auto it = live_.find(ch.id);
  if (it == live_.end()) return;
  int channel = it->second;
  Mix_HaltChannel(channel);
  release(channel);
}

bool SdlSoundSystem::isPlaying(px::SoundChannel ch) const { return liveSlot(ch) != nullptr; }

void SdlSoundSystem::setVolume(px::SoundChannel ch, double v) {
  if (Slot* s = liveSlot(ch)) {
    s->volume = clamp01(v);
    // liveSlot has found the id, so the lookup adds no entry.
    applyVolume(live_[ch.id]);
  }
}

double SdlSoundSystem::volume(px::SoundChannel ch) const {
  const Slot* s = liveSlot(ch);
  return s ? s->volume : 0;
}

void SdlSoundSystem::setPan(px::SoundChannel ch, double p) {
  if (Slot* s = liveSlot(ch)) {
    s->pan = std::clamp(p, -1.0, 1.0);
    applyPan(live_[ch.id]);
  }
}

double SdlSoundSystem::pan(px::SoundChannel ch) const {
  const Slot* s = liveSlot(ch);
  return s ? s->pan : 0;
}

int SdlSoundSystem::mixerVolume(px::SoundChannel ch) const {
  auto it = live_.find(ch.id);
  if (it == live_.end() || !Mix_Playing(it->second)) return -1;
  // A volume of -1 reads the setting without changing it.
  return Mix_Volume(it->second, -1);
}

void SdlSoundSystem::setMasterVolume(double v) {
  master_ = clamp01(v);
  // Free channels are skipped; they get the new master volume when next played.
  for (auto& [handle, channel] : live_) applyVolume(channel);
}

void SdlSoundSystem::stopAll() {
  Mix_HaltChannel(-1);
  for (int i = 0; i < int(slots_.size()); ++i) release(i);
}

void SdlSoundSystem::update() {
  for (int i = 0; i < int(slots_.size()); ++i) {
    // An owner whose channel is silent has ended by itself, so there is nothing to halt.
    if (slots_[i].owner && !Mix_Playing(i)) release(i);
  }
}

std::unique_ptr<px::SoundSystem> openSoundSystem() {
  if (auto mixer = SdlSoundSystem::open()) return mixer;
  px::logWarn("sound is off: playing silently");
  return std::make_unique<px::NullSoundSystem>();
}

}  // namespace px::sdl
