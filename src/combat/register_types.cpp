#include "combat/register_types.h"

#include "combat/aims/explosive_aim.h"
#include "combat/aims/firearm_aim.h"
#include "combat/attacks/auto_attack_handler.h"
#include "combat/attacks/periodic_attack.h"
#include "combat/attacks/periodic_ray_attack.h"
#include "combat/attacks/periodic_sector_attack.h"
#include "combat/damage/bullet_health_controller.h"
#include "combat/damage/damage_component.h"
#include "combat/feats/achievements_controller.h"
#include "combat/magazines/analog_auto_realod_magazine_case.h"
#include "combat/magazines/infinite_magazine_case.h"
#include "combat/magazines/magazine_case.h"
#include "combat/projectiles/bullet_fly_component.h"
#include "combat/projectiles/bullet_settings.h"
#include "combat/projectiles/directed_bullet.h"
#include "combat/projectiles/loot_fly_component.h"
#include "combat/projectiles/raycast_helpers.h"
#include "combat/projectiles/ricochet_surface.h"
#include "combat/projectiles/targeted_bullet.h"
#include "combat/traps/area_buff_bullet.h"
#include "combat/traps/detonator.h"
#include "combat/traps/detonator_blink.h"
#include "combat/traps/shark_trap.h"
#include "combat/traps/turret.h"
#include "combat/traps/unfold_on_landing.h"
#include "combat/weapons/taptic_settings.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_element.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/fields.h"

namespace holdout {

void RegisterCombatTypes(TypeRegistry& types) {
  types.Add<Weapon, WeaponElement, TapticSettings>();
  types.Add<WeaponsController, WeaponsController::RarityLadder>();
  types.Add<MagazineCase, InfiniteMagazineCase, AnalogAutoRealodMagazineCase>();
  types.Add<PeriodicAttack, PeriodicRayAttack, PeriodicSectorAttack, AutoAttackHandler>();
  types.Add<FirearmAim, AimRenderer, ExplosiveAim, AimExplosionRenderer>();
  types.Add<DirectedBullet, TargetedBullet, BulletCollisionSettings, BulletColors>();
  types.Add<FlyComponent, BulletFlyComponent, LootFlyComponent, RicochetSurface>();
  types.Add<SphereRaycastComponent, BoxRaycastComponent>();
  types.Add<DamageComponent, BulletHealthController>();
  types.Add<Detonator, DetonatorBlink, Trap, SharkTrap, Turret, UnfoldOnLanding>();
  types.Add<FlameArea, HealingSpeaker, DanceSpeaker>();
  types.Add<AchievementsController, AchievementSettings, ExplosionAchievement>();
}

}  // namespace holdout
