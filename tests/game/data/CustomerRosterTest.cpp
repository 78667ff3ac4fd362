/*
 * Pins down the customer roster: the fixed order of each customer, the names, and the answers the
 * game gets when it asks for an order. Stored orders are read straight from the data files and
 * checked against general rules and a full table. Requests through getCustomerOrder pass the
 * player's unlocked toppings first, so the same customer can give a shorter or changed order. The
 * favourites text and the topping searches are checked against that filtered order, which is why
 * the tests change the unlocks between calls.
 */
#include <set>
#include <sstream>

#include "game/data/DataFixture.h"

namespace ph::datatest {
namespace {

// Each test starts from a new slot, so only the starting toppings are unlocked until the test
// itself unlocks more.
class CustomerRosterTest : public DataFixture {
 protected:
  void SetUp() override {
    // The base SetUp builds the game that user() reaches into, so it has to run before the slot is
    // created.
    DataFixture::SetUp();
    user().createNewSlot(1, "Dovran", "dovran");
  }
  // Reads the order as the roster holds it, untouched by unlocks. The number is used directly as
  // the index, so customer 1 sits at entry 1, and nothing checks the range.
  const CustomerOrder& stored(int c) { return customers().customerDataFiles[static_cast<std::size_t>(c)]->customerOrder; }
};

TEST_F(CustomerRosterTest, EveryStoredOrderKeepsTheRosterRules) {
  ASSERT_EQ(customers().getCustomerTotal(), 65);
  std::set<std::string> names, clipNames;
  std::vector<int> middleHeels;
  int firstRare = 0, firstWellDone = 0, mixed = 0;
  for (int c = 1; c <= 65; ++c) {
    const CustomerDataFile& r = *customers().customerDataFiles[static_cast<std::size_t>(c)];
    // insert reports false in second for a value already in the set, so a repeated name fails at
    // the later customer.
    EXPECT_TRUE(names.insert(r.customerName).second) << c;
    EXPECT_TRUE(clipNames.insert(r.customerClipName).second) << c;
    std::string expectedClip;
    // The clip name is the name without spaces and exclamation marks: "Big Osmer" becomes
    // "BigOsmer".
    for (char ch : r.customerName)
      if (ch != ' ' && ch != '!') expectedClip += ch;
    EXPECT_EQ(r.customerClipName, expectedClip) << c;
    EXPECT_EQ(r.isCloser, c <= 7) << c;
    const OrderList order = r.customerOrder.getOrderAsArray();
    // Customer 1 has no stored order, since it is generated for the day. The rules below need at
    // least two layers, so the loop moves on.
    if (c == 1) {
      EXPECT_TRUE(order.empty());
      continue;
    }
    // This one is an ASSERT because front() and back() on an empty list would be undefined.
    ASSERT_GE(order.size(), 5u) << c;
    EXPECT_LE(order.size(), 9u) << c;
    EXPECT_EQ(order.front().identifier, "bun_heel") << c;
    EXPECT_EQ(order.back().identifier, "bun_top") << c;
    int patties = 0, others = 0;
    std::set<int> doneness;
    // Covers only the layers between the two outer buns. Writing i + 1 < size avoids subtracting
    // from an unsigned size.
    for (std::size_t i = 1; i + 1 < order.size(); ++i) {
      const OrderLayer& l = order[i];
      if (l.isPatty()) {
        ++patties;
        EXPECT_TRUE(l.doneness == 2 || l.doneness == 4 || l.doneness == 6) << c;
        doneness.insert(l.doneness);
        // Zero means not seen yet, so the first customer number stored here stays.
        if (l.doneness == 2 && !firstRare) firstRare = c;
        if (l.doneness == 6 && !firstWellDone) firstWellDone = c;
      } else if (l.identifier == "bun_heel") {
        // A heel inside the order is allowed and its customer noted. Two in one order would list
        // the customer twice and fail the comparison at the end.
        middleHeels.push_back(c);
      } else {
        EXPECT_GE(UserData::toppingIndexOf(l.identifier), 0) << c << " " << l.identifier;
        // The top bun may only close an order, so one further down is caught here whatever its
        // topping index is.
        EXPECT_NE(l.identifier, "bun_top") << c;
        // Cheeses and sauces count here along with the other toppings.
        ++others;
      }
    }
    EXPECT_GE(patties, 1) << c;
    EXPECT_LE(patties, 3) << c;
    EXPECT_GE(others, 2) << c;
    EXPECT_LE(others, 6) << c;
    // Up to customer 23 doneness 4 is the only one used; 2 first appears at 24 and 6 at 29.
    if (c <= 23) { EXPECT_EQ(doneness, std::set<int>{4}) << c; }
    // Overwritten at each match, so it ends as the last customer with more than one doneness.
    // Customer 62 has patties at 2, 4 and 6.
    if (doneness.size() > 1) mixed = c;
  }
  EXPECT_EQ(middleHeels, (std::vector<int>{5, 6, 17, 26, 34, 37, 53}));
  EXPECT_EQ(firstRare, 24);
  EXPECT_EQ(firstWellDone, 29);
  EXPECT_EQ(mixed, 62);
  // Customer 59 has a heel, a patty, mayo, mushrooms and a top bun, which is exactly the lower
  // bound of five.
  EXPECT_EQ(stored(59).toppings.size(), 5u);
}

// Every fixed order, layer by layer from the bottom heel to the top bun, as the roster's
// table gives it.
TEST_F(CustomerRosterTest, EveryStoredOrderMatchesTheTable) {
  // The number after "patty" is its doneness, in the form orderText writes. Entries run from 0, so
  // customer c is at c - 1, and a row added or removed shifts all those after it.
  const char* const table[65] = {
      "",  // 1: generated each day
      "bun_heel onion patty4 bbq cheese bacon tomato pickle bun_top",  // 2
      "bun_heel patty4 onionring patty4 bbq onionring pickle tomato bun_top",  // 3
      "bun_heel mayo patty4 swiss mushrooms onion lettuce onion bun_top",  // 4
      "bun_heel pepperjack lettuce awesome tomato bun_heel patty4 jalapenos bun_top",  // 5
      "bun_heel patty4 mayo bun_heel patty4 egg lettuce awesome bun_top",  // 6
      "bun_heel patty4 pepperjack patty4 pepperjack bacon awesome bun_top",  // 7
      "bun_heel patty4 cheese bacon egg lettuce tomato mustard bun_top",  // 8
      "bun_heel patty4 ketchup patty4 mustard egg bun_top",  // 9
      "bun_heel bbq patty4 pepperjack bacon bbq onionring bun_top",  // 10
      "bun_heel patty4 cheese lettuce mustard bun_top",  // 11
      "bun_heel patty4 ketchup pickle onion bun_top",  // 12
      "bun_heel patty4 swiss mayo onion lettuce tomato bun_top",  // 13
      "bun_heel awesome onion patty4 mushrooms patty4 swiss awesome bun_top",  // 14
      "bun_heel bbq onionring patty4 cheese patty4 cheese tomato bun_top",  // 15
      "bun_heel patty4 ketchup lettuce tomato mayo egg bun_top",  // 16
      "bun_heel lettuce cheese patty4 bun_heel patty4 onion awesome bun_top",  // 17
      "bun_heel mayo bacon patty4 cheese bacon awesome bun_top",  // 18
      "bun_heel patty4 mayo lettuce onion mayo bun_top",  // 19
      "bun_heel pickle onion patty4 bacon awesome pickle bun_top",  // 20
      "bun_heel tomato onion lettuce patty4 lettuce onion tomato bun_top",  // 21
      "bun_heel patty4 pepperjack patty4 pepperjack jalapenos tomato bun_top",  // 22
      "bun_heel swiss patty4 swiss mushrooms mayo bun_top",  // 23
      "bun_heel patty2 swiss bacon bbq lettuce bun_top",  // 24
      "bun_heel patty4 cheese patty4 cheese patty4 cheese awesome bun_top",  // 25
      "bun_heel tomato patty2 pepperjack bun_heel patty2 pepperjack jalapenos bun_top",  // 26
      "bun_heel pickle patty2 mushrooms ketchup onion mustard bun_top",  // 27
      "bun_heel pickle patty2 swiss lettuce onion bun_top",  // 28
      "bun_heel bbq patty6 pepperjack jalapenos onionring lettuce tomato bun_top",  // 29
      "bun_heel onion pickle lettuce patty6 ketchup swiss bun_top",  // 30
      "bun_heel ketchup tomato tomato patty6 pickle tomato ketchup bun_top",  // 31
      "bun_heel patty2 pepperjack onion jalapenos bbq bun_top",  // 32
      "bun_heel onionring patty6 mushrooms lettuce mustard bun_top",  // 33
      "bun_heel patty2 swiss bun_heel swiss patty2 bacon awesome bun_top",  // 34
      "bun_heel egg patty4 patty4 patty4 bacon bun_top",  // 35
      "bun_heel patty4 tomato patty4 tomato onionring bun_top",  // 36
      "bun_heel patty6 lettuce bun_heel patty6 pepperjack pickle mustard bun_top",  // 37
      "bun_heel egg tomato cheese patty4 cheese mayo bun_top",  // 38
      "bun_heel pickle onionring patty6 patty6 mushrooms awesome bun_top",  // 39
      "bun_heel mustard patty2 swiss bacon onion tomato mustard bun_top",  // 40
      "bun_heel awesome patty6 awesome onionring tomato onionring jalapenos bun_top",  // 41
      "bun_heel mushrooms patty4 mushrooms onion bun_top",  // 42
      "bun_heel patty2 pepperjack onionring pickle bbq bun_top",  // 43
      "bun_heel patty4 lettuce tomato patty4 mayo onion mayo bun_top",  // 44
      "bun_heel patty6 cheese patty6 cheese mushrooms mayo bun_top",  // 45
      "bun_heel pickle mustard patty4 bacon lettuce onion lettuce bun_top",  // 46
      "bun_heel mushrooms onion patty6 awesome swiss bun_top",  // 47
      "bun_heel tomato tomato patty2 mustard onion bun_top",  // 48
      "bun_heel patty4 cheese bacon awesome bun_top",  // 49
      "bun_heel pickle patty4 cheese ketchup tomato bun_top",  // 50
      "bun_heel onion patty2 pepperjack bbq patty2 pepperjack bun_top",  // 51
      "bun_heel mushrooms mayo patty6 patty6 swiss mayo bun_top",  // 52
      "bun_heel patty2 mustard bun_heel patty2 jalapenos mayo bun_top",  // 53
      "bun_heel lettuce patty4 swiss awesome onion mayo bun_top",  // 54
      "bun_heel egg patty6 bacon cheese egg ketchup bun_top",  // 55
      "bun_heel patty4 mushrooms bacon mushrooms swiss mayo bun_top",  // 56
      "bun_heel patty6 patty6 cheese pickle lettuce awesome bun_top",  // 57
      "bun_heel onion patty4 mustard lettuce tomato bun_top",  // 58
      "bun_heel patty4 mayo mushrooms bun_top",  // 59
      "bun_heel onionring onion onionring patty6 onion onionring onion bun_top",  // 60
      "bun_heel onion patty2 swiss bacon ketchup pickle bun_top",  // 61
      "bun_heel awesome patty2 ketchup patty4 mayo patty6 bbq bun_top",  // 62
      "bun_heel patty2 pepperjack patty2 awesome lettuce onion bun_top",  // 63
      "bun_heel patty4 cheese onionring patty4 cheese onionring bun_top",  // 64
      "bun_heel awesome swiss patty4 swiss bacon mushrooms lettuce bun_top",  // 65
  };
  // Splitting into words makes a failure show lists of layers instead of two long strings, and
  // leaves spacing out of the comparison.
  auto layers = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  };
  for (int c = 1; c <= 65; ++c) {
    // The local variable has the same name as the member function and hides it, so the call needs
    // this->.
    const std::string stored = orderText(this->stored(c).getOrderAsArray());
    EXPECT_EQ(layers(stored), layers(table[c - 1])) << "customer " << c;
  }
}

TEST_F(CustomerRosterTest, OrdersWithEverythingUnlocked) {
  // With all toppings unlocked the filter has nothing to drop or replace, so each request must
  // equal the stored order, including inner heels, mixed doneness and repeated layers.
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
  // Stored as patty, swiss, mayo, onion, lettuce, tomato. Swiss is locked and turns into plain
  // cheese in the same place, while mayo is locked and simply goes.
  EXPECT_EQ(orderText(customers().getCustomerOrder(13)), "bun_heel patty4 cheese onion lettuce tomato bun_top");
  // Egg and bacon are both locked, so only the three patties and the buns remain.
  EXPECT_EQ(orderText(customers().getCustomerOrder(35)), "bun_heel patty4 patty4 patty4 bun_top");
  // A later unlock shows up in the next request, with nothing cached.
  user().toppingsUnlocked[13] = 1;  // swiss
  // Swiss is back in its place, but mayo is still missing because only entry 13 was changed.
  EXPECT_EQ(orderText(customers().getCustomerOrder(13)), "bun_heel patty4 swiss onion lettuce tomato bun_top");
}

TEST_F(CustomerRosterTest, EachCallerGetsItsOwnCopyOfTheOrder) {
  OrderList first = customers().getCustomerOrder(11);
  // If the returned list shared its layers with the roster, clearing it would empty the next
  // request or the stored order, and both are checked below.
  first.clear();
  EXPECT_EQ(orderText(customers().getCustomerOrder(11)), "bun_heel patty4 cheese lettuce mustard bun_top");
  EXPECT_EQ(stored(11).toppings.size(), 6u);
}

TEST_F(CustomerRosterTest, FavouritesText) {
  // The generated customer gets a fixed sentence in place of a list of toppings.
  EXPECT_EQ(customers().getCustomerToppingString(1), "Changes every visit!");
  EXPECT_EQ(customers().getCustomerToppingString(11), "American Cheese, Lettuce and Mustard");
  // The text follows the filtered order: locked swiss reads as American Cheese and locked mayo is
  // left out. Buns and patties are not named.
  EXPECT_EQ(customers().getCustomerToppingString(13), "American Cheese, Onion, Lettuce and Tomato");
  // Nothing but buns and patties survives the locks here, so no text remains.
  EXPECT_EQ(customers().getCustomerToppingString(35), "");
  EXPECT_EQ(customers().getCustomerToppingString(12), "Ketchup, Pickle and Onion");
  unlockAllToppings();
  EXPECT_EQ(customers().getCustomerToppingString(42), "Mushrooms and Onion");
  // The order is ketchup, tomato, tomato, patty, pickle, tomato, ketchup. Each topping is named
  // once, at its first appearance.
  EXPECT_EQ(customers().getCustomerToppingString(31), "Ketchup, Tomato and Pickle");
  EXPECT_EQ(customers().getCustomerToppingString(59), "Mayo and Mushrooms");
}

TEST_F(CustomerRosterTest, NamesAndLookups) {
  // A lookup accepts the name or the clip name, with exact capitals, and gives -1 when nothing
  // matches. Selwa and Dovran are not found either, though customer 8 shows one of the two names.
  const struct {
    const char* name;
    int index;
  } lookups[] = {{"Big Osmer", 25}, {"BigOsmer", 25}, {"Pimlo", 1}, {"Grumbo Belvin", 65},
                 {"GrumboBelvin", 65}, {"Selwa", -1}, {"Dovran", -1}, {"big osmer", -1}, {"", -1}};
  for (const auto& l : lookups) { EXPECT_EQ(customers().getCustomerIndex(l.name), l.index) << l.name; }
  EXPECT_EQ(customers().getCustomerName(65), "Grumbo Belvin");
  EXPECT_EQ(customers().getCustomerClipName(65), "GrumboBelvin");
  // Customer 8 is whichever of the two characters the player did not pick, so the name changes
  // when a slot is created with the other one.
  EXPECT_EQ(customers().getCustomerName(8), "Selwa");
  EXPECT_EQ(customers().getCustomerClipName(8), "Selwa");
  user().createNewSlot(2, "", "selwa");
  EXPECT_EQ(customers().getCustomerName(8), "Dovran");
  EXPECT_EQ(customers().getCustomerClipName(8), "Dovran");
}

TEST_F(CustomerRosterTest, IndexesOutsideTheRosterAnswerAsThePlaceholder) {
  // 0 and 66 lie just outside the valid 1 to 65. Callers get harmless answers, such as an empty
  // order, instead of a read beyond the roster.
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
  // The search follows the order of the given list: 12 has no mustard, while 11 and 9 both do, so
  // 11 is returned and not the lowest number.
  EXPECT_EQ(customers().getCustomerWithTopping("mustard", {12, 11, 9}), 11);
  EXPECT_EQ(customers().getCustomerWithTopping("bacon", {2, 8, 10}), -1);  // still locked
  EXPECT_TRUE(customers().customersHaveTopping(12, "ketchup"));
  EXPECT_FALSE(customers().customersHaveTopping(12, "mayo"));
  EXPECT_TRUE(customers().customersHaveTopping(std::vector<int>{11, 13}, "cheese"));  // 13's swiss
  // No customers means no match, so an empty list is false rather than trivially true.
  EXPECT_FALSE(customers().customersHaveTopping(std::vector<int>{}, "cheese"));
  EXPECT_FALSE(customers().customersHaveTopping(999, "bun_heel"));
  user().toppingsUnlocked[11] = 1;  // bacon
  // Customer 9 has no bacon; 8 comes before 2 in the list and now has it, so 8 wins.
  EXPECT_EQ(customers().getCustomerWithTopping("bacon", {9, 8, 2}), 8);
}

}  // namespace
}  // namespace ph::datatest
