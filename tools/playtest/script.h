#pragma once

#include <iosfwd>

namespace holdout {

class Driver;

/// Carries out a playtest script (docs/playtest.md) line by line, writing what it prints to
/// `output`. Throws `DriverError`, naming the line, at the first command that fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace holdout
