/*
 * Lets the player choose a drop point on the lobby map. Initialize shapes the map and places the
 * pin at random, and a press then moves it. Both paths end in MovePin, which places the pin,
 * stores the point as fractions of the map and tells the lobby that a location is selected. That
 * last step needs the lobby, so Initialize must come before any press.
 */
#include "gui/lobby/map_interacted_element.h"

#include "core/tweens/tweener.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "gui/screens/lobby_screen.h"

namespace holdout {
namespace {}  // namespace

void InteractionPin::Describe(Fields<InteractionPin>& fields) {
  fields.Add("tweenPosition", &InteractionPin::tweenPosition).Required();
}

void InteractionPin::OnStart() { tweenPosition->SetEnabled(true); }

void MapInteractedElement::Describe(Fields<MapInteractedElement>& fields) {
  fields.Add("interactionPinTemplate", &MapInteractedElement::interactionPinTemplate).Required();
  fields.Add("relativeSize", &MapInteractedElement::relativeSize);
  fields.Add("mapInteractionCollider", &MapInteractedElement::mapInteractionCollider).Required();
  fields.Add("aspectRatio", &MapInteractedElement::aspectRatio).Required();
}

void MapInteractedElement::Initialize(LobbyScreen& lobby, Vec2 mapSize) {
  // The height of mapSize must not be zero.
  aspectRatio->SetAspectRatio(mapSize.x / mapSize.y);
  FitPressArea();
  // Has to precede PickRandomPoint, which reaches the lobby through MovePin.
  lobbyScreen = lobby;
  if (!interactionPin) PickRandomPoint();
}

void MapInteractedElement::OnPointerDown(const PointerData& pointer) {
  // A press beside the map, on the key line or the margin, is not a choice of drop point.
  const Vec2 point = MapRect().ScreenToLocal(pointer.position);
  const Vec2 halfSize = MapRect().Size() / 2.0f;
  if (glm::any(glm::greaterThan(glm::abs(point), halfSize))) return;
  // On a 400 by 300 map with a relativeSize of 0.5, the reach is (100, 75), so a press at (150,
  // 30) puts the pin at (100, 30).
  MovePin(glm::clamp(point, -Reach(), Reach()));
}

void MapInteractedElement::OnRectChanged() {
  FitPressArea();
  // Until Initialize has supplied the lobby, a size change only refits the press area.
  if (lobbyScreen) PickRandomPoint();
}

// The press area is as large as the map is drawn, whatever the size of its picture.
void MapInteractedElement::FitPressArea() { mapInteractionCollider->SetSize(MapRect().Size()); }

RectTransform& MapInteractedElement::MapRect() const { return RectTransform::Of(Object()); }

Vec2 MapInteractedElement::Reach() const { return MapRect().Size() * relativeSize / 2.0f; }

void MapInteractedElement::PickRandomPoint() {
  const Vec2 reach = Reach();
  MovePin({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)});
}

void MapInteractedElement::MovePin(Vec2 localPoint) {
  // The pin is created on first use and reused from then on.
  if (!interactionPin) interactionPin = Instantiate(*interactionPinTemplate, &Object());
  interactionPin->Object().SetLocalPosition(Vec3(localPoint, 0));
  // Local points start at the centre, hence the added half: (100, 30) on a 400 by 300 map gives x
  // 0.75 and z 0.6.
  const Vec2 fraction = localPoint / MapRect().Size() + 0.5f;
  normalizedPosition = {fraction.x, 0, fraction.y};
  lobbyScreen->SetIsSpawnLocationSelected(true);
}

}  // namespace holdout
