/*
 * Draws pages of buttons and labels that call the SDK managers by hand. Enabling a page subscribes
 * it to the debug GUI event, and each event then runs the page's OnGUI unless keys are blocked.
 * OnGUI draws with Row and Note, which turn fractions of the screen into pixels through Area, and
 * a click is handled in the same pass that draws the button. The pages keep no state of their own:
 * settings, login and availability are asked for again at each draw, so a change in a manager
 * shows at the next one.
 */
#include "platform/test_scenes/sdk_test_scenes.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/debug/debug_gui.h"
#include "platform/ads/zr_iron_source_manager.h"
#include "platform/ads/zr_iron_source_settings.h"
#include "platform/device/zr_vibration_manager.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/zr_appsflyer_manager.h"
#include "platform/sdk/zr_facebook_manager.h"
#include "platform/sdk/zr_tapdaq_manager.h"
#include "platform/sdk/zr_tenjin_manager.h"

namespace holdout {
namespace {

// The left edge is fixed at a tenth of the screen's width, so a width of 0.8 leaves an equal
// margin on the right. On a 1000 by 2000 screen, Area(0.21, 0.8, 0.06) starts at 100, 420 and
// measures 800 by 120.
Rect Area(float top, float width, float height) {
  const Vec2 screen = Screen::Size();
  return {0.1f * screen.x, top * screen.y, width * screen.x, height * screen.y};
}

void Note(float top, std::string_view text) {
  DebugGui::Label(Area(top, 0.4f, 0.06f), text, {.fontSize = 30, .color = {1, 0.92f, 0.02f, 1}});
}

/// Shows whether a key is set, and nothing more of it.
std::string Masked(const std::string& key) { return key.empty() ? "" : "********"; }

std::string Availability(std::string_view kind, bool isAvailable) {
  return fmt::format("{} Avalaible == {}", kind, isAvailable ? "TRUE" : "FALSE");
}

}  // namespace

// The text scales with the screen's height, not with the row's: at 2000 pixels it is 70 high even
// in a lower row. Pages also use Row for plain information and then ignore the result.
bool SdkTestScene::Row(float top, std::string_view text, float height) {
  return DebugGui::Button(Area(top, 0.8f, height), text, {.fontSize = 0.035f * Screen::Size().y});
}

void SdkTestScene::OnEnable() {
  // The handler captures the page itself, so the subscription must not outlive it; passing the
  // page as the owner lets OnDisable remove it without keeping a handle.
  DebugGui::OnGui().Subscribe(this, [this] {
    // The buttons would lie over a video or popup of the plugin.
    if (!Input::AreKeysBlocked()) OnGUI();
  });
}

void SdkTestScene::OnDisable() { DebugGui::OnGui().UnsubscribeAll(this); }

void TestAppsflyer::OnGUI() {
  const auto& settings = ZrAppsflyerSettings::Instance();
  Row(0.21f, "APP ID = " + settings.appID);
  Row(0.29f, "DEV KEY = " + Masked(settings.devKey));
  if (Row(0.45f, "Initialize ")) ZrAppsflyerManager::Initialize();
  if (Row(0.61f, "Send Event = TEST")) ZrAppsflyerManager::LogEvent("TEST", "080");
}

void TestFacebook::OnStart() {
  // Asks for the user's data only if a login already exists when the page starts; otherwise the
  // Login button fetches it through LoginWithGetData.
  if (!ZrFacebookManager::IsLogin()) return;
  ZrFacebookManager::GetUserProfile();
  ZrFacebookManager::GetUserEmail();
  ZrFacebookManager::GetUserFriends();
}

void TestFacebook::OnGUI() {
  Row(0.05f, "KEY = " + Masked(ZrFacebookSettings::Instance().appID));
  if (Row(0.21f, "Initialize ")) ZrFacebookManager::Initialize();
  if (Row(0.37f, "Send Event = TEST")) {
    ZrFacebookManager::LogEvent("TEST", 0, TextParameters{{"Value", "545"}});
  }
  Note(0.53f, ZrFacebookManager::IsLogin() ? "Facebook Login !!!" : "Facebook Logout!!!");
  if (Row(0.61f, "Facebook Login")) ZrFacebookManager::LoginWithGetData();
  if (Row(0.69f, "Facebook Logout")) ZrFacebookManager::Logout();

  const auto& user = ZrFacebookManager::CurrentUser();
  // The profile may be unset, so it is tested before each use and an empty label stands in for it.
  Note(0.77f, user.profile ? user.profile->name : "");
  Note(0.85f, user.email);
  Note(0.93f, user.profile ? user.profile->id : "");
}

void TestIronSource::OnGUI() {
  Row(0.05f, "KEY = " + Masked(ZrIronSourceSettings::AppKey()));
  if (Row(0.13f, "Initialize ")) ZrIronSourceManager::Initialize();
  Row(0.21f, Availability("Interstitial", ZrIronSourceManager::IsInterstitialAvailable()));
  if (Row(0.29f, "Show Interstitial")) ZrIronSourceManager::ShowInterstitial();
  Row(0.37f, Availability("Video", ZrIronSourceManager::IsVideoAvailable()));
  if (Row(0.45f, "Show Video")) ZrIronSourceManager::ShowVideo();
  Row(0.53f, "Version == " + ZrIronSourceManager::GetVersion().value_or(""));
}

void TestTapdaq::OnGUI() {
  const auto& settings = ZrTapdaqSettings::Instance();
  Row(0.05f, "AppID = " + settings.appID);
  Row(0.13f, "ClientKey = " + Masked(settings.key));
  Row(0.21f, "Placement Tag = " + settings.PlacementTag());
  if (Row(0.29f, "Initialize ")) ZrTapdaqManager::Initialize();
  Row(0.37f, Availability("Interstitial", ZrTapdaqManager::IsInterstitialAvailable()));
  if (Row(0.45f, "Show Interstitial")) ZrTapdaqManager::ShowInterstitial();
}

void TestTenjin::OnGUI() {
  Row(0.21f, "API KEY = " + Masked(ZrTenjinSettings::Instance().apiKey));
  if (Row(0.29f, "Initialize ")) ZrTenjinManager::Initialize();
  if (Row(0.61f, "Send Event = TEST")) ZrTenjinManager::LogEvent("TEST", "054");
}

// Reuses a vibration manager already on this object, so starting the page does not add a second
// one.
void TestVibration::OnStart() { Object().GetOrAddComponent<ZrVibrationManager>().Initialize(); }

void TestVibration::OnGUI() {
  float top = 0.03f;
  for (const VibrationType type : EnumValues<VibrationType>()) {
    // Skipped before the position moves on, so None leaves no gap in the column.
    if (type == VibrationType::None) continue;
    const char* mark = ZrVibrationManager::IsVibrationAvailable(type) ? "+ " : "- ";
    // The mark only informs: a type marked with a minus can still be clicked and is passed on to
    // PlayVibration. Rows are 0.05 high and 0.06 apart, so the first two start at 0.03 and 0.09
    // with a gap of 0.01 between them.
    if (Row(top, mark + EnumName(type), 0.05f)) ZrVibrationManager::PlayVibration(type);
    top += 0.06f;
  }
}

}  // namespace holdout
