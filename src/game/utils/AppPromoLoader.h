// The title screen's three promotion buttons: one icon per slot fetched from the promotion
// server, the three at once, each within a time-out of its own; the button's link is read
// from coloured pixels in the icon's lower rows. A slot whose icon fails, times out or is
// refused gets its fallback clip from the art library and its default store link. With no
// promotion server configured nothing is requested and the fallbacks are there at once.
//
// Sections: code book and base address (static helpers), the request cycle, buttons.
//
// Every fetch is tagged per slot; an event of a fetch that is no longer its slot's current
// one (a time-out cancelled it, or a newer request cycle replaced it) is dropped, so a late
// answer can never land on another slot or another cycle.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/Events.h"
#include "platform/Loader.h"
#include "platform/Runtime.h"

namespace ph {

class APIHelper;

class AppPromoLoader {
 public:
  static constexpr int NUM_SLOTS = 3;
  static constexpr int CODE_BOOK_SIZE = 90;
  // Limits on a downloaded icon, checked before it is decoded.
  static constexpr std::size_t MAX_ICON_BYTES = 256 * 1024;
  static constexpr int MAX_ICON_PIXELS = 256 * 256;
  // Only the picture above this y (in the picture's own pixels) takes presses; the coded
  // rows sit below it.
  static constexpr double PRESS_LIMIT_Y = 108;
  // A fetched icon is shown this wide, the width of the fallback pictures, whatever size the
  // server sends.
  static constexpr double ICON_DISPLAY_WIDTH = 64;

  AppPromoLoader(APIHelper& apiHelper, std::string gameSKU, std::string platform);
  ~AppPromoLoader();
  AppPromoLoader(const AppPromoLoader&) = delete;
  AppPromoLoader& operator=(const AppPromoLoader&) = delete;

  APIHelper& apiHelper;
  std::string gameSKU;
  std::string platform;
  int loadingWhichPromo = 0;  // the first slot still being fetched, 0 when none
  bool allIconsLoaded = false;
  double buttonTimeoutSeconds = 10;
  int startReadingAtY = 144;
  // The promotion server's base address in its stored digit form (see encodeAddress).
  std::string serverURL;
  std::array<std::uint32_t, CODE_BOOK_SIZE> colorTable{};
  std::array<std::string, CODE_BOOK_SIZE> textTable{};
  // The loader's progress log; it discards by default.
  std::function<void(const std::string&)> promoLog = [](const std::string&) {};

  void setDefaultPromoURL(int slot, const std::string& link);
  // The first request fetches the three slots at once; once every slot has had its button,
  // a request fetches slot 1 alone again.
  void loadPromoButtonImages();
  // Whether a promotion server is configured (its base address is not empty).
  bool hasServer() const;
  bool areAllIconsAvailable() const { return allIconsLoaded; }
  void showPromoButton(int slot, const px::ContainerPtr& holder, double x, double y, double scale = 1);
  void removePromoButtons();
  // Stops the running fetches and their time-outs; nothing of them arrives afterwards.
  void cancelFetches();
  // Slots whose fetch is still running.
  int fetchesInFlight() const;

  void clickPromoOne(px::Event& e) { clickPromo(1, e); }
  void clickPromoTwo(px::Event& e) { clickPromo(2, e); }
  void clickPromoThree(px::Event& e) { clickPromo(3, e); }

  // The slot's button (nullptr until made) and its current link.
  px::ClipPtr button(int slot) const;
  std::string link(int slot) const;
  std::string defaultLink(int slot) const;
  // The request address for a slot (the time stamp comes from the system clock).
  std::string requestURL(int slot) const;

  // The link carried by an icon's coded rows.
  std::string readURLFromImage(const px::BitmapData& icon) const;

  // Base address records: one digit giving the width of the count, the count, then one
  // fixed-width group a character. Only the first record counts.
  static std::string encodeAddress(const std::string& text);
  static std::string decodeAddress(const std::string& digits);
  static constexpr int ADDRESS_GROUP_WIDTH = 3;
  static constexpr int ADDRESS_OFFSET = 17;

 private:
  struct Slot {
    std::shared_ptr<px::Loader> loader;
    std::shared_ptr<px::Timer> timer;  // the fetch's own time-out
    std::uint64_t fetch = 0;           // tag of the fetch whose events count; 0: none
    px::ClipPtr button;
    std::string link;
    std::string defaultLink;
    px::ListenerId pressId = 0;
  };
  Slot* slotAt(int slot);
  const Slot* slotAt(int slot) const;
  void fillCodeBook();
  void fetchSlot(int slot);
  void onImageReady(int slot, std::uint64_t fetch);
  void onImageError(int slot, std::uint64_t fetch, const std::string& why);
  void onTimeout(int slot, std::uint64_t fetch);
  void endFetch(int slot);
  void stopFetch(Slot& s);
  void makeFallback(int slot);
  void dropLoader(Slot& s);
  void setButtonContent(int slot, const px::DisplayObjectPtr& content, const std::string& newLink);
  void clickPromo(int slot, px::Event& e);
  px::Runtime& runtime();

  std::array<Slot, NUM_SLOTS> slots_;
  std::uint64_t fetchCounter_ = 0;
  bool fullCycle_ = false;  // the running request covers all three slots
};

}  // namespace ph
