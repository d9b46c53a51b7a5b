#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/device/gl_name.h"
#include "engine/render/device/vertex.h"

namespace holdout {

class DataNode;

/// Triangles, as three indices each into a list of vertices.
struct Geometry {
  /// Adds `other`, moved by `transform`, which may mirror it.
  void Append(const Geometry& other, const Mat4& transform = Mat4(1));
  /// Gives each vertex the mean normal of the triangles that share it.
  void RecalculateNormals();
  Bounds CalculateBounds(const Mat4& transform = Mat4(1)) const;
  /// Whether the front of the triangle whose indices start at `first` faces `towards`: a
  /// direction when its w is 0, else a point.
  bool Faces(size_t first, Vec4 towards) const;
  /// Leaves out the triangles whose backs face `direction`.
  void KeepFacing(Vec3 direction);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

/// Geometry that can be drawn: a model, or something built at run time.
class Mesh {
 public:
  static constexpr std::string_view kFolder = "models";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Mesh> LoadAsset(std::string_view path);
  /// A model written in place.
  static std::shared_ptr<Mesh> ReadAsset(const DataNode& node);

  Mesh() = default;
  explicit Mesh(Geometry geometry) { SetGeometry(std::move(geometry)); }
  /// `build` is called when the geometry or its bounds are first needed.
  explicit Mesh(std::function<Geometry()> build) : build(std::move(build)) {}

  const std::string& Name() const { return name; }
  /// Its coarse stand-in and what is seen from afar are then called the same, with " far", and
  /// its sketch with " sketch".
  void SetName(std::string value);

  const Geometry& GetGeometry() const;
  std::span<const Vertex> Vertices() const { return GetGeometry().vertices; }
  std::span<const uint32_t> Indices() const { return GetGeometry().indices; }
  /// Replaces everything and works out the bounds.
  void SetGeometry(Geometry value);
  void Clear() { SetGeometry({}); }
  const Bounds& GetBounds() const;
  /// Changes whenever the geometry does.
  int Version() const { return version; }

  const std::vector<std::string>& BoneNames() const { return boneNames; }
  void SetBoneNames(std::vector<std::string> names) { boneNames = std::move(names); }

  /// The stand-in with few triangles that casts the shadow and is seen from afar; else itself.
  Mesh& Coarse() { return coarse ? *coarse : *this; }
  void SetCoarse(std::shared_ptr<Mesh> mesh) { coarse = std::move(mesh); }
  /// What is seen from afar: the coarse stand-in, or less of it where it hides some of itself.
  Mesh& Distant() { return distant ? *distant : Coarse(); }
  void SetDistant(std::shared_ptr<Mesh> mesh) { distant = std::move(mesh); }
  /// Fewer triangles still, for a shadow blurred to a blot; else the coarse stand-in.
  Mesh& Sketch() { return sketch ? *sketch : Coarse(); }
  void SetSketch(std::shared_ptr<Mesh> mesh) { sketch = std::move(mesh); }

  /// For the renderer: brings the buffers up to date and binds them.
  void Bind();

 private:
  std::string name;
  mutable std::function<Geometry()> build;
  mutable Geometry geometry;
  mutable Bounds bounds;
  int version = 0;
  std::vector<std::string> boneNames;
  std::shared_ptr<Mesh> coarse;
  std::shared_ptr<Mesh> distant;
  std::shared_ptr<Mesh> sketch;

  bool uploaded = false;
  GlName vertexArray{GlName::Kind::VertexArray};
  GlName vertexBuffer{GlName::Kind::Buffer};
  GlName indexBuffer{GlName::Kind::Buffer};
};

}  // namespace holdout
