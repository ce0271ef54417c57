/*
 * Answers HTTP requests one at a time on a background thread. For each connection it reads one
 * whole request, records it and sends the reply stored for its path. One mutex guards the replies,
 * requests and stalled connections throughout.
 */
#include "launcher/support/scripted_server.hpp"

#include <fmt/core.h>
#include <re2/re2.h>

#include "online/support/text.hpp"

namespace vexlo::test {
namespace {

// Without a Content-Length the body counts as 0 bytes. With the head's end found at 37 and a
// length of 5, 37 + 4 + 5 = 46 bytes are needed.
bool is_whole(const std::string& request) {
  const auto head_end = request.find("\r\n\r\n");
  std::size_t length = 0;
  RE2::PartialMatch(request, R"(Content-Length: (\d+))", &length);
  return head_end != std::string::npos && request.size() >= head_end + 4 + length;
}

}  // namespace

Reply reply(int status, const std::string& body) {
  return {fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                      body.size(), body)};
}

Reply reply_with_head(const std::string& headers, const std::string& body) {
  // Each line in headers must bring its own line ending, since the one added here is the blank
  // line.
  return {"HTTP/1.1 200 OK\r\nConnection: close\r\n" + headers + "\r\n" + body};
}

Reply redirect(const std::string& location) {
  return {"HTTP/1.1 302 X\r\nConnection: close\r\nLocation: " + location + "\r\n\r\n"};
}

ScriptedServer::ScriptedServer() {
  listener_.listen();
  thread_ = std::jthread([this] {
    while (auto client = listener_.accept()) serve(std::move(*client));
  });
}

ScriptedServer::~ScriptedServer() {
  // Makes accept return nothing, which ends the loop; thread_ is declared last, so it is joined
  // before listener_ closes.
  listener_.end_input();
}

std::string ScriptedServer::url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", listener_.port(), path);
}

void ScriptedServer::on(const std::string& path, Reply answer) {
  const std::scoped_lock lock(mutex_);
  replies_[path] = std::move(answer);
}

void ScriptedServer::hang_up() {
  const std::scoped_lock lock(mutex_);
  stalled_.clear();
}

std::vector<std::string> ScriptedServer::take_requests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

void ScriptedServer::serve(Socket client) {
  const std::scoped_lock lock(mutex_);
  std::string request;
  while (!is_whole(request)) {
    const auto piece = client.receive_some();
    if (piece.empty()) return;
    request += piece;
  }
  requests_.push_back(request);
  const auto found = replies_.find(std::string(online::split(request, ' ').at(1)));
  const auto answer = found == replies_.end() ? reply(404, "") : found->second;
  client.send(answer.bytes);
  // Moving the client out keeps it open past this return, which would otherwise close it.
  if (answer.stall) stalled_.push_back(std::move(client));
}

}  // namespace vexlo::test
