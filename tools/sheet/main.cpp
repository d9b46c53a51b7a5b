// Draws models, templates and sprites side by side into one picture, for judging art.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/graphics.h"
#include "engine/render/frame/painter.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/screen.h"
#include "engine/system/storage/files.h"
#include "playtest/driver.h"

namespace holdout {
namespace {

// A wide plane in the same colour that DrawObject gives the camera's background. It is put into
// the scene once and stays for the whole sheet.
constexpr std::string_view kGround =
    R"({"components": {"MeshRenderer": {"model": {"shapes": [{"plane": 2000, "color": "grass"}]}}}})";

// One thing to draw: the first part of its name, which decides how it is loaded, and the rest
// without an extension.
struct Subject {
  std::string folder;
  std::string path;
};

Quat ViewNamed(const std::string& name) {
  const std::map<std::string, Vec2> views{{"game", {55, 0}},
                                          {"front", {12, 160}},
                                          {"side", {10, -90}},
                                          {"back", {12, 0}},
                                          {"top", {90, 0}}};
  Vec2 angles;
  if (views.contains(name)) {
    angles = views.at(name);
  } else if (std::sscanf(name.c_str(), "%f,%f", &angles.x, &angles.y) != 2) {
    throw std::runtime_error(fmt::format("No view \"{}\"", name));
  }
  return Euler(angles.x, angles.y, 0);
}

/// Takes "models/weapons/uzi", the path of its file, or a name ending in a star.
std::vector<Subject> SubjectsNamed(std::string name) {
  // "content/models/weapons/uzi.json" becomes "models/weapons/uzi" in two steps, then splits into
  // the folder "models" and the path "weapons/uzi".
  if (name.starts_with("content/")) name.erase(0, name.find('/') + 1);
  name = std::filesystem::path(name).replace_extension().string();
  const std::string folder = name.substr(0, name.find('/'));
  std::string path = name.substr(name.find('/') + 1);
  // A full name is not looked up here; if it does not exist, that shows when it is drawn.
  if (!path.ends_with('*')) return {{folder, path}};

  path.pop_back();
  std::vector<Subject> subjects;
  for (const std::string& found : Content::List(folder)) {
    if (found.starts_with(path)) subjects.push_back({folder, found});
  }
  return subjects;
}

Picture DrawSprite(Driver& driver, const Sprite& sprite) {
  const Vec2 cell = Screen::Size();
  const Vec2 fits = cell * 0.94f / sprite.Size();
  // The smaller ratio keeps the proportions, and the limit of 1 keeps small sprites at their own
  // size. In a cell of 256, a sprite of 512 by 128 has ratios of 0.47 and 1.88, so it is drawn
  // about 241 wide and 60 high.
  const Vec2 half = sprite.Size() * std::min({fits.x, fits.y, 1.0f}) / 2.0f;
  const SubscriptionId painting = Graphics::OnPaint().Subscribe([&](Painter& painter) {
    // Fills the whole cell first, as a backdrop for the sprite painted over it.
    painter.DrawRect(nullptr, Rect::FromCorners({0, 0}, cell), Content::ParseColor("panel*1.6"));
    painter.DrawRect(sprite.GetTexture().get(),
                     Rect::FromCorners(cell / 2.0f - half, cell / 2.0f + half));
  });
  Picture picture = driver.Capture();
  // The painting refers to locals of this call and would also show up in later cells, so it must
  // end here.
  Graphics::OnPaint().Unsubscribe(painting);
  return picture;
}

Picture DrawObject(Driver& driver, SceneObject& object, Quat view) {
  std::optional<Bounds> seen;
  float lowest = 0;
  for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->GetMesh()) continue;
    // Measured along the camera's axes instead of the world's, so that the width and height are
    // those seen in the picture.
    const Bounds own = renderer->GetMesh()->GetGeometry().CalculateBounds(
        glm::mat4_cast(Inverse(view)) * renderer->Object().LocalToWorld());
    if (!seen) seen = own;
    seen->Encapsulate(own);
    lowest = std::min(lowest, renderer->MeshRenderer::WorldBounds().Min().y);
  }
  // An object without a mesh gets a unit box at the origin, so the camera still has something to
  // frame.
  const Bounds frame = seen.value_or(Bounds{kZero, kOne});
  // Since lowest starts at 0, an object reaching down to -0.5 rises by 0.51, and one wholly above
  // 0 by just 0.01. The small gap keeps a flat base from sharing a plane at height 0.
  const Vec3 lift = kUp * (0.01f - lowest);
  object.SetPosition(object.Position() + lift);

  // A child of the object, so that destroying the object takes the camera with it.
  Camera& camera = SceneObject::Create("Camera", &object).AddComponent<Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(std::max(frame.size.x, frame.size.y) * 0.6f);
  // The bounds were taken before the object rose, hence the lift, and in view axes, hence the turn
  // back by the view. The camera backs off by twice the box's diagonal plus 2.
  camera.Object().SetPose(lift + view * (frame.center - kForward * (Length(frame.size) * 2 + 2)),
                          view);
  camera.SetBackground(Content::ParseColor("grass"));
  Picture picture = driver.Capture();
  // Removed only after the capture, and before the next subject is drawn into the same scene.
  DestroyNow(object);
  return picture;
}

Picture Draw(Driver& driver, const Subject& subject, Quat view) {
  if (subject.folder == "sprites") return DrawSprite(driver, *Content::Load<Sprite>(subject.path));
  if (subject.folder == "templates") {
    return DrawObject(driver, Instantiate(Content::Template(subject.path)), view);
  }
  const std::shared_ptr<Mesh> mesh = Content::Load<Mesh>(subject.path);
  fmt::print(" ({} triangles)", mesh->Indices().size() / 3);
  SceneObject& object = SceneObject::Create(subject.path);
  object.AddComponent<MeshRenderer>().SetMesh(mesh);
  return DrawObject(driver, object, view);
}

void Paste(Picture& sheet, const Picture& cell, int left, int top) {
  // Starting at 1 leaves the first row and column of each cell black, which draws thin lines
  // between the pictures.
  for (int y = 1; y < cell.Height(); ++y) {
    for (int x = 1; x < cell.Width(); ++x) sheet.At(left + x, top + y) = cell.At(x, y);
  }
}

bool MakeSheet(const std::string& file, const std::vector<std::string>& names, Quat view,
               int cell) {
  Driver driver(
      {.scene = "", .onLog = [](LogLevel, std::string_view line) { fmt::print(" {}", line); }});
  // Each capture has to be as large as a cell, since Paste copies it without scaling.
  Screen::SetSize(cell, cell);
  Instantiate(Content::TemplateFromText(kGround));
  std::vector<Subject> subjects;
  for (const std::string& name : names)
    std::ranges::copy(SubjectsNamed(name), std::back_inserter(subjects));
  // Also keeps the column count below from being 0, which the row count divides by.
  if (subjects.empty()) throw std::runtime_error("Nothing has such a name");

  const int count = static_cast<int>(subjects.size());
  // Makes the sheet wider than high: 5 subjects give the root of 8, rounded up to 3 columns, and
  // so 2 rows. A single subject would get 2 columns, so the count is the limit.
  const int columns = std::min(count, CeilToInt(std::sqrt(count * 1.6f)));
  Picture sheet(columns * cell, (count + columns - 1) / columns * cell, kBlack);
  bool complete = true;
  for (int i = 0; i < count; ++i) {
    fmt::print("row {}, column {}: {}", i / columns + 1, i % columns + 1, subjects[i].path);
    try {
      Paste(sheet, Draw(driver, subjects[i], view), i % columns * cell, i / columns * cell);
    } catch (const ContentError& error) {
      fmt::print(" FAILED: {}", error.what());
      complete = false;
    }
    fmt::print("\n");
  }
  // Writing comes first in the condition, so an incomplete sheet is still saved, though the result
  // is false.
  return Files::Write(std::filesystem::absolute(file), sheet.EncodePng(false)) && complete;
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
  std::string file;
  std::vector<std::string> names;
  std::string view = "game";
  int cell = 256;
  CLI::App options("Draws a contact sheet of models, templates and sprites.");
  options.add_option("--view", view, "game, front, side, back, top or PITCH,YAW");
  options.add_option("--cell", cell, "The side of each picture")->check(CLI::Range(16, 2048));
  options.add_option("file", file, "The PNG to write")->required();
  options.add_option("names", names, "Such as models/weapons/* or sprites/ui/panel")->required();
  CLI11_PARSE(options, argc, argv);
  try {
    return holdout::MakeSheet(file, names, holdout::ViewNamed(view), cell) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
