/*
 * Adds the progression types to the registry it is given, with the calls grouped by area: saves
 * and reminders, experience, upgrades and currency, chests, missions, daily items, gifts and VIP.
 * The types are passed as template arguments, so what is known of them here comes from the
 * included headers. A new type needs both its header above and its name in one of the lists.
 */
#include "progression/register_types.h"

#include "engine/content/fields.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/chest_stuff_distribution.h"
#include "progression/chests/views/chest.h"
#include "progression/chests/views/chest_bounce.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/chests/views/chest_icons.h"
#include "progression/chests/views/chest_item.h"
#include "progression/chests/views/chest_upgrade_popup.h"
#include "progression/gifts/daily_gift_screen.h"
#include "progression/gifts/free_chest_controller.h"
#include "progression/gifts/gift.h"
#include "progression/missions/missions_controller.h"
#include "progression/missions/pickups/daily_keys_controller.h"
#include "progression/missions/pickups/daily_quest_items.h"
#include "progression/missions/views/daily_chest.h"
#include "progression/missions/views/daily_mission.h"
#include "progression/missions/views/daily_mission_item.h"
#include "progression/missions/views/daily_mission_popup.h"
#include "progression/player/character_experience.h"
#include "progression/player/character_experience_settings.h"
#include "progression/player/experience_controller.h"
#include "progression/reminders/notification_manager.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/currency_controller.h"
#include "progression/upgrades/currency_main_menu_ui.h"
#include "progression/upgrades/upgrade_identifier_by_color.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/vip/vip_experience_settings.h"
#include "progression/vip/vip_level_bar.h"
#include "progression/vip/vip_screen.h"
#include "progression/vip/vip_widgets.h"

namespace holdout {

void RegisterProgressionTypes(TypeRegistry& types) {
  // NotificationManager keeps the keys of its scheduled reminders in the data that SaveManager
  // holds.
  types.Add<SaveManager, NotificationManager>();
  types.Add<CharacterExperience, CharacterExperienceSettings, ExperienceController,
            ExperienceMainMenuUI>();
  // UpgradeIdentifier is also the type under which fighters' cards are looked up in the content,
  // by a path of "upgrades/" and the card's id.
  types.Add<UpgradeManager, UpgradeIdentifier, CharacterUpgradeAction, UpgradeIdentifierByColor,
            CurrencyController, CurrencyMainMenuUI>();
  // Some names here, such as ChestDistribution and ChestPresettedStuff, have no header of their
  // own among the includes and come in through another one. An include that seems to match no name
  // may therefore still be needed.
  types.Add<CardsChestController, ChestStuffDistribution, ChestDistribution, ChestPresettedStuff>();
  types.Add<Chest, ChestBounce, ChestController, ChestIcons, ChestItem, ChestUpgradePopup>();
  types.Add<MissionsController, MissionSettings, DailyChest, DailyMission, DailyMissionMainMenuItem,
            DailyMissionPopup, DailyMissionPopupItem>();
  types.Add<DailyKeysController, DailyQuestItem, DailyQuestItemPlace, DailyQuestItemsContainer,
            DailyQuestItemsSet>();
  types.Add<DailyConfig, DailyGiftScreen, DailyIcons, FreeChestController, Gift>();
  types.Add<VipChest, VipExperienceSettings, VipLevelBar, VipScreen, VipTierTab>();
}

}  // namespace holdout
