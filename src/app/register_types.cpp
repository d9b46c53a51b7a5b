/*
 * Fills a TypeRegistry by calling the register function of each part of the game, then adds the
 * app's own types. MakeGameConfig passes RegisterGameTypes to the engine as a callback. A type
 * that belongs to a part goes into that part's function, and a new part needs its call here.
 */
#include "app/register_types.h"

#include "app/desktop/native_popup_panel.h"
#include "app/desktop/video_panel.h"
#include "app/managers_handler.h"
#include "bots/register_types.h"
#include "characters/register_types.h"
#include "combat/register_types.h"
#include "core/register_types.h"
#include "engine/content/fields.h"
#include "gui/hud/register_types.h"
#include "gui/screens/register_types.h"
#include "gui/sprites/register_types.h"
#include "match/air_drops/register_types.h"
#include "match/register_types.h"
#include "match/tools/register_types.h"
#include "match/world/register_types.h"
#include "platform/register_types.h"
#include "progression/collection/register_types.h"
#include "progression/register_types.h"

namespace holdout {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterCoreTypes(types);
  RegisterSpriteLayerTypes(types);
  RegisterCharacterBodyTypes(types);
  RegisterCharactersTypes(types);
  RegisterCombatTypes(types);
  RegisterMatchTypes(types);
  RegisterAirDropTypes(types);
  RegisterBotsTypes(types);
  RegisterWorldTypes(types);
  RegisterMapToolTypes(types);
  RegisterPlatformTypes(types);
  RegisterProgressionTypes(types);
  RegisterCollectionTypes(types);
  RegisterHudTypes(types);
  RegisterMenuTypes(types);
  // The app's own types have no register function apart from this one, so a new one joins this
  // list.
  types.Add<ManagersHandler, NativePopupPanel, VideoPanel>();
}

}  // namespace holdout
