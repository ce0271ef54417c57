#pragma once

#include "bridge/feed.hpp"

namespace vexlo::bridge {

/// Plays a fake audience into the feed, one action every `intervalo` on average, until cancelled.
Task<> rodar_mock(Feed& feed, Seconds intervalo, int quantos_espectadores, bool quiz);

}  // namespace vexlo::bridge
