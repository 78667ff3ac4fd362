// Sheets decoded ahead on worker threads: the chain that asks for them still gets each
// completion on a later turn of the loop, one at a time, in the order it asked, with the
// right picture at the library's density; a picture no worker got to yet is decoded by the
// asker, so nothing waits on a worker that has not started.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "FakeImages.h"
#include "TempDir.h"
#include "platform/ImagePrefetch.h"
#include "platform/Loader.h"
#include "platform/Runtime.h"

namespace {

// The fake format, safe on many threads, slow enough for the workers to matter.
class SlowDecoder : public px::ImageDecoder {
 public:
  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override {
    ++decodes;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    if (bytes.size() < 3) {
      error = "not an image";
      return nullptr;
    }
    return px::BitmapData::create(bytes[0], bytes[1], true, 0xFF000000u | bytes[2]);
  }
  std::atomic<int> decodes{0};
};

TEST(ImagePrefetch, AChainStillCompletesOneLoadATurnInItsOwnOrder) {
  pxtest::TempDir dir;
  std::vector<std::string> urls;
  for (int i = 0; i < 12; ++i) {
    urls.push_back("assets/sheet" + std::to_string(i) + ".png");
    pxtest::writeFakeImage(dir.path() / ("sheet" + std::to_string(i) + ".png"), 4 + i, 2, 10 + i);
  }
  SlowDecoder decoder;
  px::Services services;
  services.images = &decoder;
  services.assetsDir = dir.path();
  px::Runtime rt(services);
  rt.library().setDensity(2);
  rt.prefetchImages(urls);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the workers get ahead

  struct Done {
    int index;
    int turn;
    px::BitmapDataPtr data;
  };
  std::vector<Done> done;
  int turn = 0;
  std::shared_ptr<px::Loader> loader;
  std::function<void(int)> start = [&](int i) {
    loader = std::make_shared<px::Loader>();
    loader->addEventListener(px::EventType::COMPLETE, [&, i](px::Event&) {
      done.push_back({i, turn, loader->content()});
      if (i + 1 < int(urls.size())) {
        rt.releaseLater(loader);
        start(i + 1);
      }
    });
    loader->load(urls[std::size_t(i)]);
  };
  start(0);
  EXPECT_TRUE(done.empty()) << "never inside load()";
  for (turn = 1; turn <= 40 && done.size() < urls.size(); ++turn) rt.pump();
  ASSERT_EQ(done.size(), urls.size());
  for (std::size_t i = 0; i < done.size(); ++i) {
    EXPECT_EQ(done[i].index, int(i));
    EXPECT_EQ(done[i].turn, int(i) + 1) << "one completion a turn";
    ASSERT_TRUE(done[i].data);
    EXPECT_EQ(done[i].data->density(), 2);
    EXPECT_EQ(done[i].data->pixelWidth(), 4 + int(i));
    EXPECT_EQ(done[i].data->pixelAt(0, 0), 0xFF000000u | std::uint32_t(10 + i));
  }
  EXPECT_GT(rt.prefetch().decodedByWorkers(), 0u);
  EXPECT_EQ(decoder.decodes, int(urls.size())) << "each file decoded once";
  EXPECT_FALSE(rt.prefetch().has(urls[0])) << "taken pictures are forgotten";
}

TEST(ImagePrefetch, WhatNoWorkerStartedIsDecodedByTheAsker) {
  pxtest::TempDir dir;
  pxtest::writeFakeImage(dir.path() / "a.png", 3, 3, 7);
  SlowDecoder decoder;
  px::ImagePrefetch prefetch;
  // No worker may run: a budget of nothing holds them back.
  prefetch.start({"assets/a.png", "assets/missing.png", "https://host/x.png"}, dir.path(), {&decoder, 1, 1}, 1, 0);
  EXPECT_TRUE(prefetch.has("assets/a.png"));
  EXPECT_FALSE(prefetch.has("https://host/x.png")) << "network pictures are not the assets'";
  auto got = prefetch.take("assets/a.png");
  ASSERT_TRUE(got && got->data);
  EXPECT_EQ(got->data->width(), 3);
  auto missing = prefetch.take("assets/missing.png");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->data);
  EXPECT_NE(missing->error.find("cannot read"), std::string::npos);
  EXPECT_FALSE(prefetch.take("assets/a.png")) << "taken once";
  EXPECT_EQ(prefetch.decodedByWorkers(), 0u);
}

}  // namespace
