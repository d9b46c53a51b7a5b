#pragma once

#include <string_view>

namespace holdout {

class SceneObject;

/// content/scenes/<name>.json as a template whose children are the scene's top objects.
SceneObject& SceneTemplate(std::string_view name);

}  // namespace holdout
