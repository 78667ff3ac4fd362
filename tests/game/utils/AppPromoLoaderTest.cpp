/*
 * Checks how promotion icons are fetched, read and shown as buttons that open a link, using
 * scripted requests and a clock that the tests move themselves. A typical test starts a cycle with
 * loadPromoButtonImages, answers or ignores the requests in the fetcher, runs a frame so that the
 * loader takes the answers in, and then compares button(n) with link(n). Requests are named by
 * their index in fetcher.requests, which stays usable after a request is answered or cancelled.
 * Two tables of cases run the cycle and the presses through their edge cases; the pixel code and
 * the stored address are tested on their own, without any fetch.
 */
#include "utils/AppPromoLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "utils/APIHelper.h"
#include "game/utils/PromoTestKit.h"

namespace {

using titletest::World;
using ph::AppPromoLoader;

const std::string LINK_A = "https://play.google.com/store/apps/details?id=com.corvane.alpha";
const std::string LINK_B = "https://play.google.com/store/apps/details?id=com.corvane.beta";
const std::string LINK_C = "https://www.corvane.example/games/gamma";
// Slots are numbered from 1 and this array from 0, so slot n has DEFAULTS[n - 1].
const std::string DEFAULTS[3] = {"https://play.google.com/d1", "https://play.google.com/d2",
                                 "https://play.google.com/d3"};

// True only when the button holds a single bitmap equal to `expected` in size and in every pixel,
// alpha included. The single-child test also catches a fallback left lying under a new picture.
// `expected` must not be null once the button has a bitmap, because it is dereferenced without a
// check.
bool showsPicture(const px::ClipPtr& button, const px::BitmapDataPtr& expected) {
  if (!button || button->numChildren() != 1) return false;
  auto bitmap = std::dynamic_pointer_cast<px::Bitmap>(button->getChildAt(0));
  if (!bitmap || !bitmap->bitmapData) return false;
  const auto& got = *bitmap->bitmapData;
  if (got.width() != expected->width() || got.height() != expected->height()) return false;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.getPixel32(x, y) != expected->getPixel32(x, y)) return false;
  return true;
}

// Gives the symbol name of the fallback clip inside a button. An empty string has several
// meanings: no button, a child count other than one, or a child that is not a Clip. Tests
// therefore compare with a full name and not with "".
std::string shownSymbol(const px::ClipPtr& button) {
  if (!button || button->numChildren() != 1) return "";
  auto inner = std::dynamic_pointer_cast<px::Clip>(button->getChildAt(0));
  return inner ? inner->symbolName() : "";
}

class PromoCycle : public ::testing::Test {
 protected:
  // `world` has to stay the first member: the two references below are bound to parts of it, and
  // members are initialised in the order of their declaration.
  World world;
  AppPromoLoader& loader = world.loader();
  titletest::ScriptedFetcher& fetcher = world.scripted;

  void SetUp() override {
    // serverURL holds the digit form of an address, not plain text, so a test that changes it must
    // go through encodeAddress.
    loader.serverURL = AppPromoLoader::encodeAddress("https://promo.test/icons/");
    for (int n = 1; n <= 3; ++n) loader.setDefaultPromoURL(n, DEFAULTS[n - 1]);
  }
  // Registers an icon carrying `link` and returns its key.
  std::string icon(const std::string& key, const std::string& link, int height = 160, int width = 114) {
    // The image stays in the map under its key, so a test can answer a request with the key and
    // later compare the button with the same image.
    world.keyed.images[key] = titletest::codedIcon(loader, link, width, height);
    return key;
  }
  // The one request in flight; fails the test when there is not exactly one.
  std::size_t onlyOpen() {
    auto open = fetcher.open();
    EXPECT_EQ(open.size(), 1u) << "requests in flight";
    // EXPECT_EQ does not stop the test, so an index is still returned after a failure; with
    // several requests open it is the first one.
    return open.empty() ? 0 : open.front();
  }
  // The request in flight for a slot; fails the test when there is none.
  std::size_t openFor(int slot) {
    // The number is matched together with "_icon" and ".png", so digits in the ts query cannot be
    // taken for the slot. Because just the open requests are searched, an older cancelled request
    // for the same slot is not returned.
    const std::string file = "_icon" + std::to_string(slot) + ".png";
    for (std::size_t r : fetcher.open())
      if (fetcher.requests[r].url.find(file) != std::string::npos) return r;
    ADD_FAILURE() << "no request in flight for slot " << slot;
    return 0;
  }
};

// ---- Reading links from pixels ----------------------------------------------------------

TEST(PromoPixelCode, ReadsTheLinkFromTheCodedRowsOnly) {
  World world;
  AppPromoLoader& book = world.loader();
  // Looks the code book up backwards: textTable and colorTable run in parallel, so the index of a
  // character is also the index of its colour.
  auto colourOf = [&](char c) {
    for (int i = 0; i < AppPromoLoader::CODE_BOOK_SIZE; ++i)
      if (book.textTable[static_cast<std::size_t>(i)] == std::string(1, c)) return book.colorTable[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no colour for " << c;
    return 0u;
  };
  struct Case {
    const char* name;
    // A function and not a finished image, so each image is built when its case runs.
    std::function<px::BitmapDataPtr()> make;
    std::string expected;
  };
  // Coded rows start at row 144, counted from 0. An image of exactly 144 rows ends at row 143 and
  // has none. In the 7 by 152 case there are 8 coded rows with 56 pixels; the 39 characters of
  // LINK_C, at one pixel each, fill five rows and four pixels of the sixth.
  const std::vector<Case> cases = {
      {"a whole link", [&] { return titletest::codedIcon(book, LINK_A); }, LINK_A},
      {"a link running over several rows", [&] { return titletest::codedIcon(book, LINK_C, 7, 152); }, LINK_C},
      {"exactly 144 rows carries nothing", [&] { return titletest::codedIcon(book, "", 114, 144); }, ""},
      {"black coded rows carry nothing", [&] { return titletest::codedIcon(book, "", 114, 170); }, ""},
      {"unknown colours and black are skipped without ending the link",
       [&] {
         // 146 rows give two coded rows of six pixels. Read left to right and then down, row 144
         // yields h, two skipped pixels, i, and two more skipped ones, and row 145 yields the
         // exclamation mark. A reader that stopped at the first black pixel would return just "h".
         auto img = px::BitmapData::create(6, 146, true, 0xFF000000);
         img->setPixel32(0, 144, 0xFF000000 | colourOf('h'));
         img->setPixel32(1, 144, 0xFF123457);
         img->setPixel32(2, 144, 0xFF000000);
         img->setPixel32(3, 144, 0xFF000000 | colourOf('i'));
         img->setPixel32(5, 144, 0xFFFFFFFF);
         img->setPixel32(0, 145, 0xFF000000 | colourOf('!'));
         return img;
       },
       "hi!"},
      {"coded colours above the first coded row are picture",
       [&] {
         auto img = titletest::codedIcon(book, "ok", 10, 150);
         // Row 143 is the last picture row, directly above the code. An off-by-one in the starting
         // row would put a z in front of "ok".
         img->setPixel32(3, 143, 0xFF000000 | colourOf('z'));
         img->setPixel32(0, 0, 0xFF000000 | colourOf('z'));
         return img;
       },
       "ok"},
      {"alpha does not matter",
       [&] {
         // The colours in the table have no alpha bits, so a pixel matches only if its alpha is
         // dropped before the lookup. Alpha 0x00 and 0x7F are tried here, while the other cases
         // use 0xFF.
         auto img = px::BitmapData::create(4, 145, true, 0x00000000);
         img->setPixel32(0, 144, 0x00000000 | colourOf('a'));
         img->setPixel32(1, 144, 0x7F000000 | colourOf('b'));
         return img;
       },
       "ab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(book.readURLFromImage(*c.make()), c.expected) << c.name;
  }
}

TEST(PromoPixelCode, CodeBookPairsDistinctColoursWithSingleCharacters) {
  World world;
  AppPromoLoader& book = world.loader();
  for (int i = 0; i < AppPromoLoader::CODE_BOOK_SIZE; ++i) {
    // An entry may be empty, but it may not hold more than one character, since one pixel stands
    // for one character.
    EXPECT_LE(book.textTable[static_cast<std::size_t>(i)].size(), 1u);
    EXPECT_EQ(book.colorTable[static_cast<std::size_t>(i)] & 0xFF000000u, 0u);
    // Comparing with the earlier entries covers each pair once. If two entries shared a colour, a
    // pixel could not be turned back into one certain character.
    for (int j = 0; j < i; ++j) EXPECT_NE(book.colorTable[static_cast<std::size_t>(i)], book.colorTable[static_cast<std::size_t>(j)]) << i << " " << j;
  }
  // Every character a store link needs can be written.
  for (char c : LINK_A + LINK_C + std::string("0123456789&=%#")) {
    bool found = false;
    for (const auto& t : book.textTable) found = found || t == std::string(1, c);
    EXPECT_TRUE(found) << c;
  }
}

// ---- The stored base address ------------------------------------------------------------

TEST(PromoServerAddress, DecodesTheFirstRecordOnly) {
  // "AB": width of the count 1, count 2, then 'A' and 'B' less the offset in three digits.
  const int a = 'A' - AppPromoLoader::ADDRESS_OFFSET, b = 'B' - AppPromoLoader::ADDRESS_OFFSET;
  // The eight digits are one record: "1" says the count has one digit, "2" is the count, and two
  // groups of three digits follow.
  char ab[32];
  std::snprintf(ab, sizeof ab, "12%03d%03d", a, b);
  struct Case {
    std::string digits;
    std::string expected;
  };
  // In "202" the first 2 is the width and "02" the count, and `ab + 2` then adds the character
  // groups without the "12" in front. The record cut to six digits ends one digit into the second
  // character; the result is empty and not "A", so a damaged record gives no partial address.
  const std::vector<Case> cases = {
      {ab, "AB"},
      {std::string(ab) + ab, "AB"},                     // a second record is ignored
      {std::string("202") + (ab + 2), "AB"},           // a count written with two digits
      {"", ""},
      {"10", ""},                                      // no characters
      {std::string(ab).substr(0, 6), ""},              // cut short
      {"1x048", ""},
      {"0", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AppPromoLoader::decodeAddress(c.digits), c.expected) << c.digits;
  // Both addresses go through encoding and back. The second one adds a port and a numeric host, so
  // digits within the address must not be confused with the digits of the record.
  for (const std::string& address : {std::string("https://promo.corvane.example/icons/"), std::string("http://127.0.0.1:8080/")}) {
    std::string digits = AppPromoLoader::encodeAddress(address);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(AppPromoLoader::decodeAddress(digits), address);
  }
}

// ---- The request cycle -------------------------------------------------------------------

enum class Outcome { Icon, Error, Timeout, Broken, TooLarge };

struct CycleCase {
  const char* name;
  // Indexed from 0: outcome[0] belongs to slot 1.
  Outcome outcome[3];
};

// GoogleTest finds this overload by its name and signature and uses it in failure messages, where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class PromoCycleOutcomes : public PromoCycle, public ::testing::WithParamInterface<CycleCase> {};

// The slots are answered in turn, with the whole set required to stay unavailable until the last
// one has ended. A slot ends with either its own picture and link or its fallback and default
// link, never with a mixture.
TEST_P(PromoCycleOutcomes, FetchesTheThreeSlotsAtOnceAndEverySlotEndsWithAButton) {
  const CycleCase& c = GetParam();
  const std::string links[3] = {LINK_A, LINK_B, LINK_C};
  loader.loadPromoButtonImages();
  world.frame();
  ASSERT_EQ(fetcher.open().size(), 3u) << "all three are asked for at once";
  std::size_t request[3];
  for (int n = 1; n <= 3; ++n) {
    // The indexes are stored now because openFor can no longer find a request once it has been
    // answered or cancelled.
    std::size_t r = request[n - 1] = openFor(n);
    const std::string& url = fetcher.requests[r].url;
    std::string expectedStart = "https://promo.test/icons/android_pattyhausapp_icon" + std::to_string(n) + ".png?ts=";
    EXPECT_EQ(url.rfind(expectedStart, 0), 0u) << url;
    EXPECT_GT(url.size(), expectedStart.size());
    // The rest of the address after "ts=" must be digits, and the check before this one requires
    // at least one of them.
    EXPECT_EQ(url.find_first_not_of("0123456789", expectedStart.size()), std::string::npos) << url;
    EXPECT_EQ(fetcher.requests[r].maxBytes, AppPromoLoader::MAX_ICON_BYTES);
  }
  bool anyTimeout = false;
  for (int n = 1; n <= 3; ++n) {
    const std::size_t r = request[n - 1];
    // Checked before slot n is answered. Even at n = 3, with two slots finished, the cycle must
    // not count as complete.
    ASSERT_FALSE(loader.areAllIconsAvailable()) << "slot " << n;
    switch (c.outcome[n - 1]) {
      // insert puts an i before the number, so slot 1 uses the key "i1". The comparison at the end
      // of the test builds the same key again.
      case Outcome::Icon: fetcher.answerImage(r, icon(std::to_string(n).insert(0, 1, 'i'), links[n - 1])); break;
      case Outcome::Error: fetcher.answerError(r); break;
      // The transfer itself succeeds with status 200, but the body is only the start of a PNG. The
      // failure therefore comes from decoding and not from the request.
      case Outcome::Broken: {
        px::Fetcher::Result res;
        res.ok = true;
        res.status = 200;
        res.body = {0x89, 'P', 'N', 'G', 0, 0};
        fetcher.answer(r, res);
        break;
      }
      case Outcome::TooLarge:
        // This picture can be decoded, so it is its size of 1024 by 1024 that has to send the slot
        // to its fallback.
        world.keyed.images["big"] = px::BitmapData::create(1024, 1024, true, 0xFFFFFFFF);
        fetcher.answerImage(r, "big");
        break;
      // Nothing is sent, so the request stays open until the clock is moved below.
      case Outcome::Timeout: anyTimeout = true; break;
    }
    world.frame();
  }
  if (anyTimeout) {
    // Every silent slot has its own ten seconds, counted from the same start.
    world.advance(loader.buttonTimeoutSeconds * 1000 - 1);
    // The clock now stands one millisecond before the time-out. The frames run so far have used up
    // none of that time, so the silent requests must still be alive.
    for (int n = 1; n <= 3; ++n) {
      if (c.outcome[n - 1] == Outcome::Timeout) {
        EXPECT_FALSE(fetcher.requests[request[n - 1]].cancelled) << "timed out early";
      }
    }
    EXPECT_FALSE(loader.areAllIconsAvailable());
    // This last millisecond reaches the time-out exactly, so the limit itself already counts as
    // expired.
    world.advance(1);
    for (int n = 1; n <= 3; ++n) {
      if (c.outcome[n - 1] == Outcome::Timeout) {
        EXPECT_TRUE(fetcher.requests[request[n - 1]].cancelled) << "a timed-out fetch is cancelled";
      }
    }
  }
  world.frame();
  EXPECT_TRUE(loader.areAllIconsAvailable());
  EXPECT_TRUE(fetcher.open().empty());
  // Still three requests in total: a failed or silent slot is not tried again within the cycle.
  EXPECT_EQ(fetcher.requests.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    if (c.outcome[n - 1] == Outcome::Icon) {
      EXPECT_TRUE(showsPicture(loader.button(n), world.keyed.images[std::to_string(n).insert(0, 1, 'i')])) << n;
      EXPECT_EQ(loader.link(n), links[n - 1]);
    } else {
      // The symbol name ends in the slot number, so this also shows that a slot did not get the
      // fallback of another.
      EXPECT_EQ(shownSymbol(loader.button(n)), "splash_failsafe_promo" + std::to_string(n));
      EXPECT_EQ(loader.link(n), DEFAULTS[n - 1]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PromoCycleOutcomes,
    ::testing::Values(CycleCase{"all icons", {Outcome::Icon, Outcome::Icon, Outcome::Icon}},
                      CycleCase{"server unreachable", {Outcome::Error, Outcome::Error, Outcome::Error}},
                      CycleCase{"server silent", {Outcome::Timeout, Outcome::Timeout, Outcome::Timeout}},
                      CycleCase{"mixed", {Outcome::Timeout, Outcome::Icon, Outcome::Error}},
                      CycleCase{"bad images", {Outcome::Broken, Outcome::TooLarge, Outcome::Icon}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "all icons"
      // becomes "all_icons". The cast to unsigned char is needed because isalnum is undefined for
      // negative values other than EOF.
      std::string n = info.param.name;
      for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(PromoCycle, ASilentServerCostsTenSecondsNotThirty) {
  loader.loadPromoButtonImages();
  world.frame();
  // The loop makes 99 steps and ends at 9900 ms; the step after it reaches 10000 ms. Time-outs
  // running one after another would need 30000 ms for three slots.
  for (int ms = 100; ms < 10000; ms += 100) {
    world.advance(100);
    ASSERT_FALSE(loader.areAllIconsAvailable()) << "at " << ms << " ms";
  }
  world.advance(100);
  EXPECT_TRUE(loader.areAllIconsAvailable());
  EXPECT_EQ(fetcher.requests.size(), 3u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(shownSymbol(loader.button(n)), "splash_failsafe_promo" + std::to_string(n));
}

TEST_F(PromoCycle, WithoutAServerNothingIsAskedAndTheFallbacksAreThereAtOnce) {
  loader.serverURL = AppPromoLoader::encodeAddress("");
  EXPECT_FALSE(loader.hasServer());
  loader.loadPromoButtonImages();
  // No frame has run since the load call, so the fallbacks have to be made inside that call.
  EXPECT_TRUE(loader.areAllIconsAvailable()) << "with no frame in between";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(shownSymbol(loader.button(n)), "splash_failsafe_promo" + std::to_string(n));
    EXPECT_EQ(loader.link(n), DEFAULTS[n - 1]);
  }
  loader.loadPromoButtonImages();  // a later title screen
  // Twice the time-out, so a request or timer started by the second call would have shown itself
  // by now.
  world.advance(20000);
  EXPECT_TRUE(fetcher.requests.empty());
  EXPECT_EQ(loader.fetchesInFlight(), 0);
}

// Once a cycle has ended, a new load asks for slot 1 alone. Slot 2 fails on purpose in the first
// cycle and still keeps its fallback through both later loads.
TEST_F(PromoCycle, LaterRequestsRefetchOnlySlotOneAndKeepPictureAndLinkTogether) {
  loader.loadPromoButtonImages();
  fetcher.answerImage(openFor(1), icon("a", LINK_A));
  fetcher.answerError(openFor(2));
  fetcher.answerImage(openFor(3), icon("c", LINK_C));
  world.frame();
  ASSERT_TRUE(loader.areAllIconsAvailable());
  // The pointers are kept to prove that a refetch changes the contents of the same button. A
  // container already showing the button then gets the new picture without another showPromoButton
  // call.
  px::ClipPtr first = loader.button(1);
  px::ClipPtr second = loader.button(2);

  // A refetch that fails changes nothing.
  loader.loadPromoButtonImages();
  world.frame();
  std::size_t r = onlyOpen();
  EXPECT_NE(fetcher.requests[r].url.find("_icon1.png"), std::string::npos);
  fetcher.answerError(r);
  world.frame();
  EXPECT_TRUE(fetcher.open().empty()) << "only slot 1 is fetched again";
  EXPECT_EQ(loader.link(1), LINK_A);
  EXPECT_TRUE(showsPicture(loader.button(1), world.keyed.images["a"]));

  // One that loads a new link brings its picture with it.
  loader.loadPromoButtonImages();
  world.frame();
  fetcher.answerImage(onlyOpen(), icon("b", LINK_B));
  world.frame();
  EXPECT_TRUE(fetcher.open().empty());
  EXPECT_EQ(loader.link(1), LINK_B);
  EXPECT_TRUE(showsPicture(loader.button(1), world.keyed.images["b"]));
  EXPECT_EQ(loader.button(1), first) << "the holder keeps the same button";
  EXPECT_EQ(loader.button(2), second);
  EXPECT_EQ(loader.link(2), DEFAULTS[1]);
}

TEST_F(PromoCycle, ARefetchedIconReplacesAFallbackButton) {
  loader.loadPromoButtonImages();
  for (int n = 1; n <= 3; ++n) fetcher.answerError(openFor(n));
  world.frame();
  ASSERT_EQ(shownSymbol(loader.button(1)), "splash_failsafe_promo1");
  loader.loadPromoButtonImages();
  world.frame();
  fetcher.answerImage(onlyOpen(), icon("a", LINK_A));
  world.frame();
  EXPECT_EQ(loader.link(1), LINK_A);
  // showsPicture requires exactly one child, so the fallback clip must have been taken out and not
  // merely covered.
  EXPECT_TRUE(showsPicture(loader.button(1), world.keyed.images["a"]));
}

TEST_F(PromoCycle, AnOlderCyclesLateAnswerNeverLandsOnAnotherSlot) {
  fetcher.deliverCancelled = true;  // the transport answers even what was cancelled
  loader.loadPromoButtonImages();
  fetcher.answerImage(openFor(1), icon("a", LINK_A));
  world.frame();
  // These must be read before the second load. Afterwards openFor finds the new requests for the
  // same slots.
  std::size_t oldSlotTwo = openFor(2), oldSlotThree = openFor(3);

  world.advance(5000);
  loader.loadPromoButtonImages();  // a new title screen while slots 2 and 3 are still out
  world.frame();
  EXPECT_TRUE(fetcher.requests[oldSlotTwo].cancelled);
  EXPECT_TRUE(fetcher.requests[oldSlotThree].cancelled);
  ASSERT_EQ(fetcher.open().size(), 3u) << "the cycle had not ended: all three again";
  std::size_t newSlotOne = openFor(1), newSlotTwo = openFor(2);

  // The old slot 2's answer is dropped, even though slot 2 is being fetched anew.
  fetcher.answerImage(oldSlotTwo, icon("late", LINK_B));
  world.frame();
  EXPECT_EQ(loader.link(1), LINK_A);
  EXPECT_TRUE(showsPicture(loader.button(1), world.keyed.images["a"]));
  // A null button shows that the late answer produced neither a picture nor a fallback.
  EXPECT_EQ(loader.button(2), nullptr);

  // The old time-outs are gone too: the new fetches get their full ten seconds.
  world.advance(9000);
  // It is now 14 seconds after the first load and 9 after the second. Had the old timers survived,
  // they would have fired 5 seconds into the new cycle.
  EXPECT_EQ(fetcher.open().size(), 3u);
  fetcher.answerImage(newSlotOne, icon("a2", LINK_C));
  fetcher.answerImage(newSlotTwo, icon("b2", LINK_B));
  world.frame();
  EXPECT_EQ(loader.link(1), LINK_C);
  EXPECT_EQ(loader.link(2), LINK_B);
  EXPECT_FALSE(loader.areAllIconsAvailable());
  // Brings the second cycle to its full 10 seconds, which ends slot 3, the one slot left
  // unanswered.
  world.advance(1000);
  EXPECT_TRUE(loader.areAllIconsAvailable());
  EXPECT_EQ(shownSymbol(loader.button(3)), "splash_failsafe_promo3");
}

// A button shown too early settles what slot 1 displays, but not the cycle: its request is
// cancelled, yet the slot counts as pending until its time-out.
TEST_F(PromoCycle, ShowingASlotStillBeingFetchedGivesItsFallbackAtOnce) {
  auto holder = px::make<px::Container>();
  loader.loadPromoButtonImages();
  world.frame();
  std::size_t r = openFor(1);
  loader.showPromoButton(1, holder, 0, 0, 1);
  EXPECT_EQ(shownSymbol(loader.button(1)), "splash_failsafe_promo1");
  EXPECT_EQ(loader.link(1), DEFAULTS[0]);
  EXPECT_TRUE(holder->contains(loader.button(1).get()));
  EXPECT_TRUE(fetcher.requests[r].cancelled);
  EXPECT_EQ(fetcher.open().size(), 2u) << "the other slots go on";
  // With slots 2 and 3 answered, slot 1 is the only thing that can still hold the cycle open.
  fetcher.answerImage(openFor(2), icon("b", LINK_B));
  fetcher.answerImage(openFor(3), icon("c", LINK_C));
  world.advance(5000);
  EXPECT_FALSE(loader.areAllIconsAvailable()) << "slot 1 ends only at its time-out";
  world.advance(5000);
  EXPECT_TRUE(loader.areAllIconsAvailable());
  EXPECT_EQ(shownSymbol(loader.button(1)), "splash_failsafe_promo1");
  EXPECT_EQ(loader.link(2), LINK_B);
}

// No load has run here, so the first call makes the fallback on demand. The second call reuses it
// and applies the new x, y and scale without adding a second child.
TEST_F(PromoCycle, ShowingTwiceInOneHolderOnlyMovesTheButton) {
  auto holder = px::make<px::Container>();
  loader.showPromoButton(2, holder, 0, 0, 1);
  loader.showPromoButton(2, holder, 12, -4, 0.5);
  ASSERT_EQ(holder->numChildren(), 1);
  auto b = loader.button(2);
  EXPECT_EQ(holder->getChildAt(0), b);
  EXPECT_DOUBLE_EQ(b->x, 12);
  EXPECT_DOUBLE_EQ(b->y, -4);
  EXPECT_DOUBLE_EQ(b->scaleX, 0.5);
  EXPECT_DOUBLE_EQ(b->scaleY, 0.5);
  loader.removePromoButtons();
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_EQ(loader.button(2), b) << "buttons stay with the loader";
}

TEST_F(PromoCycle, DefaultLinksOnlyForSlotsOneToThree) {
  // Slots outside 1 to 3 are ignored, and the loop below shows that they do not overwrite a
  // neighbouring default.
  for (int slot : {0, 4, -1}) loader.setDefaultPromoURL(slot, "https://play.google.com/other");
  loader.showPromoButton(4, px::make<px::Container>(), 0, 0);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(loader.defaultLink(n), DEFAULTS[n - 1]);
  EXPECT_EQ(loader.button(4), nullptr);
  // A fallback takes the default link of the moment it is made.
  loader.setDefaultPromoURL(3, LINK_C);
  loader.showPromoButton(3, px::make<px::Container>(), 0, 0);
  loader.setDefaultPromoURL(3, LINK_A);
  EXPECT_EQ(loader.link(3), LINK_C);
}

TEST_F(PromoCycle, CancellingStopsTheFetchesAndTheirTimeouts) {
  loader.loadPromoButtonImages();
  world.frame();
  ASSERT_EQ(fetcher.open().size(), 3u);
  loader.cancelFetches();
  for (const auto& request : fetcher.requests) EXPECT_TRUE(request.cancelled);
  // Four whole time-outs pass. Cancelling removes the timers as well, so no fallback appears and
  // the cycle does not become complete by waiting.
  world.advance(loader.buttonTimeoutSeconds * 1000 * 4);
  EXPECT_TRUE(fetcher.open().empty());
  EXPECT_EQ(loader.button(1), nullptr);
  EXPECT_FALSE(loader.areAllIconsAvailable());
}

// ---- Presses ----------------------------------------------------------------------------

struct PressCase {
  const char* name;
  // Measured in the picture's own pixels before scaling, not in stage coordinates.
  double localY;
  bool deactivated;
  std::string link;  // carried by the icon
  bool opens;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PromoPress : public PromoCycle, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PromoPress, OnlyTheUpperPartOfAnActiveButtonWithALinkOpens) {
  const PressCase& c = GetParam();
  loader.loadPromoButtonImages();
  // 128 wide: shown at half size, so the edge rows map exactly.
  fetcher.answerImage(openFor(1), icon("p", c.link, c.link.empty() ? 144 : 160, 128));
  world.frame();
  auto holder = px::make<px::Container>();
  // The offset makes stage and picture coordinates differ, so a handler that tested the raw stage
  // position would miss the edge.
  holder->x = 100;
  holder->y = 40;
  world.game->gameStage->addChild(holder);
  loader.showPromoButton(1, holder, 0, 0, 1);
  world.game->isDeactivated = c.deactivated;
  // Cleared so that the history compared below holds just the sounds of this press.
  world.sound.history.clear();
  auto picture = loader.button(1)->getChildAt(0);
  // localToGlobal takes in the holder's offset and the scaling. At half size, local y 107 lies
  // 53.5 units below the top of the picture.
  world.pressAt(picture->localToGlobal({30, c.localY}));
  if (c.opens) {
    EXPECT_EQ(world.urls.opened, std::vector<std::string>{c.link});
    EXPECT_EQ(world.sound.history, std::vector<std::string>{"buttonclick.wav"});
  } else {
    EXPECT_TRUE(world.urls.opened.empty());
  }
}

// The pressable area ends between 107 and 108. The last two cases carry a readable link on a tall
// enough icon, so they show that the host and the scheme also decide whether a press opens it.
INSTANTIATE_TEST_SUITE_P(
    Edges, PromoPress,
    ::testing::Values(PressCase{"y107_opens", 107, false, LINK_A, true},
                      PressCase{"top_opens", 0.5, false, LINK_A, true},
                      PressCase{"y108_does_not", 108, false, LINK_A, false},
                      PressCase{"y150_does_not", 150, false, LINK_A, false},
                      PressCase{"deactivated", 50, true, LINK_A, false},
                      PressCase{"empty_link", 50, false, "", false},
                      PressCase{"link_to_a_foreign_host", 50, false, "https://elsewhere.example/x", false},
                      PressCase{"plain_http_link", 50, false, "http://play.google.com/x", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromoCycle, AFallbackMadeWithoutADefaultLinkIgnoresPresses) {
  loader.setDefaultPromoURL(2, "");
  auto holder = px::make<px::Container>();
  world.game->gameStage->addChild(holder);
  loader.showPromoButton(2, holder, 0, 0, 1);
  // Set after the button was made, so it must not reach it: the fallback keeps the link it was
  // created with.
  loader.setDefaultPromoURL(2, LINK_B);
  world.press(10, 10);
  EXPECT_TRUE(world.urls.opened.empty());
}

TEST_F(PromoCycle, AFetchedIconIsShownAsWideAsTheFallbacks) {
  loader.loadPromoButtonImages();
  fetcher.answerImage(openFor(1), icon("wide", LINK_A, 200));
  world.frame();
  // Measured in the button's own space, so the scale given to showPromoButton plays no part and
  // the picture inside must carry the scaling. The small tolerance allows for rounding in that
  // scale.
  EXPECT_NEAR(loader.button(1)->getBounds(loader.button(1).get()).width, AppPromoLoader::ICON_DISPLAY_WIDTH, 1e-9);
}

}  // namespace
