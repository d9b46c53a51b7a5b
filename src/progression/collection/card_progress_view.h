#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Image;
class Label;

/// The level and the bar of cards that the cells of the selection screen have in common.
class CardProgressView : public BaseBehaviour {
 public:
  static void Describe(Fields<CardProgressView>& fields);

  void SetLevel(bool isActive, int level);
  /// A full bar takes the place of the level.
  void SetProgress(bool isActive, int current, int maximum);

 protected:
  void CopyProgress(const CardProgressView& other);

 private:
  Ref<SceneObject> defaultProgressRoot;
  Ref<SceneObject> maxProgressRoot;
  std::vector<Ref<Image>> progressBars;
  std::vector<Ref<Label>> progressTexts;
  Ref<SceneObject> currentLevelRoot;
  std::vector<Ref<Label>> currentLevelTexts;
};

}  // namespace holdout
