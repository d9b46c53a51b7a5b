/*
 * Finds targets at intervals but refreshes their markers every frame. A search collects the
 * colliders between two boxes and passes them to the finders, whose targets are then marked
 * through the handler. Nothing here removes a marker because its target fell silent: it is no
 * longer refreshed, and the handler lets it expire.
 */
#include "gui/indicators/character_indicator.h"

#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/system/time.h"
#include "gui/indicators/character_indicator_handler.h"
#include "gui/indicators/multiple_target_finders.h"

namespace holdout {

void CharacterIndicator::Describe(Fields<CharacterIndicator>& fields) {
  fields.Add("externalSearchWidth", &CharacterIndicator::externalSearchWidth);
  fields.Add("externalSearchHeight", &CharacterIndicator::externalSearchHeight);
  fields.Add("internalSearchWidth", &CharacterIndicator::internalSearchWidth);
  fields.Add("internalSearchHeight", &CharacterIndicator::internalSearchHeight);
  fields.Add("searchFrequency", &CharacterIndicator::searchFrequency);
  fields.Add("maxCountOfOneTypeIndicators", &CharacterIndicator::maxCountOfOneTypeIndicators);
  fields.Add("searchMask", &CharacterIndicator::searchMask);
}

void CharacterIndicator::OnCreate() {
  // The character may sit on an ancestor, but the finders and the handler must be on this same
  // object.
  character = GetComponentInParent<Character>();
  playerFinder = GetComponent<MultiplePlayerFinder>();
  chestFinder = GetComponent<MultipleChestFinder>();
  characterIndicatorHandler = GetComponent<CharacterIndicatorHandler>();
}

bool CharacterIndicator::IsTimeToSearch() const { return Time::Now() >= nextFindTime; }

void CharacterIndicator::Search() {
  nextFindTime = Time::Now() + searchFrequency;
  const auto within = [this](float width, float height) {
    return Physics::OverlapBox(Position(), {width, SEARCH_Y, height}, kNoRotation, searchMask);
  };
  std::vector<Collider*> ring = within(externalSearchWidth, externalSearchHeight);
  // A collider that touches the inner box is dropped even if it also reaches the outer one. With
  // equal boxes, as in the defaults of 10, the ring is empty, so the inner sizes must be set
  // smaller.
  for (Collider* near : within(internalSearchWidth, internalSearchHeight)) std::erase(ring, near);

  playerFinder->CheckTarget(ring, Position());
  chestFinder->CheckTarget(ring, Position());
}

// The finder's order decides who is marked. With a limit of 3 and targets A, gone, B, C, D, the
// gone one takes no rank, A, B and C are marked, and D loses its markers at once instead of
// waiting for them to expire.
template <class Finder, class Mark>
void CharacterIndicator::MarkNearest(const Finder& finder, Mark mark) {
  int rank = 0;
  for (const auto& found : finder.Targets()) {
    if (!found.target) continue;
    if (rank++ < maxCountOfOneTypeIndicators) {
      mark(*found.target);
    } else {
      characterIndicatorHandler->RemoveIndicatorsByOwner(found.target->Object());
    }
  }
}

void CharacterIndicator::OnUpdate() {
  // A dead player's markers are no longer refreshed either.
  if (character->IsDead()) return;
  if (IsTimeToSearch()) Search();

  using enum Indicator::Types;
  CharacterIndicatorHandler& handler = *characterIndicatorHandler;
  MarkNearest(*playerFinder, [&](const Character& other) {
    // A dead or silent fighter gets no marker here but has already taken up a rank.
    if (other.IsDead()) return;
    if (other.Info().IsMoving()) handler.EnableIndicator(other.Object(), Walk);
    // Walking and shooting are separate kinds, so one fighter can have both markers.
    if (other.IsShooting()) handler.EnableIndicator(other.Object(), Shot);
  });
  MarkNearest(*chestFinder,
              [&](const LootCrate& crate) { handler.EnableIndicator(crate.Object(), Chest); });
}

}  // namespace holdout
