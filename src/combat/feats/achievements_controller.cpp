/*
 * Watches one character's kills, weapon merges and wreckage, and announces a feat when its
 * condition is met. Game code reports events through AddOnKillInfo and the two public Check
 * methods, which drop those of other characters. Kills go into a short history that the multi-kill
 * feats are judged by. Each feat ends in Show, which fills the HUD notice, logs the text and
 * raises OnFeatShown. Initialize must name the character first, or nothing counts.
 */
#include "combat/feats/achievements_controller.h"

#include "characters/character.h"
#include "combat/damage/damage_component.h"
#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud/achievement_notification_hud_element.h"

namespace holdout {
namespace {

/// No feat looks further back.
constexpr std::size_t kKillsRemembered = 3;

}  // namespace

void AchievementsController::Describe(Fields<AchievementsController>& fields) {
  fields.Add("achievementSettings", &AchievementsController::achievementSettings).Required();
}

void AchievementsController::OnCreate() {
  SingletonScenelet::OnCreate();
  notificationHUDElement = GUIManager::Instance().GetHUDElement<AchievementNotificationHUDElement>(
      HUDElementType::Achievement);
  notificationHUDElement->Hide(false);
}

// Kill times are stamped with this clock, which advances only while the controller is updated.
void AchievementsController::OnUpdate() { gameTime += Time::Delta(); }

void AchievementsController::Initialize(Character& player) { character = player; }

bool AchievementsController::IsTracked(const Character* candidate) const {
  // The null test matters before Initialize, when a missing killer would otherwise equal the unset
  // character.
  return candidate != nullptr && candidate == character;
}

void AchievementsController::AddOnKillInfo(Character* killer, Character& victim, int explosionId,
                                           WeaponType weaponType) {
  if (!IsTracked(killer) || killer == &victim) return;
  // A kill without a weapon stays out of the history, so it counts neither as first blood nor
  // towards quick kills.
  if (weaponType == WeaponType::None) {
    Show(Feat::ChainKill);
  } else {
    RecordKill(explosionId);
  }
  if (killer->IsInLeaves()) Show(Feat::InLeavesKill);
}

void AchievementsController::RecordKill(int explosionId) {
  killerInfos.push_front({explosionId, gameTime});
  if (killerInfos.size() > kKillsRemembered) killerInfos.pop_back();
  ++currentKillsCountForDoubleKill;
  ++currentKillsCountForTrippleKill;

  // The history never shrinks back to one entry, so this holds for the first recorded kill only.
  // Returning here also keeps `killerInfos[1]` below valid.
  if (killerInfos.size() == 1) {
    Show(Feat::FirstBlood);
    return;
  }
  // Only the kill just before is compared, so three deaths in one blast show this feat twice, on
  // the second and the third.
  if (explosionId != DamageComponent::kNoBlast && explosionId == killerInfos[1].explosionId) {
    Show(Feat::DoubleKill);
  }
  CheckQuickKills();
}

void AchievementsController::CheckQuickKills() {
  // A counter never exceeds the number of kills so far, so the older entries exist.
  const auto secondsSince = [this](int kill) { return gameTime - killerInfos[kill].killTime; };
  // With both limits at 10, kills at 0, 4 and 9 seconds show two quick kills at 4 and three at 9.
  // Three is tested first, as it would otherwise be hidden by the pair.
  if (currentKillsCountForTrippleKill >= 3 &&
      secondsSince(2) < achievementSettings->ThreeKillTime()) {
    Show(Feat::QuickThreeKills);
    // Clearing both counters stops these kills from being used again: the next quick feat needs at
    // least two new ones.
    currentKillsCountForTrippleKill = 0;
    currentKillsCountForDoubleKill = 0;
  } else if (currentKillsCountForDoubleKill >= 2 &&
             secondsSince(1) < achievementSettings->TwoKillTime()) {
    Show(Feat::QuickTwoKills);
    currentKillsCountForDoubleKill = 0;
  }
}

void AchievementsController::CheckDoubleWeaponAchievment(Character* merger, WeaponType weaponType) {
  if (isDoubleWeaponAchieved || !IsTracked(merger)) return;
  if (std::ranges::count(achievementSettings->DoubleWeaponExeptions(), weaponType) > 0) return;
  // Set only after the exceptions are checked, so an exempt merge does not use up the one showing.
  isDoubleWeaponAchieved = true;
  Show(Feat::DoubleWeapon);
}

void AchievementsController::CheckDestroyerAchievement(Character* destroyer,
                                                       ExplosionAchievement::StuffType stuffType) {
  if (!IsTracked(destroyer)) return;
  const Feat feat = achievementSettings->GetAchievmentType(stuffType);
  // Testing for equality announces the feat once: with a target of 5, the fifth shows it and the
  // sixth does not. Stuff types that share a feat share its count.
  if (++explodedStuff[feat] == achievementSettings->GetValueByType(stuffType)) Show(feat);
}

void AchievementsController::Show(Feat feat) {
  const std::string text = achievementSettings->GetTextByType(feat);
  notificationHUDElement->SetValues(achievementSettings->GetSpriteByType(feat), text);
  notificationHUDElement->Show(false);
  CustomDebug::Log(text);
  OnFeatShown(feat);
}

}  // namespace holdout
