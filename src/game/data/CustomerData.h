// The customer registry: for a customer index (1 to 65, 0 the placeholder) the display
// name, art name, closer flag and the order the customer places today. Orders follow the
// loaded slot: locked toppings are dropped (locked Swiss and pepper jack become American
// cheese), and the food critic's order is generated from the day number.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/CustomerDataFile.h"
#include "data/customers/RosterCustomer.h"

namespace ph {

class GameModule;

class CustomerData {
 public:
  explicit CustomerData(GameModule& gameObj);

  static constexpr int FOOD_CRITIC = 1;
  static constexpr int OTHER_CHARACTER = 8;  // shown as the player character not chosen
  static constexpr const char* OTHER_CHARACTER_MARKER = "DovranOrSelwa";

  int getCustomerTotal() const { return static_cast<int>(customerDataFiles.size()) - 1; }
  std::string getCustomerName(int index) const;
  std::string getCustomerClipName(int index) const;
  int getCustomerIndex(const std::string& name) const;
  bool isCloser(int index) const;
  OrderList getCustomerOrder(int index);
  CustomerOrder getFoodCriticOrder();
  CustomerOrder getAvailableOrder(int index) const;
  std::string getCustomerToppingString(int index);
  bool customersHaveTopping(int customer, const std::string& identifier);
  bool customersHaveTopping(const std::vector<int>& customers, const std::string& identifier);
  int getCustomerWithTopping(const std::string& identifier, const std::vector<int>& indexes);

  void setRandomSeed(std::int64_t seed);
  double randomize();
  std::int64_t getRandomSeed() const { return randomSeed; }

  GameModule& gameObj;
  // The roster kinds in order, and their records with the placeholder at index 0.
  const std::vector<RosterEntry>& customersIncluded;
  std::vector<std::unique_ptr<CustomerDataFile>> customerDataFiles;

 private:
  // Indexes outside the registry answer as the placeholder.
  const CustomerDataFile& record(int index) const;
  bool toppingUnlocked(const std::string& identifier) const;
  std::string otherCharacterName() const;
  static bool orderHas(const OrderList& order, const std::string& identifier);

  std::int64_t randomSeed = 1;
};

}  // namespace ph
