/*
 * Checks how a slot is created, labelled, loaded and saved, including records that are old,
 * incomplete, damaged or missing. Tests store raw JSON with writeRecord or let user() save, then
 * compare the loaded fields with the record read back. Loading replaces unusable values with
 * playable defaults, and the next save writes full customer lists again. The name and character
 * enter the record through createNewSlot, while saveData leaves those two alone and updates the
 * progress. The closing tests break the record folder and kill a process in the middle of saving,
 * to show that play goes on and a stored record stays whole.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "api/utils/Tracer.h"
#include "game/data/DataFixture.h"

namespace ph::datatest {
namespace {

using nlohmann::json;

// The customer list of a new slot: 66 entries so that customer numbers 1 to 65 serve as indexes,
// with entry 0 left at 0. The same values are expected for the first visits, where the 1 stands
// for day 1.
std::vector<int> creationUnlocked() {
  std::vector<int> v(66, 0);
  for (int i = 1; i <= 13; ++i) v[static_cast<std::size_t>(i)] = 1;
  return v;
}
// The first ten of the twenty toppings are there from the start, and they also count as already
// revealed.
std::vector<int> creationToppings() {
  std::vector<int> v(20, 0);
  for (int i = 0; i < 10; ++i) v[static_cast<std::size_t>(i)] = 1;
  return v;
}

class UserDataSlotTest : public DataFixture {};

TEST_F(UserDataSlotTest, BlankNamesTakeTheCharactersName) {
  // An empty name and one of one or two spaces are replaced by the character's name. Three spaces
  // are kept as typed, so this is not a general trim.
  const struct {
    const char* name;
    const char* character;
    const char* stored;
  } cases[] = {{"", "selwa", "Selwa"},   {" ", "selwa", "Selwa"},     {"  ", "selwa", "Selwa"},
               {"", "dovran", "Dovran"}, {"  ", "dovran", "Dovran"},  {"   ", "selwa", "   "},
               {"Bo", "selwa", "Bo"}};
  for (const auto& c : cases) {
    // The same slot is created again for each row, so creation must also replace an existing
    // record.
    user().createNewSlot(2, c.name, c.character);
    EXPECT_EQ(user().myName, c.stored) << "[" << c.name << "]";
    EXPECT_EQ(record(2)["playername"], c.stored);
    EXPECT_EQ(record(2)["character"], c.character);
  }
}

TEST_F(UserDataSlotTest, NewSlotHoldsTheCreationValues) {
  user().createNewSlot(1, "Dovran", "dovran");
  // A copy of the record as creation left it. The checks on `r` below still describe that state,
  // while record(1) is read afresh after the save.
  const px::Record r = record(1);
  EXPECT_EQ(r["rank"], 1);
  EXPECT_EQ(r["day"], 1);
  EXPECT_EQ(r["score"], 0);
  EXPECT_EQ(r["tips"], 0);
  EXPECT_EQ(r["unlocked"].get<std::vector<int>>(), creationUnlocked());
  EXPECT_EQ(r["first"].get<std::vector<int>>(), creationUnlocked());
  for (const char* key : {"stars", "seals", "visits"})
    EXPECT_EQ(r[key].get<std::vector<int>>(), std::vector<int>(66, 0)) << key;
  EXPECT_EQ(r["toppings"].get<std::vector<int>>(), creationToppings());
  EXPECT_EQ(r["toppingsrevealed"].get<std::vector<int>>(), creationToppings());
  EXPECT_EQ(r["bonuses"].get<std::vector<int>>(), std::vector<int>(18, 0));
  EXPECT_EQ(r["trainingflags"].get<std::vector<int>>(), std::vector<int>(10, 0));
  EXPECT_EQ(r["ribbon"], 0);
  EXPECT_TRUE(r["medalsEarned"].empty());
  EXPECT_TRUE(r["medalProgress"].empty());
  // The version is first written by saveData, so its absence marks a slot that was created but
  // never saved.
  EXPECT_FALSE(r.contains("version"));
  EXPECT_EQ(user().whichSlot, 1);
  EXPECT_EQ(user().getCloserCustomer(), 1);
  user().saveData();
  EXPECT_EQ(record(1)["version"], "1.0");
  // The first save also brings the badge tallies to their full length of 52; creation leaves them
  // empty.
  EXPECT_EQ(record(1)["medalProgress"].size(), 52u);
}

TEST_F(UserDataSlotTest, LabelsFollowCreationAndErasure) {
  user().createNewSlot(3, "Ann", "selwa");
  user().eraseSlot(3);
  // An erased slot has no label at all, which is different from a label with default values.
  EXPECT_FALSE(user().loadLabelsForSlot(3).has_value());
  user().createNewSlot(3, "Ann", "selwa");
  auto label = user().loadLabelsForSlot(3);
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->name, "Ann");
  EXPECT_EQ(label->rank, 1);
  EXPECT_EQ(label->title, "Newbie");
  EXPECT_EQ(label->day, 1);
  EXPECT_EQ(label->score, 0);
  EXPECT_EQ(label->tips, 0);
  // A record written by hand without a name: the label falls back to "Anonymous", and rank 70 gets
  // the last title.
  writeRecord(2, {{"rank", 70}, {"day", 3}, {"score", 5}, {"tips", 7}});
  label = user().loadLabelsForSlot(2);
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->name, "Anonymous");
  EXPECT_EQ(label->title, "Better Than Grumbo!");
  EXPECT_FALSE(user().loadLabelsForSlot(1).has_value());
}

TEST_F(UserDataSlotTest, SlotNumbersOutsideOneToThreeAreRefused) {
  user().createNewSlot(1, "Keep", "dovran");
  // The numbers just outside 1 to 3 and two further off. None of the calls may create a record or
  // disturb the slot that is loaded, which the two checks after the loop confirm.
  for (int slot : {0, 4, -1, 100}) {
    user().createNewSlot(slot, "Bad", "dovran");
    user().loadData(slot);
    user().eraseSlot(slot);
    EXPECT_FALSE(user().loadLabelsForSlot(slot).has_value()) << slot;
    EXPECT_FALSE(store->exists(UserData::slotRecordName(slot))) << slot;
  }
  EXPECT_EQ(user().myName, "Keep");
  EXPECT_EQ(user().whichSlot, 1);
}

// Each case: a stored record and what the loaded progress must show.
struct LegacyCase {
  // Names the case in the failure trace.
  const char* what;
  json record;
  // Runs straight after loading, before the loop plays on, so it sees the progress exactly as
  // loaded.
  std::function<void(const UserData&)> check;
};

TEST_F(UserDataSlotTest, OlderAndDamagedRecordsLoadWithDefaults) {
  // A complete, valid record, built anew on each call. The cases remove or replace single keys, so
  // a failure points at that one key.
  auto base = [] {
    json r = {{"rank", 4}, {"day", 9}, {"score", 2500}, {"tips", 1234}, {"playername", "Old"},
              {"character", "selwa"}};
    for (const char* k : {"unlocked", "first"}) r[k] = creationUnlocked();
    for (const char* k : {"stars", "seals", "visits"}) r[k] = std::vector<int>(66, 0);
    r["toppings"] = creationToppings();
    r["toppingsrevealed"] = creationToppings();
    r["bonuses"] = std::vector<int>(18, 0);
    r["medalsEarned"] = json::array();
    r["medalProgress"] = json::array();
    r["trainingflags"] = std::vector<int>(10, 0);
    return r;
  };
  auto without = [&](std::initializer_list<const char*> keys) {
    json r = base();
    for (const char* k : keys) r.erase(k);
    return r;
  };
  auto with = [&](const char* key, json value) {
    json r = base();
    r[key] = std::move(value);
    return r;
  };
  // A shorter customer list with indexes 0 to 59, used to check that loading fills it up to 66.
  std::vector<int> sixty(60, 0);
  for (int i = 1; i <= 13; ++i) sixty[static_cast<std::size_t>(i)] = 1;

  const std::vector<LegacyCase> cases = {
      {"complete", base(),
       [](const UserData& u) {
         EXPECT_EQ(u.myRank, 4);
         EXPECT_EQ(u.currentDay, 9);
         EXPECT_EQ(u.totalScore, 2500);
         EXPECT_EQ(u.totalTips, 1234);
         EXPECT_EQ(u.myName, "Old");
         EXPECT_EQ(u.whichCharacter, "selwa");
         // The limit is not in the record but follows from the rank: rank 4 begins at 150 * (10 -
         // 1) = 1350.
         EXPECT_EQ(u.lastRankLimit, 1350);
       }},
      {"17 bonuses", with("bonuses", std::vector<int>(17, 1)),
       [](const UserData& u) {
         // The missing last upgrade is added as not owned, and the seventeen stored entries keep
         // their places.
         ASSERT_EQ(u.bonusUpgrades.size(), 18u);
         EXPECT_EQ(u.bonusUpgrades[17], 0);
         EXPECT_EQ(u.bonusUpgrades[16], 1);
       }},
      {"no bonuses", without({"bonuses"}),
       [](const UserData& u) { EXPECT_EQ(u.bonusUpgrades, std::vector<int>(18, 0)); }},
      {"60-entry customer lists",
       [&] {
         json r = base();
         for (const char* k : {"unlocked", "first"}) r[k] = sixty;
         for (const char* k : {"stars", "seals", "visits"}) r[k] = std::vector<int>(60, 2);
         return r;
       }(),
       [](const UserData& u) {
         for (const auto* list : {&u.customersUnlocked, &u.customerStars, &u.customerSeals,
                                  &u.customerVisits, &u.customerFirstVisit}) {
           ASSERT_EQ(list->size(), 66u);
           for (int c = 60; c <= 65; ++c) { EXPECT_EQ((*list)[static_cast<std::size_t>(c)], 0) << c; }
         }
         // The last stored entry must survive, so the list is extended and not replaced by a
         // default one.
         EXPECT_EQ(u.customerStars[59], 2);
       }},
      {"no toppingsrevealed", without({"toppingsrevealed"}),
       [](const UserData& u) { EXPECT_EQ(u.toppingsRevealed, u.toppingsUnlocked); }},
      {"no toppings at all", without({"toppings", "toppingsrevealed"}),
       [](const UserData& u) {
         EXPECT_EQ(u.toppingsUnlocked, creationToppings());
         EXPECT_EQ(u.toppingsRevealed, creationToppings());
       }},
      {"no trainingflags", without({"trainingflags"}),
       [](const UserData& u) {
         // Missing hint flags stay an empty list after loading, unlike the other lists, so
         // hasTrained has to cope with that.
         EXPECT_TRUE(u.trainingFlags.empty());
         EXPECT_FALSE(u.hasTrained("ribbon"));
       }},
      {"no character, no name, no ribbon", without({"character", "playername", "ribbon"}),
       [](const UserData& u) {
         EXPECT_EQ(u.whichCharacter, "dovran");
         EXPECT_EQ(u.myName, "");
         EXPECT_EQ(u.lastRibbon, 0);
       }},
      {"unknown character", with("character", "../../etc/passwd"),
       [](const UserData& u) { EXPECT_EQ(u.whichCharacter, "dovran"); }},
      {"character of the wrong type", with("character", 7),
       [](const UserData& u) { EXPECT_EQ(u.whichCharacter, "dovran"); }},
      {"a rank without customer lists", without({"unlocked", "stars", "seals", "visits", "first"}),
       [](const UserData& u) {
         EXPECT_EQ(u.customersUnlocked, creationUnlocked());
         EXPECT_EQ(u.customerFirstVisit, creationUnlocked());
         EXPECT_EQ(u.customerVisits, std::vector<int>(66, 0));
         EXPECT_EQ(u.myRank, 4);
       }},
      {"lists of the wrong type", with("stars", "lots"),
       [](const UserData& u) { EXPECT_EQ(u.customerStars, std::vector<int>(66, 0)); }},
      {"non-numbers inside lists", with("visits", json::array({1, "x", nullptr, true, 4.7})),
       [](const UserData& u) {
         ASSERT_EQ(u.customerVisits.size(), 66u);
         // A bad entry becomes 0 in its own place, so later entries do not shift. `true` is not
         // taken as a number, and 4.7 loses its fraction.
         EXPECT_EQ(u.customerVisits[0], 1);
         EXPECT_EQ(u.customerVisits[1], 0);
         EXPECT_EQ(u.customerVisits[2], 0);
         EXPECT_EQ(u.customerVisits[3], 0);
         EXPECT_EQ(u.customerVisits[4], 4);
       }},
      {"numbers of the wrong type", with("score", "a lot"),
       [](const UserData& u) { EXPECT_EQ(u.totalScore, 0); }},
      {"day missing and tips not finite",
       [&] {
         json r = without({"day"});
         r["tips"] = "NaN";
         return r;
       }(),
       [](const UserData& u) {
         EXPECT_EQ(u.currentDay, 1);
         EXPECT_EQ(u.totalTips, 0);
       }},
      {"negative rank", with("rank", -3),
       [](const UserData& u) {
         // A negative rank is raised to 1 and the rest of the record is still used, whereas a rank
         // of 0 means that there is no slot.
         EXPECT_EQ(u.myRank, 1);
         EXPECT_EQ(u.getRankTitle(), "Newbie");
       }},
      {"non-numbers in the tallies", with("medalProgress", json::array({"x", 3, nullptr, {1}})),
       [](const UserData& u) {
         // The tallies keep their stored length of four when loaded; they are not filled up to 52
         // at this point.
         EXPECT_EQ(u.medalProgress, (std::vector<int>{0, 3, 0, 0}));
       }},
      {"numbers far out of range",
       [&] {
         // Converting a double that does not fit into an int is undefined in C++, so such values
         // must be limited first. The checks ask for the right sign and a usable size, not for an
         // exact limit.
         json r = with("visits", json::array({1e300, -1e300}));
         r["rank"] = 1e12;
         r["day"] = 1e300;
         r["medalProgress"] = json::array({1e300});
         return r;
       }(),
       [](const UserData& u) {
         EXPECT_GE(u.myRank, 1);
         EXPECT_GT(u.customerVisits[0], 1000000);
         EXPECT_LT(u.customerVisits[1], 0);
         EXPECT_GE(u.currentDay, 1);
         // A huge rank must not overflow the limit calculation into a negative number.
         EXPECT_GT(u.getPointsUntilNextRank(), 0);
       }},
      {"badge list of the wrong type", with("medalsEarned", {{"a", 1}}),
       [](const UserData& u) { EXPECT_EQ(u.getTotalBadgesEarned(), 0); }},
  };
  for (const LegacyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces what the previous case saved, so the cases do not build on one another.
    writeRecord(2, c.record);
    user().loadData(2);
    EXPECT_EQ(user().whichSlot, 2);
    c.check(user());
    EXPECT_EQ(user().todayScore, 0);
    // The loaded progress plays and saves like any other.
    user().addToCustomersToday(65);
    // 65 is the last index and 0 the unused one, so a list left too short by loading would be
    // overrun here.
    user().recordCustomerVisit(65);
    user().recordCustomerVisit(0);
    // Serving an order updates the badge tallies, which some cases load empty, short or with bad
    // entries.
    gm->challengeManager->recordServeOrder("Barlo", 100, 100, 100, 10, {"medium"});
    user().saveScores();
    EXPECT_EQ(record(2)["unlocked"].size(), 66u);
  }
}

TEST_F(UserDataSlotTest, ARankWithNoOtherKeysLoadsAsANewSlotsProgress) {
  // A positive rank is enough to make a record count as a slot; the other values are those of a
  // new one.
  writeRecord(1, {{"rank", 2}});
  user().loadData(1);
  EXPECT_EQ(user().myRank, 2);
  EXPECT_EQ(user().currentDay, 1);
  EXPECT_EQ(user().customersUnlocked, creationUnlocked());
  EXPECT_EQ(user().toppingsUnlocked, creationToppings());
  EXPECT_TRUE(user().hasTopping("mustard"));
}

TEST_F(UserDataSlotTest, RecordsThatAreNoSlotLoadAsAFreshEmptySlot) {
  // No rank, a rank of 0, and a rank stored as text or null: none of these makes a slot, even with
  // a day and a name present.
  const json cases[] = {json::object(), {{"rank", 0}}, {{"rank", "3"}}, {{"rank", nullptr}},
                        {{"day", 5}, {"playername", "Ghost"}}};
  for (const json& r : cases) {
    SCOPED_TRACE(r.dump());
    writeRecord(3, r);
    user().loadData(3);
    EXPECT_EQ(user().myName, "Dovran");
    EXPECT_EQ(user().whichCharacter, "dovran");
    EXPECT_EQ(user().myRank, 1);
    EXPECT_EQ(user().currentDay, 1);
    EXPECT_FALSE(user().loadLabelsForSlot(3).has_value());
    // Loading must not write defaults into a record it did not accept.
    EXPECT_EQ(record(3), r);  // flushed unchanged
  }
}

TEST_F(UserDataSlotTest, AVanishedSlotPlaysOnAndSavesWithoutNameOrCharacter) {
  // Nothing is stored for slot 2 in this test, so all loaded values are defaults, including ten
  // hint flags.
  user().loadData(2);
  EXPECT_EQ(user().myName, "Dovran");
  EXPECT_EQ(user().trainingFlags, std::vector<int>(10, 0));
  EXPECT_FALSE(user().loadLabelsForSlot(2).has_value());
  // The default name and character live in the fields alone. The save stores the progress without
  // them, so the label reads "Anonymous".
  user().saveScores();
  const px::Record r = record(2);
  EXPECT_FALSE(r.contains("playername"));
  EXPECT_FALSE(r.contains("character"));
  EXPECT_EQ(user().loadLabelsForSlot(2)->name, "Anonymous");
  user().loadData(2);
  EXPECT_EQ(user().whichCharacter, "dovran");
  // Ending one day moved the default day 1 to 2, which proves that the progress was stored.
  EXPECT_EQ(user().currentDay, 2);
}

// The slot's record gone and its backup left: Play loads the backup's progress, and the
// next save keeps it (an empty record written over it would lose the player's progress).
TEST_F(UserDataSlotTest, AMissingRecordLoadsFromItsBackup) {
  user().createNewSlot(1, "Ann", "selwa");
  user().loadData(1);
  user().myRank = 6;
  user().currentDay = 9;
  user().totalTips = 4321;
  user().saveData();
  user().currentDay = 10;
  // The later save must not be what comes back: day 10 is lost with the record, and day 9 is the
  // newest state left.
  user().saveData();  // the day-9 record is now the backup
  std::filesystem::remove(folder / "records" / (UserData::slotRecordName(1) + ".json"));

  ASSERT_TRUE(user().loadLabelsForSlot(1).has_value());
  // Labels use the backup as well, so the slot does not look empty before it is loaded.
  EXPECT_EQ(user().loadLabelsForSlot(1)->day, 9);
  user().loadData(1);
  EXPECT_EQ(user().myName, "Ann");
  EXPECT_EQ(user().whichCharacter, "selwa");
  EXPECT_EQ(user().myRank, 6);
  EXPECT_EQ(user().currentDay, 9);
  EXPECT_EQ(user().totalTips, 4321);
  user().currentDay = 11;
  user().saveData();
  EXPECT_EQ(record(1)["day"], 11);
  EXPECT_EQ(record(1)["rank"], 6);
  // Saving does not write the name, so it can only have come from the backup's record.
  EXPECT_EQ(record(1)["playername"], "Ann");
}

TEST_F(UserDataSlotTest, NameAndCharacterAreWrittenOnlyAtCreation) {
  user().createNewSlot(1, "Ann", "selwa");
  // The changed fields must not reach the record, because a save leaves these two keys as creation
  // wrote them.
  user().myName = "Changed";
  user().whichCharacter = "dovran";
  user().saveData();
  EXPECT_EQ(record(1)["playername"], "Ann");
  EXPECT_EQ(record(1)["character"], "selwa");
}

TEST_F(UserDataSlotTest, ADamagedSlotNeverTouchesTheOtherTwo) {
  user().createNewSlot(1, "One", "dovran");
  user().createNewSlot(3, "Three", "selwa");
  // Copies of the neighbours' records, compared as a whole afterwards, so a change to a single key
  // would be noticed.
  const px::Record one = record(1), three = record(3);
  writeRecord(2, {{"rank", 9}, {"unlocked", "bad"}, {"toppings", {{"x", 1}}}, {"day", -4}});
  user().loadData(2);
  user().addToDailyScore(100, 100, 100, 500, 300);
  user().addToCustomersToday(9);
  user().saveScores();
  EXPECT_EQ(record(1), one);
  EXPECT_EQ(record(3), three);
  user().loadData(1);
  EXPECT_EQ(user().myName, "One");
  user().loadData(2);
  // 500 points are far below the 8100 at which rank 10 begins, so the rank stays at 9. The day of
  // -4 was loaded as 1 and became 2 when the day ended.
  EXPECT_EQ(user().myRank, 9);
  EXPECT_EQ(user().currentDay, 2);
  EXPECT_EQ(user().totalScore, 500);
}

TEST_F(UserDataSlotTest, SavedListsAreCopiesOfTheFields) {
  user().createNewSlot(1, "Ann", "dovran");
  user().saveData();
  // A stored list that shared memory with the field would show the 3 without any save.
  user().customerStars[5] = 3;  // after the save: must not reach the store
  EXPECT_EQ(record(1)["stars"][5], 0);
}

TEST_F(UserDataSlotTest, AFailedWriteIsLoggedAndPlayGoesOn) {
  std::vector<std::string> errors;
  // The sink writes to the local `errors`, so the old output has to be restored before this
  // function ends. The checks come after that, since a failed ASSERT returns at once.
  Tracer::Output old = Tracer::setOutput([&](int level, const std::string& text) {
    if (level <= Tracer::ERROR_LEVEL) errors.push_back(text);
  });
  user().createNewSlot(1, "Ann", "dovran");
  std::filesystem::remove_all(folder / "records");
  // A plain file where the folder should be makes writes below it fail whatever the user's
  // permissions are.
  std::ofstream(folder / "records") << "a file where the folder was";
  user().todayScore = 400;
  user().saveScores();
  Tracer::setOutput(old);
  // 400 points pass the 300 of rank 2, so the day ends normally in memory although nothing was
  // stored.
  EXPECT_EQ(user().myRank, 2);
  EXPECT_EQ(user().currentDay, 2);
  ASSERT_FALSE(errors.empty());
  // rfind with position 0 tests for a prefix: what follows the fixed text may vary.
  EXPECT_EQ(errors.back().rfind("Error Saving Data.", 0), 0u) << errors.back();
}

TEST_F(UserDataSlotTest, AWriterKilledMidSaveLeavesTheOldOrTheNewRecordWhole) {
  user().createNewSlot(1, "Ann", "dovran");
  int roundsWithASave = 0;
  for (int round = 0; round < 8; ++round) {
    // Lets the child report its first finished save, so the kill cannot come before it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child gets its own copy of user(), so its progress reaches the parent through the stored
    // record alone.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Keep saving bigger and bigger progress until killed; tell the parent after the first.
      ::close(ready[0]);
      // Never returns, so the child cannot run on into the parent's checks. Score and visits are
      // both derived from the day, which lets the parent recognise a record mixed from two saves.
      for (int day = 2;; ++day) {
        user().currentDay = day;
        user().totalScore = day * 1000;
        user().customerVisits.assign(66, day);
        user().saveData();
        if (day == 2) {
          const char byte = 1;
          (void)!::write(ready[1], &byte, 1);
          ::close(ready[1]);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the byte arrives. The parent has closed its own write end, so if the child died
    // early the read would return 0 instead of waiting forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(round * 1700));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read after waitpid, when the writer is certainly gone. The delay before the kill grows by
    // 1.7 ms per round, from 0 to 11.9 ms, so the rounds stop the writer at different moments.
    const px::Record r = record(1);
    ASSERT_TRUE(r.contains("rank")) << "round " << round;
    // Either the record as created or one whole save of the writer, never a mix.
    const bool saved = r.contains("version");
    roundsWithASave += saved;
    const int day = r["day"].get<int>();
    // For a saved record of day 7 the score must be 7000 and all 66 visits 7; any other pair would
    // come from two different saves.
    EXPECT_EQ(r["score"].get<int>(), saved ? day * 1000 : 0) << "round " << round;
    ASSERT_EQ(r["visits"].size(), 66u);
    for (const auto& v : r["visits"]) { EXPECT_EQ(v.get<int>(), saved ? day : 0) << "round " << round; }
    EXPECT_EQ(r["playername"], "Ann");
    user().loadData(1);
    // Loading must agree with the record on disk, whatever the interrupted save left behind.
    EXPECT_EQ(user().currentDay, day);
  }
  EXPECT_EQ(roundsWithASave, 8);  // every kill came after at least one whole save
}

}  // namespace
}  // namespace ph::datatest
