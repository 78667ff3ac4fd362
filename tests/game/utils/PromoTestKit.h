// Shared pieces of the title-screen and promotion tests: a headless world with the root
// object, a fetcher the test answers by hand, a decoder for its made-up bodies, icons with
// coded rows, and the few art symbols the title screen drives.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/GameModule.h"
#include "platform/BitmapData.h"
#include "platform/Loader.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"

namespace ph {
class AppPromoLoader;
}

namespace titletest {

// Holds every request until the test answers it; answers arrive on the next poll.
class ScriptedFetcher : public px::Fetcher {
 public:
  struct Request {
    Handle handle = 0;
    std::string url;
    std::size_t maxBytes = 0;
    std::function<void(Result)> done;
    bool cancelled = false;
    bool answered = false;
  };
  Handle get(const std::string& url, double timeoutMs, std::size_t maxBytes,
             std::function<void(Result)> done) override;
  void cancel(Handle h) override;
  void poll() override;

  // Queues the answer of request i.
  void answer(std::size_t i, Result r);
  void answerImage(std::size_t i, const std::string& key);
  void answerError(std::size_t i, long status = 404);
  // Requests neither answered nor cancelled.
  std::vector<std::size_t> open() const;

  std::vector<Request> requests;
  // Also deliver answers to cancelled requests, as a careless transport might.
  bool deliverCancelled = false;

 private:
  std::vector<std::pair<std::size_t, Result>> queued_;
};

// Decodes bodies "image:<key>" into pictures registered under that key.
class KeyedDecoder : public px::ImageDecoder {
 public:
  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override;
  bool peekSize(const std::vector<std::uint8_t>& bytes, int& w, int& h) override;
  std::map<std::string, px::BitmapDataPtr> images;
};

// An icon of the given size whose rows from startY carry `link` in the loader's code book,
// with the rest of the coded rows black.
px::BitmapDataPtr codedIcon(const ph::AppPromoLoader& book, const std::string& link, int width = 114,
                            int height = 160, int startY = 144, std::uint32_t fill = 0xFFE0A030);

// Registers the title screen's art and the fallback clips in the runtime's library.
void addTitleArt(px::SymbolLibrary& library);

// The stand-ins a World answers with; made before the world that uses them.
struct WorldStandIns {
  ScriptedFetcher scripted;
  KeyedDecoder keyed;
};

// The game's test world on a 480 x 320 window (the layers unscaled) with the title screen's
// test art instead of the generated library, a fetcher the test answers and a decoder of
// made-up bodies unless others are given.
struct World : WorldStandIns, ph::test::GameWorld {
  explicit World(px::Fetcher* fetcher = nullptr, px::ImageDecoder* decoder = nullptr);
  ~World();
  px::FakeClock& clock;
  px::NullSoundSystem& sound;
  px::RecordingUrlOpener& urls;
  px::Runtime* runtime;
  std::vector<std::string> promoLog;

  ph::AppPromoLoader& loader();
  // One frame (posted completions first, then timers, clips and frame handlers).
  void frame();
  void advance(double ms);
  // A press at a logical point (the layers are unscaled in these tests).
  void press(double x, double y);
  void pressAt(px::Point stagePoint);
  // A press at the centre of an object's bounds.
  void pressObject(const px::DisplayObjectPtr& obj);
  std::vector<std::string> soundsPlayed() const { return sound.history; }
};

}  // namespace titletest
