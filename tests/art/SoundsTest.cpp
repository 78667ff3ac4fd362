// The synthesized sounds: every name the game plays is in the library as a clean 16-bit WAV, the
// music loops run in step and join without a click, the effects start and end quietly,
// and the generator writes the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "sounds/Sounds.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> ONE_SHOT_EFFECTS = {
    "buttonclick.wav",        "talkbubble.wav",         "getstar.wav",
    "grabtopping.wav",        "customer_overjoyed.wav", "customer_happy.wav",
    "customer_worried.wav",   "customer_upset.wav",     "customer_pissed.wav",
    "singlecoin.wav",         "multicoin.wav",          "boing.wav",
    "giveorder_drumroll.wav", "dropticket.wav",         "droptopping.wav",
    "trayslide.wav",          "press_machine_button.wav", "release_button.wav",
    "landburger1.wav",        "landburger2.wav",        "endofday.wav",
    "startofday.wav",         "doorchime.wav",          "grabticket.wav"};
// Played looping by the grill.
const std::vector<std::string> LOOPED_EFFECTS = {"grillburger.wav", "boosting.wav", "timeralarm.wav"};
const std::vector<std::string> MUSIC = {"orderscreen_music", "grillscreen_music", "buildscreen_music",
                                        "title_music", "other_music"};

std::vector<std::string> allNames() {
  std::vector<std::string> all = ONE_SHOT_EFFECTS;
  all.insert(all.end(), LOOPED_EFFECTS.begin(), LOOPED_EFFECTS.end());
  all.insert(all.end(), MUSIC.begin(), MUSIC.end());
  return all;
}

struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

std::vector<std::uint8_t> readBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// A RIFF/WAVE file with a PCM "fmt " chunk and a "data" chunk that fits in the file;
// nullopt for anything else.
std::optional<Wav> parseWav(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || le(b, 4, 4) + 8 != b.size()) {
    return std::nullopt;
  }
  Wav w;
  bool haveFmt = false, haveData = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::size_t size = le(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      w.format = static_cast<int>(le(b, body, 2));
      w.channels = static_cast<int>(le(b, body + 2, 2));
      w.rate = static_cast<int>(le(b, body + 4, 4));
      w.bits = static_cast<int>(le(b, body + 14, 2));
      if (le(b, body + 12, 2) != static_cast<std::uint32_t>(w.channels * w.bits / 8) ||
          le(b, body + 8, 4) != static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8)) {
        return std::nullopt;
      }
      haveFmt = true;
    } else if (id == "data" && haveFmt && w.bits == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
      }
      haveData = true;
    }
    at = body + size + (size & 1);
  }
  if (!haveFmt || !haveData) return std::nullopt;
  return w;
}

// Channel 0 as -1..1.
std::vector<double> mono(const Wav& w) {
  std::vector<double> out;
  for (std::size_t i = 0; i < w.samples.size(); i += w.channels) out.push_back(w.samples[i] / 32768.0);
  return out;
}

double peakOf(const std::vector<double>& s) {
  double p = 0;
  for (double v : s) p = std::max(p, std::abs(v));
  return p;
}

// Whether the last sample runs on into the first as smoothly as the sound moves anywhere
// near the join: neither the step across it nor the change of slope may exceed the
// largest of the samples around it (half a window each side, the join itself left out).
bool seamIsSmooth(const std::vector<double>& s, std::size_t window = 1024) {
  const std::size_t n = s.size();
  if (n < window + 4) return false;
  auto at = [&](long i) { return s[static_cast<std::size_t>(((i % static_cast<long>(n)) + n) % n)]; };
  const long half = static_cast<long>(window / 2);
  double maxStep = 0, maxBend = 0;
  for (long i = -half; i < half; ++i) {
    if (i == -1) continue;  // the step from the last sample to the first
    maxStep = std::max(maxStep, std::abs(at(i + 1) - at(i)));
    if (i == 0) continue;  // the bends that straddle the join
    maxBend = std::max(maxBend, std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
  }
  const double seamStep = std::abs(at(0) - at(-1));
  const double seamBend = std::max(std::abs(at(0) - 2 * at(-1) + at(-2)), std::abs(at(1) - 2 * at(0) + at(-1)));
  return seamStep <= maxStep && seamBend <= maxBend;
}

fs::path builtSounds() { return fs::path(PATTYHAUS_TEST_ASSETS) / "sounds"; }

// Sounds as the build wrote them; skipped until the art pipeline writes them.
class BuiltSoundTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!fs::is_directory(builtSounds())) GTEST_SKIP() << "no sounds in " << builtSounds();
  }
  std::optional<Wav> load(const std::string& name) {
    const std::string file = name.ends_with(".wav") ? name : name + ".wav";
    return parseWav(readBytes(builtSounds() / file));
  }
};

std::string paramName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  if (n.ends_with(".wav")) n.resize(n.size() - 4);
  return n;
}

TEST_P(BuiltSoundTest, IsInTheLibraryAsA16BitWavBelowFullScale) {
  std::ifstream table(builtSounds().parent_path() / "library.json");
  ASSERT_TRUE(table) << "library.json is missing";
  const nlohmann::json j = nlohmann::json::parse(table, nullptr, false);
  ASSERT_TRUE(j.is_object() && j.contains("sounds"));
  ASSERT_TRUE(j["sounds"].contains(GetParam())) << GetParam() << " is not in the library";
  const std::string path = j["sounds"][GetParam()].get<std::string>();
  ASSERT_TRUE(fs::is_regular_file(builtSounds().parent_path() / path)) << path;

  const std::optional<Wav> w = parseWav(readBytes(builtSounds().parent_path() / path));
  ASSERT_TRUE(w) << path << " is not a readable WAV";
  EXPECT_EQ(w->format, 1);
  EXPECT_EQ(w->bits, 16);
  EXPECT_TRUE(w->channels == 1 || w->channels == 2);
  EXPECT_TRUE(w->rate == 44100 || w->rate == 22050) << w->rate;
  ASSERT_GT(w->frames(), 0u);
  const double peak = peakOf(mono(*w));
  EXPECT_LT(20 * std::log10(peak), -1.0) << "too close to clipping";
  EXPECT_GT(20 * std::log10(peak), -30.0) << "barely audible";
}

INSTANTIATE_TEST_SUITE_P(EverySound, BuiltSoundTest, ::testing::ValuesIn(allNames()), paramName);

class BuiltOneShotTest : public BuiltSoundTest {};

TEST_P(BuiltOneShotTest, StartsAndEndsInSilenceAndStaysShort) {
  const std::optional<Wav> w = load(GetParam());
  ASSERT_TRUE(w);
  const std::vector<double> s = mono(*w);
  EXPECT_LE(std::abs(s.front()), 0.01);
  EXPECT_LE(std::abs(s.back()), 0.01);
  const std::size_t lastMs = static_cast<std::size_t>(w->rate / 1000);
  const std::vector<double> tail(s.end() - static_cast<long>(lastMs), s.end());
  EXPECT_LT(peakOf(tail), 0.0316) << "the last millisecond is above -30 dBFS: it would click";
  EXPECT_LE(static_cast<double>(s.size()) / w->rate, 4.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, BuiltOneShotTest, ::testing::ValuesIn(ONE_SHOT_EFFECTS), paramName);

class BuiltLoopTest : public BuiltSoundTest {};

TEST_P(BuiltLoopTest, JoinsEndToStartWithoutAClick) {
  const std::optional<Wav> w = load(GetParam());
  ASSERT_TRUE(w);
  EXPECT_TRUE(seamIsSmooth(mono(*w)));
}

std::vector<std::string> loopNames() {
  std::vector<std::string> loops = LOOPED_EFFECTS;
  loops.insert(loops.end(), MUSIC.begin(), MUSIC.end());
  return loops;
}

INSTANTIATE_TEST_SUITE_P(Loops, BuiltLoopTest, ::testing::ValuesIn(loopNames()), paramName);

// The loops play together from start-up and are cross-faded, so they must stay in step.
TEST(BuiltMusicTest, LoopsHaveOneLengthOfSixteenToThirtyTwoSeconds) {
  if (!fs::is_directory(builtSounds())) GTEST_SKIP() << "no sounds in " << builtSounds();
  std::set<std::size_t> lengths;
  std::set<int> rates;
  for (const std::string& name : MUSIC) {
    const std::optional<Wav> w = parseWav(readBytes(builtSounds() / (name + ".wav")));
    ASSERT_TRUE(w) << name;
    lengths.insert(w->frames());
    rates.insert(w->rate);
  }
  ASSERT_EQ(lengths.size(), 1u) << "the loops differ in length";
  ASSERT_EQ(rates.size(), 1u);
  const double seconds = static_cast<double>(*lengths.begin()) / *rates.begin();
  EXPECT_GE(seconds, 16.0);
  EXPECT_LE(seconds, 32.0);
}

// The join check itself must tell a clean loop from a cut one.
TEST(SeamCheckTest, TellsWholeCyclesFromACutWave) {
  struct Case {
    const char* what;
    double cycles;  // of a 441 Hz sine over the buffer
    bool smooth;
  };
  const Case cases[] = {{"whole cycles", 441.0, true},
                        {"cut a quarter cycle short", 440.75, false},
                        {"cut a tenth of a cycle short", 440.9, false}};
  for (const Case& c : cases) {
    std::vector<double> s(44100);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5 * std::sin(2 * std::numbers::pi * c.cycles * i / s.size());
    EXPECT_EQ(seamIsSmooth(s), c.smooth) << c.what;
  }
}

// The generator itself: two runs write the same files, byte for byte, one for each sound
// the game plays and nothing else.
TEST(SoundGeneratorTest, TwoRunsWriteIdenticalFilesForEverySound) {
  const fs::path base = fs::temp_directory_path() / ("pattyhaus_sounds_" + std::to_string(::getpid()));
  fs::remove_all(base);
  artgen::writeSounds(base / "a");
  artgen::writeSounds(base / "b");

  std::map<std::string, std::vector<std::uint8_t>> first;
  for (const auto& e : fs::directory_iterator(base / "a" / "sounds")) {
    first[e.path().filename().string()] = readBytes(e.path());
  }
  std::size_t compared = 0;
  for (const auto& e : fs::directory_iterator(base / "b" / "sounds")) {
    const std::string name = e.path().filename().string();
    ASSERT_TRUE(first.count(name)) << name << " only in the second run";
    EXPECT_TRUE(first[name] == readBytes(e.path())) << name << " differs between runs";
    ++compared;
  }
  EXPECT_EQ(compared, first.size());

  std::set<std::string> expected;
  for (const std::string& n : allNames()) expected.insert(n.ends_with(".wav") ? n : n + ".wav");
  std::set<std::string> written;
  for (const auto& [file, bytes] : first) {
    written.insert(file);
    EXPECT_TRUE(parseWav(bytes)) << file;
  }
  EXPECT_EQ(written, expected);
  fs::remove_all(base);
}

}  // namespace
