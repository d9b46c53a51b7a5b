/*
 * Takes a fighter from creation to removal. OnCreate makes what does not depend on who the fighter
 * is; Initialize then adds settings, skin and the player's or bot's set-up, and joins the room.
 * After Die, OnUpdate keeps running the despawn timer and leads to SetAfterDeathState, which moves
 * the camera on and leaves the room. The stages of removal overlap, so isSetDeadState and an
 * emptied characterScreenFollower keep their steps from running twice.
 */
#include "characters/character.h"

#include <array>

#include "bots/brain/ai_controller.h"
#include "bots/motion/ai_motion.h"
#include "characters/air/character_air_controller.h"
#include "characters/animation/animation_parameters.h"
#include "characters/animation/character_animator_motion.h"
#include "characters/animation/character_points_of_interest.h"
#include "characters/buffs/character_ability.h"
#include "characters/character_component_manager.h"
#include "characters/character_settings.h"
#include "characters/character_skeleton.h"
#include "characters/disguise/box_equipper.h"
#include "characters/effects/character_vfx.h"
#include "characters/emotes/character_dance.h"
#include "characters/emotes/character_emodji.h"
#include "characters/emotes/character_graffity.h"
#include "characters/health/character_death_vfx.h"
#include "characters/health/character_health.h"
#include "characters/input/cancel_cast_event_controller.h"
#include "characters/input/character_input_handler.h"
#include "characters/motion/character_actions.h"
#include "characters/ragdoll/ragdoll_controller.h"
#include "characters/visibility/character_outline.h"
#include "characters/widgets/character_ground_circle.h"
#include "characters/widgets/character_magazine.h"
#include "characters/widgets/character_nickname.h"
#include "characters/widgets/character_screen_follower.h"
#include "characters/widgets/match_hud.h"
#include "characters/widgets/shadow.h"
#include "combat/attacks/auto_attack_handler.h"
#include "combat/backpack/backpack.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/feats/achievements_controller.h"
#include "combat/weapons/weapon.h"
#include "core/rendering/silhouette_renderer.h"
#include "core/settings/global_settings.h"
#include "core/timing/timer.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/renderer.h"
#include "engine/system/random.h"
#include "gui/hud/backpack_hud_element.h"
#include "gui/hud/emoji_popup_hud_element.h"
#include "gui/hud/frag_info_hud_element.h"
#include "gui/hud/statistic_hud_element.h"
#include "gui/map/map_hud_element.h"
#include "gui/map/mini_map_hud_element.h"
#include "gui/widgets/ground_timer.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "match/room/local_player.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_flare_spawner.h"
#include "progression/missions/missions_controller.h"
#include "progression/player/character_experience.h"

namespace holdout {

namespace {

/// What a bot that joins in mid-match has found by then.
constexpr std::array kLatecomerWeapons{
    WeaponType::Beretta, WeaponType::DualBeretta, WeaponType::Revolver, WeaponType::DualRevolver,
    WeaponType::Uzi,     WeaponType::DualUzi,     WeaponType::M416,     WeaponType::Remington_870,
    WeaponType::SCAR,    WeaponType::AWP,
};
/// The largest share of its health that it has lost by then.
constexpr float kLatecomerMaxWounds = 0.9f;

// For callers that can count on a room. OnDestroy cannot, and tests the pointer itself.
LocalRoom& Room() { return *Ref(GameManager::Instance().Room()); }

void ClearBackpackHud() {
  Hud<BackpackHUDElement>(HUDElementType::Backpack).ClearSlots();
  HideHud(HUDElementType::Backpack);
}

}  // namespace

// afterDeathDelay and characterPointsOfInterest are not marked as required: the first has a
// default, and PutOnSkin tests the second before use.
void Character::Describe(Fields<Character>& fields) {
  fields.Add("silhouetteRenderer", &Character::silhouetteRenderer).Required();
  fields.Add("mainCollider", &Character::mainCollider).Required();
  fields.Add("characterController", &Character::characterController).Required();
  fields.Add("autoAttackHandler", &Character::autoAttackHandler).Required();
  fields.Add("meshesAnchor", &Character::meshesAnchor).Required();
  fields.Add("omniTransformRoot", &Character::omniTransformRoot).Required();
  fields.Add("characterActions", &Character::characterActions).Required();
  fields.Add("inputHandlers", &Character::inputHandlers).Required();
  fields.Add("weaponsHolders", &Character::weaponsHolders).Required();
  fields.Add("weaponsAnchors", &Character::weaponsAnchors).Required();
  fields.Add("backpackAnchor", &Character::backpackAnchor).Required();
  fields.Add("backpackPrefab", &Character::backpackPrefab).Required();
  fields.Add("animator", &Character::animator).Required();
  fields.Add("motionAnimator", &Character::motionAnimator).Required();
  fields.Add("characterMagazine", &Character::characterMagazine).Required();
  fields.Add("characterTimer", &Character::characterTimer).Required();
  fields.Add("characterEmodji", &Character::characterEmodji).Required();
  fields.Add("characterGraffity", &Character::characterGraffity).Required();
  fields.Add("characterDance", &Character::characterDance).Required();
  fields.Add("characterGroundCircle", &Character::characterGroundCircle).Required();
  fields.Add("characterScreenFollowerPrefab", &Character::characterScreenFollowerPrefab).Required();
  fields.Add("characterNickname", &Character::characterNickname).Required();
  fields.Add("shadow", &Character::shadow).Required();
  fields.Add("deathVFX", &Character::deathVFX).Required();
  fields.Add("afterDeathDelay", &Character::afterDeathDelay);
  fields.Add("characterExperience", &Character::characterExperience).Required();
  fields.Add("characterPointsOfInterest", &Character::characterPointsOfInterest);
}

// Both are defaulted here and not in the header, because the unique_ptr to
// CancelCastEventController needs the complete type, which the header only declares.
Character::Character() = default;
Character::~Character() = default;

void Character::OnCreate() {
  Entity::OnCreate();
  backpack = Instantiate(*backpackPrefab, &Object());
  // CharacterInfo takes the backpack by reference, so the backpack has to exist first.
  info = CharacterInfo(*this, *backpack);
  FindParts();
  CreateScreenFollower();

  shadowInstance = Instantiate(*shadow, &Object());
  shadowInstance->Object().SetLocalPose(kZero, kNoRotation);
  shadowInstance->SetIsDynamic(true);
  characterGroundCircle->SetActive(false);
}

// Looks the parts up once for the getters. SetUpBot later replaces characterMotion, so a pointer
// to it taken before that goes stale. The ragdoll is left to GetRagdollController, which searches
// on demand.
void Character::FindParts() {
  characterHealth = GetComponent<CharacterHealth>();
  boxEquipper = GetComponent<BoxEquipper>();
  characterMotion = GetComponent<CharacterMotion>();
  characterVFX = GetComponent<CharacterVFX>();
  characterOutline = GetComponent<CharacterOutline>();
  componentManager = GetComponent<CharacterComponentManager>();
  characterAirController = GetComponent<CharacterAirController>();
  characterAbility = GetComponent<CharacterAbility>();
}

void Character::CreateScreenFollower() {
  // The follower hangs under a HUD layer and not under the character, which is why DestroyHUD has
  // to destroy it explicitly.
  SceneObject& layer = Hud(HUDElementType::CharacterScreenFollower).Object();
  layer.SetAsFirstSibling();
  characterScreenFollower = Instantiate(*characterScreenFollowerPrefab, &layer);
  characterMagazine->Initialize(*characterScreenFollower);
}

// The order matters. The settings come before the skin and the ability, which read them, and a
// bot's motion is exchanged before SetLocation passes the location on to it.
void Character::Initialize(CharacterType characterType, bool isBot, LocationType locationType) {
  GameManager& game = GameManager::Instance();
  isAI = isBot;
  isLocalPlayer = !isBot;
  type = characterType;
  // The parts can already ask for the type and whether this is a bot, but the settings and the
  // skeleton are not there yet.
  for (IQuantaLifecycle* part : GetComponents<IQuantaLifecycle>()) {
    part->OnQuantaViewInitialized(*this);
  }

  characterSettings = game.GetCharactersSettingsHandler().GetSettingsByType(type);
  PutOnSkin();
  // Zero resets the player's counter without a reward or an announcement.
  SetFragsCount(0);
  transformFollower = game.CameraInstance().GetComponent<TransformFollower>();
  characterScreenFollower->SetCharacterToFollow(*this);
  characterGroundCircle->SetSprite(isLocalPlayer);
  Ref(GetComponent<AIController>())->SetEnabled(isAI);
  characterAbility->Initialize();

  if (isLocalPlayer) {
    SetUpPlayer();
  } else {
    SetUpBot();
  }
  backpack->Initialize(*this);
  if (GlobalSettings::IsNetworkMessagesEnabled() || GlobalSettings::IsTrafficEnabled()) {
    ShowHud(HUDElementType::NetworkMessages);
  }

  using NickNameType = CharacterNickname::NickNameType;
  characterNickname->Initialize(isLocalPlayer ? NickNameType::player : NickNameType::enemy);
  characterOutline->Initialize();
  characterOutline->SetActive(true);

  Room().AddCharacter(*this);
  // currentLocationType starts as None, so a real location counts as a change here and is applied
  // in full.
  SetLocation(locationType);
  if (!isLocalPlayer) return;
  for (CharacterInputHandler* handler : inputHandlers) handler->Initialize();
}

// Hangs the skin's skeleton on the character and gives it to the parts that work on its bones or
// mesh.
void Character::PutOnSkin() {
  skeleton = Instantiate(*characterSettings->skin, meshesAnchor);
  skeleton->Object().ResetLocalPose();
  omniTransformRoot->SetParent(&skeleton->Object());
  // Comes after the new skeleton and the moved root are in place, so that the animator binds to
  // the final hierarchy.
  animator->Rebind();

  deathVFX->Initialize(*skeleton);
  silhouetteRenderer->AddRenderers({&skeleton->SkinnedMeshRenderer()});
  if (characterPointsOfInterest) characterPointsOfInterest->Initialize(skeleton->LookBone());
}

// Needs a current location, which is dereferenced at once. The camera, flares, map and mini-map
// are all pointed at this character here.
void Character::SetUpPlayer() {
  Location& location = *Ref(LocationManager::CurrentLocation());
  location.GetKillZoneFlareSpawner().SetTransformToFollow(&Object());
  transformFollower->Initialize();
  transformFollower->SetTransformToTrack(&Object());
  Instantiate(*characterSettings->characterIndicatorPrefab, backpackAnchor);
  AchievementsController::Instance().Initialize(*this);
  cancelCast = std::make_unique<CancelCastEventController>(*this, *boxEquipper);

  Hud<EmojiPopupHUDElement>(HUDElementType::EmojiPopup).Initialize(*this);
  Hud<MapHUDElement>(HUDElementType::Map).SetCharacter(*this);
  auto& miniMap = Hud<MiniMapHUDElement>(HUDElementType::MiniMap);
  miniMap.ApplyCharacterTransform(&Object());
  Hud(HUDElementType::Statistic).Object().SetSiblingIndex(miniMap.Object().SiblingIndex());
}

void Character::SetUpBot() {
  Object().SetName(Name() + "_AI");
  // The settings belong to the motion part that the next line removes, so they are fetched first
  // and then given to its replacement.
  const auto motionSettings = characterMotion->GetCharacterMotionSettings();
  componentManager->RemoveComponent(*characterMotion);
  characterMotion = componentManager->AddComponent<AiMotion>();
  characterMotion->SetCharacterMotionSettings(motionSettings);
  GetComponent<AIController>()->Init();
}

void Character::ApplyAdditionalSpawnSettings() {
  EnableMotion(true);
  EnableAutoAtack(true);
  shadowInstance->SetIsDynamic(false);
  SetCurrentWeapon(nullptr);
  // The path finder has to know the bot's position before AttackPlayer below gives it a target.
  WarpLocomotion();
  characterAirController->SetCurrentStage(CharacterAirController::Stage::SpawnedOnLand);
  GetComponent<AIController>()->AttackPlayer();
  UpdateAnimatorForWeapon();

  info.GetBackpackWeapon()->InjectWeapon(Random::Pick(kLatecomerWeapons), true);
  const float wounds = Random::Range(0.0f, kLatecomerMaxWounds);
  // The share is applied to the maximum: with 100 health and a draw of 0.25 the bot loses 25, and
  // at the limit of 0.9 it loses 90.
  characterHealth->ChangeHpAmount(-wounds * characterHealth->MaxHealth());
  animator->SetTrigger(AnimationParameters::T_LAND);
}

void Character::ApplyNormalSequense() { animator->SetTrigger(AnimationParameters::T_FLY); }

void Character::WarpLocomotion() {
  // Only a bot has an AiMotion, so the cast also tells bots from the player. The target is half a
  // unit above the bot's position.
  if (auto* locomotion = dynamic_cast<AiMotion*>(characterMotion.Get())) {
    locomotion->Warp(Position() + kUp * 0.5f);
  }
}

std::string Character::GetNickname() const { return characterNickname->ShownName(); }

Glider* Character::GetGlider() const { return characterAirController->GetGlider(); }

RagdollController* Character::GetRagdollController() {
  // A ragdoll that was found is kept. When there is none, each call searches again and returns
  // null.
  if (!ragdollController) ragdollController = GetComponentInChildren<RagdollController>(true);
  return ragdollController;
}

void Character::SetLocation(LocationType value) {
  if (value == currentLocationType) return;
  // Stored before the updates run, so that code called from them already reads the new location.
  currentLocationType = value;
  UpdateLocation(value);
  characterMotion->UpdateForLocationType(value);
}

// The plane switches the whole object off and any other real location switches it on. The player's
// controls work only in the lobby and on the location itself; elsewhere they are off even though
// the mini-map shows. The ground circle is turned on here but never off.
void Character::UpdateLocation(LocationType value) {
  if (value == LocationType::None) return;
  const bool onPlane = value == LocationType::Plane;
  const bool onGround = value == LocationType::Lobby || value == LocationType::Location;
  Object().SetActive(!onPlane);
  if (onGround) characterGroundCircle->SetActive(true);
  if (!isLocalPlayer) return;

  if (onPlane) {
    HideHud(HUDElementType::MiniMap);
  } else {
    ShowHud(HUDElementType::MiniMap);
  }
  SetInputEnabled(onGround);
  AutoCharactersSpawner* spawner = Room().GetAutoCharactersSpawner();
  // The room may have no spawner, hence the null test.
  if (onGround && spawner != nullptr) spawner->CalculateCharacterScreenBounds();
}

void Character::SetInputEnabled(bool value) {
  // The aim goes first: hiding the controls releases them, and that release would be a shot.
  for (auto handler = inputHandlers.rbegin(); handler != inputHandlers.rend(); ++handler) {
    (*handler)->SetIsInputEnabled(value);
  }
}

void Character::SetStartInteractedState(bool interacted, Vec3 offset) {
  // The movement stick's handler is first in the list; at() throws if the list is empty.
  inputHandlers.at(0)->SetIsInteracted(interacted, {offset, true});
}

void Character::OnUpdate() {
  const float deltaTime = CustomDeltaTime();
  // The timer exists only after Die has made it, and this is where it advances.
  if (despawnTimer) despawnTimer->CustomUpdate(deltaTime);
  if (isDead) {
    afterDeathTime += deltaTime;
    // A bot leaves on its first update after death. The player waits until the time exceeds the
    // delay: with a delay of 1 and steps of 0.25, the sum of 1.0 is not enough and 1.25 is. Later
    // frames call again, and the latch inside makes those calls harmless.
    if (isAI || afterDeathTime > afterDeathDelay) SetAfterDeathState();
  }
  if (isLocalPlayer && Application::Current().IsDebug() && Input::GetKeyDown(Key::G)) {
    isGodMode = true;
  }
  UpdateAnimatorForWeapon();
}

void Character::OnLateUpdate() {
  // Decided after the frame's updates, from their final state. Die sets IS_HIDED, so a dead
  // character's weapon disappears through this line as well.
  ShowHeldWeapon(isVisible && !animator->GetBool(AnimationParameters::IS_HIDED));
}

// The reward goes by the call and not by the difference: going from 1 to 3 in one call pays for a
// single kill. Callers should therefore raise the count one at a time. Bots only store the number.
void Character::SetFragsCount(int value) {
  fragsCount = value;
  if (isAI) return;
  Hud<StatisticHUDElement>(HUDElementType::Statistic).SetFragsCount(value);
  if (value == 0) return;

  characterExperience->AddFragExperience();
  MissionsController::Instance().AddValue(MissionType::KillEnemiesDaily, 1, 0);
  MissionsController::Instance().AddValue(MissionType::KillEnemiesAchievement, 1, 0);
  ShowHud(HUDElementType::KillNotification);
}

void Character::ActivateVictoryDance() {
  // Nothing here ends the dance, so the winner stays beyond damage unless SetIsGodMode is called.
  isGodMode = true;
  isVictoryDancing = true;
  animator->SetTrigger(AnimationParameters::T_DANCE_FLOSS);
}

// Ends the fight in a fixed order: controls and flight first, then the announcement and the
// displays, then the dead state, the fall and the loot. The parts are disabled last, since some of
// them are still used on the way, such as the box equipper for its Reset.
void Character::Die(Vec3 hitDirection, WeaponType weaponType, Character* killer,
                    bool isKillerIsAlly) {
  SetInputEnabled(false);
  if (info.InAir()) characterAirController->AbortFlight();
  Destroy(shadowInstance->Object());
  // Uses the field and not CurrentWeapon(), which would make bare hands for a character that holds
  // nothing.
  if (currentWeapon) currentWeapon->SetAimingActivated(false);
  animator->SetBool(AnimationParameters::IS_HIDED, true);

  Hud<FragInfoHUDElement>(HUDElementType::FragInfo)
      // Nobody is ever an ally, so the player's own name would take the enemies' colour as a
      // victim while it takes the friendly one as a killer.
      .SetFragInfo(killer != nullptr ? killer->GetNickname() : "", GetNickname(), weaponType,
                   isKillerIsAlly, IsAlly() || IsLocalPlayer());
  DestroyHUD();
  // The pause and the emotes are a living fighter's; the after-death panel leads on from here.
  if (isLocalPlayer) {
    HideHud(HUDElementType::SocialButtons);
    HideHud(HUDElementType::EmojiPopup);
  }
  // Listeners are told now, before the body falls and the loot is thrown out.
  SetIsDead(true);

  // A death without a killer is passed on as a death by the zone.
  Topple(hitDirection, weaponType, killer == nullptr);
  boxEquipper->Reset();
  backpack->ThrowOutOnDeathLoot();

  despawnTimer = characterSettings->CreateDespawnTimer();
  // Only starts the countdown; the time runs in OnUpdate, so this object has to stay active until
  // then.
  despawnTimer->Activate([this] { Despawn(); });
  Disable();
}

void Character::SetIsDead(bool value) {
  // Listeners hear of changes only, so setting the same state twice raises the event once.
  if (value == isDead) return;
  isDead = value;
  if (!info.IsLocked()) StopLookingAround();
  OnDeadStateChanged(*this, value);
}

void Character::Topple(Vec3 hitDirection, WeaponType weaponType, bool isKilledByZone) {
  RagdollController* ragdoll = GetRagdollController();
  if (ragdoll == nullptr) return;
  // A hit without a direction topples the body the way it faces, because a zero vector would give
  // the impulse no direction.
  const Vec3 direction = hitDirection == kZero ? Object().Forward() : hitDirection;
  // The ragdoll is switched on before the impulse, so that its bodies are there to receive it.
  ragdoll->SetRagdollEnabled(true, animator, characterController);
  ragdoll->ApplyDirectionImpulse(direction, weaponType, isKilledByZone);
}

// Switches off the parts but not the character itself, whose OnUpdate still has to run the
// after-death delay and the despawn timer.
void Character::Disable() {
  characterOutline->SetActive(false);
  characterMotion->SetEnabled(false);
  characterHealth->SetEnabled(false);
  boxEquipper->SetEnabled(false);
  motionAnimator->SetEnabled(false);
  autoAttackHandler->SetEnabled(false);
  characterVFX->SetEnabled(false);
  mainCollider->SetEnabled(false);
}

void Character::Despawn() {
  // The object is destroyed from the effect's callback and not right away, which would cut the
  // effect short. The callback gets the effect as its argument and so needs no captured pointer.
  deathVFX->ShowVFX([](CharacterDeathVFX& effect) { Destroy(effect.Object()); });
}

void Character::SetAfterDeathState() {
  // The exchange sets the latch and returns its former value, so only the first call gets past
  // this line.
  if (std::exchange(isSetDeadState, true)) return;

  // Also true for a bot that the camera is following after the player's death. The view then moves
  // on again, and the mini-map goes with it to whatever EnableDeathState returns.
  if (transformFollower->TransformToTrack() == &Object()) {
    SceneObject* watched =
        transformFollower->EnableDeathState(characterHealth->HittedByTarget(), isLocalPlayer);
    Hud<MiniMapHUDElement>(HUDElementType::MiniMap).ApplyCharacterTransform(watched);
  }
  if (isLocalPlayer) {
    HideHud(HUDElementType::DangerZone);
    ShowHud(HUDElementType::AfterDeath);
    ClearBackpackHud();
    HideHud(HUDElementType::Input);
    HideHud(HUDElementType::SwitchStick);
    // Rewarded while the character is still in the room; its removal comes below.
    characterExperience->AddPlaceExperience(false);
  }
  Room().RemoveCharacter(*this);
}

void Character::DestroyHUD() {
  // The follower doubles as the mark that the widgets still exist. Die and OnDestroy both call
  // this, and the second call ends here.
  if (!characterScreenFollower) return;
  characterGroundCircle->Object().SetActive(false);
  Destroy(characterIndicatorsAnchor.Get());
  Destroy(characterScreenFollower->Object());
  characterScreenFollower = nullptr;
  if (isLocalPlayer) characterOutline->SetVisibilityIconState(false);
}

void Character::OnDestroy() {
  Entity::OnDestroy();
  GameManager* game = GameManager::InstanceIfExist();
  const bool isClosing = Application::Current().IsShuttingDown();
  // When the application closes or a manager is already gone, the displays and the room may not be
  // there to clean up, so nothing more is done.
  if (isClosing || game == nullptr || GUIManager::InstanceIfExist() == nullptr) return;

  LocalRoom* room = game->Room();
  if (isLocalPlayer) {
    // The player's slot is emptied only if it still holds this character; one that has already
    // taken its place is left alone.
    if (room != nullptr && room->Player().GetCharacter() == this) {
      room->Player().SetCharacter(nullptr);
    }
    ClearBackpackHud();
    HideHud(HUDElementType::Statistic);
  }
  DestroyHUD();
  // Covers a character destroyed before its after-death state; for the others it repeats the
  // removal made there.
  if (room != nullptr) room->RemoveCharacter(*this);
}

}  // namespace holdout
