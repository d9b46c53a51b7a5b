/*
 * Starts an application on the test and shipped content and keeps its log. Errors gather apart
 * from the other lines until the test takes them; those left at the end fail it.
 */
#include "support/test_app.h"

#include <gtest/gtest.h>

#include "app/register_types.h"

namespace holdout {

TestApp::TestApp(const std::function<void(ApplicationConfig&)>& adjust) {
  ApplicationConfig config;
  config.contentFolders = {"tests/content", "content"};
  config.registerTypes = RegisterGameTypes;
  config.debug = true;
  config.logSink = [this](LogLevel level, std::string_view text) {
    lines.emplace_back(text);
    if (level == LogLevel::Error) errors.emplace_back(text);
  };
  // Runs last, so it can override everything set above, the log sink included.
  if (adjust) adjust(config);
  application = std::make_unique<Application>(std::move(config));
}

TestApp::~TestApp() {
  // Shut down first, so that errors logged on the way out count, while the lists that the sink
  // writes to still exist.
  application.reset();
  for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
}

SceneObject& TestApp::Make(std::string_view json, std::string_view name) {
  return Instantiate(Content::TemplateFromText(json, name));
}

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) application->RunFrame(kFrame);
}

// Rounds to whole frames: 0.5 seconds is 30 frames, 0.005 is none.
void TestApp::Wait(float seconds) { Step(RoundToInt(seconds / kFrame)); }

std::vector<std::string> TestApp::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace holdout
