/*
 * Sets up a flat, empty piece of ground far from the island, with the player in the middle facing
 * +z, and offers tests short ways to arm fighters, place targets, shoot and measure the result.
 * Places are given relative to the middle and turned into world positions by At. Weapons for the
 * player come as real loot and have to be picked up, so those helpers run frames and take game
 * time. Clear brings the range back to its starting state within a test, and relies on the list of
 * dummies and on the scene being searchable for loot and shots.
 */
#include "combat/firing_range.h"

#include <fmt/core.h>

#include "characters/health/character_health.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "combat/projectiles/projectile.h"
#include "combat/weapons/weapons_controller.h"
#include "core/pools/object_pool_helper.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "match/air_drops/location_air_drop_loot_spawner.h"
#include "match/game_manager.h"

namespace holdout {
namespace {

/// Far out at sea, so that no change to the island gets in the line of fire.
constexpr Vec3 kOrigin{400, 0, 0};
// Bots lose this much more than the nominal damage, which DamageTo takes out again.
constexpr float kBotDamageFactor = 1.1f;

std::vector<Loot*> LootOnTheRange() {
  std::vector<Loot*> loots = Scenes::FindAll<Loot>();
  // The island has loot of its own; whatever lies below x = 200 belongs to it and is left out.
  std::erase_if(loots, [](const Loot* loot) { return loot->Position().x < kOrigin.x / 2; });
  return loots;
}

}  // namespace

// The ground has to be there before the player is moved onto it, or there would be nothing to
// stand on. Air drops are switched off so that no stray loot lands among the targets.
FiringRange::FiringRange() {
  LocationAirDropLootSpawner::Instance()->SetEnabled(false);
  LayOutGround();
  Teleport(*player, kOrigin);
  player->Object().SetRotation(kNoRotation);
  Wait(0.5f);
}

void FiringRange::LayOutGround() {
  // The box is 1 thick and centred half a unit down, so its top is at height 0. It reaches 25
  // units from the middle each way.
  auto& ground =
      Make<NavMeshSurface>(R"({ "layer": "Ground", "position": [400, 0, 0], "components": {
    "BoxCollider": { "center": [0, -0.5, 0], "size": [50, 1, 50] },
    "NavMeshSurface": { "size": [50, 6, 50] }, "ColliderLink": {} } })");
  ground.BuildNavMesh();
}

Vec3 FiringRange::At(Vec3 place) const { return kOrigin + place; }

void FiringRange::Put(Character& character, Vec3 place) {
  character.ResetPosition(At(place));
  // Comes after the move, so that locomotion picks up the new place and not the old one.
  character.WarpLocomotion();
}

Character& FiringRange::Dummy(Vec3 place) { return *dummies.emplace_back(AddBot(At(place))); }

// The weapons go first, and the loot they turn into is removed with them. Shots are returned to
// their pool rather than destroyed, because the pool will hand them out again. The last frame lets
// the remaining removals take effect.
void FiringRange::Clear() {
  DropWeapons();
  for (Character* dummy : std::exchange(dummies, {})) {
    if (dummy != nullptr) DestroyNow(dummy->Object());
  }
  for (Projectile* shot : Scenes::FindAll<Projectile>()) {
    ObjectPoolHelper::ReturnToPool(shot->Object());
  }
  player->GetCharacterHealth().ChangeHpAmount(HealthLost(*player));
  RunFrames();
}

SceneObject& FiringRange::Wall(Vec3 place, bool isRicocheting) {
  // The surface component is present either way; a wall only ricochets when its collider is linked
  // to it. Doubled braces come out of the formatter as single ones.
  SceneObject& wall = Make(fmt::format(R"({{ "components": {{
    "BoxCollider": {{ "center": [0, 1, 0], "size": [3, 2, 0.1] }}, "RicochetSurface": {{}},
    "ColliderLink": {{ "eventHandlers": [{}] }} }} }})",
                                       isRicocheting ? R"(":RicochetSurface")" : ""));
  wall.SetPosition(At(place));
  return wall;
}

BaseHealthController& FiringRange::Breakable(Vec3 place, std::string_view health,
                                             std::string_view component) {
  // Both texts are pasted into the JSON as they are: the first as members of the health component,
  // the second as one more component, with a comma only if there is one.
  auto& box =
      Make<BaseHealthController>(fmt::format(R"({{ "components": {{
    "BoxCollider": {{ "center": [0, 0.5, 0] }}, "ExplosiveHealthController": {{ {} }},
    "ColliderLink": {{ "eventHandlers": [":ExplosiveHealthController"] }} {} {} }} }})",
                                             health, component.empty() ? "" : ",", component));
  box.Object().SetPosition(At(place));
  return box;
}

Weapon& FiringRange::PickUp(WeaponType type, int ammo) {
  const auto drop = [&](WeaponType dropped, int rounds) {
    const Ref<Loot> loot = LootFactory::Instance().ThrowWeapon(
        dropped, player->Position() + kUp, -kUp, Weapon::Rarity::White, 0, rounds);
    // The reference goes null once the player has taken the loot; after 2 seconds the wait gives
    // up without failing.
    WaitUntil([&] { return !loot; }, 2);
  };
  const auto* recipe =
      GameManager::Instance().GetWeaponsController().GetMergeRecipeByResultWeapon(type);
  // A pair is made from its two parts, as in play. The first comes without rounds, so the given
  // amount arrives once, with the second. A recipe whose first part is the result itself would
  // lead nowhere, so that weapon is dropped directly.
  if (recipe != nullptr && recipe->firstWeapon != type) {
    drop(recipe->firstWeapon, 0);
    drop(recipe->secondWeapon, ammo);
  } else {
    drop(type, ammo);
  }
  // Long enough to draw it, and for a battery to take some charge.
  Wait(0.5f);
  // This is the weapon in hand, which need not be the one just picked up if another was already
  // drawn.
  return player->CurrentWeapon();
}

bool FiringRange::WalkOver(std::string_view name) {
  const Ref<SceneObject> loot = Place(fmt::format("loot/{}", name), player->Position());
  // Four frames are all the loot gets. If it is still there it was refused, and it is removed so
  // that it cannot be taken later.
  RunFrames(4);
  const bool isTaken = !loot;
  DestroyNow(loot.Get());
  return isTaken;
}

int FiringRange::Lying(const LootType& type) const {
  return std::ranges::count(LootOnTheRange(), type, [](const Loot* loot) {
    return loot->BoundLootDefinition().GetLootType();
  });
}

void FiringRange::Arm(Character& bot, WeaponType type) {
  BackpackWeapon& weapons = *bot.Info().GetBackpackWeapon();
  // Bots are given the weapon directly, with no loot and no waiting.
  weapons.InjectWeapon(type, true);
  weapons.SelectAnotherAvailableWeapon();
}

void FiringRange::DropWeapons() {
  BackpackWeapon& weapons = Weapons();
  // Ends only because each throw takes its slot off the list.
  while (!weapons.WeaponsSlots().empty()) {
    weapons.ThrowOutLoot(*weapons.WeaponsSlots().front(), true, nullptr);
  }
  for (Loot* loot : LootOnTheRange()) Destroy(loot->Object());
}

int FiringRange::Reserve(WeaponType type) const {
  return player->Info().GetBackpackAmmo()->GetTotalAmmoAmount(type);
}

// Always shoots along +z, wherever the targets are; FireAt is the one that aims.
void FiringRange::PullTrigger() { player->Attack(true, {kForward, true}); }

void FiringRange::FireAt(const Character& target) { player->AttackToPosition(target.Position()); }

void FiringRange::Weaken(Character& character) {
  CharacterHealth& health = character.GetCharacterHealth();
  // The call takes a difference: from 80 health it adds −79 and leaves 1.
  health.ChangeHpAmount(1 - health.Health());
}

float FiringRange::HealthLost(const Character& character) const {
  const CharacterHealth& health = character.GetCharacterHealth();
  // The dead count as having lost everything, whatever health they still show.
  return character.IsDead() ? health.MaxHealth() : health.MaxHealth() - health.Health();
}

float FiringRange::DamageTo(const Character& character) const {
  // A bot that lost 15.4 was dealt 14, so tests can state the weapon's own figure for bots and
  // player alike.
  return HealthLost(character) / (character.IsAI() ? kBotDamageFactor : 1);
}

}  // namespace holdout
