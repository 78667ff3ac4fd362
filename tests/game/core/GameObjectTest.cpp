// The one lifetime of screens and day objects: what destroy() takes away and when the memory
// goes, the one rule for fingers, checked references between day objects, and the typed
// parts that stand in for missing art.
#include "core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Ref.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "utils/ArtParts.h"

namespace ph::test {
namespace {

// A day object with a clip, a button in it and every kind of hook.
class Probe : public GameObject {
 public:
  explicit Probe(GameModule& game, std::vector<std::string>& heard) : GameObject(game), heard(heard) {
    clip = px::make<px::Clip>();
    button = px::make<px::Shape>();
    button->addRect(0, 0, 40, 40, 0xFF00FF00);
    clip->addChild(button);
    game.gameStage->addChild(clip);
    onTap(button, [this] {
      this->heard.push_back("tap");
      if (whenTapped) whenTapped();
    });
    onPress(button, [this](px::Event& e) { this->heard.push_back("press " + std::to_string(pointerOf(e))); });
    onRelease([this](px::Event& e) { this->heard.push_back("release " + std::to_string(pointerOf(e))); });
    onFrame([this] { ++frames; });
  }
  std::vector<std::string>& heard;
  std::shared_ptr<px::Shape> button;
  std::function<void()> whenTapped;
  int frames = 0;
  int destroyedOwn = 0;

 protected:
  void onDestroy() override { ++destroyedOwn; }
};

class Lifetime : public ::testing::Test {
 protected:
  GameWorld world;
  std::vector<std::string> heard;

  std::shared_ptr<Probe> make(bool touch = false) {
    world.game->isMultiTouch = touch;
    world.stage().setInputMode(touch ? px::Stage::InputMode::TouchPoint : px::Stage::InputMode::Mouse);
    return std::make_shared<Probe>(*world.game, heard);
  }
  // The button's middle, in device pixels.
  px::Point buttonAt(const Probe& p) {
    const px::Rect b = p.button->getBounds(&world.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
};

TEST_F(Lifetime, DestroyTakesEveryHookAndTheClipAwayOnceAndFreesAfterTheFrame) {
  auto probe = make();
  std::weak_ptr<Probe> watch = probe;
  world.frames(2);
  EXPECT_EQ(probe->frames, 2);
  px::ClipPtr clip = probe->clip;

  probe->destroy();
  probe->destroy();  // a second call does nothing
  EXPECT_TRUE(watch.lock()->isDestroyed());
  EXPECT_EQ(watch.lock()->destroyedOwn, 1);
  EXPECT_EQ(watch.lock()->gameObj, nullptr);
  EXPECT_EQ(watch.lock()->clip, nullptr);
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_FALSE(clip->hasEventListener(px::EventType::ENTER_FRAME));
  EXPECT_FALSE(world.stage().hasEventListener(px::EventType::MOUSE_UP));

  // The owner lets go at once; the object lives to the end of the frame.
  probe.reset();
  EXPECT_FALSE(watch.expired());
  world.frames(1);
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(heard.empty());
}

TEST_F(Lifetime, AHandlerMayEndItsOwnerAndListenersQueuedBehindItDoNotRun) {
  // The owner, as the root object would, destroys the object and lets go of it, all inside
  // the object's own handler.
  std::shared_ptr<Probe> owner = make();
  owner->whenTapped = [&owner] {
    owner->destroy();
    owner.reset();
  };
  const px::Point at = buttonAt(*owner);
  std::weak_ptr<Probe> watch = owner;
  world.headless.press(at.x, at.y);
  world.headless.release(at.x, at.y);
  // The press listener came after the tap in the same dispatch; the release after the end.
  EXPECT_EQ(heard, std::vector<std::string>{"tap"});
  EXPECT_FALSE(watch.expired());
  world.frames(1);
  EXPECT_TRUE(watch.expired());
}

struct FingerCase {
  const char* name;
  bool touch;
  std::vector<int> fingers;  // pressed on the button in turn, the last one released over empty stage
  std::vector<std::string> heard;
};

void PrintTo(const FingerCase& c, std::ostream* os) { *os << c.name; }

class Fingers : public Lifetime, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(Fingers, TapsTakeTheFirstFingerPressesTakeEveryOneReleasesComeFromAnywhere) {
  const FingerCase& c = GetParam();
  auto probe = make(c.touch);
  const px::Point at = buttonAt(*probe);
  for (int finger : c.fingers) world.headless.press(at.x, at.y, finger);
  // Far from the button, where nothing takes the release but the stage.
  for (auto it = c.fingers.rbegin(); it != c.fingers.rend(); ++it) world.headless.release(900, 600, *it);
  EXPECT_EQ(heard, c.heard);
  probe->destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Fingers,
    ::testing::Values(FingerCase{"mouse", false, {0}, {"tap", "press 0", "release 0"}},
                      FingerCase{"one_finger", true, {1}, {"tap", "press 1", "release 1"}},
                      FingerCase{"two_fingers", true, {1, 2}, {"tap", "press 1", "press 2", "release 2", "release 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifetime, ReferencesAnswerGoneOnceTheObjectIsDestroyedAndAfterItIsFreed) {
  auto probe = make();
  Ref<Probe> ref = probe;
  Ref<GameObject> asBase = probe;
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.get(), probe);
  EXPECT_TRUE(ref.refersTo(probe.get()));
  probe->destroy();
  EXPECT_TRUE(ref.gone());
  EXPECT_EQ(asBase.get(), nullptr);
  EXPECT_TRUE(ref.refersTo(probe.get()));  // still the same object, only gone
  probe.reset();
  world.frames(1);
  EXPECT_TRUE(ref.gone());
  EXPECT_FALSE(ref.refersTo(nullptr));
  EXPECT_FALSE(Ref<Probe>());
}

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
TEST(LifetimeDeathTest, FreeingAnObjectThatStillHasHooksStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        GameWorld world;
        std::vector<std::string> heard;
        auto probe = std::make_shared<Probe>(*world.game, heard);
        probe.reset();  // never destroyed
      },
      "destroy\\(\\) was never called");
}
#endif

// ---- Typed parts ----------------------------------------------------------------------------

TEST(ArtPartsTest, AMissingPartIsLoggedOnceAndStandsInAsAnEmptyObjectOfTheKindAsked) {
  std::vector<std::string> errors;
  px::LogSink old = px::setLogSink([&](px::LogLevel level, const std::string& text) {
    if (level == px::LogLevel::Error) errors.push_back(text);
  });
  auto root = px::make<px::Clip>();
  auto panel = px::make<px::Clip>();
  panel->name = "panel";
  auto title = px::make<px::TextField>();
  title->name = "title_txt";
  panel->addChild(title);
  root->addChild(panel);
  root->name = "screen";

  const ArtParts from(root);
  EXPECT_EQ(from.text("panel/title_txt"), title);
  EXPECT_TRUE(errors.empty());

  px::TextFieldPtr missing = from.text("panel/name_txt");
  ASSERT_NE(missing, nullptr);
  missing->setText("no one sees this");
  EXPECT_EQ(missing->parent(), nullptr);
  px::ClipPtr wrongKind = from.clip("panel/title_txt");
  ASSERT_NE(wrongKind, nullptr);
  EXPECT_NE(std::static_pointer_cast<px::DisplayObject>(wrongKind), std::static_pointer_cast<px::DisplayObject>(title));
  wrongKind->gotoAndStop(3);
  EXPECT_EQ(from.optional<px::Clip>("panel/nothing"), nullptr);
  px::setLogSink(old);
  EXPECT_EQ(errors, (std::vector<std::string>{"missing art: child panel/name_txt in screen",
                                              "missing art: child panel/title_txt in screen (of another kind)"}));
}

}  // namespace
}  // namespace ph::test
