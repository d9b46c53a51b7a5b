#pragma once

#include <memory>
#include <set>

#include "engine/scene/component.h"

namespace holdout {

class Material;
class Texture;

/// One picture of a collection, centred on its middle.
struct GlyxSpriteDefinition {
  /// How the picture was turned to fit the atlas.
  enum class Flip { None = 0, Transposed = 1, Clockwise = 2 };

  static void Describe(Fields<GlyxSpriteDefinition>& fields);

  /// The place in the atlas of a point of the picture, both from 0 to 1.
  Vec2 UvAt(Vec2 share) const { return UvAt(share, flipped); }
  Vec2 UvAt(Vec2 share, Flip flip) const;
  Vec2 Size() const;

  std::string name;
  Rect region;  ///< In texels, from the atlas's top left.
  Flip flipped = Flip::None;

  Rect uv;
  std::shared_ptr<Material> materialInst;
};

/// An atlas and the sprites in it.
class GlyxSpriteCollectionData {
 public:
  static constexpr std::string_view kFolder = "collections";

  static void Describe(Fields<GlyxSpriteCollectionData>& fields);
  void OnLoaded();

  int Count() const { return static_cast<int>(spriteDefinitions.size()); }
  /// -1 for an unknown name.
  int GetSpriteIdByName(std::string_view name) const;
  const GlyxSpriteDefinition& Definition(int id) const { return spriteDefinitions.at(id); }

  /// How many components use it.
  int RetainCount() const { return static_cast<int>(renderRefs.size()); }
  void AddRetainCount(const Component& user) { renderRefs.insert(user.Id()); }
  void RemoveRetainCount(const Component& user) { renderRefs.erase(user.Id()); }

 private:
  std::shared_ptr<Texture> texture;
  std::vector<GlyxSpriteDefinition> spriteDefinitions;

  std::set<int> renderRefs;
};

}  // namespace holdout
