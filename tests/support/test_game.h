#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

namespace holdout {

/// The real game on the shipped content. The test fails on any logged error it did not expect.
///
///     TestGame game;                   // From the first scene, as a player starts it.
///     TestGame game(EmptyScene());     // The same types and content, and nothing running yet.
class TestGame : public Driver {
 public:
  explicit TestGame(DriverOptions options = {});
  ~TestGame();

  /// An error containing `text` must be logged before the game is gone; it may come many times.
  void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
  /// Whether a line of any level contains `text`.
  bool HasLogged(std::string_view text) const;

  /// A copy of content/templates/<path>.json.
  SceneObject& Place(std::string_view path, Vec3 position = kZero);
  template <class T>
  T& Place(std::string_view path, Vec3 position = kZero) {
    return *Ref(Place(path, position).GetComponentInChildren<T>(true));
  }

  /// An object written in place, as in a template file.
  SceneObject& Make(std::string_view json, SceneObject* parent = nullptr);
  template <class T>
  T& Make(std::string_view json, SceneObject* parent = nullptr) {
    return *Ref(Make(json, parent).GetComponentInChildren<T>(true));
  }

  /// The first `T` on an active object; throws when there is none.
  template <class T>
  T& Find() const {
    return *Ref(Scenes::FindFirst<T>());
  }

 private:
  using Lines = std::vector<std::string>;

  TestGame(DriverOptions options, std::shared_ptr<Lines> log);

  std::shared_ptr<Lines> log;
  Lines expectedErrors;
};

/// Starts with an empty scene. `registerTypes` adds a test's own components to the game's.
DriverOptions EmptyScene(std::function<void(TypeRegistry&)> registerTypes = {});

}  // namespace holdout
