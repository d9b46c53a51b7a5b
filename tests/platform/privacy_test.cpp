/*
 * Follows a player's consent from the first popup to the server and back. Each test sets up what
 * the player agreed to earlier and what the server or plugin will answer, then starts the privacy
 * manager and looks at three things: how often the game was allowed to start, what the preferences
 * hold, and which requests or plugin calls went out. Requests run over a real local https server,
 * so they have to be finished or held explicitly before anything is checked.
 */
#include "engine/system/device.h"
#include "engine/system/storage/preferences.h"
#include "platform/privacy/privacy_prefs.h"
#include "platform/privacy/zr_privacy_manager.h"
#include "platform/privacy/zr_privacy_settings.h"
#include "platform/sdk/zr_firebase_manager.h"
#include "support/loopback_server.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kAgreement[] = "POST /api/user";
// The user id in these tests is "a/b". Its slash has to be escaped, or it would split the path
// into one more segment.
constexpr char kUserStatus[] = "GET /api/user/a%2Fb";

class ConsentFlow : public ::testing::Test {
 protected:
  // Consent has to be given before Firebase is initialized. The calls this causes are then thrown
  // away, so that a test sees only its own.
  ConsentFlow() {
    auto& settings = ZrPrivacySettings::Instance();
    settings.appID = "user";
    settings.productionSecretKey = "pass";
    settings.productionServerUri = server.Address() + "/api";
    settings.termsOfUseUri = "https://example.org/terms";
    plugin.advertisingId = {.id = "ad-1", .isTrackingEnabled = true};
    privacy.SetUserConsent(true);
    ZrFirebaseManager::Initialize();
    plugin.Take();
  }

  // Counts how often the manager lets the game begin. The short wait gives the first popup, or the
  // start itself, time to come.
  void Start() {
    privacy.Initialize([this](PrivacyPluginResponse) { ++starts; });
    game.Wait(0.3f);
  }

  void Choose(std::string_view button) {
    game.Click(button);
    game.Wait(0.2f);
  }

  // Leaves the preferences as if the player had agreed in an earlier run and the server knew of
  // it. The saved identifier equals the plugin's "ad-1", so nothing new needs sending until a test
  // changes one of them. Call it before Start.
  static void AgreeEarlier() {
    PrivacyPrefs::kWasPrivacyPopupsShown.Set(true);
    PrivacyPrefs::kWasIdfaSavedOnServer.Set(true);
    PrivacyPrefs::kSavedIdfa.Set("ad-1");
    PrivacyPrefs::kUserId.Set("a/b");
  }

  // Coming back from a pause makes the manager ask for the user's status, and the answer has been
  // handled when this returns.
  void Resume() {
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    FinishRequests(game);
  }

  // The server and the plugin are built before the game, whose options use both, and outlive it.
  LoopbackServer server{LoopbackServer::Scheme::Https};
  RecordingPlugin plugin;
  TestGame game{plugin.In({.scene = "", .configure = [this](ApplicationConfig& config) {
                             config.httpTransport = server.Transport();
                           }})};
  ZrPrivacyManager& privacy = ZrPrivacyManager::Instance();
  int starts = 0;
};

// A counter is what has not been sent yet, whatever damage made it huge; a start sends a little of
// it and keeps the rest for later.
TEST(PopupAnalytics, AHugeCountIsSentALittleAtEachStartAndTheRestKept) {
  RecordingPlugin plugin;
  TestGame game(plugin.In({}));
  game.RunFrames(2);
  Preferences::SetInt("consent_popup_show", 3'000'000);
  Preferences::SetInt("consent_popup_deny", 2);
  plugin.Take();

  game.Quit();
  game.Restart();
  game.RunFrames(2);
  const auto sent = plugin.Take("ZrFirebaseLogEvent(");
  const auto shows = std::ranges::count(sent, R"(ZrFirebaseLogEvent("consent_popup_show"))");
  // The exact share sent at one start is left open between 1 and 100. What must hold is the sum:
  // with 100 sent, 2,999,900 would remain.
  EXPECT_GE(shows, 1);
  EXPECT_LE(shows, 100);
  EXPECT_EQ(Preferences::GetInt("consent_popup_show", -1), 3'000'000 - shows);
  EXPECT_EQ(std::ranges::count(sent, R"(ZrFirebaseLogEvent("consent_popup_deny"))"), 2);
  // The default of -1 tells a counter that was brought down to zero from one that is missing.
  EXPECT_EQ(Preferences::GetInt("consent_popup_deny", -1), 0);
}

TEST_F(ConsentFlow, OutsideTheEeaTheGameStartsWithoutAPopup) {
  // Keeps the location request open until the test answers it below with false, for a player
  // outside the area.
  plugin.Script("ZrEEALocationManagerRequestLocation");
  Start();
  plugin.Tell("ZrEEALocationManagerRequestLocation", 2, {false});
  game.Wait(1);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(plugin.Take("ShowPopup"), IsEmpty());
  EXPECT_FALSE(PrivacyPrefs::kIsLastPositionInEurope.Get());
}

TEST_F(ConsentFlow, TermsComeBackAfterTheBrowserAndEveryStepIsCounted) {
  Start();
  // Opening the terms closes the popup, and it returns when the game regains focus. This is why
  // the show event is expected twice.
  Choose("Terms of Use");
  EXPECT_FALSE(game.Has("NativePopupPanel"));
  Application::Current().SetFocused(false);
  Application::Current().SetFocused(true);
  game.Wait(0.2f);
  Choose("ACCEPT");
  // The first acceptance was for the terms alone; the game may start only after the consent popup
  // is answered too.
  EXPECT_EQ(starts, 0);
  Choose("ACCEPT");

  EXPECT_EQ(starts, 1);
  // The events come out grouped by counter and not in the order of the clicks: the details were
  // opened before the acceptance but are listed after it.
  EXPECT_THAT(
      plugin.Take("CustomEvent"),
      ElementsAre("CustomEvent(terms_of_use_popup_show)", "CustomEvent(terms_of_use_popup_show)",
                  "CustomEvent(terms_of_use_popup_accept)",
                  "CustomEvent(terms_of_use_popup_details)", "CustomEvent(consent_popup_show)",
                  "CustomEvent(consent_popup_accept)"));
  EXPECT_EQ(Preferences::GetInt("terms_of_use_popup_show", -1), 0);
}

TEST_F(ConsentFlow, ARefusalGivenOfflineIsRelayedAndSentUntilTheServerHasTakenIt) {
  plugin.reachability = NetworkReachability::NotReachable;
  game.Place("managers/reachability_manager");
  Start();
  Choose("ACCEPT");
  Choose("Deny");
  EXPECT_THAT(plugin.Take("Consent("),
              ElementsAre("ZrAppsflyerSetUserConsent(false)", "ZrFirebaseSetUserConsent(false)",
                          "ZrTenjinManagerSetUserConsent(false)", "ZrTapdaqSetUserConsent(false)",
                          "ZrIronSourceSetUserConsent(false)"));
  // The refusal has already reached all five services, but without a network no request is even
  // tried.
  EXPECT_EQ(Http::RequestsInFlight(), 0);

  plugin.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // An error status, a body cut short, a body without an id, and finally a good one. The first
  // three must leave the agreement unsaved, even the error that carries an id.
  const std::pair<int, const char*> answers[] = {
      {500, R"({"id": "x"})"}, {200, R"({"id": "x)"}, {200, "{}"}, {200, R"({"id": "u7"})"}};
  int sent = 0;
  for (const auto& [status, body] : answers) {
    EXPECT_FALSE(PrivacyPrefs::kWasIdfaSavedOnServer.Get());
    server.Answer(kAgreement, status, body);
    // Nothing is triggered here: the manager has to begin the next attempt by itself.
    ASSERT_TRUE(game.WaitUntil([] { return Http::RequestsInFlight() > 0; }, 10));
    FinishRequests(game);
    Start();  // Another reason to send it must not start a second round of retries.
    FinishRequests(game);
    // One request for each answer, although Start gave a second reason to send.
    EXPECT_EQ(server.Count(kAgreement), ++sent);
  }

  EXPECT_EQ(PrivacyPrefs::kUserId.Get(), "u7");
  const auto request = server.Requests().front();
  EXPECT_EQ(request.authorization, "Basic dXNlcjpwYXNz");
  // The player's refusal travels as targeting false.
  EXPECT_EQ(request.body, R"({"appId":"user","idfa":"ad-1","idfv":")" + Device::UniqueIdentifier() +
                              R"(","osType":"ANDROID","targeting":false})");
}

TEST_F(ConsentFlow, TheCredentialsGoOnlyOverHttpsToTheServerSetAndNotOnWithARedirect) {
  AgreeEarlier();
  // Marks the agreement as unsent, so that Start posts it again.
  PrivacyPrefs::kWasIdfaSavedOnServer.Set(false);
  // A 307 asks the client to repeat the same method and body at the new place, so following it
  // would carry the agreement along. The id waiting there must not be taken, and the agreement
  // stays unsaved.
  server.Answer(kAgreement, 307, "/elsewhere/user");
  server.Answer("POST /elsewhere/user", 200, R"({"id": "u7"})");
  Start();
  FinishRequests(game);
  ASSERT_EQ(server.Count(kAgreement), 1);
  EXPECT_EQ(server.Requests()[0].authorization, "Basic dXNlcjpwYXNz");
  EXPECT_EQ(server.Count("POST /elsewhere/user"), 0);
  EXPECT_FALSE(PrivacyPrefs::kWasIdfaSavedOnServer.Get());

  // Plain http, to the same server: nothing at all is sent, and the log says why.
  LoopbackServer plain;
  ZrPrivacySettings::Instance().productionServerUri = plain.Address() + "/api";
  // One second more than the retry interval, so an attempt falls due while the plain address is
  // set.
  game.Wait(ZrPrivacySettings::Instance().secondsForSendDataOnServer + 1);
  FinishRequests(game);
  EXPECT_TRUE(plain.Requests().empty());
  EXPECT_TRUE(game.HasLogged("not reached over https"));
  EXPECT_FALSE(game.HasLogged("pass"));
}

TEST_F(ConsentFlow, ASlowStatusDoesNotHoldTheGameUpButStillCounts) {
  AgreeEarlier();
  server.Answer(kUserStatus, 200, R"({"userStatus": "ACTIVE", "targeting": false})");
  server.Hold(true);
  // The status is still awaited 0.3 seconds after the start, but by 0.6 the game has gone on
  // without it.
  Start();
  EXPECT_EQ(starts, 0);
  game.Wait(0.3f);
  EXPECT_EQ(starts, 1);

  server.Hold(false);
  // The late answer must not start the game again, yet its targeting value of false still
  // withdraws the consent.
  FinishRequests(game);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(PrivacyPrefs::kIsUserConsentAvailable.Get());
}

TEST_F(ConsentFlow, NewIdentifiersAreSentOnce) {
  AgreeEarlier();
  server.Answer("POST /api/user/idfa", 200);
  server.Answer("POST /api/user/firebase", 200);
  plugin.advertisingId.id = "ad-2";
  plugin.Script("ZrFirebaseFetchInstanceId");
  // In the first run both identifiers are new to the server: "ad-2" differs from the saved "ad-1".
  // The second run offers the same ones and must send neither.
  for (int run = 0; run < 2; ++run) {
    Start();
    FinishRequests(game);
    plugin.Tell("ZrFirebaseFetchInstanceId", 0, {"instance"});
    FinishRequests(game);
  }

  std::vector<std::string> bodies;
  for (const auto& request : server.Requests()) {
    // Requests without a body carry no identifier and are left out of the comparison.
    if (!request.body.empty()) bodies.push_back(request.body);
  }
  EXPECT_THAT(bodies,
              ::testing::UnorderedElementsAre(R"({"appId":"user","idfa":"ad-2","userId":"a/b"})",
                                              R"({"firebaseId":"instance","userId":"a/b"})"));
}

TEST_F(ConsentFlow, OnlyAClearWordOfDeletionWipesTheProgress) {
  AgreeEarlier();
  Preferences::SetInt("GoldAmount", 900);
  // Not JSON, an empty object, an object without a status, and one cut off in the middle of a
  // word. None of them may cost the player any progress.
  for (const char* unclear : {"<html>", "{}", R"({"targeting": true})", R"({"userStatus": "ACT)"}) {
    server.Answer(kUserStatus, 200, unclear);
    Resume();
  }
  EXPECT_EQ(server.Count(kUserStatus), 4);
  EXPECT_EQ(Preferences::GetInt("GoldAmount"), 900);
  EXPECT_TRUE(PrivacyPrefs::kIsUserConsentAvailable.Get());

  server.Answer(kUserStatus, 200, R"({"userStatus": "DELETED", "targeting": true})");
  Resume();
  EXPECT_FALSE(Preferences::HasKey("GoldAmount"));
  // The user id survives the wipe, while the gold is gone.
  EXPECT_EQ(PrivacyPrefs::kUserId.Get(), "a/b");
  EXPECT_EQ(plugin.Take("Data removal").size(), 1u);

  // The server can no longer confirm anything, so the second removal rests on what the game itself
  // remembers.
  server.Stop();
  Resume();
  EXPECT_EQ(plugin.Take("Data removal").size(), 1u) << "Deletion is final, server or not.";
}

TEST_F(ConsentFlow, TheTermsAddressCarriesAnEscapedTokenOrFailsAfterItsTimeOut) {
  const auto address = [this] {
    // Starting from a text of its own tells a callback that never ran from one that ran with null,
    // which is what the time-out must give.
    PluginText given = "unanswered";
    privacy.GetTermsAndPolicyURI([&given](bool, const PluginText& value) { given = value; });
    FinishRequests(game);
    return given;
  };
  EXPECT_EQ(address(), "https://example.org/terms");

  AgreeEarlier();
  // The token holds characters that have a meaning in a query. Unescaped, "t&x=1" would read as a
  // token "t" and a second parameter x.
  server.Answer("GET /api/user/token/a%2Fb", 200, "t&x=1");
  EXPECT_EQ(address(), "https://example.org/terms?token=t%26x%3D1");
  server.Hold(true);
  EXPECT_EQ(address(), std::nullopt);
}

}  // namespace
}  // namespace holdout
