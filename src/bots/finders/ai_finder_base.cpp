/*
 * Holds what the finders share: finding the character and handler, sending the bot to a place, and
 * asking for another search. Movement orders go through GetAiHandler, so none is given before the
 * handler is initialised. On arrival the handler calls back into the finder that gave the order.
 */
#include "bots/finders/ai_finder_base.h"

#include "bots/finders/ai_house_loot_finder.h"
#include "bots/finders/ai_target_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/random_target_follower.h"
#include "characters/character.h"
#include "engine/content/fields.h"

namespace holdout {

void AiFinder::Describe(Fields<AiFinder>& fields) {
  fields.Add("priority", &AiFinder::priority);
  fields.Add("SetTargetAfterSearch", &AiFinder::SetTargetAfterSearch);
}

void AiFinder::OnCreate() {
  BaseBehaviour::OnCreate();
  character = GetComponentInParent<Character>();
  aiHandler = GetComponent<AiHandler>();
}

AiHandler* AiFinder::GetAiHandler() const {
  // Asked at each call rather than once in OnCreate, since the handler may become initialised
  // later.
  return aiHandler && aiHandler->IsInitialized() ? aiHandler.Get() : nullptr;
}

void AiFinder::SendBotTo(Vec3 position) {
  AiHandler* handler = GetAiHandler();
  // The head's glances run the finders too, and must not call a bot off its round of a house.
  const auto* houseLoot = GetComponent<AiHouseLootFinder>();
  if (!handler || (houseLoot && houseLoot->IsHouseLootSearching())) return;
  // The callback can outlive the finder, so it holds a Ref and tests it instead of capturing a
  // bare this.
  const auto onArrival = [self = Ref(this)] {
    if (self) self->OnTargetAchieved();
  };
  handler->SetTarget(position, onArrival, *this);
}

void AiFinder::SearchAgain() const {
  if (auto* scheduler = GetComponent<AiTargetFinder>()) scheduler->ResetFindTimer();
}

void AiFinder::FinishErrand() const {
  if (auto* wanderer = GetComponentInChildren<RandomTargetFollower>()) wanderer->Reset();
  SearchAgain();
}

bool IsInSightOfHouse(const Character& looker, const Character& other) {
  // Someone outdoors passes for every looker; someone in a house passes only for a looker in that
  // same house.
  return !other.CurrentHouse() || other.CurrentHouse() == looker.CurrentHouse();
}

}  // namespace holdout
