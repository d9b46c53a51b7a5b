#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/assets/mesh.h"
#include "engine/render/models/outline.h"

namespace holdout {

class DataNode;

/// Sketch is for a shadow seen from high above, which the blur leaves only as a blot.
enum class Detail { Fine, Coarse, Sketch };

/// One shape of a model file. It is checked when read, and cut into triangles when first needed.
class Shape {
 public:
  /// The keys that name a kind of shape.
  static std::span<const std::string_view> Kinds();

  Shape(std::string_view kind, const DataNode& entry, bool flat);

  const Geometry& Triangles(Detail detail);

 private:
  std::function<Geometry(Detail)> build;
  std::array<std::optional<Geometry>, 3> built;
};

/// The outline of the patch that a model begins with, curved as it is drawn: the one it lends
/// to the shapes of other models.
Outline ReadLentOutline(std::string_view model);

/// A list of so many numbers, or one number that stands for all of them.
Vec2 ReadVec2(const DataNode& node);
Vec3 ReadVec3(const DataNode& node);
float ReadFloat(const DataNode& entry, std::string_view key, float fallback);
int ReadInt(const DataNode& entry, std::string_view key, int fallback, int least, int most);
/// Throws for a member that is in none of the lists.
void CheckKeys(const DataNode& entry, std::initializer_list<std::string_view> keys,
               std::span<const std::string_view> moreKeys = {});

}  // namespace holdout
