/*
 * Passes the types to the registry purely as template arguments, in calls grouped by area. Field
 * names and handlers are not given here; classes such as StatisticHUDElement give theirs in a
 * static Describe. Helper components are named beside the elements that use them.
 */
#include "gui/hud/register_types.h"

#include "engine/content/fields.h"
#include "gui/framework/background_screen.h"
#include "gui/framework/gui_manager.h"
#include "gui/framework/top_bar_screen.h"
#include "gui/hud/achievement_notification_hud_element.h"
#include "gui/hud/after_death_notification_hud_element.h"
#include "gui/hud/backpack_hud_element.h"
#include "gui/hud/backpack_slot_hud.h"
#include "gui/hud/buff_slot_hud_element.h"
#include "gui/hud/buttons_hud_element.h"
#include "gui/hud/emoji_popup_hud_element.h"
#include "gui/hud/frag_info_hud_element.h"
#include "gui/hud/health_and_shield_hud_element.h"
#include "gui/hud/hint_hud_element.h"
#include "gui/hud/overhead_cover.h"
#include "gui/hud/statistic_hud_element.h"
#include "gui/indicators/character_indicator.h"
#include "gui/indicators/character_indicator_handler.h"
#include "gui/indicators/indicator_hud.h"
#include "gui/indicators/indicator_item.h"
#include "gui/indicators/multiple_target_finders.h"
#include "gui/input/input_controller_element.h"
#include "gui/input/input_controllers.h"
#include "gui/input/input_hud_element.h"
#include "gui/input/scheme_switches.h"
#include "gui/input/sticks.h"
#include "gui/input/touch_receivers.h"
#include "gui/map/map_hud_element.h"
#include "gui/map/mini_map_hud_element.h"
#include "gui/map/zone_circle.h"
#include "gui/widgets/ground_timer.h"
#include "gui/widgets/gui_progress_bar.h"
#include "gui/widgets/gui_slider_bar.h"
#include "gui/widgets/gui_texture_renderer.h"
#include "gui/widgets/gui_timer.h"
#include "gui/widgets/hide_button.h"
#include "gui/widgets/world_gui_balloon.h"

namespace holdout {

void RegisterHudTypes(TypeRegistry& types) {
  types.Add<GUIManager, BaseScreen, BaseHUDElement, BackgroundScreen, TopBarScreen>();

  // FragInfoItem is a behaviour on the feed's line prefab and not a HUD element, so it is named in
  // its own right.
  types.Add<StatisticHUDElement, HealthAndShieldHUDElement, FragInfoHUDElement, FragInfoItem>();
  // NotificationHider is the singleton to which a notification reports in its Show.
  types.Add<NotificationHUDElement, NotificationHider, AchievementNotificationHUDElement>();
  types.Add<AfterDeathNotificationHUDElement, HintHUDElement, BuffSlotHUDElement>();
  // The popup and its buttons refer to each other through their content fields.
  types.Add<ButtonsHUDElement, EmojiPopupHUDElement, EmojiPopupButton>();
  // OverheadCover describes no fields; being enabled on an object is all that it contributes.
  types.Add<BackpackHUDElement, BackpackSlotHUD, OverheadCover>();
  types.Add<MapHUDElement, MiniMapHUDElement, ZoneCircle>();

  // The first three work as a chain on one object: CharacterIndicator looks up the handler beside
  // it, and the handler looks up IndicatorHUD in the same way. The Indicator record is a plain
  // struct inside the handler and is not named here.
  types.Add<CharacterIndicator, CharacterIndicatorHandler, IndicatorHUD, IndicatorItem>();
  types.Add<MultiplePlayerFinder, MultipleChestFinder, MultipleGrenadeFinder>();

  types.Add<InputHUDElement, InputTypeHUDElement, SticksSwithcHUDElement>();
  types.Add<InputSingleStickController, InputDoubleStickController, InputKeyboardController>();
  types.Add<InputControllerElement, InputHandlerTouch, InputMotionKeyboard>();
  types.Add<InputStickController, InputAutoStickController, AreaController>();
  types.Add<StickDynamic, StickStatic>();

  types.Add<GUIProgressBar, GUIProgressBarWithKits, GUISliderBar, GUISliderBarWithBackEffect>();
  types.Add<GUITimer, GroundTimer, GUITextureRenderer, HideButton, WorldGUIBalloon>();
}

}  // namespace holdout
