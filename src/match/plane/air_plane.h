#pragma once

#include <vector>

#include "characters/character_location_type.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Character;
class TransformFollower;

/// Crosses the map with the characters whose location is `Plane`. The bots jump at even intervals,
/// the player at the press of a button.
class AirPlane final : public BaseBehaviour {
 public:
  static void Describe(Fields<AirPlane>& fields);

  /// Takes off, and shows the route on the map.
  void Initialize(Vec3 target);
  void StartFly() { currentMovingSpeed = movingSpeed; }
  /// Drops the character into its glide.
  void Deploy(Character& character);

  bool IsForceDeploy() const { return isForceDeploy; }
  /// Turning it on drops every bot still aboard.
  void SetIsForceDeploy(bool value);

  std::vector<Character*> AICharactersInPlane() const;
  bool AllCharactersLocatedAt(CharacterLocationType location) const;
  std::vector<Character*> LocalCharactersNotLocatedAt(CharacterLocationType location) const;
  /// The plane goes once everyone has landed.
  void TryDestroy();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void DropBotWhenDue(float step);
  void DrawDeployButton();
  void RefreshPassengers();

  float movingSpeed = 5;

  std::vector<Ref<Character>> aiCharacters;
  Ref<TransformFollower> transformFollower;
  Vec3 targetPosition = kZero;
  float currentMovingSpeed = 0;
  float distanceForAISpawn = -1;  ///< To the next jump; below 0 it is worked out afresh.
  bool isDeployEnabled = true;
  bool isForceDeploy = false;
};

}  // namespace holdout
