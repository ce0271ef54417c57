#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "live_client/events/events.hpp"
#include "net/task_handle.hpp"

namespace vexlo::live {

using EventPtr = std::shared_ptr<const BaseEvent>;

/// Hands each event to the handlers of exactly its class, in the order of their registration.
///
/// A plain handler runs inside `emit`, and its error passes out of it. A coroutine becomes a task
/// of its own that nobody waits for, and its error is logged; the event lives as long as it runs.
class EventEmitter {
 public:
  /// A handler that can be compared, such as a function, is registered only once.
  template <Event E, EventHandler<E> Handler>
  Handler add_listener(Handler f) {
    auto& listeners = listeners_[E::get_type()];
    if constexpr (std::equality_comparable<Handler>) {
      for (const auto& listener : listeners) {
        const auto* known = std::any_cast<Handler>(&listener->original);
        if (known != nullptr && *known == f) return f;
      }
    }
    using Result = std::invoke_result_t<Handler&, const E&>;
    Call<Result> call = [f](const BaseEvent& event) mutable {
      return f(static_cast<const E&>(event));
    };
    listeners.push_back(std::make_shared<const Listener>(Listener{std::move(call), f}));
    return f;
  }

  template <Event E, EventHandler<E> Handler>
  Handler on(Handler f) {
    return add_listener<E>(std::move(f));
  }

  /// Returns a function that registers the handler given to it.
  template <Event E>
  auto on() {
    return [this](EventHandler<E> auto f) { return this->add_listener<E>(std::move(f)); };
  }

  template <Event E>
  bool has_listener() const {
    return listeners_.contains(E::get_type());
  }

  void emit(const asio::any_io_executor& executor, const EventPtr& event);

 protected:
  /// Runs `work` like a handler's coroutine.
  void spawn(const asio::any_io_executor& executor, Task<> work);
  /// Cancels what was spawned and waits for it.
  Task<> stop_tasks() { return tasks_.stop_all(); }

 private:
  template <class Result>
  using Call = std::function<Result(const BaseEvent&)>;

  struct Listener {
    std::variant<Call<void>, Call<Task<>>> call;
    std::any original;
  };

  static Task<> call_coroutine(std::shared_ptr<const Listener> listener, EventPtr event);

  std::map<std::string_view, std::vector<std::shared_ptr<const Listener>>> listeners_;
  TaskGroup tasks_;
};

}  // namespace vexlo::live
