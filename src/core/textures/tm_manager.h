#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>

#include "core/singletons/singleton_scenelet.h"
#include "core/textures/tm_utility.h"

namespace holdout {

class Material;
class Mesh;
struct tmTextureDefenition;

/// Something whose changes wait for the texture manager's flush.
class tmIRebuildable {
 public:
  virtual ~tmIRebuildable() = default;
  virtual void Rebuild() = 0;
};

/// Gives texture renders their atlas, a shared material that shows it, and meshes that point into
/// it. The first scene holds it; it is never made on demand.
class tmManager final : public SingletonScenelet<tmManager> {
 public:
  using Collection = tmTextureCollectionPlatform;

  static constexpr std::string_view stramingAssetsDirectory = "tmAtlases";

  static void Describe(Fields<tmManager>& fields);
  static tmManager& Instance() { return *Ref(InstanceIfExist()); }

  void RegisterModifiedRender(tmIRebuildable& render) { modifiedRenders.emplace_back(render); }
  /// Once a frame. Renders that change while being rebuilt wait for the next.
  void Flush();
  void Flush(std::span<tmIRebuildable* const> renders);

  // Each gives null when the collection has no variant at all.
  Collection* GetMainTexPlatformCollection(const std::string& guid);
  Collection* GetLightmapPlatformCollection(const std::string& guid);
  Collection* GetPlatformCollection(const std::string& guid, const tmPlatform& platform);

  /// The copy of `source` that shows these atlases; `variant` tells apart copies that differ in
  /// something else. True when it has just been made.
  bool GetSharedMaterial(const std::shared_ptr<Material>& source, Collection* main,
                         Collection* lightmap, const std::string& variant,
                         std::shared_ptr<Material>& copy);
  /// Changes `source` itself, unless it is among `keepImMemoryMeshes`.
  std::shared_ptr<Mesh> MeshInstance(const std::shared_ptr<Mesh>& source,
                                     const tmTextureDefenition& main,
                                     const tmTextureDefenition* lightmap);
  static void RemapUV(Mesh& mesh, const tmTextureDefenition& main);

  void TextureLoadedForCollection(const Collection& collection);
  void TextureWillUnloadForCollection(const Collection& collection);
  void PreloadAtlases(const std::vector<std::string>& linkNames);

  void Clear() { meshMap.clear(); }
  void ClearMaterials() { materialMap.clear(); }

 private:
  using Materials = std::vector<std::shared_ptr<Material>>;
  // The keys hold their source, so that its address is never another's.
  using MaterialKey = std::tuple<std::shared_ptr<Material>, int, int, std::string>;
  using MeshKey = std::tuple<std::shared_ptr<Mesh>, std::string, std::string>;

  void OnCreate() override;
  Collection* BestVariant(const std::string& guid, const tmPlatform& preferred);
  static void Preload(const std::vector<tmUtility::Link>& links);

  std::vector<std::shared_ptr<Mesh>> keepImMemoryMeshes;

  std::vector<Ref<tmIRebuildable>> modifiedRenders;
  std::map<MaterialKey, std::shared_ptr<Material>> materialMap;
  std::map<int, Materials> mainTextureMap;  ///< By the collection's id.
  std::map<int, Materials> lightmapMap;
  std::map<MeshKey, std::weak_ptr<Mesh>> meshMap;
  std::map<std::string, Ref<Collection>> collectionMap;
  /// The meshes that were changed in place, and for which textures.
  std::map<std::shared_ptr<Mesh>, std::string> destroyedMeshes;
};

}  // namespace holdout
