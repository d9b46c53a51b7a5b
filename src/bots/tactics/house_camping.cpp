/*
 * Draws random points on a random floor of the house that the bot is in, and returns the first
 * that the handler accepts as ground. Zero means that there is no house or floor, and ends the
 * search at once.
 */
#include "bots/tactics/house_camping.h"

#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/random.h"
#include "match/world/house.h"

namespace holdout {

void HouseCamping::Reset() {
  walkTarget = kZero;
  isCamping = false;
}

Vec3 HouseCamping::FindTarget() {
  constexpr int kMaxTries = 20;
  Vec3 position = GetRandomPositionAtFloor();
  for (int tries = 1; tries < kMaxTries && position != kZero; ++tries) {
    if (aiHandler->TargetAtGround(position)) return position;
    position = GetRandomPositionAtFloor();
  }
  Reset();
  return position;
}

Vec3 HouseCamping::GetRandomPositionAtFloor() const {
  const House* house = character->CurrentHouse();
  const MeshRenderer* floor = house ? house->GetRandomFloor() : nullptr;
  if (!floor) return kZero;
  // An extent of 4 along x gives an offset of at most 2 either way; the height stays that of the
  // floor.
  const Vec3 share{Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)};
  return floor->Position() + share * floor->WorldBounds().Extents();
}

}  // namespace holdout
