#pragma once

#include <functional>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Image;

/// One marker: a sector that points away from its parent's middle, with an icon. It fades in.
class IndicatorItem final : public BaseBehaviour {
 public:
  static void Describe(Fields<IndicatorItem>& fields);

  Image& Icon() const { return *iconImage; }
  Image& SectorImage() const { return *sectorImage; }
  /// False keeps the icon upright.
  void SetIsIconRotating(bool value) { isIconRotating = value; }

  /// Fades it out, and then calls back.
  void Hide(std::function<void()> onHidden) { action = std::move(onHidden); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void SetOpacity(float value);
  void PointOutwards();

  Ref<SceneObject> sector;
  Ref<Image> iconImage;  ///< Below the sector.
  Ref<Image> sectorImage;
  float displayingSpeed = 0;  ///< Opacity per second.
  float hidingSpeed = 0.1f;
  float defaultAngle = 270;
  Vec3 extraAngle = kZero;

  std::function<void()> action;  ///< Set while it fades out.
  float opacity = 0;
  bool isIconRotating = false;
};

}  // namespace holdout
