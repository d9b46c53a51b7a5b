#pragma once

#include "engine/ui/graphic.h"

namespace holdout {

/// Draws the models below its object, lit, at its place in the drawing order. They are measured in
/// canvas units, so they hang under a child that scales and turns them. No camera sees them.
class ModelView final : public Graphic {
 public:
  void Paint(const PaintContext& context) override;

 private:
  void OnLateUpdate() override;
};

}  // namespace holdout
