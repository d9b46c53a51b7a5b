#pragma once

#include <string>

#include "progression/missions/mission_type.h"

namespace holdout {

/// What a row of a list of missions shows.
struct MissionItemInfo {
  MissionType missionType{};
  std::string header;
  std::string description;
  bool isAchieved = false;
  bool isDaily = false;
  int goldReward = 0;
  int gemsReward = 0;
  bool isShownInMainMenu = false;
};

}  // namespace holdout
