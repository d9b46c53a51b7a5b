#pragma once

#include <memory>
#include <vector>

#include "characters/visibility/location_trigger_hider_handler.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class House;
class Material;
class Renderer;

/// The inside of a house. It fades the roof while a viewer (the player, or whoever the camera
/// follows) is in, and tells the characters and the loot inside whether they may be seen.
class LocationTriggerHider final : public BaseBehaviour {
 public:
  static void Describe(Fields<LocationTriggerHider>& fields);

  /// The viewers inside.
  int VisibilityDisablersCount() const { return visibilityDisablersCount; }
  /// Throws std::out_of_range below 0.
  void SetVisibilityDisablersCount(int value);
  /// 1 while the roof is on, 0 while it is gone.
  float CurrentAlpha() const { return currentAlpha; }

  House* ParentHouse() const { return parentHouse; }
  void SetParentHouse(House* house);

  /// The parts that are switched off instead of fading.
  void AddNewHidableParts(const std::vector<Ref<SceneObject>>& newParts);
  void ReplaceHidableParts(std::vector<Ref<SceneObject>> parts);

  /// Takes in a handler that was inside before any contact could be seen (loot lying in the house
  /// from the start) and tells it at once. One already inside is only told.
  void AddHandler(ILocationTriggerHiderHandler& handler);
  /// Forgets the handler without telling anyone.
  void RemoveHandler(ILocationTriggerHiderHandler& handler);

  static bool ShouldSwitchVisiblity(BaseBehaviour& collidingBehaviour);
  static ILocationTriggerHiderHandler* GetUpdateHandler(BaseBehaviour& collidingBehaviour);

 private:
  struct TransparentMaterialPair {
    std::shared_ptr<Material> source;
    std::shared_ptr<Material> transparentMaterial;
    std::shared_ptr<Material> opaqueMaterial;
  };
  struct FadingRenderer {
    Ref<Renderer> renderer;
    TransparentMaterialPair materials;
  };
  struct Occupant {
    Ref<ILocationTriggerHiderHandler> handler;
    int retainCount = 0;  ///< Its colliders inside.
  };

  void OnCreate() override;
  void OnUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override;

  TransparentMaterialPair PairFor(const std::shared_ptr<Material>& source);
  void FadeIn(float step);
  void FadeOut(float step);
  void ShowFadingParts(bool show);
  void ShowOpaqueParts(bool show);
  Occupant* FindOccupant(const ILocationTriggerHiderHandler* handler);
  void TellOccupants(ILocationTriggerHiderHandler* added, ILocationTriggerHiderHandler* removed);

  std::vector<Ref<SceneObject>> hidableTransparentParts;
  std::vector<Ref<SceneObject>> hidableOpaqueParts;

  Ref<House> parentHouse;
  int visibilityDisablersCount = 0;
  float targetAlpha = 1;
  float currentAlpha = 1;
  std::vector<FadingRenderer> materialPairsByRenderer;
  std::vector<TransparentMaterialPair> transparentMaterialPairs;
  std::vector<Occupant> updateHandlersRetainCount;
  /// Who was counted on the way in: the camera may pick someone else before they leave.
  std::vector<Ref<BaseBehaviour>> countedViewers;
};

}  // namespace holdout
