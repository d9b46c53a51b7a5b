/*
 * Puts a renderer into the RenderWorld while it is enabled and not left to a canvas, and manages
 * its material. The material is loaded on first request and shared until OwnMaterial replaces it
 * with a copy.
 */
#include "engine/render/frame/renderer.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/render_world.h"

namespace holdout {

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("material", &Renderer::material);
  fields.Add("color", &Renderer::color);
  fields.Add("sortingOrder", &Renderer::sortingOrder);
  fields.Add("shadow", &Renderer::shadow);
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() {
  if (!material) material = Content::Load<Material>(DefaultMaterial());
  return material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
  if (value == material) return;
  material = std::move(value);
  // The new material may be shared, so the next OwnMaterial copies again.
  ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
  if (!ownsMaterial) material = std::make_shared<Material>(*SharedMaterial());
  ownsMaterial = true;
  return *material;
}

bool Renderer::IsVisible() const {
  return onCanvas ? IsActiveAndEnabled() : RenderWorld::Current().IsSeen(*this);
}

void Renderer::LeaveToCanvas() {
  onCanvas = true;
  RenderWorld::Current().Remove(*this);
}

void Renderer::OnParentChanged() {
  // One that was not on a canvas needs nothing here, as OnEnable has already added it.
  if (onCanvas && IsActiveAndEnabled()) RenderWorld::Current().Add(*this);
  onCanvas = false;
}

void Renderer::OnEnable() {
  if (!onCanvas) RenderWorld::Current().Add(*this);
}

void Renderer::OnDisable() { RenderWorld::Current().Remove(*this); }

}  // namespace holdout
