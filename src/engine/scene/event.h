#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace holdout {

/// Names one subscription, for handlers that have no method to be known by. 0 names none.
using SubscriptionId = int;

/// The handler list of an `Event`, whatever its arguments.
class EventBase {
 public:
  EventBase() = default;
  /// Subscribers stay with the event they subscribed to.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }

  void Unsubscribe(SubscriptionId id);
  /// Removes every handler of this owner.
  void UnsubscribeAll(const Tracked* owner);
  void Clear() { handlers.reset(); }
  int Count() const;
  bool IsEmpty() const { return Count() == 0; }

 protected:
  struct Identity {
    const void* object = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};
    bool operator==(const Identity&) const = default;
  };
  struct Handler {
    std::shared_ptr<void> call;
    Lifetime owner;
    Identity identity;
    SubscriptionId id = 0;

    bool IsOrphan() const { return owner.IsSet() && !owner.IsAlive(); }
  };
  using Handlers = std::vector<Handler>;

  template <class Class, class Method>
  static Identity IdentityOf(const Class* object, Method method) {
    Identity identity{object};
    std::memcpy(identity.method.data(), &method, sizeof method);
    return identity;
  }
  template <class Owner>
  static Lifetime LifetimeOf(const Owner* owner) {
    if constexpr (std::derived_from<Owner, Tracked>) return owner->GetLifetime();
    return {};
  }

  SubscriptionId Add(std::shared_ptr<void> call, Lifetime owner, Identity identity);
  void RemoveLast(const Identity& identity);

  /// Replaced, never changed, so that a raise in progress keeps its snapshot.
  std::shared_ptr<const Handlers> handlers;

 private:
  template <class Unwanted>
  std::shared_ptr<Handlers> Without(Unwanted unwanted) const;

  SubscriptionId lastId = 0;
};

/// A multicast callback, raised over a snapshot of its handlers. The same handler may be added
/// twice. Handlers of a `Tracked` owner are forgotten when it is gone; other owners unsubscribe.
///
///     health.OnDied.Subscribe(this, &KillFeed::AddLine);
///     health.OnDied.Subscribe(this, [this](Character&) { Refresh(); });
///     OnDied(character);
template <class... Args>
class Event : public EventBase {
 public:
  using Function = std::function<void(Args...)>;
  using EventBase::Unsubscribe;

  /// The method takes the event's arguments, or none.
  template <class Owner, class Class, class Signature>
  void Subscribe(Owner* owner, Signature Class::*method) {
    Class* object = owner;
    Function call = [object, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<decltype(method), Class*, Args...>) {
        (object->*method)(std::forward<Args>(args)...);
      } else {
        (object->*method)();
      }
    };
    Add(Share(std::move(call)), LifetimeOf(owner), IdentityOf(object, method));
  }

  /// Removes the latest subscription of this method, if there is one.
  template <class Owner, class Class, class Signature>
  void Unsubscribe(Owner* owner, Signature Class::*method) {
    RemoveLast(IdentityOf<Class>(owner, method));
  }

  SubscriptionId Subscribe(const Tracked* owner, Function call) {
    return Add(Share(std::move(call)), owner->GetLifetime(), {});
  }
  SubscriptionId Subscribe(Function call) { return Add(Share(std::move(call)), {}, {}); }

  void operator()(Args... args) const {
    const std::shared_ptr<const Handlers> snapshot = handlers;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (!handler.IsOrphan()) (*static_cast<Function*>(handler.call.get()))(args...);
    }
  }

 private:
  static std::shared_ptr<void> Share(Function call) {
    return std::make_shared<Function>(std::move(call));
  }
};

}  // namespace holdout
