#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/models/shape_reader.h"

namespace holdout {

/// One shape in its place in a model.
struct ModelPiece {
  Bounds GetBounds(Detail detail) const;

  std::shared_ptr<Shape> shape;
  Mat4 transform{1};
  Color bottomColor = kWhite;
  Color topColor = kWhite;
  float glow = 0;
  std::string bone;
  /// The one mesh it is part of, if not both.
  std::optional<Detail> only;
};

/// Reads a model file, with its includes, mirrors and repeats, into pieces. Throws `ContentError`.
std::vector<ModelPiece> ReadModel(const DataNode& file);

/// One mesh of the pieces, with a coarse stand-in. Both are built when first needed.
std::shared_ptr<Mesh> MergePieces(std::vector<ModelPiece> pieces);

}  // namespace holdout
