/*
 * Fades the roof of a house and informs the handlers inside, both driven by trigger contacts.
 * Viewers who enter or leave change a count, which sets a target alpha; OnUpdate moves the current
 * alpha towards it and switches materials and objects on the way. Handlers are kept in a separate
 * list with a count of their contacts, and everyone on it is told of each arrival or departure.
 * OnCreate prepares the material pairs that the fade works on.
 */
#include "match/world/location_trigger_hider.h"

#include <stdexcept>

#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"
#include "match/world/house.h"
#include "match/world/relayed.h"

namespace holdout {
namespace {

constexpr float hideTransition = 0.3f;  ///< Seconds.
// Opaque parts are absent for most of a fade either way: they go once alpha has dropped to 0.9 and
// return once it has passed 0.1.
constexpr float hideOpaqueDisappearAlpha = 0.9f;
constexpr float hideOpaqueAppearAlpha = 0.1f;

constexpr std::pair<std::string_view, float> kOpaqueValues[] = {
    {"_F_alpha", 0},       {"_BlendSrc", 1},    {"_BlendDst", 0},     {"_StencilModeEditor", 1},
    {"_StencilPassOp", 2}, {"_StencilComp", 8}, {"_StencilMask", 192}};

std::shared_ptr<Material> OpaqueCopy(const Material& source) {
  // Works on a copy, so the source material keeps its own queue, blend mode and values.
  auto copy = std::make_shared<Material>(source);
  copy->SetQueue(Material::kOpaqueQueue);
  copy->SetBlend(BlendMode::Opaque);
  for (const auto& [name, value] : kOpaqueValues) copy->SetFloat(name, value);
  return copy;
}

}  // namespace

void LocationTriggerHider::Describe(Fields<LocationTriggerHider>& fields) {
  fields.Add("hidableTransparentParts", &LocationTriggerHider::hidableTransparentParts);
  fields.Add("hidableOpaqueParts", &LocationTriggerHider::hidableOpaqueParts);
}

void LocationTriggerHider::OnCreate() {
  parentHouse = GetComponentInParent<House>();
  for (const SceneObject* part : hidableTransparentParts) {
    if (part == nullptr) continue;
    for (Renderer* renderer : part->GetComponentsInChildren<Renderer>()) {
      const TransparentMaterialPair materials = PairFor(renderer->SharedMaterial());
      materialPairsByRenderer.push_back({renderer, materials});
      // Alpha starts at 1, so each renderer begins with its opaque copy.
      renderer->SetMaterial(materials.opaqueMaterial);
    }
  }
  ShowOpaqueParts(true);
}

LocationTriggerHider::TransparentMaterialPair LocationTriggerHider::PairFor(
    const std::shared_ptr<Material>& source) {
  const auto known =
      std::ranges::find(transparentMaterialPairs, source, &TransparentMaterialPair::source);
  // Renderers with the same source share one pair: ten renderers with one material need only one
  // `_Alpha` update a frame. The pair is returned by value, because a later push_back may move the
  // list's elements.
  if (known != transparentMaterialPairs.end()) return *known;
  transparentMaterialPairs.push_back(
      {source, std::make_shared<Material>(*source), OpaqueCopy(*source)});
  return transparentMaterialPairs.back();
}

void LocationTriggerHider::SetVisibilityDisablersCount(int value) {
  // Checked before anything is assigned, so a rejected value leaves the count and the target as
  // they were.
  if (value < 0) throw std::out_of_range("Negative value is illegal");
  visibilityDisablersCount = value;
  // Only the target changes here; OnUpdate does the fading. With two viewers inside, the first to
  // leave brings the count to 1 and the roof stays off.
  targetAlpha = value == 0 ? 1 : 0;
}

void LocationTriggerHider::SetParentHouse(House* house) { parentHouse = house; }

void LocationTriggerHider::AddNewHidableParts(const std::vector<Ref<SceneObject>>& newParts) {
  // New parts keep their present state until the next fade step switches them.
  hidableOpaqueParts.insert(hidableOpaqueParts.end(), newParts.begin(), newParts.end());
}

void LocationTriggerHider::ReplaceHidableParts(std::vector<Ref<SceneObject>> parts) {
  hidableOpaqueParts = std::move(parts);
}

void LocationTriggerHider::OnUpdate() {
  // Exact comparison works because the fades clamp alpha to exactly 0 or 1.
  if (currentAlpha == targetAlpha) return;

  // A frame of 0.03 seconds gives a step of 0.1, so a full fade takes 0.3 seconds.
  const float step = CustomDeltaTime() / hideTransition;
  if (targetAlpha > currentAlpha) {
    FadeIn(step);
  } else {
    FadeOut(step);
  }
  for (const TransparentMaterialPair& pair : transparentMaterialPairs) {
    pair.transparentMaterial->SetFloat("_Alpha", currentAlpha);
  }
  // Evaluated after the step. Once alpha has reached its target this is false, and the lower
  // threshold still gives the right result: 0 hides the parts and 1 shows them.
  const bool isFadingOut = targetAlpha < currentAlpha;
  ShowOpaqueParts(currentAlpha > (isFadingOut ? hideOpaqueDisappearAlpha : hideOpaqueAppearAlpha));
}

void LocationTriggerHider::FadeIn(float step) {
  // At 0 the objects are inactive and must be switched on first. A fade reversed halfway, say at
  // 0.4, finds them active and already transparent.
  if (currentAlpha <= 0) ShowFadingParts(true);
  currentAlpha = std::min(currentAlpha + step, 1.0f);
  if (currentAlpha < 1) return;
  for (const auto& [renderer, materials] : materialPairsByRenderer) {
    if (renderer) renderer->SetMaterial(materials.opaqueMaterial);
  }
}

void LocationTriggerHider::FadeOut(float step) {
  // The transparent material is needed only when leaving full alpha; a reversed fade still has it.
  if (currentAlpha >= 1) {
    for (const auto& [renderer, materials] : materialPairsByRenderer) {
      if (renderer) renderer->SetMaterial(materials.transparentMaterial);
    }
  }
  currentAlpha = std::max(currentAlpha - step, 0.0f);
  if (currentAlpha <= 0) ShowFadingParts(false);
}

void LocationTriggerHider::ShowFadingParts(bool show) {
  for (const FadingRenderer& part : materialPairsByRenderer) {
    if (part.renderer) part.renderer->Object().SetActive(show);
  }
}

void LocationTriggerHider::ShowOpaqueParts(bool show) {
  for (SceneObject* part : hidableOpaqueParts) {
    if (part != nullptr) part->SetActive(show);
  }
}

bool LocationTriggerHider::ShouldSwitchVisiblity(BaseBehaviour& collidingBehaviour) {
  const Character* character = Behind<Character>(collidingBehaviour);
  return character != nullptr && character->ShouldSwitchVisibility();
}

ILocationTriggerHiderHandler* LocationTriggerHider::GetUpdateHandler(
    BaseBehaviour& collidingBehaviour) {
  return Behind<ILocationTriggerHiderHandler>(collidingBehaviour);
}

void LocationTriggerHider::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  if (ShouldSwitchVisiblity(other)) {
    // One entry for each contact, added along with the count, so the exit can undo exactly what
    // was counted here.
    countedViewers.emplace_back(other);
    SetVisibilityDisablersCount(visibilityDisablersCount + 1);
  }

  ILocationTriggerHiderHandler* handler = GetUpdateHandler(other);
  if (handler == nullptr) return;
  if (Occupant* occupant = FindOccupant(handler)) {
    // A handler with several colliders has one entry with a higher count. It is on the list before
    // TellOccupants runs, so it hears of its own arrival too.
    ++occupant->retainCount;
  } else {
    updateHandlersRetainCount.push_back({handler, 1});
  }
  TellOccupants(handler, nullptr);
}

void LocationTriggerHider::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  const auto viewer = std::ranges::find(countedViewers, &other, &Ref<BaseBehaviour>::Get);
  if (viewer != countedViewers.end()) {
    countedViewers.erase(viewer);
    SetVisibilityDisablersCount(visibilityDisablersCount - 1);
  }

  ILocationTriggerHiderHandler* handler = GetUpdateHandler(other);
  if (handler == nullptr) return;
  Occupant* occupant = FindOccupant(handler);
  // With two colliders inside, the first exit lowers the count from 2 to 1 and names nobody as
  // removed; the second reaches 0 and names the handler.
  const bool isLast = occupant != nullptr && --occupant->retainCount == 0;
  TellOccupants(nullptr, isLast ? handler : nullptr);
  // Comes after the telling, so that the leaving handler is told as well.
  if (isLast) RemoveHandler(*handler);
}

void LocationTriggerHider::AddHandler(ILocationTriggerHiderHandler& handler) {
  if (FindOccupant(&handler) == nullptr) updateHandlersRetainCount.push_back({&handler, 1});
  handler.OnHiderVisibilityUpdated(*this, &handler, nullptr);
}

void LocationTriggerHider::RemoveHandler(ILocationTriggerHiderHandler& handler) {
  std::erase_if(updateHandlersRetainCount, [&](const Occupant& occupant) {
    // Also drops entries whose handler no longer exists.
    return !occupant.handler || occupant.handler == &handler;
  });
}

LocationTriggerHider::Occupant* LocationTriggerHider::FindOccupant(
    const ILocationTriggerHiderHandler* handler) {
  for (Occupant& occupant : updateHandlersRetainCount) {
    // The pointer leads into the list and is valid only until entries are added or erased.
    if (occupant.handler == handler) return &occupant;
  }
  return nullptr;
}

void LocationTriggerHider::TellOccupants(ILocationTriggerHiderHandler* added,
                                         ILocationTriggerHiderHandler* removed) {
  // A copy, because a handler may take itself off the list.
  for (const Occupant& occupant : std::vector(updateHandlersRetainCount)) {
    if (occupant.handler) occupant.handler->OnHiderVisibilityUpdated(*this, added, removed);
  }
}

}  // namespace holdout
