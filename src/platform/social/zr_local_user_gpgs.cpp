/*
 * Signs the player in through the plugin and keeps the id and name that the games service gives.
 * Whether the player is signed in or underage is not stored but asked of the plugin on each call.
 * The sign-in answer arrives later through a receiver, and the profile is filled then.
 */
#include "platform/social/zr_local_user_gpgs.h"

#include "core/json/json_convert.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrLocalUserGPGS>;

}  // namespace

void ZrUserProfileGPGS::CopyFields(const ZrNativeUserProfile& profile) {
  id = profile.id;
  userName = profile.displayName;
}

ZrLocalUserGPGS& ZrLocalUserGPGS::Instance() { return AppState<ZrLocalUserGPGS>(); }

bool ZrLocalUserGPGS::Authenticated() const {
  return Plugin::CallStatic<bool>(METHOD_IS_AUTHENTICATED);
}

bool ZrLocalUserGPGS::Underage() const { return Plugin::CallStatic<bool>(METHOD_IS_UNDERAGE); }

void ZrLocalUserGPGS::Authenticate(SocialCallback callback) {
  // The receiver holds a bare `this`, so the user object must outlive the answer. The profile is
  // fetched before the callback runs, so that the callback can already read `id` and `userName`.
  const auto receiver = Receiver([this, callback](bool success) {
    if (success) FetchProfile();
    if (callback) callback(success);
  });
  Plugin::CallStatic(METHOD_AUTHENTICATE, {receiver});
}

void ZrLocalUserGPGS::Authenticate(std::function<void(bool, const std::string&)>) {
  throw NotImplementedError("Authenticate with a report");
}

void ZrLocalUserGPGS::LoadFriends(SocialCallback) { throw NotImplementedError("LoadFriends"); }

std::vector<ZrUserProfileGPGS> ZrLocalUserGPGS::Friends() const {
  throw NotImplementedError("Friends");
}

void ZrLocalUserGPGS::FetchProfile() {
  const auto json = Plugin::CallStatic<PluginText>(METHOD_GET_CURRENT_PLAYER_JSON);
  // If no profile can be read, the old id and name stay, and the sign-in still counts as a
  // success.
  if (const auto profile = JsonConvert::DeserializeObject<ZrNativeUserProfile>(json.value_or(""))) {
    CopyFields(*profile);
  }
}

}  // namespace holdout
