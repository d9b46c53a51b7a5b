#pragma once

#include <memory>
#include <vector>

#include "characters/character_component.h"

namespace holdout {

class BuffBase;

/// Holds and ticks the buffs that are working on a character.
class CharacterBuffController final : public CharacterComponent {
 public:
  void AddOrRechargeBuff(const std::shared_ptr<BuffBase>& buff);
  /// Nothing for a buff that is not active.
  void RemoveBuff(BuffBase& buff);

  /// How this controller's character stands to `other`, which may be null.
  bool IsEnemy(const Character* other) const;
  bool IsAlly(const Character* other) const;
  bool IsMe(const Character* other) const { return other == character; }

  void LocalUpdate(float deltaTime) override;

 private:
  bool IsActive(const BuffBase& buff) const;

  std::vector<std::shared_ptr<BuffBase>> activeBuffs;
};

}  // namespace holdout
