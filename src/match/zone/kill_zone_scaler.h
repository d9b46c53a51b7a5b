#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class MeshRenderer;

/// The zone's wall. Its patterns keep their size however wide it is.
class KillZoneScaler final : public BaseBehaviour {
 public:
  static void Describe(Fields<KillZoneScaler>& fields);

  void SetDimensions(float scale);

 private:
  std::vector<Ref<MeshRenderer>> animationMeshes;
  std::vector<Ref<MeshRenderer>> particlesMeshes;
  std::vector<Ref<MeshRenderer>> groundMeshes;
};

}  // namespace holdout
