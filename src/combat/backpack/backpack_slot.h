#pragma once

#include <memory>
#include <string>

#include "combat/loot/definitions/loot_type.h"
#include "engine/scene/ref.h"

namespace holdout {

class BackpackBase;
class BackpackSlotHUD;
class Sprite;

/// One place in a backpack, which keeps its view up to date. This class is the empty place: a
/// section that fills it puts a slot of its own kind there, which takes over the view. Slots are
/// always held by `std::shared_ptr`.
class BackpackSlot : public Tracked, public std::enable_shared_from_this<BackpackSlot> {
 public:
  BackpackSlot(BackpackBase* backpack, int index, bool isSpecial = false, bool isDisabled = false);
  /// The successor of `other`, with its place, view, pictures and state, but not its contents.
  BackpackSlot(const BackpackSlot& other, BackpackBase& backpack);

  virtual bool IsEmpty() const { return true; }
  virtual bool IsLocked() const { return false; }
  /// A tap; `shownSelected` is how the view showed the slot.
  virtual void OnSlotPressed(BackpackSlotHUD& /*view*/, bool /*shownSelected*/) {}
  /// The icon was dragged out.
  virtual void OnSlotLongPressed(BackpackSlotHUD& /*view*/) {}

  // These setters tell the view of a change.
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);
  bool IsDisabled() const { return isDisabled; }
  void SetIsDisabled(bool value);
  const std::shared_ptr<Sprite>& IconImage() const { return iconImage; }
  void SetIconImage(std::shared_ptr<Sprite> value);
  const std::shared_ptr<Sprite>& RarityIconImage() const { return rarityIconImage; }
  void SetRarityIconImage(std::shared_ptr<Sprite> value);
  const std::string& Text() const { return text; }
  void SetText(std::string value);

  /// Null for a place that has never been filled.
  BackpackBase* GetBackpack() const { return backpack; }
  BackpackSlotHUD* GetBackpackSlotHUD() const { return backpackSlotHUD; }
  void SetBackpackSlotHUD(BackpackSlotHUD* view);
  int Index() const { return index; }
  /// A special slot cannot be thrown out by hand.
  bool IsSpecial() const { return isSpecial; }
  const LootType& GetLootType() const { return lootType; }
  void SetLootType(const LootType& value) { lootType = value; }
  /// Free for a section's own use; the sections keep their counts elsewhere.
  int AmmoAmount() const { return ammoAmount; }
  void SetAmmoAmount(int value) { ammoAmount = value; }

 protected:
  /// Tells the view whether there is anything in the slot.
  void ShowEmptiness() const;

 private:
  Ref<BackpackBase> backpack;
  Ref<BackpackSlotHUD> backpackSlotHUD;
  std::shared_ptr<Sprite> iconImage;
  std::shared_ptr<Sprite> rarityIconImage;
  std::string text;
  LootType lootType;
  int index;
  int ammoAmount = 0;
  bool isSpecial;
  bool isDisabled;
  bool isSelected = false;
};

}  // namespace holdout
