// Music cross-fades by track name in 0.1 steps every 100 ms, effects by name, and mute.
#include <gtest/gtest.h>

#include <map>

#include "ShellFixture.h"
#include "managers/SoundManager.h"

namespace ph::test {
namespace {

// Plays scripted requests against the sound manager of a started game, with a fake clock for time
// and a null mixer to read back channel volumes. Music scenarios are tables: each step acts on the
// manager, then the volume of every listed track and the two track names are compared. Effects are
// checked through the mixer's play history and the returned channels. Each test starts from the
// title screen with "none" at full volume, so silence is treated as a track that fades like the
// others.
const char* const TRACKS[] = {"order", "grill", "build", "title", "other", "none"};

class Sound : public GameTest {
 protected:
  SoundManager& sound() { return *game->soundManager; }
  // The map is rebuilt on each call, so it reads the channels the manager holds now. "none" has no
  // entry and gives an empty channel, which tests as false.
  px::SoundChannel channelOf(const std::string& track) {
    SoundManager& s = sound();
    const std::map<std::string, px::SoundChannel> channels = {{"order", s.track_order}, {"grill", s.track_grill},
                                                              {"build", s.track_build}, {"title", s.track_title},
                                                              {"other", s.track_other}};
    auto it = channels.find(track);
    return it == channels.end() ? px::SoundChannel{} : it->second;
  }
  // One fade step each; every volume is checked never to drop below silence.
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      // The default step of advance is also 100 ms, so this moves the clock once and pumps once,
      // which lets one fade step run.
      h.advance(100);
      for (const char* t : TRACKS) {
        EXPECT_GE(sound().trackVolume(t), 0) << t;
        // "none" has a volume but no channel, so it skips the comparison with the mixer.
        if (auto ch = channelOf(t)) {
          EXPECT_NEAR(h.sound.volume(ch), sound().trackVolume(t), 1e-12) << t;
        }
      }
    }
  }
};

// A step of a music scenario: an action, then what must hold. Actions: a track name to
// request, "+N" for N fade steps, "mute", "unmute".
struct MusicStep {
  std::string action;
  std::map<std::string, double> volumes;  // tracks not listed must be at 0
  // This stays on the old track for the whole fade and changes only when the fade ends or is
  // settled early.
  std::string playing;
  // "none" here has two meanings: no fade is running, or the playing track is fading into silence.
  // The volumes tell them apart.
  std::string fading;
};

struct MusicCase {
  const char* name;
  std::vector<MusicStep> steps;
};

class Music : public Sound, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(Music, FadesByTheSteps) {
  // Counts from 1 for the failure messages, because the same action, such as "+1", can occur more
  // than once in a scenario.
  int index = 0;
  for (const MusicStep& s : GetParam().steps) {
    ++index;
    if (s.action == "mute") {
      sound().muteSound();
    } else if (s.action == "unmute") {
      sound().unmuteSound();
    } else if (s.action[0] == '+') {
      steps(std::stoi(s.action.substr(1)));
    } else {
      sound().switchMusic(s.action);
    }
    // Going through all the tracks, not just the listed ones, catches a track left audible by an
    // earlier switch.
    for (const char* t : TRACKS) {
      auto it = s.volumes.find(t);
      EXPECT_NEAR(sound().trackVolume(t), it == s.volumes.end() ? 0 : it->second, 1e-9)
          << "step " << index << " (" << s.action << "), track " << t;
    }
    EXPECT_EQ(sound().playingWhichTrack, s.playing) << "step " << index;
    EXPECT_EQ(sound().fadingWhichTrack, s.fading) << "step " << index;
  }
}

// The shared opening of most scenarios, eleven fade steps or 1100 ms long. The request alone moves
// no volume. Each step then adds 0.1 to "title" and takes 0.1 from "none", so five steps leave
// both at 0.5, and the names change only on the eleventh.
const MusicStep TITLE_UP[] = {{"title", {{"none", 1}}, "none", "title"},
                              {"+1", {{"title", 0.1}, {"none", 0.9}}, "none", "title"},
                              {"+4", {{"title", 0.5}, {"none", 0.5}}, "none", "title"},
                              // Ten steps of 0.1 fall just short of 1 in doubles: an eleventh ends it.
                              {"+5", {{"title", 1}, {"none", 0}}, "none", "title"},
                              {"+1", {{"title", 1}}, "title", "none"}};

// Step numbers in failures count the five opening steps too, so the first step given in `more` is
// reported as step 6.
std::vector<MusicStep> afterTitle(std::initializer_list<MusicStep> more) {
  std::vector<MusicStep> all(std::begin(TITLE_UP), std::end(TITLE_UP));
  all.insert(all.end(), more);
  return all;
}

// Settling means the incoming track jumps to full volume before the next fade begins: with "title"
// at 0.7 and "build" at 0.3, asking for "grill" puts "build" at 1 and "title" at 0. A fade into
// silence is not settled this way. There "none" stays at 0.5 when "other" is requested, since it
// is then neither the playing nor the fading track, and it is still 0.5 after "other" reaches 1.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, Music,
    ::testing::Values(
        MusicCase{"TitleFadesInFromSilence", afterTitle({})},
        MusicCase{"ARequestDuringAFadeSettlesItFirst",
                  afterTitle({{"build", {{"title", 1}}, "title", "build"},
                              {"+3", {{"title", 0.7}, {"build", 0.3}}, "title", "build"},
                              {"grill", {{"build", 1}}, "build", "grill"},
                              {"+1", {{"build", 0.9}, {"grill", 0.1}}, "build", "grill"}})},
        MusicCase{"TheFadingTrackAskedAgainIsIgnored",
                  afterTitle({{"build", {{"title", 1}}, "title", "build"},
                              {"+2", {{"title", 0.8}, {"build", 0.2}}, "title", "build"},
                              {"build", {{"title", 0.8}, {"build", 0.2}}, "title", "build"},
                              {"+1", {{"title", 0.7}, {"build", 0.3}}, "title", "build"}})},
        // "none" also means no fade waits, so the next request does not jump; the track
        // fading out keeps falling, to 0 and no further.
        MusicCase{"SilenceThenAnotherTrackDoesNotJump",
                  afterTitle({{"none", {{"title", 1}}, "title", "none"},
                              {"+5", {{"title", 0.5}, {"none", 0.5}}, "title", "none"},
                              {"other", {{"title", 0.5}, {"none", 0.5}}, "title", "other"},
                              {"+5", {{"title", 0}, {"none", 0.5}, {"other", 0.5}}, "title", "other"},
                              {"+6", {{"none", 0.5}, {"other", 1}}, "other", "none"}})},
        MusicCase{"TheCurrentTrackEndsAfterOneStep",
                  afterTitle({{"title", {{"title", 1}}, "title", "title"}, {"+1", {{"title", 1}}, "title", "none"}})},
        MusicCase{"AnUnknownNameIsSilence",
                  afterTitle({{"jazz", {{"title", 1}}, "title", "none"},
                              {"+1", {{"title", 0.9}, {"none", 0.1}}, "title", "none"}})},
        MusicCase{"MutedSwitchesAreInstant",
                  {{"mute", {{"none", 1}}, "none", "none"},
                   {"grill", {{"grill", 1}}, "grill", "none"},
                   {"build", {{"build", 1}}, "build", "none"},
                   {"unmute", {{"build", 1}}, "build", "none"}}},
        MusicCase{"MutingDuringAFadeThenSwitching",
                  {{"title", {{"none", 1}}, "none", "title"},
                   {"+3", {{"title", 0.3}, {"none", 0.7}}, "none", "title"},
                   {"mute", {{"title", 0.3}, {"none", 0.7}}, "none", "title"},
                   {"build", {{"build", 1}}, "build", "none"},
                   {"+3", {{"build", 1}}, "build", "none"},
                   {"unmute", {{"build", 1}}, "build", "none"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Muting sets one volume above all channels, which is why the scenarios see unchanged track
// volumes after "mute".
TEST_F(Sound, MuteGoesThroughTheMasterVolume) {
  sound().muteSound();
  EXPECT_TRUE(sound().isMute);
  EXPECT_EQ(h.sound.masterVolume(), 0);
  sound().unmuteSound();
  EXPECT_FALSE(sound().isMute);
  EXPECT_EQ(h.sound.masterVolume(), 1);
}

// The steps move the clock and pump timers without ticking a frame, so the fade can depend neither
// on frames nor on the pause flag.
TEST_F(Sound, TheFadeRunsOnWallClockTimeWhilePaused) {
  game->isPaused = true;
  sound().switchMusic("title");
  steps(11);
  EXPECT_EQ(sound().playingWhichTrack, "title");
}

struct PlayCase {
  const char* name;
  bool muted, loop;
  // A volume of -1 asks for the default, which plays at 1; 0 is a real request for silence.
  double volume, pan;
  bool plays;
  // Read only when `plays` is true, as there is no channel to ask otherwise.
  double channelVolume;
};

class PlaySound : public Sound, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaySound, ReturnsTheChannelAsAsked) {
  const PlayCase& c = GetParam();
  if (c.muted) sound().muteSound();
  // The history already holds the music loops begun at start-up, so only the growth from here
  // counts.
  const std::size_t before = h.sound.history.size();
  px::SoundChannel ch = sound().playSound("grillburger.wav", c.loop, c.volume, c.pan);
  EXPECT_EQ(static_cast<bool>(ch), c.plays);
  EXPECT_EQ(h.sound.history.size(), before + (c.plays ? 1 : 0));
  if (ch) {
    EXPECT_EQ(h.sound.volume(ch), c.channelVolume);
    EXPECT_EQ(h.sound.pan(ch), c.pan);
    sound().unmuteSound();
    EXPECT_EQ(h.sound.volume(ch), c.channelVolume);  // its owner sets it, not unmuting
  }
}

// Muting treats the two kinds of sound differently. A single effect is dropped and returns an
// empty channel, while a loop must exist so that its owner can raise it later: asked for 1 while
// muted, it starts at 0 and is still at 0 after unmuting.
INSTANTIATE_TEST_SUITE_P(Calls, PlaySound,
                         ::testing::Values(PlayCase{"FullByDefault", false, false, -1, 0, true, 1},
                                           PlayCase{"SilentStart", false, true, 0, 0, true, 0},
                                           PlayCase{"OwnVolumeAndPan", false, false, 0.5, -0.5, true, 0.5},
                                           PlayCase{"MutedEffectDoesNotPlay", true, false, -1, 0, false, 0},
                                           PlayCase{"MutedLoopStartsSilent", true, true, 1, 0.25, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name enters the cache only when its sound can be played, so the undeclared one leaves no
// trace. Two plays of one name add two history entries but a single cache entry. Clearing empties
// both the names and the sounds, and the next play fills the cache again.
TEST_F(Sound, CachedEffectsPlayByNameAndTheCacheEmpties) {
  h.sound.declare("buttonclick.wav", 100);
  const std::size_t before = h.sound.history.size();
  sound().playCachedSound("no_such_sound.wav");
  EXPECT_EQ(h.sound.history.size(), before);
  EXPECT_TRUE(sound().cachedSoundNames.empty());
  sound().playCachedSound("buttonclick.wav");
  sound().muteSound();
  sound().playCachedSound("buttonclick.wav");  // plays on, silenced by the mixer
  EXPECT_EQ(h.sound.history.size(), before + 2);
  EXPECT_EQ(sound().cachedSoundNames, std::vector<std::string>{"buttonclick.wav"});
  EXPECT_EQ(sound().cachedSounds.size(), 1u);
  sound().clearCachedSounds();
  EXPECT_TRUE(sound().cachedSoundNames.empty());
  EXPECT_TRUE(sound().cachedSounds.empty());
  sound().playCachedSound("buttonclick.wav");
  EXPECT_EQ(sound().cachedSoundNames.size(), 1u);
}

}  // namespace
}  // namespace ph::test
