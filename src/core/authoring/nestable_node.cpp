/*
 * Walks the children of a scene object depth first and puts an instance of the matching template
 * in place of each child that carries a non-empty id. TraverseHierarchyUpdate and Replace call
 * each other on the way down and pass along the ids already open, which ends a template that
 * contains itself. An error goes back up as a return value and is thrown only by Present.
 * Replacements made before the error stay in place.
 */
#include "core/authoring/nestable_node.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/guid.h"

namespace holdout {

void NestableNodeError::Present() const {
  if (type == Type::MissingPrefab) {
    throw std::logic_error(fmt::format("Missing prefab.. {}\nPath = {}", text, context));
  }
  const char* title = type == Type::PrefabDuplicates ? "Prefab duplicates" : "Recursion detected";
  throw std::logic_error(fmt::format("{0}. {1}", title, text));
}

void NestableNode::Describe(Fields<NestableNode>& fields) {
  fields.Add("id", &NestableNode::id);
  fields.Add("isRecursiveUpdateEnabled", &NestableNode::isRecursiveUpdateEnabled);
  fields.Add("isNeedSaveMaterials", &NestableNode::isNeedSaveMaterials);
}

NestableNode::Result NestableNode::UpdateHierarchy(SceneObject& root) {
  return TraverseHierarchyUpdate(root, {});
}

NestableNode::Result NestableNode::TraverseHierarchyUpdate(SceneObject& root,
                                                           const std::vector<std::string>& open) {
  // Loops over a copy of the list, since Replace destroys the child and adds its copy under the
  // same parent. The new copy is not in this snapshot, so it is not replaced again.
  for (SceneObject* child : std::vector(root.Children())) {
    auto* node = child->GetComponent<NestableNode>();
    const bool isPlaceholder = node != nullptr && !node->id.empty();
    if (Result error = isPlaceholder ? node->Replace(open) : TraverseHierarchyUpdate(*child, open))
      return error;
  }
  return std::nullopt;
}

NestableNode::Result NestableNode::Replace(std::vector<std::string> open) {
  // With A containing B and B containing A, the third call gets {A, B}, finds A and stops before
  // it creates or destroys anything. The list is passed by value, so siblings with the same id do
  // not count as recursion.
  if (std::ranges::count(open, id) > 0) return {{NestableNodeError::Type::RecursionDetected, id}};
  NestableNode* prefab = nullptr;
  if (Result error = GetPrefabByID(id, prefab)) return error;

  NestableNode& copy = Instantiate(*prefab);
  // Must run before the placeholder is destroyed, as it reads its pose, name and renderers.
  CopyNestableNode(*this, copy);
  open.push_back(id);
  // Destroys this node too. From here on only the locals `open` and `copy` may be used, which is
  // why the id is stored first.
  DestroyNow(Object());
  // The flag is the template's own, not the placeholder's.
  return copy.isRecursiveUpdateEnabled ? TraverseHierarchyUpdate(copy.Object(), open)
                                       : std::nullopt;
}

NestableNode::Result NestableNode::GetPrefabByID(const std::string& id, NestableNode*& prefab) {
  std::vector<NestableNode*> found;
  // Goes through all templates rather than stopping at the first match, so that a duplicate id is
  // noticed. `prefab` is null after either error.
  for (const std::string& path : Content::List("templates", PREFABS_SUBPATH)) {
    auto* node = Content::Template(path).GetComponent<NestableNode>();
    if (node != nullptr && node->id == id) found.push_back(node);
  }
  prefab = found.size() == 1 ? found.front() : nullptr;
  if (prefab != nullptr) return std::nullopt;
  using Type = NestableNodeError::Type;
  if (found.empty()) return {{Type::MissingPrefab, fmt::format("Missing prefab with ID {0}", id)}};
  return {{Type::PrefabDuplicates, fmt::format("Prefab duplicates found (ID = {0}):\n", id)}};
}

void NestableNode::CopyNestableNode(const NestableNode& source, NestableNode& target) {
  const SceneObject& from = source.Object();
  target.Object().SetParent(from.Parent());
  target.Object().SetLocalPose(from.LocalPosition(), from.LocalRotation());
  target.Object().SetLocalScale(from.LocalScale());
  target.Object().SetName(from.Name());
  if (!source.isNeedSaveMaterials) return;

  const std::vector<MeshRenderer*> old = source.GetComponentsInChildren<MeshRenderer>();
  const std::vector<MeshRenderer*> fresh = target.GetComponentsInChildren<MeshRenderer>();
  // Renderers are paired by their position in the two lists, so both hierarchies need the same
  // order. With 5 old and 3 new ones, the first 3 get materials.
  for (std::size_t i = 0; i < std::min(old.size(), fresh.size()); ++i) {
    fresh[i]->SetMaterial(old[i]->SharedMaterial());
  }
}

void NestedPrefab::Describe(Fields<NestedPrefab>& fields) {
  fields.Add("prefabGuid", &NestedPrefab::prefabGuid);
}

void NestedPrefab::GenerateNewGUID() { prefabGuid = NewGuid(); }

}  // namespace holdout
