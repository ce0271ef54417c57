#include "core/game_request.hpp"

#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <boost/nowide/utf/utf.hpp>

#include "online/support/files.hpp"
#include "online/support/text.hpp"
#include "online/updates/content_path.hpp"

namespace vexlo::core {
namespace {

constexpr auto kMethodNotAllowed = "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";
constexpr auto kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
constexpr auto kSuccessHeader =
    "HTTP/1.1 200 OK\r\n"
    "Content-Type: {}\r\n"
    "Content-Length: {}\r\n"
    "Cache-Control: no-store\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Connection: close\r\n\r\n";

constexpr std::pair<std::string_view, std::string_view> game_content_types[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".webp", "image/webp"},
    {".mp3", "audio/mpeg"},
    {".ogg", "audio/ogg"},
    {".wav", "audio/wav"},
    {".woff2", "font/woff2"},
};

std::string_view content_type(std::string_view path) {
  for (const auto& [extension, type] : game_content_types) {
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

bool is_utf8(std::string_view text) {
  namespace utf = boost::nowide::utf;
  for (auto next = text.begin(); next != text.end();) {
    if (!utf::is_valid_codepoint(utf::utf_traits<char>::decode(next, text.end()))) return false;
  }
  return true;
}

std::string requested_path(std::string_view target) {
  auto path = online::percent_decode(target.substr(0, target.find('?')));
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

}  // namespace

std::string handle_game_request(std::string_view request_line,
                                const std::filesystem::path& content_dir) {
  if (!is_utf8(request_line)) return {};
  std::string method, target;
  std::istringstream(std::string(request_line)) >> method >> target;
  if (method != "GET" && method != "HEAD") return kMethodNotAllowed;

  const auto path = requested_path(target);
  if (!online::is_content_path(path)) return kNotFound;
  const auto file = online::read_file(content_dir / path);
  if (!file) return kNotFound;

  auto reply = fmt::format(kSuccessHeader, content_type(path), file->size());
  if (method == "GET") reply += *file;
  return reply;
}

}  // namespace vexlo::core
