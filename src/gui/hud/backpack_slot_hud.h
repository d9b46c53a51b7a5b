#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

class BackpackSlot;
class BaseBounce;
class Button;
class Image;
class Label;
class RectTransform;
class Sprite;

/// The view of one backpack slot. A tap presses the slot; a long hold lifts its item, which is
/// thrown out on release.
class BackpackSlotHUD final : public BaseBehaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler {
 public:
  static void Describe(Fields<BackpackSlotHUD>& fields);

  /// Links the view to the slot and shows what is in it. Also for a slot that replaces another.
  void Initialize(const std::shared_ptr<BackpackSlot>& slot);

  void SetIconImage(std::shared_ptr<Sprite> sprite);
  /// Null leaves the background as it is.
  void SetRarityIconImage(std::shared_ptr<Sprite> sprite);
  void SetTextLabelString(std::string_view text);
  void SetIsDisabled(bool disabled);
  void SetIsEmpty(bool empty);
  void SetIsSelected(bool selected);
  bool IsInteractable() const { return isInteractable; }
  void SetIsInteractable(bool value);

  void ApplyNoAmmoResponce();

  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnPointerEnter(const PointerData&) override { isPointerInside = true; }
  void OnPointerExit(const PointerData&) override { isPointerInside = false; }

 private:
  void OnUpdate() override;
  void OnDisable() override { EndPress(); }
  void Lift();
  void EndPress();
  void ShowItem(bool show);
  void SetLabelColor(Color color);

  Ref<Image> backgroudImage;  ///< Optional; without it nothing can be lifted.
  Ref<Button> slotButton;
  Ref<Image> slotIconImage;
  Ref<Label> slotTextLabel;  ///< Optional.
  Ref<Image> frame;          ///< Hidden while the slot is selected.
  std::vector<Ref<RectTransform>> transformsToMove;
  Color selectedColor = kWhite;
  Color defaultColor = kWhite;
  Color noAmmoColor = kWhite;
  float longPressDuration = 2;  ///< Seconds.
  float pressedTopPixels = 0;
  Ref<BaseBounce> slotBounce;
  Ref<BaseBounce> iconPositionBounce;
  Ref<BaseBounce> iconScaleBounce;
  Ref<BaseBounce> iconOpacityBounce;

  std::shared_ptr<BackpackSlot> backpackSlot;
  Ref<Image> movableIcon;
  float currentPressTime = 0;
  bool isInteracted = false;
  bool isPointerInside = false;
  bool isInteractable = true;
  bool isSelected = false;
};

}  // namespace holdout
