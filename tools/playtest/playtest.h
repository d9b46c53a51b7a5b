#pragma once

namespace holdout {

/// The playtest tool's whole run, from its command line to its exit code.
int RunPlaytest(int argc, const char* const* argv);

}  // namespace holdout
