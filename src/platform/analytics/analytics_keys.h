/*
 * Keeps the event names together as compile-time character arrays, grouped by purpose, so that
 * callers of AnalyticsManager::LogEvent name a constant and do not repeat the text. The texts are
 * what the backends receive, so changing one starts a new event there, while renaming a constant
 * changes nothing outside the code.
 */
#pragma once

namespace holdout {

/// The names of analytics events.
struct AnalyticsKeys {
  struct GAME {
    static constexpr char ROYAL_START[] = "royal_start";
    static constexpr char ROYAL_FINISH[] = "royal_finish";
    static constexpr char LVL_UP[] = "lvl_up";
    static constexpr char SHOW_VIDEO[] = "show_video";
    static constexpr char DAILY_VIP_COMPLETE[] = "daily_vip_complete";
    static constexpr char GET_FREE_CHEST[] = "get_free_chest";
    static constexpr char FREE_CHEST_REWARD[] = "free_chest_reward";
    // The text sent is "session_started", which differs from the constant's name.
    static constexpr char SESSION_START[] = "session_started";
    static constexpr char DAILY_COMPLETE[] = "daily_complete";
    static constexpr char ACHIEVEMENT_COMPLETE[] = "achievement_complete";
    static constexpr char GET_DAILY_REWARD[] = "get_daily_reward";
    static constexpr char GET_ACHIEVEMENT_REWARD[] = "get_achievement_reward";
    static constexpr char UNLOCK_CHARACTER[] = "unlock_character";
    static constexpr char UPGRADE_CHARACTER[] = "upgrade_character";
    static constexpr char SKIP_REWARD[] = "skip_reward_on_result";
  };

  /// User acquisition.
  struct UA {
    // These three stand for the same moment, a video being answered, and LogVideoShow sends them
    // together.
    static constexpr char APPSFLYER_IRONSOURCE_VIDEO_SHOW_EVENT[] = "af_ironsource_show";
    static constexpr char IRONSOURCE_VIDEO_SHOW_EVENT[] = "ironsource_video_show";
    static constexpr char TENJIN_IRONSOURCE_VIDEO_SHOW_EVENT[] = "video_show";

    // Prefixes; a count follows.
    static constexpr char IRONSOURCE_VIDEO_SHOWS_COUNT_EVENT[] = "ironsource_show_";
    // A count has to be joined on as a std::string, since adding an int to a character array would
    // move the pointer.
    static constexpr char SESSION_COUNT_[] = "session_count_";
    static constexpr char MATCHES_COUNT_[] = "matches_count_";
  };
};

}  // namespace holdout
