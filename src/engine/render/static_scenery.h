#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"

namespace holdout {

class MeshRenderer;
class Renderer;

/// Merges small static things into one mesh for each square of ground and material. A chunk is
/// built when it is first seen, and again after one of its members has changed.
class StaticScenery {
 public:
  class Chunk {
   public:
    void Submit(DrawList& list);
    void SubmitShadow(DrawList& list);

    Bounds bounds;
    int layer = 0;

   private:
    friend class StaticScenery;

    Mesh& Merged(std::unique_ptr<Mesh>& mesh, bool coarse, bool castersOnly);

    std::shared_ptr<Material> material;
    std::vector<MeshRenderer*> members;
    size_t signature = 0;
    size_t builtSignature = 0;
    std::unique_ptr<Mesh> nearMesh;
    std::unique_ptr<Mesh> farMesh;
    std::unique_ptr<Mesh> shadowMesh;
  };

  struct Single {
    Renderer* renderer;
    Bounds bounds;
    int layer;
  };

  /// Sorts the renderers into chunks and singles, which hold until one is destroyed.
  void Gather(const std::vector<Renderer*>& renderers);

  const std::vector<Chunk*>& Chunks() const { return chunks; }
  const std::vector<Single>& Singles() const { return singles; }

 private:
  /// The square's column and row, the layer and the material.
  using Key = std::tuple<int, int, int, const Material*>;

  void Enrol(MeshRenderer& renderer, const Bounds& bounds);

  std::map<Key, Chunk> byKey;
  std::vector<Chunk*> chunks;
  std::vector<Single> singles;
};

}  // namespace holdout
