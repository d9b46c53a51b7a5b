/*
 * Copies the player's level, experience and nickname from the saved progress into labels and a
 * bar, once at the start and again whenever the player data reports a change.
 */
#include "gui/menu/player_level_bar.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "gui/labels/text_label_set.h"
#include "progression/player/character_experience_settings.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {
namespace {

PlayerData& Player() { return SaveManager::Instance().GetData().GetPlayerData(); }

}  // namespace

void PlayerLevelBar::Describe(Fields<PlayerLevelBar>& fields) {
  fields.Add("level", &PlayerLevelBar::level).Required();
  fields.Add("experience", &PlayerLevelBar::experience).Required();
  fields.Add("nickname", &PlayerLevelBar::nickname).Required();
  fields.Add("progressBar", &PlayerLevelBar::progressBar).Required();
  fields.Add("minProgress", &PlayerLevelBar::minProgress);
}

// The data is loaded before Player() is first asked for, as the subscriptions are made on what it
// returns.
void PlayerLevelBar::OnCreate() {
  SaveManager::Instance().LoadData();
  Player().ExperienceUpdated.Subscribe(this, &PlayerLevelBar::UpdatePlayerLevel);
  Player().NicknameUpdated.Subscribe(this, &PlayerLevelBar::UpdatePlayerNickname);
}

// The events tell only of later changes, so the first values are filled in here.
void PlayerLevelBar::OnStart() {
  UpdatePlayerLevel();
  UpdatePlayerNickname();
}

void PlayerLevelBar::UpdatePlayerLevel() {
  const CharacterLevelInfo info =
      UpgradeManager::Instance().GetCharacterExperienceSettings().CurrentLevelInfo();
  level->SetText(std::to_string(info.Level));
  // At the top level there is no next one to measure against, so this returns before the division
  // below.
  if (info.Level >= info.MaxLevel) {
    experience->SetText("MAX LEVEL");
    progressBar->SetFillAmount(1);
    return;
  }
  experience->SetText(fmt::format("{}/{}", info.Experience, info.ExperienceTotal));
  const float progress = static_cast<float>(info.Experience) / info.ExperienceTotal;
  // Squeezes progress into the range from minProgress to 1: with 0.1, 50 of 200 experience fills
  // 0.1 + 0.9 * 0.25 = 0.325.
  progressBar->SetFillAmount(std::lerp(minProgress, 1.0f, progress));
}

void PlayerLevelBar::UpdatePlayerNickname() { nickname->SetText(Player().Nickname()); }

}  // namespace holdout
