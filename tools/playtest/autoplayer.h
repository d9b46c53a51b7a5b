#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/entities/entity_container.h"
#include "engine/system/random.h"
#include "playtest/controls.h"

namespace holdout {

class BackpackSlot;
class Character;
class Loot;
class LootCrate;

/// Plays the human's part about as well as a newcomer does, by keyboard and mouse alone. It reads
/// the game to learn what a player would see, and changes nothing in it.
class Autoplayer {
 public:
  /// It has randomness of its own, so that its thinking does not disturb the game's.
  explicit Autoplayer(std::uint64_t seed) : random(seed) {}

  /// Before each frame.
  void Play();
  void LetGo();

 private:
  void NoticeEnemy();
  bool CanHitEnemy() const;
  void Shoot();
  /// The slot worth pressing now: a weapon that works, or something that heals.
  const BackpackSlot* ChooseSlot() const;
  const BackpackSlot* ChooseWeapon() const;
  const BackpackSlot* ChooseSupply() const;

  Vec3 ChooseGoal();
  Vec3 DodgingPoint();
  std::optional<Vec3> FindLoot();
  Vec3 WanderingPoint();
  void Walk();

  RandomStream random;
  Controls controls;
  EntityContainer<Loot> loot;
  EntityContainer<LootCrate> crates;

  Ref<Character> me;
  Ref<Character> enemy;
  Ref<Entity> prize;  ///< The loot or the crate that it is after.
  std::vector<int> abandonedPrizes;
  Vec3 goal = kZero;
  Vec3 wanderingPoint = kZero;
  Vec3 aimError = kZero;
  float dodgingSide = 1;
  // Game times.
  float nextDecision = 0;
  float nextShot = 0;
  float releaseTime = 0;
  float nextSlotPress = 0;
  float standStillUntil = 0;
  float prizeDeadline = 0;
  float wanderingDeadline = 0;
};

}  // namespace holdout
