/*
 * Enters the menu's screens, popups and widgets into the type registry that the caller passes in.
 * The calls are grouped by the part of the interface that the types serve, and one call takes
 * several types as template arguments. No call here uses the result of another.
 */
#include "gui/screens/register_types.h"

#include "engine/content/fields.h"
#include "gui/badges/gui_notification.h"
#include "gui/badges/gui_notification_system.h"
#include "gui/labels/controls_hint.h"
#include "gui/labels/popup_card.h"
#include "gui/labels/text_label_set.h"
#include "gui/labels/text_position.h"
#include "gui/lobby/lobby_player_icon.h"
#include "gui/lobby/map_interacted_element.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/gui_character_player.h"
#include "gui/menu/player_collection_rotator.h"
#include "gui/menu/player_level_bar.h"
#include "gui/menu/player_panel_screen.h"
#include "gui/popups/audio_popups.h"
#include "gui/popups/exit_game_screen.h"
#include "gui/popups/nickname_screen.h"
#include "gui/popups/progress_notice_screen.h"
#include "gui/popups/simple_popups.h"
#include "gui/result/scatter_effect.h"
#include "gui/result/scatter_effect_synchronizer.h"
#include "gui/screens/lobby_screen.h"
#include "gui/screens/main_menu_screen.h"
#include "gui/screens/open_chest_screen.h"
#include "gui/screens/result_screen.h"
#include "gui/screens/search_game_screen.h"
#include "gui/tuning/global_ai_settings_screen.h"
#include "gui/tuning/global_settings_screen.h"
#include "gui/tuning/global_settings_screen_field.h"

namespace holdout {

// A type has to be named here even when it shares its header with others: `PauseScreen`,
// `OpenVipScreen` and `InteractionPin`, for instance, have no include of their own name. The
// registry is only filled through the reference, and nothing about it is kept here.
void RegisterMenuTypes(TypeRegistry& types) {
  types.Add<GUINotificationSystem, GUINotification, GUINotificationElement>();
  types.Add<TextLabelSet, TextPosition, PopupCard, ControlsHint>();
  types.Add<MainMenuScreen, PlayerPanelScreen, PlayerLevelBar>();
  types.Add<GUICharacter, GUICharacterPlayer, PlayerCollectionRotator>();
  types.Add<SearchGameScreen, LobbyScreen, LobbyPlayerIcon, MapInteractedElement, InteractionPin>();
  types.Add<ResultScreen, ScatterEffect, ScatterEffectSynchronizer, OpenChestScreen>();
  types.Add<PauseScreen, SettingsScreen, ExitGameScreen, NicknameScreen, OpenVipScreen>();
  types.Add<SimplePopup, RateUsScreen, NetworkIssueScreen, LastSiblingPopupScreen>();
  types.Add<ProgressNoticeScreen, ProgressNoticeWatcher, ProgressNoticePlace>();
  types.Add<GlobalSettingsScreen, GlobalAISettingsScreen, GlobalSettingsScreenField>();
}

}  // namespace holdout
