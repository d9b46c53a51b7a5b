#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace holdout {

/// A callback that can be recognised again. Two made from the same method of the same object are
/// equal; one made from a lambda equals only its copies.
class Selector {
 public:
  Selector() = default;

  template <class Owner, class Class>
  Selector(Owner* owner, void (Class::*method)())
      : Selector([owner, method] { (owner->*method)(); }) {
    object = static_cast<const Class*>(owner);
    methodBytes.assign(reinterpret_cast<const char*>(&method), sizeof method);
    type = &typeid(Class);
  }

  template <class Function>
  requires(!std::same_as<Function, Selector> && std::invocable<Function&>)
      Selector(Function function)
      : call(std::make_shared<std::function<void()>>(std::move(function))),
        object(call.get()),
        type(&typeid(Function)) {}

  explicit operator bool() const { return call && *call; }
  void operator()() const { (*call)(); }
  bool operator==(const Selector& other) const {
    return object == other.object && methodBytes == other.methodBytes;
  }

  /// The class of the method or of the lambda, for messages.
  const std::type_info& Type() const { return *type; }

 private:
  std::shared_ptr<std::function<void()>> call;
  const void* object = nullptr;
  std::string methodBytes;
  const std::type_info* type = &typeid(void);
};

}  // namespace holdout
