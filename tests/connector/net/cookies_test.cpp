#include "net/cookies.hpp"

#include <gmock/gmock.h>

namespace vexlo::net {
namespace {

TEST(CookieJar, SendsACookieOnlyToItsDomainPathAndScheme) {
  CookieJar jar;
  jar.set({"wide", "1", ".site.test"});
  jar.set({"host", "2", "www.site.test"});
  jar.set({"deep", "3", ".site.test", "/room"});
  jar.set({"safe", "4", ".site.test", "/", true});

  for (const auto& [url, header] : Params{
           {"https://www.site.test/room/info?a=|", "wide=1; host=2; deep=3; safe=4"},
           {"wss://push.SITE.test:8/rooms", "wide=1; safe=4"},
           {"http://site.test", "wide=1"},
           {"https://evilsite.test/", ""},
           {"https://site.test.evil.test/", ""},
           {"https://www.site.test@evil.test/", ""},
           {"https://evil.test?.site.test", ""},
       }) {
    EXPECT_EQ(jar.for_url(url).header(), header) << url;
  }
}

TEST(CookieJar, StoresReplacesAndDeletesWhatAServerMaySet) {
  CookieJar jar;
  for (const char* header :
       {"a=old; Path=/", "a=1; Path=/; HttpOnly", "b=2; Domain=site.test; path=/", "gone=1; Path=/",
        "gone=; Path=/; Expires=Thu, 01 Jan 1970 00:00:01 GMT", "brief=1; Path=/; Max-Age=0",
        "foreign=1; Domain=other.test", "top=1; Domain=test", "word"}) {
    jar.store("https://www.site.test/x/y", header);
  }
  EXPECT_EQ(jar.header(), "a=1; b=2");
  EXPECT_EQ(jar.for_url("https://api.site.test/").header(), "b=2");
}

TEST(CookieJar, RefusesWhatCouldBreakOutOfTheHeader) {
  CookieJar jar;
  jar.set({"a", "1", "site.test"});
  for (const char* value : {"x\r\nHost: y", "x\n", "x; admin=1"}) {
    EXPECT_THROW(jar.set({"a", value, "site.test"}), std::invalid_argument);
    EXPECT_THROW(jar.replace({"a", value, "site.test"}), std::invalid_argument);
    EXPECT_THROW(cookie_header({{"a", value}}), std::invalid_argument);
  }
  EXPECT_EQ(jar.header(), "a=1");
}

TEST(CookieString, YieldsCookiesWithoutAttributesOrNothingAtAll) {
  const std::vector<std::pair<std::string, Params>> cases{
      {"a=1; Path=/; b=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1;b=\"x y\"; SECURE; a=3;", {{"a", "3"}, {"b", "x y"}}},
      {"a=1%7C|==; Expires=Wed, 21 Oct 2037 07:28:00 GMT; b=", {{"a", "1%7C|=="}, {"b", ""}}},
      {"Path=/; a=1", {}},
      {"a=1; word", {}},
      {"a=\"x\ny\"", {}},
      {"", {}},
  };
  for (const auto& [text, cookies] : cases) EXPECT_EQ(parse_cookie_string(text), cookies) << text;
}

}  // namespace
}  // namespace vexlo::net
