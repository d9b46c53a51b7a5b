#pragma once

#include "core/behaviour/collider_link.h"

namespace holdout {

/// The `T` behind a behaviour that a trigger reports: the behaviour itself or, when that is a
/// collider link, its first such handler. Null when there is none.
template <class T>
T* Behind(BaseBehaviour& relayed) {
  if (T* itself = dynamic_cast<T*>(&relayed)) return itself;
  const auto* link = dynamic_cast<const ColliderLink*>(&relayed);
  return link != nullptr ? link->GetEventHandler<T>() : nullptr;
}

}  // namespace holdout
