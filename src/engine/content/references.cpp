/*
 * Finds the object or component that a reference text names. The part before the colon picks an
 * object, either a template after '@' or a path walked from the owner, and the part after it picks
 * a component there. The helpers pass a failed search on as null, and ResolveReference turns that
 * into a ContentError.
 */
#include "engine/content/references.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/content.h"

namespace holdout {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// Climbs from `from` to the root and tries the descendants of each level before that level's own
// name, so a match close by wins over one further up.
SceneObject* NearestNamed(SceneObject& from, std::string_view name) {
  for (SceneObject* at = &from; at != nullptr; at = at->Parent()) {
    if (SceneObject* below = at->FindDescendant(name)) return below;
    if (at->Name() == name) return at;
  }
  return nullptr;
}

SceneObject* FollowPath(SceneObject& from, std::string_view path) {
  SceneObject* at = &from;
  // Only the very first step may search widely. After "." or ".." a name is looked up with Find on
  // the object reached so far.
  for (bool first = true; at != nullptr && !path.empty(); first = false) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Drops the step and its slash; the last step has no slash, hence the min.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    if (step == "..") {
      at = at->Parent();
    } else if (step != ".") {
      at = first ? NearestNamed(*at, step) : at->Find(step);
    }
  }
  return at;
}

/// `key` is "BoxCollider" or "BoxCollider#2".
Component* ComponentByKey(const SceneObject& object, std::string_view key) {
  const std::size_t hash = key.find('#');
  int number = 1;
  // Without '#', or without digits after it, the number stays 1. It counts down over components of
  // the named type, so "#2" passes over the first match.
  if (hash != kNowhere) std::from_chars(key.data() + hash + 1, key.data() + key.size(), number);
  for (Component* component : object.Components()) {
    if (component->GetType().name == key.substr(0, hash) && --number == 0) return component;
  }
  return nullptr;
}

}  // namespace

Tracked& ResolveReference(std::string_view reference, SceneObject* owner) {
  const std::size_t colon = reference.find(':');
  const std::string_view path = reference.substr(0, colon);

  SceneObject* object = nullptr;
  if (path.starts_with('@')) {
    object = &Content::Template(path.substr(1));
  } else if (owner != nullptr) {
    // An empty path, as in ":BoxCollider", leaves the object at the owner itself.
    object = FollowPath(*owner, path);
  }
  if (object == nullptr) throw ContentError(fmt::format("no object \"{}\"", path));
  if (colon == kNowhere) return *object;

  const std::string_view key = reference.substr(colon + 1);
  // With an empty path the search goes on through the ancestors; with a path only the named object
  // is looked at.
  for (SceneObject* at = object; at != nullptr; at = path.empty() ? at->Parent() : nullptr) {
    if (Component* component = ComponentByKey(*at, key)) return *component;
  }
  throw ContentError(
      fmt::format("no {} {}", key, path.empty() ? "here or above" : "on " + object->Name()));
}

}  // namespace holdout
