#pragma once

#include <functional>
#include <utility>

#include "engine/scene/event.h"

namespace holdout {

/// An event that listens to its own source only while somebody listens to it. Subscribing and
/// unsubscribing take what `Event` takes.
template <class... Args>
class HookedEvent {
 public:
  /// `hook` gets true before the first subscriber, and false after the last.
  explicit HookedEvent(std::function<void(bool)> hook = {}) : hook(std::move(hook)) {}

  template <class... Handler>
  auto Subscribe(Handler&&... handler) {
    SetHooked(true);
    return event.Subscribe(std::forward<Handler>(handler)...);
  }
  template <class... Handler>
  void Unsubscribe(Handler... handler) {
    event.Unsubscribe(handler...);
    SetHooked(!event.IsEmpty());
  }
  void UnsubscribeAll(const Tracked* owner) {
    event.UnsubscribeAll(owner);
    SetHooked(!event.IsEmpty());
  }

  void operator()(Args... args) const { event(args...); }

 private:
  void SetHooked(bool value) {
    if (std::exchange(isHooked, value) != value && hook) hook(value);
  }

  Event<Args...> event;
  std::function<void(bool)> hook;
  bool isHooked = false;
};

}  // namespace holdout
