#pragma once

namespace holdout {

/// Room for settings of how bots come into a match. The room's spawner has all it needs, so there
/// are none yet.
struct AISpawnSettings {};

}  // namespace holdout
