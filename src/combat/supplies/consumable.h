#pragma once

#include <vector>

#include "combat/loot/definitions/loot_type.h"
#include "engine/scene/component.h"

namespace holdout {

class MeshRenderer;

/// The drink in a character's hand.
class Consumable final : public Component {
 public:
  static void Describe(Fields<Consumable>& fields);

  void SetActive(const LootType& supplyType);
  void Hide();

 private:
  std::vector<Ref<MeshRenderer>> consumeMesh;  ///< Energy tin, small shield, big shield.
};

}  // namespace holdout
