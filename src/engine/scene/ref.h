#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace holdout {

/// A slot and a generation: tells whether a `Tracked` object still lives, without touching it.
class Lifetime {
 public:
  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  bool IsSet() const { return generation != 0; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  /// Like the heap, the slots belong to the process, so a `Ref` is safe even after a restart.
  static inline const std::uint32_t* generations = nullptr;

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Base of whatever a `Ref` can point to. Scene objects and components are tracked; a plain class
/// derives from it to own event handlers that go when it goes. Main thread only.
class Tracked {
 public:
  Tracked();
  /// A copy is a new object.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Lifetime GetLifetime() const { return lifetime; }
  /// False once destroyed, while the memory waits for the end of the frame.
  bool IsAlive() const { return lifetime.IsAlive(); }

 protected:
  /// Nulls every `Ref` to this object.
  void EndLifetime();

 private:
  Lifetime lifetime;
};

[[noreturn]] void ThrowNullReference();

/// An object, component or interface kept beyond the current call. It reads as null once its
/// object is destroyed, never equals a newer object, and throws when followed while null.
/// It converts to and from `T*`, so it is tested, compared and passed like a pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object) {
    if (object != nullptr) lifetime = TrackedPart(*object).GetLifetime();
  }

  template <class U>
  requires(!std::is_pointer_v<U> && std::is_class_v<U> && std::convertible_to<U*, T*>)
      Ref(U& object)
      : Ref(&object) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : pointer(other.Get()), lifetime(other.GetLifetime()) {}

  T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime.IsAlive()) ThrowNullReference();
    return *pointer;
  }

  /// True when it once pointed to something that is gone now.
  bool IsStale() const { return lifetime.IsSet() && !lifetime.IsAlive(); }
  Lifetime GetLifetime() const { return lifetime; }

 private:
  template <class U>
  static const Tracked& TrackedPart(const U& object) {
    if constexpr (std::derived_from<U, Tracked>) {
      return object;
    } else {
      return dynamic_cast<const Tracked&>(object);
    }
  }

  T* pointer = nullptr;
  Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace holdout
