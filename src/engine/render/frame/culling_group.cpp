/*
 * Reports spheres that enter or leave a camera's view. Each group registers a shared pointer to
 * itself; UpdateAll tests the groups' spheres and raises an event for each change, and entries of
 * destroyed groups are swept out at its next run.
 */
#include "engine/render/frame/culling_group.h"

#include "engine/render/frame/camera.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/frustum.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

struct CullingGroups {
  std::vector<std::shared_ptr<CullingGroup*>> all;
};

}  // namespace

CullingGroup::CullingGroup(Camera* camera, int sphereCount)
    : camera(camera),
      spheres(sphereCount),
      visible(sphereCount),
      self(std::make_shared<CullingGroup*>(this)) {
  AppState<CullingGroups>().all.push_back(self);
}

CullingGroup::~CullingGroup() { *self = nullptr; }

void CullingGroup::UpdateAll() {
  auto& all = AppState<CullingGroups>().all;
  std::erase_if(all, [](const auto& group) { return *group == nullptr; });
  // A handler may make or destroy groups, even its own.
  for (const std::shared_ptr<CullingGroup*>& group : std::vector(all)) {
    if (*group == nullptr || !(*group)->camera) continue;
    Camera& seer = *(*group)->camera;
    // Update has stored the new state of all spheres before the first handler runs. The list of
    // changes is the loop's own, so it outlives a group that its handler destroys; hence the check
    // before each event.
    for (const CullingEvent& change : (*group)->Update()) {
      if (*group != nullptr) Guard(seer, [&] { (*group)->OnStateChanged(change); });
    }
  }
}

std::vector<CullingEvent> CullingGroup::Update() {
  const Frustum frustum(camera->GetViewpoint().viewProjection);
  std::vector<CullingEvent> changes;
  for (int i = 0; i < std::ssize(spheres); ++i) {
    const bool seen = frustum.Touches(spheres[i].position, spheres[i].radius);
    if (seen == static_cast<bool>(visible[i])) continue;
    visible[i] = seen;
    changes.push_back({i, !seen, seen});
  }
  return changes;
}

}  // namespace holdout
