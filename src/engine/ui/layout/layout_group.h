#pragma once

#include <optional>
#include <span>

#include "engine/ui/widget.h"

namespace holdout {

/// Tells the layout group above it how to treat this child.
class LayoutElement : public Widget {
 public:
  static void Describe(Fields<LayoutElement>& fields);

  /// Sizes that it takes in place of those of its rectangle.
  std::optional<float> PreferredWidth() const { return preferredWidth; }
  std::optional<float> PreferredHeight() const { return preferredHeight; }
  void SetPreferredWidth(float value);
  void SetPreferredHeight(float value);
  /// Its share of the length that the others leave; 0 keeps its own length.
  float Flexible() const { return flexible; }
  bool IgnoresLayout() const { return ignoreLayout; }

 private:
  void OnCreate() override { ApplyPreferredSize(); }
  void ApplyPreferredSize();

  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
  float flexible = 0;
  bool ignoreLayout = false;
};

/// Places its active children, in the layout step of any frame in which they or it changed.
class LayoutGroup : public Widget {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  /// Arranges every group that is waiting to be.
  static void ArrangeAll();

  const Margins& Padding() const { return padding; }
  void SetPadding(Margins value);
  void MarkDirty();
  /// Does not wait for the layout step.
  void ArrangeNow();

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }

  virtual void Arrange(std::span<RectTransform* const> children) = 0;
  /// Takes the size of what is in it on the sides that `fit`, and gives the room inside the
  /// padding.
  Rect FitAround(Vec2 contentSize);
  bool FitsContent(int axis) const { return Fits(fit, axis); }
  /// Where something of this size goes in `room`.
  Rect Aligned(Vec2 size, const Rect& room) const;
  static void Place(RectTransform& child, const Rect& rect);

 private:
  Margins padding;
  Alignment align;
  Fit fit = Fit::None;

  bool dirty = false;
};

}  // namespace holdout
