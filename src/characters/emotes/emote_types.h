/*
 * Keys for the emote tables: a `SpawnImageType` selects a sprite and the graffiti material made
 * from it, a `DanceType` an animation trigger.
 */
#pragma once

namespace holdout {

/// The pictures of emoji bubbles and graffiti.
enum class SpawnImageType {
  Chain = 0,
  CrimsonjackHead = 1,
  Crimsonjack = 2,
  GirlHead = 3,
  Girl = 4,
  Glasses = 5,
  Headphones = 6,
  Keyboard = 7,
  GrinvaleHead = 8,
  Grinvale = 9,
  NightbladeHead = 10,
  Nightblade = 11,
  Swords = 12,
  AngryFace = 13,
  HeartEyes = 14,
  Screaming = 15,
  Smiling = 16,
  Sunglasses = 17,
  TearsOfJoy = 18,
};

// Forced dances draw from all of these, so a new value can come up there as soon as it is added.
enum class DanceType { Floss = 0, Hype = 1, Tidy = 2, BestMates = 3, DiscoFever = 4 };

}  // namespace holdout
