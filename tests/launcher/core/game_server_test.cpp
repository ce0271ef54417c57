/*
 * Checks the local HTTP server for game files over raw sockets, comparing replies byte for byte,
 * and the seeding of the games folder at each start. The fixture writes a small shipped tree and
 * starts the server, which copies that tree to the data folder and leaves its port in `updates`.
 * Tests change the trees and call `restart` to see what a new start makes of them.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include "core/game_content.hpp"
#include "launcher/support/fake_shell.hpp"
#include "launcher/support/socket.hpp"

namespace vexlo::test {
namespace {

using namespace testing;

constexpr auto kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
constexpr auto kNotAllowed = "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";

std::string head(const std::string& type, std::size_t size) {
  return "HTTP/1.1 200 OK\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(size) +
         "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
         "Connection: close\r\n\r\n";
}

class GameServer : public Test {
 protected:
  GameServer() {
    write_tree(shipped, {{"a/index.html", "page"}, {"a/x.PNG", "image"}});
    restart();
  }

  void restart() {
    // The old server must go before the new one starts. A plain assignment would start the second
    // while the first still held the port.
    server.reset();
    server = core::start_game_server(shell, updates);
  }

  std::string ask(const std::string& request) {
    auto client = Socket::connected(updates.port);
    client.send(request);
    // Ends the client's side of the connection, so a request without a line end is complete at
    // this point and the server need not wait for more.
    client.end_output();
    return client.receive_all();
  }

  FakeShell shell;
  const fs::path shipped = shell.resource_folder() / "resources/games";
  const fs::path games = shell.data_folder() / "game-content/jogos_web";
  online::GameUpdates updates;
  std::unique_ptr<core::GameServer> server;
};

TEST_F(GameServer, AnswersEachRequestLine) {
  write_tree(updates.content_dir, {{"secret.txt", "secret"}});
  // Opening a pipe for reading blocks until somebody writes to it, so a server that opened this
  // one like a file would hang instead of answering 404.
  mkfifo((games / "pipe").c_str(), S_IRWXU);
  const auto page_head = head("text/html; charset=utf-8", 4);
  // Pads the query with "q" and cuts the result to exactly `size` bytes; the query does not change
  // which file is served.
  const auto unended_line_of = [](std::size_t size) {
    return std::string("GET /jogos_web/a/index.html?").append(size, 'q').substr(0, size);
  };
  const auto line_of = [&](std::size_t size) { return unended_line_of(size - 1) + "\n"; };
  // The line may have 4096 bytes, its line end included: `line_of(4096)` is 4095 characters and a
  // newline. One byte more closes the connection without a reply, as does a byte that is not
  // UTF-8. Paths are decoded once, so `%69ndex` finds the page while `%2569ndex` becomes the
  // literal name `%69ndex` and is not found.
  const std::pair<std::string, std::string> cases[] = {
      {"GET /jogos_web/a/index.html?demo=1&ws=2 HTTP/1.1\r\nHost: x\r\n\r\n", page_head + "page"},
      {"HEAD /jogos_web/a/index.html HTTP/1.1\r\n", page_head},
      {"GET \t ///jogos_web%2Fa/%69ndex.html", page_head + "page"},
      {"GET /jogos_web/a/x.PNG\n", head("application/octet-stream", 5) + "image"},
      {line_of(4096), page_head + "page"},
      {line_of(4097), ""},
      {unended_line_of(4096), page_head + "page"},
      {unended_line_of(4097), ""},
      {"GET /jogos_web/a/index.html?\xFF\n", ""},
      {"get /jogos_web/a/index.html\n", kNotAllowed},
      {"POST /jogos_web/a/index.html\n", kNotAllowed},
      {"", kNotAllowed},
      {"GET\n", kNotFound},
      {"GET /\n", kNotFound},
      {"GET /secret.txt\n", kNotFound},
      {"GET /jogos_web/../secret.txt\n", kNotFound},
      {"GET /jogos_web/%2e%2e%2fsecret.txt\n", kNotFound},
      {"GET /jogos_web/a/%2569ndex.html\n", kNotFound},
      {"GET /jogos_web/a/index.html%00.js\n", kNotFound},
      {"GET /jogos_web/a\n", kNotFound},
      {"GET /jogos_web/a/absent.js\n", kNotFound},
      {"GET /jogos_web/pipe\n", kNotFound},
  };
  for (const auto& [request, expected] : cases) {
    EXPECT_EQ(ask(request), expected) << request.substr(0, 80);
  }
}

TEST_F(GameServer, IsNotHeldUpByOtherClientsAndNeverCutsAReplyShort) {
  const std::string music(8'000'000, 'm');
  write_tree(games, {{"a/music.mp3", music}});
  const auto silent = Socket::connected(updates.port);
  auto half_line = Socket::connected(updates.port);
  half_line.send("GET /jogos");
  auto never_reads = Socket::connected(updates.port);
  never_reads.send("GET /jogos_web/a/music.mp3\n");

  // The long header is input that the server has no need to read. Closing a TCP socket with unread
  // input can reset the connection and lose the end of the reply, so the whole body is compared.
  const auto reply = ask("GET /jogos_web/a/music.mp3\r\nCookie: " + std::string(30'000, 'c'));
  EXPECT_TRUE(reply == head("audio/mpeg", music.size()) + music) << reply.size() << " bytes";

  // A server that read the line to its end before measuring it would take in all of this.
  auto endless_line = Socket::connected(updates.port);
  const std::string piece(64 * 1024, 'G');
  // 256 MiB is 4096 pieces of 64 KiB. The loop ends early once a send fails, which shows that the
  // server gave up on the line.
  constexpr std::size_t kFlood = 256 * 1024 * 1024;
  std::size_t sent = 0;
  while (sent < kFlood && endless_line.send(piece)) sent += piece.size();
  EXPECT_LT(sent, kFlood);
  EXPECT_EQ(endless_line.receive_all(), "");
}

TEST_F(GameServer, ReturnsToItsPortEvenAfterFindingItTaken) {
  const auto usual = updates.port;
  online::GameUpdates second_launcher;
  // The returned server is dropped at the end of this statement; the port it chose stays in
  // `second_launcher`.
  core::start_game_server(shell, second_launcher);
  EXPECT_NE(second_launcher.port, usual);

  // A connection that the server closed first lingers on its port.
  auto client = Socket::connected(usual);
  client.send("GET /\n");
  // Returns when the server has closed its end, which makes the server the side that closed first.
  client.receive_all();
  restart();
  EXPECT_EQ(updates.port, usual);
}

TEST_F(GameServer, SeedsWhatIsMissingAndKeepsWhatIsThere) {
  // "a/index.html" now differs from the shipped "page" and must survive the restart, while the new
  // nested file must arrive.
  write_tree(games, {{"a/index.html", "updated"}});
  write_tree(shipped, {{"b/deep/new.js", "new"}});
  restart();
  EXPECT_EQ(read_tree(games),
            (Tree{{"a/index.html", "updated"}, {"a/x.PNG", "image"}, {"b/deep/new.js", "new"}}));
}

TEST_F(GameServer, FallsBackOnTheSourceTreeWhenNoGamesAreShipped) {
  // The working folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const auto working_folder = fs::current_path();
  fs::remove_all(shipped);
  fs::current_path(shell.resource_folder());
  EXPECT_THROW(restart(), fs::filesystem_error);

  write_tree("web/jogos_web", {{"a/index.html", "source"}, {"flappy/index.html", ""}});
  restart();
  // The source tree replaces the "page" that the fixture's first start had seeded, whereas a
  // shipped tree leaves existing files alone.
  EXPECT_EQ(read_tree(games).at("a/index.html"), "source");

  fs::remove_all("web");
  // Neither tree exists now, as in the start that threw above. The difference is that the games
  // folder has since been filled from the source tree, which added "flappy/index.html".
  EXPECT_NO_THROW(restart());
  fs::current_path(working_folder);
}

}  // namespace
}  // namespace vexlo::test
