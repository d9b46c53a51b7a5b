/*
 * Turns the wishes of the bot's tactics into walking, aiming and shooting. While the bot can move
 * on the ground, RunTactics hears every tactic and sends the path finder to the last walk target
 * given; otherwise the bot holds still, drifts in the air or breaks off a cast. OnUpdate does
 * nothing until Initialize has found the navigation agent. Finders leave an errand as a target
 * plus a callback, which is kept here until it is replaced or reset. The kill zone is looked up
 * when first needed and then followed through its event, which refreshes inZone.
 */
#include "bots/tactics/ai_handler.h"

#include "bots/finders/ai_destroyable_obstacle_finder.h"
#include "bots/finders/ai_player_finder.h"
#include "bots/finders/ai_sound_indicator.h"
#include "bots/finders/ai_target_finder.h"
#include "bots/motion/ai_motion.h"
#include "bots/tactics/antistuck.h"
#include "bots/tactics/player_follower.h"
#include "bots/tactics/random_target_follower.h"
#include "bots/waiters/waiters.h"
#include "characters/air/character_air_controller.h"
#include "characters/character.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/supplies/character_supply_handler.h"
#include "combat/weapons/weapon.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

namespace {

// Squared distances.
constexpr float kArrived = 0.15f;
// As plain lengths, 0.15 is about 0.39 and 0.45 about 0.67.
constexpr float kRoughlyArrived = 0.45f;
// A length of 0.1: two destinations closer than that count as one.
constexpr float kSameDestination = 0.01f;

constexpr float kFenceClearance = 0.5f;
constexpr float kReplaceHeight = 5;
// Seconds between two changes of course in the air.
constexpr float kMinFlightLeg = 2;
constexpr float kMaxFlightLeg = 8;

void Disable(Component* part) {
  if (part) part->SetEnabled(false);
}

}  // namespace

void AiHandler::Describe(Fields<AiHandler>& fields) {
  fields.Add("currentTacticsPrefab", &AiHandler::currentTacticsPrefab).Required();
}

void AiHandler::OnCreate() {
  BaseBehaviour::OnCreate();
  character = GetComponentInParent<Character>();
  playerFinder = GetComponentInChildren<AiPlayerFinder>();
  // FindTactic searches this copy, so it has to exist before OnEnable calls Reset.
  currentTactics = Instantiate(*currentTacticsPrefab, &Object());
}

void AiHandler::Initialize() {
  backpackWeapon = character->Info().GetBackpackWeapon();
  characterMotion = GetComponentInParent<AiMotion>();
  // IsInitialized tests this pointer, so it is set after the other two.
  navMeshAgent = GetComponentInParent<NavMeshAgent>();
  // The agent only plans; the character does the walking.
  navMeshAgent->SetUpdatePosition(false);
  navMeshAgent->SetUpdateRotation(false);
}

void AiHandler::OnEnable() {
  if (LocationManager* locations = LocationManager::InstanceIfExist()) {
    locations->OnCurrentLocationChanged.Subscribe(this, &AiHandler::OnLocationChanged);
  }
  Reset();
}

void AiHandler::OnDisable() {
  // Ends the subscription as well. GetKillZoneController fetches the controller again when next
  // asked.
  SetKillZoneController(nullptr);
  if (LocationManager* locations = LocationManager::InstanceIfExist()) {
    locations->OnCurrentLocationChanged.UnsubscribeAll(this);
  }
}

void AiHandler::Reset() {
  // OnEnable can come before Initialize, when there is no agent yet.
  if (navMeshAgent && navMeshAgent->IsEnabled()) {
    if (!InAir()) navMeshAgent->ResetPath();
    navMeshAgent->Warp(Position());
  }
  if (auto* errand = FindTactic<CustomTargetFollower>()) errand->ResetCustomTarget();
  if (auto* wanderer = FindTactic<RandomTargetFollower>()) {
    wanderer->ResetCustomTarget();
    wanderer->Reset();
  }
}

// Works before Initialize too, as Disable skips a null part. The handler turns itself off last,
// and OnDisable then lets go of the zone.
void AiHandler::Die() {
  Disable(navMeshAgent);
  Disable(GetComponent<AiDestroyableObstacleFinder>());
  Disable(GetComponent<AiTargetFinder>());
  Disable(GetComponentInChildren<Antistuck>());
  Disable(GetComponent<AiSoundIndicator>());
  SetEnabled(false);
}

void AiHandler::OnUpdate() {
  if (!IsInitialized()) return;
  if (navMeshAgent->NextPosition().y < 0) navMeshAgent->Warp(character->Position());
  if (CanMove() && !InAir()) return RunTactics();

  CharacterSupplyHandler& supplies = *character->Info().characterSupplyHandler;
  if (supplies.SupplyIsActivating() && IsEnemyNear()) {
    // CanMove is false during a cast, so the tactics have to wait for it to end. With an enemy
    // near it is cancelled instead of waited out.
    return supplies.Deactivate(CharacterSupplyHandler::ActivateResult::Cancelled);
  }
  HoldStill();
}

void AiHandler::RunTactics() {
  // The last wish decides, once all are heard: set in turn, each cost a path and misled the rest.
  Vec3 destination = kZero;
  for (ITactic* tactic : currentTactics->CurrentTactics()) {
    tactic->Handle();
    // Zero stands for no wish, and a shoot target counts only beside a walk target. If one tactic
    // gives A and a shot, and a later one only B, the bot fires at the first one's target but
    // walks to B.
    if (tactic->WalkTarget() == kZero) continue;
    destination = tactic->WalkTarget();
    if (tactic->ShootTarget() == kZero) continue;
    character->RotateToPosition(true, tactic->ShootTarget());
    character->AttackToPosition(tactic->ShootTarget());
  }
  // Without a wish, the path already set is left as it is.
  if (destination == kZero) return;
  // The path finder keeps the nearest point that it found, which may be off the one asked for.
  const bool isOnItsWay = navMeshAgent->HasPath() && destination == walkTarget;
  walkTarget = destination;
  // Say (10, 0, 10) was asked for and the path finder settled on (9, 0, 10). The squared gap of 1
  // is far above 0.01, so without isOnItsWay the same wish would set the path again every frame.
  if (isOnItsWay || SqrLength(Flat(navMeshAgent->Destination() - destination)) < kSameDestination) {
    return;
  }
  navMeshAgent->SetDestination(destination);
}

void AiHandler::HoldStill() {
  navMeshAgent->SetVelocity(kZero);
  // The time starts at 0, so a course is drawn at once in the air and then held for 2 to 8
  // seconds.
  if (!InAir() || Time::Now() <= nextRandomDirectionTime) return;
  nextRandomDirectionTime = Time::Now() + Random::Range(kMinFlightLeg, kMaxFlightLeg);
  const Vec2 course{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
  character->GetCharacterAirController().SetNormalizedOffset(InputHandlerType::Motion, true,
                                                             course);
}

// Only one the chase would keep: any enemy at all cancelled every cast, and the bot never healed.
bool AiHandler::IsEnemyNear() const {
  if (!playerFinder->HasTarget()) return false;
  const auto* chase = FindTactic<PlayerFollower>();
  // Without a PlayerFollower there is no distance to judge by, and any target counts as near.
  return !chase || !chase->TargetTooFar();
}

void AiHandler::SetTarget(Vec3 newTarget, Callback onAchieveTarget, const Component& sender) {
  // The lock covers the whole errand: target, callback, setter and state change together or not at
  // all.
  if (lockTargeting) return;
  lastTargetSetter = sender.GetType().name;
  Tactic<CustomTargetFollower>().SetTarget(newTarget);
  onAchieveTargetCallback = std::move(onAchieveTarget);
  state = tacticState::none;
}

void AiHandler::SetAchieveCallback(Callback onAchieveTarget) {
  if (!lockTargeting) onAchieveTargetCallback = std::move(onAchieveTarget);
}

void AiHandler::AchievedTarget() const {
  // A copy, since it may replace itself.
  if (const Callback callback = onAchieveTargetCallback) callback();
}

// Takes no notice of the lock, unlike SetTarget, and changes nothing when the set has no
// WindowStay.
void AiHandler::SetWindowTarget(Vec3 target, tacticState awadeState, Callback onTargetAchived) {
  auto* windowStay = FindTactic<WindowStay>();
  if (!windowStay) return;
  windowStay->Activate(target);
  state = awadeState;
  onAchieveTargetCallback = std::move(onTargetAchived);
}

// Unlocking lets SetTarget through again. The stored callback is left alone.
void AiHandler::ForgetEnemy() {
  playerFinder->DropTarget();
  lockTargeting = false;
  state = tacticState::none;
}

void AiHandler::DisableWaiters() {
  for (Waiter* waiter : GetComponentsInChildren<Waiter>()) waiter->Reset();
}

void AiHandler::ForceReplaceToPosition(Vec3 position) {
  if (navMeshAgent->IsEnabled()) navMeshAgent->Warp(position + kUp * kReplaceHeight);
}

bool AiHandler::CanMove() const {
  // IsInitialized has to come first, since characterMotion is null until Initialize.
  return IsInitialized() && characterMotion->IsEnabled() && navMeshAgent->IsEnabled() &&
         !character->Info().characterSupplyHandler->SupplyIsActivating();
}

bool AiHandler::InAir() const { return character->Info().InAir(); }

bool AiHandler::IsAchievedTarget(Vec3 targetPosition) const {
  // Compared as squares: a gap of 0.3 passes (0.09), one of 0.4 does not (0.16).
  return SqrLength(navMeshAgent->Position() - Flat(targetPosition)) < kArrived;
}

bool AiHandler::IsAchievedTargetLowPrecision(Vec3 targetPosition) const {
  return SqrLength(navMeshAgent->Position() - Flat(targetPosition)) < kRoughlyArrived;
}

bool AiHandler::IsAchievedTarget() const { return IsAchievedTarget(navMeshAgent->Destination()); }

bool AiHandler::IsAsNearAsItGets(Vec3 targetPosition) const {
  if (IsAchievedTarget(targetPosition)) return true;
  // The path finder keeps the nearest point that it could find, not the point it was given.
  const bool isGoingThere =
      navMeshAgent->HasPath() && SqrLength(Flat(walkTarget - targetPosition)) < kSameDestination;
  // Without isGoingThere, the end of a path to some other place would count as arrival.
  return isGoingThere && IsAchievedTarget(navMeshAgent->PathEndPosition());
}

bool AiHandler::TargetAtGround(Vec3 newTargetPosition, const SceneObject* besides) {
  const LayerMask fences = LayerMask::Of(LayerManager::DestroyableObstacleLayer());
  for (const Collider* fence : Physics::OverlapSphere(newTargetPosition, kFenceClearance, fences)) {
    if (!besides || !fence->Object().IsInside(*besides)) return false;
  }
  // Both zone tests below need a controller, so a missing one ends the check here.
  if (!GetKillZoneController()) return false;
  // Once inZone is set, only points in the circle that the zone narrows to will do; until then the
  // wider zone is enough.
  const bool isSafe =
      inZone ? TargetAtSafeZone(newTargetPosition) : TargetAtZone(newTargetPosition);
  return isSafe && IsWalkable(newTargetPosition);
}

bool AiHandler::IsWalkable(Vec3 position) const {
  // A point slightly off the mesh still counts, as long as walkable ground lies within the agent's
  // radius.
  return NavMesh::SamplePosition(position, navMeshAgent->Radius(), NavMesh::kWalkable).has_value();
}

bool AiHandler::TargetAtZone(Vec3 targetPosition) {
  return Ref(GetKillZoneController())->IsPositionInZone(targetPosition);
}

bool AiHandler::TargetAtSafeZone(Vec3 targetPosition) {
  return Ref(GetKillZoneController())->IsPositionInSaveZone(targetPosition);
}

// Listened to as well: a bot made after its map kept `InZone` and never ran for a later circle.
KillZoneController* AiHandler::GetKillZoneController() {
  const Location* location = LocationManager::CurrentLocation();
  // Looked up only while none is held. If the location has none either, the result stays null and
  // the next call tries again.
  if (!killZoneController && location) SetKillZoneController(location->GetKillZoneController());
  return killZoneController;
}

void AiHandler::SetKillZoneController(KillZoneController* value) {
  if (value == killZoneController) return;
  // The old controller is unsubscribed before the pointer changes, so no more than one reports
  // here. Null just lets go.
  if (killZoneController) killZoneController->OnZoneStageCompletion.UnsubscribeAll(this);
  killZoneController = value;
  if (value) value->OnZoneStageCompletion.Subscribe(this, &AiHandler::OnZoneStageCompletion);
}

const KillZoneStage* AiHandler::ZoneStage() {
  const KillZoneController* zone = GetKillZoneController();
  return zone ? zone->CurrentZoneStage() : nullptr;
}

void AiHandler::OnLocationChanged(Location& location) {
  SetKillZoneController(location.GetKillZoneController());
}

// Judged afresh at each completed stage, so the flag can also fall back to false. The event comes
// from the controller held, so the test has one to ask.
void AiHandler::OnZoneStageCompletion() { inZone = TargetAtSafeZone(Position()); }

IMagazineCase* AiHandler::Magazine() const { return character->CurrentWeapon().GetMagazineCase(); }

SceneObject& AiHandler::TacticsRoot() const { return currentTactics->Object(); }

}  // namespace holdout
