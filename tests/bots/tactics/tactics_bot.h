#pragma once

#include "bots/bot_field.h"
#include "bots/finders/ai_target_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/tactics_spawner.h"

namespace holdout {

/// A tactics bot on the island's open road.
class TacticsBot : public BotField {
 protected:
  /// Unless it `searches`, its finders rest and it only wanders.
  AiHandler& Spawn(Vec3 position, bool searches = true) {
    AiHandler& handler = spawner.Spawn(position);
    handler.GetComponent<AiTargetFinder>()->SetEnabled(searches);
    match.RunFrames(3);
    return handler;
  }

  TacticsSpawner spawner;
};

}  // namespace holdout
