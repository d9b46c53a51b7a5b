#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace holdout {

/// What went wrong while placeholders were being replaced, with where it happened.
struct NestableNodeError {
  enum class Type { MissingPrefab = 1, PrefabDuplicates = 2, RecursionDetected = 3 };

  /// Throws it.
  [[noreturn]] void Present() const;

  Type type = Type::MissingPrefab;
  std::string text;
  std::string context;
};

/// For authoring: a placeholder for the template of the same id in templates/Prefabs.
class NestableNode final : public Component {
 public:
  using Result = std::optional<NestableNodeError>;

  static constexpr std::string_view PREFABS_SUBPATH = "Prefabs";

  static void Describe(Fields<NestableNode>& fields);

  /// Replaces each placeholder below the object by a fresh copy; stops at the first error.
  static Result UpdateHierarchy(SceneObject& root);
  static Result GetPrefabByID(const std::string& id, NestableNode*& prefab);
  static void CopyNestableNode(const NestableNode& source, NestableNode& target);

  const std::string& ID() const { return id; }
  bool IsNeedSaveMaterials() const { return isNeedSaveMaterials; }

 private:
  /// `open` holds the ids of the copies that the walk is inside.
  static Result TraverseHierarchyUpdate(SceneObject& root, const std::vector<std::string>& open);
  Result Replace(std::vector<std::string> open);

  std::string id;
  bool isRecursiveUpdateEnabled = true;
  bool isNeedSaveMaterials = true;
};

/// Gives a template an identifier of its own.
class NestedPrefab final : public Component {
 public:
  static void Describe(Fields<NestedPrefab>& fields);

  void GenerateNewGUID();

  std::string prefabGuid;
};

}  // namespace holdout
