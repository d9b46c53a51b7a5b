/*
 * Writes live objects as template text and checks that loading the text brings the same objects
 * back. Coast builds the scene from JSON and then links its two towers in code, which gives the
 * writer references that go across the tree. The tests compare a second writing with the first,
 * look at the exact text, and expect an error for a reference that leads out of the tree.
 */
#include "engine/content/template_writer.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "support/test_app.h"

namespace holdout {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A light on the coast that answers another.
class Beacon final : public Component {
 public:
  // The fields cover the kinds of value the writer has to handle: a reference to an object, to a
  // component and to a template, a number, and a link to a handler.
  static void Describe(Fields<Beacon>& fields) {
    fields.Add("lamp", &Beacon::lamp).Required();
    fields.Add("twin", &Beacon::twin);
    fields.Add("range", &Beacon::range);
    fields.Add("onFlash", &Beacon::onFlash);
    fields.Add("spare", &Beacon::spare);
    fields.Handler("Flash", &Beacon::Flash);
  }
  // Does nothing; it only has to exist so that a link can name it.
  void Flash() {}

  Ref<SceneObject> lamp;
  Ref<Beacon> twin;
  float range = 10;
  HandlerLink onFlash;
  Ref<SceneObject> spare;
};

class Writing : public testing::Test {
 protected:
  Writing() { TypeRegistry::Current().Add<Beacon>(); }

  /// Two towers of one name, each with a lamp, and a keeper who links them.
  SceneObject& Coast() {
    // The entries of "at" are x, z and a turn in degrees, so the second tower stands at (30, 0,
    // 12.5), turned by 90. The layer and the static flag are given once, on the root, and reach
    // the children from there.
    SceneObject& coast = app.Make(R"({ "layer": "Ground", "static": true, "children": {
      "Tower": {
        "tag": "Landmark",
        "components": {
          "Beacon": { "lamp": "Lamp", "range": 25, "spare": "@island/lane/straight" },
          "BoxCollider": { "size": [2, 6, 2] }
        },
        "children": { "Lamp": { "position": [0, 6, 0],
          "components": { "MeshRenderer": { "model": "shapes/sphere" } } } },
        "repeat": { "at": [[0, 0], [30, 12.5, 90]] }
      },
      "Keeper": { "active": false, "scale": 0.8,
        "components": { "Beacon": { "lamp": ".", "range": 0.00002, "onFlash": "Tower:Beacon.Flash" } } } } })");
    // Linked in code because both towers are called Tower, and a path by name could not tell them
    // apart.
    Beacon& first = *coast.Child(0).GetComponent<Beacon>();
    Beacon& second = *coast.Child(1).GetComponent<Beacon>();
    first.twin = &second;
    second.twin = &first;
    return coast;
  }

  TestApp app;
};

TEST_F(Writing, AnObjectLoadsBackFromWhatIsWritten) {
  const std::string written = FormatContent(WriteTemplate(Coast()));
  // Writing the loaded text again must change nothing. A value lost in the first writing would be
  // missing from both texts, so the copy is checked by itself below.
  EXPECT_EQ(FormatContent(WriteTemplate(Content::TemplateFromText(written))), written);

  const SceneObject& copy = app.Make(written);
  // The writer gave the second tower a name of its own, which lets references reach it.
  const SceneObject& second = *copy.Find("Tower2");
  EXPECT_EQ(second.Position(), Vec3(30, 0, 12.5f));
  EXPECT_NEAR(second.EulerAngles().y, 90, 0.01f);
  EXPECT_EQ(second.Tag(), "Landmark");
  EXPECT_TRUE(second.IsStatic());
  EXPECT_EQ(second.Layer(), Layers::Find("Ground"));
  EXPECT_EQ(second.GetComponent<BoxCollider>()->Size(), Vec3(2, 6, 2));

  const Beacon& beacon = *second.GetComponent<Beacon>();
  EXPECT_EQ(beacon.lamp, second.Find("Lamp"));
  EXPECT_EQ(beacon.twin, copy.Find("Tower")->GetComponent<Beacon>());
  EXPECT_EQ(beacon.range, 25);
  // Still the shared template, not a copy that was written out along with the scene.
  EXPECT_EQ(beacon.spare, &Content::Template("island/lane/straight"));

  const SceneObject& keeper = *copy.Find("Keeper");
  EXPECT_FALSE(keeper.IsActiveSelf());
  EXPECT_EQ(keeper.LocalScale(), Vec3(0.8f));
  // The second tower's twin is the first tower's beacon, which is the one the keeper's link must
  // reach.
  EXPECT_EQ(keeper.GetComponent<Beacon>()->onFlash.target, beacon.twin.Get());
  EXPECT_FLOAT_EQ(keeper.GetComponent<Beacon>()->range, 0.00002f) << "Only noise is rounded away";
}

TEST_F(Writing, SaysOnlyWhatDiffersFromANewComponent) {
  const DataNode coast = WriteTemplate(Coast());
  // The twin and spare fields are null, as in a new Beacon, and so are left out. The link is
  // written as a path from the keeper itself, one level up and then to the tower, with its
  // argument spelled out as 0.
  EXPECT_EQ(
      FormatContent(coast.At("children").At("Keeper").At("components")),
      R"json({ "Beacon": { "lamp": ".", "range": 2e-05, "onFlash": "../Tower:Beacon.Flash(0)" } })json"
      "\n");
  // What fits in a line stays on one; the rest is spread a member to a line.
  const std::string lamp =
      FormatContent(coast.At("children").At("Tower").At("children").At("Lamp"));
  EXPECT_EQ(
      lamp,
      R"json({ "position": [0, 6, 0], "components": { "MeshRenderer": { "model": "shapes/sphere" } } })json"
      "\n");
  EXPECT_THAT(FormatContent(coast),
              testing::StartsWith("{\n  \"layer\": \"Ground\",\n  \"static\": true,\n"));
}

TEST_F(Writing, RefusesWhatAFileCouldNotBringBack) {
  SceneObject& coast = Coast();
  // Lighthouse is made on its own, outside the coast, so no path within the written template could
  // lead to it.
  coast.Find("Keeper")->GetComponent<Beacon>()->spare = &app.Make("{}", "Lighthouse");
  EXPECT_THAT([&] { WriteTemplate(coast); },
              ThrowsMessage<ContentError>(HasSubstr("refers to Lighthouse, outside")));
}

}  // namespace
}  // namespace holdout
