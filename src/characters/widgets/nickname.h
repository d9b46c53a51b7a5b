#pragma once

#include <string>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Label;

/// The name above a character's head.
class Nickname final : public BaseBehaviour {
 public:
  static void Describe(Fields<Nickname>& fields);

  /// As shown: in upper case.
  std::string Name() const;
  void SetNickName(std::string value);
  void SetNickNameColor(Color color);

 private:
  Ref<Label> nickName;
  Ref<Label> nickNameOutline;  ///< An optional copy behind it, which keeps its colour.

  std::string nickNameString;
};

}  // namespace holdout
