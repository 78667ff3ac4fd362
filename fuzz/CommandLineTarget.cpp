// The program's command line as main() reads it: the input split at NUL bytes into the
// arguments, parsed with the promotion settings' options, each setting applied, the usage
// and help written, and the assets folder looked for.
//
// Rules: nothing throws; a run has a window size within bounds; only web addresses and
// host names get into the settings (the promotion server may stay unset).
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "platform/sdl/AppOptions.h"
#include "utils/PromoSettings.h"

namespace phfuzz {

namespace {

bool webAddress(const std::string& v) {
  return (v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0) &&
         std::none_of(v.begin(), v.end(), [](unsigned char c) { return c <= ' ' || std::isspace(c); });
}

bool hostName(const std::string& v) {
  return !v.empty() &&
         std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

}  // namespace

int commandLine(const std::uint8_t* data, std::size_t size) {
  QuietLog quiet;
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += char(data[i]);
  }
  if (size == 0) args.clear();

  std::vector<px::sdl::ExtraOption> extras;
  for (const auto& o : ph::PromoSettings::options()) extras.push_back({o.name, o.valueName, o.help});
  px::sdl::AppOptions options = px::sdl::AppOptions::parse(args, extras);
  FUZZ_CHECK(!px::sdl::AppOptions::usage(extras).empty());
  FUZZ_CHECK(!px::sdl::AppOptions::help(extras).empty());
  if (options.action == px::sdl::AppOptions::Action::Fail) {
    FUZZ_CHECK(!options.error.empty());
    return 0;
  }
  FUZZ_CHECK(options.windowWidth >= 1 && options.windowWidth <= px::sdl::AppOptions::MAX_WINDOW_SIDE);
  FUZZ_CHECK(options.windowHeight >= 1 && options.windowHeight <= px::sdl::AppOptions::MAX_WINDOW_SIDE);
  if (options.action != px::sdl::AppOptions::Action::Run) return 0;

  ph::PromoSettings settings;
  for (const auto& [name, value] : options.extras) {
    std::string why;
    if (!settings.apply(name, value, why)) {
      FUZZ_CHECK(!why.empty());
      break;
    }
  }
  // No promotion server is set until one is given, so an empty address is allowed there.
  FUZZ_CHECK(settings.promoServerURL.empty() || webAddress(settings.promoServerURL));
  FUZZ_CHECK(webAddress(settings.moreGamesURL));
  for (const std::string& link : settings.defaultPromoURLs) FUZZ_CHECK(webAddress(link));
  for (const std::string& host : settings.allowedLinkHosts) FUZZ_CHECK(hostName(host));
  // Only looks: a folder named on the command line is never written by the search.
  (void)px::sdl::findAssetsDir(options.dataDir, scratchFolder("command-line"));
  return 0;
}

}  // namespace phfuzz
