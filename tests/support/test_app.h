#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/content/fields.h"

namespace holdout {

/// The engine with every type registered and an empty scene. Files in tests/content come before
/// the shipped ones. An error that the test does not claim with `TakeErrors` fails it.
class TestApp {
 public:
  static constexpr float kFrame = 1.0f / 60;

  /// `adjust` may change the configuration before the start.
  explicit TestApp(const std::function<void(ApplicationConfig&)>& adjust = {});
  ~TestApp();

  Application& App() { return *application; }

  /// Instantiates a template written in place.
  SceneObject& Make(std::string_view json, std::string_view name = "Object");
  template <class T>
  T& Make(std::string_view json) {
    return *Ref<T>(Make(json).GetComponentInChildren<T>(true));
  }

  void Step(int frames = 1);
  void Wait(float seconds);

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();
  /// Every line of the log so far.
  const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::unique_ptr<Application> application;
};

}  // namespace holdout
