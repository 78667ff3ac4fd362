/*
 * Builds a challenge from a JSON record and keeps its running count against a target. The
 * constructor reads the fields shared by all types and those of its own type through valueOr() and
 * setOr(), which replace a missing or wrongly typed value with a default. addToTally() and
 * setTally() then change the count and report whether the target is met.
 */
#include "managers/Challenge.h"

namespace ph {

using nlohmann::json;

namespace {

// Numbers are converted to T, so 2.7 read as an int gives 2, while the text "5" is no number and
// gives the fallback.
template <typename T>
T valueOr(const json& params, const char* key, T fallback) {
  auto it = params.find(key);
  if (it == params.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->get<bool>() : fallback;
  } else {
    return it->is_number() ? it->get<T>() : fallback;
  }
}

// A list is copied, a single text kept as it is; anything else means `fallback`.
json setOr(const json& params, const char* key, const char* fallback) {
  auto it = params.find(key);
  if (it != params.end() && (it->is_array() || it->is_string())) return *it;
  return fallback;
}

}  // namespace

Challenge::Challenge(const std::string& type, const json& source)
    : challengeType(type), params(source.is_object() ? source : json::object()) {
  targetAmount = valueOr<int>(params, "targetAmount", 0);
  if (type == SEALS) {
    // The member's own initial value serves as the fallback, so an unusable entry leaves it
    // unchanged.
    sealType = valueOr<std::string>(params, "sealType", sealType);
  } else if (type == USETOPPING) {
    topping = valueOr<std::string>(params, "topping", "");
  } else if (type == SCORE) {
    score = valueOr<double>(params, "score", 0);
    scoreType = valueOr<std::string>(params, "scoreType", scoreType);
    customer = valueOr<std::string>(params, "customer", "any");
  } else if (type == SERVICEQUALITY) {
    percentQuality = valueOr<double>(params, "percentQuality", percentQuality);
  } else if (type == SERVECUSTOMERS) {
    customers = setOr(params, "customers", "all");
  } else if (type == UNLOCKTOPPING) {
    toppings = setOr(params, "toppings", "all");
  } else if (type == UPGRADES) {
    upgrades = setOr(params, "upgrades", "any");
  }
  title = valueOr<std::string>(params, "title", "");
  description = valueOr<std::string>(params, "description", "");
  rewardMoney = valueOr<long long>(params, "rewardMoney", 0);
  showTally = valueOr<bool>(params, "showTally", false);
}

// Reaching or passing the target counts: with a target of 5, adding 2 to a tally of 4 returns
// true.
bool Challenge::addToTally(int amount) {
  tally += amount;
  return tally >= targetAmount;
}

bool Challenge::setTally(int value) {
  tally = value;
  return tally >= targetAmount;
}

void Challenge::clearTally(bool force) {
  if (force) tally = 0;
}

}  // namespace ph
