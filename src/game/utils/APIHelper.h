// Store and platform glue: the product identifier, the promotion loader, the platform hook,
// and the one door through which a link leaves the application.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "utils/PromoSettings.h"

namespace ph {

class GameModule;
class AppPromoLoader;
class ExtensionAndroidHelper;

class APIHelper {
 public:
  explicit APIHelper(GameModule& gameObj);
  ~APIHelper();
  APIHelper(const APIHelper&) = delete;
  APIHelper& operator=(const APIHelper&) = delete;

  GameModule& gameObj;
  std::string gameSKU = "pattyhausapp";
  PromoSettings settings;
  std::unique_ptr<AppPromoLoader> promoLoader;
  std::unique_ptr<ExtensionAndroidHelper> androidHelper;

  void initAPI();
  // Makes the platform hook and the promotion loader.
  void initExtensions();
  // Opens the link outside the application when it is an https link to an allowed host;
  // anything else is logged and dropped. True when the link was handed to the system.
  bool showAppStoreProduct(const std::string& link);
  // Stops every promotion fetch (the application is going away).
  void destroy();

  // The host of an https link (lower case), or "" when the link is not a plain https link
  // (no user part, no odd characters, port 443 at most).
  static std::string httpsHost(const std::string& link);
  static bool isAllowedLink(const std::string& link, const std::vector<std::string>& hosts);
};

}  // namespace ph
