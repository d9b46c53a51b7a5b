#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

class SceneObject;

/// content/scenes/<name>.json as a template whose children are the scene's top objects.
SceneObject& SceneTemplate(std::string_view name);

/// "weapons/uzi" for the template built from content/templates/weapons/uzi.json; none for
/// anything else, a part of a template included.
std::optional<std::string> TemplatePathOf(const SceneObject& object);

}  // namespace holdout
