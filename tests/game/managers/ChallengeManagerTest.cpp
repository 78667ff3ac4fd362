/*
 * Exercises the badge rules by feeding game events to the badge manager, directly or through the
 * user data, then checking tallies, rewards and the queue of won badges. Badges are addressed by
 * their index in the table, so moving an entry there breaks the expectations here. The path tested
 * is event, tally, target reached, reward added to the tips, badge queued and panel shown. The
 * second fixture adds panel art and a fake image decoder, and advances the runtime tick by tick to
 * follow the panel's movement. Each test starts with a freshly created slot 1.
 */
#include <algorithm>
#include <fstream>
#include <map>

#include "game/data/DataFixture.h"
#include "managers/SoundManager.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"

namespace ph::datatest {
namespace {

class ChallengeManagerTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    user().createNewSlot(1, "Dovran", "dovran");
  }
  // Reports one finished order. The scores w, g and b feed the tallies of badges 14, 15 and 16 in
  // that order; the 100 after them is the same for every order here. With no names the order
  // carries no items.
  void serve(const std::string& customer, double w, double g, double b, std::vector<std::string> names = {}) {
    badges().recordServeOrder(customer, w, g, b, 100, names);
  }
  // How often the panel's sound has been played.
  int starSounds() const { return static_cast<int>(std::count(sound().history.begin(), sound().history.end(), "getstar.wav")); }
};

TEST_F(ChallengeManagerTest, TheBadgeTable) {
  ASSERT_EQ(badges().getNumberOfBadges(), 52);
  // Summed over the whole table, so one changed reward shows up even where no test names that
  // badge.
  long long rewards = 0;
  std::map<std::string, int> types;
  for (int i = 0; i < 52; ++i) {
    rewards += badges().getChallengeRewardAmount(i);
    EXPECT_EQ(badges().getChallengeRewardAmount(i) % 100, 0) << i;
    EXPECT_FALSE(badges().getChallengeTitle(i).empty()) << i;
    EXPECT_FALSE(badges().getChallengeDescription(i).empty()) << i;
    ++types[badges().badges[static_cast<std::size_t>(i)].challengeType];
  }
  EXPECT_EQ(rewards, 333000);
  // The maps must match exactly: a misspelt type would add a key and lower another count. The
  // counts add up to the 52 badges.
  EXPECT_EQ(types, (std::map<std::string, int>{{"rank", 9}, {"seals", 5}, {"score", 4}, {"ribbon", 2},
                                               {"servicequality", 2}, {"payday", 2}, {"servecustomers", 4},
                                               {"unlocktopping", 3}, {"usetopping", 21}}));
  EXPECT_EQ(badges().getChallengeTitle(8), "Better Than Grumbo!");
  EXPECT_EQ(badges().getChallengeDescription(51), "Serve 30 orders with Awesome Sauce");
  EXPECT_EQ(badges().badges[30].toppings.size(), 19u);
  // -1 and 52 lie just outside the valid range 0 to 51. Such an index must give empty text and a
  // zero reward.
  for (int bad : {-1, 52, 1000}) {
    EXPECT_EQ(badges().getChallengeTitle(bad), "") << bad;
    EXPECT_EQ(badges().getChallengeDescription(bad), "") << bad;
    EXPECT_EQ(badges().getChallengeRewardAmount(bad), 0) << bad;
    EXPECT_EQ(badges().getBadgeTallyString(bad), "") << bad;
  }
  EXPECT_EQ(badges().getChallengeTitle(), "");
}

TEST_F(ChallengeManagerTest, ANewSlotShowsTheToppingSetProgress) {
  EXPECT_EQ(badges().getBadgeTallyString(28), "(1/3)");
  EXPECT_EQ(badges().getBadgeTallyString(29), "(2/5)");
  EXPECT_EQ(badges().getBadgeTallyString(30), "(9/19)");
  EXPECT_EQ(badges().getBadgeTallyString(14), "(0/20)");
  // No progress text for badges without one, or once the target is reached.
  for (int i : {0, 8, 18, 22}) { EXPECT_EQ(badges().getBadgeTallyString(i), "") << i; }
  // The text goes away at the target, 20 here, and stays away beyond it, so a tally of 25 never
  // reads "(25/20)".
  badges().badges[14].tally = 20;
  EXPECT_EQ(badges().getBadgeTallyString(14), "");
  badges().badges[14].tally = 25;
  EXPECT_EQ(badges().getBadgeTallyString(14), "");
}

TEST_F(ChallengeManagerTest, ToppingSetsCountWhenAnnounced) {
  // Writing the unlock flags alone moves no tally. The sets are recounted when recordUnlockTopping
  // is called, and that one call can win several badges.
  user().toppingsUnlocked.assign(20, 1);
  EXPECT_EQ(badges().getBadgeTallyString(30), "(9/19)");  // not yet announced
  badges().recordUnlockTopping();
  for (int i : {28, 29, 30}) { EXPECT_TRUE(user().hasBadge(i)) << i; }
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{28, 29, 30}));
  EXPECT_EQ(user().totalTips, 3000 + 4000 + 5000);
}

TEST_F(ChallengeManagerTest, OneOrderQueuesItsBadgesInIndexOrder) {
  // Both tallies stand one short of their targets, 20 and 5. The waiting score of 100 completes
  // badge 14 and the "medium" item completes badge 31, so a single order wins both.
  badges().badges[14].tally = 19;  // order expert
  badges().badges[31].tally = 4;   // warming up
  serve("Triss", 100, 50, 50, {"medium", "cheese"});
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{14, 31}));
  EXPECT_EQ(user().totalTips, 7000 + 1000);
  EXPECT_EQ(starSounds(), 1);  // one panel so far
  // Owned badges are not paid again, while their tallies go on.
  serve("Triss", 100, 50, 50, {"medium"});
  EXPECT_EQ(user().totalTips, 8000);
  // 19 before the first order, then one for each of the two orders: 21. Winning the badge does not
  // stop its count.
  EXPECT_EQ(badges().badges[14].tally, 21);
}

TEST_F(ChallengeManagerTest, ScoreMeasures) {
  // Badges 14 to 16 each need a full 100 in one score, and 17 needs 100 in all three. A 99 counts
  // for nothing: 100, 100, 99 moves 14 and 15 but neither 16 nor 17.
  const struct {
    double w, g, b;
    std::vector<int> counted;  // among 14..17
  } cases[] = {{100, 100, 100, {14, 15, 16, 17}}, {100, 100, 99, {14, 15}}, {99, 100, 100, {15, 16}},
               {100, 99, 100, {14, 16}},          {50, 50, 50, {}}};
  for (const auto& c : cases) {
    // Cleared for every row, because the check below looks for a tally of exactly 1.
    for (int i = 14; i <= 17; ++i) badges().badges[static_cast<std::size_t>(i)].tally = 0;
    serve("Barlo", c.w, c.g, c.b);
    std::vector<int> counted;
    for (int i = 14; i <= 17; ++i)
      if (badges().badges[static_cast<std::size_t>(i)].tally == 1) counted.push_back(i);
    EXPECT_EQ(counted, c.counted) << c.w << " " << c.g << " " << c.b;
  }
}

TEST_F(ChallengeManagerTest, AnItemCountsOncePerOrder) {
  // The repeated "medium" must raise badge 31 by one, not two. Badge 33 counts "rare", which this
  // order lacks.
  serve("Barlo", 0, 0, 0, {"medium", "medium", "ketchup"});
  EXPECT_EQ(badges().badges[31].tally, 1);
  EXPECT_EQ(badges().badges[32].tally, 1);
  EXPECT_EQ(badges().badges[47].tally, 1);
  EXPECT_EQ(badges().badges[33].tally, 0);
}

TEST_F(ChallengeManagerTest, RankUpsCatchUpMissedRankBadges) {
  // Through the day's end: the rank-up's reward is banked by the same save.
  user().myRank = 4;
  user().totalScore = UserData::rankLimit(5);
  user().currentDay = 5;
  EXPECT_EQ(user().saveScores(), 5);
  // The new slot had no tips, so the 3000 in the record is badge 0's reward. It has to be added
  // before the save writes the record.
  EXPECT_EQ(record(1)["tips"], 3000);
  EXPECT_EQ(record(1)["medalsEarned"][0], 1);
  user().medalsEarned.clear();  // as if the award had been missed
  user().totalTips = 0;
  badges().recordRank(10);
  // Only the earned list and the tips were cleared, not the queue, so the first award of badge 0
  // is still at the front. Reaching rank 10 then awards 0 again and 1 as well, paying 3000 + 5000.
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(user().totalTips, 8000);
  badges().recordRank(10);
  EXPECT_EQ(user().totalTips, 8000);
  badges().recordRank(56);
  // The nine badges of type "rank" are all won by rank 56, including those whose ranks were never
  // reported on their own.
  EXPECT_EQ(user().getTotalBadgesEarned(), 9);
}

TEST_F(ChallengeManagerTest, SealsCountOnlyForTheirOwnLevel) {
  // Levels 1 to 3 choose the tally whatever the name says, so level 1 named "gold" is bronze. For
  // levels 0 and 7 the name decides, and level 0 without a name counts nothing. A higher seal does
  // not also count as a lower one.
  const struct {
    int level;
    const char* name;
    int bronze, silver, gold;
  } cases[] = {{1, "", 1, 0, 0}, {2, "", 0, 1, 0}, {3, "", 0, 0, 1}, {0, "", 0, 0, 0},
               {0, "gold", 0, 0, 1}, {7, "silver", 0, 1, 0}, {1, "gold", 1, 0, 0}};
  for (const auto& c : cases) {
    badges().resetAllTallies();
    badges().recordCustomerSeal(c.level, c.name);
    EXPECT_EQ(badges().badges[9].tally, c.bronze) << c.level << c.name;
    EXPECT_EQ(badges().badges[10].tally, c.bronze);
    EXPECT_EQ(badges().badges[11].tally, c.silver);
    EXPECT_EQ(badges().badges[12].tally, c.gold);
    EXPECT_EQ(badges().badges[13].tally, c.gold);
  }
}

TEST_F(ChallengeManagerTest, ServiceQualityThresholds) {
  // Both limits are inclusive: 90 is enough for badge 20 and 95 for badge 21, and a quality of 95
  // or more moves both tallies.
  const struct {
    double quality;
    int assurance, high;
  } cases[] = {{89, 0, 0}, {90, 1, 0}, {94, 1, 0}, {95, 1, 1}, {100, 1, 1}};
  for (const auto& c : cases) {
    badges().resetAllTallies();
    badges().recordServiceQuality(c.quality);
    EXPECT_EQ(badges().badges[20].tally, c.assurance) << c.quality;
    EXPECT_EQ(badges().badges[21].tally, c.high) << c.quality;
  }
}

TEST_F(ChallengeManagerTest, RibbonAndPayDayBadges) {
  user().earnBlueRibbon();
  EXPECT_TRUE(user().hasBadge(18));
  // The first pay day is enough for badge 22; badge 23 takes four, so it must still be missing
  // after three.
  for (int i = 0; i < 3; ++i) badges().recordPayDay();
  EXPECT_TRUE(user().hasBadge(22));
  EXPECT_FALSE(user().hasBadge(23));
  badges().recordPayDay();
  EXPECT_TRUE(user().hasBadge(23));
  // Badge 22 is queued once, though three more pay days followed the one that won it.
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{18, 22, 23}));
}

TEST_F(ChallengeManagerTest, ASealAndARibbonOfOneOrderQueueBeforeTheOrdersBadges) {
  // Badges 9 and 31 are each one short of five, so the seal and the "medium" item complete them.
  // The scores of 10 keep the score badges out of the queue.
  badges().badges[9].tally = 4;
  badges().badges[31].tally = 4;
  // The serving station settles the seal and the ribbon before it reports the order.
  user().earnCustomerSeal(1, 1);
  user().earnBlueRibbon();
  user().recordCustomerVisit(1);
  serve("Pimlo", 10, 10, 10, {"medium"});
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{9, 18, 31}));
}

TEST_F(ChallengeManagerTest, ServedCustomerSets) {
  // Six of the seven closers are visited, yet only one order is reported. The tally still reads 6
  // because it is recounted from the visit records, not raised by one per order. A visit must
  // therefore be recorded before its order is reported.
  for (int c : {2, 6, 7, 4, 5, 3}) user().recordCustomerVisit(c);
  serve("Tilbo", 0, 0, 0);
  EXPECT_EQ(badges().getBadgeTallyString(25), "(6/7)");
  user().recordCustomerVisit(1);
  serve("Barlo", 0, 0, 0);  // not a closer: the closers' tally stays
  EXPECT_EQ(badges().getBadgeTallyString(25), "(6/7)");
  serve("Pimlo", 0, 0, 0);
  EXPECT_TRUE(user().hasBadge(25));
  serve("Orrin", 0, 0, 0);  // not visited: counts nothing for the developers
  EXPECT_EQ(badges().badges[26].tally, 0);
}

TEST_F(ChallengeManagerTest, CustomerEightIsCaughtUpByTheNextOrder) {
  // Every customer from 1 to 65 except 8 has been visited, so badge 27 depends on that one visit
  // alone.
  for (int c = 1; c <= 65; ++c)
    if (c != 8) user().recordCustomerVisit(c);
  badges().badges[27].tally = 0;
  user().recordCustomerVisit(8);
  serve(customers().getCustomerName(8), 0, 0, 0);  // "Selwa": no roster record holds it
  // An order under a name the roster lacks recounts nothing, even though the visit itself is on
  // record. The next order from a known customer recounts all the visits and wins the badge.
  EXPECT_EQ(badges().badges[27].tally, 0);
  EXPECT_FALSE(user().hasBadge(27));
  serve("Barlo", 0, 0, 0);
  EXPECT_TRUE(user().hasBadge(27));
}

TEST_F(ChallengeManagerTest, TalliesFollowTheSlot) {
  // Eight entries more than there are badges: the surplus is ignored, and badge 51 gets its own
  // entry, 51 + 100 = 151.
  std::vector<int> sixty(60, 0);
  for (int i = 0; i < 60; ++i) sixty[static_cast<std::size_t>(i)] = i + 100;
  badges().populateMedalProgress(sixty);
  EXPECT_EQ(badges().badges[51].tally, 151);
  badges().resetAllTallies();
  for (auto& b : badges().badges) b.tally = 7;
  // A short list of ten entries changes badges 0 to 9 only; the rest keep their 7. The negative
  // entry is stored as 0.
  badges().populateMedalProgress({1, 0, -4, 3, 0, 0, 0, 0, 0, 9});
  EXPECT_EQ(badges().badges[0].tally, 1);
  EXPECT_EQ(badges().badges[2].tally, 0);
  EXPECT_EQ(badges().badges[9].tally, 9);
  EXPECT_EQ(badges().badges[10].tally, 7);
  EXPECT_EQ(badges().badges[51].tally, 7);

  user().createNewSlot(2, "Saver", "dovran");
  serve("Barlo", 100, 0, 0, {"rare"});
  user().saveData();
  const std::vector<int> saved = badges().getMedalProgressArray();
  EXPECT_EQ(record(2)["medalProgress"].get<std::vector<int>>(), saved);
  // Cleared, and then slot 1 is loaded in between, so the tallies found after loading slot 2 can
  // only have come from its record.
  badges().resetAllTallies();
  user().loadData(1);
  EXPECT_EQ(badges().badges[33].tally, 0);
  user().loadData(2);
  EXPECT_EQ(badges().getMedalProgressArray(), saved);
  EXPECT_EQ(badges().badges[33].tally, 1);
}

// --- the drop-down panel ---------------------------------------------------------------

// Stands in for the PNG decoder: any bytes make a 4 x 4 icon.
class AnyImage : public px::ImageDecoder {
 public:
  px::BitmapDataPtr decode(const std::vector<std::uint8_t>&, std::string&) override {
    return px::BitmapData::create(4, 4, true, 0xFF00FF00);
  }
};

class BadgeDropdownTest : public ChallengeManagerTest {
 protected:
  // Builds the least art the panel needs: an outer symbol holding a child named "panel", which
  // holds the three text fields. These names must agree with the paths that field() looks up.
  void registerArt() override {
    px::SymbolDef inner;
    inner.name = "badgeDropdownInner";
    for (const char* field : {"title_txt", "description_txt", "reward_txt"}) {
      px::PlacementDef p;
      p.kind = px::PlacementDef::Kind::Text;
      p.name = field;
      p.keys.push_back({});
      inner.placements.push_back(p);
    }
    runtime->library().addSymbol(inner);
    px::SymbolDef outer;
    outer.name = "badgeDropdownMC";
    px::PlacementDef panel;
    panel.kind = px::PlacementDef::Kind::Symbol;
    panel.name = "panel";
    panel.symbol = "badgeDropdownInner";
    panel.keys.push_back({});
    outer.placements.push_back(panel);
    runtime->library().addSymbol(outer);
  }
  px::ImageDecoder* imageDecoder() override { return &decoder; }

  void giveIcon(int badge) {
    // The folder has to exist first, since an output stream creates no directories and would fail
    // silently. The file's content is irrelevant because the fake decoder ignores the bytes.
    std::filesystem::create_directories(folder / "assets" / "badges");
    std::ofstream(folder / "assets" / "badges" / ("badge" + std::to_string(badge) + ".png")) << "icon";
  }
  std::string field(const char* name) {
    // The cast gives null both when nothing is at the path and when the object there is no text
    // field. "<missing>" keeps those cases apart from a field that is merely empty.
    auto f = std::dynamic_pointer_cast<px::TextField>(badges().badgeDropdown->findByPath(std::string("panel/") + name));
    return f ? f->text() : "<missing>";
  }
  void press() {
    // Sent straight to the panel, so neither its position nor hit testing plays a part.
    px::Event e;
    e.type = px::EventType::MOUSE_DOWN;
    badges().badgeDropdown->dispatchEvent(e);
  }
  // Ticks until the shown panel is gone; the panel's y after each tick.
  std::vector<double> runPanel(int limit = 400) {
    std::vector<double> ys;
    const px::ClipPtr shown = badges().badgeDropdown;  // held: the game lets it go when done
    // Ends when the manager holds another panel or none, so with several badges queued one call
    // covers one panel. The limit stops a panel that never leaves from hanging the test.
    while (badges().badgeDropdown == shown && static_cast<int>(ys.size()) < limit) {
      runtime->tick();
      ys.push_back(shown->y);
    }
    return ys;
  }
  AnyImage decoder;
};

TEST_F(BadgeDropdownTest, PanelComesDownRestsAndRisesOnTime) {
  giveIcon(22);
  badges().recordPayDay();
  ASSERT_TRUE(badges().badgeDropdown);
  const px::ClipPtr held = badges().badgeDropdown;
  px::Clip& panel = *held;
  EXPECT_EQ(panel.parent(), gm->badgeOverlay.get());
  EXPECT_DOUBLE_EQ(panel.x, 240);
  EXPECT_DOUBLE_EQ(panel.y, -48);
  EXPECT_FALSE(panel.mouseChildren);
  EXPECT_EQ(field("title_txt"), "First Paycheck");
  EXPECT_EQ(field("description_txt"), "Get your first paycheck on Pay Day");
  EXPECT_EQ(field("reward_txt"), "+ $10");

  const std::vector<double> ys = runPanel();
  // Frames spent waiting for the icon, then the descent of 15 frames.
  std::size_t i = 0;
  while (i < ys.size() && ys[i] == -48) ++i;
  ASSERT_LT(i, ys.size());
  // Each of these steps covers a quarter of the distance left: 48 / 4 = 12 gives -36, then 36 / 4
  // = 9 gives -27.
  EXPECT_DOUBLE_EQ(ys[i], -36);
  EXPECT_DOUBLE_EQ(ys[i + 1], -27);
  std::size_t down = i;
  while (down < ys.size() && ys[down] != 0) ++down;
  // Both the first moving frame and the landing frame belong to the descent, hence the + 1. The
  // scan compares with 0 exactly, so the panel has to land on 0 and not just near it.
  EXPECT_EQ(down - i + 1, 15u);
  std::size_t up = down;
  while (up < ys.size() && ys[up] == 0) ++up;
  EXPECT_EQ(up - down, 120u);  // the frame it lands plus 119 at rest
  // The rise includes the tick that removes the panel, as its y is still recorded after that tick.
  EXPECT_EQ(ys.size() - up, 15u);
  EXPECT_EQ(panel.parent(), nullptr);
  EXPECT_FALSE(badges().badgeDropdown);
  EXPECT_TRUE(badges().badgeQueue.empty());
  ASSERT_TRUE(badges().thumbIcon);
  EXPECT_DOUBLE_EQ(badges().thumbIcon->x, 5);
  EXPECT_DOUBLE_EQ(badges().thumbIcon->y, 5);
  EXPECT_EQ(starSounds(), 1);
}

TEST_F(BadgeDropdownTest, QueuedPanelsFollowOneAnother) {
  badges().badges[14].tally = 19;
  badges().badges[31].tally = 4;
  serve("Triss", 100, 0, 0, {"medium"});
  ASSERT_EQ(badges().badgeQueue, (std::vector<int>{14, 31}));
  EXPECT_EQ(field("title_txt"), "Order Expert");
  EXPECT_EQ(starSounds(), 1);
  runPanel();
  // The next panel is there at once, with its own sound.
  ASSERT_TRUE(badges().badgeDropdown);
  // The badge on show stays at the front of the queue until its panel has gone, so only now has 14
  // left it.
  EXPECT_EQ(badges().badgeQueue, std::vector<int>{31});
  EXPECT_EQ(field("title_txt"), "Warming Up");
  EXPECT_EQ(starSounds(), 2);
  EXPECT_EQ(badges().badgeDropdown->parent(), gm->badgeOverlay.get());
  EXPECT_EQ(gm->badgeOverlay->numChildren(), 1);
  runPanel();
  EXPECT_FALSE(badges().badgeDropdown);
  EXPECT_EQ(gm->badgeOverlay->numChildren(), 0);
}

TEST_F(BadgeDropdownTest, AMissingIconIsLoggedAndThePanelComesDownWithoutIt) {
  badges().recordRibbon();
  const std::vector<double> ys = runPanel();
  EXPECT_NE(std::find(ys.begin(), ys.end(), 0.0), ys.end());
  // The flag says that the wait for the icon is over, not that there is an icon. Without it the
  // panel would stay waiting above the stage.
  EXPECT_TRUE(badges().thumbIsLoaded);
  EXPECT_FALSE(badges().thumbIcon);
}

TEST_F(BadgeDropdownTest, PressesSendThePanelUp) {
  // A press before the icon arrived: gone unseen, and the next one follows.
  badges().recordRank(10);
  press();
  std::vector<double> ys = runPanel();
  for (double y : ys) { EXPECT_DOUBLE_EQ(y, -48); }
  EXPECT_LE(ys.size(), 3u);
  ASSERT_TRUE(badges().badgeDropdown);
  EXPECT_EQ(badges().badgeQueue, std::vector<int>{1});

  // A press on the way down: one still frame, then back up from there.
  giveIcon(1);
  while (badges().badgeDropdown->y == -48) runtime->tick();
  // The descent takes 15 frames, so four ticks after the first movement the panel is still on its
  // way down and y is below 0.
  for (int i = 0; i < 4; ++i) runtime->tick();
  const double at = badges().badgeDropdown->y;
  ASSERT_LT(at, 0);
  press();
  runtime->tick();
  EXPECT_DOUBLE_EQ(badges().badgeDropdown->y, at);
  runtime->tick();
  EXPECT_LT(badges().badgeDropdown->y, at);
  ys = runPanel();
  // Starting from partway down, the rise is shorter than the 15 frames needed from the resting
  // place.
  EXPECT_LT(ys.size(), 15u);
  EXPECT_FALSE(badges().badgeDropdown);
}

}  // namespace
}  // namespace ph::datatest
