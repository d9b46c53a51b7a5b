/*
 * Flies the drop plane in a straight line along its right axis and lets its passengers out.
 * Initialize needs a current map and a room; it sets the target, opens the map and gathers the
 * bots. Each physics step then moves the plane, counts down to the next bot's jump and, close to
 * the target, drops the bots still aboard. Bots and player alike leave through Deploy, and the
 * plane flies on until everyone is on the ground.
 */
#include "match/plane/air_plane.h"

#include "characters/air/character_air_controller.h"
#include "characters/character.h"
#include "characters/widgets/match_hud.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/ui/debug/debug_gui.h"
#include "gui/map/map_hud_element.h"
#include "gui/map/mini_map_hud_element.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/local_room.h"

namespace holdout {
namespace {

constexpr float kArrivalDistance = 1;
/// Shares of the screen's width.
constexpr Vec2 kButtonSize{0.3f, 0.1f};

LocalRoom* Room() { return GameManager::Instance().Room(); }

// Gives an empty list when there is no room, and passes over null entries in the room's list.
template <class Test>
std::vector<Character*> CharactersWho(Test test) {
  std::vector<Character*> found;
  if (Room() == nullptr) return found;
  for (Character* character : Room()->Characters()) {
    if (character != nullptr && test(*character)) found.push_back(character);
  }
  return found;
}

}  // namespace

void AirPlane::Describe(Fields<AirPlane>& fields) {
  fields.Add("movingSpeed", &AirPlane::movingSpeed);
}

void AirPlane::OnCreate() {
  transformFollower = GameManager::Instance().CameraInstance().GetComponent<TransformFollower>();
  DebugGui::OnGui().Subscribe(this, &AirPlane::DrawDeployButton);
}

void AirPlane::Initialize(Vec3 target) {
  targetPosition = target;

  const Location& location = *Ref(LocationManager::CurrentLocation());
  Hud<MiniMapHUDElement>(HUDElementType::MiniMap).Initialize(location);
  auto& map = Hud<MapHUDElement>(HUDElementType::Map);
  map.SetMapHandler(location);
  map.RunFlight(Object(), target);
  ShowHud(HUDElementType::Map);

  // A change in the room can alter who is aboard, and can also take away the last character who
  // had not landed, so both are checked again.
  Ref(Room())->OnCharactersUpdated.Subscribe(this, [this](LocalRoom&) {
    RefreshPassengers();
    TryDestroy();
  });
  StartFly();
  RefreshPassengers();
}

void AirPlane::RefreshPassengers() {
  const std::vector<Character*> bots = AICharactersInPlane();
  aiCharacters.assign(bots.begin(), bots.end());
}

void AirPlane::OnPhysicsStep() {
  // It is not part of the map, so nothing else would end it with the match.
  if (Room() == nullptr) return Destroy(Object());

  const float step = currentMovingSpeed * Time::FixedDelta();
  Object().SetPosition(Position() + Object().Right() * step);
  DropBotWhenDue(step);
  // A target of zero means that none is set. Speed times the fixed step must stay well below
  // kArrivalDistance, or the plane could pass the target between two checks.
  if (targetPosition != kZero && Distance(Position(), targetPosition) < kArrivalDistance) {
    SetIsForceDeploy(true);
  }
}

// Shares the distance left among the bots left. With 100 to go and 4 bots, the first jumps after
// about 25; the next share is 75 / 3, again 25. The last bot's share runs up to the target, where
// the forced drop lets it out.
void AirPlane::DropBotWhenDue(float step) {
  if (isForceDeploy || aiCharacters.empty()) return;
  if (distanceForAISpawn < 0) {
    distanceForAISpawn = Distance(Position(), targetPosition) / aiCharacters.size();
  }
  distanceForAISpawn -= step;
  if (distanceForAISpawn >= 0) return;

  Character* bot = aiCharacters.front();
  aiCharacters.erase(aiCharacters.begin());
  if (bot != nullptr) Deploy(*bot);
}

// Only the change from off to on drops anyone, so the repeated calls near the target do no more.
// The bots are looked up in the room afresh rather than taken from aiCharacters.
void AirPlane::SetIsForceDeploy(bool value) {
  const bool turnsOn = value && !isForceDeploy;
  isForceDeploy = value;
  if (!turnsOn) return;
  for (Character* bot : AICharactersInPlane()) Deploy(*bot);
}

void AirPlane::DrawDeployButton() {
  if (currentMovingSpeed <= 0 || !isDeployEnabled || Room() == nullptr) return;
  const float screenWidth = Screen::Size().x;
  // Both sides are scaled by the width: on a screen 1000 wide the button is 300 by 100 and starts
  // at x = 350.
  const Vec2 size = kButtonSize * screenWidth;
  if (!DebugGui::Button({(screenWidth - size.x) / 2, 0, size.x, size.y}, "DEPLOY")) return;

  // Nothing turns this on again, so the button is gone after one press.
  isDeployEnabled = false;
  if (Character* player = Room()->Player().GetCharacter()) Deploy(*player);
}

// Moves the character to the plane's present position and marks it as in the air before its flight
// begins, so it no longer counts as a passenger. Only the local player's jump closes the map.
void AirPlane::Deploy(Character& character) {
  character.ResetPosition(Position());
  character.SetLocation(CharacterLocationType::Air);
  character.UpdateAnimatorForWeapon();
  character.SetIsGodMode(false);
  if (character.IsLocalPlayer()) {
    Hud<MapHUDElement>(HUDElementType::Map).StopFlight();
    HideHud(HUDElementType::Map);
  }
  character.EnableMotion(false);
  character.GetCharacterAirController().RunFlight(transformFollower);
  TryDestroy();
}

// Characters still gliding hold the plane back, since their location is Air. With no characters or
// no room, nobody is left to wait for and it goes at once.
void AirPlane::TryDestroy() {
  if (AllCharactersLocatedAt(CharacterLocationType::Location)) Destroy(Object());
}

std::vector<Character*> AirPlane::AICharactersInPlane() const {
  return CharactersWho([](const Character& character) {
    return character.IsAI() && character.GetLocation() == CharacterLocationType::Plane;
  });
}

bool AirPlane::AllCharactersLocatedAt(CharacterLocationType location) const {
  return LocalCharactersNotLocatedAt(location).empty();
}

std::vector<Character*> AirPlane::LocalCharactersNotLocatedAt(
    CharacterLocationType location) const {
  return CharactersWho(
      [location](const Character& character) { return character.GetLocation() != location; });
}

}  // namespace holdout
