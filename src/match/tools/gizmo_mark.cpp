/*
 * Puts marks into the draw list as ordinary meshes. A mark in chest mode first asks the
 * GizmoManager singleton to draw the shared crate meshes, and falls back to a sphere when the
 * singleton has none. A mark disables itself on creation unless the application runs in debug
 * mode.
 */
#include "match/tools/gizmo_mark.h"

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/frame/draw_list.h"

namespace holdout {
namespace {

constexpr float kSphereRadius = 0.25f;
/// Large enough for any mark.
constexpr Vec3 kBoundsSize{3};

}  // namespace

void GizmoManager::Describe(Fields<GizmoManager>& fields) {
  fields.Add("crateMeshes", &GizmoManager::crateMeshes);
  fields.Add("crateCapOffset", &GizmoManager::crateCapOffset);
}

bool GizmoManager::TryDrawCrateMeshes(DrawList& list, const Material& material, Color color,
                                      Vec3 position, Quat rotation) const {
  if (crateMeshes.empty()) return false;
  list.AddMesh(*crateMeshes[0], material, Compose(position, rotation, kOne), color);
  if (crateMeshes.size() > 1) {
    // The offset is given in the crate's own axes, so it is rotated before it is added. Without
    // that, the cap of a tilted crate would float off its body.
    const Vec3 capPosition = position + rotation * crateCapOffset;
    list.AddMesh(*crateMeshes[1], material, Compose(capPosition, rotation, kOne), color);
  }
  return true;
}

void GizmoMark::Describe(Fields<GizmoMark>& fields) {
  fields.Add("gizmoColor", &GizmoMark::gizmoColor);
  fields.Add("mode", &GizmoMark::mode);
}

void GizmoMark::OnCreate() {
  if (!Application::Current().IsDebug()) SetEnabled(false);
}

Bounds GizmoMark::WorldBounds() const { return {Position(), kBoundsSize}; }

void GizmoMark::Submit(DrawList& list) {
  const Material& paint = *SharedMaterial();
  if (mode == Mode::Chest && GizmoManager::Instance().TryDrawCrateMeshes(list, paint, gizmoColor,
                                                                         Position(), Rotation())) {
    return;
  }
  // The scale is a diameter, 2 * 0.25 = 0.5, so the radius comes out right for a sphere mesh that
  // is one unit across.
  list.AddMesh(*Content::Load<Mesh>("shapes/sphere"), paint,
               Compose(Position(), kNoRotation, Vec3(2 * kSphereRadius)), gizmoColor);
}

}  // namespace holdout
