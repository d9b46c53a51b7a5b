#pragma once

#include <memory>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Material;
class Renderer;

/// Gives an object's renderers a see-through silhouette while it is enabled.
class SilhouetteRenderer final : public BaseBehaviour {
 public:
  static void Describe(Fields<SilhouetteRenderer>& fields);

  void AddRenderers(const std::vector<Ref<Renderer>>& added);
  /// Activates or deactivates the objects of its renderers: this is how a bush hides a fighter.
  void SetMeshesVisibility(bool isVisible);
  /// Call it when the object has moved, or the silhouette is culled where the object used to be.
  void UpdatePosition();
  /// Null stands for the manager's default.
  void SetMaterial(std::shared_ptr<Material> material);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Adopt(const std::vector<Ref<Renderer>>& added);
  void Register(const std::vector<Ref<Renderer>>& list) const;

  std::vector<Ref<Renderer>> renderers;
  std::shared_ptr<Material> silhouetteMaterial;

  std::vector<Ref<Renderer>> enabledRenders;
};

}  // namespace holdout
