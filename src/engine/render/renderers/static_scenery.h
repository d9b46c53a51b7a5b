#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/joined_mesh.h"

namespace holdout {

class MeshRenderer;
class Renderer;

/// Merges small static things into one mesh for each square of ground and material, and the
/// shadows of all static things into one mesh for each larger square. Large static things, such as
/// the layers of the ground, are cut along the squares and merged with what stands on them. A mesh
/// is built when it is first seen, and again after one of its members has changed.
class StaticScenery {
 public:
  /// The triangles of a large static thing whose middles lie in one square, in world space. A
  /// triangle may reach into the next square, so all squares show the same detail: else a coarse
  /// square beside a fine one could leave a hole.
  struct Slice {
    Geometry geometry;
    Color tint;
    float top = 0;  ///< Of the whole thing.
  };

  class Chunk {
   public:
    Bounds bounds;
    int layer = 0;

   private:
    friend class StaticScenery;

    /// Coarse when it is far from `view`. A new mesh takes the next of `builds`.
    Mesh& Merged(const Viewpoint& view, size_t& builds);

    std::shared_ptr<Material> material;
    std::vector<MeshRenderer*> members;
    std::vector<const Slice*> slices;
    size_t signature = 0;
    size_t builtSignature = 0;
    size_t build = 0;
    std::unique_ptr<Mesh> nearMesh;
    std::unique_ptr<Mesh> farMesh;
  };

  /// Every caster is drawn with one material, whatever its own, so their shadows can be merged
  /// across materials and over more ground than a chunk covers.
  class ShadowSquare {
   public:
    /// Its casters in world space, facing the sun; sketched when `blots`.
    const Mesh& Built(Vec3 towardsSun, bool blots);

    Bounds bounds;
    int layer = 0;

   private:
    friend class StaticScenery;

    std::shared_ptr<Material> material;
    std::vector<MeshRenderer*> members;
    size_t signature = 0;
    size_t builtSignature = 0;
    Vec3 builtTowardsSun{0};
    bool builtBlots = false;
    int builds = 0;
    std::unique_ptr<Mesh> mesh;
  };

  struct Single {
    Renderer* renderer;
    Bounds bounds;
    int layer;
    bool shadowInSquare;
  };

  /// Sorts the renderers into chunks and singles, which hold until one is destroyed.
  void Gather(const std::vector<Renderer*>& renderers);

  const std::vector<Chunk*>& Chunks() const { return chunks; }
  const std::vector<Single>& Singles() const { return singles; }
  const std::vector<ShadowSquare*>& ShadowSquares() const { return shadowSquares; }
  /// Adds these chunks in one mesh for each material, kept while they stay the same.
  void SubmitChunks(const std::vector<Chunk*>& seen, DrawList& list);
  /// Adds the shadows of these squares in one mesh, which is kept while they stay the same.
  void SubmitShadows(const std::vector<ShadowSquare*>& squares, DrawList& list, Vec3 towardsSun);

 private:
  /// The square's column and row, the layer and the material.
  using Key = std::tuple<int, int, int, const Material*>;
  using SquareKey = std::tuple<int, int, int>;

  /// The slices of a large thing, by square.
  using Slices = std::map<std::pair<int, int>, Slice>;

  /// Takes in `bounds`; the first to do so since the last gathering gives its layer and material.
  template <class Group>
  static void Begin(Group& group, MeshRenderer& renderer, const Bounds& bounds);
  template <class Group>
  static void Join(Group& group, MeshRenderer& renderer, const Bounds& bounds, size_t own);
  void Enrol(MeshRenderer& renderer, const Bounds& bounds, size_t own);
  void EnrolSlices(MeshRenderer& renderer, size_t own);
  void EnrolShadow(MeshRenderer& renderer, const Bounds& bounds, size_t own);

  std::map<Key, Chunk> byKey;
  /// By the large thing's mesh, version and pose; only those still there are kept.
  std::map<size_t, Slices> slicesByOwn;
  std::vector<Chunk*> chunks;
  std::map<SquareKey, ShadowSquare> squaresByKey;
  std::vector<ShadowSquare*> shadowSquares;
  /// Of chunks, so that no two are ever the same.
  size_t chunkBuilds = 0;
  std::map<const Material*, JoinedMesh> joinedChunks;
  JoinedMesh joinedShadows{"static shadows"};
  std::vector<Single> singles;
};

}  // namespace holdout
