/*
 * Checks the start and use of the SDK managers, mostly by reading back the calls that reach the
 * recording plugin. Consent comes before any service starts, and analytics events are then turned
 * into a different form for each backend. Other tests cover remote configuration, the login token
 * and the SDK test scenes, where the keys must stay out of the log and off the screen.
 */
#include "engine/system/net/http.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/omni_analytics.h"
#include "platform/privacy/zr_privacy_manager.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/zr_appsflyer_manager.h"
#include "platform/sdk/zr_facebook_manager.h"
#include "platform/sdk/zr_firebase_manager.h"
#include "platform/sdk/zr_tapdaq_manager.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AnalyticsType = AnalyticsManager::AnalyticsType;

// Fails the test as soon as anything is requested, and names the address. It never calls back, so
// a request could not be taken for answered either.
class ForbiddenNetwork final : public HttpTransport {
  void Start(const HttpRequest& request, HttpCallback) override { ADD_FAILURE() << request.url; }
};

TEST(PlatformStartUp, GivesConsentThenStartsEveryServiceWithoutTheNetwork) {
  RecordingPlugin plugin;
  TestGame game(plugin.In({.configure = [](ApplicationConfig& config) {
    config.httpTransport = std::make_shared<ForbiddenNetwork>();
  }}));
  game.Wait(6);

  auto calls = plugin.Take();
  // Notifications, activity calls and logging are no part of the order being checked.
  std::erase_if(calls, [](const std::string& call) {
    return call.starts_with("ZrNotification") || call.starts_with("ZrActivity") ||
           call.find("Log") != call.npos;
  });
  // The order is the point: all five consents come before the first Init, and the ad services have
  // their callbacks registered before their own Init, so no early event is lost.
  EXPECT_THAT(
      calls,
      ElementsAre("ZrAppsflyerSetUserConsent(true)", "ZrFirebaseSetUserConsent(true)",
                  "ZrTenjinManagerSetUserConsent(true)", "ZrTapdaqSetUserConsent(true)",
                  "ZrIronSourceSetUserConsent(true)",
                  "ZrIronSourceSetInterstitialCallbacks(proxy, proxy, proxy, proxy)",
                  "ZrIronSourceSetVideoCallbacks(proxy, proxy, proxy)",
                  "ZrIronSourceSetOfferwallCallbacks(proxy, proxy, proxy)",
                  R"(ZrIronSourceInit(""))", "ZrTapdaqSetCallbacks(proxy, proxy, proxy)",
                  R"(ZrTapdaqInit("", "", "default", false, false))",
                  R"(ZrFacebookInit("", "Holdout", ""))", R"(ZrAppsflyerInit("", false))",
                  R"(ZrTenjinManagerInit(""))", "ZrFirebaseInit(3600L, false, proxy, 0, [], [])"));
}

TEST(PlatformStartUp, AServiceStartedBeforeConsentQuitsTheGame) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  // The error has to be announced before the call that causes it.
  game.ExpectError("You should call SetUserConsent method before Initialize!");
  ZrTapdaqManager::Initialize();
  // The manager stops before it reaches the plugin, and asks the game to quit instead of throwing.
  EXPECT_THAT(plugin.Take(), IsEmpty());
  EXPECT_TRUE(Application::Current().IsQuitRequested());
}

TEST(Analytics, GoesToTheChosenBackendsInOrderEachInItsOwnForm) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  AnalyticsManager::LogEvent("e", nullptr, AnalyticsType::Omni);
  EXPECT_THAT(plugin.Take(), IsEmpty()) << "The engine's service starts switched off.";
  OmniAnalytics::SetEnabled(true);

  AnalyticsManager::LogEvent("e", nullptr, AnalyticsType::All);
  // Without parameters each backend has its own idea of empty: Appsflyer still gets one pair with
  // an empty value, and Facebook a count of 0 with two nulls.
  EXPECT_THAT(plugin.Take(), ElementsAre(R"(ZrTenjinManagerLogEvent("e"))",
                                         R"(ZrAppsflyerLogRichEvent("e", 1, ["af_param_1"], [""]))",
                                         R"(ZrFacebookLogEvent("e", 0d, 0, null, null))",
                                         R"(ZrFirebaseLogEvent("e"))", "CustomEvent(e)"));

  // Parameters keep the order they were given in, z before a. The Firebase text leaves win without
  // quotes, while the engine's own event is proper JSON. Facebook is among the chosen backends but
  // gets no call for these three parameters.
  AnalyticsManager::LogEvent("e", {{"z", 3}, {"a", "win"}, {"s", 1.5}},
                             AnalyticsManager::kGameBackends | AnalyticsType::Facebook);
  EXPECT_THAT(plugin.Take(),
              ElementsAre(R"(ZrFirebaseLogEventParams("e", "{"z": 3,"a": win,"s": 1.5}"))",
                          R"(CustomEvent(e{"z":3,"a":"win","s":1.5}))"));

  // The call must fail as a whole: no backend may have received the event by the time it throws.
  EXPECT_ANY_THROW(AnalyticsManager::LogEvent("e", {{"z", 3}}, AnalyticsType::All));
  EXPECT_THAT(plugin.Take(), IsEmpty());
}

TEST(Analytics, AFreshInstallCountsItsFirstEventsFromTheStartOfTheGame) {
  RecordingPlugin plugin;
  TestGame game(plugin.In({}));
  game.Wait(2);

  // The first fighter is unlocked before the menu shows, and the session is counted after it.
  const auto sent = plugin.Take("ZrFirebaseLogEventParams");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_THAT(sent[0], ::testing::HasSubstr("unlock_character"));
  EXPECT_THAT(sent[1], ::testing::HasSubstr("session_started"));
  for (const std::string& event : sent) {
    const std::size_t at = event.find("\"sec_in_game\": ");
    ASSERT_NE(at, std::string::npos) << event;
    // 15 is the length of the searched text with its quotes, colon and space, so the number begins
    // right there; stod stops at the first character that is no part of it.
    const double seconds = std::stod(event.substr(at + 15));
    EXPECT_GE(seconds, 0) << event;
    // Two seconds were waited in all, so a larger value would mean counting from something earlier
    // than the start of the game.
    EXPECT_LT(seconds, 2) << event;
  }
}

TEST(RemoteConfiguration, AnswersItsDefaultsOnTheDesktop) {
  TestGame game(EmptyScene());
  // The defaults are texts and are set before the service is initialized. Each getter turns them
  // into its own type: "3" becomes 3 and "true" becomes true, while an unknown name gives 0.
  ZrFirebaseSettings::Instance().defaultValues = {{"lives", "3"}, {"sale", "true"}};
  ZrPrivacyManager::Instance().SetUserConsent(true);
  ZrFirebaseManager::Initialize();

  EXPECT_TRUE(ZrFirebaseManager::IsRemoteConfigDidFetched());
  EXPECT_EQ(ZrFirebaseManager::GetRemoteSettingsInt("lives"), 3);
  EXPECT_TRUE(ZrFirebaseManager::GetRemoteSettingsBool("sale"));
  EXPECT_EQ(ZrFirebaseManager::GetRemoteSettingsFloat("unknown"), 0);
}

TEST(SocialLogin, AsksForATokenOnlyWhileLoggedInAndKeepsItAfterLogout) {
  RecordingPlugin plugin;
  // Keeps the login open, so that the test can give its result and the token separately.
  plugin.Script("ZrFacebookLoginWithGetData");
  TestGame game(plugin.In());
  EXPECT_EQ(ZrFacebookManager::GetCurrentUserToken(), "");
  // Before the login the token is empty, and the plugin is not even asked.
  EXPECT_THAT(plugin.Take(), IsEmpty());

  ZrFacebookManager::LoginWithGetData();
  plugin.Tell("ZrFacebookLoginWithGetData", 0, {true});
  plugin.Tell("ZrFacebookLoginWithGetData", 4, {"token"});
  ZrFacebookManager::CurrentUserProfile(R"({"first_name": "Ann"})");
  EXPECT_EQ(ZrFacebookManager::CurrentUser().profile.value().first_name, "Ann");

  ZrFacebookManager::Logout();
  EXPECT_FALSE(ZrFacebookManager::CurrentUser().profile);
  // Logging out clears the profile, but the last token received is still returned.
  EXPECT_EQ(ZrFacebookManager::GetCurrentUserToken(), "token");
}

TEST(SdkTestScenes, TheirButtonsReachThePluginAndNoKeyIsShownOrLogged) {
  // Each case names a scene, the button to press and a piece of the call that must then reach the
  // plugin exactly once.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"appsflyer", "Initialize ", R"(ZrAppsflyerInit("secret", false))"},
      {"appsflyer", "Send Event = TEST", R"(("TEST", 1, ["af_param_1"], ["080"]))"},
      {"facebook", "Send Event = TEST", R"(("TEST", 0d, 1, ["Value"], ["545"]))"},
      {"iron_source", "Show Video", "ZrIronSourceShowVideoAd()"},
      {"tapdaq", "Show Interstitial", "ZrTapdaqShowInterstitial()"},
      {"tenjin", "Send Event = TEST", R"(ZrTenjinManagerLogEventWithParam("TEST", "054"))"},
      {"vibration", "- ImpactHeavy", "ZrVibrationManagerPlayVibration(35L, 200, false)"}};
  for (const auto& [scene, button, call] : cases) {
    RecordingPlugin plugin;
    TestGame game(plugin.In({.scene = "sdk_tests/" + scene}));
    // The same word serves as the key of three services, so one search finds any of them. The
    // Appsflyer case shows that it does arrive at the plugin, while the log and the widgets must
    // not contain it.
    ZrAppsflyerSettings::Instance().devKey = "secret";
    ZrTapdaqSettings::Instance().key = "secret";
    ZrTenjinSettings::Instance().apiKey = "secret";
    // The buttons may initialize a service, which quits the game when consent was not given first.
    ZrPrivacyManager::Instance().SetUserConsent(true);

    game.Click(button);
    EXPECT_EQ(plugin.Take(call).size(), 1u) << call;
    EXPECT_FALSE(game.HasLogged("secret"));
    for (const auto& widget : game.Widgets())
      EXPECT_EQ(widget.text.find("secret"), std::string::npos);
  }
}

}  // namespace
}  // namespace holdout
