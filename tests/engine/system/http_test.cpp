/*
 * Runs HTTP requests through a real game against loopback servers, and checks which addresses the
 * device opens. Each test starts a game with an empty scene, sends requests through `Fetch`, and
 * compares the response with what a server was told to answer or has recorded. The transport of an
 * Https server reaches the game through `configure`, so it has to be set before the game is
 * constructed.
 */
#include "engine/system/net/http.h"

#include "engine/system/device.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace holdout {
namespace {

// The request must still be open right after `Send`. `FinishRequests` then brings it to its end,
// and only after that is the response worth reading.
HttpResponse Fetch(TestGame& game, const HttpRequest& request) {
  const auto operation = Http::Send(request);
  EXPECT_FALSE(operation->isDone);
  FinishRequests(game);
  return operation->response;
}

TEST(Http, SendsHeadersBodyAndCredentialsAndCountsAnyStatusAsAnAnswer) {
  LoopbackServer server(LoopbackServer::Scheme::Https);
  // The answer is keyed by the escaped path: the slash within the text becomes %2F, the space %20,
  // and é its two UTF-8 bytes %C3%A9. The text thus stays one path segment.
  server.Answer("POST /a%2Fb%20%C3%A9", 500, "sorry");
  DriverOptions options = EmptyScene();
  options.configure = [&server](ApplicationConfig& config) {
    config.httpTransport = server.Transport();
  };
  TestGame game(std::move(options));

  const HttpResponse response = Fetch(game, {.method = "POST",
                                             .url = server.Address() + "/" + Http::Escape("a/b é"),
                                             .headers = {{"Content-Type", "application/json"}},
                                             .body = "{}",
                                             .basicAuthentication = {{"user", "pass"}}});

  EXPECT_TRUE(response.HasAnswer());
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "sorry");
  const auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.body, "{}");
  EXPECT_EQ(seen.contentType, "application/json");
  // Basic authentication sends user and password, joined by a colon, in Base64.
  EXPECT_EQ(seen.authorization, "Basic dXNlcjpwYXNz");
}

TEST(Http, CredentialsTravelOnlyOverHttpsAndFollowNoRedirect) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  LoopbackServer plain;
  secure.Answer("GET /moved", 302, plain.Address() + "/taken");
  plain.Answer("GET /open", 302, "/landed");
  plain.Answer("GET /landed", 200, "here");
  DriverOptions options = EmptyScene();
  options.configure = [&secure](ApplicationConfig& config) {
    config.httpTransport = secure.Transport();
  };
  TestGame game(std::move(options));
  const HttpRequest::Credentials credentials{"user", "pass"};

  EXPECT_FALSE(
      Fetch(game, {.url = plain.Address() + "/x", .basicAuthentication = credentials}).HasAnswer());
  EXPECT_EQ(
      Fetch(game, {.url = secure.Address() + "/moved", .basicAuthentication = credentials}).status,
      302);
  // Covers both requests above: the one with credentials for a plain address never arrived, and
  // the redirect to `/taken` was not followed.
  EXPECT_TRUE(plain.Requests().empty());
  // Without credentials a redirect is followed as before.
  EXPECT_EQ(Fetch(game, {.url = plain.Address() + "/open"}).body, "here");
}

TEST(Http, ATimeOutARefusalAndALocalFileAreNoAnswer) {
  LoopbackServer server;
  TestGame game(EmptyScene());
  server.Hold(true);
  EXPECT_FALSE(Fetch(game, {.url = server.Address(), .timeout = 0.05f}).HasAnswer());
  server.Stop();
  EXPECT_FALSE(Fetch(game, {.url = server.Address()}).HasAnswer());
  // On Linux this file exists and has content, so an empty body means it was not read, not that it
  // was missing.
  EXPECT_EQ(Fetch(game, {.url = "file:///proc/version"}).body, "");
}

TEST(Device, OpensOnlyWebAddressesAndKeepsTheirQueryOutOfTheLog) {
  TestGame game(EmptyScene());
  EXPECT_FALSE(Device::OpenUrl("file:///bin/sh"));
  EXPECT_TRUE(Device::OpenUrl("https://example.org/terms?token=secret"));
  EXPECT_FALSE(game.HasLogged("secret"));
}

}  // namespace
}  // namespace holdout
