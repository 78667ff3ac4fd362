// The promotion loader against a real HTTP client and a server on loopback: coded icons,
// an error, a server that never answers, a broken image and an oversized one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Loader.h"
#include "platform/sdl/CurlFetcher.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "utils/APIHelper.h"
#include "utils/AppPromoLoader.h"
#include "LoopbackHttpServer.h"
#include "game/utils/PromoTestKit.h"

namespace {

using ph::AppPromoLoader;
using testsupport::LoopbackHttpServer;

const std::string LINK_A = "https://play.google.com/store/apps/details?id=com.corvane.alpha";
const std::string LINK_B = "https://www.corvane.example/games/beta";

// writePng works on a path, so the image takes a detour through a temporary file. The process id
// in the name keeps test processes running side by side from overwriting each other's file.
std::vector<std::uint8_t> pngBytes(const px::BitmapData& image) {
  auto path = std::filesystem::temp_directory_path() /
              ("pattyhaus-promo-icon-" + std::to_string(::getpid()) + ".png");
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(px::writePng(image, path.string()));
  EXPECT_TRUE(px::readFileBytes(path.string(), bytes));
  std::filesystem::remove(path);
  return bytes;
}

// The order of the members matters: `world` is given pointers to `curl` and `decoder`, so they are
// declared before it and, as destruction runs backwards, outlive it.
class PromoOverHttp : public ::testing::Test {
 protected:
  LoopbackHttpServer server;
  px::sdl::CurlFetcher curl;
  px::sdl::SdlImageDecoder decoder;
  titletest::World world{&curl, &decoder};
  AppPromoLoader& loader = world.loader();

  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
    // server.
    ASSERT_TRUE(server.running());
    loader.serverURL = AppPromoLoader::encodeAddress(server.baseURL());
    for (int n = 1; n <= 3; ++n) loader.setDefaultPromoURL(n, "https://play.google.com/d" + std::to_string(n));
  }
  // The slash in front belongs to the path as the server sees it; in the full address it is the
  // one that ends baseURL. The ts query plays no part, since the server ignores it.
  static std::string iconPath(int n) { return "/android_pattyhausapp_icon" + std::to_string(n) + ".png"; }
  void serveIcon(int n, const std::string& link) {
    LoopbackHttpServer::Answer a;
    a.body = pngBytes(*titletest::codedIcon(loader, link));
    server.serve(iconPath(n), a);
  }
  // Runs frames on the fake clock's spot until `done` holds (or a few seconds of real time).
  bool runUntil(const std::function<bool()>& done) {
    // The limit uses real time, while the loader's clock stands still during these frames. A slot
    // can therefore not time out while a test waits here; only world.advance brings that about.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      world.frame();
      // Gives the server thread and the transfers real time to make progress between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // "none" also covers a button whose child count is not one, so a picture stacked on a fallback
  // would not pass as "icon".
  std::string shown(int n) {
    auto b = loader.button(n);
    if (!b || b->numChildren() != 1) return "none";
    if (std::dynamic_pointer_cast<px::Bitmap>(b->getChildAt(0))) return "icon";
    return "fallback";
  }
};

TEST_F(PromoOverHttp, IconsErrorsAndSilenceEndInButtonsWithoutWaiting) {
  serveIcon(1, LINK_A);
  LoopbackHttpServer::Answer error;
  error.status = 500;
  server.serve(iconPath(2), error);
  LoopbackHttpServer::Answer silent;
  silent.hang = true;
  server.serve(iconPath(3), silent);

  auto started = std::chrono::steady_clock::now();
  loader.loadPromoButtonImages();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500))
      << "starting a fetch never waits for the network";
  // The three are asked at once: the silent one does not hold up the others.
  ASSERT_TRUE(runUntil([&] { return server.hits(iconPath(3)) == 1 && loader.fetchesInFlight() == 1; }));
  // By now slot 3's request has reached the server and is the only one in flight, so the time-out
  // below cuts off a transfer that has really begun.
  EXPECT_EQ(loader.loadingWhichPromo, 3);
  EXPECT_EQ(shown(1), "icon");
  EXPECT_EQ(loader.link(1), LINK_A);
  EXPECT_EQ(shown(2), "fallback");
  EXPECT_EQ(loader.link(2), "https://play.google.com/d2");
  EXPECT_FALSE(loader.areAllIconsAvailable());

  // Moves just the loader's clock, so the ten seconds pass without real waiting.
  world.advance(loader.buttonTimeoutSeconds * 1000);
  world.frame();
  EXPECT_TRUE(loader.areAllIconsAvailable());
  EXPECT_EQ(shown(3), "fallback");
  EXPECT_EQ(curl.active(), 0u) << "the silent transfer was cancelled";
}

TEST_F(PromoOverHttp, RefetchesKeepOrReplacePictureAndLinkTogether) {
  for (int n = 1; n <= 3; ++n) serveIcon(n, LINK_A);
  loader.loadPromoButtonImages();
  ASSERT_TRUE(runUntil([&] { return loader.areAllIconsAvailable(); }));
  auto picture = [&] { return std::dynamic_pointer_cast<px::Bitmap>(loader.button(1)->getChildAt(0)); };
  // Every case below is compared with this first picture, not with that of the case before. A case
  // added after the last one would thus have to expect a new picture even if its own fetch failed.
  auto first = picture();

  struct Case {
    const char* name;
    std::function<LoopbackHttpServer::Answer()> answer;
    std::string link;  // slot 1's link afterwards
    bool newPicture;
  };
  // The cases run in order on one loader and build on each other: two failures must leave LINK_A
  // and its picture in place before the last case replaces both.
  const std::vector<Case> cases = {
      {"a broken image",
       [] {
         LoopbackHttpServer::Answer a;
         // The eight signature bytes are a correct PNG start, so the image fails in what follows
         // them.
         a.body = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
         return a;
       },
       LINK_A, false},
      {"an image too large to decode",
       [&] {
         LoopbackHttpServer::Answer a;
         a.body = pngBytes(*titletest::codedIcon(loader, LINK_B, 300, 300));
         return a;
       },
       LINK_A, false},
      {"an icon with a new link", [&] {
         LoopbackHttpServer::Answer a;
         a.body = pngBytes(*titletest::codedIcon(loader, LINK_B));
         return a;
       },
       LINK_B, true},
  };
  int hits = server.hits(iconPath(1));
  for (const Case& c : cases) {
    server.serve(iconPath(1), c.answer());
    loader.loadPromoButtonImages();
    ++hits;
    // Both conditions are needed: the hit count rises when the request arrives, which can be
    // before the loader has taken in the answer.
    ASSERT_TRUE(runUntil([&] { return server.hits(iconPath(1)) == hits && loader.loadingWhichPromo == 0; })) << c.name;
    EXPECT_EQ(loader.link(1), c.link) << c.name;
    EXPECT_EQ(picture() != first, c.newPicture) << c.name;
    EXPECT_EQ(server.hits(iconPath(2)), 1) << "only slot 1 is fetched again";
  }
}

TEST_F(PromoOverHttp, AnUnreachableServerGivesFallbacks) {
  // A port nobody listens on: take one and let it go.
  int port = 0;
  {
    // The server lives only in this block. Its port number was in use a moment ago, and after the
    // block a connection to it should be refused.
    LoopbackHttpServer gone;
    port = gone.port();
  }
  loader.serverURL = AppPromoLoader::encodeAddress("http://127.0.0.1:" + std::to_string(port) + "/");
  loader.loadPromoButtonImages();
  // The loader's clock does not move here, so the fallbacks must come from the failed connections
  // and not from the time-out.
  ASSERT_TRUE(runUntil([&] { return loader.areAllIconsAvailable(); }));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(shown(n), "fallback") << n;
}

}  // namespace
