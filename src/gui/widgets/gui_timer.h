#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Image;

/// Shows the progress of a wait as an image's fill.
class GUITimer final : public BaseBehaviour {
 public:
  static void Describe(Fields<GUITimer>& fields);

  void SetProgress(float progress);

 private:
  Ref<Image> image;  ///< Optional.
};

}  // namespace holdout
