/*
 * Runs the safe circle through its configured stages. OnCreate picks the first circle and starts
 * stage 0; each frame advances the current stage, refreshes the countdown and then, in the late
 * update, fits the visible wall to the circle. When a stage ends, its callback replaces it with
 * one that starts from the finished stage's target, and listeners are told. The position queries
 * read whichever stage is current.
 */
#include "match/zone/kill_zone_controller.h"

#include "characters/widgets/match_hud.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/device/shader.h"
#include "engine/system/random.h"
#include "gui/hud/statistic_hud_element.h"
#include "match/location/spawn_points.h"
#include "match/world/terrain_triggers.h"
#include "match/zone/kill_zone_scaler.h"
#include "match/zone/shapes.h"

namespace holdout {

namespace {

// Height is dropped by Flat, and a point exactly on the edge counts as outside.
bool IsInCircle(Vec3 position, Vec3 center, float radius) {
  return Length(Flat(position - center)) < radius;
}

}  // namespace

void KillZoneController::Describe(Fields<KillZoneController>& fields) {
  fields.Add("targetCenterShape", &KillZoneController::targetCenterShape).Required();
  fields.Add("targetZoneRadius", &KillZoneController::targetZoneRadius).Required();
  fields.Add("sourceZone", &KillZoneController::sourceZone).Required();
  fields.Add("zoneConfig", &KillZoneController::zoneConfig).Required();
  fields.Add("farFromZoneDistance", &KillZoneController::farFromZoneDistance);
  fields.Add("vfxAnchor", &KillZoneController::vfxAnchor).Required();
  fields.Add("killZoneScalerPrefab", &KillZoneController::killZoneScalerPrefab).Required();
  fields.Add("vfxScalePerMeter", &KillZoneController::vfxScalePerMeter);
}

void KillZoneController::OnCreate() {
  statisticHUDElement = Hud<StatisticHUDElement>(HUDElementType::Statistic);
  killZoneScaler = Instantiate(*killZoneScalerPrefab, vfxAnchor);
  killZoneScaler->Object().SetLocalPose(kZero, kNoRotation);

  const Vec3 outermost = RandomPointAt(targetCenterShape->Radius());
  const Vec3 center = targetCenterShape->Position() + outermost * Random::Value();
  float radius = 0;
  // Reaching the farthest corner makes the first circle cover the whole rectangle, so nobody
  // starts outside it.
  for (const Vec3& corner : sourceZone->Vertices())
    radius = std::max(radius, Distance(center, corner));
  // Every stage takes off the same amount, so that the last ends at the target radius. From 200 to
  // 20 in 4 stages it is 45, giving 155, 110, 65 and 20.
  deltaRadius =
      (radius - targetZoneRadius->Radius()) / static_cast<float>(zoneConfig->stagesSetups.size());
  // The wall is placed from the current stage, so the stage has to exist first.
  BeginStage(0, center, radius);
  PlaceWall();
}

void KillZoneController::OnDestroy() {
  // Or everything lit would stay tinted in the menus.
  Shader::SetGlobalFloat(KillZoneStage::kRadiusShaderValue, 0);
}

void KillZoneController::BeginStage(int index, Vec3 position, float radius) {
  const KillZoneStage::ZoneStageState state{index, position, radius, DrawTargetCenter(),
                                            GetZoneStageRadius(radius)};
  // This destroys the previous stage, possibly while its Update is still on the stack.
  currentZoneStage.emplace(zoneConfig->stagesSetups.at(index), state,
                           [this](KillZoneStage& stage) { CompleteStage(stage.State()); });
}

// The state is taken by value because BeginStage destroys the stage it came from.
void KillZoneController::CompleteStage(KillZoneStage::ZoneStageState completed) {
  const int next = completed.index + 1;
  if (next < std::ssize(zoneConfig->stagesSetups)) {
    BeginStage(next, completed.targetPosition, completed.targetRadius);
  }
  // After the last stage nothing replaces it: the finished stage stays current and keeps answering
  // with its circle and damage.
  OnZoneStageCompletion();
}

Vec3 KillZoneController::DrawTargetCenter() const {
  // Not in or beside the water either, where the last fights came to nothing: a swimmer can't
  // shoot. The last circle narrows to its centre.
  constexpr float kDryAround = 6;
  constexpr int kDraws = 8;
  Vec3 center = kZero;
  for (int draw = 0; draw < kDraws; ++draw) {
    const Vec3 direction = RandomPointAt(1);
    // Wherever the last circle would still fit into the rectangle.
    const Vec2 room = sourceZone->Size() / 2.0f - targetZoneRadius->Radius();
    // How far the direction can go before it meets the nearer side. A 200 by 100 rectangle and a
    // last radius of 10 leave room for 90 and 40; along (0.6, 0, 0.8) that allows 150 and 50, so
    // 50 is taken and the centre lies at most at (30, 0, 40). A direction along one axis divides
    // by zero for the other, and the minimum then picks the finite distance.
    const float toEdge = std::fmin(std::abs(room.x / direction.x), std::abs(room.y / direction.z));
    center = direction * toEdge * Random::Value();
    // After eight wet draws the last one is used all the same, so the loop can't run on.
    if (!Water::Holds(center, kDryAround)) break;
  }
  return center;
}

void KillZoneController::OnUpdate() {
  if (!currentZoneStage) return;
  // May swap in the next stage, so the countdown below is read from whichever is current
  // afterwards.
  currentZoneStage->Update(CustomDeltaTime());

  const float wait = currentZoneStage->RemainingTimeBeforeNarrowing();
  // Wait turns negative once narrowing runs. With a delay of 10, a narrowing of 30 and 15 seconds
  // gone, wait is -5 and the result -25: narrowing, 25 seconds left.
  SetRemainingSeconds(
      static_cast<int>(wait > 0 ? wait : -(currentZoneStage->NarrowingTime() + wait)));
}

void KillZoneController::SetRemainingSeconds(int value) {
  // The display is touched only when the whole second changes, not each frame.
  if (value == remainingSeconds) return;
  remainingSeconds = value;
  statisticHUDElement->SetIsZoneNarrowing(value < 0);
  statisticHUDElement->SetRemainingTime(static_cast<float>(std::abs(value)));
}

void KillZoneController::OnLateUpdate() {
  if (currentZoneStage) PlaceWall();
}

void KillZoneController::PlaceWall() {
  killZoneScaler->Object().SetPosition(currentZoneStage->CurrentPosition());
  // The wall is sized by diameter, hence the doubled radius.
  killZoneScaler->SetDimensions(currentZoneStage->CurrentRadius() * 2 * vfxScalePerMeter);
}

float KillZoneController::Damage() const {
  return currentZoneStage ? currentZoneStage->Damage() : 0;
}

bool KillZoneController::IsPositionInZone(Vec3 position, float extraRadius) const {
  // With no stage yet everywhere counts as safe, whereas IsPositionInSaveZone answers false.
  if (!currentZoneStage) return true;
  return IsInCircle(position, currentZoneStage->CurrentPosition(),
                    currentZoneStage->CurrentRadius() + extraRadius);
}

bool KillZoneController::IsPositionFarFromZone(Vec3 position) const {
  // Far from the edge, on the safe side: with a radius of 100 and a distance of 20 it holds within
  // 80 of the centre. A distance beyond the radius makes it false everywhere.
  return IsPositionInZone(position, -farFromZoneDistance);
}

bool KillZoneController::IsPositionInSaveZone(Vec3 position) const {
  if (!currentZoneStage) return false;
  const KillZoneStage::ZoneStageState state = currentZoneStage->State();
  return IsInCircle(position, state.targetPosition, state.targetRadius);
}

const std::vector<Collider*>& KillZoneController::GetCollidersInSaveZone(
    std::span<Collider* const> colliders) {
  // One buffer serves all calls, so a result still in use elsewhere changes here.
  collidersAtZone.clear();
  for (Collider* collider : colliders) {
    if (collider == nullptr) break;
    if (IsPositionInSaveZone(collider->Position())) collidersAtZone.push_back(collider);
  }
  return collidersAtZone;
}

}  // namespace holdout
