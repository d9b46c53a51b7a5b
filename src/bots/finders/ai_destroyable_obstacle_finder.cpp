/*
 * Casts a ray along the bot's movement and settles what to do about a breakable obstacle in its
 * path. One that can be broken and wins the roll becomes the target, together with the point that
 * was hit. Any other goes on the ignore list and is switched through SwitchObstacle. The list is
 * emptied as a whole on a timer, after which its obstacles can be rolled for again.
 */
#include "bots/finders/ai_destroyable_obstacle_finder.h"

#include "bots/finders/ai_finder_base.h"
#include "bots/tactics/ai_handler.h"
#include "combat/magazines/i_magazine_case.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/world/breakables/destroyable_obstacle.h"

namespace holdout {

namespace {

/// A ray along the very ground would slip under a fence.
constexpr float kLookHeight = 0.3f;

}  // namespace

void AiDestroyableObstacleFinder::Describe(Fields<AiDestroyableObstacleFinder>& fields) {
  using Self = AiDestroyableObstacleFinder;
  fields.Add("fenceFindDistance", &Self::fenceFindDistance);
  fields.Add("cleanListTime", &Self::cleanListTime);
  fields.Add("chanceToStartDestroying", &Self::chanceToStartDestroying);
  fields.Add("minimumAmmoToDestroy", &Self::minimumAmmoToDestroy);
  fields.Add("layerMask", &Self::layerMask);
}

void AiDestroyableObstacleFinder::OnCreate() { aiHandler = GetComponent<AiHandler>(); }

void AiDestroyableObstacleFinder::OnUpdate() {
  // One timer serves the whole list, so an obstacle refused 9 seconds into a 10 second period is
  // ignored for about 1 second only.
  if (Time::Now() <= nextResetTime) return;
  nextResetTime = Time::Now() + cleanListTime;
  ignoreList.clear();
}

void AiDestroyableObstacleFinder::Find() {
  const Vec3 heading = Flat(aiHandler->GetNavMeshAgent().Velocity());
  const auto hit =
      Physics::Raycast(Position() + kUp * kLookHeight, heading, fenceFindDistance, layerMask);
  const ColliderLink* link = hit ? hit->collider->GetComponent<ColliderLink>() : nullptr;
  DestroyableObstacle* obstacle = link ? link->GetEventHandler<DestroyableObstacle>() : nullptr;
  // Passing over listed obstacles makes a refusal last. Rolling again at each look, at a chance of
  // 0.4, would end in shooting within five looks about 92 times in 100.
  if (!obstacle || Lists(ignoreList, obstacle)) return;

  if (CanBreak(*obstacle) && ShouldToDestroy()) {
    target = obstacle;
    hitPosition = hit->point;
    return;
  }
  ignoreList.emplace_back(obstacle);
  // The current target is not on the list, so seeing it again rolls again, and a lost roll or too
  // few rounds drops it.
  if (target == obstacle) target = nullptr;
  obstacle->SwitchObstacle(true);
}

bool AiDestroyableObstacleFinder::CanBreak(const DestroyableObstacle& obstacle) const {
  const IMagazineCase* magazine = aiHandler->Magazine();
  return magazine && magazine->CurrentAmmoAmount() >= minimumAmmoToDestroy &&
         !obstacle.IsDestroyed();
}

bool AiDestroyableObstacleFinder::ShouldToDestroy() const {
  return Random::Value() <= chanceToStartDestroying;
}

void AiDestroyableObstacleFinder::IgnoreTarget() {
  // Restarting the timer gives this obstacle the full period, and prolongs the stay of those
  // already listed.
  nextResetTime = Time::Now() + cleanListTime;
  AddOnce(ignoreList, target.Get());
  target = nullptr;
}

void AiDestroyableObstacleFinder::Reset() {
  target = nullptr;
  ignoreList.clear();
}

}  // namespace holdout
