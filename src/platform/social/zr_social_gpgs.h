/*
 * Declares the games service's settings and the one object through which the game reaches its
 * plugin. `Activate` comes first, as it sends the client id and makes `Active` return the
 * instance. Achievements and scores then go through this class, while sign-in belongs to
 * `LocalUser` and a board's rows are kept by the board itself. The leaderboard configuration is
 * shared state that later calls read as their defaults.
 */
#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "engine/system/device_plugin.h"
#include "platform/packaging/android_build_settings.h"
#include "platform/social/zr_achievement_gpgs.h"
#include "platform/social/zr_leaderboard_gpgs.h"
#include "platform/social/zr_local_user_gpgs.h"

namespace holdout {

struct ZrGPGSSettings : AndroidSdkSettings, ScriptableSingleton<ZrGPGSSettings> {
  static void Describe(Fields<ZrGPGSSettings>& fields);
  ZrGPGSSettings();

  std::string appId;
  std::string webClientId;
};

/// The bridge to the games service: achievements, leaderboards and permissions. Callbacks run on
/// the plugin's thread.
class ZrSocialGPGS {
 public:
  /// For new leaderboards, and for loading scores by id alone.
  struct LeaderboardConfiguration {
    // The order of these fields matters to `LoadScores` by id, which unpacks them by position.
    ZrLeaderboardType leaderboardType = ZrLeaderboardType::CurrentPlayer;
    TimeScope timeScope = TimeScope::AllTime;
    int rowCount = 25;
  };

  /// Gets no list at all when the service gave no answer.
  template <class T>
  using ListCallback = std::function<void(const std::optional<std::vector<T>>&)>;

  static constexpr std::string_view kClassName = "ZrSocialGPGS";
  // These texts are passed to the plugin as method names, so a changed one no longer reaches its
  // Java method.
  static constexpr std::string_view METHOD_INIT = "ZrSocialGPGSInit";
  static constexpr std::string_view METHOD_SUBMIT_SCORE = "ZrSocialGPGSSubmitScore";
  static constexpr std::string_view METHOD_UNLOCK_ACHIEVEMENT = "ZrSocialGPGSUnlockAchievement";
  static constexpr std::string_view METHOD_LOAD_ACHIEVEMENTS = "ZrSocialGPGSLoadAchievements";
  static constexpr std::string_view METHOD_SHOW_ACHIEVEMENTS_UI = "ZrSocialGPGSShowAchievementsUI";
  static constexpr std::string_view METHOD_LOAD_SCORES = "ZrSocialGPGSLoadScores";
  static constexpr std::string_view METHOD_SHOW_LEADERBOARD_UI = "ZrSocialGPGSShowLeaderboardUI";
  static constexpr std::string_view METHOD_SIGN_OUT = "ZrSocialGPGSSignOut";
  static constexpr std::string_view METHOD_GET_SERVER_AUTH_CODE = "ZrSocialGPGSGetServerAuthCode";
  static constexpr std::string_view METHOD_HAS_PERMISSION = "ZrSocialGPGSHasPermission";
  static constexpr std::string_view METHOD_REQUEST_PERMISSION = "ZrSocialGPGSRequestPermission";

  static ZrSocialGPGS& Instance();
  /// Starts the service and makes it the game's social platform.
  static ZrSocialGPGS& Activate();
  /// Null before `Activate`.
  static ZrSocialGPGS* Active();
  // Any scope other than today or this week counts as all time.
  static ZrLeaderboardTimeSpan GetNativeTimeSpan(TimeScope timeScope);

  ZrLocalUserGPGS& LocalUser() const { return ZrLocalUserGPGS::Instance(); }
  void SignOut();
  // False until `Activate` has run with a client id in the settings, and `GetServerAuthCode`
  // depends on it.
  bool IsRequestAuthCode() const { return webClientId.has_value(); }
  PluginText GetServerAuthCode() const;
  // Asks the plugin on each call and keeps no copy, so a permission granted or withdrawn meanwhile
  // shows up at once.
  bool HasPermission(ZrGooglePermission permission) const;
  void RequestPermission(ZrGooglePermission permission, SocialCallback callback);

  // The caller has to fill in `id` and set `percentCompleted` to 100 before `ReportProgress` on it
  // can unlock anything.
  ZrAchievementGPGS CreateAchievement() const { return {}; }
  /// Only 100 can be reported; any other progress fails at once.
  void ReportProgress(const std::string& achievementId, double progress, SocialCallback callback);
  void LoadAchievements(ListCallback<ZrAchievementGPGS> callback);
  // There is no separate request for descriptions, as each loaded achievement already carries its
  // title and text.
  void LoadAchievementDescriptions(ListCallback<ZrAchievementGPGS> callback) {
    LoadAchievements(std::move(callback));
  }
  void ShowAchievementsUI();

  const LeaderboardConfiguration& LeaderboardConfig() const { return leaderboardConfig; }
  // Affects only later calls; a board that was already created keeps its own type and scope.
  void SetLeaderboardConfig(LeaderboardConfiguration value) { leaderboardConfig = value; }
  std::shared_ptr<ZrLeaderboardGPGS> CreateLeaderboard() const;
  void ReportScore(int64_t score, const std::string& leaderboardId, SocialCallback callback);
  void LoadScores(const std::string& leaderboardID, ZrLeaderboardType leaderboardType,
                  TimeScope timeScope, int rowCount, ListCallback<ZrScoreGPGS> callback);
  void LoadScores(const std::string& leaderboardID, ListCallback<ZrScoreGPGS> callback);
  // The rows land in `board`, and the callback learns only whether it worked. The board must be
  // owned by a std::shared_ptr, as from `CreateLeaderboard`, because the load shares ownership of
  // it.
  void LoadScores(ZrLeaderboardGPGS& board, SocialCallback callback) {
    board.LoadScores(std::move(callback));
  }
  bool GetLoading(const ZrLeaderboardGPGS& board) const { return board.Loading(); }
  void ShowLeaderboardUI();

  // The service does none of these; signing in is `LocalUser().Authenticate`.
  void IncrementAchievement(const std::string&, int /*steps*/, SocialCallback) {}
  // Here and below the callback is dropped without being run, so no caller should wait for it. The
  // matching calls on `ZrLocalUserGPGS` throw instead.
  void LoadUsers(std::span<const std::string>, ListCallback<ZrUserProfileGPGS>) {}
  void Authenticate(ZrLocalUserGPGS&, SocialCallback) {}
  void Authenticate(ZrLocalUserGPGS&, std::function<void(bool, const std::string&)>) {}
  void LoadFriends(ZrLocalUserGPGS&, SocialCallback) {}

 private:
  bool isActive = false;
  // Null when no client id is configured, and set only by `Activate`.
  PluginText webClientId;
  LeaderboardConfiguration leaderboardConfig;
};

}  // namespace holdout
