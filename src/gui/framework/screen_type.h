#pragma once

namespace holdout {

/// The screens and popups. Higher values are drawn on top.
enum class ScreenType {
  None = 0,
  Background = 1,
  SearchGame = 2,
  MainMenu = 10,
  Lobby = 11,
  GlobalSettings = 12,
  PlayerSelection = 13,
  Result = 14,
  OpenChest = 15,
  Daily = 16,
  TopBar = 17,
  DailyMissionPopup = 30,
  PausePopup = 31,
  SettingsPopup = 32,
  NetworkIssuePopup = 33,
  RateUsPopup = 34,
  NoMoneyPopup = 35,
  Collection = 36,
  ExitGame = 37,
  NoVideo = 38,
  Nickname = 39,
  MainMenuB = 40,
  TopBarB = 41,
  VipScreen = 42,
  ProgressNotice = 50,
};

}  // namespace holdout
