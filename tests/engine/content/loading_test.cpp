/*
 * Loads objects from JSON into small types made for the purpose and checks inheritance from a
 * base, references, repeats, shared objects and error messages. Describe lists the fields and
 * handlers that JSON may name, and the fixture registers the types before a test loads anything.
 * Some expected values come from the templates under loading/, not from the text in the test. The
 * last test loads the shipped content instead.
 */
#include <gmock/gmock.h>

#include "support/test_app.h"

namespace holdout {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have gaps and start below zero, so a level can be neither read nor stored as a
// position in the list.
enum class Level { Off = -1, Dim = 2, Bright = 512 };

class Lamp final : public Component {
 public:
  // A required field may not be null, while the others keep their defaults when they are not
  // given. The handler entry is what lets text such as "Lamp.SetLevel(512)" call the method.
  static void Describe(Fields<Lamp>& fields) {
    fields.Add("glow", &Lamp::glow).Required();
    fields.Add("spare", &Lamp::spare);
    fields.Add("level", &Lamp::level);
    fields.Add("watts", &Lamp::watts);
    fields.Add("onSwitch", &Lamp::onSwitch);
    fields.Handler("SetLevel", &Lamp::SetLevel);
  }
  // Any int can be converted, as int is the underlying type; 512 gives Bright.
  void SetLevel(int value) { level = static_cast<Level>(value); }

  Ref<SceneObject> glow;
  Ref<Lamp> spare;
  Level level = Level::Off;
  Table<Level, int> watts;
  HandlerLink onSwitch;
};

struct Wire {
  static void Describe(Fields<Wire>& fields) { fields.Add("amps", &Wire::amps); }
  // Makes Wire polymorphic, which the dynamic_cast to Fuse below needs.
  virtual ~Wire() = default;
  int amps = 0;
};

// Tracked is the first base, so the Wire part need not lie at the start of a Fuse. A pointer to
// one has to be converted by type, not merely reinterpreted.
struct Fuse : Tracked, Wire {
  static void Describe(Fields<Fuse>& fields) {
    // Without this call a Fuse would not know the field "amps".
    Wire::Describe(fields);
    fields.Add("slow", &Fuse::slow);
  }
  bool slow = false;
};

struct Circuit {
  static void Describe(Fields<Circuit>& fields) {
    fields.Add("first", &Circuit::first);
    fields.Add("parts", &Circuit::parts);
  }
  std::shared_ptr<Wire> first;
  std::vector<std::shared_ptr<Wire>> parts;
};

class Loading : public testing::Test {
 protected:
  Loading() { TypeRegistry::Current().Add<Lamp, Fuse>(); }
  TestApp app;
};

TEST_F(Loading, ATemplateSaysOnlyWhatDiffersFromItsBase) {
  // Tables and children are merged with the base: Dim is given here, while Bright keeps the 60 it
  // inherits. A null child is removed, and a path such as "Post/Bulb" changes an object further
  // down.
  Lamp& lamp = app.Make<Lamp>(R"json({"base": "loading/street_lamp",
      "components": {"Lamp": {"watts": {"Dim": 7}, "spare": "@loading/street_lamp",
                              "onSwitch": "Lamp.SetLevel(512)"}},
      "children": {"Sign": null, "Post/Bulb": {"scale": 3}}})json");

  EXPECT_EQ(lamp.watts.rows, (decltype(lamp.watts.rows){{Level::Dim, 7}, {Level::Bright, 60}}));
  EXPECT_EQ(lamp.Object().ChildCount(), 1);
  // The reference leads to this lamp's own bulb, not to the one in the template.
  EXPECT_EQ(lamp.glow, lamp.Object().Find("Post/Bulb"));
  EXPECT_EQ(lamp.glow->Position(), Vec3(0, 2, 0));
  EXPECT_EQ(lamp.glow->LocalScale(), Vec3(3));
  EXPECT_EQ(lamp.glow->Layer(), Layers::Find("House"));
  // A reference with @ points at the template itself; no copy of it is made.
  EXPECT_TRUE(lamp.spare->Object().IsTemplate());
  EXPECT_EQ(lamp.spare->Name(), "StreetLamp");

  lamp.onSwitch.Invoke();
  EXPECT_EQ(lamp.level, Level::Bright);
}

TEST_F(Loading, APlacementRepeatsWithReferencesOfItsOwn) {
  SceneObject& street = app.Make(R"({"children": {
      "Row": {"base": "loading/street_lamp", "position": [0, 0, 5],
              "repeat": {"to": [6, 0, 0], "count": 3}},
      "Park": {"children": {"Tree": {"repeat": {"area": [20, 20], "count": 12, "spacing": 3}}}}}})");

  // Three copies spread over 6 units stand at x = 0, 3 and 6. The second one, at (3, 0, 5), has
  // its own bulb 2 above it.
  EXPECT_EQ(street.Child(1).GetComponent<Lamp>()->glow->Position(), Vec3(3, 2, 5));
  const std::vector<SceneObject*>& trees = street.Find("Park")->Children();
  EXPECT_EQ(trees.size(), 12u);
  for (const SceneObject* a : trees) {
    for (const SceneObject* b : trees) {
      // The first condition leaves out a tree compared with itself.
      EXPECT_TRUE(a == b || Distance(a->Position(), b->Position()) >= 3);
    }
  }
}

TEST_F(Loading, ObjectsOfAnySubclassAreSharedByTheirId) {
  const std::shared_ptr<Circuit> circuit = Content::Load<Circuit>("loading/circuit");
  // Compares pointers: the second part is the very object that "first" holds, not an equal one.
  EXPECT_EQ(circuit->first, circuit->parts.at(1));
  EXPECT_EQ(circuit->first->amps, 16);
  EXPECT_TRUE(dynamic_cast<Fuse&>(*circuit->first).slow);
  // Loading the same name again, while the first result is held, gives the same object.
  EXPECT_EQ(Content::Load<Circuit>("loading/circuit"), circuit);
}

TEST_F(Loading, AMistakeIsNamedWithItsObjectAndField) {
  // Each change is laid over a base that loads, so the error can only come from the change.
  // Removing Post breaks a reference written in the base, and so the message names the base's
  // file.
  const std::pair<std::string, std::string> cases[] = {
      {R"("components": {"Lump": {}})", "Object: no type \"Lump\""},
      {R"("components": {"Lamp": {"wats": 1}})", "Object/Lamp: no field \"wats\""},
      {R"("components": {"Lamp": {"level": "Loud"}})", "Lamp.level: Level has no \"Loud\""},
      {R"("components": {"Lamp": {"watts": {"Dim": 0.5}}})", "watts[Dim]: expected a whole"},
      {R"("components": {"Lamp": {"glow": null}})", "\"glow\" is required"},
      {R"("components": {"Lamp": {"spare": "Sign"}})", "spare: \"Sign\" has no Lamp"},
      {R"("components": {"Lamp": {"onSwitch": "Lamp.Go"}})", "Lamp has no handler \"Go\""},
      {R"("children": {"Post": null})",
       "content/templates/loading/street_lamp.json: Object/Lamp.glow: no object \"Bulb\""},
      {R"("children": {"Sign": {"layer": "Sky"}})", "Object/Sign: no layer \"Sky\""},
      {R"("children": {"Sign": "../../run"})", "there is no content/templates/../../run.json"},
      {R"("positon": 1)", "an object has no \"positon\""},
      {R"("scale": 1, "scale": 2)", "\"scale\" is given twice"},
  };
  for (const auto& [change, message] : cases) {
    const std::string json = R"({"base": "loading/street_lamp", )" + change + "}";
    EXPECT_THAT([&] { app.Make(json); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST(ShippedContent, EveryFileLoadsWithEitherKindOfControls) {
  for (const std::string variant : {"keyboard", "touch"}) {
    const TestApp app([&](ApplicationConfig& config) {
      // Assigned rather than added to, so that only the shipped folder is read.
      config.contentFolders = {"content"};
      config.contentVariants = {variant};
    });
    // Reports the errors one by one, so a single run shows them all.
    for (const std::string& error : Content::LoadEverything()) ADD_FAILURE() << error;
    // The second variant is skipped after a failure, as it would largely repeat the same errors.
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace holdout
