/*
 * Keeps the names of animator parameters in one place, so that code which writes a parameter and
 * code which reads it share a constant. A misspelled constant fails to compile, but a wrong string
 * does not, so each string has to match the state machine exactly. The constants hold no values of
 * a running animator; those are set through calls that take the constant as a key.
 */
#pragma once

#include "engine/animation/parameter_id.h"

namespace holdout {

/// The parameters of the animation state machines that the game sets or reads.
struct AnimationParameters {
  static constexpr ParameterId MOVING_SPEED{"MovingSpeed"};
  static constexpr ParameterId SPEED_X{"SpeedX"};
  static constexpr ParameterId SPEED_Y{"SpeedY"};
  static constexpr ParameterId SPEED_POSITIVE{"SpeedPositive"};
  static constexpr ParameterId AIMING{"Aiming"};
  // Set as a trigger by InitialAimState when its state is entered.
  static constexpr ParameterId AIM_STATE_CHANGED{"AimStateChanged"};
  static constexpr ParameterId SHOOTING{"Shooting"};
  static constexpr ParameterId RELOADING{"Reloading"};
  static constexpr ParameterId SWIMING{"Swiming"};
  // The text cannot be derived from the constant's name: this string has a space, while most of
  // its neighbours have none.
  static constexpr ParameterId CHANGE_GUN{"Change Gun"};
  static constexpr ParameterId DRINK{"Drink"};
  static constexpr ParameterId DRINK_BIG_SHIELD{"DrinkBigShield"};
  static constexpr ParameterId DRINK_SMALL_SHIELD{"DrinkSmallShield"};
  static constexpr ParameterId THREAT{"Threat"};
  static constexpr ParameterId DISABLE_ACTION{"DisableAction"};
  static constexpr ParameterId HANDS_ID{"HandsID"};
  static constexpr ParameterId RELOAD{"Reload"};
  // A float in the unit of the clip's length, written by CurrentAnimationLength. It keeps its last
  // value when a state without a clip length is entered.
  static constexpr ParameterId SHOOTING_ANIMATION_LENGTH{"Shooting animation length"};
  static constexpr ParameterId SHOT{"Shot"};
  static constexpr ParameterId OPEN_CHEST{"OpenChest"};
  static constexpr ParameterId IS_CHEST_OPENING{"IsChestOpening"};
  static constexpr ParameterId F_BLEND_PLANER_FLIGHT_SIDE{"F_blend_planer_flight_side"};
  static constexpr ParameterId F_BLEND_PLANER_FLIGHT_FRONT{"F_blend_planer_flight_front"};
  static constexpr ParameterId T_PLANER_OPEN{"T_planer_open"};
  static constexpr ParameterId T_LANDING{"T_landing"};
  static constexpr ParameterId T_FREE_FLIGHT{"T_free_flight"};
  static constexpr ParameterId T_DANCE_FLOSS{"T_dance_floss"};
  static constexpr ParameterId T_DANCE_TIDY{"T_dance_tidy"};
  static constexpr ParameterId T_DANCE_HYPE{"T_dance_hype"};
  static constexpr ParameterId T_DANCE_BEST_MATES{"T_dance_best_mates"};
  static constexpr ParameterId T_DANCE_DISCO_FEVER{"T_dance_disco_fever"};
  static constexpr ParameterId T_STOP_DANCE{"T_stop_dance"};
  static constexpr ParameterId T_LAND{"T_land"};
  static constexpr ParameterId T_FLY{"T_fly"};
  // Turned on when a state with OnStartHidingWeaponAnimation is entered, and off when one with
  // OnFinishHidingWeaponAnimation is left.
  static constexpr ParameterId IS_HIDED{"IsHided"};
  static constexpr ParameterId AUTO_ATTACK{"AutoAttack"};
  static constexpr ParameterId AUTO_ATTACK_IS_MOVING{"AutoAttackIsMoving"};
  static constexpr ParameterId AUTO_ATTACK_TYPE{"AutoAttackType"};
  static constexpr ParameterId F_BLEND_FREE_FLIGHT_SIDE{"F_blend_free_flight_side"};
  static constexpr ParameterId F_BLEND_FREE_FLIGHT_FRONT{"F_blend_free_flight_front"};
  static constexpr ParameterId LONG_RELOADING{"Long_reloading"};
  static constexpr ParameterId OPACITY{"Opacity"};
  // Separate from T_LAND and T_LANDING: swapping one for another still compiles, but addresses a
  // different parameter.
  static constexpr ParameterId LAND{"Land"};
  static constexpr ParameterId FLINCH{"Flinch"};
};

}  // namespace holdout
