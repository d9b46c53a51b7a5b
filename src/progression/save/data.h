#pragma once

#include <string>
#include <vector>

#include "gui/input/input_controller_type.h"
#include "progression/save/game_event_data.h"
#include "progression/save/missions_data.h"
#include "progression/save/player_data.h"

namespace holdout {

/// Lifetime counters.
struct StatisticsData {
  static void Describe(Fields<StatisticsData>& fields);

  int IronSourceVideoShowsCount = 0;
  int SessionsCount = 0;
  int MatchesCount = 0;
  int CreatedChestsCount = 0;
  int OpenedChestsCount = 0;

  DateTime StartApplicationTime;  ///< UTC; not saved.

  double GetSecondsFromStart() const;
};

/// What the player has chosen in the settings.
class SettingsData {
 public:
  static void Describe(Fields<SettingsData>& fields);

  Event<InputControllerType> OnInputTypeChanged;

  InputControllerType InputType() const { return inputType; }
  void SetInputType(InputControllerType value);
  /// For analytics; empty for a scheme that the settings do not offer.
  std::string GetInputTypeName() const;

 private:
  InputControllerType inputType = InputControllerType::DoubleAutoSticks;
};

/// What the game has asked of the device.
class SystemData {
 public:
  static void Describe(Fields<SystemData>& fields);

  std::vector<std::string>& ScheduledNotifications() { return scheduledNotifications; }

 private:
  std::vector<std::string> scheduledNotifications;
};

/// Everything in the save file.
class Data {
 public:
  static void Describe(Fields<Data>& fields);
  /// Brings back in range what the game never writes, as a damaged or edited file may hold it.
  void RepairAfterLoading();

  PlayerData& GetPlayerData() { return playerData; }
  StatisticsData& GetStatisticsData() { return statisticsData; }
  SettingsData& GetSettingsData() { return settingsData; }
  MissionsData& GetMissionsData() { return missionsData; }
  GameEventData& GetGameEventData() { return gameEventData; }
  SystemData& GetSystemData() { return systemData; }

 private:
  PlayerData playerData;
  StatisticsData statisticsData;
  SettingsData settingsData;
  MissionsData missionsData;
  GameEventData gameEventData;
  SystemData systemData;
};

}  // namespace holdout
