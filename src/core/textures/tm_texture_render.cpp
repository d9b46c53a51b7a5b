/*
 * Connects a render component to its atlases: it resolves collections for the main texture and the
 * lightmap, and gives the renderer a shared material and a mesh with matching coordinates. Setters
 * mostly just raise modified flags, and the manager's flush later calls `Rebuild`, which does the
 * flagged work and clears the flags. `SharedMesh`, `SharedMaterial` and `SetMaterial` do their
 * part at once instead. The derived renders vary this for batching and particles.
 */
#include "core/textures/tm_texture_render.h"

#include "core/batching/tm_batch_object.h"
#include "core/rendering/material_extension.h"
#include "core/textures/tm_texture_collection.h"
#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/skinned_renderer.h"

namespace holdout {
namespace {

// The changes that call for a new mesh: another source mesh, or another texture in either slot.
constexpr int kMeshFlags = tmTextureRenderBase::ModifiedMesh | tmTextureRenderBase::ModifiedUV1 |
                           tmTextureRenderBase::ModifiedUV2;

}  // namespace

void tmTextureRenderBase::Describe(Fields<tmTextureRenderBase>& fields) {
  fields.Add("mesh", &tmTextureRenderBase::mesh);
  fields.Add("material", &tmTextureRenderBase::material);
  fields.Add("mainTexCollectionGUID", &tmTextureRenderBase::mainTexCollectionGUID);
  fields.Add("mainTextureID", &tmTextureRenderBase::mainTextureID);
  fields.Add("lightmapCollectionGUID", &tmTextureRenderBase::lightmapCollectionGUID);
  fields.Add("lightmapTextureID", &tmTextureRenderBase::lightmapTextureID);
}

void tmTextureRenderBase::OnCreate() {
  if (!mesh) mesh = RenderSharedMesh();
  Mark(kMeshFlags | ModifiedMaterial);
}

void tmTextureRenderBase::RetainAtlases() {
  // Set first, so that a collection resolved in the loop is retained by `SetCollection`. The
  // explicit `Add` serves slots that were resolved earlier, and a double add counts once.
  retainsAtlases = true;
  for (Slot* slot : {&main, &lightmap}) {
    if (Collection* collection = Resolve(*slot)) collection->Add(*this);
  }
  Mark(ModifiedMaterial);
}

void tmTextureRenderBase::ReleaseAtlases() {
  // The slots keep their collections, so retaining again needs no lookup. With the flag off, a
  // collection set later is not retained.
  retainsAtlases = false;
  for (Slot* slot : {&main, &lightmap}) {
    if (slot->collection) slot->collection->Remove(*this);
  }
}

tmTextureCollectionPlatform* tmTextureRenderBase::Resolve(Slot& slot) {
  // Looks up only when there is a guid and no collection yet. A failed lookup leaves the guid in
  // place, so the next call tries again.
  if (slot.collection || slot.collectionGuid.empty()) return slot.collection;
  tmManager& manager = tmManager::Instance();
  SetCollection(slot, &slot == &main ? manager.GetMainTexPlatformCollection(slot.collectionGuid)
                                     : manager.GetLightmapPlatformCollection(slot.collectionGuid));
  return slot.collection;
}

void tmTextureRenderBase::SetCollectionGuid(Slot& slot, const std::string& guid) {
  if (slot.collectionGuid == guid) return;
  // The old collection has to go first; while the slot still holds one, `Resolve` would return it
  // and ignore the new guid.
  SetCollection(slot, nullptr);
  slot.collectionGuid = guid;
  Mark(ModifiedMaterial);
  Resolve(slot);
}

void tmTextureRenderBase::SetCollection(Slot& slot, Collection* collection) {
  if (slot.collection == collection) return;
  if (slot.collection) slot.collection->Remove(*this);
  slot.collection = collection;
  Mark(ModifiedMaterial);
  if (collection == nullptr) return;
  // The slot keeps the guid without its platform, because the manager adds the platform whenever
  // it looks for a variant.
  slot.collectionGuid = tmUtility::PlatformlessPath(collection->collectionGuid);
  if (retainsAtlases) collection->Add(*this);
}

const tmTextureDefenition* tmTextureRenderBase::DefinitionOf(Slot& slot) {
  const Collection* collection = Resolve(slot);
  return collection != nullptr ? collection->GetTextureDefenitionByID(slot.textureId) : nullptr;
}

std::string tmTextureRenderBase::MainTextureName() {
  const tmTextureDefenition* definition = MainTextureDefenition();
  return definition != nullptr ? definition->textureName : "";
}

// Searches only the current main collection, so that must be set first. An unknown name leaves the
// texture as it was.
void tmTextureRenderBase::SetMainTextureName(std::string_view name) {
  const Collection* collection = MainTexCollection();
  const auto* definition = collection ? collection->GetTextureDefenitionByName(name) : nullptr;
  if (definition != nullptr) SetMainTextureID(definition->textureGuid);
}

void tmTextureRenderBase::SetTextureId(Slot& slot, const std::string& id, ModifiedFlags uvFlag) {
  // The material is marked as well as the mesh, since particle renders write the texture's place
  // into the material.
  if (std::exchange(slot.textureId, id) != id) Mark(ModifiedMaterial | uvFlag);
}

void tmTextureRenderBase::SetMesh(std::shared_ptr<Mesh> value) {
  if (std::exchange(mesh, value) != value) Mark(ModifiedMesh);
}

void tmTextureRenderBase::SetMaterial(std::shared_ptr<Material> value) {
  if (std::exchange(material, value) == value) return;
  // The flag is set directly and not through `SetModifiedFlag`, as `UpdateMaterial` clears it
  // right away and no flush is needed.
  modifiedFlag |= ModifiedMaterial;
  UpdateMaterial();
}

void tmTextureRenderBase::CopyLookFrom(const tmTextureRenderBase& other) {
  SetMainTexCollectionGUID(other.mainTexCollectionGUID);
  SetMainTextureID(other.mainTextureID);
  SetLightmapCollectionGUID(other.lightmapCollectionGUID);
  SetLightmapTextureID(other.lightmapTextureID);
  // Comes last because a new material is applied at once, and must find the new collections and
  // texture ids in place.
  SetMaterial(other.material);
}

// Built on demand, without waiting for the flush. The result is null while the mesh, the texture
// id or its definition is lacking, and each further call then tries again.
const std::shared_ptr<Mesh>& tmTextureRenderBase::SharedMesh() {
  if (sharedMesh) return sharedMesh;
  modifiedFlag |= ModifiedMesh;
  BuildMesh();
  return sharedMesh;
}

const std::shared_ptr<Material>& tmTextureRenderBase::SharedMaterial() {
  if (sharedMaterial) return sharedMaterial;
  modifiedFlag |= ModifiedMaterial;
  UpdateMaterial();
  return sharedMaterial;
}

std::shared_ptr<Mesh> tmTextureRenderBase::RenderSharedMesh() const {
  const auto* renderer = GetComponent<MeshRenderer>();
  return renderer != nullptr ? renderer->GetMesh() : nullptr;
}

void tmTextureRenderBase::SetRenderSharedMesh(std::shared_ptr<Mesh> value) {
  auto* renderer = dynamic_cast<MeshRenderer*>(&CachedRenderer());
  if (renderer == nullptr || renderer->GetMesh() == value) return;
  renderer->SetMesh(std::move(value));
  // The bones are bound again only after the new mesh is in place.
  if (auto* skinned = dynamic_cast<SkinnedRenderer*>(renderer)) skinned->Rebind();
}

// Adds a renderer when the object has none; a mesh with bone names gets a skinned one.
Renderer& tmTextureRenderBase::CachedRenderer() {
  if (auto* renderer = GetComponent<Renderer>()) return *renderer;
  if (mesh && !mesh->BoneNames().empty()) return Object().AddComponent<SkinnedRenderer>();
  return Object().AddComponent<MeshRenderer>();
}

void tmTextureRenderBase::SetModifiedFlag(int flags) {
  // Registers only when the first flag is raised. Marking the material and then the mesh before a
  // flush queues the render once.
  if (flags != 0 && modifiedFlag == 0) tmManager::Instance().RegisterModifiedRender(*this);
  modifiedFlag = flags;
}

// Each half tests its own flags, so rebuilding a render that has nothing marked is harmless.
void tmTextureRenderBase::Rebuild() {
  UpdateMaterial();
  BuildMesh();
}

void tmTextureRenderBase::UpdateMaterial() {
  if ((modifiedFlag & ModifiedMaterial) != 0 && material) {
    // Clears the textures of the source material itself, so that it holds on to no atlas and new
    // copies start without one.
    material->SetTexture("_MainTex", nullptr);
    MaterialExtension::SetLightmapTexture(*material, nullptr);
    sharedMaterial = MaterialInstance(material);
    CachedRenderer().SetMaterial(sharedMaterial);
  }
  modifiedFlag &= ~ModifiedMaterial;
}

void tmTextureRenderBase::BuildMesh() {
  // The flags are cleared below even when nothing could be built, so another attempt needs a mesh
  // flag to be raised again.
  if ((modifiedFlag & kMeshFlags) != 0 && mesh && !mainTextureID.empty() &&
      MainTextureDefenition()) {
    sharedMesh = tmManager::Instance().MeshInstance(mesh, *MainTextureDefenition(),
                                                    LightmapTextureDefenition());
    SetRenderSharedMesh(sharedMesh);
  }
  modifiedFlag &= ~kMeshFlags;
}

std::shared_ptr<Material> tmTextureRenderBase::MaterialInstance(
    const std::shared_ptr<Material>& source) {
  std::shared_ptr<Material> copy;
  // The empty variant lets renders with the same source and atlases share one copy.
  ShareMaterial(source, "", copy);
  return copy;
}

// Returns true only for a copy that has just been made, so that the caller can finish its setup
// once. A source "Wall" with the atlases "City" and "Night" gives the name "Wall_CityNight".
bool tmTextureRenderBase::ShareMaterial(const std::shared_ptr<Material>& source,
                                        const std::string& variant,
                                        std::shared_ptr<Material>& copy) {
  Collection* atlas = MainTexCollection();
  Collection* light = LightmapCollection();
  if (!tmManager::Instance().GetSharedMaterial(source, atlas, light, variant, copy)) return false;
  copy->SetName(source->Name() + "_" + (atlas ? atlas->Name() : "") + (light ? light->Name() : ""));
  return true;
}

tmBatchObject& tmTextureRender::BatchObject() {
  return Object().GetOrAddComponent<tmBatchObject>();
}

void tmTextureRender::Rebuild() {
  tmTextureRenderBase::Rebuild();
  // Follows the base rebuild, so that the batch object runs after the mesh and material have been
  // renewed.
  BatchObject().Rebuild();
}

void tmTextureRender::OnDisable() {
  // Uses `GetComponent` and not `BatchObject`, which would add the component to an object that is
  // being disabled.
  if (auto* batchObject = GetComponent<tmBatchObject>()) batchObject->Unbatch();
  ReleaseAtlases();
}

void tmBatchRender::Rebuild() {
  UpdateMaterial();
  // Clears the mesh flags too, though no mesh is built here. If they stayed, the flags would never
  // return to zero and later changes would not register the render.
  SetModifiedFlag(0);
}

void tmParticleSystemRender::Describe(Fields<tmParticleSystemRender>& fields) {
  tmTextureRenderBase::Describe(fields);
  fields.Add("useRenderQueue", &tmParticleSystemRender::useRenderQueue);
  fields.Add("renderQueue", &tmParticleSystemRender::renderQueue);
}

void tmParticleSystemRender::OnCreate() {
  RetainAtlases();
  tmTextureRenderBase::OnCreate();
}

// Particles keep their own coordinates, so the texture's place in the atlas goes into the material
// as offset and tiling, the counterpart of `RemapUV`.
std::shared_ptr<Material> tmParticleSystemRender::MaterialInstance(
    const std::shared_ptr<Material>& source) {
  const tmTextureDefenition* definition = MainTextureDefenition();
  const Rect place = definition != nullptr ? definition->AtlasRect() : Rect();
  const int queue = useRenderQueue ? renderQueue : source->Queue();
  // Queue and place are part of the key, as copies differing in them can't be shared. Queue 3000
  // with a place at (0.5, 0) of size (0.25, 0.25) gives "3000 0.5 0 0.25 0.25".
  const std::string variant =
      fmt::format("{} {} {} {} {}", queue, place.x, place.y, place.width, place.height);
  std::shared_ptr<Material> copy;
  // An existing copy was found under the same queue and place, so it already has these values.
  if (ShareMaterial(source, variant, copy)) {
    copy->SetOffset(place.Min());
    copy->SetTiling(place.Size());
    copy->SetQueue(queue);
  }
  return copy;
}

}  // namespace holdout
