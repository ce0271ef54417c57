#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <boost/beast/http/status.hpp>

#include "online/support/http.hpp"

namespace vexlo::online {
namespace {

/// Where Beast's table differs from the registered codes; an empty phrase marks an unofficial one.
constexpr std::pair<int, std::string_view> kCorrections[] = {
    {103, "Early Hints"},
    {418, "I'm a teapot"},
    {425, "Too Early"},
    {444, ""},
    {499, ""},
    {599, ""},
};

std::string_view reason_phrase(int code) {
  namespace http = boost::beast::http;
  for (const auto& [corrected, phrase] : kCorrections) {
    if (corrected == code) return phrase;
  }
  const auto status = http::int_to_status(static_cast<unsigned>(code));
  if (status == http::status::unknown) return {};
  return http::obsolete_reason(status);
}

}  // namespace

std::string status_text(int status) {
  const auto phrase = reason_phrase(status);
  return fmt::format("{} {}", status, phrase.empty() ? "<unknown status code>" : phrase);
}

}  // namespace vexlo::online
