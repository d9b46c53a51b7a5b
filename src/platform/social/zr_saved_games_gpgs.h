#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/system/calendar/date_time.h"

namespace holdout {

/// A key-value store that is kept with the player's account at the games service. It takes values
/// at any time, but loads and saves only while `IsAuthenticated`.
class ZrSavedGamesGPGS {
 public:
  static constexpr std::string_view kPackageName = "ZrSocialGPGS";
  static constexpr std::string_view kClassName = "ZrSavedGamesGPGS";
  static constexpr std::string_view METHOD_INIT = "ZrSavedGamesGPGSInit";
  static constexpr std::string_view METHOD_SET_CALLBACKS = "ZrSavedGamesGPGSSetCallbacks";
  static constexpr std::string_view METHOD_LOAD_GAME_PROGRESS = "ZrSavedGamesGPGSLoadGameProgress";
  static constexpr std::string_view METHOD_SAVE_GAME_PROGRESS = "ZrSavedGamesGPGSSaveGameProgress";
  static constexpr std::string_view METHOD_DELETE_GAME_PROGRESS =
      "ZrSavedGamesGPGSDeleteGameProgress";

  // Raised on the plugin's thread, with whether it worked.
  static Event<bool>& OnProgressLoad();
  static Event<bool>& OnProgressSaved();

  /// Signs the player in if need be, and loads.
  static void Initialize();
  static bool IsAuthenticated();
  static bool IsLoaded();
  static void LoadGameProgress();
  static void Save();
  /// Deletes the account's copy, and leaves this one.
  static void DeleteGameProgress();

  static void SetBool(const std::string& key, bool value, bool saveServerImmediately = false);
  static void SetInt(const std::string& key, int value, bool saveServerImmediately = false);
  static void SetFloat(const std::string& key, float value, bool saveServerImmediately = false);
  static void SetDouble(const std::string& key, double value, bool saveServerImmediately = false);
  /// Kept to the second.
  static void SetDateTime(const std::string& key, DateTime value,
                          bool saveServerImmediately = false);
  static void SetString(const std::string& key, const std::string& value,
                        bool saveServerImmediately = false);

  // Numbers and flags convert into each other; any other mismatch gives the default.
  static bool GetBool(std::string_view key, bool defaultValue);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static double GetDouble(std::string_view key, double defaultValue);
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue());
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace holdout
