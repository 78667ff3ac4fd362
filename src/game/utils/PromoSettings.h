// Where the title screen's promotion icons, fallback store links and more-games page live,
// and which hosts a link may point at before the game hands it to the system. The program's
// command line fills these in; the defaults below are the shipped values.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ph {

struct PromoSettings {
  // Icons are fetched as this address followed by "<platform>_<sku>_icon<n>.png". None is
  // shipped: without one the title shows its fallback buttons and asks no server.
  std::string promoServerURL;
  // The fallback buttons' store pages, slots 1 to 3.
  std::array<std::string, 3> defaultPromoURLs = {
      "https://play.google.com/store/apps/details?id=com.corvane.sprinkleby",
      "https://play.google.com/store/apps/details?id=com.corvane.frostbarn",
      "https://play.google.com/store/apps/details?id=com.corvane.doughmont",
  };
  std::string moreGamesURL = "https://www.corvane.example/mobileapps_phone.html";
  // Links go out only when they are https and their host is exactly one of these; a link
  // read from a downloaded icon is outside input like any other.
  std::vector<std::string> allowedLinkHosts = {"www.corvane.example", "play.google.com"};

  // The command-line settings that fill these in ("--promo-server URL" and so on).
  struct Option {
    const char* name;       // without the leading "--"
    const char* valueName;  // "URL" or "HOST"
    const char* help;
  };
  static const std::vector<Option>& options();
  // Applies one option's value; false (with `error` set) for an unknown name or a value
  // that is not a web address or a host name. The first --allow-link-host replaces the
  // default list, later ones add to it.
  bool apply(const std::string& name, const std::string& value, std::string& error);

  // The settings the program was started with; APIHelper copies them when it is made, so
  // the program must set them before the root object exists.
  static PromoSettings& launch();

 private:
  bool hostsGiven_ = false;
};

}  // namespace ph
