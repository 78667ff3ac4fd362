/*
 * Sets up the platform hook and the promotion loader and decides which links may leave the
 * application. A link passes from showAppStoreProduct through isAllowedLink to httpsHost, and only
 * a host found in the settings' list reaches the system's opener.
 */
#include "utils/APIHelper.h"

#include <algorithm>
#include <cctype>

#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "platform/UrlOpener.h"
#include "utils/AppPromoLoader.h"
#include "utils/ExtensionAndroidHelper.h"

namespace ph {

APIHelper::APIHelper(GameModule& gameObj) : gameObj(gameObj), settings(PromoSettings::launch()) {}

APIHelper::~APIHelper() { destroy(); }

void APIHelper::initAPI() {}

void APIHelper::initExtensions() {
  // The loader reads the server address from settings while it is being constructed, so settings
  // must be final by now.
  androidHelper = std::make_unique<ExtensionAndroidHelper>(gameObj);
  androidHelper->initExtensions();
  promoLoader = std::make_unique<AppPromoLoader>(*this, gameSKU, "android");
}

void APIHelper::destroy() {
  // The loader is null until initExtensions has run. It is kept after the cancel, so a second call
  // from the destructor does no harm.
  if (promoLoader) promoLoader->cancelFetches();
}

std::string APIHelper::httpsHost(const std::string& link) {
  static const std::string scheme = "https://";
  // Guarantees at least one character after the scheme and keeps the comparison below within the
  // link.
  if (link.size() <= scheme.size()) return "";
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) return "";
  }
  // Characters that a browser or the system's opener might read differently from us.
  for (unsigned char c : link) {
    if (c <= 0x20 || c >= 0x7F || c == '\\' || c == '"' || c == '\'' || c == '<' || c == '>' ||
        c == '`' || c == '^' || c == '{' || c == '}' || c == '|') {
      return "";
    }
  }
  std::size_t end = link.find_first_of("/?#", scheme.size());
  std::string authority = link.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
  if (authority.empty() || authority.find('@') != std::string::npos) return "";
  std::string host = authority;
  std::size_t colon = authority.find(':');
  if (colon != std::string::npos) {
    // Only the exact text 443 passes, so an empty port or a second colon is refused. "Ab.c:443"
    // gives "ab.c".
    if (authority.substr(colon + 1) != "443") return "";
    host = authority.substr(0, colon);
  }
  if (host.empty()) return "";
  for (char& c : host) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '-' && c != '.') return "";
    c = static_cast<char>(std::tolower(u));
  }
  return host;
}

bool APIHelper::isAllowedLink(const std::string& link, const std::vector<std::string>& hosts) {
  std::string host = httpsHost(link);
  if (host.empty()) return false;
  // Hosts must match as a whole: a subdomain of a listed host is refused, and an empty list
  // refuses everything.
  return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& allowed) {
    std::string a = allowed;
    std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a == host;
  });
}

bool APIHelper::showAppStoreProduct(const std::string& link) {
  if (!isAllowedLink(link, settings.allowedLinkHosts)) {
    Tracer::error("Link refused: " + link);
    return false;
  }
  px::UrlOpener* opener = gameObj.runtime.urls();
  if (!opener) {
    Tracer::error("No way to open links: " + link);
    return false;
  }
  return opener->open(link);
}

}  // namespace ph
