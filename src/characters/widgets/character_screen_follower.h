#pragma once

#include <memory>
#include <optional>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BaseImageSpawner;
class CanvasGroup;
class Character;
class CullingController;
class GUITimer;

/// Holds a character's bars, name and bubbles on the HUD, above its head, while it is in view. They
/// fade while they pass under a part of the HUD.
class CharacterScreenFollower final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterScreenFollower>& fields);

  void SetCharacterToFollow(Character& character);

  SceneObject& HpRoot() const { return *hpRoot; }
  SceneObject& ShieldRoot() const { return *shieldRoot; }
  SceneObject& MagazineRoot() const { return *magazineRoot; }
  SceneObject& NicknameRoot() const { return *nicknameRoot; }
  SceneObject& BushIconRoot() const { return *bushIconRoot; }
  GUITimer* GetTimer() const { return timer; }
  BaseImageSpawner& Emoji() const { return *emoji; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void TakeCullingSlot();
  void ReturnCullingSlot();
  /// The pixels of what it shows; none while it shows nothing.
  std::optional<Rect> ScreenExtent() const;
  void FadeUnderCovers();

  Ref<SceneObject> root;  ///< Switched off while the character is out of view.
  Ref<CanvasGroup> fader;
  Ref<SceneObject> hpRoot;
  Ref<SceneObject> shieldRoot;
  Ref<SceneObject> magazineRoot;
  Ref<SceneObject> nicknameRoot;
  Ref<SceneObject> bushIconRoot;
  Ref<GUITimer> timer;
  Ref<BaseImageSpawner> emoji;
  float anchorHeight = 1.5f;

  Ref<Character> characterToFollow;
  std::shared_ptr<CullingController> cullingController;  ///< One for all followers.
  int cullingIdx = -1;
};

}  // namespace holdout
