// Prints the comments and gifts of a live until it ends or Ctrl+C is pressed.

#include <iostream>

#include "live_client/core/client.hpp"

using namespace vexlo;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: watch_live <streamer>\n";
    return 2;
  }
  live::ZerEraDidiClient client(argv[1]);

  // A plain handler runs before the next event is read.
  client.on<live::CommentEvent>([](const live::CommentEvent& event) {
    std::cout << event->user().nickname() << ": " << event.comment() << std::endl;
  });
  client.on<live::GiftEvent>([](const live::GiftEvent& event) {
    if (event.streaking()) return;
    std::cout << event->repeat_count() << " x " << event->gift().name() << std::endl;
  });

  // A coroutine may wait while the live goes on.
  client.on<live::ConnectEvent>([&client](const live::ConnectEvent& event) -> Task<> {
    const auto avatar = co_await client.get_avatar_url();
    std::cout << "Watching " << event.unique_id << ", " << avatar.value_or("no avatar")
              << std::endl;
  });

  try {
    client.run();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
