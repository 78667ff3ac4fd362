// Kinds of food: sauces are squirted from bottles, animated toppings melt or sizzle when
// they land; everything else is a plain topping. Buns and the patty have no kind here.
#pragma once
#include <string>

namespace ph {

class FoodData {
 public:
  FoodData() = delete;

  static constexpr const char* TOPPING_TOMATO = "tomato";
  static constexpr const char* TOPPING_LETTUCE = "lettuce";
  static constexpr const char* TOPPING_ONION = "onion";
  static constexpr const char* TOPPING_PICKLE = "pickle";
  static constexpr const char* TOPPING_ONIONRING = "onionring";
  static constexpr const char* TOPPING_BACON = "bacon";
  static constexpr const char* TOPPING_MUSHROOMS = "mushrooms";
  static constexpr const char* TOPPING_CHEESE = "cheese";
  static constexpr const char* TOPPING_SWISS = "swiss";
  static constexpr const char* TOPPING_PEPPERJACK = "pepperjack";
  static constexpr const char* TOPPING_JALAPENOS = "jalapenos";
  static constexpr const char* TOPPING_EGG = "egg";
  static constexpr const char* SAUCE_KETCHUP = "ketchup";
  static constexpr const char* SAUCE_MUSTARD = "mustard";
  static constexpr const char* SAUCE_MAYO = "mayo";
  static constexpr const char* SAUCE_BBQ = "bbq";
  static constexpr const char* SAUCE_AWESOME = "awesome";

  static bool isSauce(const std::string& identifier);
  static bool isAnimatedTopping(const std::string& identifier);
};

}  // namespace ph
