// One badge: what it counts, its target and reward, and the slot's tally towards it.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace ph {

class Challenge {
 public:
  static constexpr const char* RANK = "rank";
  static constexpr const char* SEALS = "seals";
  static constexpr const char* SCORE = "score";
  static constexpr const char* RIBBON = "ribbon";
  static constexpr const char* SERVICEQUALITY = "servicequality";
  static constexpr const char* PAYDAY = "payday";
  static constexpr const char* SERVECUSTOMERS = "servecustomers";
  static constexpr const char* UNLOCKTOPPING = "unlocktopping";
  static constexpr const char* USETOPPING = "usetopping";
  static constexpr const char* UPGRADES = "upgrades";

  // The type takes the parameter keys it knows; the others are ignored.
  Challenge(const std::string& type, const nlohmann::json& params);

  // Both return whether the tally has reached the target.
  bool addToTally(int amount = 1);
  bool setTally(int value);
  void clearTally(bool force = false);

  std::string challengeType;
  std::string title;
  std::string description;
  long long rewardMoney = 0;  // cents
  int targetAmount = 0;
  int tally = 0;
  bool showTally = false;
  std::string sealType = "bronze";
  std::string topping;
  std::string scoreType = "Waiting";
  double score = 0;
  std::string customer = "any";
  double percentQuality = 100;
  // Each a list of texts, or one text ("all" / "any").
  nlohmann::json customers;
  nlohmann::json toppings;
  nlohmann::json upgrades;
  nlohmann::json params;
};

}  // namespace ph
