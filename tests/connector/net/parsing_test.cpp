#include <gmock/gmock.h>

#include "net/json_reader.hpp"
#include "net/proxy.hpp"
#include "net/url.hpp"

namespace vexlo::net {
namespace {

TEST(Url, EncodesOutsideTextAndOnlyMendsAQuery) {
  EXPECT_EQ(percent_encode("a.b_c/../?x=1&y+ é"), "a.b_c%2F..%2F%3Fx%3D1%26y%2B%20%C3%A9");
  EXPECT_EQ(with_query("/p", split_query("a=1%2F,2&b=x y#\r\n&a2=")),
            "/p?a=1%2F,2&b=x%20y%23%0D%0A&a2=");
}

TEST(Proxy, IsReadFromAnAddress) {
  EXPECT_EQ(Proxy::parse("SOCKS5://ana:p%40ss@[::1]:9"),
            (Proxy{ProxyType::kSocks5, "[::1]", 9, "ana", "p@ss"}));
  EXPECT_EQ(Proxy::parse("http://ana:pass@proxy.test").url(), "http://proxy.test:80");
  for (const char* bad : {"", "proxy.test:80", "ftp://proxy.test", "http://", "http://p:99999"}) {
    EXPECT_THROW(Proxy::parse(bad), std::invalid_argument) << bad;
  }
}

TEST(JsonReader, RefusesEndlessNestingAndQuotesNothing) {
  const std::string brackets(100'000, '[');
  EXPECT_THROW(read_json(brackets + std::string(brackets.size(), ']')), JsonDecodeError);
  EXPECT_EQ(read_json(R"("\")" + brackets + '"'), '"' + brackets);
  EXPECT_THAT([] { read_json("\"offline"); },
              ::testing::ThrowsMessage<JsonDecodeError>("Invalid JSON at byte 9."));
}

TEST(Text, ReplacesOnlyWhatIsNotUtf8) {
  EXPECT_EQ(to_valid_utf8("é\"\\\n\xFF🌹\xE2\x82"), "é\"\\\n\uFFFD🌹\uFFFD");
}

}  // namespace
}  // namespace vexlo::net
