#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/table.h"
#include "progression/save/missions_data.h"

namespace holdout {

/// Which missions there are, with their targets, texts and rewards.
class MissionSettings {
 public:
  using MissionType = holdout::MissionType;
  using MissionValue = holdout::MissionValue;

  enum class RewardType { Currency = 0, Chest = 1 };

  struct MissionDescription {
    static void Describe(Fields<MissionDescription>& fields);

    // A level beyond the list reads as the last.
    int ThresholdAt(int level) const;
    int ConditionAt(int level) const;

    MissionType missionType{};
    std::string header;
    std::string description;  ///< {0} is the counter, {1} the threshold, {2} the condition.
    std::vector<int> valuesToComplete;
    std::vector<int> conditionalValues;  ///< For each level, the least that a report must carry.
    bool isShownInMainMenu = false;
    int dailyPoints = 0;
    RewardType rewardType = RewardType::Currency;

    bool isDaily = false;
  };

  struct CurrecyRewardValue {
    static void Describe(Fields<CurrecyRewardValue>& fields);

    int gemsAmount = 0;
    int goldAmount = 0;
  };

  static void Describe(Fields<MissionSettings>& fields);
  void OnLoaded();

  static std::string_view AnalyticsName(MissionType type);

  /// The daily quests, then the achievements, then the main quest.
  const std::vector<MissionDescription>& MissionDescriptions() const { return unitedMissionsArray; }
  const MissionDescription& MainQuest() const { return mainQuestDescription; }
  /// May be null.
  const MissionDescription* GetMissionDescription(MissionType type) const;
  const CurrecyRewardValue& GetCurrencyRewardValue(MissionType type) const;

  /// The records in the save file.
  std::vector<MissionValue>& MissionValues() const;
  /// The main quest, then the others by how near they are to completion.
  std::vector<MissionValue> SortedMissionValues() const;
  /// Gives the save file one record for each mission, keeping the progress that it has.
  void UpdateMissionsInSaves() const;

 private:
  float SortKey(const MissionValue& value) const;

  MissionDescription mainQuestDescription;
  std::vector<MissionDescription> dailyQuestDescriptions;
  std::vector<MissionDescription> achievementDescriptions;
  Table<MissionType, CurrecyRewardValue> currecyRewardValues;

  std::vector<MissionDescription> unitedMissionsArray;
};

}  // namespace holdout
