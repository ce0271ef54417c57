#pragma once

#include "core/dispatcher.hpp"
#include "core/runtime.hpp"
#include "online/account/account.hpp"
#include "online/app_update/app_update.hpp"
#include "online/updates/content_update.hpp"

namespace vexlo::core {

/// The state that commands act on.
struct Records {
  Records(shell::Shell& shell, online::Settings settings, std::uint16_t feed_port,
          std::stop_token shutdown)
      : runtime(shell, feed_port),
        services{std::move(settings), shell, runtime, std::move(shutdown)},
        account(services),
        updater(services) {}

  Runtime runtime;
  online::Services services;
  online::Account account;
  online::AppUpdater updater;
  online::GameUpdates updates;
};

/// Every command that the launcher's pages can call.
CommandTable launcher_commands(Records& records);

}  // namespace vexlo::core
