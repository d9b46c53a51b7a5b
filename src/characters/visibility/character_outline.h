#pragma once

#include <memory>

#include "characters/character_component.h"

namespace holdout {

class Material;
class SilhouetteRenderer;

/// The silhouette by which a character shows through walls, and the player's "hidden" icon.
class CharacterOutline final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterOutline>& fields);

  void Initialize();
  /// A dead character's stays off.
  void SetActive(bool isActive);
  /// A disguised character hides again after this many seconds.
  void UpdateHideTime(float bushHideTimeAfterShot);
  void ResetHideTime();
  /// The icon stays off while the camera is in the air.
  void SetVisibilityIconState(bool state);
  void TryToSetOutlineColor(bool state);
  /// True for a player who is not hidden. False for bots, which have no icon.
  bool IsVisible() const;

  void CustomUpdate(float deltaTime) override;

 private:
  SilhouetteRenderer* WeaponSilhouette() const;
  const std::shared_ptr<Material>& SilhouetteMaterial() const;

  Ref<SilhouetteRenderer> silhouetteRenderer;
  std::shared_ptr<Material> allySilhouetteMaterial;
  std::shared_ptr<Material> enemySilhouetteMaterial;

  Ref<SceneObject> bushIcon;
  float hideTime = 0;  ///< Game time.
};

}  // namespace holdout
