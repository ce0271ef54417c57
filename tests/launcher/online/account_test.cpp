/*
 * Tests sign-in, session and shop commands against a local server with scripted answers, checking
 * what the launcher returns and the exact requests it sends. A sign-in posts the form, takes the
 * token from the answer and uses it to fetch the account, whose JSON becomes the result. Later
 * commands send the same token until it is refused, replaced or logged out. `take_requests`
 * empties the server's record, so a test sees the requests made since its last look.
 */
#include "launcher/support/launcher_test.hpp"
#include "online/account/api.hpp"

namespace vexlo::test {
namespace {

constexpr auto kSignedIn = R"({"email":"ana@example.com","logado":true})";
constexpr auto kSignedOut = R"({"logado":false})";
constexpr auto kOffline = "Sem conexão com o servidor Vexlo.";
constexpr auto kUnreadable = "Resposta inválida do servidor. Confira a atualização do backend.";
constexpr auto kNoReason = "Não foi possível validar sua conta.";

/// Matches a whole request to the web API: nothing else may be in it.
Matcher<std::string> request(const std::string& line, const std::string& token,
                             const std::string& body = "") {
  std::string head = line + " HTTP/1.1\r\nHost: [0-9.:]+\r\nAccept: application/json\r\n";
  if (!token.empty()) head += "Authorization: Bearer " + token + "\r\n";
  if (!body.empty()) head += "Content-Type: application/json\r\nContent-Length: [0-9]+\r\n";
  // The pattern is anchored at the start and ends with the blank line, so an extra header makes
  // the match fail.
  return AllOf(ContainsRegex("^" + head + "\r\n"), EndsWith("\r\n\r\n" + body));
}

class Account : public LauncherTest {
 protected:
  // By default a sign-in succeeds with the token "t1"; tests override single paths to make a step
  // fail.
  Account() {
    server.on("/api/login", reply(200, R"({"token":"t1"})"));
    server.on("/api/account", reply(200, kSignedIn));
  }

  std::string authenticate(bool registering = false) {
    return invoke("account_auth", {{"register", registering},
                                   {"name", " Ana "},
                                   {"email", "e"},
                                   {"phone", ""},
                                   {"referralCode", "r"},
                                   {"password", "p"},
                                   {"confirmation", "c"}});
  }

  void sign_in() {
    ASSERT_EQ(authenticate(), kSignedIn);
    // Discards the two requests of the sign-in, so that later checks see just their own.
    server.take_requests();
  }

  std::string state() { return invoke("account_state"); }

  std::string shop(const std::string& action, const std::string& payload) {
    return invoke("shop_request", {{"action", action}, {"payload", Json::parse(payload)}});
  }
};

TEST_F(Account, SignsInAndRegistersWithTheSameBodyAndNoToken) {
  EXPECT_EQ(state(), kSignedOut);
  EXPECT_EQ(authenticate(), kSignedIn);
  server.on("/api/register", reply(201, R"({"token":"t2"})"));
  EXPECT_EQ(authenticate(true), kSignedIn);

  // The keys arrive sorted and renamed, `confirmation` as `password_confirmation` for example. The
  // name keeps its spaces, and `register` is not sent because it merely selects the path.
  const auto* body = R"({"email":"e","name":" Ana ","password":"p","password_confirmation":"c",)"
                     R"("phone":"","referral_code":"r"})";
  EXPECT_THAT(
      server.take_requests(),
      ElementsAre(request("POST /api/login", "", body), request("GET /api/account", "t1"),
                  request("POST /api/register", "", body), request("GET /api/account", "t2")));
}

TEST_F(Account, AFailedSignInSaysWhyAndKeepsTheSession) {
  sign_in();
  // An empty `Reply` stands for a server that gives no answer. Status 401 outranks its message.
  // For other failures the first entry of the `email` list comes before `message`, so `["e","f"]`
  // gives "e"; an `email` that is a plain string or an empty list falls back to "m". An empty
  // message is passed on as it is, and one that is not a string gives the general text.
  const std::pair<Reply, const char*> cases[] = {
      {{}, kOffline},
      {reply(401, R"({"message":"m"})"), "AUTH_REQUIRED"},
      {reply(204, ""), kUnreadable},
      {reply(500, "<html>"), kUnreadable},
      {reply_with_head("Content-Length: 99\r\n", "{}"), kUnreadable},
      {reply(200, std::string(100'000, '[') + std::string(100'000, ']')), kUnreadable},
      {reply(422, R"({"message":"m","errors":{"name":["n"],"email":["e","f"]}})"), "e"},
      {reply(422, R"({"message":"m","errors":{"email":"e","name":["n"]}})"), "m"},
      {reply(422, R"({"message":"","errors":{}})"), ""},
      {reply(302, R"({"message":"m","errors":{"email":[]}})"), "m"},
      {reply(400, R"({"message":1,"errors":[["e"]]})"), kNoReason},
      {reply(404, R"("text")"), kNoReason},
      {reply(200, R"({"token":1})"), "Sessão inválida."},
      {reply(200, "[]"), "Sessão inválida."},
  };
  for (const auto& [answer, text] : cases) {
    server.on("/api/login", answer);
    EXPECT_EQ(authenticate(), refused(text)) << answer.bytes.substr(0, 200);
    // The earlier token "t1" still works after each failed attempt.
    EXPECT_EQ(state(), kSignedIn);
  }
}

TEST_F(Account, OnlyARefusedTokenEndsTheSession) {
  server.on("/api/account", {});
  // The login itself succeeds and just the account request fails, so the token is kept. The next
  // `state` can use it without another sign-in, and it returns the server's JSON whatever its
  // shape.
  EXPECT_EQ(authenticate(), refused(kOffline));
  server.on("/api/account", reply(200, "[1]"));
  EXPECT_EQ(state(), "[1]");

  server.on("/api/account", reply(401, ""));
  EXPECT_EQ(state(), kSignedOut);
  server.take_requests();
  // With the token gone the answer is given locally, without a request.
  EXPECT_EQ(state(), kSignedOut);
  EXPECT_THAT(server.take_requests(), IsEmpty());
}

TEST_F(Account, AnEmptyTokenEndsTheSessionWithoutAsking) {
  sign_in();
  server.on("/api/login", reply(200, R"({"token":""})"));
  // The login counts as answered, so it replaces the session from `sign_in` instead of keeping it
  // as a failed one would. No account request follows.
  EXPECT_EQ(authenticate(), kSignedOut);
  EXPECT_EQ(state(), kSignedOut);
  EXPECT_THAT(server.take_requests(), ElementsAre(StartsWith("POST /api/login ")));
}

TEST_F(Account, ATokenCannotAddHeaders) {
  // The JSON parser turns `\r\n` into a real line break, which would start a new header line if
  // the token were sent. The login stays the one request that reaches the server.
  server.on("/api/login", reply(200, R"({"token":"t\r\nX-Evil: 1"})"));
  EXPECT_EQ(authenticate(), refused(kOffline));
  EXPECT_THAT(server.take_requests(), SizeIs(1));
}

TEST_F(Account, LogoutEndsTheLiveBeforeTheServerAnswers) {
  sign_in();
  start_connector();
  open_game("batalha");
  open_game("urna");
  // Keeps the logout waiting until `hang_up`, so the checks in between see what happens before the
  // server has answered.
  server.on("/api/logout", kSilence);
  auto logout = call("account_logout");
  auto queued_behind = call("account_state");

  std::vector<std::string> requests;
  // Taking the requests empties the record, so the condition stores them for the check that
  // follows.
  wait_until([&] { return !(requests = server.take_requests()).empty(); });
  EXPECT_THAT(requests, ElementsAre(request("POST /api/logout", "t1", "{}")));
  EXPECT_EQ(status()["running"], false);
  EXPECT_THAT(shell.window_labels(), ElementsAre("main"));

  server.hang_up();
  // A lost connection does not make the logout fail: the session ends here all the same, and the
  // command queued behind it already sees that.
  EXPECT_EQ(logout.get(), "null");
  EXPECT_EQ(queued_behind.get(), kSignedOut);
}

TEST_F(Account, TheGatewayTurnsEachActionIntoItsRequest) {
  // An unknown action gets the sign-in message here, so the session is checked before the name.
  EXPECT_EQ(shop("unknown", "{}"), refused("Entre na sua conta para acessar a loja."));
  sign_in();
  // The id is 2^64 - 1, the largest unsigned 64-bit number, which must reach the path without
  // rounding or a sign. Zero is a valid `message_id`.
  const std::string payload = R"({"id":18446744073709551615,"message_id":0,"z":[1]})";
  const std::string ticket = "/api/support/tickets/18446744073709551615";
  const std::tuple<const char*, std::string, std::string> actions[] = {
      {"support_list", "GET", "/api/support/tickets"},
      {"support_create", "POST", "/api/support/tickets"},
      {"support_show", "GET", ticket},
      {"support_reply", "POST", ticket + "/reply"},
      {"support_attachment", "GET", ticket + "/attachments/0"},
      {"affiliate", "GET", "/api/affiliate"},
      {"affiliate_apply", "POST", "/api/affiliate/apply"},
      {"affiliate_payout", "POST", "/api/affiliate/payout"},
      {"metrics", "POST", "/api/metrics/sessions"},
  };
  for (const auto& [action, method, path] : actions) {
    server.on(path, reply(200, R"({"b": 1, "a": "ç"})"));
    // The answer is parsed and written anew, which sorts its keys and drops the spaces.
    EXPECT_EQ(shop(action, payload), R"({"a":"ç","b":1})");
    EXPECT_THAT(server.take_requests(),
                ElementsAre(request(method + " " + path, "t1", method == "POST" ? payload : "")));
  }

  server.on("/api/affiliate", reply(401, ""));
  EXPECT_EQ(shop("affiliate", "{}"), refused("AUTH_REQUIRED"));
  // A 401 from the shop is reported to the page but leaves the session alone, unlike a 401 from
  // the account path.
  EXPECT_EQ(state(), kSignedIn);
}

TEST_F(Account, TheGatewayLetsOnlyWholeNumbersIntoAPath) {
  sign_in();
  EXPECT_EQ(shop("Affiliate", "{}"), refused("Operação da loja inválida."));
  // Text, negative numbers, fractions, null, a missing key and payloads that are not objects are
  // all refused before a path is built.
  for (const char* payload : {R"({"id":"1/../x"})", R"({"id":-1})", R"({"id":4.5})",
                              R"({"id":null})", "{}", "[1]", "null"}) {
    EXPECT_EQ(shop("support_attachment", payload), refused("Chamado inválido.")) << payload;
  }
  // The ticket's `id` is valid this time, so the missing `message_id` is what gets reported.
  EXPECT_EQ(shop("support_attachment", R"({"id":1})"), refused("Anexo inválido."));
  EXPECT_THAT(server.take_requests(), IsEmpty());
}

TEST(WebApi, OnlyUploadsGetTheLongTimeLimit) {
  using online::Method;
  // Path and method both count: the POST of a reply gets 30, while the GET of a ticket and the
  // POST of a login get 10.
  EXPECT_EQ(api_timeout("support/tickets/7/reply", Method::kPost).count(), 30);
  EXPECT_EQ(api_timeout("support/tickets/7", Method::kGet).count(), 10);
  EXPECT_EQ(api_timeout("login", Method::kPost).count(), 10);
}

}  // namespace
}  // namespace vexlo::test
