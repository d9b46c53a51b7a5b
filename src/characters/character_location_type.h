#pragma once

namespace holdout {

/// Where a character is; also known as `Character::LocationType`. `Location` is the ground.
enum class CharacterLocationType { None = 0, Lobby = 1, Plane = 2, Location = 3, Air = 4 };

}  // namespace holdout
