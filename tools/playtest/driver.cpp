/*
 * Runs the game in fixed steps under a clock of its own, feeds it input, and finds widgets,
 * objects and components by name. An input call queues its event and then runs the game, so the
 * effect can be seen when the call returns. Callers give points counted from the top of the
 * picture while the UI counts from the bottom, so points pass through `Flipped` in both
 * directions. What cannot be done is reported as a `DriverError`. The clock and the data folder
 * outlive the application, which `Restart` replaces.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/content/template_writer.h"
#include "engine/content/value_type.h"
#include "engine/render/frame/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/system/screen.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/system/time.h"
#include "engine/system/window.h"
#include "engine/ui/ui.h"
#include "playtest/autoplayer.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

const DateTime kStartTime(2026, 6, 15, 12);

/// None when there is no such folder yet; nothing when a file cannot be read.
std::optional<std::map<fs::path, std::string>> ReadFiles(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  std::error_code error;
  // An empty map is a valid start, to which `StartOver` can return by clearing the folder. The
  // empty optional makes it refuse instead, before anything is deleted.
  if (!fs::is_directory(folder, error)) return files;
  for (auto entry = fs::recursive_directory_iterator(folder, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    std::ifstream stream(entry->path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // An empty file passes: copying no bytes marks `bytes` as failed, not `stream`. A file that
    // could not be opened is caught here.
    if (!stream) return std::nullopt;
    files[entry->path().lexically_relative(folder)] = std::move(bytes).str();
  }
  if (error) return std::nullopt;
  return files;
}

/// Leaves the folder holding these files and nothing else.
void WriteFiles(const fs::path& folder, const std::map<fs::path, std::string>& files) {
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [path, bytes] : files) {
    fs::create_directories((folder / path).parent_path());
    std::ofstream stream(folder / path, std::ios::binary);
    if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      throw DriverError("cannot write " + (folder / path).string());
    }
  }
}

/// Turns a point of the picture into one of the screen, and back.
Vec2 Flipped(Vec2 point) { return Vec2(point.x, Screen::Size().y - point.y); }

// Processor time of the calling thread alone, so sleeping and the work of other threads do not
// count.
double ProcessorMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Rounds to the nearest frame, so a product that falls just short of a whole number does not lose
// one.
int FramesIn(float seconds) {
  return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

std::vector<Component*> ComponentsOf(const TypeInfo& type) {
  std::vector<Component*> found = Scenes::FindAll<Component>();
  // Compares the exact type, so components of derived types are left out.
  std::erase_if(found, [&type](const Component* each) { return &each->GetType() != &type; });
  return found;
}

std::string PathOf(const VisibleWidget& widget) {
  return widget.object ? widget.object->Path() : widget.name;
}

bool HasText(const VisibleWidget& widget, std::string_view text) {
  // Labels are often shown in capitals, and the script's author goes by the picture.
  const auto upper = [](unsigned char letter) { return std::toupper(letter); };
  return std::ranges::equal(widget.text, text, {}, upper, upper);
}

/// Those that handle pointers come first, and among equals the topmost.
std::vector<VisibleWidget> WidgetsCalled(std::string_view name) {
  // The slash on both sides makes the name match whole parts of a path: "Play" finds "Menu/Play"
  // but not "Menu/AutoPlay". A name with slashes of its own can narrow the search.
  const std::string pathEnd = fmt::format("/{}", name);
  std::vector<VisibleWidget> widgets = Ui::VisibleWidgets();
  std::erase_if(widgets, [&](const VisibleWidget& widget) {
    return !("/" + PathOf(widget)).ends_with(pathEnd) && !HasText(widget, name);
  });
  // Reversing puts the topmost widget first, and the stable partition keeps that order within both
  // groups.
  std::ranges::reverse(widgets);
  std::ranges::stable_partition(widgets, &VisibleWidget::handlesPointers);
  return widgets;
}

bool IsWithinReach(const VisibleWidget& widget) {
  // Debug controls have no object, and lie over everything.
  if (!widget.object) return true;
  const SceneObject* hit = Ui::HitTest(widget.rect.Center());
  // A hit on a child, such as the label on a button, or on a parent still counts as reaching the
  // widget.
  return hit && (hit->IsInside(*widget.object) || widget.object->IsInside(*hit));
}

}  // namespace

Driver::Driver(DriverOptions newOptions)
    : options(std::move(newOptions)), clock(std::make_shared<ManualClock>(kStartTime)) {
  if (options.game.dataFolder.empty()) {
    freshFolder = std::make_unique<TemporaryFolder>();
    options.game.dataFolder = freshFolder->Path();
  }
  // Must come before `Restart`, since a running game may write to this folder and `StartOver`
  // needs it as it was.
  startingFiles = ReadFiles(options.game.dataFolder);
  Restart();
}

Driver::~Driver() = default;

void Driver::Quit() {
  // The autoplayer holds references into the game, so it goes before the application.
  autoplayer.reset();
  application.reset();
}

void Driver::Restart() {
  // The old application has to be gone before the new one is built, so that two never run side by
  // side on the same data folder.
  Quit();
  ApplicationConfig config = MakeGameConfig(options.game);
  if (options.scene) config.firstScene = *options.scene;
  // The same clock is handed to each application, so the date runs on over a restart.
  config.clock = clock;
  config.debugLog = true;
  config.logSink = [this](LogLevel level, std::string_view text) { Record(level, text); };
  // Comes last, so the caller can override anything set above, the clock and the log sink
  // included.
  if (options.configure) options.configure(config);
  application = std::make_unique<Application>(std::move(config));
}

void Driver::StartOver(std::uint64_t seed) {
  // Checked before quitting, so a refusal leaves the game running and the folder untouched.
  if (!startingFiles) throw DriverError("the data folder could not be read when the run began");
  // The game must be gone before the files are put back, or it could still write over them.
  Quit();
  WriteFiles(options.game.dataFolder, *startingFiles);
  clock->Set(kStartTime);
  options.game.seed = seed;
  Restart();
}

void Driver::Record(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) errors.emplace_back(text);
  if (options.onLog) options.onLog(level, text);
}

void Driver::RequireRunning() const {
  if (!application || application->IsQuitRequested()) throw DriverError("the game has quit");
}

void Driver::RunFirstFrames() {
  // The first starts the managers, and the second starts them on what they show.
  constexpr int kFramesToStart = 2;
  RequireRunning();
  // Runs only what is missing: two frames at frame 0, one at frame 1. Later the count is zero or
  // negative and the loop does not run.
  RunFrames(kFramesToStart - Time::Frame());
}

void Driver::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    RequireRunning();
    clock->Advance(TimeSpan::FromSeconds(1.0 / kFramesPerSecond));
    // Input has to be in place before the frame that reads it. The timing starts after this line,
    // so the autoplayer's own thinking is not charged to the game.
    if (autoplayer) autoplayer->Play();
    const double start = ProcessorMs();
    application->RunFrame(kFrameTime);
    lastFrameMs = ProcessorMs() - start;
  }
}

void Driver::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before any frame runs and once more after the last, so 0 seconds means
  // a single test and a condition that already holds costs no frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

void Driver::Until(std::string_view name, float seconds) {
  if (WaitUntil([&] { return Has(name); }, seconds)) return;
  throw DriverError(fmt::format("no \"{}\" within {} s", name, seconds));
}

void Driver::Click(std::string_view name) {
  RunFirstFrames();
  const std::vector<VisibleWidget> candidates = WidgetsCalled(name);
  if (candidates.empty()) throw DriverError(fmt::format("no widget \"{}\" is visible", name));
  // The best candidate that can be reached wins, so a covered widget does not hide a free one of
  // the same name. If none can be reached, the error speaks of the first candidate.
  const auto target = std::ranges::find_if(candidates, IsWithinReach);
  if (target != candidates.end()) return Click(Flipped(target->rect.Center()));

  const SceneObject* cover = Ui::HitTest(candidates.front().rect.Center());
  throw DriverError(cover ? fmt::format("\"{}\" is covered by {}", name, cover->Path())
                          : fmt::format("\"{}\" takes no clicks", name));
}

void Driver::Click(Vec2 point) {
  // Press and release each run the game, so it sees the button go down and up in separate frames.
  Press(point);
  Release();
}

void Driver::Press(Vec2 point, int pointer) {
  InputFeed::Press(pointer, Flipped(point));
  RunFrames();
}

void Driver::Move(Vec2 point, int pointer) {
  InputFeed::Move(pointer, Flipped(point));
  RunFrames();
}

void Driver::Release(int pointer) {
  InputFeed::Release(pointer);
  RunFrames();
}

void Driver::SetKey(Key key, bool isDown) {
  InputFeed::SetKey(key, isDown);
  RunFrames();
}

void Driver::Type(std::string_view text) {
  InputFeed::Type(text);
  RunFrames();
}

void Driver::SetFocused(bool focused) {
  RequireRunning();
  application->SetFocused(focused);
  RunFrames();
}

void Driver::Resize(int width, int height) {
  RequireRunning();
  // A picture is drawn at the size the first one had.
  if (offscreenWindow) throw DriverError("the size cannot change once a picture was taken");
  Screen::SetSize(width, height);
  RunFrames();
}

void Driver::SetAutoplay(bool on, std::optional<std::uint64_t> seed) {
  // Refused before anything changes, so an autoplayer that is already at work stays on.
  if (on && options.game.controls != "keyboard") {
    throw DriverError("the autoplayer needs the keyboard controls");
  }
  // Without this the keys and the button that the old autoplayer holds would stay down after it is
  // gone.
  if (autoplayer) autoplayer->LetGo();
  autoplayer = on ? std::make_unique<Autoplayer>(seed.value_or(options.game.seed)) : nullptr;
}

bool Driver::Has(std::string_view name) const {
  // A name is tried as a scene object first and then as a component type, of which one active and
  // enabled component is enough.
  if (Scenes::Find(name)) return true;
  const TypeInfo* type = TypeRegistry::Current().Find(name);
  return type && std::ranges::any_of(ComponentsOf(*type), &Component::IsActiveAndEnabled);
}

std::vector<Driver::Widget> Driver::Widgets() const {
  std::vector<Widget> widgets;
  for (const VisibleWidget& widget : Ui::VisibleWidgets()) {
    const Rect& box = widget.rect;
    // The top edge is the largest y in the UI. With a screen 720 high, a box at y 100 and 50 high
    // has its top at 150, which becomes 570.
    const Vec2 topLeft = Flipped(Vec2(box.x, box.Max().y));
    const bool isTappable = widget.handlesPointers && IsWithinReach(widget);
    widgets.push_back(
        {PathOf(widget), {topLeft.x, topLeft.y, box.width, box.height}, widget.text, isTappable});
  }
  return widgets;
}

std::vector<std::string> Driver::Print(std::string_view field) const {
  // "Type.field" prints one field and "Type" alone prints them all. Without a dot `substr` takes
  // the whole text as the type's name.
  const size_t dot = field.find('.');
  const std::string_view typeName = field.substr(0, dot);
  const TypeInfo* type = TypeRegistry::Current().Find(typeName);
  if (!type) throw DriverError(fmt::format("no type \"{}\"", typeName));
  const FieldInfo* info = dot == field.npos ? nullptr : type->FindField(field.substr(dot + 1));
  if (dot != field.npos && !info) throw DriverError(fmt::format("no field \"{}\"", field));

  std::vector<std::string> lines;
  for (Component* component : ComponentsOf(*type)) {
    const void* whole = WholeObject(*component);
    const DataNode value = info ? info->Type().Write(info->In(whole)) : WriteFields(*type, whole);
    lines.push_back(fmt::format("{}: {}", component->Object().Path(), value.ToJson()));
  }
  if (lines.empty()) throw DriverError(fmt::format("no active {}", typeName));
  return lines;
}

void Driver::Call(std::string_view handler) {
  const size_t dot = handler.find('.');
  const TypeInfo* type = TypeRegistry::Current().Find(handler.substr(0, dot));
  if (!type || dot == handler.npos) throw DriverError(fmt::format("no handler \"{}\"", handler));

  // Also runs the first frames if they are still to come, so it must stand before the search for
  // components.
  PrepareToDraw();
  const auto components = ComponentsOf(*type);
  if (components.empty()) throw DriverError(fmt::format("nothing active has \"{}\"", handler));
  for (Component* component : components) {
    if (!component->Call(handler.substr(dot + 1))) {
      throw DriverError(fmt::format("no handler \"{}\"", handler));
    }
  }
}

void Driver::PrepareToDraw() {
  // Made once, at the size the screen has then, and kept for later pictures and restarts.
  if (!offscreenWindow) {
    offscreenWindow = std::make_unique<Window>(
        Window::Settings{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
  }
  RunFirstFrames();
}

void Driver::Draw() {
  PrepareToDraw();
  Graphics::DrawFrame();
  Graphics::Finish();
}

Picture Driver::Capture() {
  PrepareToDraw();
  return Graphics::CaptureFrame();
}

// Writes the object as it stands now and runs no frame first, unlike `Shot`, which may have to run
// the first ones.
void Driver::Save(std::string_view name, const std::string& file) const {
  const SceneObject* object = Scenes::Find(name);
  if (object == nullptr) throw DriverError(fmt::format("no active \"{}\"", name));
  if (!Files::Write(file, FormatContent(WriteTemplate(*object)))) {
    throw DriverError("the template was not saved");
  }
}

void Driver::Shot(const std::string& file) {
  if (!Files::Write(file, Capture().EncodePng(/*withAlpha=*/false))) {
    throw DriverError("the picture was not saved");
  }
}

}  // namespace holdout
