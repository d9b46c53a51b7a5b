/*
 * Checks where the game gets its time and how it learns whether it is online. The server clock
 * tests run HttpManager against a local https server and compare the time it shows with the times
 * its handlers receive, since the two are not updated together. The checker and the reachability
 * manager are then tested for reporting a state once and staying quiet until it changes.
 */
#include "engine/system/net/http.h"
#include "platform/connectivity/http_manager.h"
#include "platform/connectivity/internet_connection_checker.h"
#include "platform/connectivity/zr_internet_reachability_manager.h"
#include "support/loopback_server.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;

constexpr char kTimeRequest[] = "GET /v1/info/time?build=";

// Serves as the handler of both interfaces and keeps what it hears in order, so a repeated or
// missing report shows up in the lists.
struct Listener final : Tracked, IHTTPHandler, IInternetConnectionHandler {
  void UpdateTime(DateTime time) override { times.push_back(time.ToString()); }
  void OnInternetStateChanged(bool isConnected) override { states.push_back(isConnected); }

  std::vector<std::string> times;
  std::vector<bool> states;
};

/// The real network, trusting the certificate of `server`.
DriverOptions Trusting(const LoopbackServer& server) {
  DriverOptions options = EmptyScene();
  options.configure = [transport = server.Transport()](ApplicationConfig& config) {
    config.httpTransport = transport;
  };
  return options;
}

class ServerClock : public ::testing::Test {
 protected:
  ServerClock() {
    // The zone must not move it: the service's time is UTC.
    game.Clock().SetUtcOffset(TimeSpan(3, 0, 0));
    TimeServiceSettings::Instance().baseAddress = server.Address();
    manager.AddTimeHandler(listener);
    // Adding the same listener again must change nothing: the tests expect each time once in its
    // list.
    manager.AddTimeHandler(listener);
  }

  std::string Shown() const { return manager.GetTimeHTTP().Time().ToString("yyyy-MM-dd HH:mm"); }

  // Losing and regaining focus makes the manager fetch anew, and the requests are finished before
  // the caller looks at the result.
  void Refocus() {
    Application::Current().SetFocused(false);
    Application::Current().SetFocused(true);
    FinishRequests(game);
  }

  // The server comes first because the game's options are made from its transport, and the manager
  // comes last because it is placed in that game.
  LoopbackServer server{LoopbackServer::Scheme::Https};
  Listener listener;
  TestGame game{Trusting(server)};
  HttpManager& manager = game.Place<HttpManager>("managers/http_manager");
};

TEST_F(ServerClock, WithoutAnAddressTheDeviceAnswersOnALaterFrame) {
  // With no address there is nobody to ask, so the device's clock is used. The answer still takes
  // until the second frame, and it is in UTC despite the three hour zone.
  TimeServiceSettings::Instance().baseAddress.clear();
  game.RunFrames();
  EXPECT_FALSE(manager.IsInternetAvaliable());
  game.RunFrames();
  EXPECT_TRUE(manager.IsInternetAvaliable());
  EXPECT_THAT(listener.times, ElementsAre("2026-06-15 12:00:00"));

  // The device clock jumps two hours, and after 5.1 seconds the shown time has followed it.
  game.SkipHours(2);
  game.Wait(5.1f);
  EXPECT_EQ(Shown(), "2026-06-15 14:00");
}

TEST_F(ServerClock, ASlowAnswerOfAnyStatusSetsItAndOnlyFullFetchesReachHandlers) {
  server.Answer(kTimeRequest, 500, R"("2030-01-31T23:59:59.999Z")");
  server.Hold(true);
  // While the answer is held back the time stays at the earliest date. Once released it is
  // accepted although its status is 500, because the body holds a readable time.
  game.Wait(2);
  EXPECT_EQ(Shown(), "0001-01-01 00:00");
  server.Hold(false);
  FinishRequests(game);
  EXPECT_TRUE(manager.IsInternetAvaliable());

  server.Answer(kTimeRequest, 200, R"("2031-05-05T00:00:00.000Z")");
  // Together with the two seconds above this makes 5.1, enough for a periodic fetch. It moves the
  // shown time to 2031, but the handlers are not told.
  game.Wait(3.1f);
  FinishRequests(game);
  EXPECT_EQ(Shown(), "2031-05-05 00:00");
  EXPECT_THAT(listener.times, ElementsAre("2030-01-31 23:59:59"));

  // The first refocus is a full fetch and hands 2031 to the handlers. The second finds the server
  // stopped and falls back to the device, whose clock has moved on by the five seconds waited.
  Refocus();
  server.Stop();
  Refocus();
  EXPECT_FALSE(manager.IsInternetAvaliable());
  EXPECT_THAT(listener.times,
              ElementsAre("2030-01-31 23:59:59", "2031-05-05 00:00:00", "2026-06-15 12:00:05"));
}

TEST_F(ServerClock, NonsenseIsNoAnswerAtFirstAndIsDroppedLater) {
  server.Answer(kTimeRequest, 200, "<html>Please sign in to the hotel network</html>");
  FinishRequests(game);
  EXPECT_FALSE(manager.IsInternetAvaliable());
  EXPECT_THAT(listener.times, ElementsAre("2026-06-15 12:00:00"));

  server.Answer(kTimeRequest, 200, R"("2030-01-01T00:00:00.000Z")");
  Refocus();
  // Empty, a bare number, a time without milliseconds, and the thirtieth of February. None may
  // replace the good time of 2030 or reach the handlers, whose two entries are the device's time
  // and that one.
  for (const char* nonsense :
       {"", "7", R"("2031-01-01T00:00:00Z")", R"("2031-02-30T00:00:00.000Z")"}) {
    server.Answer(kTimeRequest, 200, nonsense);
    Refocus();
  }
  EXPECT_TRUE(manager.IsInternetAvaliable());
  EXPECT_EQ(Shown(), "2030-01-01 00:00");
  EXPECT_EQ(listener.times.size(), 2u);
}

TEST_F(ServerClock, IsNeverTakenFromPlainHttpAndTheDeviceClockIsKept) {
  LoopbackServer plain;
  plain.Answer(kTimeRequest, 200, R"("2030-01-01T00:00:00.000Z")");
  server.Answer(kTimeRequest, 302, plain.Address() + "/v1/info/time?build=");
  // The first address is plain http itself and must not be asked. The second is https but
  // redirects to the plain one and must not be followed, so the plain server's count stays at
  // zero.
  for (const std::string& address : {plain.Address(), server.Address()}) {
    SCOPED_TRACE(address);
    TimeServiceSettings::Instance().baseAddress = address;
    Refocus();
    game.RunFrames();
  }

  EXPECT_EQ(plain.Count(kTimeRequest), 0) << "Neither asked nor followed there.";
  EXPECT_EQ(Shown(), "2026-06-15 12:00");
  // Only the last digit of the seconds is left open, since frames pass between the fetches.
  EXPECT_THAT(listener.times, testing::Each(testing::StartsWith("2026-06-15 12:00:0")));
  EXPECT_TRUE(game.HasLogged("not reached over https"));
}

TEST(InternetConnectionChecker, ReportsOnlyChangesAndGivesUpOnASlowPage) {
  LoopbackServer server;
  server.Answer("GET /", 200);
  Listener listener;
  TestGame game(EmptyScene());
  game.Make<InternetConnectionChecker>(
          R"({"components": {"InternetConnectionChecker": {"urlToPing": ")" + server.Address() +
          R"("}}})")
      .AddConnectionHandler(listener);

  // Three successful pings must still give a single report.
  AwaitNetwork(game, [&] { return server.Count("GET /") >= 3; });
  EXPECT_THAT(listener.states, ElementsAre(true));

  server.Hold(true);
  // A held page never answers, and within eleven seconds the checker counts that as offline,
  // reporting it once.
  game.Wait(11);
  EXPECT_THAT(listener.states, ElementsAre(true, false));
}

TEST(Reachability, IsReportedAtFirstAndThenOnEachChange) {
  using enum NetworkReachability;
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  std::vector<NetworkReachability> heard;
  // Subscribing has to come before the manager is placed, or its first report would be missed.
  ZrInternetReachabilityManager::OnInternetReachabilityChanged().Subscribe(
      [&heard](NetworkReachability state) { heard.push_back(state); });

  game.Place("managers/reachability_manager");
  plugin.reachability = NotReachable;
  // The change is not noticed at once: at 2.9 seconds only the first report is there, and by 9.9
  // the new state has been heard, once.
  game.Wait(2.9f);
  EXPECT_THAT(heard, ElementsAre(ReachableViaLocalAreaNetwork));
  game.Wait(7);
  EXPECT_THAT(heard, ElementsAre(ReachableViaLocalAreaNetwork, NotReachable));
}

}  // namespace
}  // namespace holdout
