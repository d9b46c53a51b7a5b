#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/solver/convex.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

struct btDbvtNode;

namespace holdout {

class Collider;
class RigidBody;

/// What the physics world knows of one enabled collider.
struct ColliderEntry {
  Collider* collider = nullptr;
  int id = 0;  ///< Rises with every enabling; the order of everything that needs one.
  Convex shape;
  LayerMask layer;
  LayerMask meets;
  bool isTrigger = false;
  bool isCharacter = false;
  bool isCarried = false;  ///< Somewhere on a character, such as its hit box.
  bool hasMoved = false;   ///< Since the first physics step that saw it.
  Ref<RigidBody> body;
  std::vector<ColliderEntry*> touching;  ///< Open trigger contacts.

  bool IsOnFreeBody() const;
  /// Solid, and neither a character nor loose: what the world is built of.
  bool IsScenery() const { return !isTrigger && !isCharacter && !isCarried && !IsOnFreeBody(); }

 private:
  friend class ColliderIndex;

  btDbvtNode* leaf = nullptr;
  bool isStale = false;
  bool isChanged = false;
  bool isNew = true;
};

/// Finds colliders by where they are. Changes are only noted, and caught up with at the next
/// question, so still scenery costs nothing and a character moved twice is filed once.
class ColliderIndex {
 public:
  ColliderIndex();
  ~ColliderIndex();

  ColliderEntry& Add(Collider& collider);
  void Remove(ColliderEntry& entry);
  void MarkStale(ColliderEntry& entry);
  void SetLayersMeeting(int layer, LayerMask mask) { matrix.at(layer) = mask; }
  LayerMask LayersMeeting(int layer) const { return matrix.at(layer); }

  /// Whatever may touch the extent, by id. The list is good until the next question.
  const std::vector<ColliderEntry*>& Near(const Extent& extent, LayerMask mask);
  /// The same for the way of a moving shape.
  const std::vector<ColliderEntry*>& Along(const Convex& shape, Vec3 direction, float distance,
                                           LayerMask mask);
  /// What was added or changed since the last call.
  std::vector<ColliderEntry*> TakeChanged();

 private:
  struct Trees;

  void CatchUp();
  void Refresh(ColliderEntry& entry);
  void File(ColliderEntry& entry);
  void Unfile(ColliderEntry& entry);

  std::unique_ptr<Trees> trees;
  std::vector<LayerMask> matrix{Layers::kCount, LayerMask::Everything()};
  std::map<int, ColliderEntry> entries;
  /// These two lists may still hold removed entries, which are kept until both have been read.
  std::vector<ColliderEntry*> stale;
  std::vector<ColliderEntry*> changed;
  std::vector<int> removed;
  std::vector<ColliderEntry*> found;
  int nextId = 1;
};

}  // namespace holdout
