#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class Button;
class Label;

/// A chest in words, for a VIP screen without pictures.
class VipChest final : public Component {
 public:
  static void Describe(Fields<VipChest>& fields);

  bool Opened() const { return opened; }
  void SetOpened(bool value);
  bool Locked() const { return locked; }
  void SetLocked(bool value);
  Event<>& OnClick();

 private:
  void OnStart() override { UpdateLabel(); }
  void UpdateLabel();

  Ref<Label> label;
  Ref<Button> button;
  bool opened = false;
  bool locked = false;
};

/// The labels that describe one VIP tier.
class VipTierTab final : public Component {
 public:
  static void Describe(Fields<VipTierTab>& fields);

  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  /// The texts are authored.
  void UpdateFeatures() {}

 private:
  Ref<Label> vipFeatureGold;
  Ref<Label> vipFeatureGems;
  Ref<Label> vipFeatureChests;
  int level = 7;
};

}  // namespace holdout
