/*
 * Checks on loading that initial values and providers match pair by pair, numbers the providers,
 * and later passes each tick on to them.
 */
#include "bots/scheme/ai_blackboard.h"

#include <fmt/format.h>

#include <stdexcept>

namespace holdout {

void AIBlackboard::Describe(Fields<AIBlackboard>& fields) {
  fields.Add("dataTemplate", &AIBlackboard::dataTemplate);
  fields.Add("dataProviders", &AIBlackboard::dataProviders);
}

void AIBlackboard::OnLoaded() {
  if (dataTemplate.size() != dataProviders.size()) {
    throw std::invalid_argument("dataTemplate and dataProviders differ in length");
  }
  for (std::size_t id = 0; id < dataProviders.size(); ++id) {
    // Null entries are ruled out first, because Holds is called through one pointer and given what
    // the other points to.
    if (!dataProviders[id] || !dataTemplate[id] || !dataProviders[id]->Holds(*dataTemplate[id])) {
      throw std::invalid_argument(fmt::format("provider {} has a value of another kind", id));
    }
    // The place becomes the key: provider 2 reads slot 2 of an agent.
    dataProviders[id]->SetID(static_cast<int>(id));
  }
}

void AIBlackboard::Tick() {
  for (const auto& provider : dataProviders) provider->Update();
}

}  // namespace holdout
