/*
 * Lets scene objects move the parts of a mesh. Rebind finds an object for each bone name and
 * records how the mesh lies relative to it; BoneMatrices combines that with the current poses.
 * Both lists follow the order of the mesh's bone names, so Rebind has to run again after the mesh
 * is replaced.
 */
#include "engine/render/renderers/skinned_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/system/log.h"

namespace holdout {
namespace {

/// The pose of an object below `root` in the space of `root`; unlike the inverse of a world pose,
/// it holds while something above is scaled to zero.
Mat4 PoseBelow(const SceneObject& root, const SceneObject& object) {
  Mat4 pose(1);
  // Parents multiply from the left on the way up. The object must be root itself, which gives the
  // identity, or lie below it.
  for (const SceneObject* at = &object; at != &root; at = at->Parent()) {
    pose = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * pose;
  }
  return pose;
}

}  // namespace

void SkinnedRenderer::Describe(Fields<SkinnedRenderer>& fields) { MeshRenderer::Describe(fields); }

void SkinnedRenderer::OnCreate() { Rebind(); }

void SkinnedRenderer::Rebind() {
  bones.clear();
  if (!GetMesh()) return;
  const SceneObject& root = Object().Parent() != nullptr ? *Object().Parent() : Object();
  for (const std::string& name : GetMesh()->BoneNames()) {
    SceneObject* bone = Object().FindDescendant(name);
    if (bone == nullptr) bone = root.FindDescendant(name);
    if (bone == nullptr) {
      Log::Error("{}: no bone \"{}\"", Object().Path(), name);
      bone = &Object();
    }
    // Takes the present pose as the rest pose, so the bones must be at rest when this runs.
    bones.push_back({bone, glm::inverse(PoseBelow(root, *bone)) * PoseBelow(root, Object())});
  }
}

Bounds SkinnedRenderer::WorldBounds() const {
  constexpr float kRoomForLimbs = 1.25f;
  if (!GetMesh() || bones.empty() || !bones[0].object) return MeshRenderer::WorldBounds();
  const Bounds& rest = GetMesh()->GetBounds();
  const Bounds moved = rest.Transformed(bones[0].object->LocalToWorld() * bones[0].fromRest);
  // A cube follows the first bone, its side 1.25 times the diagonal of the moved bounds: a size of
  // 1, 2, 2 gives 3.75.
  return {moved.center, Vec3(Length(moved.size) * kRoomForLimbs)};
}

std::span<const Mat4> SkinnedRenderer::BoneMatrices() {
  const Mat4 worldToLocal = glm::inverse(Object().LocalToWorld());
  matrices.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const auto& [object, fromRest] = bones[i];
    // At the rest pose the product is the identity. A bone whose object is gone leaves its shapes
    // at rest.
    matrices[i] = object ? worldToLocal * object->LocalToWorld() * fromRest : Mat4(1);
  }
  return matrices;
}

}  // namespace holdout
