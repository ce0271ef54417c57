#include "live_client/core/avatar.hpp"

#include <fmt/format.h>
#include <re2/re2.h>

#include <iterator>
#include <map>

#include <boost/locale/utf.hpp>

namespace vexlo::live {
namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacementCharacter = 0xFFFD;

/// HTML's names for the ASCII characters. An address holds no others unencoded.
const std::map<std::string_view, char> kNamedCharacters = {
    {"AMP", '&'},    {"GT", '>'},     {"Hat", '^'},    {"LT", '<'},     {"QUOT", '"'},
    {"amp", '&'},    {"apos", '\''},  {"ast", '*'},    {"bsol", '\\'},  {"colon", ':'},
    {"comma", ','},  {"commat", '@'}, {"dollar", '$'}, {"equals", '='}, {"excl", '!'},
    {"grave", '`'},  {"gt", '>'},     {"lbrace", '{'}, {"lbrack", '['}, {"lcub", '{'},
    {"lowbar", '_'}, {"lpar", '('},   {"lsqb", '['},   {"lt", '<'},     {"midast", '*'},
    {"num", '#'},    {"percnt", '%'}, {"period", '.'}, {"plus", '+'},   {"quest", '?'},
    {"quot", '"'},   {"rbrace", '}'}, {"rbrack", ']'}, {"rcub", '}'},   {"rpar", ')'},
    {"rsqb", ']'},   {"semi", ';'},   {"sol", '/'},    {"verbar", '|'}, {"vert", '|'}};

/// What a reference such as "amp", "#38" or "#x26" stands for.
std::optional<std::string> referenced_text(const std::string& reference) {
  static const RE2 kDecimal(R"(#(\d+))");
  static const RE2 kHexadecimal("#[xX]([[:xdigit:]]+)");
  if (const auto named = kNamedCharacters.find(reference); named != kNamedCharacters.end()) {
    return std::string(1, named->second);
  }

  utf::code_point code = 0;
  if (!RE2::FullMatch(reference, kDecimal, &code) &&
      !RE2::FullMatch(reference, kHexadecimal, RE2::Hex(&code))) {
    return std::nullopt;
  }
  if (code == 0 || !utf::is_valid_codepoint(code)) code = kReplacementCharacter;
  std::string text;
  utf::utf_traits<char>::encode(code, std::back_inserter(text));
  return text;
}

std::string decode_character_references(const std::string& text) {
  static const RE2 kUpToReference(R"((?s)(.*?)&(#?\w+);)");
  std::string decoded;
  std::string before;
  std::string reference;
  re2::StringPiece rest(text);
  while (RE2::Consume(&rest, kUpToReference, &before, &reference)) {
    decoded += before;
    decoded += referenced_text(reference).value_or(fmt::format("&{};", reference));
  }
  return decoded.append(rest.begin(), rest.end());
}

}  // namespace

std::optional<std::string> find_avatar_url(std::string_view page) {
  static const RE2 kAvatar(R"re("avatarLarger":"([^"]+)")re");
  // The backslash is doubled where the page's JSON is itself inside a JSON text.
  static const RE2 kEscapedSlash(R"(\\{1,2}u002F)");

  std::string address;
  if (!RE2::PartialMatch(page, kAvatar, &address)) return std::nullopt;
  RE2::GlobalReplace(&address, kEscapedSlash, "/");
  return decode_character_references(address);
}

}  // namespace vexlo::live
