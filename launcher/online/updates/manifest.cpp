/*
 * Fetches the update manifest and turns it into a checked `Manifest`. The response is limited in
 * size before it is parsed, the JSON is then read field by field with strict types, and the
 * limits, paths and digests are checked last. Transport errors become `CommandError` on the way,
 * so callers handle one kind of refusal. Later steps build addresses and file names from the
 * entries and rely on these checks.
 */
#include "online/updates/manifest.hpp"

#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "online/support/http.hpp"
#include "online/support/json.hpp"
#include "online/updates/content_path.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

using shell::CommandError;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::size_t kMaxBodySize = kMiB;
constexpr std::size_t kMaxRevisionSize = 64;
constexpr std::size_t kMaxEntries = 2000;
constexpr std::uint64_t kMaxFileSize = 20 * kMiB;
constexpr std::uint64_t kMaxTotalSize = 150 * kMiB;
constexpr std::size_t kDigestDigits = 64;
constexpr auto kInvalid = "Manifesto de atualização inválido.";

void require(bool condition) {
  if (!condition) throw CommandError(kInvalid);
}

std::string read_text(const Json& value) {
  require(value.is_string());
  return value.get<std::string>();
}

Entry read_entry(const Json& entry) {
  const Json& size = member(entry, "size");
  // The library stores only non-negative whole numbers that fit 64 bits as unsigned, so -1, 1.5
  // and "10" in quotes are all refused.
  require(size.is_number_unsigned());
  return {.path = read_text(member(entry, "path")),
          .sha256 = read_text(member(entry, "sha256")),
          .size = size.get<std::uint64_t>()};
}

Manifest read_manifest(std::string_view body) {
  // These are the members that may not be written twice. The paths under "files" apply within each
  // array element, since arrays add no key.
  const std::set<KeyPath> fields = {{"revision"},      {"notes"},           {"files"},
                                    {"files", "path"}, {"files", "sha256"}, {"files", "size"}};
  const auto document = parse_json(body, fields);
  require(document.has_value());

  Manifest manifest{.revision = read_text(member(*document, "revision"))};
  // Absent notes and an explicit null both leave the optional empty; any other value must be a
  // string.
  if (const Json& notes = member(*document, "notes"); !notes.is_null()) {
    manifest.notes = read_text(notes);
  }
  const Json& files = member(*document, "files");
  require(files.is_array());
  // An element that is not an object fails too: `member` gives null for its fields, and the type
  // checks refuse that.
  for (const Json& entry : files) manifest.files.push_back(read_entry(entry));
  return manifest;
}

std::string read_body(HttpResponse response) try {
  if (!response.ok()) {
    throw CommandError(
        fmt::format("Manifesto indisponível (HTTP {}).", status_text(response.status())));
  }
  auto body = response.read_all(kMaxBodySize);
  if (!body) throw CommandError("Manifesto grande demais.");
  // Only `HttpError` is translated below; the two `CommandError` messages above leave unchanged.
  return std::move(*body);
} catch (const HttpError&) {
  throw CommandError(kInvalid);
}

}  // namespace

Manifest parse_manifest(std::string_view body) {
  auto manifest = read_manifest(body);
  require(manifest.revision.size() <= kMaxRevisionSize && manifest.files.size() <= kMaxEntries);

  // The views point into `manifest.files`, which must not change while the set is in use.
  std::unordered_set<std::string_view> paths;
  for (const auto& entry : manifest.files) {
    validate_content_path(entry.path);
    require(paths.insert(entry.path).second);
    require(entry.size <= kMaxFileSize);
    require(entry.sha256.size() == kDigestDigits &&
            entry.sha256.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos);
  }
  // The sum cannot wrap, because the count and sizes are already bounded: 2000 files of 20 MiB
  // make 40000 MiB, far below the 64-bit limit.
  if (total_size(manifest.files) > kMaxTotalSize) {
    throw CommandError("Pacote de jogos grande demais.");
  }
  return manifest;
}

Manifest fetch_manifest(const Services& services) try {
  const auto& settings = services.settings;
  HttpClient client(services.shutdown);
  return parse_manifest(read_body(client.send(
      {.url = settings.update_base_url + "/manifest.json", .timeout = settings.update_timeout})));
} catch (const HttpError&) {
  // Reached when the request itself fails; an error while the body is read has already been
  // translated in `read_body`.
  throw CommandError("Servidor de atualizações indisponível.");
}

std::uint64_t total_size(const std::vector<Entry>& entries) {
  std::uint64_t total = 0;
  for (const auto& entry : entries) total += entry.size;
  return total;
}

}  // namespace vexlo::online
