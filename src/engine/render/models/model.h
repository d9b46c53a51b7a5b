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
  /// Hidden within the model from afar, as furniture is under a roof: it is left out of the mesh
  /// seen from afar, but still casts its shadow.
  bool inside = false;
  /// In a sketch drawn as convex hulls, the hull that wraps it, if any: a roof needs one of its
  /// own, lest the hull fill the shade under its eaves, and a chimney none, lest it shade the roof.
  std::optional<std::string> hull = "";
};

/// Reads a model file, with its includes, mirrors and repeats, into pieces. Throws `ContentError`.
std::vector<ModelPiece> ReadModel(const DataNode& file);

/// One mesh of the pieces, with a coarse stand-in and a sketch, which may be their convex hull and
/// the pieces kept out of it. All are built when first needed.
std::shared_ptr<Mesh> MergePieces(std::vector<ModelPiece> pieces, bool hullSketch = false);

}  // namespace holdout
