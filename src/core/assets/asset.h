#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace holdout {

/// A handle to something that is loaded on demand.
class Asset : public Tracked {
 public:
  virtual bool IsLoaded() const = 0;
  virtual void Load() = 0;
  /// Does not call back when it is loaded already, or has nothing to load.
  virtual void LoadAsync(std::function<void()> callback) = 0;
  virtual void Unload() = 0;
  void Dispose() { Unload(); }
  Asset& Copy() { return *this; }
};

/// Hands out assets in order, each only once it is loaded.
class AssetQueue {
 public:
  AssetQueue() = default;
  /// Throws std::out_of_range for a negative capacity.
  explicit AssetQueue(int capacity);

  int Count() const { return static_cast<int>(queue.size()); }
  bool IsEmpty() const { return queue.empty(); }
  bool IsReady() const { return !IsEmpty() && queue.front()->IsLoaded(); }
  void Clear() { queue.clear(); }
  void Enqueue(std::shared_ptr<Asset> asset) { queue.push_back(std::move(asset)); }
  /// Null unless `IsReady`.
  std::shared_ptr<Asset> Dequeue();

 private:
  std::vector<std::shared_ptr<Asset>> queue;
};

}  // namespace holdout
