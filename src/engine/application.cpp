/*
 * Runs one application from its first scene to its last save. The constructor makes the state
 * store, registers itself in it, settles the data folder, registers types and loads the first
 * scene. RunFrame then takes input, physics, updates, animation, layout and drawing through a
 * fixed order, each stage working on what the earlier ones left. ShutDown ends the run for both
 * the destructor and a constructor that fails.
 */
#include "engine/application.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/content/type_info.h"
#include "engine/input/input.h"
#include "engine/physics/solver/physics_world.h"
#include "engine/register_types.h"
#include "engine/render/frame/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/app_state.h"
#include "engine/system/calendar/wall_clock.h"
#include "engine/system/net/http.h"
#include "engine/system/random.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/saved_files.h"
#include "engine/system/time.h"
#include "engine/ui/ui.h"

namespace holdout {
namespace {

struct RunningApplication {
  Application* application = nullptr;
};

}  // namespace

Application::Application(ApplicationConfig newConfig)
    : config(std::move(newConfig)), states(std::make_unique<AppStates>()) {
  // Comes before everything else in the body, because later steps may ask for
  // Application::Current().
  AppState<RunningApplication>().application = this;
  FillInEdges();
  Random::Seed(config.seed);
  try {
    RegisterEngineTypes(TypeRegistry::Current());
    if (config.registerTypes) config.registerTypes(TypeRegistry::Current());
    if (config.beforeFirstScene) config.beforeFirstScene();
    if (!config.firstScene.empty()) World::Current().LoadFirstScene(config.firstScene);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the cleanup has to happen here.
    ShutDown();
    throw;
  }
}

Application::~Application() {
  shuttingDown = true;
  World::Current().Broadcast([](Component& component) { component.OnQuit(); });
  ShutDown();
}

void Application::FillInEdges() {
  if (!config.clock) config.clock = std::make_shared<SystemClock>();
  if (config.dataFolder.empty()) {
    // Held by a member declared before `dataFolder`, and so destroyed after it.
    temporaryFolder = std::make_unique<TemporaryFolder>();
    config.dataFolder = temporaryFolder->Path();
  }
  dataFolder = std::make_unique<DataFolder>(config.dataFolder);
  SavedFiles::Recover();
}

void Application::ShutDown() {
  shuttingDown = true;
  // Objects go first, so that whatever their last hooks save is still in the commit below;
  // `states` goes last because the steps before it use it.
  World::Current().DestroyEverything();
  SavedFiles::Commit();
  SavedFiles::EndRun();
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
  // Sets the delta that RunPhysicsSteps adds to its backlog.
  AppState<FrameClock>().Advance(elapsed);

  InputFeed::BeginFrame();
  Http::Update();
  Ui::RouteInput();

  RunPhysicsSteps();

  world.RunUpdates();
  world.ResumeRoutines(RoutineWait::Kind::Frame);

  Animator::UpdateAll();

  world.RunLateUpdates();

  Ui::UpdateLayout();

  Graphics::UpdateVisibility();

  if (draw) draw();

  world.ResumeRoutines(RoutineWait::Kind::EndOfFrame);
  world.FinishFrame();
  SavedFiles::EndFrame();
}

void Application::RunPhysicsSteps() {
  World& world = World::Current();
  FrameClock& clock = AppState<FrameClock>();
  physicsBacklog += clock.delta;
  // Runs as many fixed steps as fit and keeps the remainder. With a step of 0.02, a frame of 0.05
  // runs two and carries 0.01 over; a short frame may run none.
  while (physicsBacklog >= Time::kFixedDelta) {
    physicsBacklog -= Time::kFixedDelta;
    world.RunStarts();
    clock.inPhysicsStep = true;
    world.RunPhysicsStepHooks();
    if (auto* physics = FindAppState<PhysicsWorld>()) physics->Step();
    world.ResumeRoutines(RoutineWait::Kind::PhysicsStep);
    clock.inPhysicsStep = false;
  }
}

void Application::SetFocused(bool value) {
  if (focused == value) return;
  focused = value;
  // Input is let go before the hooks run, and `focused` is already set, so OnFocus sees both as
  // they now are.
  if (!focused) InputFeed::ReleaseAll();
  World::Current().Broadcast([value](Component& component) { component.OnFocus(value); });
  // The system may end a game in the background without a word, so this cannot wait for the
  // end of the frame.
  if (!focused) SavedFiles::Commit();
}

void Application::SetPaused(bool value) {
  if (paused == value) return;
  paused = value;
  World::Current().Broadcast([value](Component& component) { component.OnPause(value); });
  // After the broadcast, so that what OnPause hooks save is committed too.
  if (paused) SavedFiles::Commit();
}

}  // namespace holdout
