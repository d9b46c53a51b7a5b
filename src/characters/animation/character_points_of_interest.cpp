/*
 * Keeps a head turned towards a point of focus supplied by target finders. Creation gathers the
 * finders and sorts them; each update then drops a focus that no longer qualifies, turns the head
 * and, when due, searches again. As the search comes last, a new focus moves the head from the
 * next update on.
 */
#include "characters/animation/character_points_of_interest.h"

#include <algorithm>

#include "bots/finders/target_finder.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {

void CharacterPointsOfInterest::Describe(Fields<CharacterPointsOfInterest>& fields) {
  using Self = CharacterPointsOfInterest;
  fields.Add("searchFrequency", &Self::searchFrequency);
  fields.Add("searchRadius", &Self::searchRadius);
  fields.Add("rotateSpeed", &Self::rotateSpeed);
  fields.Add("maxRotateAngle", &Self::maxRotateAngle);
  fields.Add("head", &Self::head);
}

void CharacterPointsOfInterest::OnCreate() {
  BaseBehaviour::OnCreate();
  std::vector<ITargetFinder*> finders = GetComponentsInChildren<ITargetFinder>();
  // Order matters to Search, which skips the first entry and takes the first match. A stable sort
  // keeps finders of equal priority in the order they were gathered.
  std::ranges::stable_sort(finders, {}, &ITargetFinder::Priority);
  targetFinders.assign(finders.begin(), finders.end());
}

bool CharacterPointsOfInterest::IsTimeToSearch() const { return Time::Now() >= nextFindTime; }

bool CharacterPointsOfInterest::TargetTooFar() const {
  return !focusPosition || Distance(Position(), *focusPosition) >= searchRadius;
}

bool CharacterPointsOfInterest::TargetIsVisible(Vec3 point) const {
  return std::abs(AngleTo(point)) <= maxRotateAngle;
}

float CharacterPointsOfInterest::AngleTo(Vec3 point) const {
  return SignedAngle(Object().Forward(), point - Position(), kUp);
}

void CharacterPointsOfInterest::OnUpdate() {
  // TargetTooFar is also true without a focus, so the dereference after it is never reached with
  // an empty optional.
  if (!canFocus || TargetTooFar() || !TargetIsVisible(*focusPosition)) focusPosition.reset();
  if (head) TurnHead();
  if (canFocus && IsTimeToSearch()) Search();
}

void CharacterPointsOfInterest::TurnHead() {
  Vec3 angles = head->LocalEulerAngles();
  // Without a focus the goal is 0, so the head eases back instead of snapping. At a rotateSpeed of
  // 2, a turn of 30 degrees takes 15 updates.
  angles.z = focusPosition ? -AngleTo(*focusPosition) : 0;
  head->SetLocalRotation(RotateTowards(head->LocalRotation(), Euler(angles), rotateSpeed));
}

void CharacterPointsOfInterest::Search() {
  // Set before the loop, so a search that finds nothing also waits its turn. Such a search leaves
  // the current focus in place.
  nextFindTime = Time::Now() + searchFrequency;
  // Whatever the first finder looks for is beneath notice.
  for (std::size_t i = 1; i < targetFinders.size(); ++i) {
    ITargetFinder& finder = *targetFinders[i];
    finder.CheckTarget();
    if (finder.HasTarget() && TargetIsVisible(finder.TargetPosition())) {
      focusPosition = finder.TargetPosition();
      return;
    }
  }
}

}  // namespace holdout
