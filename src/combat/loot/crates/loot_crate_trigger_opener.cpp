/*
 * Keeps a queue of the characters in the crate's trigger, runs one timer for whoever has waited
 * longest, and opens the crate when the time is up. Entering and leaving edit the queue; the late
 * update picks its front, adds up the time and moves the ground timer. A state change of the crate
 * comes back through the subscribed handler, which clears the queue and swaps the closed and
 * opened roots. The crate is looked up on creation, since subscribing and asking for its state
 * both rely on it.
 */
#include "combat/loot/crates/loot_crate_trigger_opener.h"

#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/projectiles/ricochet_surface.h"
#include "core/behaviour/collider_link.h"
#include "core/motion/bouncing_stuff.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "gui/widgets/ground_timer.h"

namespace holdout {

void LootCrateTriggerOpener::Describe(Fields<LootCrateTriggerOpener>& fields) {
  fields.Add("closedRoot", &LootCrateTriggerOpener::closedRoot).Required();
  fields.Add("openedRoot", &LootCrateTriggerOpener::openedRoot).Required();
  fields.Add("hiddenAwaitDuration", &LootCrateTriggerOpener::hiddenAwaitDuration);
  fields.Add("visibleAwaitDuration", &LootCrateTriggerOpener::visibleAwaitDuration);
  fields.Add("bouncingStuff", &LootCrateTriggerOpener::bouncingStuff);
  fields.Add("groundTimer", &LootCrateTriggerOpener::groundTimer).Required();
}

void LootCrateTriggerOpener::OnCreate() {
  boundCrate = GetComponent<LootCrate>();
  ShowOpened(false);
}

void LootCrateTriggerOpener::OnEnable() {
  boundCrate->OnStateChanged.Subscribe(this, &LootCrateTriggerOpener::BoundCrate_OnStateChanged);
}

void LootCrateTriggerOpener::OnDisable() {
  // Tested because the crate may already be gone when this is disabled.
  if (boundCrate) boundCrate->OnStateChanged.UnsubscribeAll(this);
}

bool LootCrateTriggerOpener::IsClosed() const {
  return boundCrate->CurrentState() == StuffSpawner::State::Closed;
}

void LootCrateTriggerOpener::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  auto* character = dynamic_cast<Character*>(&other);
  // Judged on entry only: whoever is turned away here is not considered again until he leaves and
  // comes back in.
  if (character == nullptr || !IsClosed() || IsWallBetweenCrateAndCharacter(*character)) return;
  candidatesToOpenCrate.emplace_back(character);
  openStage = OpenStage::HiddenUI;
}

void LootCrateTriggerOpener::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  auto* character = dynamic_cast<Character*>(&other);
  if (character == nullptr) return;
  if (character == openingCharacter) RemoveOpeningCharacter();
  std::erase(candidatesToOpenCrate, character);
}

// Casts level with the ground at RAYCAST_HEIGHT, from the character to the crate's position. A hit
// counts as a wall only if it lies outside the crate's own object and its link leads to a
// RicochetSurface; any other hit, or none, lets the character through.
bool LootCrateTriggerOpener::IsWallBetweenCrateAndCharacter(const Character& character) const {
  const Vec3 from = Flat(character.Position()) + kUp * RAYCAST_HEIGHT;
  const Vec3 way = Flat(Position() - character.Position());
  const LayerMask solid = ~(LayerManager::IgnoreRaycastMask() | LayerManager::LootMask());
  const auto hit = Physics::Raycast(from, way, Length(way), solid);
  if (!hit || hit->collider->Object().IsInside(Object())) return false;
  const auto* link = hit->collider->GetComponent<ColliderLink>();
  return link != nullptr && link->GetEventHandler<RicochetSurface>() != nullptr;
}

void LootCrateTriggerOpener::OnLateUpdate() {
  if (candidatesToOpenCrate.empty()) return;
  CheckForOpeningCharacter();
  if (!openingCharacter) return;
  openElapsedTime += CustomDeltaTime();
  CheckCrateState();
}

void LootCrateTriggerOpener::CheckForOpeningCharacter() {
  const auto isGone = [](const Character* character) {
    return character == nullptr || character->IsDead();
  };
  // Emptied as for one who walks off: kept, the disc stood part full at a crate nobody opened.
  if (isGone(openingCharacter)) RemoveOpeningCharacter();
  // The test that ended the timer also drops him from the queue, so the front cannot be the one
  // just removed.
  std::erase_if(candidatesToOpenCrate, isGone);
  if (openingCharacter || candidatesToOpenCrate.empty()) return;
  openingCharacter = candidatesToOpenCrate.front();
  openElapsedTime = 0;
}

// With 0.5 s hidden and 2 s visible, nothing happens up to 0.5 s. At 0.6 s the stage turns visible
// and the disc stands at 0.1 / 2 = 0.05, and the crate opens once more than 2.5 s have passed.
// Opening needs the visible stage first, so one very long frame shows the disc and the next one
// opens.
void LootCrateTriggerOpener::CheckCrateState() {
  const float visibleTime = openElapsedTime - hiddenAwaitDuration;
  if (openStage == OpenStage::VisibleUI && visibleTime > visibleAwaitDuration) {
    boundCrate->Open();
  } else if (visibleTime > 0) {
    openStage = OpenStage::VisibleUI;
  } else {
    return;
  }
  // Also after the opening, which empties it: an opened crate keeps a full disc.
  groundTimer->SetProgress(InverseLerp(0, visibleAwaitDuration, visibleTime));
}

void LootCrateTriggerOpener::RemoveOpeningCharacter() {
  groundTimer->SetProgress(0);
  openingCharacter = nullptr;
}

void LootCrateTriggerOpener::ShowOpened(bool opened) {
  closedRoot->SetActive(!opened);
  openedRoot->SetActive(opened);
  // Left full by its last update, the disc would mark every crate opened so far as one to stand at.
  groundTimer->Object().SetActive(!opened);
}

void LootCrateTriggerOpener::BoundCrate_OnStateChanged(StuffSpawner&, StuffSpawner::State state) {
  if (bouncingStuff) bouncingStuff->Bounce();
  if (openingCharacter) RemoveOpeningCharacter();
  candidatesToOpenCrate.clear();
  // InAir counts as not opened, so it shows the closed root too.
  ShowOpened(state == StuffSpawner::State::Opened);
}

}  // namespace holdout
