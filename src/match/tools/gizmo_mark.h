#pragma once

#include <memory>
#include <vector>

#include "core/singletons/scriptable_singleton.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

/// What the marks of crates look like.
class GizmoManager : public ScriptableSingleton<GizmoManager> {
 public:
  static void Describe(Fields<GizmoManager>& fields);

  /// False when there are no meshes to draw.
  bool TryDrawCrateMeshes(DrawList& list, const Material& material, Color color, Vec3 position,
                          Quat rotation) const;

 private:
  std::vector<std::shared_ptr<Mesh>> crateMeshes;  ///< The body, then the cap.
  Vec3 crateCapOffset = kZero;
};

/// Shows a map's author where something may appear. Seen only when the game runs with --debug.
class GizmoMark final : public Renderer {
 public:
  enum class Mode { Sphere = 0, Chest = 1 };

  static void Describe(Fields<GizmoMark>& fields);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  void OnCreate() override;

  Color gizmoColor{0, 1, 0, 1};
  Mode mode = Mode::Chest;
};

}  // namespace holdout
