/*
 * Keeps a stored level and experience counter, and shows experience in the main menu.
 * AddExperience changes the counter, handles a level-up, tells listeners and then saves. The menu
 * view draws the current values when enabled and follows the event until disabled.
 */
#include "progression/player/experience_controller.h"

#include "core/storage/custom_player_prefs.h"
#include "engine/content/fields.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "progression/missions/missions_controller.h"
#include "progression/player/character_experience_settings.h"
#include "progression/progress_analytics.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

void ExperienceController::OnCreate() {
  BecomeInstance();
  // The field's initial value serves as the fallback when nothing has been stored yet.
  currentLevel = CustomPlayerPrefs::GetInt(CURRENT_LEVEL_KEY, currentLevel);
  currentExperience = CustomPlayerPrefs::GetInt(CURRENT_EXPERIENCE_KEY, currentExperience);
}

// This level comes from the level table and the player's saved experience, not from the
// currentLevel field that LevelUp raises.
int ExperienceController::CurrentLevel() const {
  return UpgradeManager::Instance().GetCharacterExperienceSettings().CurrentLevelInfo().Level;
}

void ExperienceController::AddExperience(int count) {
  currentExperience += count;
  if (currentExperience > MAX_EXPERIENCE_BY_LEVEL) LevelUp();
  // Raised after LevelUp, so listeners receive the experience that remains inside the new level.
  OnExperienceChanged(currentExperience, MAX_EXPERIENCE_BY_LEVEL);
  SaveData();
}

void ExperienceController::LevelUp() {
  // The surplus is carried over: if a level took 100, then 90 plus 15 would leave 5.
  currentExperience -= MAX_EXPERIENCE_BY_LEVEL;
  // Raised before the calls below, so the missions and the analytics event receive the new level.
  ++currentLevel;
  MissionsController& missions = MissionsController::Instance();
  missions.SetValue(MissionType::GetLevelUpAchievement, currentLevel);
  missions.AddValue(MissionType::GetLevelUpAchievement, 1, currentLevel);
  LogProgressEvent(AnalyticsKeys::GAME::LVL_UP, {{"value", currentLevel}});
}

void ExperienceController::SaveData() const {
  CustomPlayerPrefs::SetInt(CURRENT_LEVEL_KEY, currentLevel);
  CustomPlayerPrefs::SetInt(CURRENT_EXPERIENCE_KEY, currentExperience, true);
}

void ExperienceMainMenuUI::Describe(Fields<ExperienceMainMenuUI>& fields) {
  fields.Add("currentExperience", &ExperienceMainMenuUI::currentExperience).Required();
  fields.Add("maxExperience", &ExperienceMainMenuUI::maxExperience).Required();
  fields.Add("currentLevel", &ExperienceMainMenuUI::currentLevel).Required();
  fields.Add("sliderLevel", &ExperienceMainMenuUI::sliderLevel).Required();
}

void ExperienceMainMenuUI::OnEnable() {
  ExperienceController& controller = ExperienceController::Instance();
  controller.OnExperienceChanged.Subscribe(this, &ExperienceMainMenuUI::Show);
  // The event only reports changes, so without this call the view would show old values until the
  // next gain.
  Show(controller.CurrentExperience(), controller.MaxExperience());
}

void ExperienceMainMenuUI::OnDisable() {
  // The controller may be gone before the view is disabled, so it is not assumed to exist.
  if (ExperienceController* controller = ExperienceController::InstanceIfExist()) {
    controller->OnExperienceChanged.UnsubscribeAll(this);
  }
}

void ExperienceMainMenuUI::Show(int experience, int maximum) {
  currentLevel->SetText(std::to_string(ExperienceController::Instance().CurrentLevel()));
  maxExperience->SetText(std::to_string(maximum));
  currentExperience->SetText(std::to_string(experience));
  // The slider takes a share: 30 of 120 gives 0.25. The casts keep the division from dropping the
  // fraction.
  sliderLevel->SetValue(static_cast<float>(experience) / static_cast<float>(maximum));
}

}  // namespace holdout
