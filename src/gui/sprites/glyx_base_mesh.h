#pragma once

#include <memory>

#include "engine/render/assets/mesh.h"
#include "engine/scene/component.h"

namespace holdout {

class Material;
class MeshRenderer;
class tmBatchObject;

/// Base of the sprite layer's sprites and texts: a mesh of their own, whose vertices land on whole
/// pixels and which tells its batch, if it has one, of every change.
class GlyxBaseMesh : public Component {
 public:
  static void Describe(Fields<GlyxBaseMesh>& fields);
  static bool& GlobalDisableRoundShift();
  /// The sum of the fractional parts of the local positions from the object up to the root.
  static Vec2 RoundShift(const SceneObject& object, bool useSelfShift);

  const Mesh& CachedMesh() const { return *mesh; }
  /// Added when the object has none.
  MeshRenderer& CachedRenderer() const;
  tmBatchObject* BatchObject() const;
  bool BatchObjectIsActive() const;
  const std::shared_ptr<Material>& CurrentMaterial() const { return material; }
  void SetCurrentMaterial(const std::shared_ptr<Material>& value);

  Vec3 TotalShift() const { return {totalShift, 0}; }
  Vec3 FloorVertex(Vec3 vertex) const { return glm::floor(vertex) - TotalShift(); }
  Vec3 RoundVertex(Vec3 vertex) const { return glm::roundEven(vertex) - TotalShift(); }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  virtual void RoundShiftChanged() = 0;

  bool IsRoundShiftOn() const { return !isRoundShiftDisabled && !GlobalDisableRoundShift(); }
  /// `FloorVertex`, unless round shifting is off.
  Vec3 Snapped(Vec2 point) const;
  /// Appends a quad: top left, top right, bottom left, bottom right.
  static void AddQuad(Geometry& geometry, const std::array<Vertex, 4>& corners);
  void SetGeometry(Geometry geometry);

 private:
  void OnPoseChanged() override { hasMoved = true; }
  /// True when that changed anything.
  bool UpdateBatchObjectIsActive();

  bool isRoundShiftDisabled = false;

  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  std::shared_ptr<Material> material;
  Vec2 totalShift{0, 0};
  bool hasMoved = true;
};

}  // namespace holdout
