#include "game/utils/PromoTestKit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "api/utils/CoordUtility.h"
#include "managers/SoundManager.h"
#include "platform/SymbolLibrary.h"
#include "utils/APIHelper.h"
#include "utils/AppPromoLoader.h"

namespace titletest {

// ---- ScriptedFetcher --------------------------------------------------------------------

px::Fetcher::Handle ScriptedFetcher::get(const std::string& url, double, std::size_t maxBytes,
                                         std::function<void(Result)> done) {
  Request r;
  // A handle is the request's index plus one, so the first is 1 and 0 never names a request.
  // Entries must not be erased or reordered, because cancel() goes back from handle to index.
  r.handle = requests.size() + 1;
  r.url = url;
  r.maxBytes = maxBytes;
  r.done = std::move(done);
  requests.push_back(std::move(r));
  return requests.back().handle;
}

void ScriptedFetcher::cancel(Handle h) {
  // Handle 0 and unknown handles are ignored. The entry is only marked, which keeps the indexes of
  // later requests valid.
  if (h >= 1 && h <= requests.size()) requests[h - 1].cancelled = true;
}

void ScriptedFetcher::poll() {
  // The queue is emptied before any callback runs. An answer queued from inside a callback
  // therefore waits for the next poll() and does not grow the vector being walked.
  auto due = std::move(queued_);
  queued_.clear();
  for (auto& [i, result] : due) {
    Request& r = requests[i];
    // Checked at delivery, so a request cancelled after its answer was queued is dropped too.
    if (r.cancelled && !deliverCancelled) continue;
    // The callback is copied because it may call get(), and the push_back there can move the
    // requests and leave r dangling while the function is still running.
    auto done = r.done;
    if (done) done(std::move(result));
  }
}

void ScriptedFetcher::answer(std::size_t i, Result r) {
  // at() throws for a request that was never made. The mark is set on queueing, so open() stops
  // listing the request even before poll() delivers.
  requests.at(i).answered = true;
  queued_.emplace_back(i, std::move(r));
}

void ScriptedFetcher::answerImage(std::size_t i, const std::string& key) {
  Result r;
  r.ok = true;
  r.status = 200;
  std::string body = "image:" + key;
  r.body.assign(body.begin(), body.end());
  answer(i, std::move(r));
}

void ScriptedFetcher::answerError(std::size_t i, long status) {
  Result r;
  r.ok = false;
  r.status = status;
  r.error = "HTTP " + std::to_string(status);
  answer(i, std::move(r));
}

std::vector<std::size_t> ScriptedFetcher::open() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (!requests[i].answered && !requests[i].cancelled) out.push_back(i);
  }
  return out;
}

// ---- KeyedDecoder -----------------------------------------------------------------------

static std::string keyOf(const std::vector<std::uint8_t>& bytes) {
  std::string body(bytes.begin(), bytes.end());
  // rfind with position 0 tests only the start of the body. "image:red" gives "red", and a body
  // without the six-character prefix gives an empty key.
  return body.rfind("image:", 0) == 0 ? body.substr(6) : std::string();
}

px::BitmapDataPtr KeyedDecoder::decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  auto it = images.find(keyOf(bytes));
  if (it == images.end()) {
    error = "not an image";
    return nullptr;
  }
  // A clone lets the receiver change or dispose its picture while the registered one stays good
  // for the next decode.
  return it->second->clone();
}

bool KeyedDecoder::peekSize(const std::vector<std::uint8_t>& bytes, int& w, int& h) {
  auto it = images.find(keyOf(bytes));
  // On a miss w and h are left as the caller had them.
  if (it == images.end()) return false;
  w = it->second->width();
  h = it->second->height();
  return true;
}

// ---- Icons ------------------------------------------------------------------------------

px::BitmapDataPtr codedIcon(const ph::AppPromoLoader& book, const std::string& link, int width,
                            int height, int startY, std::uint32_t fill) {
  auto icon = px::BitmapData::create(width, height, true, fill);
  // Rows from startY down start out black. With the default size that is 16 rows of 114 pixels,
  // room for 1824 characters.
  icon->fillRect({0, double(startY), double(width), double(height - startY)}, 0xFF000000);
  std::size_t at = 0;
  for (char c : link) {
    std::uint32_t colour = 0;
    for (int i = 0; i < ph::AppPromoLoader::CODE_BOOK_SIZE; ++i) {
      // A character that is not in the code book keeps colour 0 and so looks the same as the black
      // padding.
      if (book.textTable[static_cast<std::size_t>(i)] == std::string(1, c)) colour = book.colorTable[static_cast<std::size_t>(i)];
    }
    // Characters run left to right and wrap at the icon's width. At width 114 and startY 144,
    // index 113 lands on (113, 144) and index 114 on (0, 145).
    int x = static_cast<int>(at % static_cast<std::size_t>(width));
    int y = startY + static_cast<int>(at / static_cast<std::size_t>(width));
    icon->setPixel32(x, y, 0xFF000000 | colour);
    ++at;
  }
  return icon;
}

// ---- Art --------------------------------------------------------------------------------

namespace {

px::PlacementDef shape(const std::string& name, double x, double y, double w, double h,
                       std::uint32_t argb = 0xFF808080) {
  px::PlacementDef p;
  p.kind = px::PlacementDef::Kind::Shape;
  p.name = name;
  p.keys = {px::PlacementKey{}};
  p.keys[0].x = x;
  p.keys[0].y = y;
  p.fills = {{px::Rect{0, 0, w, h}, argb}};
  return p;
}

px::PlacementDef symbol(const std::string& name, const std::string& sym, double x, double y,
                        int lastFrame = 1) {
  px::PlacementDef p;
  p.kind = px::PlacementDef::Kind::Symbol;
  p.name = name;
  p.symbol = sym;
  p.lastFrame = lastFrame;
  p.keys = {px::PlacementKey{}};
  p.keys[0].x = x;
  p.keys[0].y = y;
  return p;
}

px::PlacementDef text(const std::string& name, double x, double y) {
  px::PlacementDef p;
  p.kind = px::PlacementDef::Kind::Text;
  p.name = name;
  p.keys = {px::PlacementKey{}};
  p.keys[0].x = x;
  p.keys[0].y = y;
  return p;
}

px::SymbolDef def(const std::string& name, std::vector<px::PlacementDef> children, int frames = 1) {
  px::SymbolDef d;
  d.name = name;
  d.totalFrames = frames;
  for (auto& c : children) {
    // A child that would end early is stretched to the clip's last frame, so the settings panel's
    // content, made with lastFrame 1, lasts through all 7 frames.
    if (c.lastFrame < frames) c.lastFrame = frames;
  }
  d.placements = std::move(children);
  return d;
}

}  // namespace

void addTitleArt(px::SymbolLibrary& library) {
  library.addSymbol(def("t_holder", {}));
  library.addSymbol(def("t_promoSlot", {symbol("holder", "t_holder", 0, 0)}));
  library.addSymbol(def("t_promoLabel", {text("label_txt", 0, 0)}));
  library.addSymbol(def("t_moreGames", {shape("close_btn", 440, 10, 30, 30)}));
  library.addSymbol(def("t_settingsInside",
                        {shape("panel", 100, 40, 280, 240, 0xFFF0E0C0), shape("back_btn", 340, 50, 30, 30),
                         shape("cheat1", 100, 40, 30, 30, 0x00000000), shape("cheat2", 350, 240, 30, 30, 0x00000000),
                         shape("cheat3", 100, 240, 30, 30, 0x00000000), shape("cheat4", 350, 100, 30, 30, 0x00000000),
                         shape("mute_btn", 200, 120, 40, 40), shape("unmute_btn", 250, 120, 40, 40),
                         text("version_txt", 180, 250)}));
  // The panel's content waits out of sight except while shown.
  px::PlacementDef inside = symbol("inside", "t_settingsInside", 0, -400);
  // The first key keeps the y of -400, which puts the panel art (y 40 to 280) at -360 to -120,
  // above the window. The key on frame 2 takes the default position, and the one on frame 5 moves
  // it out again.
  inside.keys.resize(3);
  inside.keys[1].frame = 2;
  inside.keys[2].frame = 5;
  inside.keys[2].y = -400;
  px::SymbolDef settings = def("t_settings", {inside}, 7);
  settings.autoplay = false;
  settings.labels = {{"closed", 1}, {"show", 2}, {"open", 4}, {"hide", 5}};
  // Each stop ends one movement: playing from "show" (2) halts on 4, and from "hide" (5) on 7.
  settings.stops = {1, 4, 7};
  library.addSymbol(settings);
  px::SymbolDef title = def("splashScreenMC", {
      shape("backdrop", 0, 0, 480, 320, 0xFF4080C0),
      shape("copyright", 0, 300, 100, 20),
      shape("play_btn", 190, 180, 100, 50),
      shape("settings_btn", 0, 260, 40, 40),
      shape("moregames_btn", 0, 260, 60, 40),
      symbol("promo1", "t_promoSlot", 0, 230),
      symbol("promo2", "t_promoSlot", 204, 230),
      symbol("promo3", "t_promoSlot", 0, 230),
      symbol("promolabel", "t_promoLabel", 180, 215),
      symbol("settings", "t_settings", 0, 0),
      symbol("moregamesMC", "t_moreGames", 0, 0),
  });
  library.addSymbol(title);
  for (int n = 1; n <= 3; ++n) {
    library.addSymbol(def("splash_failsafe_promo" + std::to_string(n), {shape("art", 0, 0, 72, 120, 0xFF60C060)}));
  }
}

// ---- World ------------------------------------------------------------------------------

World::World(px::Fetcher* fetcher, px::ImageDecoder* decoder)
    : GameWorld([&] {
        ph::test::WorldOptions o;
        o.width = 480;
        o.height = 320;
        o.loadLibrary = false;
        o.art = [](px::Runtime& r) { addTitleArt(r.library()); };
        // keyed and scripted live in WorldStandIns, the first base, so they exist before GameWorld
        // receives their addresses and outlive it on destruction.
        o.decoder = decoder ? decoder : &keyed;
        o.fetcher = fetcher ? fetcher : &scripted;
        return o;
      }()),
      clock(GameWorld::clock()),
      sound(GameWorld::sound()),
      urls(headless.urls()),
      runtime(&GameWorld::runtime()) {
  // A server is configured in this world (none is shipped), so the cycle asks it.
  game->apiHelper->settings.promoServerURL = "https://promo.test/icons/";
  // The loader holds its address encoded, so the plain text from the settings goes through
  // encodeAddress() first.
  loader().serverURL = ph::AppPromoLoader::encodeAddress(game->apiHelper->settings.promoServerURL);
  loader().promoLog = [this](const std::string& m) { promoLog.push_back(m); };
}

World::~World() = default;

ph::AppPromoLoader& World::loader() { return *game->apiHelper->promoLoader; }

void World::frame() {
  runtime->pump();
  runtime->tick();
}

void World::advance(double ms) {
  // The clock moves first, so the frame sees the new time. Only one frame runs however large ms
  // is; work spread over several frames needs several calls.
  clock.advance(ms);
  frame();
}

void World::pressObject(const px::DisplayObjectPtr& obj) {
  // A failed ASSERT returns from this function only, before obj is dereferenced; the calling test
  // goes on.
  ASSERT_NE(obj, nullptr);
  // Bounds are taken in stage coordinates, as pointerDown() expects. With unscaled layers,
  // play_btn at (190, 180) sized 100 x 50 is pressed at (240, 205).
  px::Rect b = obj->getBounds(&runtime->stage());
  runtime->stage().pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
  runtime->stage().pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
}

void World::pressAt(px::Point p) {
  runtime->stage().pointerDown(0, p.x, p.y);
  runtime->stage().pointerUp(0, p.x, p.y);
}

void World::press(double x, double y) {
  px::Point p = game->gameStage->localToGlobal({x, y});
  runtime->stage().pointerDown(0, p.x, p.y);
  runtime->stage().pointerUp(0, p.x, p.y);
}

}  // namespace titletest
