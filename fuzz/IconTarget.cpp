// A promotion icon as the title screen meets it: fetched (a stand-in server answers every
// request with the input), checked and decoded by the loader with the real decoder, its link
// read from its coded rows, its button pressed, the link offered to the allow-list.
//
// Each input runs twice: once as the body the server sends, and once as the characters of
// a well-made PNG's coded rows (each byte one entry of the code book), so that the link
// reading and the allow-list see every kind of link and not only what survives libpng.
//
// Rules: nothing throws or hangs; all three slots end with a button; no link leaves the game
// unless it is plainly an https link to an allowed host.
#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Main.h"
#include "core/GameModule.h"
#include "platform/BitmapData.h"
#include "platform/Loader.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "utils/APIHelper.h"
#include "utils/AppPromoLoader.h"

namespace phfuzz {

namespace {

namespace fs = std::filesystem;

// Answers every request with the same body on the next poll, as a server on the far side of
// the network would (a body over the request's limit fails, as the real fetcher's does).
class ServingFetcher : public px::Fetcher {
 public:
  explicit ServingFetcher(std::vector<std::uint8_t> body) : body_(std::move(body)) {}
  Handle get(const std::string&, double, std::size_t maxBytes, std::function<void(Result)> done) override {
    waiting_.push_back({++last_, maxBytes, std::move(done)});
    return last_;
  }
  void cancel(Handle h) override {
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [h](const Waiting& w) { return w.handle == h; }),
                   waiting_.end());
  }
  void poll() override {
    std::vector<Waiting> due;
    due.swap(waiting_);
    for (Waiting& w : due) {
      Result r;
      if (body_.size() > w.maxBytes) {
        r.error = "body too large";
      } else {
        r.ok = true;
        r.status = 200;
        r.body = body_;
      }
      w.done(std::move(r));
    }
  }

 private:
  struct Waiting {
    Handle handle;
    std::size_t maxBytes;
    std::function<void(Result)> done;
  };
  std::vector<std::uint8_t> body_;
  std::vector<Waiting> waiting_;
  Handle last_ = 0;
};

// The allow-list's rule written out plainly: "https://", a host of letters, digits, dots and
// dashes equal to an allowed one (any case, ":443" allowed), then a path of printable
// characters without quotes, angle brackets, backslashes or braces.
bool plainlyAllowed(const std::string& link, const std::vector<std::string>& hosts) {
  std::string lower = link;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower.rfind("https://", 0) != 0) return false;
  for (unsigned char c : link)
    if (c <= ' ' || c >= 0x7F || std::string("\\\"'<>`^{}|").find(char(c)) != std::string::npos) return false;
  const std::size_t end = lower.find_first_of("/?#", 8);
  std::string host = lower.substr(8, end == std::string::npos ? std::string::npos : end - 8);
  if (host.size() > 4 && host.compare(host.size() - 4, 4, ":443") == 0) host.resize(host.size() - 4);
  if (host.empty() || !std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
      }))
    return false;
  return std::any_of(hosts.begin(), hosts.end(), [&](std::string allowed) {
    std::transform(allowed.begin(), allowed.end(), allowed.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return allowed == host;
  });
}

px::sdl::SdlImageDecoder& decoder() {
  static px::sdl::SdlImageDecoder d;
  return d;
}

void runIcon(std::vector<std::uint8_t> body) {
  px::FakeClock clock;
  px::NullSoundSystem sound(&clock);
  px::RecordingUrlOpener urls;
  ServingFetcher fetcher(std::move(body));
  px::RecordStore store(scratchFolder("icon") / "records");
  px::Services services;
  services.clock = &clock;
  services.sound = &sound;
  services.records = &store;
  services.images = &decoder();
  services.fetcher = &fetcher;
  services.urls = &urls;
  px::Runtime runtime(services);
  {
    ph::Main game(runtime);
    ph::APIHelper& api = *game.gameModule->apiHelper;
    ph::AppPromoLoader& promo = *api.promoLoader;
    promo.loadPromoButtonImages();
    // Three fetches, each answered on the next turn; the time-out is the last resort.
    for (int turn = 0; turn < 30 && !promo.areAllIconsAvailable(); ++turn) {
      clock.advance(500);
      runtime.pump();
    }
    FUZZ_CHECK(promo.areAllIconsAvailable());
    auto holder = px::make<px::Container>();
    runtime.stage().addChild(holder);
    for (int slot = 1; slot <= ph::AppPromoLoader::NUM_SLOTS; ++slot) {
      promo.showPromoButton(slot, holder, 0, 0);
      FUZZ_CHECK(promo.button(slot) != nullptr);
    }
    px::Event press(px::EventType::MOUSE_DOWN);
    press.localX = press.localY = 1;
    promo.clickPromoOne(press);
    promo.clickPromoTwo(press);
    promo.clickPromoThree(press);
    for (const std::string& opened : urls.opened) FUZZ_CHECK(plainlyAllowed(opened, api.settings.allowedLinkHosts));
    promo.removePromoButtons();
    holder->removeFromParent();
  }
  runtime.pump();
}

// A 114 x 160 icon whose coded rows (from y = 144) spell the input in the code book.
std::vector<std::uint8_t> codedIcon(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, ph::AppPromoLoader::CODE_BOOK_SIZE> book = [] {
    // The code book is the loader's own; one made without a game around it reads the same.
    px::FakeClock clock;
    px::Services services;
    services.clock = &clock;
    px::Runtime runtime(services);
    ph::Main game(runtime);
    return game.gameModule->apiHelper->promoLoader->colorTable;
  }();
  const int width = 114, height = 160, startY = 144;
  auto icon = px::BitmapData::create(width, height, true, 0xFFE0A030);
  const std::size_t cells = std::size_t(width) * (height - startY);
  for (std::size_t i = 0; i < cells; ++i) {
    const std::uint32_t colour = i < size ? book[data[i] % book.size()] : 0;
    icon->setPixel32(int(i % width), startY + int(i / width), 0xFF000000u | colour);
  }
  const fs::path file = scratchFolder("icon") / "coded.png";
  std::vector<std::uint8_t> bytes;
  if (px::writePng(*icon, file.string())) px::readFileBytes(file.string(), bytes);
  return bytes;
}

}  // namespace

int icon(const std::uint8_t* data, std::size_t size) {
  QuietLog quiet;
  runIcon(std::vector<std::uint8_t>(data, data + size));
  runIcon(codedIcon(data, size));
  return 0;
}

}  // namespace phfuzz
