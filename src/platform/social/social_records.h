#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/system/calendar/date_time.h"

namespace holdout {

template <class T>
class Fields;

// The games service's enumerations, and the records that its plugin sends as JSON.

enum class ZrLeaderboardType { CurrentPlayer = 0, Centered = 1, Top = 2 };
enum class ZrLeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };
enum class ZrAchievementState { Unlocked = 0, Revealed = 1, Hidden = 2 };
enum class ZrAchievementType { Standart = 0, Incremental = 1 };
enum class ZrGooglePermission { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

/// Called on the plugin's thread; it may always be left empty.
using SocialCallback = std::function<void(bool success)>;

/// Something that a social platform may offer, and this one does not.
class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& operation)
      : std::logic_error(operation + " is not implemented") {}
};

struct ZrNativeAchievement {
  static void Describe(Fields<ZrNativeAchievement>& fields);

  DateTime LastReportedDate() const;
  std::string ToString() const;

  std::string id;
  std::string name;
  std::string description;
  int64_t xpValue = 0;
  ZrAchievementState state = ZrAchievementState::Unlocked;
  ZrAchievementType type = ZrAchievementType::Standart;
  int64_t lastUpdatedTimestamp = 0;  ///< Milliseconds since 1970.
  int currentSteps = 0;
  int totalSteps = 0;
  std::string revealedImageUri;
  std::string unlockedImageUri;
};

struct ZrNativeScore {
  static void Describe(Fields<ZrNativeScore>& fields);

  DateTime Date() const;
  std::string ToString() const;

  int64_t score = 0;
  int64_t timestampMillis = 0;
  std::string displayScore;
  std::string playerId;
  int64_t rank = 0;
};

struct ZrNativeUserProfile {
  static void Describe(Fields<ZrNativeUserProfile>& fields);

  std::string ToString() const;

  std::string id;
  std::string name;
  std::string displayName;
  std::string title;
  std::string iconImageUri;
  std::string hiResImageUri;
};

}  // namespace holdout
