#include "Clip.h"

#include <algorithm>

#include "Log.h"
#include "SymbolLibrary.h"

namespace px {

namespace {

// Only what the timeline itself changes between the two frames is applied, property by
// property: code may hide a child, fade it or move it, and a tween of another property
// leaves that alone.
void applyChanges(DisplayObject& o, const PlacementKey& was, const PlacementKey& k) {
  if (was.x != k.x || was.y != k.y) {
    o.x = k.x;
    o.y = k.y;
  }
  if (was.scaleX != k.scaleX || was.scaleY != k.scaleY) {
    o.scaleX = k.scaleX;
    o.scaleY = k.scaleY;
  }
  if (was.rotation != k.rotation) o.rotation = k.rotation;
  if (was.alpha != k.alpha) o.alpha = k.alpha;
  if (was.visible != k.visible) o.visible = k.visible;
}

void applyKey(DisplayObject& o, const PlacementKey& k) {
  o.x = k.x;
  o.y = k.y;
  o.scaleX = k.scaleX;
  o.scaleY = k.scaleY;
  o.rotation = k.rotation;
  o.alpha = k.alpha;
  o.visible = k.visible;
}

bool presentOn(const PlacementDef& p, int frame) { return frame >= p.firstFrame && frame <= p.lastFrame; }

}  // namespace

Clip::Clip() = default;

Clip::Clip(std::shared_ptr<const SymbolDef> symbol, SymbolLibrary* library)
    : symbol_(std::move(symbol)), library_(library) {
  if (!symbol_) return;
  placed_.resize(symbol_->placements.size());
  leftOut_.resize(symbol_->placements.size());
  syncPlacements(0, 1);
  const auto& stops = symbol_->stops;
  playing_ = symbol_->autoplay && totalFrames() > 1 && std::find(stops.begin(), stops.end(), 1) == stops.end();
}

Clip::~Clip() = default;

const std::string& Clip::symbolName() const {
  static const std::string none;
  return symbol_ ? symbol_->name : none;
}

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->totalFrames) : 1; }

std::string Clip::currentLabel() const {
  if (!symbol_) return "";
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, frame] : symbol_->labels)
    if (frame <= currentFrame_ && frame > bestFrame) {
      best = label;
      bestFrame = frame;
    }
  return best;
}

std::string Clip::currentFrameLabel() const {
  if (!symbol_) return "";
  for (const auto& [label, frame] : symbol_->labels)
    if (frame == currentFrame_) return label;
  return "";
}

int Clip::frameOfLabel(const std::string& label) const {
  if (!symbol_) return 0;
  auto it = symbol_->labels.find(label);
  return it == symbol_->labels.end() ? 0 : it->second;
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  enterFrame(std::clamp(frame, 1, totalFrames()), false);
}

void Clip::gotoAndStop(const std::string& label) {
  int f = frameOfLabel(label);
  if (f == 0) {
    logError("missing art: label " + label + " in " + symbolName());
    return;
  }
  gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = totalFrames() > 1;
  enterFrame(std::clamp(frame, 1, totalFrames()), true);
}

void Clip::gotoAndPlay(const std::string& label) {
  int f = frameOfLabel(label);
  if (f == 0) {
    logError("missing art: label " + label + " in " + symbolName());
    return;
  }
  gotoAndPlay(f);
}

void Clip::play() { playing_ = totalFrames() > 1; }
void Clip::stop() { playing_ = false; }

void Clip::nextFrame() {
  playing_ = false;
  if (currentFrame_ < totalFrames()) enterFrame(currentFrame_ + 1, false);
}

void Clip::prevFrame() {
  playing_ = false;
  if (currentFrame_ > 1) enterFrame(currentFrame_ - 1, false);
}

void Clip::advanceTimeline() {
  if (!playing_) return;
  int next = currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1;
  enterFrame(next, true);
}

// Going to the frame already shown changes only whether the clip plays: nothing is
// entered, so no FRAME_REACHED (a handler that goes to its own frame can't loop).
void Clip::enterFrame(int frame, bool fromPlay) {
  bool isStop = symbol_ && std::find(symbol_->stops.begin(), symbol_->stops.end(), frame) != symbol_->stops.end();
  if (fromPlay && isStop) playing_ = false;
  if (frame == currentFrame_) return;
  int previous = currentFrame_;
  currentFrame_ = frame;
  syncPlacements(previous, frame);
  // Halted before the event, so a handler may start the clip again.
  Event e(EventType::FRAME_REACHED);
  e.target = e.currentTarget = this;
  e.frame = frame;
  dispatchEvent(e);
}

void Clip::syncPlacements(int previousFrame, int frame) {
  if (!symbol_ || !library_) return;
  const auto& defs = symbol_->placements;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const PlacementDef& p = defs[i];
    DisplayObjectPtr& obj = placed_[i];
    bool now = presentOn(p, frame);
    if (!now) {
      if (obj) {
        // Taken out by code meanwhile: the timeline lets it be.
        if (obj->parent() == this) removeChild(obj.get());
        obj = nullptr;
      }
      continue;
    }
    if (!obj) {
      if (leftOut_[i]) continue;
      obj = library_->instantiate(p);
      if (!obj) {
        leftOut_[i] = true;
        continue;
      }
      applyKey(*obj, p.keyAt(frame));
      // Above the nearest lower placement still here, so below anything code added.
      int at = 0;
      for (std::size_t k = i; k-- > 0;) {
        if (placed_[k] && placed_[k]->parent() == this) {
          at = getChildIndex(placed_[k].get()) + 1;
          break;
        }
      }
      addChildAt(obj, at);
      continue;
    }
    if (obj->parent() != this) continue;
    PlacementKey was = p.keyAt(previousFrame), key = p.keyAt(frame);
    if (!presentOn(p, previousFrame)) applyKey(*obj, key);
    else applyChanges(*obj, was, key);
  }
}

}  // namespace px
