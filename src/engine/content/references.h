#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace holdout {

/// The object or component that a reference in content names, seen from `owner`, which is null in
/// a file without objects. Throws `ContentError`. The notation is in docs/content.md.
Tracked& ResolveReference(std::string_view reference, SceneObject* owner);

}  // namespace holdout
