/*
 * Creates screens and HUD elements from templates when they are first asked for, and hands out the
 * same instance after that. Requests by type go through GetScreenByType or GetHUDElementByType,
 * which look in a map and fall back on CreatePart. A screen type is first swapped by ApplyVariant,
 * so showing and hiding agree on the instance. The manager also renders pictures on demand with a
 * separate camera, which OnCreate looks up in the scene.
 */
#include "gui/framework/gui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"

namespace holdout {

void GUIManager::ScreenByVariant::Describe(Fields<ScreenByVariant>& fields) {
  fields.Add("initialScreenType", &ScreenByVariant::initialScreenType);
  fields.Add("screenVariant", &ScreenByVariant::screenVariant);
  fields.Add("finalScreenType", &ScreenByVariant::finalScreenType);
}

void GUIManager::RenderPerspectiveSettings::Describe(Fields<RenderPerspectiveSettings>& fields) {
  fields.Add("nearClipPlane", &RenderPerspectiveSettings::nearClipPlane);
  fields.Add("farClipPlane", &RenderPerspectiveSettings::farClipPlane);
  fields.Add("isPerspective", &RenderPerspectiveSettings::isPerspective);
  fields.Add("fieldOfView", &RenderPerspectiveSettings::fieldOfView);
  fields.Add("ortographicSize", &RenderPerspectiveSettings::ortographicSize);
}

void GUIManager::Describe(Fields<GUIManager>& fields) {
  fields.Add("screensByType", &GUIManager::screensByType);
  fields.Add("hudElementsByType", &GUIManager::hudElementsByType);
  fields.Add("screenVariant", &GUIManager::screenVariant);
  fields.Add("screensByVariant", &GUIManager::screensByVariant);
}

void GUIManager::OnCreate() {
  BaseManager::OnCreate();
  backstage = SceneObject::Create("Backstage", &Object());
  // A part made under an inactive parent is inactive too, which holds its hooks back until
  // CreatePart moves it out.
  backstage->SetActive(false);

  if (SceneObject* cameraObject = Scenes::FindWithTag("Perspective Camera")) {
    perspectiveCamera = cameraObject->GetComponent<Camera>();
    // The camera object is kept off; RenderPerspective draws with it by calling Render directly.
    cameraObject->SetActive(false);
  }
}

// A part is registered before its hooks run, as they may well ask for it or for other parts.
template <class Type, class Part>
Part& GUIManager::CreatePart(Type type, const SerializableDictionary<Type, Ref<Part>>& templates,
                             std::map<Type, Ref<Part>>& available, SceneObject& anchor) {
  const Part* source = templates.ValueOrDefault(type);
  if (source == nullptr) {
    throw std::logic_error("The GUI manager has no template for " + EnumName(type));
  }
  Part& part = Instantiate(*source, backstage);
  part.Initialize(*this);
  available[type] = part;
  // The move to the anchor comes last, since it can wake the part, and its hooks may already need
  // the manager and the map entry.
  part.Object().SetParent(&anchor, Keep::LocalPose);
  return part;
}

BaseScreen& GUIManager::GetScreenByType(ScreenType type) {
  type = ApplyVariant(type);
  if (availableScreens.contains(type)) return *availableScreens.at(type);

  BaseScreen& screen = CreatePart(type, screensByType, availableScreens, ScreensAnchor());
  SortScreens();
  return screen;
}

void GUIManager::ShowScreenByType(ScreenType type, bool animated,
                                  BaseScreen::CloseCallback closeCallback) {
  GetScreenByType(type).Show(animated, std::move(closeCallback));
}

// Hiding a screen that does not exist yet creates it first.
void GUIManager::HideScreenByType(ScreenType type, bool animated) {
  GetScreenByType(type).Hide(animated);
}

ScreenType GUIManager::ApplyVariant(ScreenType type) const {
  // The first matching row wins and its result is not looked up again: with rows A to B and B to
  // C, asking for A gives B.
  for (const ScreenByVariant& row : screensByVariant) {
    if (row.initialScreenType == type && row.screenVariant == screenVariant) {
      return row.finalScreenType;
    }
  }
  return type;
}

void GUIManager::SortScreens() {
  std::vector<BaseScreen*> screens;
  for (const auto& [type, screen] : availableScreens) screens.push_back(screen);
  std::ranges::stable_sort(screens, {}, &BaseScreen::Type);
  // Moving the screens to the end in ascending order of type leaves the highest type last among
  // the siblings.
  for (BaseScreen* screen : screens) screen->Object().SetAsLastSibling();
}

BaseHUDElement& GUIManager::GetHUDElementByType(HUDElementType type) {
  if (availableHudElements.contains(type)) return *availableHudElements.at(type);
  return CreatePart(type, hudElementsByType, availableHudElements, HUDAnchor());
}

void GUIManager::ShowHUDElementByType(HUDElementType type, bool animated) {
  GetHUDElementByType(type).Show(animated);
}

void GUIManager::HideHUDElementByType(HUDElementType type, bool animated) {
  GetHUDElementByType(type).Hide(animated);
}

void GUIManager::HideShownHUDElements() {
  // A Hide may add elements to the map during the loop; inserting into a std::map leaves its
  // iterators valid.
  for (const auto& [type, element] : availableHudElements) {
    if (element->IsActive()) element->Hide(false);
  }
  // Hiding one, such as the map, may have brought the controls back.
  HideHUDElementByType(HUDElementType::Input);
}

void GUIManager::SetIsInMenu(bool isInMenu) {
  GameManager::Instance().CameraInstance().GetComponent<TransformFollower>()->SetEnabled(!isInMenu);
}

SceneObject& GUIManager::ScreensAnchor() {
  if (!screensAnchor) screensAnchor = CreateAnchor("Screens");
  return *screensAnchor;
}

SceneObject& GUIManager::HUDAnchor() {
  if (!hudAnchor) hudAnchor = CreateAnchor("HUD");
  return *hudAnchor;
}

SceneObject& GUIManager::CreateAnchor(std::string name) {
  SceneObject& anchor = SceneObject::Create(std::move(name), &Root());
  anchor.SetLayer(LayerManager::UILayer());
  RectTransform::Of(anchor).Stretch();
  return anchor;
}

void GUIManager::RenderPerspective(Vec3 cameraPosition, std::shared_ptr<RenderTexture> texture,
                                   const RenderPerspectiveSettings& settings) {
  // Needs the camera found in OnCreate, so the scene must hold the tagged object before this is
  // called.
  Camera& camera = *perspectiveCamera;
  camera.SetClipRange(settings.nearClipPlane, settings.farClipPlane);
  camera.SetOrthographic(!settings.isPerspective);
  camera.SetFieldOfView(settings.fieldOfView);
  camera.SetOrthographicSize(settings.ortographicSize);
  camera.Object().SetPosition(cameraPosition);
  camera.SetTarget(std::move(texture));
  camera.Render();
  // Dropping the target lets go of the texture, so the camera does not keep it alive or draw into
  // it later.
  camera.SetTarget(nullptr);
}

}  // namespace holdout
