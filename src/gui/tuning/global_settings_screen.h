#pragma once

#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class Dropdown;
class InputField;
class Toggle;
struct TuningRange;

/// Edits the control scheme and the global tuning values.
class GlobalSettingsScreen final : public BaseScreen {
 public:
  static void Describe(Fields<GlobalSettingsScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;

 private:
  static constexpr int kApplyButton = 1;

  /// The label beside a number field that gives the values it takes.
  static constexpr std::string_view kRangeLabel = "Range";

  void OnCreate() override;
  void OnButtonClick(int senderIdx);
  void FillInputs();
  /// Stores what the game can play with. False when some number was refused: those fields stay
  /// marked until they are edited.
  bool Apply();
  /// The field's number, or none, with the field marked as refused, when it is out of range.
  std::optional<double> Accept(InputField& field, const TuningRange& range);
  void SetRefused(InputField& field, bool isRefused);

  Ref<InputField> inputFieldCharactersSpeed;
  Ref<InputField> inputFieldSnapshotsCount;
  Ref<InputField> inputFieldNetworkSendRate;
  Ref<InputField> inputFieldNetworkSendRateOnSerialize;
  Ref<Dropdown> inputDropdownSerializationType;
  Ref<Toggle> inputIsNetworkMessagesEnabled;
  Ref<Toggle> inputIsTrafficEnabled;
  Ref<Dropdown> inputInteractionType;
  Color refusedColor = kWhite;  ///< Of a refused field and its range.

  Color fieldColor = kWhite;
  Color rangeColor = kWhite;

  int shownInteractionType = 0;  ///< The option that was selected when the screen opened.
};

}  // namespace holdout
