#include "engine/system/net/http.h"

#include "engine/system/device.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace holdout {
namespace {

HttpResponse Fetch(TestGame& game, const HttpRequest& request) {
  const auto operation = Http::Send(request);
  EXPECT_FALSE(operation->isDone);
  FinishRequests(game);
  return operation->response;
}

TEST(Http, SendsHeadersBodyAndCredentialsAndCountsAnyStatusAsAnAnswer) {
  LoopbackServer server;
  server.Answer("POST /a%2Fb%20%C3%A9", 500, "sorry");
  TestGame game(EmptyScene());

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
  EXPECT_EQ(seen.authorization, "Basic dXNlcjpwYXNz");
}

TEST(Http, ATimeOutARefusalAndALocalFileAreNoAnswer) {
  LoopbackServer server;
  TestGame game(EmptyScene());
  server.Hold(true);
  EXPECT_FALSE(Fetch(game, {.url = server.Address(), .timeout = 0.05f}).HasAnswer());
  server.Stop();
  EXPECT_FALSE(Fetch(game, {.url = server.Address()}).HasAnswer());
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
