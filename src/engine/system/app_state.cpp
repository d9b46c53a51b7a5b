#include "engine/system/app_state.h"

#include <atomic>
#include <stdexcept>

namespace holdout {
namespace {

/// Room for every kind of state, so that the table never moves under another thread's look-up.
constexpr std::size_t kMaxKinds = 1024;

}  // namespace

AppStates::AppStates() : byIndex(kMaxKinds) {
  if (current != nullptr) throw std::logic_error("Another application is still running");
  current = this;
}

AppStates::~AppStates() {
  while (!inOrder.empty()) {
    const Owned newest = inOrder.back();
    inOrder.pop_back();
    void* state = byIndex[newest.index];
    byIndex[newest.index] = nullptr;
    newest.destroy(state);
  }
  current = nullptr;
}

std::size_t AppStates::NextIndex() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void AppStates::RequireApplication() {
  if (current == nullptr) throw std::logic_error("No application is running");
}

void AppStates::Adopt(std::size_t index, void* state, void (*destroy)(void*)) {
  byIndex.at(index) = state;
  inOrder.push_back({index, destroy});
}

}  // namespace holdout
