#pragma once

namespace holdout {

/// Keeps an outside service from starting before it has been told the user's choice.
class ConsentGuard {
 public:
  void Specify() { isConsentSpecified = true; }
  /// False, after logging an error and asking the application to quit, when nobody has.
  bool MayInitialize() const;

 private:
  bool isConsentSpecified = false;
};

}  // namespace holdout
