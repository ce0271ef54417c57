#pragma once

#include <nlohmann/json.hpp>

#include "launcher/support/folders.hpp"
#include "launcher/support/scripted_server.hpp"
#include "online/updates/changes.hpp"

namespace vexlo::test {

inline constexpr auto kManifestPath = "/updates/manifest.json";

/// Offers the files, named from `jogos_web/`, as revision "r2", and returns the manifest.
inline nlohmann::json publish_content(ScriptedServer& server, const Tree& files) {
  const TempFolder folder;
  write_tree(folder / "", files);
  nlohmann::json manifest = {{"revision", "r2"}, {"files", nlohmann::json::array()}};
  for (const auto& [name, bytes] : files) {
    manifest["files"].push_back({{"path", "jogos_web/" + name},
                                 {"sha256", online::file_sha256_hex(folder / name)},
                                 {"size", bytes.size()}});
    server.on("/updates/files/jogos_web/" + name, reply(200, bytes));
  }
  server.on(kManifestPath, reply(200, manifest.dump()));
  return manifest;
}

}  // namespace vexlo::test
