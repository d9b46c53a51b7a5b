#pragma once

#include <functional>

#include "characters/character_component.h"
#include "characters/disguise/box_type.h"
#include "engine/scene/event.h"

namespace holdout {

class Box;

/// Puts a disguise on a character, which takes a while, and takes it off at the first hit.
class BoxEquipper final : public CharacterComponent {
 public:
  enum class ActivateResult { Success = 0, Cancelled = 1 };
  using Callback = std::function<void(ActivateResult)>;

  static void Describe(Fields<BoxEquipper>& fields);

  Event<BoxEquipper&, BoxType> OnBoxActivating;

  /// What is being worn, not what is being put on.
  BoxType CurrentBoxType() const;

  /// Starts to put a prop on, cancelling any such attempt that is under way.
  void Activate(BoxType boxType, Callback callback);
  void Deactivate(ActivateResult result);
  /// Ends the cast as a success and wears the prop.
  void Equip(BoxType boxType);
  /// Wears the prop at once.
  void RPCEquip(BoxType boxType);
  /// Takes the prop off.
  void Reset();

  void CustomUpdate(float deltaTime) override;

 private:
  void Cancel() { Deactivate(ActivateResult::Cancelled); }

  Ref<SceneObject> boxAnchor;
  float activatingTime = 5;  ///< Seconds.

  Ref<Box> currentBox;
  Callback currentCallback;
  float currentActivatingTime = 0;
  BoxType currentBoxType = BoxType::None;
};

}  // namespace holdout
