#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Sits beside a renderer and tells its handlers when that comes into view or leaves it.
class RendererLink final : public BaseBehaviour {
 public:
  static void Describe(Fields<RendererLink>& fields);

 private:
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  std::vector<Ref<BaseBehaviour>> eventHandlers;
};

}  // namespace holdout
