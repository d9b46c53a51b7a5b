/*
 * Adds the character components and their settings to the given registry, grouped by feature.
 * RegisterCharacterBodyTypes covers the body types, and neither function calls the other, so a
 * registry that needs both sets must be passed to both. A new type needs its header included above
 * and a place in one of the lists; since types are template arguments, a misspelled name fails to
 * compile.
 */
#include "characters/register_types.h"

#include "characters/air/character_air_config.h"
#include "characters/air/character_air_controller.h"
#include "characters/air/character_air_parent_transform.h"
#include "characters/animation/character_animations_events_handler.h"
#include "characters/animation/character_animator_motion.h"
#include "characters/animation/character_points_of_interest.h"
#include "characters/buffs/character_ability.h"
#include "characters/buffs/character_ability_settings.h"
#include "characters/buffs/character_buff_controller.h"
#include "characters/buffs/character_in_water.h"
#include "characters/character.h"
#include "characters/character_component_manager.h"
#include "characters/character_settings.h"
#include "characters/disguise/box_equipper.h"
#include "characters/effects/character_vfx.h"
#include "characters/emotes/character_dance.h"
#include "characters/emotes/character_emodji.h"
#include "characters/emotes/character_graffity.h"
#include "characters/emotes/emodji_and_graffity_settings.h"
#include "characters/emotes/graffity_cleaner.h"
#include "characters/emotes/image_spawners.h"
#include "characters/health/character_death_vfx.h"
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "characters/input/character_input_handler.h"
#include "characters/input/stick_handlers.h"
#include "characters/motion/character_actions.h"
#include "characters/motion/character_motion.h"
#include "characters/motion/timed_actions.h"
#include "characters/visibility/character_outline.h"
#include "characters/visibility/character_zoom.h"
#include "characters/widgets/character_ground_circle.h"
#include "characters/widgets/character_magazine.h"
#include "characters/widgets/character_nickname.h"
#include "characters/widgets/character_screen_follower.h"
#include "characters/widgets/character_screen_follower_hud_element.h"
#include "characters/widgets/nickname.h"
#include "characters/widgets/shadow.h"
#include "engine/content/fields.h"
#include "gui/input/input_handlers_controller.h"

namespace holdout {

void RegisterCharactersTypes(TypeRegistry& types) {
  types.Add<Character, CharacterComponentManager, CharacterSettings, CharactersSettingsHandler>();
  // The two data types are listed because CharacterMotionSettings refers to them through its
  // rotationData and delayData fields. ActionBase and ActionRotate are absent because
  // CharacterMotion creates them in code.
  types.Add<CharacterMotion, CharacterMotionSettings, CharacterActions, ActionBaseData,
            ActionRotateData>();
  types.Add<CharacterAnimatorMotion, CharacterAnimatorMotionSettings,
            CharacterAnimationsEventsHandler, CharacterPointsOfInterest>();
  types.Add<CharacterInputHandler, CharacterInputsSettings, CharacterInputHandlerMotion,
            CharacterInputHandlerInteraction, CharacterInputHandlerAutoAttack,
            CharacterInputHandlerAutoInteraction, CharacterInputHandlerSimpleInteraction>();
  // This controller comes from the gui headers but is registered along with the character's input
  // handlers.
  types.Add<InputHandlersController>();
  types.Add<CharacterAirController, CharacterAirConfig, CharacterAirParentTransform>();
  types.Add<CharacterHealth, CharacterShield, CharacterDeathVFX>();
  // BoxEquipper belongs here with the components, while Box itself is added by
  // RegisterCharacterBodyTypes.
  types.Add<CharacterOutline, CharacterZoom, BoxEquipper>();
  types
      .Add<CharacterScreenFollower, CharacterScreenFollowerHUDElement, CharacterNickname,
           CharacterNicknameSettings, Nickname, CharacterMagazine, Shadow, CharacterGroundCircle>();
  types
      .Add<CharacterBuffController, CharacterInWater, CharacterAbility, CharacterAbilitySettings>();
  types.Add<CharacterEmodji, CharacterGraffity, GraffityCleaner, EmodjiAndGraffitySettings,
            ImageSpawner, SpriteRendererSpawner, CharacterDance, CharacterForcedDance,
            DanceSettings>();
  // VFX is likewise added with the body types; only the character's component and its settings are
  // added here.
  types.Add<CharacterVFX, CharacterVFXSettings>();
}

}  // namespace holdout
