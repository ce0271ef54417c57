#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "net/task.hpp"

namespace vexlo::live {

/// Nothing, a plain function, a coroutine function, or a coroutine that has been called already.
struct Callback {
  Callback() = default;
  Callback(Task<> pending) : task(std::move(pending)) {}

  template <std::invocable Function>
  Callback(Function function) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function&>, Task<>>) {
      // As a parameter, the function and its captures live as long as its coroutine.
      task = [](Function kept) -> Task<> { co_await kept(); }(std::move(function));
    } else {
      plain = std::move(function);
    }
  }

  std::function<void()> plain;
  Task<> task;
};

}  // namespace vexlo::live
