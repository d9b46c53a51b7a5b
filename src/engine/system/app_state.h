#pragma once

#include <cstddef>
#include <vector>

namespace holdout {

/// Holds one object of each type asked for, for as long as the application runs.
class AppStates {
 public:
  AppStates();
  AppStates(const AppStates&) = delete;
  /// Destroys the states, newest first.
  ~AppStates();

  static bool Exist() { return current != nullptr; }

  template <class T>
  static T& Get() {
    if (T* state = Find<T>()) return *state;
    RequireApplication();
    T* state = new T();
    current->Adopt(IndexOf<T>(), state, [](void* old) { delete static_cast<T*>(old); });
    return *state;
  }

  template <class T>
  static T* Find() {
    const std::size_t index = IndexOf<T>();
    if (current == nullptr || index >= current->byIndex.size()) return nullptr;
    return static_cast<T*>(current->byIndex[index]);
  }

 private:
  struct Owned {
    std::size_t index;
    void (*destroy)(void*);
  };

  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = NextIndex();
    return index;
  }
  static std::size_t NextIndex();
  static void RequireApplication();
  void Adopt(std::size_t index, void* state, void (*destroy)(void*));

  static inline AppStates* current = nullptr;

  std::vector<void*> byIndex;
  std::vector<Owned> inOrder;
};

/// The running application's one `T`, made on first use. This is where anything that would
/// otherwise be a global or a static member lives. States outlive every scene object, and its
/// memory; they go newest first, so a state's or an asset's destructor uses `FindAppState`.
template <class T>
T& AppState() {
  return AppStates::Get<T>();
}

/// The same, but null when there is none (yet, or any more).
template <class T>
T* FindAppState() {
  return AppStates::Find<T>();
}

}  // namespace holdout
