#include "net/http_session.hpp"

#include <boost/asio/read_until.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include "connector/support/loop.hpp"
#include "connector/support/stand_in.hpp"
#include "net/tunnel.hpp"
#include "net/url.hpp"

namespace vexlo::net {
namespace {

using namespace test;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Nothing listens on the port of the long-retired multiplexer service.
constexpr const char* kNobody = "127.0.0.1:1";

std::string failure_to_get(const std::string& url, const HttpOptions& options = {}) {
  HttpSession session(options);
  return failure_of(session.send({.url = url}));
}

TEST(HttpSession, ExchangesARequestWhateverItsStatus) {
  StandIn server;
  server.answer("/a", R"({"status": 418, "body": "olá", "gzip": true,
      "headers": {"X-Twice": ["1", "2"], "Set-Cookie": ["a=1", "b=2"]}})"_json);
  HttpSession session;

  const auto response = run(session.send({"POST", server.url("/a?b=1"), {{"X-Mine", "x"}}, "hi"}));

  EXPECT_EQ(response.status, 418);
  EXPECT_EQ(response.body, "olá");
  EXPECT_EQ(response.headers.get("x-twice"), "1, 2");
  EXPECT_THAT(response.set_cookies, ElementsAre("a=1", "b=2"));
  const Json request = server.last_request();
  EXPECT_EQ(request["method"], "POST");
  EXPECT_EQ(request["url"], "/a?b=1");
  EXPECT_EQ(request["headers"]["x-mine"], "x");
  EXPECT_EQ(request["body"], "hi");
}

TEST(HttpSession, NamesEachFailureWithoutQuotingTheAddress) {
  StandIn server;
  server.answer("/cut", {{"drop", true}});
  server.answer("/slow", {{"hang", true}});
  server.answer("/bomb", {{"size", 100'000}, {"gzip", true}});

  EXPECT_EQ(failure_to_get(std::string("http://") + kNobody + "/?room_id=1"),
            "ConnectError: could not connect: Couldn't connect to server");
  EXPECT_THAT(failure_to_get(server.url("/cut")), StartsWith("NetworkError: network error: "));
  EXPECT_EQ(failure_to_get(server.url("/slow?room_id=1"), {.timeout = Seconds(0.05)}),
            "TimeoutError: timeout: the server did not answer in time");
  EXPECT_EQ(failure_to_get(server.url("/bomb"), {.max_body_bytes = 50'000}),
            "NetworkError: network error: the answer is too large");
  EXPECT_EQ(failure_to_get("file:///etc/hostname"),
            "NetworkError: network error: Unsupported protocol");
}

TEST(HttpSession, RefusesALineBreakInAHeaderAndAnythingAfterClose) {
  StandIn server;
  HttpSession session;
  EXPECT_THROW(run(session.send({.url = server.url(), .headers = {{"A", "1\r\nB: 2"}}})),
               std::invalid_argument);
  session.close();
  EXPECT_THROW(run(session.send({.url = server.url()})), std::logic_error);
  EXPECT_EQ(server.request_count(), 0);
}

TEST(HttpSession, ValidatesCertificates) {
  StandIn server(Json{{"tls", true}});
  EXPECT_EQ(failure_to_get(server.url()), "");

  const std::string other_name =
      "https://localhost:" + std::to_string(Url::parse(server.url()).port);
  EXPECT_THAT(failure_to_get(other_name), StartsWith("ConnectError: could not connect: SSL peer"));
  const ScopedVariable system_roots("SSL_CERT_FILE", std::nullopt);
  EXPECT_THAT(failure_to_get(server.url()),
              StartsWith("ConnectError: could not connect: SSL peer"));
}

TEST(HttpSession, AWaitingRequestHoldsUpNoOtherAndCanBeCancelled) {
  StandIn server;
  server.answer("/slow", {{"hang", true}});
  HttpSession session;
  const auto arrived = [&] { return server.request_count() > 0; };
  const auto slow = [&]() -> Task<> { co_await session.send({.url = server.url("/slow")}); };
  const auto quick = [&]() -> Task<> {
    co_await until(arrived);
    co_await session.send({.url = server.url("/quick")});
  };
  EXPECT_TRUE(run(race(quick(), slow())));

  server.answer("/slow", {{"hang", true}});
  EXPECT_TRUE(ends_cancelled(slow(), [&] { return server.request_count() == 3; }));
  EXPECT_EQ(run(session.send({.url = server.url("/after")})).status, 404);
}

TEST(HttpSession, FollowsARedirectOnlyWhenAskedAndWithoutSecrets) {
  StandIn server;
  server.answer("/old", {{"status", 302}, {"headers", {{"Location", "/new"}}}, {"repeat", true}});
  const HttpRequest request{.url = server.url("/old"),
                            .headers = {{"Cookie", "sessionid=1"}, {"X-Api-Key", "k"}}};
  HttpSession staying;
  EXPECT_EQ(run(staying.send(request)).status, 302);

  HttpSession following({.follow_redirects = true});
  run(following.send(request));
  const Json followed = server.last_request();
  EXPECT_EQ(followed["path"], "/new");
  EXPECT_FALSE(followed["headers"].contains("cookie"));
  EXPECT_FALSE(followed["headers"].contains("x-api-key"));
}

/// The status line with which the server answers a request written into a tunnel.
Task<std::string> get_through_tunnel(std::optional<Proxy> proxy, std::string url) {
  const Url target = Url::parse(url);
  auto socket = co_await open_tunnel(proxy, target.host, target.port, Seconds(30));
  const std::string request = "GET /tunnel HTTP/1.0\r\n\r\n";
  co_await asio::async_write(socket, asio::buffer(request), asio::use_awaitable);
  std::string answer;
  co_await asio::async_read_until(socket, asio::dynamic_buffer(answer), '\n', asio::use_awaitable);
  co_return answer.substr(0, answer.find('\r'));
}

TEST(Tunnel, GoesDirectlyWithoutAProxyAndNamesAnUnreachableOne) {
  StandIn server;
  const ScopedVariable ignored("http_proxy", std::string("http://") + kNobody);
  EXPECT_EQ(run(get_through_tunnel(std::nullopt, server.url())), "HTTP/1.1 404 Not Found");

  const Proxy absent = Proxy::parse(std::string("socks5://") + kNobody);
  const std::string unreachable = "ConnectError: could not connect: the proxy is unreachable";
  EXPECT_EQ(failure_of(get_through_tunnel(absent, server.url())), unreachable);
  EXPECT_EQ(failure_to_get(server.url(), {.proxy = absent}), unreachable);
  EXPECT_THROW(require_tunnel_support(Proxy::parse("socks5h://host:1")), std::invalid_argument);
}

class ThroughProxy : public ::testing::TestWithParam<std::string> {};

TEST_P(ThroughProxy, CarriesHttpsWithAndWithoutCredentials) {
  StandIn server(Json{{"tls", true}});
  for (const bool with_credentials : {false, true}) {
    const Proxy proxy = Proxy::parse(server.start_proxy(GetParam(), with_credentials));
    EXPECT_EQ(failure_to_get(server.url(), {.proxy = proxy}), "");
    EXPECT_EQ(server.last_request()["peer"], kProxyPeer);
  }
}

TEST_P(ThroughProxy, CarriesHttpAndTunnelsOnlyWithTheRightCredentials) {
  StandIn server;
  Proxy proxy = Proxy::parse(server.start_proxy(GetParam(), true));
  EXPECT_EQ(failure_to_get(server.url(), {.proxy = proxy}), "");
  EXPECT_EQ(server.last_request()["peer"], kProxyPeer);
  EXPECT_EQ(run(get_through_tunnel(proxy, server.url())), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(server.last_request()["peer"], kProxyPeer);

  proxy.username = "intruso";
  EXPECT_THAT(failure_of(get_through_tunnel(proxy, server.url())), StartsWith("ConnectError"));
  EXPECT_EQ(server.request_count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Proxies, ThroughProxy, ::testing::Values("http", "socks4", "socks5"));

}  // namespace
}  // namespace vexlo::net
