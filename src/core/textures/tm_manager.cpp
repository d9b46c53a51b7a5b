/*
 * Finds the atlas variant of a collection for a platform and builds the materials and meshes that
 * show it, caching each by what it was made from. Changed renders queue up in `modifiedRenders`
 * until a flush rebuilds them, and their rebuilds come back here for shared materials and meshes.
 * Materials are also listed by collection id, so an atlas that loads late can be put into copies
 * that already exist. Before an atlas goes, the copies that show it are emptied.
 */
#include "core/textures/tm_manager.h"

#include "core/debug/custom_debug.h"
#include "core/rendering/material_extension.h"
#include "core/textures/tm_texture_collection.h"
#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"

namespace holdout {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

}  // namespace

void tmManager::Describe(Fields<tmManager>& fields) {
  fields.Add("keepImMemoryMeshes", &tmManager::keepImMemoryMeshes);
}

void tmManager::OnCreate() {
  SingletonScenelet::OnCreate();
  tmSettings& settings = tmSettings::Instance();
  if (settings.isAtlasesPreloadEnabled)
    Preload(tmUtility::GetAllResourceLinks(settings.CurrentPlatform()));
}

void tmManager::PreloadAtlases(const std::vector<std::string>& linkNames) {
  Preload(tmUtility::GetAllResourceLinksFor(tmSettings::Instance().CurrentPlatform(), linkNames));
}

void tmManager::Preload(const std::vector<tmUtility::Link>& links) {
  for (const tmUtility::Link& link : links) {
    if (!link) continue;
    link->collection->LoadTexture();
    CustomDebug::Log("Texture preload for {0}", link->collection->Name());
  }
}

void tmManager::Flush() {
  // The queue is emptied before the loop, because a render that registers during `Rebuild` would
  // otherwise grow the vector being walked.
  for (const Ref<tmIRebuildable>& render : std::exchange(modifiedRenders, {})) {
    if (render) render->Rebuild();
  }
}

void tmManager::Flush(std::span<tmIRebuildable* const> renders) {
  for (tmIRebuildable* render : renders) {
    // Taken off the queue so that the next full flush doesn't repeat the work, and before
    // `Rebuild`, so that a registration made during it survives.
    std::erase(modifiedRenders, render);
    render->Rebuild();
  }
}

tmManager::Collection* tmManager::GetMainTexPlatformCollection(const std::string& guid) {
  return BestVariant(guid, tmSettings::Instance().CurrentPlatform());
}

tmManager::Collection* tmManager::GetLightmapPlatformCollection(const std::string& guid) {
  return BestVariant(guid, tmSettings::Instance().LightmapPlatform());
}

// Tries the preferred platform, then the settings' table in order. If only the table's third
// platform has a variant, that one is returned.
tmManager::Collection* tmManager::BestVariant(const std::string& guid,
                                              const tmPlatform& preferred) {
  if (Collection* collection = GetPlatformCollection(guid, preferred)) return collection;
  for (const tmPlatform& platform : tmSettings::allPlatfrorms()) {
    if (Collection* collection = GetPlatformCollection(guid, platform)) return collection;
  }
  return nullptr;
}

tmManager::Collection* tmManager::GetPlatformCollection(const std::string& guid,
                                                        const tmPlatform& platform) {
  const std::string key = tmUtility::PathForPlatform(guid, platform);
  // Only variants that were found are stored, so a miss is looked up again on the next request.
  if (collectionMap.contains(key)) return collectionMap[key];
  const tmUtility::Link link = tmUtility::ResourceLinkByGUID(key);
  return link ? (collectionMap[key] = link->collection).Get() : nullptr;
}

bool tmManager::GetSharedMaterial(const std::shared_ptr<Material>& source, Collection* main,
                                  Collection* lightmap, const std::string& variant,
                                  std::shared_ptr<Material>& copy) {
  // A reference into the map, so filling `stored` fills the cache. Id 0 in the key stands for no
  // atlas.
  std::shared_ptr<Material>& stored =
      materialMap[{source, main ? main->Id() : 0, lightmap ? lightmap->Id() : 0, variant}];
  const bool isNew = !stored;
  if (isNew) stored = std::make_shared<Material>(*source);
  copy = stored;
  // Only a new copy is set up and listed; doing it on every request would list the same material
  // repeatedly. The atlas may still be null here, in which case `TextureLoadedForCollection`
  // supplies it later.
  if (isNew && main != nullptr) {
    copy->SetTexture(kMainTexture, main->Atlas());
    mainTextureMap[main->Id()].push_back(copy);
  }
  if (isNew && lightmap != nullptr) {
    MaterialExtension::SetLightmapTexture(*copy, lightmap->Atlas());
    lightmapMap[lightmap->Id()].push_back(copy);
  }
  return isNew;
}

std::shared_ptr<Mesh> tmManager::MeshInstance(const std::shared_ptr<Mesh>& source,
                                              const tmTextureDefenition& main,
                                              const tmTextureDefenition* lightmap) {
  // A weak pointer, so the cache doesn't keep a mesh copy alive once its users drop it; an expired
  // entry is built again.
  std::weak_ptr<Mesh>& stored =
      meshMap[{source, main.textureGuid, lightmap ? lightmap->textureGuid : ""}];
  if (std::shared_ptr<Mesh> built = stored.lock()) return built;

  const std::string description = main.textureName + (lightmap ? lightmap->textureName : "");
  // A mesh changed in place can serve one atlas position only. Asking for another is logged,
  // naming the textures it was first changed for.
  if (destroyedMeshes.contains(source)) {
    CustomDebug::LogError("duplicate : {}  {} vs {}", source->Name(), description,
                          destroyedMeshes[source]);
  }
  std::shared_ptr<Mesh> mesh = source;
  // Listed meshes are copied, so their original coordinates remain available for other textures.
  // The others are changed in place, which saves a second geometry.
  if (std::ranges::find(keepImMemoryMeshes, source) != keepImMemoryMeshes.end()) {
    mesh = std::make_shared<Mesh>(source->GetGeometry());
    mesh->SetBoneNames(source->BoneNames());
  } else {
    destroyedMeshes.emplace(source, description);
  }
  mesh->SetName(source->Name() + "_" + main.textureName);
  stored = mesh;
  RemapUV(*mesh, main);
  return mesh;
}

void tmManager::RemapUV(Mesh& mesh, const tmTextureDefenition& main) {
  // A vertex has one set of coordinates; a lightmap has no second set of its own to remap.
  if (!tmSettings::Instance().rebuildMesh) return;
  const Rect place = main.AtlasRect();
  Geometry geometry = mesh.GetGeometry();
  // Maps the range 0 to 1 onto the texture's place in the atlas. With a place at (0.5, 0) of size
  // (0.25, 0.5), the coordinate (1, 1) becomes (0.75, 0.5).
  for (Vertex& vertex : geometry.vertices) vertex.uv = place.Min() + vertex.uv * place.Size();
  mesh.SetGeometry(std::move(geometry));
  // Its stand-in would still show the whole atlas.
  mesh.SetCoarse(nullptr);
}

void tmManager::TextureLoadedForCollection(const Collection& collection) {
  if (mainTextureMap.contains(collection.Id())) {
    for (const auto& material : mainTextureMap[collection.Id()]) {
      material->SetTexture(kMainTexture, collection.Atlas());
    }
    return;
  }
  // For a collection that no material uses, the lookup adds an empty list and the loop does
  // nothing.
  for (const auto& material : lightmapMap[collection.Id()]) {
    MaterialExtension::SetLightmapTexture(*material, collection.Atlas());
  }
}

// Finds materials by comparing texture pointers, so it must run while the collection still holds
// its atlas. The copies stay in the lists by id, and a later load fills them again.
void tmManager::TextureWillUnloadForCollection(const Collection& collection) {
  for (const auto& [key, material] : materialMap) {
    if (material->GetTexture(kMainTexture) == collection.Atlas()) {
      material->SetTexture(kMainTexture, nullptr);
    }
    if (MaterialExtension::GetLightmapTexture(*material) == collection.Atlas()) {
      MaterialExtension::SetLightmapTexture(*material, nullptr);
    }
  }
}

}  // namespace holdout
