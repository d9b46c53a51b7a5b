#pragma once

#include "gui/framework/base_screen.h"

namespace holdout {

/// A message that its button 0 closes.
class SimplePopup : public BaseScreen {
 public:
  static void Describe(Fields<SimplePopup>& fields);

 protected:
  virtual void Close();

 private:
  void OnButtonClicked(int senderIdx);
};

/// Asks the player what they think of the game.
class RateUsScreen final : public SimplePopup {};

/// Says that chests need a connection.
class NetworkIssueScreen final : public SimplePopup {
 public:
  void Show(bool animated, CloseCallback onClose) override;
};

/// Says that the gold is not enough, over everything else, and brings the top bar back.
class LastSiblingPopupScreen final : public SimplePopup {
 public:
  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

 private:
  void Close() override;
};

/// Lets a button open the VIP screen.
class OpenVipScreen final : public Component {
 public:
  static void Describe(Fields<OpenVipScreen>& fields);

  void Open();
};

}  // namespace holdout
