/*
 * Adds the combat types to the type registry in two batches: weapons with their attacks,
 * projectiles, damage and traps, then loot with the backpack and supplies. RegisterCombatTypes is
 * the entry point and hands the same registry to both helpers, which keep no state of their own.
 * The types are given as template arguments, so a type added to a call also needs the header that
 * declares it among the includes.
 */
#include "combat/register_types.h"

#include "combat/aims/explosive_aim.h"
#include "combat/aims/firearm_aim.h"
#include "combat/attacks/auto_attack_handler.h"
#include "combat/attacks/periodic_attack.h"
#include "combat/attacks/periodic_ray_attack.h"
#include "combat/attacks/periodic_sector_attack.h"
#include "combat/backpack/backpack.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/backpack/backpack_coin.h"
#include "combat/backpack/backpack_daily_key.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/damage/bullet_health_controller.h"
#include "combat/damage/damage_component.h"
#include "combat/feats/achievements_controller.h"
#include "combat/loot/crates/coins_limiter.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/crates/loot_crate_explosion_opener.h"
#include "combat/loot/crates/loot_crate_trigger_opener.h"
#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/definitions/loot_effects.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/location_trigger_looter.h"
#include "combat/loot/pickups/loot.h"
#include "combat/loot/pickups/loot_rotation.h"
#include "combat/loot/placement/loot_location_config.h"
#include "combat/loot/tables/loot_chances.h"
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
#include "combat/supplies/character_supply_handler.h"
#include "combat/supplies/consumable.h"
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

namespace {

// Internal linkage makes this a different function from the RegisterWeaponTypes that
// register_weapon_types.h declares. Including that header here would bring both into scope and
// make the call in RegisterCombatTypes ambiguous.
void RegisterWeaponTypes(TypeRegistry& types) {
  types.Add<Weapon, WeaponElement, TapticSettings>();
  types.Add<WeaponsController, WeaponsController::RarityLadder>();
  types.Add<MagazineCase, InfiniteMagazineCase, AnalogAutoRealodMagazineCase>();
  types.Add<PeriodicAttack, PeriodicRayAttack, PeriodicSectorAttack, AutoAttackHandler>();
  types.Add<FirearmAim, AimRenderer, ExplosiveAim, AimExplosionRenderer>();
  // Projectile is abstract and has no entry; TargetedBullet brings in its fields by calling
  // Projectile::Describe from its own Describe.
  types.Add<DirectedBullet, TargetedBullet, BulletCollisionSettings, BulletColors>();
  // Base and derived classes are listed side by side: LootFlyComponent adds its field to those
  // that FlyComponent describes.
  types.Add<FlyComponent, BulletFlyComponent, LootFlyComponent, RicochetSurface>();
  // Both shapes implement IRaycastHelper, an interface without an entry of its own; a further
  // shape belongs in this call.
  types.Add<SphereRaycastComponent, BoxRaycastComponent>();
  types.Add<DamageComponent, BulletHealthController>();
  types.Add<Detonator, DetonatorBlink, Trap, SharkTrap, Turret, UnfoldOnLanding>();
  types.Add<FlameArea, HealingSpeaker, DanceSpeaker>();
  types.Add<AchievementsController, AchievementSettings, ExplosionAchievement>();
}

void RegisterLootTypes(TypeRegistry& types) {
  types.Add<Loot, DailyLoot, LocationTriggerLooter, LootEffects, LootGlow, LootRotation>();
  types.Add<LootDefinitionWeapon, LootDefinitionAmmo, LootDefinitionCoin, LootDefinitionDailyKey>();
  types.Add<LootDefinitionHealthKit, LootDefinitionShield>();
  types.Add<LootDefinitionBox, LootDefinitionBacksight>();
  types.Add<LootFactory, CoinsLimiter, LootChances, LootLocationConfig>();
  types.Add<LootCrate, CoinsSpawner, LootCrateTriggerOpener, LootCrateExplosionOpener>();

  types.Add<Backpack, BackpackSettings, BackpackWeapon, BackpackAmmo, BackpackSupply>();
  types.Add<BackpackCoin, BackpackDailyKey>();
  // SupplyBase and HealthKitLongEffect have no entry, as the handler builds them in code for each
  // cast.
  types.Add<CharacterSupplyHandler, Consumable, ShieldDefinitionBase>();
  types.Add<HealthKitDefinitionBase, HealthKitDefinitionLongEffect>();
}

}  // namespace

void RegisterCombatTypes(TypeRegistry& types) {
  RegisterWeaponTypes(types);
  RegisterLootTypes(types);
}

}  // namespace holdout
