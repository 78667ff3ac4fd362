/*
 * Shows a notice near the top of the screen and counts its own frames until it fades and removes
 * itself. The constructor places the clip, fits the folder name through messageFor and hooks
 * update to the frame event; destroy undoes this, and a null clip marks the notice as over.
 */
#include "screens/SaveFailedNotice.h"

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "platform/TextField.h"
#include "utils/ArtLookup.h"

namespace ph {

SaveFailedNotice::SaveFailedNotice(GameModule& game, const std::string& folder) : gameObj(&game) {
  clip = game.runtime.library().create("saveFailedNoticeMC");
  clip->mouseEnabled = false;
  clip->mouseChildren = false;
  clip->x = (game.originalScreenWidth - clip->width()) / 2;
  clip->y = TOP_Y;
  if (auto message = ArtLookup::part<px::TextField>(clip, "message_txt")) message->setText(messageFor(folder, *message));
  if (game.badgeOverlay) game.badgeOverlay->addChild(clip);
  frameId_ = clip->addEventListener(px::EventType::ENTER_FRAME, [this](px::Event&) { update(); });
}

SaveFailedNotice::~SaveFailedNotice() { destroy(); }

std::string SaveFailedNotice::messageFor(const std::string& folder, const px::TextField& into) {
  static const std::string LEAD = "Nothing is kept after you quit. The folder can't be written:\n";
  // The probe copies the field's format and width, so fitting never touches the visible text. Only
  // the folder is measured, as the lead ends in a line break.
  px::TextField probe;
  probe.setFormat(into.format());
  probe.boxWidth = into.boxWidth;
  std::string shown = folder;
  probe.setText(shown);
  // A long path loses its middle, where the folders matter least.
  const std::string ELLIPSIS = "\u2026";
  // Stops at 12 bytes even if the text is still too wide. "abcdefghijklmnop" first becomes
  // "abcdefg…jklmnop", then "abcdef…klmnop".
  while (probe.textWidth() > into.boxWidth && shown.size() > 12) {
    std::size_t cut = shown.size() / 2;
    std::size_t at = shown.find(ELLIPSIS);
    if (at == std::string::npos) {
      shown.replace(cut - 1, 2, ELLIPSIS);
    } else {
      // Widen the gap by one character on each side, keeping whole UTF-8 characters.
      std::size_t from = at, to = at + ELLIPSIS.size();
      // UTF-8 continuation bytes have the top bits 10, so each step runs on until it meets a byte
      // that starts a character.
      if (from > 0) do --from; while (from > 0 && (static_cast<unsigned char>(shown[from]) & 0xC0) == 0x80);
      if (to < shown.size()) do ++to; while (to < shown.size() && (static_cast<unsigned char>(shown[to]) & 0xC0) == 0x80);
      shown.replace(from, to - from, ELLIPSIS);
    }
    probe.setText(shown);
  }
  return LEAD + shown;
}

void SaveFailedNotice::update() {
  if (!clip) return;
  ++age_;
  // Opaque up to frame 240, then linear: at frame 255 alpha is 0.5, and at 270 it is 0 and the
  // notice ends.
  if (age_ > SHOWN_FRAMES) clip->alpha = std::max(0.0, 1.0 - double(age_ - SHOWN_FRAMES) / FADE_FRAMES);
  if (age_ >= SHOWN_FRAMES + FADE_FRAMES) destroy();
}

void SaveFailedNotice::destroy() {
  // Both update and the destructor may get here, so a second call must do nothing.
  if (!clip) return;
  // The handler captures this object, so it must be gone before the object is.
  if (frameId_) clip->removeEventListener(frameId_);
  frameId_ = 0;
  clip->removeFromParent();
  // This may run inside the clip's own frame handler: it is freed after the frame.
  if (gameObj) gameObj->runtime.releaseLater(clip);
  clip = nullptr;
}

}  // namespace ph
