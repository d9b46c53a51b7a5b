#include "combat/feats/explosion_achievement.h"

#include "characters/character.h"
#include "combat/damage/damage_component.h"
#include "combat/feats/achievements_controller.h"
#include "engine/content/fields.h"

namespace holdout {

void ExplosionAchievement::Describe(Fields<ExplosionAchievement>& fields) {
  fields.Add("elementType", &ExplosionAchievement::elementType);
}

void ExplosionAchievement::Explode(BaseBehaviour* sender, float) {
  // A bullet that passes through names itself; one that bursts, like a fist, names its character.
  // Without the character, what fists and bursting bullets break would earn no destroyer feat.
  const auto* bullet = dynamic_cast<DamageComponent*>(sender);
  Achieve(bullet != nullptr ? bullet->HittingCharacter() : dynamic_cast<Character*>(sender));
}

void ExplosionAchievement::Achieve(Character* character) {
  if (AchievementsController* feats = AchievementsController::InstanceIfExist()) {
    feats->CheckDestroyerAchievement(character, elementType);
  }
}

}  // namespace holdout
