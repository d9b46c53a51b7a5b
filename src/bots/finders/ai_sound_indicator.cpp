/*
 * Filters characters down to those that a bot could hear but not see. The test starts from a scene
 * object, follows its collider link to a character, and then asks for noise and distance; the list
 * version applies it to a span of colliders.
 */
#include "bots/finders/ai_sound_indicator.h"

#include "bots/finders/ai_finder_base.h"
#include "characters/character.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {

void AiSoundIndicator::Describe(Fields<AiSoundIndicator>& fields) {
  fields.Add("hearSoundDistance", &AiSoundIndicator::hearSoundDistance);
  fields.Add("visibilityDistance", &AiSoundIndicator::visibilityDistance);
}

void AiSoundIndicator::SetTarget(Character* value) { target = value; }

Character* AiSoundIndicator::IsTarget(const SceneObject& unknownTarget) const {
  const Character& listener = *Ref(GetComponentInParent<Character>());
  const auto* link = unknownTarget.GetComponent<ColliderLink>();
  Character* other = link ? link->GetEventHandler<Character>() : nullptr;
  if (!other || other == &listener || other->IsDead()) return nullptr;
  if (!IsInSightOfHouse(listener, *other)) return nullptr;
  // Shooting or moving is what counts as noise; a character doing neither is not heard.
  if (!other->IsShooting() && !other->Info().IsMoving()) return nullptr;

  const float distance = Distance(other->Position(), listener.Position());
  // Both ends are inclusive: with the defaults, 12 and 16 are heard, 11 and 17 are not.
  return distance >= visibilityDistance && distance <= hearSoundDistance ? other : nullptr;
}

// Null colliders are skipped. A character reached through two of the colliders is listed twice.
std::vector<Character*> AiSoundIndicator::CheckTargets(std::span<Collider* const> colliders) const {
  std::vector<Character*> heard;
  for (const Collider* collider : colliders) {
    if (Character* other = collider ? IsTarget(collider->Object()) : nullptr)
      heard.push_back(other);
  }
  return heard;
}

}  // namespace holdout
