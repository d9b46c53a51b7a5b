#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace holdout {

/// Collects callbacks under a key, to call them all once.
template <class T>
class CallbackCache {
 public:
  /// Shared, so that the same callback can be told from another.
  using Callback = std::shared_ptr<std::function<void(T)>>;

  void AddCallback(const std::string& key, Callback callback) {
    std::vector<Callback>& waiting = callbacks[key];
    if (std::ranges::find(waiting, callback) == waiting.end())
      waiting.push_back(std::move(callback));
  }

  /// False when nobody was waiting.
  bool Call(const std::string& key, const T& argument) {
    const auto waiting = callbacks.extract(key);
    if (waiting.empty()) return false;
    for (const Callback& callback : waiting.mapped()) (*callback)(argument);
    return true;
  }

  bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
  void RemoveAll(const std::string& key) { callbacks.erase(key); }

 private:
  std::map<std::string, std::vector<Callback>> callbacks;
};

}  // namespace holdout
