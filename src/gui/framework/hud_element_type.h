/*
 * Keys under which GUIManager finds an element's template and keeps the element made from it; the
 * values are written out and skip 3.
 */
#pragma once

namespace holdout {

/// The parts of the match's HUD.
enum class HUDElementType {
  None = 0,
  Input = 1,
  Backpack = 2,
  InputType = 4,
  MiniMap = 5,
  NetworkMessages = 6,
  Map = 7,
  Health = 8,
  Statistic = 9,
  AfterDeath = 10,
  Achievement = 11,
  SocialButtons = 12,
  EmojiPopup = 13,
  CharacterScreenFollower = 14,
  FragInfo = 15,
  NoAmmo = 16,
  Upgrade = 17,
  SwitchStick = 18,
  DangerZone = 19,
  NoPlaceInSlot = 20,
  KillNotification = 21,
  Buff = 22,
};

}  // namespace holdout
