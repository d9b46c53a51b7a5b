#include "bots/behaviours/ai_fly_behaviour.h"

#include "bots/brain/ai_controller.h"
#include "characters/air/character_air_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/system/random.h"

namespace holdout {

namespace {

constexpr int kMaxHeading = 30;  ///< Degrees to either side of north.
constexpr float kLandingRange = 10;
/// The island is flat. Walkable ground above this is the top of a bed or a shelf, which no way
/// leads down from: a bot that came down there would stand in the furniture for good.
constexpr float kGroundLevel = 0.25f;

}  // namespace

void AIFlyBehaviour::Describe(Fields<AIFlyBehaviour>& fields) {
  AddProvider(fields, "mainDataProvider", &AIFlyBehaviour::mainDataProvider);
  AddProvider(fields, "flyDataProvider", &AIFlyBehaviour::flyDataProvider);
}

void AIFlyBehaviour::Init(AIAgent& agent) {
  AIFlyBehaviourData flight = flyDataProvider->GetData(agent);
  flight.flightDirection = AngleAxis(Random::Range(-kMaxHeading, kMaxHeading), kUp) * kForward;
  flyDataProvider->SetData(agent, flight);
}

void AIFlyBehaviour::Tick(AIAgent& agent, float) {
  CharacterAirController& air = mainDataProvider->GetData(agent).aIController->AirController();
  AIFlyBehaviourData flight = flyDataProvider->GetData(agent);

  Vec3 steering = flight.flightDirection;
  if (air.CurrentStage() == CharacterAirController::Stage::PlanerFlight) {
    if (flight.landingPosition == kZero) {
      flight.landingPosition = GetLandingLocation(agent.Position());
      flyDataProvider->SetData(agent, flight);
    }
    // The height counts, so the bot steers harder the lower it gets.
    steering = Normalized(flight.landingPosition - agent.Position());
  }
  air.SetNormalizedOffset(InputHandlerType::Motion, true, {steering.x, steering.z});
}

Vec3 AIFlyBehaviour::GetLandingLocation(Vec3 position) {
  const Vec3 wish = Flat(position + Random::InsideUnitSphere() * kLandingRange);
  const std::optional<Vec3> ground = NavMesh::SamplePosition(wish, kLandingRange);
  return ground && ground->y < kGroundLevel ? *ground : kZero;
}

}  // namespace holdout
