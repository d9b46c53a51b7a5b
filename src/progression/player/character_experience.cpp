/*
 * Adds up a fighter's experience from frags during a match, then turns the final place into more
 * experience and banks the total. AddPlaceExperience ends the sequence: it writes to the saved
 * player data, passes the coins to UpgradeManager and fills in the result screen.
 */
#include "progression/player/character_experience.h"

#include <algorithm>

#include "characters/character.h"
#include "combat/backpack/backpack_coin.h"
#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/result_screen.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"
#include "progression/bounded_sum.h"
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
  // With 10 for each frag and a maximum of 45, a total of 40 rises to 45 and stays there.
  experience = std::min(experience + expPerFrag, maxExpForFrags);
}

int CharacterExperience::AddPlaceExperience(bool isFirst) {
  if (isFirst) MissionsController::Instance().AddValue(MissionType::GetFirstPlaceAchievement, 1);
  // The last rival may have fallen too while the player was going down, which is no victory.
  const int place = isFirst ? 1 : std::max(GameManager::Instance().Room()->CharactersCount(), 2);
  // A character without a purse banks 0 coins.
  const BackpackCoin* purse = character->Info().GetBackpackCoin();
  const int coins = purse != nullptr ? purse->CoinsAmount() : 0;
  // The frag maximum does not limit this part. With a base of 100 and -5 for each place, third
  // place adds 85.
  experience += expByPlaceB + place * expByPlaceK;

  PlayerData& player = SaveManager::Instance().GetData().GetPlayerData();
  player.SetExperience(BoundedSum(player.Experience(), experience));
  UpgradeManager::Instance().UpdateGoldAmount(coins);

  auto& result = GUIManager::Instance().GetScreen<ResultScreen>(ScreenType::Result);
  result.SetPlace(place);
  result.SetExperience(experience);
  result.SetCoins(coins);
  result.Hide(false);
  return experience;
}

}  // namespace holdout
