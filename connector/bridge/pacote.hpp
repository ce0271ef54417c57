#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/task.hpp"
#include "recorder/json_text.hpp"

// The live packets, as docs/feed.md describes them.
namespace vexlo::bridge {

using recorder::Json;

/// Where a producer hands its packets.
using Emitir = std::function<Task<>(Json pacote)>;

/// The viewer of a packet. Without a nick the id stands in, and without that "anônimo".
Json _usuario(const std::string& uid = "", const std::string& nick = "",
              const std::optional<std::string>& foto = std::nullopt);

/// A packet stamped with the present time. `user` is null when it concerns the whole live.
Json evento(std::string_view tipo, Json user, Json dados = Json::object());

/// A gift packet for `count` gifts of `coins` each.
Json evento_presente(Json user, std::string_view name, std::int64_t count, std::int64_t coins);

}  // namespace vexlo::bridge
