#pragma once

#include "core/textures/tm_manager.h"

namespace holdout {

class Renderer;
class tmBatchObject;

/// Makes its object's renderer show one texture of an atlas. Changes wait for the next flush.
class tmTextureRenderBase : public Component, public tmIRebuildable {
 public:
  using Collection = tmTextureCollectionPlatform;

  enum ModifiedFlags { ModifiedMesh = 1, ModifiedMaterial = 2, ModifiedUV1 = 4, ModifiedUV2 = 8 };

  static void Describe(Fields<tmTextureRenderBase>& fields);

  const std::string& MainTexCollectionGUID() const { return main.collectionGuid; }
  const std::string& LightmapCollectionGUID() const { return lightmap.collectionGuid; }
  void SetMainTexCollectionGUID(const std::string& guid) { SetCollectionGuid(main, guid); }
  void SetLightmapCollectionGUID(const std::string& guid) { SetCollectionGuid(lightmap, guid); }
  Collection* MainTexCollection() { return Resolve(main); }
  Collection* LightmapCollection() { return Resolve(lightmap); }
  void SetMainTexCollection(Collection* collection) { SetCollection(main, collection); }
  void SetLightmapCollection(Collection* collection) { SetCollection(lightmap, collection); }

  const tmTextureDefenition* MainTextureDefenition() { return DefinitionOf(main); }
  const tmTextureDefenition* LightmapTextureDefenition() { return DefinitionOf(lightmap); }
  std::string MainTextureName();
  /// An unknown name changes nothing.
  void SetMainTextureName(std::string_view name);
  void SetMainTextureID(const std::string& id) { SetTextureId(main, id, ModifiedUV1); }
  void SetLightmapTextureID(const std::string& id) { SetTextureId(lightmap, id, ModifiedUV2); }

  void SetMesh(std::shared_ptr<Mesh> value);
  void SetMaterial(std::shared_ptr<Material> value);
  /// Takes over the textures and the source material of another render.
  void CopyLookFrom(const tmTextureRenderBase& other);
  /// The built ones; they are built now if need be.
  const std::shared_ptr<Mesh>& SharedMesh();
  const std::shared_ptr<Material>& SharedMaterial();

  std::shared_ptr<Mesh> RenderSharedMesh() const;
  void SetRenderSharedMesh(std::shared_ptr<Mesh> value);
  /// Added when the object has none.
  Renderer& CachedRenderer();

  void SetModifiedFlag(int flags);
  void Rebuild() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseAtlases(); }
  void RetainAtlases();
  void ReleaseAtlases();
  void UpdateMaterial();
  void BuildMesh();
  virtual std::shared_ptr<Material> MaterialInstance(const std::shared_ptr<Material>& source);
  /// True when the shared copy has just been made.
  bool ShareMaterial(const std::shared_ptr<Material>& source, const std::string& variant,
                     std::shared_ptr<Material>& copy);

 private:
  /// The main texture or the lightmap.
  struct Slot {
    std::string& collectionGuid;
    std::string& textureId;
    Ref<Collection> collection;
  };

  void Mark(int flags) { SetModifiedFlag(modifiedFlag | flags); }
  Collection* Resolve(Slot& slot);
  const tmTextureDefenition* DefinitionOf(Slot& slot);
  void SetCollectionGuid(Slot& slot, const std::string& guid);
  void SetCollection(Slot& slot, Collection* collection);
  void SetTextureId(Slot& slot, const std::string& id, ModifiedFlags uvFlag);

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  std::string mainTexCollectionGUID;
  std::string mainTextureID;
  std::string lightmapCollectionGUID;
  std::string lightmapTextureID;

  Slot main{mainTexCollectionGUID, mainTextureID};
  Slot lightmap{lightmapCollectionGUID, lightmapTextureID};
  std::shared_ptr<Mesh> sharedMesh;
  std::shared_ptr<Material> sharedMaterial;
  int modifiedFlag = 0;
  bool retainsAtlases = false;
};

/// A mesh with a texture from an atlas, which may be batched with its like.
class tmTextureRender final : public tmTextureRenderBase {
 public:
  tmBatchObject& BatchObject();
  void Rebuild() override;

 private:
  void OnEnable() override { RetainAtlases(); }
  void OnDisable() override;
};

/// Keeps the atlas loaded for a batch, whose mesh points into it already.
class tmBatchRender final : public tmTextureRenderBase {
 public:
  void Rebuild() override;

 private:
  // Meshes always stay readable, so there is no mesh asset to count its users of and unload.
  void OnEnable() override { RetainAtlases(); }
  void OnDisable() override { ReleaseAtlases(); }
};

/// Particles with a texture from an atlas: their material is tiled onto its place there.
class tmParticleSystemRender final : public tmTextureRenderBase {
 public:
  static void Describe(Fields<tmParticleSystemRender>& fields);

  bool useRenderQueue = false;
  int renderQueue = 0;

 private:
  void OnCreate() override;
  std::shared_ptr<Material> MaterialInstance(const std::shared_ptr<Material>& source) override;
};

}  // namespace holdout
