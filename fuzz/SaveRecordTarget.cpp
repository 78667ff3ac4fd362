// A save slot's record file as the game meets it: the slot screen reads its label, Play
// loads it, the day saves it and the label is read again. The input is slot 1's record, once
// as the record itself and once as the backup of a record that has gone; slot 2 holds a good
// record throughout.
//
// Rules: nothing throws; after the save, slot 1 is a readable record whose label shows the
// progress just loaded; slot 2's file is never touched.
#include <memory>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "Main.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

namespace phfuzz {

namespace {

namespace fs = std::filesystem;

const std::string GOOD_SLOT =
    R"({"rank": 7, "day": 12, "score": 31000, "tips": 4512, "playername": "Selwa", "character": "selwa"})";

std::string readAll(const fs::path& p) {
  std::string out;
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
  std::fclose(f);
  return out;
}

void runSlot(const fs::path& folder, const std::uint8_t* data, std::size_t size, bool asBackup) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  const fs::path slot1 = folder / "pattyhausapp_1.json";
  const fs::path slot2 = folder / "pattyhausapp_2.json";
  FUZZ_CHECK(writeBytes(asBackup ? fs::path(slot1.string() + ".bak") : slot1, data, size));
  FUZZ_CHECK(writeBytes(slot2, GOOD_SLOT.data(), GOOD_SLOT.size()));

  px::FakeClock clock;
  px::NullSoundSystem sound(&clock);
  px::RecordStore store(folder);
  px::Services services;
  services.clock = &clock;
  services.sound = &sound;
  services.records = &store;
  px::Runtime runtime(services);
  {
    ph::Main game(runtime);
    ph::UserData& user = *game.gameModule->userData;

    (void)user.loadLabelsForSlot(1);
    user.loadData(1);
    const int rank = user.myRank;
    const long long score = user.totalScore;
    user.saveData();

    std::optional<ph::SlotLabel> label = user.loadLabelsForSlot(1);
    FUZZ_CHECK(label.has_value());
    FUZZ_CHECK(label->rank == rank);
    FUZZ_CHECK(label->score == score);
    user.loadData(1);
    FUZZ_CHECK(user.myRank == rank);
    FUZZ_CHECK(user.totalScore == score);
    FUZZ_CHECK(readAll(slot2) == GOOD_SLOT);
    FUZZ_CHECK(user.loadLabelsForSlot(2).has_value());
  }
  runtime.pump();
}

}  // namespace

int saveRecord(const std::uint8_t* data, std::size_t size) {
  QuietLog quiet;
  const fs::path& folder = scratchFolder("save-record");
  runSlot(folder, data, size, false);
  runSlot(folder, data, size, true);
  return 0;
}

}  // namespace phfuzz
