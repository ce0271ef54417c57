#include "live_client/push/text_literal.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace vexlo::live {
namespace {

using namespace std::string_view_literals;

TEST(TextLiteral, LetsNoByteFromTheServerThroughRaw) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"hb", "'hb'"},
      {"", "''"},
      {"it's", R"("it's")"},
      {R"(it's "so")", R"('it\'s "so"')"},
      {R"(a\b)", R"('a\\b')"},
      {"\n\r\t\x1b\x7f\0"sv, R"('\n\r\t\x1b\x7f\x00')"},
      {"\xc3\xa9\xe2\x98\x83\xf0\x9f\x98\x80", R"('\xe9\u2603\U0001f600')"},
      // Bad leads, a cut sequence, overlong forms, a surrogate and a point past Unicode.
      {"\xff\xc1x\xe2\x98", R"('\udcff\udcc1x\udce2\udc98')"},
      {"\xc0\xaf\xe0\x80\xaf\xed\xa0\x80", R"('\udcc0\udcaf\udce0\udc80\udcaf\udced\udca0\udc80')"},
      {"\xf4\x90\x80\x80", R"('\udcf4\udc90\udc80\udc80')"},
  };
  for (const auto& [text, literal] : cases) EXPECT_EQ(text_literal(text), literal);
}

}  // namespace
}  // namespace vexlo::live
