/*
 * Shows a model either whole or as loose physics pieces, and times how long the pieces stay.
 * OnCreate must run first, as it records the pieces' poses, bodies and layer that the other
 * methods rely on. RunDissect swaps the models and starts a timer, which OnUpdate advances until
 * the pieces have sunk and are switched off. ResetDissect can be called at any point of this to
 * restore the start.
 */
#include "match/world/breakables/physic_dissection_controller.h"

#include "core/utility/layer_manager.h"
#include "core/utility/scenenode_extension.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "match/world/breakables/dissection_force_curves.h"

namespace holdout {
namespace {

/// Seconds that the pieces get to fall through the ground.
constexpr float kSinkTime = 1;

}  // namespace

void PhysicDissectionController::Describe(Fields<PhysicDissectionController>& fields) {
  fields.Add("nonDissectedRoot", &PhysicDissectionController::nonDissectedRoot).Required();
  fields.Add("dissectedRoot", &PhysicDissectionController::dissectedRoot).Required();
  fields.Add("dissapearAwaitDuration", &PhysicDissectionController::dissapearAwaitDuration);
}

void PhysicDissectionController::OnCreate() {
  // Must come before SetIsWhole, which can make only the bodies recorded here kinematic.
  Record(*dissectedRoot);
  startDissectedLayer = dissectedRoot->Layer();
  SetIsWhole(true);
}

void PhysicDissectionController::Record(SceneObject& object) {
  startDissectionSnapshot.push_back({object, TransformSnapshot::Of(object)});
  if (auto* body = object.GetComponent<RigidBody>()) dissectionBodies.emplace_back(body);
  for (SceneObject* child : object.Children()) Record(*child);
}

void PhysicDissectionController::SetIsWhole(bool isWhole) {
  nonDissectedRoot->SetActive(isWhole);
  for (RigidBody* body : dissectionBodies) {
    if (body != nullptr) body->SetIsKinematic(isWhole);
  }
  dissectedRoot->SetActive(!isWhole);
}

void PhysicDissectionController::RunDissect(float distanceFromEpicenter, float damage) {
  RunDissect();
  if (auto* push = dissectedRoot->GetComponent<DissectionForceCurves>()) {
    push->SetDistanceFromExplosionEpicenter(distanceFromEpicenter);
    push->SetAppliedDamage(damage);
  }
}

void PhysicDissectionController::RunDissect() {
  SetIsWhole(false);
  // Zero, unlike an empty value, sets OnUpdate going. A repeated call restarts the wait.
  elapsedDissapearTime = 0;
}

void PhysicDissectionController::OnUpdate() {
  if (!elapsedDissapearTime) return;
  *elapsedDissapearTime += CustomDeltaTime();

  const int sinkingLayer = LayerManager::NonCollidableLayer();
  // With a wait of 5 seconds, the pieces change layer once past 5 and are switched off once past
  // 6. Their start layer comes back here, but their poses only in ResetDissect.
  if (*elapsedDissapearTime > dissapearAwaitDuration + kSinkTime) {
    dissectedRoot->SetActive(false);
    ScenenodeExtension::SetLayerRecursively(dissectedRoot, startDissectedLayer);
    elapsedDissapearTime.reset();
  } else if (*elapsedDissapearTime > dissapearAwaitDuration &&
             dissectedRoot->Layer() != sinkingLayer) {
    ScenenodeExtension::SetLayerRecursively(dissectedRoot, sinkingLayer);
  }
}

void PhysicDissectionController::ResetDissect() {
  // Motion is cleared before SetIsWhole makes the bodies kinematic.
  for (RigidBody* body : dissectionBodies) {
    if (body == nullptr) continue;
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
  SetIsWhole(true);
  for (const auto& [object, snapshot] : startDissectionSnapshot) {
    if (object) snapshot.ApplyToTransform(*object);
  }
  ScenenodeExtension::SetLayerRecursively(dissectedRoot, startDissectedLayer);
  elapsedDissapearTime.reset();
}

}  // namespace holdout
