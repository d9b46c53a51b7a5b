#include "engine/application.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/content/type_info.h"
#include "engine/register_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/app_state.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

struct RunningApplication {
  Application* application = nullptr;
};

}  // namespace

Application::Application(ApplicationConfig newConfig)
    : config(std::move(newConfig)), states(std::make_unique<AppStates>()) {
  AppState<RunningApplication>().application = this;
  Random::Seed(config.seed);
  try {
    RegisterEngineTypes(TypeRegistry::Current());
    if (config.registerTypes) config.registerTypes(TypeRegistry::Current());
    if (config.beforeFirstScene) config.beforeFirstScene();
    if (!config.firstScene.empty()) World::Current().LoadFirstScene(config.firstScene);
  } catch (...) {
    ShutDown();
    throw;
  }
}

Application::~Application() {
  shuttingDown = true;
  World::Current().Broadcast([](Component& component) { component.OnQuit(); });
  ShutDown();
}

void Application::ShutDown() {
  shuttingDown = true;
  World::Current().DestroyEverything();
  states.reset();
}

Application& Application::Current() {
  Application* application = CurrentIfAny();
  if (application == nullptr) throw std::logic_error("No application is running");
  return *application;
}

Application* Application::CurrentIfAny() {
  const auto* running = FindAppState<RunningApplication>();
  return running != nullptr ? running->application : nullptr;
}

void Application::RunFrame(float elapsed, const std::function<void()>& draw) {
  World& world = World::Current();
  AppState<FrameClock>().Advance(elapsed);

  // Input

  RunPhysicsSteps();

  world.RunUpdates();
  world.ResumeRoutines(RoutineWait::Kind::Frame);

  Animator::UpdateAll();

  world.RunLateUpdates();

  // Layout

  // Visibility

  if (draw) draw();

  world.ResumeRoutines(RoutineWait::Kind::EndOfFrame);
  world.FinishFrame();
}

void Application::RunPhysicsSteps() {
  World& world = World::Current();
  FrameClock& clock = AppState<FrameClock>();
  physicsBacklog += clock.delta;
  while (physicsBacklog >= Time::kFixedDelta) {
    physicsBacklog -= Time::kFixedDelta;
    world.RunStarts();
    clock.inPhysicsStep = true;
    world.RunPhysicsStepHooks();
    // Solve and contacts
    world.ResumeRoutines(RoutineWait::Kind::PhysicsStep);
    clock.inPhysicsStep = false;
  }
}

void Application::SetFocused(bool value) {
  if (focused == value) return;
  focused = value;
  World::Current().Broadcast([value](Component& component) { component.OnFocus(value); });
}

void Application::SetPaused(bool value) {
  if (paused == value) return;
  paused = value;
  World::Current().Broadcast([value](Component& component) { component.OnPause(value); });
}

}  // namespace holdout
