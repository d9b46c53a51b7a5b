/*
 * Answers the game's plugin calls on a desktop from a table of classes and methods. The
 * constructor fills the table through the Add functions, mostly with small closures made by
 * helpers such as Giving, Answering and Recording, and CallStatic looks a method up and runs it.
 * Callbacks that are handed over once and answered later go through Keep, which stores them in
 * keptReceivers, and Replay, which calls one of them. Remote config defaults are stored when the
 * Firebase bridge is initialised and read by its fetch methods.
 */
#include "app/desktop/desktop_plugin.h"

#include "app/desktop/native_popup_panel.h"
#include "app/desktop/video_panel.h"
#include "core/debug/custom_debug.h"
#include "engine/system/number_text.h"
#include "platform/ads/zr_iron_source_manager.h"
#include "platform/bridge/zr_activity.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/device/zr_notification_manager.h"
#include "platform/device/zr_vibration_manager.h"
#include "platform/privacy/zr_eea_location_manager.h"
#include "platform/sdk/zr_appsflyer_manager.h"
#include "platform/sdk/zr_facebook_manager.h"
#include "platform/sdk/zr_firebase_manager.h"
#include "platform/sdk/zr_tapdaq_manager.h"
#include "platform/sdk/zr_tenjin_manager.h"
#include "platform/social/zr_saved_games_gpgs.h"
#include "platform/social/zr_social_gpgs.h"

namespace holdout {
namespace {

constexpr char kNotAvailable[] = "not available";

// Where the receivers stand in the calls that hand them over.
constexpr size_t kPresented = 0;
// Receiver 1 of the video callbacks gets no call here: only presented and dismissed are told.
constexpr size_t kVideoDismissed = 2;
constexpr size_t kOfferwallCredits = 1;
constexpr size_t kOfferwallPresented = 2;
constexpr size_t kProgressSaved = 0;
constexpr size_t kProgressLoaded = 1;

// A value that yields no proxy is skipped, so a missing callback is no error.
void Tell(const PluginValue& receiver, const PluginArguments& values = {}) {
  if (const auto proxy = receiver.As<std::shared_ptr<PluginProxy>>()) proxy->OnCallback(values);
}

// Gives an empty PluginValue, for calls that need neither a result nor an effect.
PluginValue Nothing(const PluginArguments&) { return {}; }

/// A method from a function that has no result.
auto Doing(std::function<void(const PluginArguments&)> action) {
  // The closure keeps its own copy of the action, since it lives on in the method table, and
  // returns an empty value because each Method must return something.
  return [action](const PluginArguments& arguments) {
    action(arguments);
    return PluginValue();
  };
}

// The result is fixed when the table is built, so the arguments have no influence on it.
auto Giving(PluginValue result) {
  return [result](const PluginArguments&) { return result; };
}

// Makes a method that calls one of its own arguments back. `receiver` is that argument's index:
// Answering(2, false) tells the third argument false. The call happens before the method returns,
// so callers must be ready for the answer when they ask.
auto Answering(size_t receiver, PluginValue answer) {
  return Doing([receiver, answer](const PluginArguments& arguments) {
    Tell(arguments.at(receiver), {answer});
  });
}

/// Only for methods that take no key.
auto Recording(std::string what) {
  // Puts the text of each argument in the log line, separated by spaces, which is why a secret
  // argument must not come through here.
  return Doing([what](const PluginArguments& arguments) {
    std::string line = what + ":";
    for (const PluginValue& value : arguments) line += " " + value.ToString();
    CustomDebug::Log(line);
  });
}

// Unpacks a flat argument list: 0 title, 1 message, 2 cancelable, 3 labels, 4 to 6 the receivers
// of the three buttons, 7 the bold flag. Null texts become empty ones.
void ShowPopup(const PluginArguments& arguments) {
  constexpr size_t kFirstReceiver = 4;
  NativePopupPanel::Request request{.title = arguments.at(0).As<PluginText>().value_or(""),
                                    .message = arguments.at(1).As<PluginText>().value_or(""),
                                    .isCancelable = arguments.at(2).As<bool>(),
                                    .labels = arguments.at(3).As<PluginTexts>(),
                                    .isBoldAcceptButton = arguments.at(7).As<bool>()};
  // Holds a copy of the arguments, because the button is pressed long after this call has
  // returned. Slot 0 answers to argument 4 and slot 2 to argument 6; a fourth label would land on
  // the bold flag, so three is the limit.
  request.onButton = [arguments](int slot) { Tell(arguments.at(kFirstReceiver + slot)); };
  NativePopupPanel::Show(std::move(request));
}

}  // namespace

template <class Bridge>
void DesktopPlugin::Add(Methods methods) {
  // Merging lets several Add functions fill one class, as AddAnalytics and AddRemoteConfig both do
  // for ZrFirebaseManager. On a duplicate method name the entry that came first stays. The keys
  // are string views, so the names must outlive the plugin.
  classes[ZrAndroidJavaSingletone<Bridge>::ClassName()].merge(methods);
}

DesktopPlugin::DesktopPlugin() {
  AddActivity();
  AddAds();
  AddAnalytics();
  AddRemoteConfig();
  AddSocial();
  AddDeviceServices();
}

// Runs the method on the caller's thread and passes its result back; whatever callbacks it answers
// directly have run by then.
PluginValue DesktopPlugin::CallStatic(const std::string& className, const std::string& methodName,
                                      const PluginArguments& arguments) {
  // Both lookups are checked first, so that an unknown class or method ends in a PluginError with
  // both names instead of a bare out-of-range error from the map.
  if (!HasClass(className) || !classes.at(className).contains(methodName)) {
    throw PluginError(fmt::format("the plugin has no method {}.{}", className, methodName));
  }
  return classes.at(className).at(methodName)(arguments);
}

void DesktopPlugin::RequestAdvertisingIdentifier(
    std::function<void(const AdvertisingIdentifier&)> receiver) {
  // Replies at once and fills in nothing but the error, so a receiver has to look at that before
  // it uses the identifier.
  receiver({.error = kNotAvailable});
}

void DesktopPlugin::RecordEvent(const std::string& name, const std::string& parameters) {
  CustomDebug::Log("Analytics: {} {}", name, parameters);
}

// Stores the whole argument list under `name`, and a second call replaces the first. Both the
// closure and the map key hold only a view, so `name` must refer to text that lasts, such as a
// bridge's constant.
DesktopPlugin::Method DesktopPlugin::Keep(std::string_view name) {
  return Doing([this, name](const PluginArguments& receivers) { keptReceivers[name] = receivers; });
}

// Makes a method that ignores its own arguments and passes `answer` to one receiver out of the
// list kept under `name`.
DesktopPlugin::Method DesktopPlugin::Replay(std::string_view name, size_t receiver,
                                            PluginArguments answer) {
  return Doing([this, name, receiver, answer](const PluginArguments&) {
    // The lookup happens when the method is called, not when the table is built, so a Replay may
    // be listed before its Keep. If no receivers were handed over yet, the answer is dropped and
    // not saved for later.
    if (keptReceivers.contains(name)) Tell(keptReceivers.at(name).at(receiver), answer);
  });
}

// Wraps `convert` in a method that looks up its first argument as the key. An unknown key still
// goes through `convert`, so the game gets a value of the expected type and no exception.
DesktopPlugin::Method DesktopPlugin::ReadRemoteConfig(
    std::function<PluginValue(const std::string&)> convert) {
  return [this, convert](const PluginArguments& arguments) {
    const auto found = remoteConfig.find(arguments.at(0).As<std::string>());
    return convert(found != remoteConfig.end() ? found->second : "");
  };
}

void DesktopPlugin::AddActivity() {
  using Bridge = ZrActivity;
  // The visible-state callback is the first argument and hears true during the call itself.
  Add<Bridge>({{Bridge::METHOD_DEBUG_ENABLE, Nothing},
               {Bridge::METHOD_CALLBACK_CHANGE_VISIBLE_STATE, Answering(0, true)},
               {Bridge::METHOD_SHOW_TOAST, Recording("Toast")},
               {Bridge::METHOD_SHOW_POPUP, Doing(ShowPopup)},
               {Bridge::METHOD_IS_NEED_TO_UPDATE, Giving(false)}});

  // We cannot tell where we are, which counts as a place where consent must be asked for.
  using Location = ZrEeaLocationManager;
  // The request answers its third argument straight away, yet the location still counts as not
  // received.
  Add<Location>({{Location::METHOD_REQUEST_LOCATION, Answering(2, true)},
                 {Location::METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN, Giving(true)},
                 {Location::METHOD_IS_LOCATION_RECEIVED, Giving(false)}});
}

void DesktopPlugin::AddAds() {
  using Ads = ZrIronSourceManager;
  // The name of the method that hands the callbacks over doubles as the key they are kept under,
  // so Keep and Replay must be given the same constant.
  constexpr auto kInterstitial = Ads::METHOD_SET_INTERSTITIAL_CALLBACKS;
  constexpr auto kOfferwall = Ads::METHOD_SET_OFFERWALL_CALLBACKS;
  // INIT tells offerwall receiver 0 false, so the offerwall callbacks have to be set before it for
  // that answer to arrive. Videos are the one kind of ad that can be shown: interstitials are
  // unavailable, and showing one or the offerwall only reports false. Asking for credits gives 0
  // with true.
  Add<Ads>({{Ads::METHOD_INIT, Replay(kOfferwall, 0, {false})},
            {Ads::METHOD_SET_USER_CONSENT, Nothing},
            {Ads::METHOD_VALIDATE_INTEGRATION, Nothing},
            {Ads::METHOD_GET_VERSION, Giving("desktop")},
            {Ads::METHOD_SET_VIDEO_CALLBACKS, Keep(Ads::METHOD_SET_VIDEO_CALLBACKS)},
            {Ads::METHOD_IS_VIDEO_AVAILABLE, Giving(true)},
            {Ads::METHOD_SHOW_VIDEO_AD, Doing([this](const PluginArguments&) { ShowVideo(); })},
            {kInterstitial, Keep(kInterstitial)},
            {Ads::METHOD_IS_INTERSTITIAL_AVAILABLE, Giving(false)},
            {Ads::METHOD_FETCH_INTERSTITIAL, Nothing},
            {Ads::METHOD_SHOW_INTERSTITIAL, Replay(kInterstitial, kPresented, {false})},
            {kOfferwall, Keep(kOfferwall)},
            {Ads::METHOD_SHOW_OFFERWALL, Replay(kOfferwall, kOfferwallPresented, {false})},
            {Ads::METHOD_RECEIVE_CREDITS, Replay(kOfferwall, kOfferwallCredits, {0, true})}});

  using Interstitials = ZrTapdaqManager;
  // Works as the interstitials above do: showing one tells the first kept receiver false, so the
  // game is not left waiting.
  constexpr auto kCallbacks = Interstitials::METHOD_SET_CALLBACKS;
  Add<Interstitials>(
      {{Interstitials::METHOD_INIT, Nothing},
       {Interstitials::METHOD_SET_USER_CONSENT, Nothing},
       {kCallbacks, Keep(kCallbacks)},
       {Interstitials::METHOD_IS_INTERSTITIAL_AVAILABLE, Giving(false)},
       {Interstitials::METHOD_SHOW_INTERSTITIAL, Replay(kCallbacks, kPresented, {false})}});
}

void DesktopPlugin::AddAnalytics() {
  // One closure is copied into the tables of four bridges, so their events all start with the same
  // word in the log.
  const Method record = Recording("Analytics");
  Add<ZrAppsflyerManager>({{ZrAppsflyerManager::METHOD_INIT, Nothing},
                           {ZrAppsflyerManager::METHOD_SET_USER_CONSENT, Nothing},
                           {ZrAppsflyerManager::METHOD_LOG_RICH_EVENT, record},
                           {ZrAppsflyerManager::METHOD_GET_USER_ID, Giving("")}});
  Add<ZrTenjinManager>({{ZrTenjinManager::METHOD_INIT, Nothing},
                        {ZrTenjinManager::METHOD_SET_USER_CONSENT, Nothing},
                        {ZrTenjinManager::METHOD_LOG_EVENT, record},
                        {ZrTenjinManager::METHOD_LOG_EVENT_WITH_PARAM, record}});
  Add<ZrFacebookManager>({{ZrFacebookManager::METHOD_INIT, Nothing},
                          {ZrFacebookManager::METHOD_LOG_EVENT, record},
                          {ZrFacebookManager::METHOD_LOG_EVENT_WITH_EMPTY_VALUE, record}});
  Add<ZrFirebaseManager>({{ZrFirebaseManager::METHOD_SET_USER_CONSENT, Nothing},
                          {ZrFirebaseManager::METHOD_FETCH_INSTANCE_ID, Answering(0, "")},
                          {ZrFirebaseManager::METHOD_LOG_EVENT, record},
                          {ZrFirebaseManager::METHOD_LOG_EVENT_PARAMS, record},
                          {ZrFirebaseManager::METHOD_LOG_EVENT_INT, record},
                          {ZrFirebaseManager::METHOD_SET_USER_PROPERTY, record}});
}

void DesktopPlugin::AddRemoteConfig() {
  // The keys and values arrive as two parallel lists, and `values` needs an entry for each key. A
  // key that is repeated keeps its last value.
  const auto takeDefaults = [this](const PluginArguments& arguments) {
    const auto keys = arguments.at(4).As<PluginTexts>();
    const auto values = arguments.at(5).As<PluginTexts>();
    for (size_t index = 0; index < keys.size(); ++index) {
      remoteConfig[keys[index].value_or("")] = values.at(index).value_or("");
    }
    // Reported as a failure because nothing was fetched. It has to come after the loop, so that a
    // receiver that reads the config during this call already finds the defaults.
    Tell(arguments.at(2), {static_cast<int>(RemoteConfigFetchStatus::Failure)});
  };
  // Text that does not parse as a number reads as 0, for whole numbers as well.
  const auto asFloat = [](const std::string& text) { return ParseFloat(text).value_or(0); };
  const auto asInt = [](const std::string& text) { return ParseInt(text).value_or(0); };
  // The match is exact: "true" and "1" are true, while "True" or "yes" is false.
  const auto asBool = [](const std::string& text) { return text == "true" || text == "1"; };

  using Bridge = ZrFirebaseManager;
  // Adds to the class that AddAnalytics has begun, as the method names differ. The fetches read
  // remoteConfig on each call, so they see whatever INIT has stored by then.
  Add<Bridge>({{Bridge::METHOD_INIT, Doing(takeDefaults)},
               {Bridge::METHOD_FETCH_FLOAT, ReadRemoteConfig(asFloat)},
               {Bridge::METHOD_FETCH_INT, ReadRemoteConfig(asInt)},
               {Bridge::METHOD_FETCH_BOOL, ReadRemoteConfig(asBool)},
               {Bridge::METHOD_FETCH_STRING, ReadRemoteConfig(std::identity())}});
}

void DesktopPlugin::AddSocial() {
  // This login takes its receivers at 0 and 4, and both are answered, the refusal first, so that
  // neither is left waiting.
  const auto refuseLoginWithData = [](const PluginArguments& receivers) {
    Tell(receivers.at(0), {false});
    Tell(receivers.at(4), {""});
  };
  using Login = ZrFacebookManager;
  // Logging out answers false just as logging in does, which agrees with IS_LOGIN: there is no
  // session at any point.
  Add<Login>({{Login::METHOD_LOGIN, Answering(0, false)},
              {Login::METHOD_LOGIN_WITH_GET_DATA, Doing(refuseLoginWithData)},
              {Login::METHOD_LOGOUT, Answering(0, false)},
              {Login::METHOD_IS_LOGIN, Giving(false)},
              {Login::METHOD_GET_CURRENT_USER_TOKEN, Answering(0, "")}});

  using Social = ZrSocialGPGS;
  // The receiver's index differs by method, 2 for a score and 1 for an achievement, and must match
  // the order in which the bridge passes its arguments.
  Add<Social>({{Social::METHOD_INIT, Nothing},
               {Social::METHOD_SUBMIT_SCORE, Answering(2, false)},
               {Social::METHOD_UNLOCK_ACHIEVEMENT, Answering(1, false)},
               {Social::METHOD_LOAD_ACHIEVEMENTS, Answering(0, "")},
               {Social::METHOD_LOAD_SCORES, Answering(4, "")},
               {Social::METHOD_SHOW_ACHIEVEMENTS_UI, Nothing},
               {Social::METHOD_SHOW_LEADERBOARD_UI, Nothing},
               {Social::METHOD_SIGN_OUT, Nothing},
               {Social::METHOD_GET_SERVER_AUTH_CODE, Giving("")},
               {Social::METHOD_HAS_PERMISSION, Giving(false)},
               {Social::METHOD_REQUEST_PERMISSION, Answering(1, false)}});

  using User = ZrLocalUserGPGS;
  Add<User>({{User::METHOD_IS_AUTHENTICATED, Giving(false)},
             {User::METHOD_IS_UNDERAGE, Giving(false)},
             {User::METHOD_AUTHENTICATE, Answering(0, false)},
             {User::METHOD_GET_CURRENT_PLAYER_JSON, Giving("")}});

  using Saves = ZrSavedGamesGPGS;
  constexpr auto kCallbacks = Saves::METHOD_SET_CALLBACKS;
  // Loading and saving answer different receivers of one kept list: 1 for a load, and 0, with
  // false, for a save. Deleting answers nobody.
  Add<Saves>({{Saves::METHOD_INIT, Nothing},
              {kCallbacks, Keep(kCallbacks)},
              {Saves::METHOD_LOAD_GAME_PROGRESS, Replay(kCallbacks, kProgressLoaded, {""})},
              {Saves::METHOD_SAVE_GAME_PROGRESS, Replay(kCallbacks, kProgressSaved, {false})},
              {Saves::METHOD_DELETE_GAME_PROGRESS, Nothing}});
}

void DesktopPlugin::AddDeviceServices() {
  using Reminders = ZrNotificationManager;
  Add<Reminders>({{Reminders::METHOD_INIT, Nothing},
                  {Reminders::METHOD_SCHEDULE_LOCAL_NOTIFICATION, Recording("Notification")},
                  {Reminders::METHOD_CANCEL_ALL_WITH_KEY, Recording("Notifications cancelled")}});
  // Accepted without effect or log line.
  Add<ZrVibrationManager>({{ZrVibrationManager::METHOD_PLAY_VIBRATION, Nothing}});
}

// Tells the game whether the video was presented and, once it ends, whether it was rewarded. If a
// video is already open, the game hears only presented with false, and no dismissal follows.
void DesktopPlugin::ShowVideo() {
  constexpr auto kVideo = ZrIronSourceManager::METHOD_SET_VIDEO_CALLBACKS;
  // Replay builds a method that is called on the spot with an empty list, since it ignores its
  // arguments. The callback uses `this`, so the plugin must outlive the panel.
  const bool isShown = VideoPanel::Show(
      [this, kVideo](bool isRewarded) { Replay(kVideo, kVideoDismissed, {isRewarded})({}); });
  // Show only creates the panel, so presented is told here before the dismissal, which waits for
  // the countdown or the close button.
  Replay(kVideo, kPresented, {isShown})({});
}

}  // namespace holdout
