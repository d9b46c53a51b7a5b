#pragma once

namespace holdout {

class BaseBehaviour;

/// Something fired or placed, for whose damage somebody else answers.
class IOwnable {
 public:
  virtual ~IOwnable() = default;

  /// Null once the owner is gone.
  virtual BaseBehaviour* GetOwner() = 0;
  virtual void SetOwner(BaseBehaviour* owner) = 0;
};

/// Who stands behind a hit: a character, an explosive object, or nobody.
BaseBehaviour* OwnerOf(BaseBehaviour* sender);

}  // namespace holdout
