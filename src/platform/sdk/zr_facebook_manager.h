#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "platform/bridge/text_parameters.h"

namespace holdout {

template <class T>
class Fields;

/// The bridge to social login and its app events.
class ZrFacebookManager {
 public:
  struct UserProfile {
    static void Describe(Fields<UserProfile>& fields);

    std::string id;
    std::string cover;
    std::string name;
    std::string first_name;
    std::string last_name;
    std::string age_range;
    std::string link;
    std::string gender;
    std::string locale;
    std::string picture;
    std::string timezone;
    std::string updated_time;
    std::string verified;
  };

  struct UserFriends {
    static void Describe(Fields<UserFriends>& fields);

    std::vector<UserProfile> data;
  };

  struct User {
    bool isLogin = false;
    std::string accessToken;
    std::string email;
    std::optional<UserProfile> profile;
    std::optional<UserFriends> friends;
  };

  static constexpr std::string_view kClassName = "ZrFacebookManager";
  static constexpr std::string_view METHOD_INIT = "ZrFacebookInit";
  static constexpr std::string_view METHOD_LOG_EVENT = "ZrFacebookLogEvent";
  static constexpr std::string_view METHOD_LOG_EVENT_WITH_EMPTY_VALUE =
      "ZrFacebookLogEventWithEmptyValue";
  static constexpr std::string_view METHOD_LOGIN = "ZrFacebookLogin";
  static constexpr std::string_view METHOD_LOGIN_WITH_GET_DATA = "ZrFacebookLoginWithGetData";
  static constexpr std::string_view METHOD_LOGOUT = "ZrFacebookLogout";
  static constexpr std::string_view METHOD_IS_LOGIN = "ZrFacebookIsLogin";
  static constexpr std::string_view METHOD_GET_CURRENT_USER_TOKEN = "ZrFacebookGetCurrentUserToken";

  /// Raised on the plugin's thread.
  static Event<const std::string&>& OnTokenGet();
  /// What the plugin has told us so far.
  static const User& CurrentUser();

  static void SetUserConsent(bool isConsentAvailable);
  static void Initialize();
  static void LogEvent(const std::string& eventName, double valueToSum,
                       const std::optional<TextParameters>& parameters);
  static void LogEventWithoutValue(const std::string& eventName,
                                   const std::optional<TextParameters>& parameters);

  static void Login();
  static void LoginWithGetData();
  /// Forgets the profile, e-mail and friends, but not the token.
  static void Logout();
  static bool IsLogin();
  /// Asks for a fresh token while logged in, and gives the one it has by then.
  static std::string GetCurrentUserToken();

  // This plugin cannot fetch them.
  static void GetUserProfile() {}
  static void GetUserEmail() {}
  static void GetUserFriends() {}

  // The plugin's answers.
  static void ActivatedFacebookLogin(bool login);
  static void CurrentUserToken(const PluginText& token);
  static void CurrentUserEmail(const PluginText& email);
  static void CurrentUserProfile(const PluginText& profile);
  static void CurrentUserFriends(const PluginText& friends);
};

}  // namespace holdout
