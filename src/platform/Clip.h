// Clips: containers with a timeline of 1-based frames, made from a symbol of the art library.
//
// Timeline rules:
// - A clip with more than one frame plays from frame 1 when made, unless the symbol says
//   "autoplay": false; a playing clip advances exactly one frame per tick (never skips) and
//   wraps from the last frame to frame 1 unless a stop is marked there.
// - A frame listed in the symbol's stops halts the clip when it is entered by playing or by
//   gotoAndPlay (as though the frame itself said "stop"). gotoAndStop lands on any frame.
// - Each timeline child (a placement) is present on the frames the symbol gives it. Its
//   object is the same instance for as long as it stays present, so code may keep a pointer
//   to it; it is made anew when it comes back after an absence. On every frame change the
//   placement's transform for the new frame is applied, but only when it differs from the
//   previous frame's (so code may move a child the timeline holds still). Children added by
//   code are never touched by the timeline and stay above the timeline's children.
// - Entering a frame (by playing or by a goto) dispatches FRAME_REACHED with Event::frame,
//   after a stop there has halted the clip (so a handler may play on). A goto to the frame
//   already shown enters nothing: no event, though gotoAndPlay there still obeys a stop.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DisplayObject.h"

namespace px {

struct SymbolDef;
class SymbolLibrary;

class Clip : public Container {
 public:
  Clip();  // an empty one-frame clip
  Clip(std::shared_ptr<const SymbolDef> symbol, SymbolLibrary* library);
  ~Clip() override;

  const std::string& symbolName() const;

  int currentFrame() const { return currentFrame_; }  // 1-based
  int totalFrames() const;
  // The label of the current frame, or of the nearest labelled frame before it; "" if none.
  std::string currentLabel() const;
  // The label on exactly the current frame, or "".
  std::string currentFrameLabel() const;
  // Frame of a label, or 0 when the symbol has no such label.
  int frameOfLabel(const std::string& label) const;
  bool hasLabel(const std::string& label) const { return frameOfLabel(label) > 0; }
  bool isPlaying() const { return playing_; }

  // Frame numbers are clamped to 1..totalFrames; an unknown label is logged and ignored.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop();
  void nextFrame();  // stops, then one frame on (not past the last)
  void prevFrame();  // stops, then one frame back (not before the first)

  // Advances a playing clip by one frame; called by the stage once a tick for each clip in
  // its tree, parents before children.
  void advanceTimeline();

  // A nested clip of the timeline or added by code, by direct name; nullptr when absent.
  std::shared_ptr<Clip> clip(const std::string& childName) const { return child<Clip>(childName); }

 private:
  void enterFrame(int frame, bool fromPlay);
  void syncPlacements(int previousFrame, int frame);

  std::shared_ptr<const SymbolDef> symbol_;
  SymbolLibrary* library_ = nullptr;
  int currentFrame_ = 1;
  bool playing_ = false;
  // One live object per placement index of the symbol (nullptr while absent).
  std::vector<DisplayObjectPtr> placed_;
  // Placements the library refused to make (over its object budget): never asked again, or a
  // tree that fans out would grow by a new budget's worth at every frame.
  std::vector<bool> leftOut_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace px
