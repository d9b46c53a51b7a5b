#pragma once

#include <memory>

#include "characters/emotes/emote_types.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class EmodjiAndGraffitySettings;
class Image;
class Projector;

/// Shows one of the emote pictures.
class BaseImageSpawner : public BaseBehaviour {
 public:
  static void Describe(Fields<BaseImageSpawner>& fields);

  virtual void Spawn(SpawnImageType type) = 0;

 protected:
  std::shared_ptr<EmodjiAndGraffitySettings> settings;
};

/// The emoji bubble: from its activation it grows, holds, floats away and deactivates itself.
class ImageSpawner final : public BaseImageSpawner {
 public:
  static void Describe(Fields<ImageSpawner>& fields);

  void Spawn(SpawnImageType type) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void SetGrowth(float progress);

  Ref<Image> image;

  Color initialColor = kWhite;
  Vec3 initialPosition = kZero;
  float lifeTime = 0;
};

/// The graffiti on the ground.
class SpriteRendererSpawner final : public BaseImageSpawner {
 public:
  static void Describe(Fields<SpriteRendererSpawner>& fields);

  void Spawn(SpawnImageType type) override;

 private:
  Ref<Projector> projector;
};

}  // namespace holdout
