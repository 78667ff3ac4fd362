/*
 * Checks that PromoSettings::apply() takes a named option only with a fitting value, and that a
 * refusal gives a reason and leaves the settings alone. A table runs one name and value at a time
 * against new settings. A second test checks which field an option writes, then feeds the whole
 * option table back through apply().
 */
#include "utils/PromoSettings.h"

#include <gtest/gtest.h>

namespace {

using ph::PromoSettings;

struct SettingCase {
  const char* name;
  const char* value;
  bool accepted;
};

class PromoSettingValue : public testing::TestWithParam<SettingCase> {};

// Each setting takes a web address (hosts: a bare host name); anything else is refused and
// leaves the settings as they were.
TEST_P(PromoSettingValue, IsCheckedBeforeItIsKept) {
  const SettingCase& c = GetParam();
  PromoSettings s;
  // Refusals are measured against this copy, not against literal defaults, so the shipped values
  // can change without touching the test.
  const PromoSettings before = s;
  std::string why;
  EXPECT_EQ(s.apply(c.name, c.value, why), c.accepted) << why;
  if (!c.accepted) {
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(s.promoServerURL, before.promoServerURL);
    EXPECT_EQ(s.defaultPromoURLs, before.defaultPromoURLs);
    EXPECT_EQ(s.moreGamesURL, before.moreGamesURL);
    EXPECT_EQ(s.allowedLinkHosts, before.allowedLinkHosts);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PromoSettingValue,
    testing::Values(SettingCase{"promo-server", "https://icons.example/promo/", true},
                    SettingCase{"promo-server", "http://127.0.0.1:8080/", true},
                    SettingCase{"promo-server", "file:///etc/passwd", false},
                    SettingCase{"promo-link2", "javascript:alert(1)", false},
                    SettingCase{"promo-link3", "https://store.example/app id", false},
                    SettingCase{"more-games-url", "https://www.example/more", true},
                    SettingCase{"allow-link-host", "store.example", true},
                    SettingCase{"allow-link-host", "evil.example/path", false},
                    SettingCase{"allow-link-host", "", false},
                    SettingCase{"no-such-setting", "https://x/", false}));

TEST(PromoSettings, OptionsLandInTheirFields) {
  PromoSettings s;
  std::string why;
  ASSERT_TRUE(s.apply("promo-link1", "https://a.example/1", why));
  ASSERT_TRUE(s.apply("promo-link3", "https://a.example/3", why));
  EXPECT_EQ(s.defaultPromoURLs[0], "https://a.example/1");
  // promo-linkN writes index N - 1. Link 2 was not set, so index 1 must still hold its default.
  EXPECT_EQ(s.defaultPromoURLs[1], PromoSettings{}.defaultPromoURLs[1]);
  EXPECT_EQ(s.defaultPromoURLs[2], "https://a.example/3");
  // The first host given replaces the shipped list; later ones add to it.
  ASSERT_TRUE(s.apply("allow-link-host", "a.example", why));
  ASSERT_TRUE(s.apply("allow-link-host", "b.example", why));
  EXPECT_EQ(s.allowedLinkHosts, (std::vector<std::string>{"a.example", "b.example"}));
  // Every option in the table is one apply() knows.
  for (const auto& o : PromoSettings::options()) {
    // New settings for each option keep an earlier one from influencing the result.
    PromoSettings fresh;
    // Wrapping valueName in std::string compares its text, not its pointer. A HOST option needs a
    // bare name, as apply() refuses a host with a path.
    const std::string value = std::string(o.valueName) == "HOST" ? "h.example" : "https://h.example/";
    EXPECT_TRUE(fresh.apply(o.name, value, why)) << o.name << ": " << why;
  }
}

}  // namespace
