#include "net/task_handle.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

namespace vexlo {
namespace {

using ::testing::ElementsAre;

class Tasks : public ::testing::Test {
 protected:
  TaskHandle spawn(Task<> work) { return {loop.get_executor(), std::move(work)}; }

  Task<> note(std::string step) {
    co_await sleep_for(Seconds(0));
    steps.push_back(step);
  }
  Task<> endless(std::string cleanup_step) {
    return with_cleanup(sleep_for(Seconds::max()), note(std::move(cleanup_step)));
  }
  static Task<> failing(std::string text) {
    throw std::runtime_error(text);
    co_return;
  }

  static std::string outcome(const TaskHandle& task) {
    try {
      task.rethrow_failure();
      return task.done() ? "ended" : "running";
    } catch (const std::exception& error) {
      return is_cancellation(error) ? "cancelled" : error.what();
    }
  }

  asio::io_context loop;
  std::vector<std::string> steps;
};

TEST_F(Tasks, CancellingAWaitCancelsTheTaskAndOutlastsItsCleanup) {
  const TaskHandle inner = spawn(endless("inner"));
  const TaskHandle outer = spawn(with_cleanup(inner.wait(), note("outer")));
  loop.poll();
  outer.cancel();
  loop.run_one();
  outer.cancel();
  loop.run();

  EXPECT_THAT(steps, ElementsAre("inner", "outer"));
  EXPECT_EQ(outcome(inner), "cancelled");
  EXPECT_EQ(outcome(outer), "cancelled");
}

TEST_F(Tasks, TheFailureOfTheWorkComesBeforeThatOfTheCleanup) {
  const TaskHandle both = spawn(with_cleanup(failing("work"), failing("cleanup")));
  const TaskHandle cleanup = spawn(with_cleanup(note("done"), failing("cleanup")));
  const TaskHandle waiter = spawn(both.wait());
  loop.run();

  EXPECT_EQ(outcome(waiter), "work");
  EXPECT_EQ(outcome(cleanup), "cleanup");
}

TEST_F(Tasks, AMemberOfAGroupCanStopTheOthers) {
  TaskGroup group;
  const auto stop_the_others = [&]() -> Task<> {
    co_await note("stopping");
    co_await group.stop_all();
    co_await note("stopped");
  };
  group.spawn(loop.get_executor(), endless("other"));
  group.spawn(loop.get_executor(), stop_the_others());
  loop.run();

  EXPECT_THAT(steps, ElementsAre("stopping", "other", "stopped"));
}

}  // namespace
}  // namespace vexlo
