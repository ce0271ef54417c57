#include "online/updates/manifest.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "online/updates/content_path.hpp"

namespace vexlo::online {
namespace {

constexpr auto kAccepted = "accepted";
constexpr auto kInvalid = "Manifesto de atualização inválido.";
constexpr auto kBadPath = "Manifesto com caminho inválido.";
const std::string kDigest = std::string(32, 'a') + std::string(32, 'F');

std::string entry(const std::string& name, const std::string& size = "1",
                  const std::string& digest = kDigest) {
  return fmt::format(R"({{"path":"jogos_web/{}","sha256":"{}","size":{}}})", name, digest, size);
}

std::string entries(int count, const std::string& size) {
  auto text = entry("0", size);
  for (int index = 1; index < count; ++index) text += "," + entry(std::to_string(index), size);
  return text;
}

std::string with_files(const std::string& files) {
  return R"({"revision":"r","files":[)" + files + "]}";
}

std::string with_members(const std::string& members) {
  return "{" + members + R"(,"files":[]})";
}

std::string verdict(const std::string& body) try {
  parse_manifest(body);
  return kAccepted;
} catch (const std::exception& refusal) {
  return refusal.what();
}

TEST(ContentPath, StaysInsideTheGamesFolder) {
  const std::string root = "jogos_web/";
  for (const auto& name :
       std::vector<std::string>{"a", "Urna/a-b_c.JS", ".a/b..c/...", std::string(230, 'a')}) {
    EXPECT_TRUE(is_content_path(root + name)) << name;
  }
  for (const auto& name : std::vector<std::string>{"", "a/", "a//b", "./a", "a/..", "a\\b", "a%20",
                                                   "a b", "a+", "c:", "é", std::string(231, 'a')}) {
    EXPECT_FALSE(is_content_path(root + name)) << name;
  }
  for (const char* path : {"/jogos_web/a", "JOGOS_WEB/a", "jogos_web2/a", "jogos_web", ""}) {
    EXPECT_FALSE(is_content_path(path)) << path;
  }
}

TEST(Manifest, IsReturnedAsWritten) {
  const auto manifest = parse_manifest(R"({"revision":" r\u00e9 ","notes":"n","files":[)" +
                                       entry("b", "0") + "," + entry("a", "7") + "]}");
  EXPECT_EQ(manifest.revision, " ré ");
  EXPECT_EQ(manifest.notes, "n");
  EXPECT_EQ(manifest.files,
            (std::vector<Entry>{{"jogos_web/b", kDigest, 0}, {"jogos_web/a", kDigest, 7}}));
}

TEST(Manifest, IsRefusedForTheFirstRuleItBreaks) {
  const auto revision = [](const std::string& text) {
    return with_members(R"("revision":")" + text + '"');
  };
  const std::pair<std::string, const char*> cases[] = {
      {" " + with_files("") + "\r\n", kAccepted},
      {"\xEF\xBB\xBF" + with_files(""), kInvalid},
      {with_files("") + "x", kInvalid},
      {with_files("") + '\0', kInvalid},
      {"", kInvalid},
      {"[]", kInvalid},
      {std::string(500'000, '['), kInvalid},
      {R"({"revision":"r"})", kInvalid},
      {with_members(R"("revision":1)"), kInvalid},
      {with_members(R"("revision":"","notes":null)"), kAccepted},
      {with_members(R"("revision":"","notes":1)"), kInvalid},
      {with_members(R"("revision":"","notes":null,"not\u0065s":"")"), kInvalid},
      {with_members(R"("revision":"","x":1,"x":[{"revision":1,"size":1,"size":2}])"), kAccepted},
      {revision(std::string(62, 'r') + "ç"), kAccepted},
      {revision(std::string(63, 'r') + "ç"), kInvalid},
      {with_files("null"), kInvalid},
      {with_files(entry("a", R"(1,"size":1)")), kInvalid},
      {with_files(entry("a", "1.0")), kInvalid},
      {with_files(entry("a", "1e0")), kInvalid},
      {with_files(entry("a", "-0")), kInvalid},
      {with_files(entry("a", "20971520")), kAccepted},
      {with_files(entry("a", "20971521")), kInvalid},
      {with_files(entry("a", "1", kDigest + "a")), kInvalid},
      {with_files(entry("a", "1", kDigest.substr(1) + "g")), kInvalid},
      {with_files(entry("a") + "," + entry("A")), kAccepted},
      {with_files(entry("a") + "," + entry("a") + "," + entry("..")), kInvalid},
      {with_files(entry("a") + "," + entry("..", "99999999", "")), kBadPath},
      {with_files(entries(2000, "1")), kAccepted},
      {with_files(entry("..") + "," + entries(2000, "1")), kInvalid},
      {with_files(entries(8, "19660800")), kAccepted},
      {with_files(entries(8, "19660800") + "," + entry("a")), "Pacote de jogos grande demais."},
  };
  for (const auto& [body, expected] : cases) {
    EXPECT_EQ(verdict(body), expected) << body.substr(0, 300);
  }
}

}  // namespace
}  // namespace vexlo::online
