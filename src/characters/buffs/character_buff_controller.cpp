/*
 * Keeps a character's running buffs in one list, shared with whoever handed them in, and ticks
 * them from LocalUpdate. A buff is known by its address, so two equal buffs count as two.
 */
#include "characters/buffs/character_buff_controller.h"

#include <algorithm>
#include <ranges>

#include "characters/buffs/buffs.h"
#include "characters/character.h"

namespace holdout {

bool CharacterBuffController::IsActive(const BuffBase& buff) const {
  return std::ranges::any_of(activeBuffs,
                             [&](const auto& active) { return active.get() == &buff; });
}

void CharacterBuffController::AddOrRechargeBuff(const std::shared_ptr<BuffBase>& buff) {
  // Initialize runs only on entry to the list, Recharge on each call.
  if (!IsActive(*buff)) {
    buff->Initialize(*this);
    activeBuffs.push_back(buff);
  }
  buff->Recharge();
}

void CharacterBuffController::RemoveBuff(BuffBase& buff) {
  if (!IsActive(buff)) return;
  // OnDestroy comes first, since the erase may drop the last owner.
  buff.OnDestroy();
  std::erase_if(activeBuffs, [&](const auto& active) { return active.get() == &buff; });
}

bool CharacterBuffController::IsEnemy(const Character* other) const {
  return !character->IsAlly() && !IsMe(other);
}

bool CharacterBuffController::IsAlly(const Character* other) const {
  return character->IsAlly() && !IsMe(other);
}

void CharacterBuffController::LocalUpdate(float deltaTime) {
  // An update may remove any of them: its own buff, or all when it kills.
  const std::vector<std::shared_ptr<BuffBase>> buffs = activeBuffs;
  // The copies keep a removed buff alive until its Update returns. Buffs added meanwhile wait for
  // the next tick.
  for (const std::shared_ptr<BuffBase>& buff : std::views::reverse(buffs)) {
    if (IsActive(*buff)) buff->Update(*this, deltaTime);
  }
}

}  // namespace holdout
