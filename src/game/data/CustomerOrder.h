// A burger order: its layers from the bottom up. A layer is a topping identifier, and for a
// patty also its doneness (2 rare, 4 medium, 6 well done).
#pragma once
#include <string>
#include <vector>

namespace ph {

struct OrderLayer {
  std::string identifier;
  int doneness = 0;  // patties only

  bool isPatty() const;
  bool operator==(const OrderLayer&) const = default;
};

// The form in which an order is handed around: layers, bottom first.
using OrderList = std::vector<OrderLayer>;

class CustomerOrder {
 public:
  static constexpr const char* BUN_HEEL = "bun_heel";
  static constexpr const char* BUN_TOP = "bun_top";
  static constexpr const char* LETTUCE = "lettuce";
  static constexpr const char* TOMATO = "tomato";
  static constexpr const char* ONION = "onion";
  static constexpr const char* PICKLE = "pickle";
  static constexpr const char* PATTY = "patty";
  static constexpr const char* CHEESE = "cheese";
  static constexpr const char* KETCHUP = "ketchup";
  static constexpr const char* MUSTARD = "mustard";
  static constexpr const char* MAYO = "mayo";
  static constexpr const char* BACON = "bacon";
  static constexpr const char* BBQ = "bbq";
  static constexpr const char* SWISS = "swiss";
  static constexpr const char* MUSHROOM = "mushrooms";
  static constexpr const char* SPECIAL = "awesome";
  static constexpr const char* PEPPERJACK = "pepperjack";
  static constexpr const char* ONIONRING = "onionring";
  static constexpr const char* JALAPENOS = "jalapenos";
  static constexpr const char* EGG = "egg";

  static constexpr int RARE = 2;
  static constexpr int MEDIUM = 4;
  static constexpr int WELL_DONE = 6;

  void addTopping(const std::string& identifier);
  void addPatty(int doneness = MEDIUM);
  OrderList getOrderAsArray() const { return toppings; }

  OrderList toppings;
};

}  // namespace ph
