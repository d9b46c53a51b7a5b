/*
 * Keeps the enabled cameras and renderers, and tells components when their renderer comes into or
 * goes out of sight. A renderer's slot is its index in the list, or -1 outside it. Added renderers
 * wait among the newcomers until UpdateVisibility admits those with a watching component, and from
 * then on compares what the cameras see with what was last reported.
 */
#include "engine/render/frame/render_world.h"

#include "engine/content/type_info.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/renderer.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

bool Watches(const Component* component) { return component->GetType().watchesVisibility; }

bool IsAboutToStart(const Component* component) {
  return Watches(component) && component->IsActiveAndEnabled() && !component->HasStarted();
}

}  // namespace

RenderWorld& RenderWorld::Current() { return AppState<RenderWorld>(); }

void RenderWorld::Add(Renderer& renderer) {
  if (renderer.slot >= 0) return;
  renderer.slot = static_cast<int>(renderers.size());
  renderers.push_back(&renderer);
  newcomers.emplace_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
  if (renderer.slot < 0) return;
  // The last renderer fills the gap: when slot 1 of 4 is removed, the one in slot 3 moves there.
  // The removed slot is set to -1 afterwards, which also holds when both are the same renderer.
  renderers.back()->slot = renderer.slot;
  renderers[renderer.slot] = renderers.back();
  renderers.pop_back();
  renderer.slot = -1;
  Report(renderer, false);
}

std::vector<RenderWorld::Sight> RenderWorld::Sights() const {
  std::vector<Sight> sights;
  for (const Camera* camera : cameras) {
    sights.push_back({Frustum(camera->GetViewpoint().viewProjection), camera->CullingMask()});
  }
  return sights;
}

bool RenderWorld::IsSeen(const std::vector<Sight>& sights, const Bounds& bounds, int layer) {
  return std::ranges::any_of(sights, [&](const Sight& sight) {
    return sight.layers.Contains(layer) && sight.frustum.Touches(bounds);
  });
}

bool RenderWorld::IsSeen(const Renderer& renderer) const {
  return renderer.slot >= 0 && IsSeen(Sights(), renderer.WorldBounds(), renderer.Object().Layer());
}

void RenderWorld::AdmitNewcomers() {
  std::erase_if(newcomers, [this](const Ref<Renderer>& renderer) {
    // One that was removed and added again between two updates is still watched, and must not be
    // entered twice.
    if (!renderer || renderer->isWatched) return true;
    const std::vector<Component*>& components = renderer->Object().Components();
    if (std::ranges::none_of(components, Watches)) return true;
    // It stays a newcomer and is asked again at the next update, so no hook comes before these
    // components have started.
    if (std::ranges::any_of(components, IsAboutToStart)) return false;

    renderer->isWatched = true;
    const bool isStatic = renderer->Object().IsStatic();
    // The bounds of a static object are measured once, here; others are measured at every update.
    watched.push_back({renderer, isStatic ? std::optional(renderer->WorldBounds()) : std::nullopt});
    return true;
  });
}

void RenderWorld::UpdateVisibility() {
  AdmitNewcomers();
  const std::vector<Sight> sights = Sights();
  // Hooks may add, remove or destroy renderers, so they are sent only after the walk over the
  // list, and each renderer is checked again first.
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  std::erase_if(watched, [&](const Watched& entry) {
    Renderer* renderer = entry.renderer.Get();
    if (renderer == nullptr) return true;
    if (renderer->slot < 0) {
      renderer->isWatched = false;
      return true;
    }
    const Bounds bounds = entry.staticBounds ? *entry.staticBounds : renderer->WorldBounds();
    const bool seen = IsSeen(sights, bounds, renderer->Object().Layer());
    if (seen != renderer->reportedVisible) changes.emplace_back(renderer, seen);
    return false;
  });

  for (const auto& [renderer, seen] : changes) {
    if (renderer && renderer->slot >= 0) Report(*renderer, seen);
  }
}

void RenderWorld::Report(Renderer& renderer, bool visible) {
  if (renderer.reportedVisible == visible) return;
  renderer.reportedVisible = visible;
  SendTo(renderer.Object(), [visible](Component& component) {
    visible ? component.OnBecameVisible() : component.OnBecameInvisible();
  });
}

}  // namespace holdout
