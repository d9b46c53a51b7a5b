#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace holdout {

class DrawList;
class Material;
class Mesh;

/// Something that cameras draw while it is enabled. The other components of its object get
/// `OnBecameVisible` and `OnBecameInvisible`, once they have started. A subclass that overrides
/// `OnEnable` or `OnDisable` calls this class's.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& fields);

  /// The material as it is, shared with others unless `OwnMaterial` has been called.
  const std::shared_ptr<Material>& SharedMaterial();
  void SetMaterial(std::shared_ptr<Material> value);
  /// A copy for this renderer alone, made on first use. It is then the `SharedMaterial`.
  Material& OwnMaterial();
  bool OwnsMaterial() const { return ownsMaterial; }

  /// Multiplies the material's colour, without the need for a copy.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// Higher is drawn later, within the material's queue.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  bool CastsShadow() const { return shadow; }
  void SetCastsShadow(bool value) { shadow = value; }

  /// True when it is enabled and inside the view of an enabled camera, as things stand now.
  bool IsVisible() const;

  /// Until it gets a new parent, no camera draws it and it counts as visible: a canvas shows it.
  void LeaveToCanvas();

  virtual Bounds WorldBounds() const = 0;
  /// Adds what it looks like now. Called once for each camera and pass that sees it.
  virtual void Submit(DrawList& list) = 0;
  /// Adds what casts its shadow, if anything.
  virtual void SubmitShadow(DrawList&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  /// The material's name for when none is authored.
  virtual const char* DefaultMaterial() const { return "lit"; }

 private:
  friend class RenderWorld;

  std::shared_ptr<Material> material;
  Color color{1, 1, 1, 1};
  int sortingOrder = 0;
  bool shadow = true;

  bool ownsMaterial = false;
  bool onCanvas = false;
  bool isWatched = false;
  bool reportedVisible = false;
  int slot = -1;  ///< In the list of enabled renderers.
};

}  // namespace holdout
