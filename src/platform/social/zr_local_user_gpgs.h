#pragma once

#include <string_view>
#include <vector>

#include "platform/social/social_records.h"

namespace holdout {

/// A player of the games service, who sends neither picture nor friendships.
struct ZrUserProfileGPGS {
  enum class UserState { Online = 0 };

  ZrUserProfileGPGS() = default;
  explicit ZrUserProfileGPGS(const ZrNativeUserProfile& profile) { CopyFields(profile); }

  void CopyFields(const ZrNativeUserProfile& profile);
  bool IsFriend() const { return false; }
  UserState State() const { return UserState::Online; }

  std::string id;
  std::string userName;
};

/// The player at this device.
class ZrLocalUserGPGS final : public ZrUserProfileGPGS {
 public:
  static constexpr std::string_view kPackageName = "ZrSocialGPGS";
  static constexpr std::string_view kClassName = "ZrLocalUserGPGS";
  static constexpr std::string_view METHOD_IS_AUTHENTICATED = "ZrLocalUserGPGSIsAuthenticated";
  static constexpr std::string_view METHOD_IS_UNDERAGE = "ZrLocalUserGPGSIsUnderage";
  static constexpr std::string_view METHOD_AUTHENTICATE = "ZrLocalUserGPGSAuthenticate";
  static constexpr std::string_view METHOD_GET_CURRENT_PLAYER_JSON =
      "ZrLocalUserGPGSGetCurrentPlayerJSON";

  static ZrLocalUserGPGS& Instance();

  bool Authenticated() const;
  bool Underage() const;
  /// Signs in, and on success learns the player's id and name.
  void Authenticate(SocialCallback callback);

  // These throw `NotImplementedError`.
  void Authenticate(std::function<void(bool, const std::string&)> callback);
  void LoadFriends(SocialCallback callback);
  std::vector<ZrUserProfileGPGS> Friends() const;

 private:
  void FetchProfile();
};

}  // namespace holdout
