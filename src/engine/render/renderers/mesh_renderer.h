#pragma once

#include <span>

#include "engine/render/frame/renderer.h"

namespace holdout {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  /// May be null.
  const std::shared_ptr<Mesh>& GetMesh() const { return model; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { model = std::move(mesh); }

  /// Static scenery is drawn merged with its neighbours. It can still change, but not cheaply.
  bool IsStatic() const { return isStatic || Object().IsStatic(); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
  void SubmitShadow(DrawList& list) override;

  /// What moves each bone's shapes from their rest pose, in this object's space; empty for a rigid
  /// mesh. Valid until the next call.
  virtual std::span<const Mat4> BoneMatrices() { return {}; }

 private:
  void Add(DrawList& list, Mesh& mesh, const Material& material, Color tint);

  std::shared_ptr<Mesh> model;
  bool isStatic = false;
};

}  // namespace holdout
