/*
 * Carries the game's calls for achievements, leaderboards, permissions and sign-out to the Java
 * plugin, and turns its JSON answers into the game's types. `Activate` hands over the client id
 * and marks the one shared instance as active. Requests with an answer pass a receiver along and
 * return at once; the receiver later parses the text and runs the caller's callback. Enumerations
 * cross as plain integers.
 */
#include "platform/social/zr_social_gpgs.h"

#include "core/debug/custom_debug.h"
#include "core/json/json_convert.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrSocialGPGS>;

// Unreadable text gives no list, while a readable but empty array gives an empty one, so the
// caller can tell failure from a player without achievements.
std::optional<std::vector<ZrAchievementGPGS>> ReadAchievements(const PluginText& json) {
  const auto natives =
      JsonConvert::DeserializeObject<std::vector<ZrNativeAchievement>>(json.value_or(""));
  if (!natives) return std::nullopt;
  return std::vector<ZrAchievementGPGS>(natives->begin(), natives->end());
}

// The player's own score comes as a single JSON object and the other types as an array, so the
// type asked for decides how the text is read. Both end as a list. Text that can't be read gives
// an empty list here, not a missing one.
std::vector<ZrNativeScore> ReadNativeScores(const std::string& json, ZrLeaderboardType type) {
  using List = std::vector<ZrNativeScore>;
  if (type != ZrLeaderboardType::CurrentPlayer) {
    return JsonConvert::DeserializeObject<List>(json).value_or(List());
  }
  const auto own = JsonConvert::DeserializeObject<ZrNativeScore>(json);
  return own ? List{*own} : List();
}

}  // namespace

// Adjacent literals join into one string, in which the tab is all that parts one dependency from
// the next. An added entry needs one as well.
ZrGPGSSettings::ZrGPGSSettings()
    : AndroidSdkSettings(
          "compile \"com.google.android.gms:play-services-auth:$GOOGLE_PLAY_SERVICES\"\t"
          "compile \"com.google.android.gms:play-services-games:$GOOGLE_PLAY_SERVICES\"\t"
          "compile \"com.android.support:support-fragment:$SUPPORT_V7\"") {}

void ZrGPGSSettings::Describe(Fields<ZrGPGSSettings>& fields) {
  // Adds the fields of the base settings, which would otherwise be missing from the description.
  AndroidSdkSettings::Describe(fields);
  fields.Add("appId", &ZrGPGSSettings::appId);
  fields.Add("webClientId", &ZrGPGSSettings::webClientId);
}

ZrSocialGPGS& ZrSocialGPGS::Instance() { return AppState<ZrSocialGPGS>(); }

ZrSocialGPGS& ZrSocialGPGS::Activate() {
  CustomDebug::Log("Activate social for Android");
  ZrSocialGPGS& social = Instance();
  const std::string& id = ZrGPGSSettings::Instance().webClientId;
  // An empty setting becomes null, because `IsRequestAuthCode` tests only whether a value is
  // there.
  social.webClientId = id.empty() ? PluginText() : id;
  Plugin::CallStatic(METHOD_INIT, {social.webClientId});
  social.isActive = true;
  return social;
}

ZrSocialGPGS* ZrSocialGPGS::Active() { return Instance().isActive ? &Instance() : nullptr; }

ZrLeaderboardTimeSpan ZrSocialGPGS::GetNativeTimeSpan(TimeScope timeScope) {
  if (timeScope == TimeScope::Today) return ZrLeaderboardTimeSpan::Daily;
  if (timeScope == TimeScope::Week) return ZrLeaderboardTimeSpan::Weekly;
  return ZrLeaderboardTimeSpan::AllTime;
}

void ZrSocialGPGS::SignOut() { Plugin::CallStatic(METHOD_SIGN_OUT); }

PluginText ZrSocialGPGS::GetServerAuthCode() const {
  // Without a client id the plugin is not asked, and the result is an empty text, not null.
  if (!IsRequestAuthCode()) return "";
  return Plugin::CallStatic<PluginText>(METHOD_GET_SERVER_AUTH_CODE);
}

bool ZrSocialGPGS::HasPermission(ZrGooglePermission permission) const {
  return Plugin::CallStatic<bool>(METHOD_HAS_PERMISSION, {static_cast<int>(permission)});
}

void ZrSocialGPGS::RequestPermission(ZrGooglePermission permission, SocialCallback callback) {
  Plugin::CallStatic(METHOD_REQUEST_PERMISSION, {static_cast<int>(permission), Receiver(callback)});
}

void ZrSocialGPGS::ReportProgress(const std::string& achievementId, double progress,
                                  SocialCallback callback) {
  // An exact comparison: 99.9 is not rounded up. In that case the callback runs inside this call,
  // on the caller's thread, before it returns.
  if (progress == 100) {
    Plugin::CallStatic(METHOD_UNLOCK_ACHIEVEMENT, {achievementId, Receiver(callback)});
  } else if (callback) {
    callback(false);
  }
}

void ZrSocialGPGS::LoadAchievements(ListCallback<ZrAchievementGPGS> callback) {
  if (!callback) return;
  const auto receiver =
      Receiver([callback](const PluginText& json) { callback(ReadAchievements(json)); });
  Plugin::CallStatic(METHOD_LOAD_ACHIEVEMENTS, {receiver});
}

void ZrSocialGPGS::ShowAchievementsUI() { Plugin::CallStatic(METHOD_SHOW_ACHIEVEMENTS_UI); }

std::shared_ptr<ZrLeaderboardGPGS> ZrSocialGPGS::CreateLeaderboard() const {
  // The configured row count is not passed on; a board uses its own `maxRange`.
  return std::make_shared<ZrLeaderboardGPGS>(leaderboardConfig.leaderboardType,
                                             leaderboardConfig.timeScope);
}

void ZrSocialGPGS::ReportScore(int64_t score, const std::string& leaderboardId,
                               SocialCallback callback) {
  Plugin::CallStatic(METHOD_SUBMIT_SCORE, {score, leaderboardId, Receiver(callback)});
}

void ZrSocialGPGS::LoadScores(const std::string& leaderboardID, ZrLeaderboardType leaderboardType,
                              TimeScope timeScope, int rowCount,
                              ListCallback<ZrScoreGPGS> callback) {
  if (!callback) return;
  // The id and type are copied into the receiver, since the answer comes after this call has
  // returned and does not repeat the board's id for each score.
  const auto receiver =
      Receiver([leaderboardID, leaderboardType, callback](const PluginText& json) {
        // No text means no answer, and the callback gets no list. Text without readable scores
        // gives an empty list instead.
        if (!json || json->empty()) return callback(std::nullopt);
        std::vector<ZrScoreGPGS> scores;
        for (const ZrNativeScore& native : ReadNativeScores(*json, leaderboardType)) {
          scores.emplace_back(native, leaderboardID);
        }
        callback(scores);
      });
  // For the top scores of a week with 25 rows, the numbers sent are 2, 1 and 25.
  Plugin::CallStatic(METHOD_LOAD_SCORES,
                     {leaderboardID, static_cast<int>(leaderboardType),
                      static_cast<int>(GetNativeTimeSpan(timeScope)), rowCount, receiver});
}

void ZrSocialGPGS::LoadScores(const std::string& leaderboardID,
                              ListCallback<ZrScoreGPGS> callback) {
  // Binds by position, so the names must follow the order of the fields in
  // `LeaderboardConfiguration`.
  const auto [type, scope, rowCount] = leaderboardConfig;
  LoadScores(leaderboardID, type, scope, rowCount, std::move(callback));
}

void ZrSocialGPGS::ShowLeaderboardUI() { Plugin::CallStatic(METHOD_SHOW_LEADERBOARD_UI); }

}  // namespace holdout
