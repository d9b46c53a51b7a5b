/*
 * Shows the chosen sprite of a collection by setting up the SpriteRenderer on the same object.
 * Both SetSprite overloads end in ForceBuild, which looks up the definition with CurrentSprite and
 * passes on region, pivot and size. Renderers with the same atlas share one Sprite from the
 * application state, so whatever differs between them is set on the renderer.
 */
#include "gui/sprites/sprite_render_initializer.h"

#include "core/debug/custom_debug.h"
#include "core/textures/glyx_system.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace holdout {
namespace {

/// One sprite for each atlas. Its renderers each show their own part of it.
struct SpritesCache : std::map<std::shared_ptr<Texture>, std::shared_ptr<Sprite>> {};

}  // namespace

void SpriteRenderInitializer::Describe(Fields<SpriteRenderInitializer>& fields) {
  fields.Add("spriteId", &SpriteRenderInitializer::spriteId);
  fields.Add("collection", &SpriteRenderInitializer::collection);
  fields.Add("anchorPoint", &SpriteRenderInitializer::anchorPoint);
  fields.Add("targetPixelsPerMeter", &SpriteRenderInitializer::targetPixelsPerMeter);
}

// Without a collection the renderer keeps what it has. An id that the collection lacks falls back
// to the first sprite.
void SpriteRenderInitializer::OnCreate() {
  if (!collection) return;
  if (CurrentSprite() == nullptr) spriteId = 0;
  ForceBuild();
}

void SpriteRenderInitializer::SetSpriteID(int id) {
  // In a collection of three sprites, an id of 5 becomes 2 and -1 becomes 0.
  spriteId = Clamp(id, 0, collection ? collection->Count() - 1 : 0);
}

// The result belongs to the collection, so it should not be kept once another collection may be
// set.
const GlyxSpriteDefinition* SpriteRenderInitializer::CurrentSprite() const {
  const bool exists = collection && spriteId >= 0 && spriteId < collection->Count();
  return exists ? &collection->Definition(spriteId) : nullptr;
}

float SpriteRenderInitializer::PixelsPerMeter() const {
  // The default of 100 becomes 200 on a retina display, so a region 200 pixels wide measures 1
  // there and 2 elsewhere.
  return static_cast<float>(targetPixelsPerMeter * (GlyxSystem::IsRetina() ? 2 : 1));
}

void SpriteRenderInitializer::SetSprite(Collection data, int id, std::optional<Anchor> anchor) {
  collection = std::move(data);
  anchorPoint = anchor.value_or(anchorPoint);
  // SetSpriteID clamps against the stored collection, so the new one must already be in place.
  SetSpriteID(id);
  ForceBuild();
}

void SpriteRenderInitializer::SetSprite(Collection data, std::string_view name,
                                        std::optional<Anchor> anchor) {
  // A missing collection is treated like an unknown name. The lookup comes before the move, which
  // leaves data empty.
  const int id = data ? data->GetSpriteIdByName(name) : -1;
  if (id < 0) return CustomDebug::LogError("SetSprite - Sprite not found in collection: {}", name);
  SetSprite(std::move(data), id, anchor);
}

void SpriteRenderInitializer::ForceBuild() {
  auto* renderer = GetComponent<SpriteRenderer>();
  const GlyxSpriteDefinition* definition = CurrentSprite();
  if (renderer == nullptr) return;
  if (definition == nullptr) return renderer->SetSprite(nullptr);

  const std::shared_ptr<Texture> atlas = definition->materialInst->GetTexture("_MainTex");
  // The first use of an atlas adds an empty entry, and the reference lets the next line fill it.
  // The key shares ownership, so the cache keeps its atlases loaded.
  std::shared_ptr<Sprite>& sprite = AppState<SpritesCache>()[atlas];
  if (!sprite) sprite = std::make_shared<Sprite>(atlas);
  const int anchor = static_cast<int>(anchorPoint);
  renderer->SetSprite(sprite);
  renderer->SetRegion(definition->uv);
  // The anchors count in rows of three: 4 gives column 1 and row 1, hence the middle (0.5, 0.5),
  // and 8 gives (1, 1).
  renderer->SetPivot(Vec2(anchor % 3, anchor / 3) / 2.0f);
  renderer->SetSize(definition->region.Size() / PixelsPerMeter());
}

}  // namespace holdout
