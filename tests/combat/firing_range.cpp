#include "combat/firing_range.h"

#include <fmt/core.h>

#include "bots/brain/ai_controller.h"
#include "characters/health/character_health.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/loot.h"
#include "combat/loot/loot_factory.h"
#include "combat/projectiles/projectile.h"
#include "core/pools/object_pool_helper.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {
namespace {

/// Far out at sea, so that no change to the island gets in the line of fire.
constexpr Vec3 kOrigin{400, 0, 0};
constexpr float kBotDamageFactor = 1.1f;

LocalRoom& Room() { return *Ref(GameManager::Instance().Room()); }

}  // namespace

FiringRange::FiringRange() {
  EnterMatch();
  LayOutGround();
  player = Spawn(false, kZero);
  Wait(0.5f);
}

void FiringRange::EnterMatch() {
  RunFrames();
  GameManager::Instance().StartGame(0);
  if (!WaitUntil([] { return LocationManager::Instance().CurrentLocation() != nullptr; })) {
    throw DriverError("The island did not load");
  }
  if (auto* zone = Scenes::FindFirst<KillZoneController>()) zone->SetEnabled(false);
  Room().GetAutoCharactersSpawner()->SetEnabled(false);
  // Before the lobby can start the match proper.
  Room().SetEnabled(false);
}

void FiringRange::LayOutGround() {
  auto& ground =
      Make<NavMeshSurface>(R"({ "layer": "Ground", "position": [400, 0, 0], "components": {
    "BoxCollider": { "center": [0, -0.5, 0], "size": [50, 1, 50] },
    "NavMeshSurface": { "size": [50, 6, 50] }, "ColliderLink": {} } })");
  ground.BuildNavMesh();
}

Vec3 FiringRange::At(Vec3 place) const { return kOrigin + place; }

void FiringRange::Put(Character& character, Vec3 place) { character.ResetPosition(At(place)); }

Character& FiringRange::Spawn(bool isBot, Vec3 place) {
  auto& character = Instantiate(Content::Template<Character>("characters/character"), At(kUp),
                                kNoRotation, &Room().CharactersRoot());
  character.Initialize(CharacterType::Soldier, isBot, Character::LocationType::Location);
  character.GetComponent<AIController>()->SetEnabled(false);
  character.EnableAutoAtack(!isBot);
  Put(character, place);
  return character;
}

Character& FiringRange::Dummy(Vec3 place) { return *dummies.emplace_back(Spawn(true, place)); }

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
  SceneObject& wall = Make(fmt::format(R"({{ "components": {{
    "BoxCollider": {{ "center": [0, 1, 0], "size": [3, 2, 0.1] }}, "RicochetSurface": {{}},
    "ColliderLink": {{ "eventHandlers": [{}] }} }} }})",
                                       isRicocheting ? R"(":RicochetSurface")" : ""));
  wall.SetPosition(At(place));
  return wall;
}

BaseHealthController& FiringRange::Breakable(Vec3 place, std::string_view health,
                                             std::string_view component) {
  auto& box =
      Make<BaseHealthController>(fmt::format(R"({{ "components": {{
    "BoxCollider": {{ "center": [0, 0.5, 0] }}, "ExplosiveHealthController": {{ {} }},
    "ColliderLink": {{ "eventHandlers": [":ExplosiveHealthController"] }} {} {} }} }})",
                                             health, component.empty() ? "" : ",", component));
  box.Object().SetPosition(At(place));
  return box;
}

Weapon& FiringRange::PickUp(WeaponType type, int ammo) {
  const Ref<Weapon> before = player->CurrentWeapon();
  LootFactory::Instance().ThrowWeapon(type, player->Position() + kUp, -kUp, Weapon::Rarity::White,
                                      0, ammo);
  WaitUntil([&] { return &player->CurrentWeapon() != before; }, 4);
  // Long enough to draw it, and for a battery to take some charge.
  Wait(0.5f);
  return player->CurrentWeapon();
}

void FiringRange::Arm(Character& bot, WeaponType type) {
  BackpackWeapon& weapons = *bot.Info().GetBackpackWeapon();
  weapons.InjectWeapon(type, true);
  weapons.SelectAnotherAvailableWeapon();
}

void FiringRange::DropWeapons() {
  BackpackWeapon& weapons = *player->Info().GetBackpackWeapon();
  while (!weapons.WeaponsSlots().empty()) {
    weapons.ThrowOutLoot(*weapons.WeaponsSlots().front(), true, nullptr);
  }
  for (Loot* loot : Scenes::FindAll<Loot>()) Destroy(loot->Object());
}

int FiringRange::Reserve(WeaponType type) const {
  return player->Info().GetBackpackAmmo()->GetTotalAmmoAmount(type);
}

void FiringRange::PullTrigger() { player->Attack(true, {kForward, true}); }

void FiringRange::FireAt(const Character& target) { player->AttackToPosition(target.Position()); }

void FiringRange::Weaken(Character& character) {
  CharacterHealth& health = character.GetCharacterHealth();
  health.ChangeHpAmount(1 - health.Health());
}

float FiringRange::HealthLost(const Character& character) const {
  const CharacterHealth& health = character.GetCharacterHealth();
  return character.IsDead() ? health.MaxHealth() : health.MaxHealth() - health.Health();
}

float FiringRange::DamageTo(const Character& character) const {
  return HealthLost(character) / (character.IsAI() ? kBotDamageFactor : 1);
}

}  // namespace holdout
