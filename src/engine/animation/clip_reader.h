#pragma once

#include <map>
#include <string>

#include "engine/animation/animation_clip.h"

namespace holdout {

class DataNode;

using ClipLibrary = std::map<std::string, AnimationClip, std::less<>>;

/// Reads the "clips" of a file into the library. A clip may build on those before it.
void ReadClips(const DataNode& file, ClipLibrary& library);

/// Throws `ContentError` when the library has no such clip.
const AnimationClip& FindClip(const ClipLibrary& library, std::string_view name);

}  // namespace holdout
