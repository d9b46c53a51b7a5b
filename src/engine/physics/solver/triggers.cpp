/*
 * Turns the colliders that changed since the last call into enter and exit messages. Each changed
 * entry is compared with the contacts it had before, and the differences go into one list. Only
 * when that list is complete is it sorted and are the hooks called, so a hook cannot disturb the
 * search. The `touching` lists carry the contacts from one call to the next and are kept the same
 * on both sides.
 */
#include "engine/physics/solver/triggers.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/physics/solver/collider_index.h"

namespace holdout {
namespace {

struct ContactChange {
  bool isEnter;
  const ColliderEntry* older;
  const ColliderEntry* newer;

  // False sorts before true, which puts exits ahead of enters.
  auto Order() const { return std::tuple(isEnter, older->id, newer->id); }
};

/// Scenery standing in a trigger that is scenery too is no news to anybody.
bool IsVisitor(const ColliderEntry& entry) {
  return entry.isCharacter || entry.body != nullptr || (entry.isTrigger && entry.hasMoved);
}

bool AreInContact(const ColliderEntry& a, const ColliderEntry& b) {
  if (!a.isTrigger && !b.isTrigger) return false;
  if (!IsVisitor(a) && !IsVisitor(b)) return false;
  // The lower id goes first, so the answer is the same whichever of the two is being updated.
  return &a.collider->Object() != &b.collider->Object() &&
         (a.id < b.id ? Overlap(a.shape, b.shape) : Overlap(b.shape, a.shape));
}

// Changes only the other side's list, as the caller is still looping over the entry's own. If the
// other has changed too, its turn finds the contact already noted and does not report it twice.
void Record(ColliderEntry& entry, ColliderEntry& other, bool isEnter,
            std::vector<ContactChange>& changes) {
  if (isEnter) {
    other.touching.push_back(&entry);
  } else {
    std::erase(other.touching, &entry);
  }
  const bool isOlder = entry.id < other.id;
  changes.push_back({isEnter, isOlder ? &entry : &other, isOlder ? &other : &entry});
}

void UpdateContacts(ColliderIndex& index, ColliderEntry& entry,
                    std::vector<ContactChange>& changes) {
  std::vector<ColliderEntry*> now;
  // An unsound shape leaves `now` empty, which ends all contacts the entry had.
  if (entry.shape.IsSound()) {
    for (ColliderEntry* other : index.Near(entry.shape.GetExtent(), entry.meets)) {
      if (AreInContact(entry, *other)) now.push_back(other);
    }
  }
  // Going from {A, B} to {B, C} records an exit for A and an enter for C.
  for (ColliderEntry* other : entry.touching) {
    if (std::ranges::count(now, other) == 0) Record(entry, *other, false, changes);
  }
  for (ColliderEntry* other : now) {
    if (std::ranges::count(entry.touching, other) == 0) Record(entry, *other, true, changes);
  }
  entry.touching = std::move(now);
}

/// Any hook may disable either collider, which ends the contact without another word.
void Tell(const ColliderEntry& receiver, const ColliderEntry& other, bool isEnter) {
  if (receiver.collider == nullptr) return;
  SendTo(receiver.collider->Object(), [&](Component& component) {
    if (receiver.collider == nullptr || other.collider == nullptr) return;
    if (isEnter) {
      component.OnTriggerEnter(*other.collider);
    } else {
      component.OnTriggerExit(*other.collider);
    }
  });
}

}  // namespace

void UpdateTriggers(ColliderIndex& index) {
  std::vector<ContactChange> changes;
  for (ColliderEntry* entry : index.TakeChanged()) UpdateContacts(index, *entry, changes);

  std::ranges::sort(changes, {}, &ContactChange::Order);
  for (const ContactChange& change : changes) {
    Tell(*change.older, *change.newer, change.isEnter);
    Tell(*change.newer, *change.older, change.isEnter);
  }
}

}  // namespace holdout
