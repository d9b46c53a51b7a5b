/*
 * Hands out the slot and generation by which a `Ref` recognises a living object. A dead object's
 * slot is reused under a higher generation, so old lifetimes no longer match.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace holdout {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // Growing the vector may have moved its data.
    Lifetime::generations = slots.generations.data();
  }
  lifetime.slot = slots.free.back();
  lifetime.generation = slots.generations[lifetime.slot];
  slots.free.pop_back();
}

Tracked::~Tracked() { EndLifetime(); }

void Tracked::EndLifetime() {
  // The destructor comes here again after an early end; without this check the slot would be freed
  // twice.
  if (!lifetime.IsAlive()) return;
  Slots& slots = AllSlots();
  // A slot whose generations have run out is retired.
  if (++slots.generations[lifetime.slot] != 0) slots.free.push_back(lifetime.slot);
}

void ThrowNullReference() { throw std::logic_error("Followed a null reference"); }

}  // namespace holdout
