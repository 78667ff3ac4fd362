/*
 * Answers questions about customers from records built once in the constructor, filtering each
 * order through the toppings the loaded slot has unlocked. Nothing filtered is stored, so an order
 * follows the slot at the moment of the call. The topping questions at the end all go through
 * getCustomerOrder and so see the order as served, not as written in the record. For the food
 * critic that call reseeds the shared random generator and builds the order anew.
 */
#include "data/CustomerData.h"

#include <cmath>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/UserData.h"

namespace ph {

namespace {
// The generator's state stays below the modulus, so state times multiplier fits easily in 64 bits;
// in 32 bits it would overflow.
constexpr std::int64_t PARK_MILLER_MODULUS = 2147483647;
constexpr std::int64_t PARK_MILLER_MULTIPLIER = 16807;
}  // namespace

CustomerData::CustomerData(GameModule& gameObj)
    : gameObj(gameObj), customersIncluded(RosterCustomer::roster()) {
  // The placeholder must go in first: it keeps roster customers numbered from 1, and record()
  // falls back on entry 0.
  customerDataFiles.push_back(CustomerDataFile::make<CustomerDataFile>());
  for (const RosterEntry& entry : customersIncluded)
    customerDataFiles.push_back(CustomerDataFile::make<RosterCustomer>(entry));
}

const CustomerDataFile& CustomerData::record(int index) const {
  if (index < 0 || index >= static_cast<int>(customerDataFiles.size())) return *customerDataFiles[0];
  return *customerDataFiles[static_cast<std::size_t>(index)];
}

// With no slot loaded the player counts as Dovran, so the answer is Selwa.
std::string CustomerData::otherCharacterName() const {
  const bool playsDovran = !gameObj.userData || gameObj.userData->whichCharacter == "dovran";
  return playsDovran ? "Selwa" : "Dovran";
}

std::string CustomerData::getCustomerName(int index) const {
  const CustomerDataFile& r = record(index);
  if (r.customerName == OTHER_CHARACTER_MARKER) return otherCharacterName();
  return r.customerName;
}

std::string CustomerData::getCustomerClipName(int index) const {
  const CustomerDataFile& r = record(index);
  if (r.customerName == OTHER_CHARACTER_MARKER) return otherCharacterName();
  return r.customerClipName;
}

// Starts at 1 so the placeholder is never found, and compares the stored names, before the marker
// is replaced. An unknown name gives -1.
int CustomerData::getCustomerIndex(const std::string& name) const {
  for (std::size_t i = 1; i < customerDataFiles.size(); ++i) {
    const CustomerDataFile& r = *customerDataFiles[i];
    if (r.customerName == name || r.customerClipName == name) return static_cast<int>(i);
  }
  return -1;
}

bool CustomerData::isCloser(int index) const { return record(index).isCloser; }

bool CustomerData::toppingUnlocked(const std::string& identifier) const {
  return gameObj.userData && gameObj.userData->hasTopping(identifier);
}

// Asking for the critic's order restarts the random sequence from the day number, so a sequence
// begun with setRandomSeed does not survive this call.
OrderList CustomerData::getCustomerOrder(int index) {
  if (index == FOOD_CRITIC) return getFoodCriticOrder().getOrderAsArray();
  return getAvailableOrder(index).getOrderAsArray();
}

// Keeps the record's layer order. With Swiss and bacon locked, patty, swiss, bacon becomes patty,
// cheese. The cheese put in for a locked one is added without asking whether it is unlocked
// itself.
CustomerOrder CustomerData::getAvailableOrder(int index) const {
  CustomerOrder order;
  for (const OrderLayer& layer : record(index).customerOrder.toppings) {
    if (layer.isPatty()) {
      order.addPatty(layer.doneness);
    } else if (layer.identifier == CustomerOrder::PEPPERJACK ||
               layer.identifier == CustomerOrder::SWISS) {
      order.addTopping(toppingUnlocked(layer.identifier) ? layer.identifier
                                                         : std::string(CustomerOrder::CHEESE));
    } else if (toppingUnlocked(layer.identifier)) {
      order.addTopping(layer.identifier);
    }
  }
  return order;
}

// The second modulo brings negative seeds into range: -1 becomes 2147483646.
void CustomerData::setRandomSeed(std::int64_t seed) {
  randomSeed = ((seed % PARK_MILLER_MODULUS) + PARK_MILLER_MODULUS) % PARK_MILLER_MODULUS;
}

// Advances the state and scales it to a fraction. The small addend is less than one step of the
// state, so the result stays below 1. From seed 1 the first values are about 0.000008, 0.132 and
// 0.756.
double CustomerData::randomize() {
  randomSeed = (randomSeed * PARK_MILLER_MULTIPLIER) % PARK_MILLER_MODULUS;
  return static_cast<double>(randomSeed) / static_cast<double>(PARK_MILLER_MODULUS) + 2.33e-10;
}

// The same day, rank and unlocked toppings give the same order, because every choice is drawn from
// a sequence seeded with the day. The number and order of the randomize calls are therefore part
// of the result: an added, dropped or moved draw changes the choices after it.
CustomerOrder CustomerData::getFoodCriticOrder() {
  const int day = gameObj.userData ? gameObj.userData->currentDay : 1;
  const int rank = gameObj.userData ? gameObj.userData->getRank() : 1;
  setRandomSeed(day);

  // The list order matters too, since a draw selects by position.
  std::vector<std::string> toppingList;
  for (const char* id : {CustomerOrder::TOMATO, CustomerOrder::LETTUCE, CustomerOrder::ONION,
                         CustomerOrder::PICKLE, CustomerOrder::ONIONRING, CustomerOrder::BACON,
                         CustomerOrder::MUSHROOM, CustomerOrder::JALAPENOS, CustomerOrder::EGG,
                         CustomerOrder::KETCHUP, CustomerOrder::MUSTARD, CustomerOrder::MAYO,
                         CustomerOrder::BBQ, CustomerOrder::SPECIAL}) {
    if (toppingUnlocked(id)) toppingList.push_back(id);
  }
  std::vector<std::string> cheeseList;
  for (const char* id : {CustomerOrder::PEPPERJACK, CustomerOrder::SWISS, CustomerOrder::CHEESE}) {
    if (toppingUnlocked(id)) cheeseList.push_back(id);
  }
  // A slot always has the starting toppings; these keep a broken one from reading nothing.
  if (toppingList.empty()) toppingList.push_back(CustomerOrder::TOMATO);
  if (cheeseList.empty()) cheeseList.push_back(CustomerOrder::CHEESE);

  // Maps a draw to a position: 0.53 in a list of 6 gives floor(3.18) = 3. The bound check keeps a
  // draw of 1 or more on the last entry.
  auto pick = [](const std::vector<std::string>& list, double v) -> const std::string& {
    std::size_t i = static_cast<std::size_t>(std::floor(v * static_cast<double>(list.size())));
    return list[i < list.size() ? i : list.size() - 1];
  };
  auto pickDoneness = [](const std::vector<int>& list, double v) {
    std::size_t i = static_cast<std::size_t>(std::floor(v * static_cast<double>(list.size())));
    return list[i < list.size() ? i : list.size() - 1];
  };

  const std::string cheese = pick(cheeseList, randomize());
  std::vector<int> donenessList{CustomerOrder::MEDIUM};
  // The higher rank is tested first, otherwise rank 19 would stop at the two-entry list.
  if (rank >= 19) {
    donenessList = {CustomerOrder::RARE, CustomerOrder::MEDIUM, CustomerOrder::WELL_DONE};
  } else if (rank >= 9) {
    donenessList = {CustomerOrder::RARE, CustomerOrder::MEDIUM};
  }
  const int doneness = pickDoneness(donenessList, randomize());

  CustomerOrder order;
  order.addTopping(CustomerOrder::BUN_HEEL);
  // Patties and cheese between two equal toppings don't make them different.
  std::string lastTopping;
  // Draws are above 0, so this is 1 or 2; on day 1 the third draw, 0.756, gives 2.
  const int under = static_cast<int>(std::ceil(randomize() * 2));
  for (int i = 0; i < under; ++i) {
    const std::string& t = pick(toppingList, randomize());
    if (t != lastTopping) {
      order.addTopping(t);
      lastTopping = t;
    }
  }
  order.addPatty(doneness);
  if (randomize() > 0.5) order.addTopping(cheese);
  // The draw for the second cheese happens only with a second patty, which shifts the draws that
  // follow.
  if (randomize() > 0.5) {
    order.addPatty(doneness);
    if (randomize() > 0.5) order.addTopping(cheese);
  }
  // Gives 0 to 5 attempts. A repeat of the last topping, or a stack already at 8 layers, adds
  // nothing but still uses up its draw. With the top bun an order has at most 9 layers.
  const int over = static_cast<int>(std::floor(randomize() * 6));
  for (int i = 0; i < over; ++i) {
    const std::string& t = pick(toppingList, randomize());
    if (order.toppings.size() < 8 && t != lastTopping) {
      order.addTopping(t);
      lastTopping = t;
    }
  }
  order.addTopping(CustomerOrder::BUN_TOP);

  std::string text;
  for (const OrderLayer& l : order.toppings) {
    if (!text.empty()) text += ",";
    text += l.identifier;
    // Appended piece by piece: GCC 12 misreads `"," + std::string` as an overlapping copy.
    if (l.isPatty()) {
      text += ',';
      text += std::to_string(l.doneness);
    }
  }
  Tracer::log("Got Food Critic Order: " + text);
  return order;
}

// Lists each topping name once, in order of first appearance, as "A", "A and B" or "A, B and C".
// Layers without a topping index are left out, and an order with no named topping gives an empty
// text.
std::string CustomerData::getCustomerToppingString(int index) {
  if (index == FOOD_CRITIC) return "Changes every visit!";
  std::vector<std::string> names;
  for (const OrderLayer& layer : getCustomerOrder(index)) {
    if (layer.isPatty() || layer.identifier == CustomerOrder::BUN_HEEL ||
        layer.identifier == CustomerOrder::BUN_TOP)
      continue;
    const int t = UserData::toppingIndexOf(layer.identifier);
    if (t < 0) continue;
    const std::string& name = UserData::toppingNames[static_cast<std::size_t>(t)];
    bool seen = false;
    for (const auto& n : names) seen = seen || n == name;
    if (!seen) names.push_back(name);
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += (i + 1 == names.size()) ? " and " : ", ";
    text += names[i];
  }
  return text;
}

bool CustomerData::orderHas(const OrderList& order, const std::string& identifier) {
  for (const OrderLayer& l : order)
    if (l.identifier == identifier) return true;
  return false;
}

// Sees the order after substitution, so a customer whose Swiss is locked counts as having cheese,
// not Swiss.
bool CustomerData::customersHaveTopping(int customer, const std::string& identifier) {
  return orderHas(getCustomerOrder(customer), identifier);
}

bool CustomerData::customersHaveTopping(const std::vector<int>& customers,
                                        const std::string& identifier) {
  for (int c : customers)
    if (customersHaveTopping(c, identifier)) return true;
  return false;
}

// The first match in the order of `indexes` wins; -1 if nobody has the topping.
int CustomerData::getCustomerWithTopping(const std::string& identifier,
                                         const std::vector<int>& indexes) {
  for (int c : indexes)
    if (customersHaveTopping(c, identifier)) return c;
  return -1;
}

}  // namespace ph
