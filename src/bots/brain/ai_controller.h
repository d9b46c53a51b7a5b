#pragma once

#include <optional>
#include <string>

#include "bots/brain/ai_perception.h"
#include "bots/scheme/ai_agent.h"

namespace holdout {

class AiMotion;
class CharacterAirController;
class CharacterInWater;
class KillZoneController;
class KillZoneStage;
struct AIFightSettings;

/// The brain of a bot. Every character has one; it is enabled for bots alone, until they die.
class AIController final : public AIAgent {
 public:
  static void Describe(Fields<AIController>& fields);

  /// The human's character; null outside a match and once it is gone.
  static Character* Player();

  void OnUpdate() override;
  /// Call it once the character has its `AiMotion`.
  void Init() override;
  /// Skips the flight and the looting, for a bot that was put on the ground.
  void AttackPlayer();

  const AIFightSettings& FigntSettings() const { return *figntSettingsSuper; }
  const AIPerception& Perception() const { return perception.value(); }
  Character& GetCharacter() const { return *character; }
  AiMotion& Motion() const { return *motion; }
  CharacterAirController& AirController() const { return *airController; }
  /// Null on a character made without one.
  const CharacterInWater* Swim() const { return swim; }
  /// Null away from a battle map.
  KillZoneController* KillZone() const { return killZone; }
  /// Null without a zone, and before its first stage.
  const KillZoneStage* ZoneStage() const;
  /// Well inside the safe circle. Without a zone, everywhere is.
  bool IsFarFromZone(Vec3 position) const;
  /// Deeper still: where a run from the edge ends, and as far as a chase goes. Were the two lines
  /// one, the way round a wall could take a bot back and forth across it for ever.
  bool IsDeepInZone(Vec3 position) const;
  /// The point itself when it lies deep inside the safe circle, else the first point on the way
  /// from it to the centre that does.
  Vec3 WellInsideZone(Vec3 position) const;
  /// Whether no wall stands between the bot and the point.
  bool IsPointVisible(Vec3 point) const;

 private:
  std::shared_ptr<AIFightSettings> figntSettingsSuper;
  std::string attackPlayerNodeName = "AttackPlayer";

  std::optional<AIPerception> perception;
  Ref<Character> character;
  Ref<AiMotion> motion;
  Ref<KillZoneController> killZone;
  Ref<CharacterAirController> airController;
  Ref<CharacterInWater> swim;
};

}  // namespace holdout
