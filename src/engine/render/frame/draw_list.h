#pragma once

#include <span>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"

namespace holdout {

/// Where a camera stands and what it sees.
struct Viewpoint {
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  Mat4 viewProjection{1};
  bool orthographic = false;
  /// The pixels that one unit covers: at a distance of one, or at any when orthographic.
  float pixelsPerUnit = 1;

  /// Looking along the z axis of `rotation`. `halfExtent` is half the width and height in view: at
  /// a distance of one, or at any when orthographic.
  static Viewpoint Of(Vec3 position, Quat rotation, Vec2 halfExtent, bool orthographic,
                      Vec2 clipRange, float pixelHeight);

  /// The part of the view, from -1 to 1 across, that `bounds` may cover; all of it when they reach
  /// behind the eye.
  Rect AreaOf(const Bounds& bounds) const;
  /// How many pixels a length at `point` covers.
  float PixelsCovered(float length, Vec3 point) const;
  /// Whether something at `point` is so far off that its coarse mesh will do.
  bool IsDistant(Vec3 point, float scale = 1) const { return PixelsCovered(scale, point) < 24; }
};

/// Adds two triangles for every four of `count` vertices from `first` on.
void AppendQuadIndices(std::vector<uint32_t>& indices, size_t first, size_t count);

/// What one camera is about to draw. Renderers add to it; it is sorted and batched afterwards.
/// Meshes and materials must live until the frame has been drawn.
class DrawList {
 public:
  struct Item {
    const Material* material = nullptr;
    Mesh* mesh = nullptr;  ///< Null for loose triangles.
    Mat4 transform{1};
    Color tint{1, 1, 1, 1};
    std::span<const Mat4> bones{};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int order = 0;
    bool mirrored = false;
    float rank = 0;  ///< Among items of one queue and order, the lowest is drawn first.
    Rect area{};     ///< What it may cover of the view, from -1 to 1 across.
  };

  explicit DrawList(const Viewpoint& viewpoint) : viewpoint(viewpoint) {}

  /// For things that face the camera.
  const Viewpoint& View() const { return viewpoint; }

  /// `bones` take the mesh from its rest pose to its present one, before `transform`.
  void AddMesh(Mesh& mesh, const Material& material, const Mat4& transform,
               Color tint = {1, 1, 1, 1}, std::span<const Mat4> bones = {});
  /// Copies triangles given in world space. Those of one material share a draw call when nothing
  /// drawn between them covers their part of the view; additive ones always do.
  void AddTriangles(const Material& material, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices);
  /// The same for four vertices a quad, in order round it.
  void AddQuads(const Material& material, std::span<const Vertex> vertices);
  /// Copies a small mesh's triangles at `transform` into world space, to share a call with other
  /// loose triangles in place of a call of its own.
  void AddCopy(const Mesh& mesh, const Material& material, const Mat4& transform,
               Color tint = {1, 1, 1, 1});

  /// Applies to what is added from now on: its order within its queue, and a material to be drawn
  /// with in place of its own.
  void SetOrder(int value) { order = value; }
  void SetReplacement(const Material* material) { replacement = material; }
  /// For what needs only the shape, such as shadows and outlines: renderers then add their coarse
  /// meshes, and small rigid ones as copies that share a call.
  void SetShapeOnly(bool value) { shapeOnly = value; }
  bool IsShapeOnly() const { return shapeOnly; }

  /// Leaves out the loose triangles that culling would drop, whose backs face `towards`: a
  /// direction when its w is 0, else a point.
  void KeepLooseFacing(Vec4 towards);

  /// Puts the items in drawing order.
  void Sort();
  std::span<const Item> Items() const { return items; }
  const Geometry& LooseTriangles() const { return loose; }

 private:
  void Add(Item item, const Bounds& bounds);
  void AddLoose(const Material& material, std::span<const Vertex> vertices, size_t firstIndex);
  /// Makes an item of the loose triangles from `firstVertex` and `firstIndex` on.
  void AddLooseItem(const Material& material, size_t firstVertex, size_t firstIndex,
                    Color tint = {1, 1, 1, 1});

  Viewpoint viewpoint;
  int order = 0;
  const Material* replacement = nullptr;
  bool shapeOnly = false;
  std::vector<Item> items;
  Geometry loose;
};

}  // namespace holdout
