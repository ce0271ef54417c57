/*
 * Starts a Node script as a child process and talks to it in lines of JSON over two pipes: one
 * command out, one result back. The constructor asks the child for its origin and environment,
 * then sets those variables for as long as the object lives. The destructor ends the child first
 * and then puts the environment back.
 */
#include "connector/support/stand_in.hpp"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <boost/process/args.hpp>
#include <boost/process/child.hpp>
#include <boost/process/io.hpp>
#include <boost/process/pipe.hpp>
#include <boost/process/search_path.hpp>

#include <fcntl.h>

#include "live_client/web/defaults.hpp"

namespace vexlo::test {
namespace {

namespace process = boost::process;

void assign(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), /*overwrite=*/1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), previous_(live::environment_setting(name_.c_str())) {
  assign(name_, value);
}

// A variable with no earlier value is removed again rather than left empty.
ScopedVariable::~ScopedVariable() {
  assign(name_, previous_);
}

struct StandIn::Process {
  process::opstream commands;
  process::ipstream results;
  process::child node;
};

StandIn::StandIn(const Json& options) : process_(std::make_unique<Process>()) {
  // No other child may inherit this end: its closing is what ends the stand-in.
  fcntl(process_->commands.pipe().native_sink(), F_SETFD, FD_CLOEXEC);
  process_->node = process::child(process::search_path("node"), VEXLO_STAND_IN, options.dump(),
                                  (process::std_in < process_->commands),
                                  (process::std_out > process_->results));

  origin_ = call("room.origin");
  const Json environment = call("env");
  for (const auto& [name, value] : environment.items()) {
    variables_.emplace_back(name, value.get<std::string>());
  }
  // An empty optional removes the variable, so a value from the developer's own shell cannot reach
  // the tests.
  variables_.emplace_back("SIGN_API_KEY", std::nullopt);
  variables_.emplace_back("WHITELIST_AUTHENTICATED_SESSION_ID_HOST", std::nullopt);
  live::web_defaults() = {};
}

StandIn::~StandIn() {
  process_->commands.pipe().close();
  // The overload with an error code keeps a failed wait from throwing out of the destructor.
  std::error_code ignored;
  process_->node.wait(ignored);
  variables_.clear();
  live::web_defaults() = {};
}

Json StandIn::last_request() {
  return call("requests.at", -1);
}

std::string StandIn::start_proxy(const std::string& scheme, bool with_credentials) {
  const Json credentials{{"username", "ana"}, {"password", "segredo"}};
  return call("startProxy", scheme, with_credentials ? credentials : Json::object());
}

Json StandIn::exchange(const Json& command) {
  // `std::endl` also flushes. A command left in the buffer would have both processes waiting for
  // each other.
  process_->commands << command.dump() << std::endl;
  std::string line;
  if (!std::getline(process_->results, line)) throw std::runtime_error("The stand-in has ended.");
  return Json::parse(line);
}

}  // namespace vexlo::test
