/*
 * Passes a shake at a world position on to the camera's CameraShake, provided that a match is
 * running, the player has a character and the position lies within reach.
 */
#include "match/camera/camera_shake_activator.h"

#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"

namespace holdout {

void CameraShakeActivator::Describe(Fields<CameraShakeActivator>& fields) {
  fields.Add("maxRadiusToDetect", &CameraShakeActivator::maxRadiusToDetect);
}

void CameraShakeActivator::CheckShake(Vec3 position, CameraShake::ShakeType type) const {
  const GameManager* game = GameManager::InstanceIfExist();
  if (game == nullptr || game->Room() == nullptr) return;
  const Character* player = game->Room()->Player().GetCharacter();
  // The limit itself is excluded: with a radius of 15, a distance of 14.9 shakes the camera and 15
  // does not.
  if (player == nullptr || Distance(player->Position(), position) >= maxRadiusToDetect) return;
  Ref(game->CameraInstance().GetComponent<CameraShake>())
      ->ShakeInDirection(position - player->Position(), type);
}

}  // namespace holdout
