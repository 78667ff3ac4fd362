/*
 * Checks which store links may leave the game and how its promo loader is set up. The link rule is
 * first tested alone as a static function, then through showAppStoreProduct, where a recording
 * opener shows what really went out.
 */
#include "utils/APIHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/AppPromoLoader.h"
#include "game/utils/PromoTestKit.h"

namespace {

TEST(StoreLinks, OnlyHttpsLinksToAllowedHostsGoOut) {
  const std::vector<std::string> hosts = {"www.corvane.example", "play.google.com"};
  struct Case {
    std::string link;
    bool allowed;
  };
  // The host must match a listed one as a whole, ignoring case. A longer name that merely begins
  // or ends with a listed host is refused, as is anything placed before an "@". Port 443 may be
  // written out, but 8443 is refused, and so are spaces, quotes and line breaks.
  const std::vector<Case> cases = {
      {"https://play.google.com/store/apps/details?id=com.corvane.frostbarn", true},
      {"https://www.corvane.example/mobileapps_phone.html?platform=Android", true},
      {"HTTPS://PLAY.Google.com/store", true},
      {"https://play.google.com", true},
      {"https://play.google.com:443/x", true},
      {"https://play.google.com:8443/x", false},
      {"http://play.google.com/store", false},
      {"https://elsewhere.example/store", false},
      {"https://play.google.com.elsewhere.example/", false},
      {"https://sub.play.google.com/", false},
      {"https://play.google.com@elsewhere.example/", false},
      {"https://elsewhere.example\\@play.google.com/", false},
      {"https://elsewhere.example#@play.google.com/", false},
      {"https://play.google.com/a b", false},
      {"https://play.google.com/a\"; rm -rf ~", false},
      {"https://play.google.com/\n", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ph::APIHelper::isAllowedLink(c.link, hosts), c.allowed) << c.link;
}

TEST(StoreLinks, RefusedLinksNeverReachTheOpener) {
  titletest::World world;
  ph::APIHelper& api = *world.game->apiHelper;
  // This replaces the host list, so a host that is absent from it is refused even over https.
  api.settings.allowedLinkHosts = {"play.google.com"};
  EXPECT_TRUE(api.showAppStoreProduct("https://play.google.com/store/apps/details?id=x"));
  EXPECT_FALSE(api.showAppStoreProduct("https://www.corvane.example/"));
  EXPECT_FALSE(api.showAppStoreProduct("ftp://play.google.com/"));
  EXPECT_EQ(world.urls.opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=x"});
}

TEST(StoreLinks, TheLoaderIsMadeWithTheProductAndPlatform) {
  titletest::World world;
  ph::APIHelper& api = *world.game->apiHelper;
  ASSERT_NE(api.promoLoader, nullptr);
  EXPECT_EQ(api.promoLoader->gameSKU, "pattyhausapp");
  EXPECT_EQ(api.promoLoader->platform, "android");
  // The loader keeps its address encoded, so it is decoded before being compared with the plain
  // setting.
  EXPECT_EQ(ph::AppPromoLoader::decodeAddress(api.promoLoader->serverURL), api.settings.promoServerURL);
}

}  // namespace
