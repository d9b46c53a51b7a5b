#pragma once

#include "engine/ui/graphic.h"

namespace holdout {

/// Draws the particle system of its object inside a screen, in its turn among the widgets.
class ParticleGraphic final : public Graphic {
 public:
  void Paint(const PaintContext& context) override;

 private:
  void OnCreate() override;
};

}  // namespace holdout
