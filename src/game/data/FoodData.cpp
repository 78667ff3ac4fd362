/*
 * Sorts food identifiers into two kinds by exact text, so an unknown, empty or differently
 * capitalised one answers false to both questions.
 */
#include "data/FoodData.h"

namespace ph {

bool FoodData::isSauce(const std::string& id) {
  return id == SAUCE_KETCHUP || id == SAUCE_MUSTARD || id == SAUCE_MAYO || id == SAUCE_BBQ ||
         id == SAUCE_AWESOME;
}

bool FoodData::isAnimatedTopping(const std::string& id) {
  return id == TOPPING_BACON || id == TOPPING_MUSHROOMS || id == TOPPING_CHEESE ||
         id == TOPPING_SWISS || id == TOPPING_PEPPERJACK || id == TOPPING_JALAPENOS ||
         id == TOPPING_EGG;
}

}  // namespace ph
