#pragma once

#include <vector>

#include "characters/character.h"
#include "engine/scene/ref.h"

namespace holdout {

class AiHandler;

/// Brings tactics bots into a match as their owner must: once a bot's parts exist it sets up its
/// handler, target finder and health watcher, and when the bot dies it takes the handler down.
class TacticsSpawner {
 public:
  /// On the ground, and ready at once.
  AiHandler& Spawn(Vec3 position);
  /// Aboard the drop plane. Its handler is set up by the first `Tend` after it has jumped.
  Character& Board();
  /// Each frame.
  void Tend();

  /// All it has brought in; the dead read as null once they are gone.
  const std::vector<Ref<AiHandler>>& Bots() const { return bots; }

 private:
  AiHandler& Create(Vec3 position, Character::LocationType where);
  static void SetUp(AiHandler& handler);

  std::vector<Ref<AiHandler>> bots;
  std::vector<Ref<AiHandler>> aboard;
};

}  // namespace holdout
