/*
 * Turns one name and value at a time into promotion settings. The name picks the host list or an
 * address field, the value is checked for that kind, and a refused value changes nothing but
 * `error`. The option table only describes the settings: apply() matches names by itself, so a new
 * option needs a line in both.
 */
#include "utils/PromoSettings.h"

#include <algorithm>
#include <cctype>

namespace ph {

namespace {

bool isWebAddress(const std::string& v) {
  return (v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0) &&
         std::none_of(v.begin(), v.end(), [](unsigned char c) { return std::isspace(c) || c < 32; });
}

// Dots, dashes, letters and digits only, so "play.google.com:443" or a whole address is refused.
bool isHostName(const std::string& v) {
  return !v.empty() && v.size() <= 253 && std::all_of(v.begin(), v.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '.' || c == '-';
         });
}

}  // namespace

const std::vector<PromoSettings::Option>& PromoSettings::options() {
  static const std::vector<Option> table = {
      {"promo-server", "URL", "where the title screen's promotion icons are fetched from (none: fallbacks)"},
      {"promo-link1", "URL", "store page of the first promotion button when its icon can't be had"},
      {"promo-link2", "URL", "store page of the second promotion button"},
      {"promo-link3", "URL", "store page of the third promotion button"},
      {"more-games-url", "URL", "the page the More Games button opens"},
      {"allow-link-host", "HOST", "a host links may open (repeat for more; replaces the defaults)"},
  };
  return table;
}

bool PromoSettings::apply(const std::string& name, const std::string& value, std::string& error) {
  if (name == "allow-link-host") {
    if (!isHostName(value)) {
      error = "bad host name \"" + value + "\"";
      return false;
    }
    if (!hostsGiven_) allowedLinkHosts.clear();
    // Set only once a value has passed, so a bad first host leaves the default list standing.
    hostsGiven_ = true;
    allowedLinkHosts.push_back(value);
    return true;
  }
  // Stays null for a name not matched below, which is reported before the value is looked at.
  std::string* target = nullptr;
  if (name == "promo-server") target = &promoServerURL;
  else if (name == "promo-link1") target = &defaultPromoURLs[0];
  else if (name == "promo-link2") target = &defaultPromoURLs[1];
  else if (name == "promo-link3") target = &defaultPromoURLs[2];
  else if (name == "more-games-url") target = &moreGamesURL;
  if (!target) {
    error = "unknown setting \"" + name + "\"";
    return false;
  }
  if (!isWebAddress(value)) {
    error = "--" + name + " needs an http or https address, not \"" + value + "\"";
    return false;
  }
  *target = value;
  return true;
}

PromoSettings& PromoSettings::launch() {
  // Made on the first call; callers share this one object by reference.
  static PromoSettings settings;
  return settings;
}

}  // namespace ph
