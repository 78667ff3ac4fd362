#include <set>

#include "game/data/DataFixture.h"

namespace ph::datatest {
namespace {

class CustomerRosterTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    user().createNewSlot(1, "Dovran", "dovran");
  }
  const CustomerOrder& stored(int c) { return customers().customerDataFiles[static_cast<std::size_t>(c)]->customerOrder; }
};

TEST_F(CustomerRosterTest, EveryStoredOrderKeepsTheRosterRules) {
  ASSERT_EQ(customers().getCustomerTotal(), 65);
  std::set<std::string> names, clipNames;
  std::vector<int> middleHeels;
  int firstRare = 0, firstWellDone = 0, mixed = 0;
  for (int c = 1; c <= 65; ++c) {
    const CustomerDataFile& r = *customers().customerDataFiles[static_cast<std::size_t>(c)];
    EXPECT_TRUE(names.insert(r.customerName).second) << c;
    EXPECT_TRUE(clipNames.insert(r.customerClipName).second) << c;
    std::string expectedClip;
    for (char ch : r.customerName)
      if (ch != ' ' && ch != '!') expectedClip += ch;
    EXPECT_EQ(r.customerClipName, expectedClip) << c;
    EXPECT_EQ(r.isCloser, c <= 7) << c;
    const OrderList order = r.customerOrder.getOrderAsArray();
    if (c == 1) {
      EXPECT_TRUE(order.empty());
      continue;
    }
    ASSERT_GE(order.size(), 5u) << c;
    EXPECT_LE(order.size(), 9u) << c;
    EXPECT_EQ(order.front().identifier, "bun_heel") << c;
    EXPECT_EQ(order.back().identifier, "bun_top") << c;
    int patties = 0, others = 0;
    std::set<int> doneness;
    for (std::size_t i = 1; i + 1 < order.size(); ++i) {
      const OrderLayer& l = order[i];
      if (l.isPatty()) {
        ++patties;
        EXPECT_TRUE(l.doneness == 2 || l.doneness == 4 || l.doneness == 6) << c;
        doneness.insert(l.doneness);
        if (l.doneness == 2 && !firstRare) firstRare = c;
        if (l.doneness == 6 && !firstWellDone) firstWellDone = c;
      } else if (l.identifier == "bun_heel") {
        middleHeels.push_back(c);
      } else {
        EXPECT_GE(UserData::toppingIndexOf(l.identifier), 0) << c << " " << l.identifier;
        EXPECT_NE(l.identifier, "bun_top") << c;
        ++others;
      }
    }
    EXPECT_GE(patties, 1) << c;
    EXPECT_LE(patties, 3) << c;
    EXPECT_GE(others, 2) << c;
    EXPECT_LE(others, 6) << c;
    if (c <= 23) { EXPECT_EQ(doneness, std::set<int>{4}) << c; }
    if (doneness.size() > 1) mixed = c;
  }
  EXPECT_EQ(middleHeels, (std::vector<int>{5, 6, 17, 26, 34, 37, 53}));
  EXPECT_EQ(firstRare, 24);
  EXPECT_EQ(firstWellDone, 29);
  EXPECT_EQ(mixed, 62);
  EXPECT_EQ(stored(59).toppings.size(), 5u);
}

TEST_F(CustomerRosterTest, OrdersWithEverythingUnlocked) {
  unlockAllToppings();
  const struct {
    int customer;
    const char* order;
  } cases[] = {
      {5, "bun_heel pepperjack lettuce awesome tomato bun_heel patty4 jalapenos bun_top"},
      {62, "bun_heel awesome patty2 ketchup patty4 mayo patty6 bbq bun_top"},
      {60, "bun_heel onionring onion onionring patty6 onion onionring onion bun_top"},
      {65, "bun_heel awesome swiss patty4 swiss bacon mushrooms lettuce bun_top"},
  };
  for (const auto& c : cases) { EXPECT_EQ(orderText(customers().getCustomerOrder(c.customer)), c.order) << c.customer; }
}

TEST_F(CustomerRosterTest, LockedToppingsAreDroppedAndLockedCheesesReplaced) {
  // Only the ten starting identifiers are unlocked.
  EXPECT_EQ(orderText(customers().getCustomerOrder(10)), "bun_heel patty4 cheese bun_top");
  EXPECT_EQ(orderText(customers().getCustomerOrder(13)), "bun_heel patty4 cheese onion lettuce tomato bun_top");
  EXPECT_EQ(orderText(customers().getCustomerOrder(35)), "bun_heel patty4 patty4 patty4 bun_top");
  // A later unlock shows up in the next request, with nothing cached.
  user().toppingsUnlocked[13] = 1;  // swiss
  EXPECT_EQ(orderText(customers().getCustomerOrder(13)), "bun_heel patty4 swiss onion lettuce tomato bun_top");
}

TEST_F(CustomerRosterTest, EachCallerGetsItsOwnCopyOfTheOrder) {
  OrderList first = customers().getCustomerOrder(11);
  first.clear();
  EXPECT_EQ(orderText(customers().getCustomerOrder(11)), "bun_heel patty4 cheese lettuce mustard bun_top");
  EXPECT_EQ(stored(11).toppings.size(), 6u);
}

TEST_F(CustomerRosterTest, FavouritesText) {
  EXPECT_EQ(customers().getCustomerToppingString(1), "Changes every visit!");
  EXPECT_EQ(customers().getCustomerToppingString(11), "American Cheese, Lettuce and Mustard");
  EXPECT_EQ(customers().getCustomerToppingString(13), "American Cheese, Onion, Lettuce and Tomato");
  EXPECT_EQ(customers().getCustomerToppingString(35), "");
  EXPECT_EQ(customers().getCustomerToppingString(12), "Ketchup, Pickle and Onion");
  unlockAllToppings();
  EXPECT_EQ(customers().getCustomerToppingString(42), "Mushrooms and Onion");
  EXPECT_EQ(customers().getCustomerToppingString(31), "Ketchup, Tomato and Pickle");
  EXPECT_EQ(customers().getCustomerToppingString(59), "Mayo and Mushrooms");
}

TEST_F(CustomerRosterTest, NamesAndLookups) {
  const struct {
    const char* name;
    int index;
  } lookups[] = {{"Big Osmer", 25}, {"BigOsmer", 25}, {"Pimlo", 1}, {"Grumbo Belvin", 65},
                 {"GrumboBelvin", 65}, {"Selwa", -1}, {"Dovran", -1}, {"big osmer", -1}, {"", -1}};
  for (const auto& l : lookups) { EXPECT_EQ(customers().getCustomerIndex(l.name), l.index) << l.name; }
  EXPECT_EQ(customers().getCustomerName(65), "Grumbo Belvin");
  EXPECT_EQ(customers().getCustomerClipName(65), "GrumboBelvin");
  EXPECT_EQ(customers().getCustomerName(8), "Selwa");
  EXPECT_EQ(customers().getCustomerClipName(8), "Selwa");
  user().createNewSlot(2, "", "selwa");
  EXPECT_EQ(customers().getCustomerName(8), "Dovran");
  EXPECT_EQ(customers().getCustomerClipName(8), "Dovran");
}

TEST_F(CustomerRosterTest, IndexesOutsideTheRosterAnswerAsThePlaceholder) {
  for (int c : {0, -1, 66, 1000, -100000}) {
    EXPECT_EQ(customers().getCustomerName(c), "Placeholder") << c;
    EXPECT_EQ(customers().getCustomerClipName(c), "Placeholder") << c;
    EXPECT_FALSE(customers().isCloser(c)) << c;
    EXPECT_TRUE(customers().getCustomerOrder(c).empty()) << c;
    EXPECT_EQ(customers().getCustomerToppingString(c), "") << c;
  }
}

TEST_F(CustomerRosterTest, ToppingSearches) {
  EXPECT_EQ(customers().getCustomerWithTopping("mustard", {}), -1);
  EXPECT_EQ(customers().getCustomerWithTopping("mustard", {12, 11, 9}), 11);
  EXPECT_EQ(customers().getCustomerWithTopping("bacon", {2, 8, 10}), -1);  // still locked
  EXPECT_TRUE(customers().customersHaveTopping(12, "ketchup"));
  EXPECT_FALSE(customers().customersHaveTopping(12, "mayo"));
  EXPECT_TRUE(customers().customersHaveTopping(std::vector<int>{11, 13}, "cheese"));  // 13's swiss
  EXPECT_FALSE(customers().customersHaveTopping(std::vector<int>{}, "cheese"));
  EXPECT_FALSE(customers().customersHaveTopping(999, "bun_heel"));
  user().toppingsUnlocked[11] = 1;  // bacon
  EXPECT_EQ(customers().getCustomerWithTopping("bacon", {9, 8, 2}), 8);
}

}  // namespace
}  // namespace ph::datatest
