#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/singletons/base_manager.h"
#include "core/utility/serializable_dictionary.h"
#include "gui/framework/base_hud_element.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class RenderTexture;

/// Makes every screen and HUD element from its template on first use, and keeps it for the run.
/// Asking for a type that has no template throws.
class GUIManager final : public BaseManager<GUIManager> {
 public:
  enum class ScreenVariant { A = 0, B = 1 };

  /// Under one variant, another screen stands in for the one asked for.
  struct ScreenByVariant {
    static void Describe(Fields<ScreenByVariant>& fields);

    ScreenType initialScreenType = ScreenType::None;
    ScreenVariant screenVariant = ScreenVariant::A;
    ScreenType finalScreenType = ScreenType::None;
  };

  struct RenderPerspectiveSettings {
    static void Describe(Fields<RenderPerspectiveSettings>& fields);

    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool isPerspective = true;
    float fieldOfView = 3;
    float ortographicSize = 10;
  };

  static void Describe(Fields<GUIManager>& fields);

  /// A new screen is as active as its template.
  BaseScreen& GetScreenByType(ScreenType type);
  template <class T>
  T& GetScreen(ScreenType type) {
    return dynamic_cast<T&>(GetScreenByType(type));
  }
  void ShowScreenByType(ScreenType type, bool animated = false,
                        BaseScreen::CloseCallback closeCallback = {});
  void HideScreenByType(ScreenType type, bool animated = false);

  BaseHUDElement& GetHUDElementByType(HUDElementType type);
  template <class T>
  T& GetHUDElement(HUDElementType type) {
    return dynamic_cast<T&>(GetHUDElementByType(type));
  }
  void ShowHUDElementByType(HUDElementType type, bool animated = false);
  void HideHUDElementByType(HUDElementType type, bool animated = false);
  /// Every element that has been shown, without animation.
  void HideShownHUDElements();

  /// The match camera follows nobody while a menu is up.
  void SetIsInMenu(bool isInMenu);

  SceneObject& ScreensAnchor();
  SceneObject& HUDAnchor();

  /// Draws the scene into the texture now, as seen from that position.
  void RenderPerspective(Vec3 cameraPosition, std::shared_ptr<RenderTexture> texture,
                         const RenderPerspectiveSettings& settings);

 private:
  void OnCreate() override;
  void OnStart() override { SetIsInMenu(true); }

  ScreenType ApplyVariant(ScreenType type) const;
  template <class Type, class Part>
  Part& CreatePart(Type type, const SerializableDictionary<Type, Ref<Part>>& templates,
                   std::map<Type, Ref<Part>>& available, SceneObject& anchor);
  void SortScreens();
  SceneObject& CreateAnchor(std::string name);

  SerializableDictionary<ScreenType, Ref<BaseScreen>> screensByType;
  SerializableDictionary<HUDElementType, Ref<BaseHUDElement>> hudElementsByType;
  ScreenVariant screenVariant = ScreenVariant::A;
  std::vector<ScreenByVariant> screensByVariant;

  std::map<ScreenType, Ref<BaseScreen>> availableScreens;
  std::map<HUDElementType, Ref<BaseHUDElement>> availableHudElements;
  Ref<SceneObject> screensAnchor;
  Ref<SceneObject> hudAnchor;
  Ref<SceneObject> backstage;  ///< Inactive: copies wait here until they have been registered.
  Ref<Camera> perspectiveCamera;
};

}  // namespace holdout
