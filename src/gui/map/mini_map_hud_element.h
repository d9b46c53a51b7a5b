#pragma once

#include "gui/framework/base_hud_element.h"

namespace holdout {

class Image;
class IMiniMapHandler;
class KillZoneController;
class RectTransform;

/// A window on the map that scrolls with the player, and shows the zone and the way into it.
class MiniMapHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<MiniMapHUDElement>& fields);

  void Initialize(const IMiniMapHandler& handler);
  void ResetMapHandler();
  /// Whom it follows; may be null.
  void ApplyCharacterTransform(SceneObject* transform) { characterTransform = transform; }
  void Show(bool animated) override;

  Vec2 MiniMapScale() const { return miniMapScale; }
  void SetMiniMapScale(Vec2 value);
  void IncreaseMiniMapZoom() { Zoom(kZoomStep); }
  void DecreaseMiniMapZoom() { Zoom(-kZoomStep); }

  /// Clears the screen for the full map.
  void HideHud();
  void MiniMapHUDElement_OnClick();

 private:
  static constexpr float kZoomStep = 0.1f;
  static constexpr float kMaxScale = 2;

  void OnUpdate() override;
  void Zoom(float step);
  /// Where the picture lies when it has scrolled to this place.
  Vec2 GetMiniMapPosition(Vec3 world) const;
  /// Where a place shows in the window, as the picture lies now.
  Vec2 GetWindowPosition(Vec3 world) const;
  void UpdateZone(Vec3 characterPosition);

  Ref<RectTransform> miniMap;  ///< The window: the parent of the rest.
  Ref<Image> miniMapContent;   ///< Anchored by its bottom left corner.
  Ref<SceneObject> pointer;
  Ref<RectTransform> currentCircle;
  Ref<RectTransform> lineImage;
  Vec2 miniMapDefaultScale{1};

  Ref<SceneObject> characterTransform;
  Ref<KillZoneController> killZoneController;
  Bounds mapBounds{kZero, kOne};
  Vec2 miniMapScale{0};
};

}  // namespace holdout
