// The entry object: it creates and starts the root object, with the stage delivering
// presses as the kind of events the game listens for.
#include <gtest/gtest.h>

#include "Main.h"
#include "ShellFixture.h"

namespace ph::test {
namespace {

class EntryObject : public ::testing::TestWithParam<bool> {};

TEST_P(EntryObject, StartsTheRootObjectWithMatchingInput) {
  const bool touch = GetParam();
  TraceCapture trace;
  HeadlessRuntime h;
  addShellSymbols(h.runtime->library());
  h.runtime->stage().setSize(800, 480);
  h.runtime->stage().setTouchSupported(touch);
  {
    Main main(*h.runtime);
    ASSERT_TRUE(main.gameModule);
    EXPECT_EQ(main.gameModule->parent(), &h.runtime->stage());
    EXPECT_TRUE(main.gameModule->resizerClip);
    EXPECT_EQ(main.gameModule->isMultiTouch, touch);
    EXPECT_EQ(h.runtime->stage().inputMode(),
              touch ? px::Stage::InputMode::TouchPoint : px::Stage::InputMode::Mouse);
    EXPECT_EQ(main.gameModule->appLeftOffset, 40);
  }
  EXPECT_EQ(h.runtime->stage().numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(Input, EntryObject, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Touch" : "Mouse"); });

}  // namespace
}  // namespace ph::test
