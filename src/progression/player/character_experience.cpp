#include "progression/player/character_experience.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "characters/character.h"
#include "combat/backpack/backpack_coin.h"
#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/result_screen.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"
#include "progression/missions/missions_controller.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

void CharacterExperience::Describe(Fields<CharacterExperience>& fields) {
  fields.Add("maxExpForFrags", &CharacterExperience::maxExpForFrags);
  fields.Add("expPerFrag", &CharacterExperience::expPerFrag);
  fields.Add("expByPlaceK", &CharacterExperience::expByPlaceK);
  fields.Add("expByPlaceB", &CharacterExperience::expByPlaceB);
}

void CharacterExperience::AddFragExperience() {
  experience = std::min(experience + expPerFrag, maxExpForFrags);
}

int CharacterExperience::AddPlaceExperience(bool isFirst) {
  if (isFirst) MissionsController::Instance().AddValue(MissionType::GetFirstPlaceAchievement, 1);
  // The last rival may have fallen too while the player was going down, which is no victory.
  const int place = isFirst ? 1 : std::max(GameManager::Instance().Room()->CharactersCount(), 2);
  const BackpackCoin* purse = character->Info().GetBackpackCoin();
  const int coins = purse != nullptr ? purse->CoinsAmount() : 0;
  experience += expByPlaceB + place * expByPlaceK;

  PlayerData& player = SaveManager::Instance().GetData().GetPlayerData();
  // The total is capped anyway, and a damaged one may sit near the end of the integers.
  const std::int64_t total = std::int64_t{player.Experience()} + experience;
  player.SetExperience(
      static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
  UpgradeManager::Instance().UpdateGoldAmount(coins);

  auto& result = GUIManager::Instance().GetScreen<ResultScreen>(ScreenType::Result);
  result.SetPlace(place);
  result.SetExperience(experience);
  result.SetCoins(coins);
  result.Hide(false);
  return experience;
}

}  // namespace holdout
