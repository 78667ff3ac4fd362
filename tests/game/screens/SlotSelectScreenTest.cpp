// The save-slot screen with the game's own art, pressed where the player sees it: the cards'
// labels, the erase confirm, naming a new slot with and without cheat mode, where each way
// through the screen leads, and presses while the screen closes.
#include "screens/SlotSelectScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlotScreensWorld.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

using slotstest::SlotScreensWorld;

// Opens the save-slot screen in a fresh game world for every test and reaches its parts by path. A
// test that needs stored slots writes them before open(), then calls settle() so that the row has
// come to rest before it is pressed. The helpers go through the game's current slotSelectScreen,
// so they must not be used once the screen has gone; tests that look further keep their own
// pointers.
class SlotSelect : public ::testing::Test {
 protected:
  SlotScreensWorld world;

  ph::SlotSelectScreen& screen() { return *world.game->slotSelectScreen; }
  void open() {
    world.game->showSlotSelectScreen();
    // A fatal failure here leaves open() but not the calling test, which would go on to use the
    // screen.
    ASSERT_NE(world.game->slotSelectScreen, nullptr);
  }
  // Lets the row or the panel finish its slide.
  void settle() { world.frames(20); }
  px::DisplayObjectPtr card(int slot, const std::string& path = "") {
    auto c = screen().slotCard(slot);
    // With no path the card itself is returned, otherwise the object found at that path below it.
    return path.empty() ? c : c->findByPath(path);
  }
  std::string text(int slot, const std::string& path) {
    auto field = std::dynamic_pointer_cast<px::TextField>(card(slot, path));
    return field ? field->text() : "<none>";
  }
  px::DisplayObjectPtr part(const std::string& path) { return screen().clip->findByPath(path); }
  px::ClipPtr clipAt(const std::string& path) { return std::dynamic_pointer_cast<px::Clip>(part(path)); }
  bool confirmShown(int slot) { return card(slot, "confirmMC")->visible; }
  // Asks the stored data through loadLabelsForSlot, not the screen, so a card that merely looks
  // empty does not pass for an erased slot.
  bool slotStored(int slot) { return world.game->userData->loadLabelsForSlot(slot).has_value(); }
  // Runs frames until the screen has gone (or a limit), returning how many it took.
  int framesUntilGone(int limit = 120) {
    int n = 0;
    // The screen is checked before each frame, so 0 means it had already gone. A screen that never
    // closes returns the limit, which is why tests compare the result with less than 120.
    while (world.game->slotSelectScreen && n < limit) {
      world.frames(1);
      ++n;
    }
    return n;
  }
};

// ---- The cards --------------------------------------------------------------------------

TEST_F(SlotSelect, EmptySlotsShowOnlyTheirNewButton) {
  world.game->soundManager->switchMusic("title");
  open();
  settle();
  EXPECT_EQ(world.musicTrack(), "title") << "the title's music goes on";
  EXPECT_EQ(screen().clip->parent(), world.game->gameOverlay.get());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(text(n, "name_txt"), "Empty Slot") << n;
    EXPECT_FALSE(card(n, "textclip")->visible) << n;
    EXPECT_TRUE(card(n, "new_btn")->visible) << n;
    EXPECT_FALSE(card(n, "select_btn")->visible) << n;
    EXPECT_FALSE(card(n, "delete_btn")->visible) << n;
    EXPECT_FALSE(confirmShown(n)) << n;
  }
  // The rank digits exist just for stored slots; an empty card leaves its pointer null.
  EXPECT_EQ(screen().rankText1, nullptr);
}

// One stored record and what its card must show. The record holds raw numbers, with tips in cents,
// and the strings are their formatted form.
struct CardCase {
  const char* name;
  px::Record record;
  std::string shownName, points, tips;
  int rank;
  double digitsWidth;  // of the rank digits in the small rank font
};

class SlotCard : public SlotSelect, public ::testing::WithParamInterface<CardCase> {};

TEST_P(SlotCard, ShowsTheStoredLabels) {
  const CardCase& c = GetParam();
  // The middle slot is used, so that an empty card on either side would reveal labels written to
  // the wrong one.
  world.writeSlot(2, c.record);
  open();
  settle();
  EXPECT_EQ(text(2, "name_txt"), c.shownName);
  EXPECT_EQ(text(2, "textclip/points_txt"), c.points);
  EXPECT_EQ(text(2, "textclip/tips_txt"), c.tips);
  EXPECT_EQ(text(2, "textclip/title_txt"), world.game->userData->getRankTitle(c.rank));
  EXPECT_TRUE(card(2, "textclip")->visible);
  EXPECT_FALSE(card(2, "new_btn")->visible);
  EXPECT_TRUE(card(2, "select_btn")->visible);
  EXPECT_TRUE(card(2, "delete_btn")->visible);

  const px::BitmapPtr digits = screen().rankText2;
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->parent(), card(2, "textclip").get());
  EXPECT_DOUBLE_EQ(digits->width(), c.digitsWidth);
  // The digits are centred on x 70 whatever their width: rank 12 is 63 wide and starts at 38.5,
  // rank 1 is 23 wide and starts at 58.5.
  EXPECT_DOUBLE_EQ(digits->x, 70 - c.digitsWidth / 2);
  EXPECT_DOUBLE_EQ(digits->y, 58);
  // The two empty neighbours are untouched by it.
  EXPECT_EQ(text(1, "name_txt"), "Empty Slot");
  EXPECT_EQ(text(3, "name_txt"), "Empty Slot");
  EXPECT_EQ(screen().rankText1, nullptr);
  EXPECT_EQ(screen().rankText3, nullptr);
}

// Widths are summed digit by digit, so 108 is 23 + 43 + 41. Tips of 7 need a padded zero to become
// $0.07, and 123456789 gives $1234567.89 without commas, while points do get them. A record with
// no playername shows as Anonymous.
INSTANTIATE_TEST_SUITE_P(
    Labels, SlotCard,
    ::testing::Values(
        CardCase{"named", {{"rank", 12}, {"score", 1234567}, {"tips", 205}, {"playername", "Selwa"}},
                 "Selwa", "1,234,567", "$2.05", 12, 23 + 40},
        CardCase{"no_name_is_anonymous", {{"rank", 1}, {"score", 0}, {"tips", 0}}, "Anonymous", "0", "$0.00", 1, 23},
        CardCase{"thousand_points_no_dollar_commas", {{"rank", 54}, {"score", 1000}, {"tips", 123456789}, {"playername", "kliftu27"}},
                 "kliftu27", "1,000", "$1234567.89", 54, 42 + 42},
        CardCase{"three_digits", {{"rank", 108}, {"score", 999}, {"tips", 7}, {"playername", "Dovran"}},
                 "Dovran", "999", "$0.07", 108, 23 + 43 + 41}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Erasing ----------------------------------------------------------------------------

struct EraseCase {
  const char* name;
  const char* answer;  // "yes" or "no"
  int answeredOn;      // the card whose button is pressed
  bool slot1Stored, slot2Stored;
  const char* sound;
};

// Runs the same two-confirm scene for either answer on either card.
class EraseConfirm : public SlotSelect, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(EraseConfirm, TwoOpenConfirmsCloseTogether) {
  const EraseCase& c = GetParam();
  world.writeSlot(1, {{"rank", 3}, {"score", 500}, {"tips", 100}, {"playername", "One"}});
  world.writeSlot(2, {{"rank", 5}, {"score", 900}, {"tips", 300}, {"playername", "Two"}});
  open();
  settle();
  // Clears what opening the screen has played, so that the history below starts with the delete
  // presses.
  world.forgetSounds();
  ASSERT_TRUE(world.tap(card(1, "delete_btn")));
  ASSERT_TRUE(world.tap(card(2, "delete_btn")));
  EXPECT_TRUE(confirmShown(1));
  EXPECT_TRUE(confirmShown(2));
  EXPECT_FALSE(confirmShown(3));
  EXPECT_TRUE(world.headless.sound().history.empty()) << "opening a confirm is silent";

  ASSERT_TRUE(world.tap(card(c.answeredOn, std::string("confirmMC/") + c.answer + "_btn")));
  // One answer closes both confirms, whichever card it was given on, while a yes erases just the
  // slot it was pressed on.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(confirmShown(n)) << n;
  EXPECT_EQ(slotStored(1), c.slot1Stored);
  EXPECT_EQ(slotStored(2), c.slot2Stored);
  EXPECT_EQ(world.played(c.sound), 1);
  EXPECT_EQ(screen().currentMode, "slots");
}

INSTANTIATE_TEST_SUITE_P(Answers, EraseConfirm,
                         ::testing::Values(EraseCase{"yes_on_first", "yes", 1, false, true, "droptopping.wav"},
                                           EraseCase{"yes_on_second", "yes", 2, true, false, "droptopping.wav"},
                                           EraseCase{"no_on_first", "no", 1, true, true, "buttonclick.wav"},
                                           EraseCase{"no_on_second", "no", 2, true, true, "buttonclick.wav"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotSelect, ErasingTheOnlySlotEmptiesItsCardAndSlidesTheRowInAgain) {
  world.writeSlot(3, {{"rank", 7}, {"score", 4000}, {"tips", 990}, {"playername", "Solo"}});
  open();
  settle();
  auto slots = clipAt("slots");
  // The "hide" section begins right after "show" ends, so the frame before the "hide" label is
  // where the row stands still.
  ASSERT_EQ(slots->currentFrame(), slots->frameOfLabel("hide") - 1) << "the row rests at the end of show";
  // Held here because the screen lets go of rankText3 when the slot is erased; without this
  // pointer there would be nothing left to ask whether the pixels were disposed.
  px::BitmapDataPtr digits = screen().rankText3->bitmapData;
  world.forgetSounds();
  ASSERT_TRUE(world.tap(card(3, "delete_btn")));
  ASSERT_TRUE(world.tap(card(3, "confirmMC/yes_btn")));
  EXPECT_EQ(text(3, "name_txt"), "Empty Slot");
  EXPECT_FALSE(card(3, "textclip")->visible);
  EXPECT_TRUE(card(3, "new_btn")->visible);
  EXPECT_EQ(screen().rankText3, nullptr);
  EXPECT_TRUE(digits->disposed());
  EXPECT_EQ(world.played("trayslide.wav"), 1);
  // The row jumps back to the start of "show" and plays from there, in the same press that erased
  // the slot; no frame has run in between.
  EXPECT_EQ(slots->currentFrame(), slots->frameOfLabel("show"));
  EXPECT_TRUE(slots->isPlaying());
}

// ---- New games: the name, the character and where the screen leads ------------------------

struct NewGameCase {
  // One way through the character panel and where it must end. An empty codesPressed means the
  // name comes from the character chosen.
  const char* name;
  bool cheatMode;
  std::vector<std::string> codesPressed;
  const char* character;  // the card pressed
  std::string storedName, storedCharacter;
  bool intro;  // else the day set-up
  int day;
};

class NewGame : public SlotSelect, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGame, NamesTheSlotAndLeadsOnWhenThePanelHasLeft) {
  const NewGameCase& c = GetParam();
  // Set before the screen is opened, since the cheat panel's visibility is checked as soon as the
  // screen has settled.
  world.game->isCheatMode = c.cheatMode;
  open();
  settle();
  EXPECT_EQ(part("characters/cheatpanel")->visible, c.cheatMode);
  ASSERT_TRUE(world.tap(card(2, "new_btn")));
  EXPECT_EQ(screen().currentMode, "character");
  settle();
  for (const std::string& code : c.codesPressed) ASSERT_TRUE(world.tap(part("characters/cheatpanel/cheat_" + code)));
  for (const std::string& code : screen().possibleCheats) {
    // The last code pressed is the chosen one, and the emptiness test must come first because
    // back() on an empty list is undefined. Pressing vemp39 twice keeps it on frame 2, so a second
    // press does not switch it off.
    const bool chosen = !c.codesPressed.empty() && c.codesPressed.back() == code;
    EXPECT_EQ(clipAt("characters/cheatpanel/cheat_" + code)->currentFrame(), chosen ? 2 : 1) << code;
  }
  ASSERT_TRUE(world.tap(part(std::string("characters/") + c.character)));

  // The slot is written at once; the screen waits for the panel's slide-out.
  px::Record stored = world.records().load("pattyhausapp_2");
  EXPECT_EQ(stored.value("playername", ""), c.storedName);
  EXPECT_EQ(stored.value("character", ""), c.storedCharacter);
  EXPECT_EQ(world.game->userData->currentDay, c.day);
  EXPECT_TRUE(world.game->slotSelectScreen);
  // Keeps the clip alive past the screen, so its missing parent can be checked after the screen
  // has gone.
  auto screenClip = screen().clip;
  auto characters = clipAt("characters");
  // The frames still to play until the panel's last one. The screen must go exactly when the
  // slide-out is done, so the count is compared for equality and not against a limit.
  const int hideLength = characters->totalFrames() - characters->currentFrame();
  EXPECT_EQ(framesUntilGone(), hideLength);

  EXPECT_EQ(world.game->introScreen != nullptr, c.intro);
  EXPECT_EQ(world.game->controls != nullptr, !c.intro) << "the day set-up";
  EXPECT_EQ(screenClip->parent(), nullptr) << "the screen's clip left the overlay";
}

// Without a code the slot takes the character's name, starts on day 1 and leads to the intro. With
// one, the code itself is stored as the name, the day is a later one and the day set-up follows
// directly.
INSTANTIATE_TEST_SUITE_P(
    Names, NewGame,
    ::testing::Values(
        NewGameCase{"dovran", false, {}, "dovran", "Dovran", "dovran", true, 1},
        NewGameCase{"selwa", false, {}, "selwa", "Selwa", "selwa", true, 1},
        NewGameCase{"cheat_mode_without_a_code", true, {}, "selwa", "Selwa", "selwa", true, 1},
        NewGameCase{"cheat_code_rank_18", true, {"zuplomvex18"}, "dovran", "zuplomvex18", "dovran", false, 38},
        NewGameCase{"the_last_code_pressed_counts", true, {"vemp39", "kliftu27"}, "selwa", "kliftu27", "selwa", false, 74},
        NewGameCase{"pressing_the_chosen_code_again", true, {"vemp39", "vemp39"}, "dovran", "vemp39", "dovran", false, 74}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotSelect, AContinuedSlotOnItsFirstDayGoesToTheDaySetUpWhenTheRowHasLeft) {
  world.game->userData->createNewSlot(3, "Dovran", "dovran");
  // Spoils the name in memory while the stored one stays "Dovran". Finding "Dovran" after the
  // press then proves that the slot was read from storage.
  world.game->userData->myName = "someone else";
  open();
  settle();
  world.forgetSounds();
  ASSERT_TRUE(world.tap(card(3, "select_btn")));
  EXPECT_EQ(world.game->userData->myName, "Dovran") << "the slot is loaded at once";
  EXPECT_EQ(world.game->userData->whichSlot, 3);
  EXPECT_EQ(world.played("dropticket.wav"), 1);
  auto slots = clipAt("slots");
  EXPECT_EQ(slots->currentFrame(), slots->frameOfLabel("hide"));
  EXPECT_EQ(framesUntilGone(), slots->totalFrames() - slots->frameOfLabel("hide"));
  // The day alone does not bring up the intro: this slot is on day 1 too, but it is continued, not
  // new.
  EXPECT_EQ(world.game->introScreen, nullptr);
  EXPECT_NE(world.game->controls, nullptr);
  EXPECT_EQ(world.game->userData->currentDay, 1);
}

TEST_F(SlotSelect, BackFromTheCharacterPanelCreatesNothing) {
  open();
  settle();
  ASSERT_TRUE(world.tap(card(1, "new_btn")));
  settle();
  world.forgetSounds();
  ASSERT_TRUE(world.tap(part("back_btn")));
  // Leaving by the back button is immediate, with no slide-out to wait for, unlike choosing a
  // character or continuing a slot.
  EXPECT_EQ(world.game->slotSelectScreen, nullptr);
  EXPECT_NE(world.game->splashScreen, nullptr);
  EXPECT_FALSE(slotStored(1));
  EXPECT_EQ(world.played("buttonclick.wav"), 0);
  // Two more frames after the removal give any frame listener left behind a chance to run.
  world.frames(2);
}

// ---- Presses that must not count --------------------------------------------------------

// A press on a card once the character panel is the subject, whether the row is still
// sliding out or already gone, changes nothing: the new game goes on as chosen.
struct StrayPress {
  const char* name;
  // One or two frames catch the row while it is still sliding out; 20 are enough for it to have
  // left.
  int framesAfterNew;
  int slot;
  const char* button;
};

class CardsAfterNew : public SlotSelect, public ::testing::WithParamInterface<StrayPress> {};

TEST_P(CardsAfterNew, AreIgnored) {
  const StrayPress& c = GetParam();
  world.writeSlot(1, {{"rank", 9}, {"score", 2500}, {"tips", 40}, {"playername", "Kept"}});
  open();
  settle();
  ASSERT_TRUE(world.tap(card(1, "delete_btn")));
  ASSERT_TRUE(world.tap(card(1, "confirmMC/no_btn")));
  ASSERT_TRUE(world.tap(card(3, "new_btn")));
  world.frames(c.framesAfterNew);
  // Taken after the new button was pressed and just before the stray press, so a change can come
  // from nothing but that press.
  const std::string loadedName = world.game->userData->myName;
  // The result of the tap is not checked, because a press may or may not reach a card depending on
  // where the row is. What matters is that the state below stays the same.
  world.tap(card(c.slot, c.button));
  EXPECT_EQ(screen().currentMode, "character");
  EXPECT_EQ(screen().selectedSlot, 3);
  EXPECT_FALSE(screen().isClosing);
  EXPECT_EQ(world.game->userData->myName, loadedName) << "no slot was loaded";
  EXPECT_TRUE(slotStored(1)) << "no slot was erased";
  EXPECT_FALSE(confirmShown(1));

  settle();
  // The new game has to remain usable after the stray press: slot 3 gets its name, slot 1 keeps
  // its own, and the screen still closes into the intro.
  ASSERT_TRUE(world.tap(part("characters/selwa")));
  EXPECT_LT(framesUntilGone(), 120) << "the screen closed";
  EXPECT_EQ(world.records().load("pattyhausapp_3").value("playername", ""), "Selwa");
  EXPECT_EQ(world.records().load("pattyhausapp_1").value("playername", ""), "Kept");
  EXPECT_NE(world.game->introScreen, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Presses, CardsAfterNew,
                         ::testing::Values(StrayPress{"continue_while_row_slides_out", 1, 1, "select_btn"},
                                           StrayPress{"erase_while_row_slides_out", 1, 1, "delete_btn"},
                                           StrayPress{"new_on_another_card_while_sliding", 2, 2, "new_btn"},
                                           StrayPress{"continue_after_row_left", 20, 1, "select_btn"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotSelect, WhileClosingNoPressHasAnyEffect) {
  world.writeSlot(1, {{"rank", 2}, {"score", 10}, {"tips", 10}, {"playername", "Kept"}});
  open();
  settle();
  ASSERT_TRUE(world.tap(card(2, "new_btn")));
  settle();
  ASSERT_TRUE(world.tap(part("characters/dovran")));
  EXPECT_TRUE(screen().isClosing);
  EXPECT_FALSE(part("back_btn")->visible);
  world.forgetSounds();
  const bool muted = world.game->soundManager->isMute;
  for (const char* path : {"characters/selwa", "characters/dovran", "mute_btn", "back_btn"}) {
    // tap() returning false means the press found nothing to act on, so these buttons are out of
    // reach while the panel slides out.
    EXPECT_FALSE(world.tap(part(path))) << path;
  }
  for (int n = 1; n <= 3; ++n) {
    for (const char* button : {"new_btn", "select_btn", "delete_btn"}) EXPECT_FALSE(world.tap(card(n, button))) << n << button;
  }
  // Not even the handlers themselves act any more.
  screen().clickBack();
  screen().clickMute();
  // If this still acted, slot 2 would be rewritten with the other character; the stored value
  // checked below must stay "dovran".
  screen().clickSelwa();
  EXPECT_EQ(world.game->soundManager->isMute, muted);
  EXPECT_TRUE(world.headless.sound().history.empty());
  EXPECT_EQ(world.records().load("pattyhausapp_2").value("character", ""), "dovran");
  EXPECT_EQ(world.game->splashScreen, nullptr);
  EXPECT_LT(framesUntilGone(), 120);
  EXPECT_NE(world.game->introScreen, nullptr);
  EXPECT_TRUE(slotStored(1));
}

// On a touch screen the stage sends touches only; a tap there is the first finger down.
struct InputCase {
  const char* name;
  bool touch;
  std::vector<int> fingers;  // pointer ids pressed on new_btn in turn, each released at once
  bool opensPanel;
};

// Mouse and touch runs share one test; isMultiTouch and the stage's input mode are both set before
// the screen opens.
class TapInput : public SlotSelect, public ::testing::WithParamInterface<InputCase> {};

TEST_P(TapInput, OpensTheCharacterPanel) {
  const InputCase& c = GetParam();
  world.game->isMultiTouch = c.touch;
  world.headless.stage().setInputMode(c.touch ? px::Stage::InputMode::TouchPoint : px::Stage::InputMode::Mouse);
  open();
  settle();
  // Bounds are taken against the stage to get the coordinates that press() expects. world.tap is
  // not used here because the pointer id has to be chosen.
  px::Rect b = card(1, "new_btn")->getBounds(&world.headless.stage());
  const double x = b.x + b.width / 2, y = b.y + b.height / 2;
  // A finger already down elsewhere makes the next one a second finger.
  if (c.fingers.size() > 1) world.headless.press(2, 2, c.fingers.front());
  // The last id in the list presses the button. For {1, 2}, finger 1 went down at 2, 2 and is
  // still held, so finger 2 is a second finger and the panel must stay shut.
  world.headless.press(x, y, c.fingers.back());
  world.headless.release(x, y, c.fingers.back());
  EXPECT_EQ(screen().currentMode, c.opensPanel ? "character" : "slots");
}

// Pointer id 0 stands for the mouse in both modes, and it opens the panel even when the stage is
// set to touch.
INSTANTIATE_TEST_SUITE_P(Kinds, TapInput,
                         ::testing::Values(InputCase{"mouse", false, {0}, true}, InputCase{"first_finger", true, {1}, true},
                                           InputCase{"mouse_on_a_touch_screen", true, {0}, true},
                                           InputCase{"second_finger", true, {1, 2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Edges and the sound switch -----------------------------------------------------------

TEST(SlotSelectEdges, CornerButtonsFollowTheVisibleEdgesAndTheSwitchFollowsTheMute) {
  SlotScreensWorld wide(1280, 640);  // 640 logical units: 80 beyond each side
  // Muted before the screen is shown, so the screen has to pick the right one of the two buttons
  // from the current state and not from a press.
  wide.game->soundManager->muteSound();
  wide.game->showSlotSelectScreen();
  auto clip = wide.game->slotSelectScreen->clip;
  auto mute = clip->getChildByName("mute_btn");
  auto unmute = clip->getChildByName("unmute_btn");
  EXPECT_DOUBLE_EQ(clip->getChildByName("back_btn")->x, -80 + 10);
  // The visible right edge is 480 + 80 = 560, and the button ends 10 units inside it. The back
  // button mirrors this on the left at -70.
  EXPECT_DOUBLE_EQ(mute->x, 560 - mute->width() - 10);
  EXPECT_DOUBLE_EQ(unmute->x, mute->x);
  EXPECT_FALSE(mute->visible);
  EXPECT_TRUE(unmute->visible);

  wide.frames(20);
  wide.forgetSounds();
  ASSERT_TRUE(wide.tap(unmute));
  EXPECT_FALSE(wide.game->soundManager->isMute);
  EXPECT_TRUE(mute->visible);
  EXPECT_FALSE(unmute->visible);
  EXPECT_EQ(wide.played("buttonclick.wav"), 1);
  ASSERT_TRUE(wide.tap(mute));
  EXPECT_TRUE(wide.game->soundManager->isMute);
  EXPECT_TRUE(unmute->visible);
  // The count is still 1 from switching the sound on; switching it off adds no click.
  EXPECT_EQ(wide.played("buttonclick.wav"), 1);
}

TEST_F(SlotSelect, DestroyUnhooksEverythingAndDisposesTheDigits) {
  world.writeSlot(1, {{"rank", 4}, {"score", 1}, {"tips", 1}, {"playername", "A"}});
  open();
  settle();
  auto clip = screen().clip;
  auto overlay = world.game->gameOverlay;
  px::BitmapDataPtr digits = screen().rankText1->bitmapData;
  // A second owner keeps the screen object alive after the game drops it, so its cleared clip and
  // gameObj can be read and destroy() can be called again.
  auto keep = world.game->slotSelectScreen;
  world.game->removeSlotSelectScreen();
  EXPECT_TRUE(digits->disposed());
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(keep->clip, nullptr);
  EXPECT_EQ(keep->gameObj, nullptr);
  EXPECT_FALSE(clip->hasEventListener(px::EventType::ENTER_FRAME));
  // The old clip, put back, answers no press.
  overlay->addChild(clip);
  world.forgetSounds();
  // The tap does land on the button, since the clip is back on the overlay, but no handler
  // answers: the press is found and yet nothing sounds.
  EXPECT_TRUE(world.tap(clip->findByPath("slots/slot2MC/new_btn")));
  EXPECT_TRUE(world.headless.sound().history.empty());
  clip->removeFromParent();
  keep->destroy();  // a second call does nothing
}

}  // namespace
