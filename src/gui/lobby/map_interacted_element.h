#pragma once

#include "core/behaviour/base_behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

class AspectRatioFitter;
class LobbyScreen;
class RectTransform;
class Tweener;

/// The bobbing marker of the drop point.
class InteractionPin final : public BaseBehaviour {
 public:
  static void Describe(Fields<InteractionPin>& fields);

 private:
  void OnStart() override;

  Ref<Tweener> tweenPosition;
};

/// The lobby's map, on which a press moves the drop point. Its pivot is its centre.
class MapInteractedElement final : public BaseBehaviour, public IPointerDownHandler {
 public:
  static void Describe(Fields<MapInteractedElement>& fields);

  void Initialize(LobbyScreen& lobby, Vec2 mapSize);
  /// The drop point: x and z are fractions of the map's width and height.
  Vec3 NormalizedPosition() const { return normalizedPosition; }

  void OnPointerDown(const PointerData& pointer) override;

 private:
  void OnRectChanged() override;

  RectTransform& MapRect() const;
  void FitPressArea();
  /// How far from the centre the pin may stand.
  Vec2 Reach() const;
  void PickRandomPoint();
  void MovePin(Vec2 localPoint);

  Ref<InteractionPin> interactionPinTemplate;
  Vec2 relativeSize{1};  ///< The part of the map in which the pin may stand.
  /// A child that takes the presses on the drawn map, the pin's included.
  Ref<RectTransform> mapInteractionCollider;
  Ref<AspectRatioFitter> aspectRatio;

  Ref<LobbyScreen> lobbyScreen;
  Ref<InteractionPin> interactionPin;
  Vec3 normalizedPosition{0.5f, 0, 0.5f};
};

}  // namespace holdout
