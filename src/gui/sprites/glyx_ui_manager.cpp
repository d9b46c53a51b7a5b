/*
 * Passes the pointer events of a frame to the items under them. An item remembers the pointer that
 * pressed it, and the manager's list of pressed items lets later moves and releases reach it
 * wherever the pointer has gone.
 */
#include "gui/sprites/glyx_ui_manager.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/frame/camera.h"
#include "gui/layout/size_helper.h"

namespace holdout {

void GlyxUIItem::Describe(Fields<GlyxUIItem>& fields) {
  fields.Add("onClick", &GlyxUIItem::onClick);
}

void GlyxUIItem::Release(bool isClick) {
  // Cleared first, so handlers see the item as no longer pressed and ClearPressesBelow skips it.
  pointer.reset();
  OnUp(*this);
  if (isClick) {
    OnClick(*this);
    onClick.Invoke();
  }
  OnRelease(*this);
}

void GlyxUIManager::Describe(Fields<GlyxUIManager>& fields) {
  fields.Add("uiCamera", &GlyxUIManager::uiCamera).Required();
}

void GlyxUIManager::OnUpdate() {
  FitCamera();
  for (const auto& [type, id, position] : Input::PointerEvents()) {
    const std::vector<Ref<GlyxUIItem>> touched = ItemsAt(position);
    // Loops over a copy of the list; entries can become null when a handler destroys an item.
    for (GlyxUIItem* item : type == PointerEvent::Type::Down ? touched : std::vector(pressed)) {
      if (item == nullptr) continue;
      // A second finger on a pressed item falls through both branches and is ignored.
      if (type == PointerEvent::Type::Down && !item->IsPressed()) {
        item->pointer = id;
        item->touchPosition = position;
        pressed.emplace_back(item);
        item->OnDown(*item);
      } else if (item->pointer == id) {
        item->touchPosition = position;
        if (type == PointerEvent::Type::Move) continue;
        item->Release(type == PointerEvent::Type::Up &&
                      std::ranges::count(touched, item, &Ref<GlyxUIItem>::Get) > 0);
      }
    }
    std::erase_if(pressed, [](const GlyxUIItem* item) { return !item || !item->IsPressed(); });
  }
  OnInputUpdate();
}

void GlyxUIManager::FitCamera() {
  const Vec2 middle = Vec2(ScreenDimensions::Width(), ScreenDimensions::Height()) / 2.0f;
  // The size is half the height: on a screen 600 high, 300 around the middle shows 0 to 600.
  uiCamera->SetOrthographicSize(middle.y);
  uiCamera->Object().SetLocalPosition({middle, uiCamera->Object().LocalPosition().z});
}

std::vector<Ref<GlyxUIItem>> GlyxUIManager::ItemsAt(Vec2 position) const {
  const Ray ray = uiCamera->ScreenPointToRay(position);
  const auto hit =
      Physics::Raycast(ray.origin, ray.direction, uiCamera->FarClip(), uiCamera->CullingMask());
  std::vector<Ref<GlyxUIItem>> items;
  // The nearest collider's object comes first, then its parents, so a touch reaches the items
  // above too.
  for (SceneObject* at = hit ? &hit->collider->Object() : nullptr; at; at = at->Parent()) {
    auto* item = at->GetComponent<GlyxUIItem>();
    if (item != nullptr && item->IsActiveAndEnabled()) items.emplace_back(item);
  }
  return items;
}

void GlyxUIManager::ClearPressesBelow(const GlyxUIItem& item) {
  for (GlyxUIItem* other : std::vector(pressed)) {
    if (other == nullptr || other == &item || !other->IsPressed()) continue;
    if (other->Object().IsInside(item.Object())) other->Release(false);
  }
}

}  // namespace holdout
