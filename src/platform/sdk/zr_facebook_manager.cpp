/*
 * Connects the game to the Facebook plugin and keeps what the plugin reports in one stored User.
 * Requests go out through static Java calls, some carrying receivers; the plugin's answers come
 * back through those and are written to the User. CurrentUser shows that same object, so its
 * contents can change as answers arrive. Initialize does nothing while the consent guard refuses,
 * and the login flag decides whether a token is requested.
 */
#include "platform/sdk/zr_facebook_manager.h"

#include "core/json/json_convert.h"
#include "platform/bridge/consent_guard.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/sdk/sdk_settings.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrFacebookManager>;

// The unnamed namespace makes this a type apart from the State of the other managers, so AppState
// keeps them separate.
struct State {
  ConsentGuard consent;
  ZrFacebookManager::User user;
  Event<const std::string&> onTokenGet;
};

// The writable way to the stored user; CurrentUser hands out the same object as const.
ZrFacebookManager::User& StoredUser() { return AppState<State>().user; }

template <class Record>
void ReadInto(std::optional<Record>& stored, const PluginText& json) {
  // Null or empty text leaves the earlier record in place, so a missing answer does not wipe a
  // known profile or friends list.
  if (json && !json->empty()) stored = JsonConvert::DeserializeObject<Record>(*json);
}

}  // namespace

void ZrFacebookManager::UserProfile::Describe(Fields<UserProfile>& fields) {
  fields.Add("id", &UserProfile::id);
  fields.Add("cover", &UserProfile::cover);
  fields.Add("name", &UserProfile::name);
  fields.Add("first_name", &UserProfile::first_name);
  fields.Add("last_name", &UserProfile::last_name);
  fields.Add("age_range", &UserProfile::age_range);
  fields.Add("link", &UserProfile::link);
  fields.Add("gender", &UserProfile::gender);
  fields.Add("locale", &UserProfile::locale);
  fields.Add("picture", &UserProfile::picture);
  fields.Add("timezone", &UserProfile::timezone);
  fields.Add("updated_time", &UserProfile::updated_time);
  fields.Add("verified", &UserProfile::verified);
}

void ZrFacebookManager::UserFriends::Describe(Fields<UserFriends>& fields) {
  fields.Add("data", &UserFriends::data);
}

Event<const std::string&>& ZrFacebookManager::OnTokenGet() { return AppState<State>().onTokenGet; }

const ZrFacebookManager::User& ZrFacebookManager::CurrentUser() { return StoredUser(); }

void ZrFacebookManager::SetUserConsent(bool) { AppState<State>().consent.Specify(); }

void ZrFacebookManager::Initialize() {
  if (!AppState<State>().consent.MayInitialize()) return;
  const auto& settings = ZrFacebookSettings::Instance();
  Plugin::CallStatic(METHOD_INIT, {settings.appID, settings.displayName, settings.clientToken});
}

void ZrFacebookManager::LogEvent(const std::string& eventName, double valueToSum,
                                 const std::optional<TextParameters>& parameters) {
  Plugin::CallStatic(METHOD_LOG_EVENT, WithParameters({eventName, valueToSum}, parameters));
}

void ZrFacebookManager::LogEventWithoutValue(const std::string& eventName,
                                             const std::optional<TextParameters>& parameters) {
  // Uses a plugin method of its own, so that an event without a value is not reported as one with
  // the value 0.
  Plugin::CallStatic(METHOD_LOG_EVENT_WITH_EMPTY_VALUE, WithParameters({eventName}, parameters));
}

void ZrFacebookManager::Login() {
  Plugin::CallStatic(METHOD_LOGIN, {Receiver(ActivatedFacebookLogin)});
}

void ZrFacebookManager::LoginWithGetData() {
  // The plugin takes its arguments by position. The three nulls keep the token receiver in fifth
  // place, so do not drop them.
  Plugin::CallStatic(METHOD_LOGIN_WITH_GET_DATA, {Receiver(ActivatedFacebookLogin), nullptr,
                                                  nullptr, nullptr, Receiver(CurrentUserToken)});
}

void ZrFacebookManager::Logout() {
  // isLogin is not touched here; it changes when the plugin calls the receiver. Until then the
  // user may still count as logged in while the profile is already gone.
  Plugin::CallStatic(METHOD_LOGOUT, {Receiver(ActivatedFacebookLogin)});
  User& user = StoredUser();
  user.profile.reset();
  user.email.clear();
  user.friends.reset();
}

bool ZrFacebookManager::IsLogin() {
  // Passes the plugin's direct answer through the same method as its login callbacks, so the
  // stored flag that GetCurrentUserToken relies on is refreshed too.
  ActivatedFacebookLogin(Plugin::CallStatic<bool>(METHOD_IS_LOGIN));
  return StoredUser().isLogin;
}

std::string ZrFacebookManager::GetCurrentUserToken() {
  // Tests the stored flag without asking the plugin; call IsLogin first if it may be stale. A
  // token that comes after the return is not in the result and reaches the caller only through
  // OnTokenGet. When logged out, the last stored token is returned, or empty text if there was
  // none.
  if (StoredUser().isLogin) {
    Plugin::CallStatic(METHOD_GET_CURRENT_USER_TOKEN, {Receiver(CurrentUserToken)});
  }
  return StoredUser().accessToken;
}

void ZrFacebookManager::ActivatedFacebookLogin(bool login) { StoredUser().isLogin = login; }

void ZrFacebookManager::CurrentUserToken(const PluginText& token) {
  // Stored before the event is raised, so a listener that reads CurrentUser sees the new token.
  // Null becomes empty text and still raises the event. Listeners get a reference to the stored
  // string and must copy it to keep this value.
  StoredUser().accessToken = token.value_or("");
  OnTokenGet()(StoredUser().accessToken);
}

void ZrFacebookManager::CurrentUserEmail(const PluginText& email) {
  // Unlike the profile and friends, a null here clears the earlier value.
  StoredUser().email = email.value_or("");
}

void ZrFacebookManager::CurrentUserProfile(const PluginText& profile) {
  ReadInto(StoredUser().profile, profile);
}

void ZrFacebookManager::CurrentUserFriends(const PluginText& friends) {
  ReadInto(StoredUser().friends, friends);
}

}  // namespace holdout
