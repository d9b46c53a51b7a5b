#pragma once

#include <vector>

#include "core/motion/support_custom_update.h"
#include "engine/scene/ref.h"

namespace holdout {

/// The plants in view, which the map sways in one call a frame.
class BushesHandler final : public Tracked {
 public:
  /// The object must be a component, or otherwise `Tracked`.
  void AddHandledObject(ISupportCustomUpdate& object);
  void RemoveHandledObject(ISupportCustomUpdate& object);
  void CustomUpdate(float deltaTime);

 private:
  std::vector<Ref<ISupportCustomUpdate>> handledObjects;
};

}  // namespace holdout
