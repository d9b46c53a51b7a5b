/*
 * Edits an event's handler list by building a new list and swapping it in, so a raise that is
 * walking the old one is undisturbed. Each rebuild also drops handlers whose owner has died; until
 * then they stay listed and are merely skipped.
 */
#include "engine/scene/event.h"

#include <algorithm>
#include <ranges>

namespace holdout {

template <class Unwanted>
std::shared_ptr<EventBase::Handlers> EventBase::Without(Unwanted unwanted) const {
  auto kept = std::make_shared<Handlers>();
  if (!handlers) return kept;
  // The spare place lets `Add` append without a second allocation.
  kept->reserve(handlers->size() + 1);
  for (const Handler& handler : *handlers) {
    if (!handler.IsOrphan() && !unwanted(handler)) kept->push_back(handler);
  }
  return kept;
}

SubscriptionId EventBase::Add(std::shared_ptr<void> call, Lifetime owner, Identity identity) {
  std::shared_ptr<Handlers> longer = Without([](const Handler&) { return false; });
  longer->push_back({std::move(call), owner, identity, ++lastId});
  handlers = std::move(longer);
  return lastId;
}

void EventBase::Unsubscribe(SubscriptionId id) {
  if (handlers) handlers = Without([id](const Handler& handler) { return handler.id == id; });
}

void EventBase::UnsubscribeAll(const Tracked* owner) {
  if (!handlers || owner == nullptr) return;
  handlers = Without([owner](const Handler& h) { return h.owner == owner->GetLifetime(); });
}

void EventBase::RemoveLast(const Identity& identity) {
  if (!handlers) return;
  for (const Handler& handler : std::views::reverse(*handlers)) {
    // `Unsubscribe` replaces the list being walked, so the loop must end here. Going backwards
    // makes the newest of equal subscriptions go first.
    if (handler.identity == identity && !handler.IsOrphan()) return Unsubscribe(handler.id);
  }
}

int EventBase::Count() const {
  if (!handlers) return 0;
  return static_cast<int>(std::ranges::count(*handlers, false, &Handler::IsOrphan));
}

}  // namespace holdout
