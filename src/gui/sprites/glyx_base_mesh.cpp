/*
 * Gives sprite-like meshes their common ground: a renderer, a mesh and material that stay in step
 * with batching, and a correction for positions that fall between whole units. A move is noted in
 * `hasMoved` and dealt with at the next update, where `RoundShiftChanged` is called only if the
 * summed fractions differ.
 */
#include "gui/sprites/glyx_base_mesh.h"

#include "core/batching/tm_batch_object.h"
#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

struct RoundShiftSwitch {
  bool isDisabled = false;
};

}  // namespace

void GlyxBaseMesh::Describe(Fields<GlyxBaseMesh>& fields) {
  fields.Add("isRoundShiftDisabled", &GlyxBaseMesh::isRoundShiftDisabled);
}

bool& GlyxBaseMesh::GlobalDisableRoundShift() { return AppState<RoundShiftSwitch>().isDisabled; }

// Adds up the fractional parts along the chain of parents: 2.25 under 10.5 gives 0.75. For
// negative positions `fract` counts up from the lower whole number, so -0.25 also gives 0.75.
Vec2 GlyxBaseMesh::RoundShift(const SceneObject& object, bool useSelfShift) {
  Vec2 shift(0);
  for (const SceneObject* at = useSelfShift ? &object : object.Parent(); at; at = at->Parent()) {
    shift += glm::fract(Vec2(at->LocalPosition()));
  }
  return shift;
}

MeshRenderer& GlyxBaseMesh::CachedRenderer() const {
  return Object().GetOrAddComponent<MeshRenderer>();
}

tmBatchObject* GlyxBaseMesh::BatchObject() const { return GetComponent<tmBatchObject>(); }

bool GlyxBaseMesh::BatchObjectIsActive() const {
  return BatchObject() != nullptr && BatchObject()->BatchingType() != tmBatchingType::None;
}

void GlyxBaseMesh::OnUpdate() {
  // The order matters: while the shift is off, `hasMoved` is not cleared, so the move is handled
  // once it is on again.
  if (!IsRoundShiftOn() || !std::exchange(hasMoved, false)) return;
  // Reading the pose is what asks for word of the next move.
  Object().LocalToWorld();
  const Vec2 shift = RoundShift(Object(), true);
  if (std::exchange(totalShift, shift) != shift) RoundShiftChanged();
}

void GlyxBaseMesh::OnDestroy() {
  auto* renderer = GetComponent<MeshRenderer>();
  // The renderer may have been given another mesh since, and that one is left in place.
  if (renderer != nullptr && renderer->GetMesh() == mesh) renderer->SetMesh(nullptr);
}

Vec3 GlyxBaseMesh::Snapped(Vec2 point) const {
  return IsRoundShiftOn() ? FloorVertex({point, 0}) : Vec3(point, 0);
}

void GlyxBaseMesh::AddQuad(Geometry& geometry, const std::array<Vertex, 4>& corners) {
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  geometry.vertices.insert(geometry.vertices.end(), corners.begin(), corners.end());
  // Corners 1 and 2 form the shared diagonal, so callers pass the corners in a zigzag, not round
  // the edge.
  for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) geometry.indices.push_back(first + corner);
}

void GlyxBaseMesh::SetGeometry(Geometry geometry) {
  mesh->SetGeometry(std::move(geometry));
  CachedRenderer().SetMesh(mesh);
  // The renderer has its mesh by now, which the batching test depends on. A batch object that was
  // just switched needs no further notice; one that was already active has to be told of the new
  // geometry.
  if (!UpdateBatchObjectIsActive() && BatchObjectIsActive()) BatchObject()->MarkMeshModified();
}

void GlyxBaseMesh::SetCurrentMaterial(const std::shared_ptr<Material>& value) {
  if (std::exchange(material, value) == value) return;
  CachedRenderer().SetMaterial(value);
  if (!UpdateBatchObjectIsActive() && BatchObjectIsActive()) BatchObject()->Rebuild();
}

// Batching is wanted only while there is both a material and a mesh. The result is true only if
// the type was changed here.
bool GlyxBaseMesh::UpdateBatchObjectIsActive() {
  tmBatchObject* batchObject = BatchObject();
  const bool wanted = material && CachedRenderer().GetMesh();
  if (batchObject == nullptr || wanted == BatchObjectIsActive()) return false;
  batchObject->SetForcedBatching(true);
  batchObject->SetBatchingType(wanted ? tmBatchingType::Skinning : tmBatchingType::None);
  return true;
}

}  // namespace holdout
