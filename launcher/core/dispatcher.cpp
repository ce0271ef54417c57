#include "core/dispatcher.hpp"

#include <utility>

#include <fmt/core.h>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <nlohmann/json.hpp>

#include "shell/command_error.hpp"
#include "shell/labels.hpp"

namespace vexlo::core {
namespace {

using online::Json;
using shell::CommandError;

constexpr std::size_t kTaskThreads = 8;

bool has_type(const Json& value, Parameter::Type type) {
  if (type == Parameter::Type::kText) return value.is_string();
  return type == Parameter::Type::kAny || value.is_boolean();
}

Json read_arguments(const shell::Call& call, const Command& command) {
  auto arguments = online::parse_json(call.arguments).value_or(Json());
  for (const auto& [key, type] : command.parameters) {
    if (!arguments.contains(key) || !has_type(arguments[key], type)) {
      throw CommandError(
          fmt::format("Argumento {} ausente ou inválido no comando {}.", key, call.command));
    }
  }
  return arguments;
}

void run(const shell::Call& call, const Command& command) try {
  const auto arguments = read_arguments(call, command);
  if (call.window != shell::kMainLabel) {
    throw CommandError("Comando disponível apenas no painel principal.");
  }
  if (const auto answer = command.body(arguments)) call.resolve(*answer);
} catch (const std::exception& failure) {
  call.reject(shell::failure_text(failure));
}

}  // namespace

struct Dispatcher::Workers {
  boost::asio::thread_pool account{1};
  boost::asio::thread_pool tasks{kTaskThreads};
};

Dispatcher::Dispatcher(CommandTable commands)
    : commands_(std::move(commands)), workers_(std::make_unique<Workers>()) {}

Dispatcher::~Dispatcher() = default;

void Dispatcher::invoke_handler(const shell::Call& call) {
  const auto found = commands_.find(call.command);
  if (found == commands_.end()) return call.reject("Comando desconhecido: " + call.command);

  const Command& command = found->second;
  if (command.lane == Lane::kInline) return run(call, command);
  auto& pool = command.lane == Lane::kAccount ? workers_->account : workers_->tasks;
  boost::asio::post(pool, [call, &command] { run(call, command); });
}

}  // namespace vexlo::core
