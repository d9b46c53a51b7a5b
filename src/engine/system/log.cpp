/*
 * Delivers finished lines even while no application exists, falling back on standard error.
 */
#include "engine/system/log.h"

#include <cstdio>

#include "engine/application.h"

namespace holdout {

void Log::Write(LogLevel level, std::string_view text) {
  const Application* application = Application::CurrentIfAny();
  if (application != nullptr && application->Config().logSink) {
    application->Config().logSink(level, text);
    return;
  }
  // Indexed by the level, so the order must match LogLevel: Warning is 1.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
               static_cast<int>(text.size()), text.data());
}

}  // namespace holdout
