#pragma once

#include <string>

#include "engine/content/data_node.h"

namespace holdout {

class SceneObject;

/// An object and everything below it as a template file describes them: the pose, layer, tag and
/// switches that differ from what loading gives, and each component's fields that differ from a
/// new one's. References inside it are written as paths that follow a copy, templates as "@path"
/// and assets by their path. Throws `ContentError` for what a file could not bring back: a
/// reference outside the object, an asset made at run time, a field that cannot be written.
DataNode WriteTemplate(const SceneObject& top);

/// Laid out as content is written by hand: a member to a line, whatever fits in 100 columns on
/// one line.
std::string FormatContent(const DataNode& node);

}  // namespace holdout
