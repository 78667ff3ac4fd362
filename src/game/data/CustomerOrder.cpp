/*
 * Builds an order by appending layers, so callers must add them bottom first; plain toppings get
 * doneness 0.
 */
#include "data/CustomerOrder.h"

namespace ph {

bool OrderLayer::isPatty() const { return identifier == CustomerOrder::PATTY; }

void CustomerOrder::addTopping(const std::string& identifier) { toppings.push_back({identifier, 0}); }

void CustomerOrder::addPatty(int doneness) { toppings.push_back({PATTY, doneness}); }

}  // namespace ph
