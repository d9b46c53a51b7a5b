#pragma once

#include <string>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Image;
class TextLabelSet;

/// Shows the VIP level and the way to the next. While it shows, the key U earns VIP experience.
class VipLevelBar final : public BaseBehaviour {
 public:
  static void Describe(Fields<VipLevelBar>& fields);

  void UpdateVipLevel();

 private:
  void OnCreate() override;
  void OnStart() override { UpdateVipLevel(); }
  void OnUpdate() override;

  Ref<TextLabelSet> level;
  Ref<TextLabelSet> experience;  ///< Optional.
  Ref<Image> progressBar;        ///< Optional.
  float minProgress = 0;         ///< The fill of an empty bar.
  std::string vipLabel = "VIP";
};

}  // namespace holdout
