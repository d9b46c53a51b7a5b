#pragma once

#include <string>
#include <string_view>

namespace holdout {

/// What the game can ask of the machine it runs on.
class Device {
 public:
  static int ProcessorCount();
  static int ProcessorFrequency();  ///< MHz; 0 when unknown.
  static int SystemMemorySize();    ///< Megabytes.
  static std::string OperatingSystem();
  /// The user's language as a two-letter code; "en" when none is set.
  static std::string Language();
  /// Random, made once per data folder: it says nothing about the machine or its user.
  static std::string UniqueIdentifier();

  /// Shows an http or https address in the user's browser. Anything else is refused with a warning;
  /// an application without a window only logs the address.
  static bool OpenUrl(std::string_view url);
};

}  // namespace holdout
