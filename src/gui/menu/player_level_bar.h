#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Image;
class TextLabelSet;

/// The player's name and level, and how far it is to the next.
class PlayerLevelBar final : public BaseBehaviour {
 public:
  static void Describe(Fields<PlayerLevelBar>& fields);

  void UpdatePlayerLevel();
  void UpdatePlayerNickname();

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<TextLabelSet> level;
  Ref<TextLabelSet> experience;
  Ref<TextLabelSet> nickname;
  Ref<Image> progressBar;
  float minProgress = 0;  ///< The fill at no experience.
};

}  // namespace holdout
