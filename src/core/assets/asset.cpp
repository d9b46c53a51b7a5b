#include "core/assets/asset.h"

#include <stdexcept>

#include "core/utility/array_extention.h"

namespace holdout {

AssetQueue::AssetQueue(int capacity) {
  if (capacity < 0) throw std::out_of_range("The capacity of a queue cannot be negative");
  queue.reserve(capacity);
}

std::shared_ptr<Asset> AssetQueue::Dequeue() {
  return IsReady() ? ListQueueExtension::Dequeue(queue) : nullptr;
}

}  // namespace holdout
