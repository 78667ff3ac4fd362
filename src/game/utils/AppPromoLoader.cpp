/*
 * Fetches the promotion icons, reads from the pixels of each the link it should open, and keeps
 * one button per slot. loadPromoButtonImages starts the fetches; each ends in onImageReady,
 * onImageError or onTimeout, which fill the button or fall back to built-in art and then call
 * endFetch. Each fetch carries a number that its slot remembers, and an event whose number no
 * longer matches is ignored. Buttons outlive the fetches, so showPromoButton can be called at any
 * point of a cycle, and a press goes through the helper's link check.
 */
#include "utils/AppPromoLoader.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "platform/BitmapData.h"
#include "utils/APIHelper.h"

namespace ph {

// ---- Code book and base address -------------------------------------------------------

void AppPromoLoader::fillCodeBook() {
  // Entry 0 is black, which the icons use as filler: it is in the book but writes nothing.
  static const std::string chars =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
      ":/.-_?=&%#+~@!$,;*()[]'{}|^";
  // The count is entry 0 plus the 89 characters above, and it equals the 5 * 6 * 3 colours that
  // the three lists below can form. A new character would need more colour steps as well.
  static_assert(CODE_BOOK_SIZE == 90);
  static const std::uint32_t reds[] = {32, 80, 128, 176, 224};
  static const std::uint32_t greens[] = {24, 64, 104, 144, 184, 224};
  static const std::uint32_t blues[] = {48, 128, 208};
  colorTable[0] = 0x000000;
  textTable[0] = "";
  for (int i = 1; i < CODE_BOOK_SIZE; ++i) {
    int j = i - 1;
    // j is split like a number with mixed digits, so every entry gets a colour of its own, and
    // none is black. For j = 37 the red index is 2, the green index 7 % 6 = 1 and the blue index
    // 1, giving 128, 64, 128 for the letter L.
    colorTable[i] = (reds[j % 5] << 16) | (greens[(j / 5) % 6] << 8) | blues[j / 30];
    textTable[i] = std::string(1, chars[static_cast<std::size_t>(j)]);
  }
}

std::string AppPromoLoader::encodeAddress(const std::string& text) {
  std::string count = std::to_string(text.size());
  // The text starts with the number of digits in the length, then the length: 12 characters begin
  // with "212", 7 with "17". This tells decodeAddress where the groups start.
  std::string out = std::to_string(count.size()) + count;
  char group[16];
  for (unsigned char c : text) {
    int v = static_cast<int>(c) - ADDRESS_OFFSET;
    // Only characters from ADDRESS_OFFSET up come back unchanged from decodeAddress; lower ones
    // are all stored as 0.
    if (v < 0) v = 0;
    std::snprintf(group, sizeof group, "%0*d", ADDRESS_GROUP_WIDTH, v);
    out += group;
  }
  return out;
}

std::string AppPromoLoader::decodeAddress(const std::string& digits) {
  auto digitAt = [&](std::size_t i) { return digits[i] >= '0' && digits[i] <= '9'; };
  // Malformed input of any kind gives an empty string, the same result as an encoded empty
  // address, and hasServer treats both as having no server.
  if (digits.empty() || !digitAt(0)) return "";
  std::size_t width = static_cast<std::size_t>(digits[0] - '0');
  if (width == 0 || digits.size() < 1 + width) return "";
  std::size_t count = 0;
  for (std::size_t i = 1; i <= width; ++i) {
    if (!digitAt(i)) return "";
    count = count * 10 + static_cast<std::size_t>(digits[i] - '0');
  }
  std::size_t pos = 1 + width;
  // Checked before the loop, so reading the groups cannot run past the end. Digits after the last
  // group are ignored.
  if (digits.size() < pos + count * ADDRESS_GROUP_WIDTH) return "";
  std::string out;
  for (std::size_t k = 0; k < count; ++k) {
    int v = 0;
    for (int d = 0; d < ADDRESS_GROUP_WIDTH; ++d, ++pos) {
      if (!digitAt(pos)) return "";
      v = v * 10 + (digits[pos] - '0');
    }
    int code = v + ADDRESS_OFFSET;
    if (code > 255) return "";
    out += static_cast<char>(code);
  }
  return out;
}

std::string AppPromoLoader::readURLFromImage(const px::BitmapData& icon) const {
  std::string out;
  for (int y = startReadingAtY; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      // The alpha byte is masked off because the book holds plain RGB values. The match is exact,
      // so an icon that was rescaled or saved with loss would not be readable.
      std::uint32_t rgb = icon.getPixel32(x, y) & 0xFFFFFF;
      int found = -1;
      for (int i = 0; i < CODE_BOOK_SIZE; ++i) {
        if (colorTable[static_cast<std::size_t>(i)] == rgb) {
          found = i;
          break;
        }
      }
      if (found < 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%06X", rgb);
        promoLog(std::string("Couldn't Find Color: ") + hex);
        // An unknown colour is logged and skipped, and reading goes on with the next pixel.
        continue;
      }
      if (rgb == 0) continue;
      out += textTable[static_cast<std::size_t>(found)];
    }
  }
  return out;
}

// ---- Request cycle ----------------------------------------------------------------------

AppPromoLoader::AppPromoLoader(APIHelper& apiHelper, std::string gameSKU, std::string platform)
    : apiHelper(apiHelper), gameSKU(std::move(gameSKU)), platform(std::move(platform)) {
  fillCodeBook();
  // Taken once here: a later change of the address in the settings does not reach this loader.
  serverURL = encodeAddress(apiHelper.settings.promoServerURL);
}

AppPromoLoader::~AppPromoLoader() {
  // The listeners on loaders and buttons hold this object's pointer, so they are removed before it
  // goes. A button may live on in a holder's hands, hence it is also taken off its parent.
  for (Slot& s : slots_) {
    s.fetch = 0;
    if (s.timer) s.timer->stop();
    if (s.loader) {
      s.loader->removeAllEventListeners();
      s.loader->close();
      s.loader.reset();
    }
    if (s.button) {
      if (s.pressId) s.button->removeEventListener(s.pressId);
      s.button->removeFromParent();
    }
  }
}

px::Runtime& AppPromoLoader::runtime() { return apiHelper.gameObj.runtime; }

AppPromoLoader::Slot* AppPromoLoader::slotAt(int slot) {
  // Slots are numbered from 1 and stored from 0. Any other number gives null, which the callers
  // turn into an empty result or no action.
  if (slot < 1 || slot > NUM_SLOTS) return nullptr;
  return &slots_[static_cast<std::size_t>(slot - 1)];
}

const AppPromoLoader::Slot* AppPromoLoader::slotAt(int slot) const {
  if (slot < 1 || slot > NUM_SLOTS) return nullptr;
  return &slots_[static_cast<std::size_t>(slot - 1)];
}

px::ClipPtr AppPromoLoader::button(int slot) const {
  const Slot* s = slotAt(slot);
  return s ? s->button : nullptr;
}

std::string AppPromoLoader::link(int slot) const {
  const Slot* s = slotAt(slot);
  return s ? s->link : "";
}

std::string AppPromoLoader::defaultLink(int slot) const {
  const Slot* s = slotAt(slot);
  return s ? s->defaultLink : "";
}

void AppPromoLoader::setDefaultPromoURL(int slot, const std::string& url) {
  // Has to be set before the slot's fallback is made, since makeFallback copies it once and a
  // button that exists keeps its link.
  if (Slot* s = slotAt(slot)) s->defaultLink = url;
}

std::string AppPromoLoader::requestURL(int slot) const {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  // Nothing is put between address and file name, so the address must end with its own separator.
  // The time in milliseconds makes each request differ, which keeps a cache from answering with an
  // old icon.
  return decodeAddress(serverURL) + platform + "_" + gameSKU + "_icon" + std::to_string(slot) +
         ".png?ts=" + std::to_string(ms);
}

bool AppPromoLoader::hasServer() const { return !decodeAddress(serverURL).empty(); }

void AppPromoLoader::loadPromoButtonImages() {
  // A cycle still running belongs to an older request: end it before starting anew.
  cancelFetches();
  if (!hasServer()) {
    // Nothing to ask: the fallbacks are the buttons, now, and no lookup is tried.
    for (int n = 1; n <= NUM_SLOTS; ++n) makeFallback(n);
    // Logged on the first call only, as allIconsLoaded is set just below.
    if (!allIconsLoaded) promoLog("No promotion server; the fallbacks are shown");
    allIconsLoaded = true;
    return;
  }
  // Until a full cycle has finished, the cycle is a full one; after that only slot 1 is fetched
  // again. A cancelled cycle leaves allIconsLoaded unset, so the next one is full again.
  fullCycle_ = !allIconsLoaded;
  for (int n = 1; n <= (fullCycle_ ? NUM_SLOTS : 1); ++n) fetchSlot(n);
}

void AppPromoLoader::cancelFetches() {
  fullCycle_ = false;
  loadingWhichPromo = 0;
  for (Slot& s : slots_) stopFetch(s);
}

int AppPromoLoader::fetchesInFlight() const {
  int n = 0;
  for (const Slot& s : slots_) n += s.fetch != 0;
  return n;
}

void AppPromoLoader::stopFetch(Slot& s) {
  // With the number at 0, an event of the old fetch that still arrives fails the check at the
  // start of its handler.
  s.fetch = 0;
  if (s.timer) s.timer->reset();
  dropLoader(s);
}

void AppPromoLoader::dropLoader(Slot& s) {
  if (!s.loader) return;
  // Listeners go first, so nothing that close might raise reaches this object.
  s.loader->removeAllEventListeners();
  s.loader->close();
  // The loader may be the one dispatching right now.
  runtime().releaseLater(std::move(s.loader));
  // Leaves the slot without a loader even if the call above did not take the pointer over.
  s.loader.reset();
}

void AppPromoLoader::fetchSlot(int slot) {
  Slot* s = slotAt(slot);
  if (!s) return;
  promoLog("Load Promo Image " + std::to_string(slot));
  stopFetch(*s);
  // Numbers are never shared between fetches, so the listeners below can tell their own fetch from
  // a newer one in the same slot.
  const std::uint64_t fetch = ++fetchCounter_;
  s->fetch = fetch;
  if (loadingWhichPromo == 0) loadingWhichPromo = slot;
  try {
    s->loader = std::make_shared<px::Loader>();
    s->loader->maxBytes = MAX_ICON_BYTES;
    s->loader->maxPixels = MAX_ICON_PIXELS;
    s->loader->timeoutMs = buttonTimeoutSeconds * 1000;
    s->loader->addEventListener(px::EventType::COMPLETE,
                                [this, slot, fetch](px::Event&) { onImageReady(slot, fetch); });
    s->loader->addEventListener(px::EventType::IO_ERROR, [this, slot, fetch](px::Event& e) {
      onImageError(slot, fetch, e.text);
    });
    s->loader->load(requestURL(slot));
  } catch (const std::exception& ex) {
    promoLog("Error loading Promo " + std::to_string(slot) + ": " + ex.what());
    // No timer was started for this attempt, so the slot is settled here at once.
    makeFallback(slot);
    endFetch(slot);
    return;
  }
  if (!s->timer) {
    s->timer = std::make_shared<px::Timer>(buttonTimeoutSeconds * 1000, 1);
    // The timer is made once per slot and serves later fetches too, so its listener looks up the
    // current number instead of capturing one.
    s->timer->addEventListener(px::EventType::TIMER, [this, slot](px::Event&) {
      if (const Slot* at = slotAt(slot)) onTimeout(slot, at->fetch);
    });
  } else {
    s->timer->reset();
    s->timer->delay = buttonTimeoutSeconds * 1000;
  }
  // Should the fetch already be over by now, the timer finds the number 0 when it fires, and
  // onTimeout does nothing.
  s->timer->start();
}

void AppPromoLoader::onImageReady(int slot, std::uint64_t fetch) {
  Slot* at = slotAt(slot);
  if (!at || fetch == 0 || fetch != at->fetch) return;
  Slot& s = *at;
  if (s.timer) s.timer->stop();
  // The picture is taken from the loader before endFetch drops it.
  px::BitmapDataPtr data = s.loader ? s.loader->content() : nullptr;
  if (!data || data->width() <= 0 || data->height() <= 0) {
    promoLog("Error parsing clip to extract URL for Promo " + std::to_string(slot));
    makeFallback(slot);
    endFetch(slot);
    return;
  }
  std::string newLink;
  bool readOk = true;
  try {
    // An icon without any code pixels reads as an empty link and still counts as read: its picture
    // is shown, but clickPromo ignores presses on it.
    newLink = readURLFromImage(*data);
  } catch (const std::exception& ex) {
    promoLog("Error parsing clip to extract URL for Promo " + std::to_string(slot) + ": " + ex.what());
    readOk = false;
  }
  // A refetched icon replaces picture and link together, so a button never opens a link
  // that belongs to another picture; an unreadable one changes neither.
  if (readOk || !s.button) {
    auto picture = px::make<px::Bitmap>(data, px::PixelSnapping::Auto, true);
    // One factor for both directions brings the icon to the display width and keeps its
    // proportions.
    picture->scaleX = picture->scaleY = ICON_DISPLAY_WIDTH / data->width();
    setButtonContent(slot, picture, readOk ? newLink : s.link);
  }
  endFetch(slot);
}

void AppPromoLoader::onImageError(int slot, std::uint64_t fetch, const std::string& why) {
  Slot* s = slotAt(slot);
  if (!s || fetch == 0 || fetch != s->fetch) return;
  if (s->timer) s->timer->stop();
  promoLog("Promo Image Error - " + std::to_string(slot) + ": " + why);
  makeFallback(slot);
  endFetch(slot);
}

void AppPromoLoader::onTimeout(int slot, std::uint64_t fetch) {
  Slot* s = slotAt(slot);
  // The loader has a time limit of the same length. Whichever reports first ends the fetch, and
  // the other then fails this test.
  if (!s || fetch == 0 || fetch != s->fetch) return;
  if (s->timer) s->timer->stop();
  promoLog("Button Image Tomeout - " + std::to_string(slot));
  dropLoader(*s);
  makeFallback(slot);
  endFetch(slot);
}

void AppPromoLoader::endFetch(int slot) {
  Slot* s = slotAt(slot);
  if (!s) return;
  // Cleared before the count below, so this fetch is no longer taken as running.
  s->fetch = 0;
  dropLoader(*s);
  loadingWhichPromo = 0;
  // Finds the lowest slot still loading, or 0: when slot 1 ends while slot 2 is running, the value
  // becomes 2.
  for (int n = 1; n <= NUM_SLOTS && loadingWhichPromo == 0; ++n)
    if (slotAt(n)->fetch) loadingWhichPromo = n;
  // A refetch of slot 1 alone stops here; only the last fetch of a full cycle goes on to mark the
  // icons as loaded.
  if (!fullCycle_ || fetchesInFlight() > 0) return;
  fullCycle_ = false;
  allIconsLoaded = true;
  promoLog("Promos Finished Loading");
}

// ---- Buttons ----------------------------------------------------------------------------

void AppPromoLoader::makeFallback(int slot) {
  Slot* s = slotAt(slot);
  if (!s) return;
  try {
    dropLoader(*s);
  } catch (...) {
  }
  // A failed fetch does not replace a button that is already there, be it an earlier icon or the
  // fallback.
  if (s->button) return;
  auto fallback = runtime().library().create("splash_failsafe_promo" + std::to_string(slot));
  setButtonContent(slot, fallback, s->defaultLink);
}

void AppPromoLoader::setButtonContent(int slot, const px::DisplayObjectPtr& content,
                                      const std::string& newLink) {
  // The slot number must be valid here, because the pointer is used without a test.
  Slot& s = *slotAt(slot);
  if (!s.button) {
    // The button is a frame of its own around the picture, so a holder keeps holding it
    // when a later fetch swaps the picture.
    s.button = px::make<px::Clip>();
    s.button->name = "promoButton" + std::to_string(slot);
    const char* press =
        apiHelper.gameObj.isMultiTouch ? px::EventType::TOUCH_BEGIN : px::EventType::MOUSE_DOWN;
    // Added only when the button is made, so swapping the picture does not make one press count
    // twice.
    s.pressId = s.button->addEventListener(press, [this, slot](px::Event& e) { clickPromo(slot, e); });
  }
  // The picture must be the only child, since clickPromo takes child 0 to convert the press
  // position.
  s.button->removeChildren();
  s.button->addChild(content);
  s.link = newLink;
}

void AppPromoLoader::showPromoButton(int slot, const px::ContainerPtr& holder, double x, double y,
                                     double scale) {
  Slot* s = slotAt(slot);
  if (!s) return;
  // A button asked for before its icon has come shows the fallback, which onImageReady later
  // replaces within the same clip.
  if (!s->button) makeFallback(slot);
  if (!s->button) return;
  s->button->x = x;
  s->button->y = y;
  s->button->scaleX = scale;
  s->button->scaleY = scale;
  // Not added again when the holder already has it. With no holder only position and scale change.
  if (holder && s->button->parent() != holder.get()) holder->addChild(s->button);
}

void AppPromoLoader::removePromoButtons() {
  for (int n = 1; n <= NUM_SLOTS; ++n) {
    try {
      // Only taken off the screen: the slot keeps its button, so showPromoButton can put it back.
      // Each slot has its own try, so one failure does not stop the rest.
      if (Slot* s = slotAt(n); s && s->button) s->button->removeFromParent();
    } catch (const std::exception& ex) {
      promoLog("Error removing Promo " + std::to_string(n) + ": " + ex.what());
    }
  }
}

void AppPromoLoader::clickPromo(int slot, px::Event& e) {
  const Slot* s = slotAt(slot);
  if (!s || s->link.empty()) return;
  if (apiHelper.gameObj.isDeactivated) return;
  // The press in the picture's own pixels (a fetched icon is scaled to fit the slot).
  const px::DisplayObjectPtr picture = s->button->numChildren() ? s->button->getChildAt(0) : nullptr;
  // With the picture at y 0 and a scale of 0.5, a press at 60 becomes row 120 of the picture. A
  // scale of 0 or less would break the division, so the raw position is used then.
  const double pictureY = picture && picture->scaleY > 0 ? (e.localY - picture->y) / picture->scaleY : e.localY;
  if (pictureY >= PRESS_LIMIT_Y) return;
  // Copied before the sound is played, so the link opened is the one that was pressed, whatever
  // happens to the slot meanwhile.
  std::string target = s->link;
  // A failing click sound must not keep the link from opening.
  try {
    if (apiHelper.gameObj.soundManager) apiHelper.gameObj.soundManager->playSound("buttonclick.wav");
  } catch (const std::exception& ex) {
    promoLog(std::string("Promo click sound failed: ") + ex.what());
  }
  apiHelper.showAppStoreProduct(target);
}

}  // namespace ph
