/*
 * Blends two colours and writes the result to whichever colour holder `InitReference` found on the
 * target. The found component is cached in one of three references, which the reads and writes
 * share and test in the same order. `SetCurrentColor` masks the channels, writes the colour and
 * then raises `OnColorChanged`.
 */
#include "core/tweens/tween_color.h"

#include "core/batching/tm_batch_object.h"
#include "core/debug/custom_debug.h"
#include "core/rendering/quads.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

constexpr std::string_view kMainColor = "_Color";

}  // namespace

void TweenColor::ChanelMask::Describe(Fields<ChanelMask>& fields) {
  fields.Add("r", &ChanelMask::r);
  fields.Add("g", &ChanelMask::g);
  fields.Add("b", &ChanelMask::b);
  fields.Add("a", &ChanelMask::a);
}

void TweenColor::Describe(Fields<TweenColor>& fields) {
  Tweener::Describe(fields);
  fields.Add("useChanelMask", &TweenColor::useChanelMask);
  fields.Add("beginColor", &TweenColor::beginColor);
  fields.Add("endColor", &TweenColor::endColor);
  fields.Add("target", &TweenColor::target);
}

TweenColor& TweenColor::SetColor(SceneObject& node, Color color, float seconds) {
  auto& tween = InitGO<TweenColor>(node, seconds);
  // The tween may be an old one with cached references, so they are looked up again before the
  // begin colour is read through them.
  tween.InitReference(true);
  tween.beginColor = tween.CurrentColor();
  tween.endColor = color;
  tween.Play();
  return tween;
}

void TweenColor::OnCreate() {
  Tweener::OnCreate();
  // Not forced, because the base call may have applied the begin state and so found the reference
  // already.
  InitReference(false);
}

void TweenColor::SetTarget(SceneObject* value) {
  target = value;
  // The cached references belong to the former target and must not outlive the change.
  InitReference(true);
}

void TweenColor::InitReference(bool force) {
  // While nothing is found, each unforced call searches again, so a component added later is
  // picked up.
  if (!force && IsReferenceSetUp()) return;
  quad = Target().GetComponent<ColorQuad>();
  objectColor = Target().GetComponent<ITweenColor>();
  meshRenderer = quad || objectColor ? nullptr : Target().GetComponent<MeshRenderer>();
  if (!meshRenderer) return;

  const std::shared_ptr<Material>& material = meshRenderer->SharedMaterial();
  // Dropping the renderer here lets the other methods use its shared material without checking it
  // again.
  if (!material || !material->HasProperty(kMainColor)) {
    CustomDebug::LogWarning("Wrong material!");
    meshRenderer = nullptr;
  }
}

Color TweenColor::CurrentColor() {
  InitReference(false);
  if (quad) return quad->TintColor();
  if (objectColor) return objectColor->GetColor();
  return meshRenderer ? meshRenderer->SharedMaterial()->GetColor(kMainColor) : kBlack;
}

void TweenColor::SetCurrentColor(Color value) {
  // `CurrentColor` also fills the references tested below, so it has to come first. Channels
  // outside the mask keep their present value, not the begin colour's.
  const Color color = ApplyChanelMask(value, CurrentColor());
  if (quad) {
    quad->SetTintColor(color);
  } else if (objectColor) {
    objectColor->SetColor(color);
    ShowRendererIfSeen(color.a);
  } else if (meshRenderer) {
    meshRenderer->SharedMaterial()->SetColor(kMainColor, color);
  }
  OnColorChanged();
}

void TweenColor::ShowRendererIfSeen(float alpha) const {
  constexpr float kLeastAlpha = 0.01f;
  // A batch decides for itself whether its parts' renderers are on.
  auto* renderer = Target().GetComponent<MeshRenderer>();
  if (renderer != nullptr && Target().GetComponent<tmBatchObject>() == nullptr) {
    // The limit itself counts as unseen: an alpha of 0.01 turns the renderer off, 0.02 turns it
    // on.
    renderer->SetEnabled(alpha > kLeastAlpha);
  }
}

Color TweenColor::ApplyChanelMask(Color value, Color source) const {
  // With only `a` set, a value of (1, 1, 1, 0.5) over a source of (0.2, 0.3, 0.4, 1) gives (0.2,
  // 0.3, 0.4, 0.5).
  const auto [r, g, b, a] = useChanelMask;
  return {r ? value.r : source.r, g ? value.g : source.g, b ? value.b : source.b,
          a ? value.a : source.a};
}

bool TweenColor::IsOnlyAlphaTween() const {
  const auto [r, g, b, a] = useChanelMask;
  return a && !r && !g && !b;
}

void TweenColor::TweenUpdateRuntime(float factor, bool) {
  SetCurrentColor(Lerp(beginColor, endColor, factor));
}

}  // namespace holdout
