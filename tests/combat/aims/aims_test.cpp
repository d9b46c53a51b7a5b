/*
 * Compares what an aim displays with what the weapon would do: the firearm's line against a
 * fighter's place, and the grenade's disc and arc against the real landing point.
 */
#include "combat/aims/explosive_aim.h"
#include "combat/firing_range.h"
#include "combat/projectiles/targeted_bullet.h"
#include "engine/effects/line_renderer.h"

namespace holdout {
namespace {

TEST(FirearmAim, LightsUpForSomebodyWithinItsAngleAndRangeWhileAiming) {
  FiringRange range;
  Weapon& uzi = range.PickUp(WeaponType::Uzi);
  const auto& aim = *uzi.GetComponent<BaseAim>();
  Character& other = range.Dummy({0.5f, 0, 5});

  uzi.SetAimingActivated(true);
  EXPECT_TRUE(aim.IsActive());
  // The first dummy stood about 6° off the line and was seen, but at (1, 5) it is about 11° off
  // and is lost. Straight ahead, 7 units are in range and 8 are not.
  for (const auto& [place, isInSights] :
       {std::pair(Vec3{1, 0, 5}, false), std::pair(Vec3{0, 0, 7}, true),
        std::pair(Vec3{0, 0, 8}, false)}) {
    range.Put(other, place);
    range.Wait(0.15f);
    EXPECT_EQ(aim.IsActive(), isInSights) << place.x << ", " << place.z;
  }

  uzi.SetAimingActivated(false);
  EXPECT_EQ(uzi.ShootingAnchor().GetComponentInChildren<LineRenderer>(), nullptr);
}

TEST(ExplosiveAim, ShowsWhereTheGrenadeComesDown) {
  FiringRange range;
  Weapon& grenade = range.PickUp(WeaponType::Grenade, 3);
  const InputData stick{kForward * 0.8f, true};
  grenade.SetAimingActivated(true);
  grenade.UpdateAim(stick);

  const auto& disc = range.Find<AimExplosionRenderer>();
  const auto& arc = *grenade.ShootingAnchor().GetComponentInChildren<LineRenderer>();
  EXPECT_LT(Distance(disc.Position(), range.At({0, 0, 6.8f})), 0.1f);
  // The arc keeps its points in its own space, so the last one is converted before the comparison.
  EXPECT_LT(Distance(arc.Object().TransformPoint(arc.Points().back()), disc.Position()), 0.05f);

  // Thrown with the same stick as the preview, or the two places could not be compared.
  range.Player().Attack(true, stick);
  range.Wait(1.2f);
  EXPECT_LT(Distance(range.Find<TargetedBullet>().Position(), disc.Position()), 0.4f);
}

}  // namespace
}  // namespace holdout
