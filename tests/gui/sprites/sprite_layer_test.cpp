/*
 * Checks the sprite-based interface from two ends. The SpriteGallery tests run a whole scene,
 * press, swipe and click at pixels worked out from world positions, and let time pass before they
 * read the outcome. The others build their objects from a template or inline JSON in a bare
 * TestApp and read mesh, text or transform directly. A change made through Edit or a setter
 * reaches a cached mesh with a step or a Commit, and TakeErrors empties the list of logged errors
 * as it reads it.
 */
#include <gmock/gmock.h>

#include "core/tweens/look_tweens.h"
#include "engine/effects/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/picture.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/system/screen.h"
#include "gui/controls/gui_control.h"
#include "gui/controls/gui_dynamic_counter.h"
#include "gui/layout/gui_layouter.h"
#include "gui/layout/size_helper.h"
#include "gui/layout/size_setters.h"
#include "gui/localisation/localisation_manager.h"
#include "gui/sprites/drawable_mesh.h"
#include "gui/sprites/glyx_font_data.h"
#include "gui/sprites/glyx_progress_bar.h"
#include "gui/sprites/glyx_sprite_collection_data.h"
#include "gui/sprites/glyx_text_mesh.h"
#include "gui/sprites/glyx_ui_manager.h"
#include "gui/sprites/glyx_ui_scroll_view.h"
#include "gui/sprites/sprite_render_initializer.h"
#include "support/test_app.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the sprite_gallery scene, with tests/content put at the front of the content folders. The
// game member is built before the constructor body runs, so a test starts with three frames of the
// scene behind it.
class SpriteGallery : public testing::Test {
 protected:
  SpriteGallery() { game.RunFrames(3); }

  template <class T>
  static T& On(std::string_view name) {
    return *Ref<T>(Ref<SceneObject>(Scenes::Find(name))->GetComponent<T>());
  }
  // WorldToScreenPoint counts y up from the bottom, while the pointer and Capture count it down
  // from the top, so y is turned over: at a height of 720, a y of 700 becomes 20.
  static Vec2 PixelOf(Vec3 point) {
    const Vec3 screen = GlyxUIManager::Instance().UICamera().WorldToScreenPoint(point);
    return {screen.x, Screen::Size().y - screen.y};
  }
  static Vec2 PixelOf(std::string_view name) { return PixelOf(Scenes::Find(name)->Position()); }

  TestGame game{{.scene = "sprite_gallery", .configure = [](ApplicationConfig& config) {
                   config.contentFolders.insert(config.contentFolders.begin(), "tests/content");
                 }}};
};

TEST_F(SpriteGallery, IsLaidOutInLayoutPixelsAndAgainAfterAResize) {
  // 1280 by 720 is 1104 by 622 layout pixels; 800 by 600 is 1104 by 828.
  EXPECT_EQ(On<GUILayoutCell>("ShapesCell").ReceivedRect().Size(), Vec2(1104 - 200 - 331, 452));
  EXPECT_EQ(Scenes::Find("Header")->Position().y, 622 - 45);
  const Vec2 panel = PixelOf("HintCell");
  EXPECT_EQ(game.Capture().At(panel.x, panel.y), PackedColor(0x24, 0x36, 0x5E, 255));

  // The layout keeps its width of 1104, so the change shows in the height alone: the panel stays
  // 200 wide and grows from 622 - 170 = 452 to 828 - 170 = 658.
  Screen::SetSize(800, 600);
  game.RunFrames(2);
  EXPECT_EQ(On<GlyxSlicedSprite>("ListCell/Panel").Dimensions(), Vec2(200, 828 - 170));
}

TEST_F(SpriteGallery, AButtonLooksPressedAndItsClickShowsAControl) {
  game.Press(PixelOf("Play"));
  game.Wait(0.2f);
  EXPECT_EQ(On<GlyxSlicedSprite>("Face").CurrentSprite().name, "pressed");
  EXPECT_FLOAT_EQ(Scenes::Find("Play")->LocalScale().x, 0.9f);
  game.Release();
  game.Wait(0.25f);
  GUIControl& hint = On<GUIControl>("Hint");
  // A quarter of a second after the release the control is still on its way in; at 0.65 seconds it
  // has to be there.
  EXPECT_TRUE(hint.IsAnimating());
  game.Wait(0.4f);
  EXPECT_TRUE(hint.IsShown());
  EXPECT_EQ(Scenes::Find("Play")->LocalScale(), kOne);

  int hidden = 0;
  hint.Hide([&](GUIControl&) { ++hidden; });
  game.Wait(0.6f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(hint.Object().IsActiveSelf());
}

TEST_F(SpriteGallery, TheListGlidesOnAfterASwipeAndSpringsBackFromItsEnd) {
  auto& list = On<GlyxUIScrollView>("List");
  const float barAtRest = Scenes::Find("Bar")->Position().y;
  // Eight moves, each one step further, so a step of -15 drags 120 pixels up the screen and 40
  // drags 320 down. A drag up raises the offset of the list.
  const auto swipe = [&](float step) {
    game.Press(PixelOf("List"), 0);
    for (int i = 1; i <= 8; ++i) game.Move(PixelOf("List") + Vec2(0, step * i), 0);
    game.Release(0);
  };
  swipe(-15);
  const float atRelease = list.ContentOffsetValue();
  game.Wait(1);
  EXPECT_GT(list.ContentOffsetValue(), atRelease + 50);
  EXPECT_LT(Scenes::Find("Bar")->Position().y, barAtRest - 100);

  swipe(40);
  // The drag down pulls the list past its start, which shows as a negative offset until it springs
  // back to 0.
  EXPECT_LT(list.ContentOffsetValue(), 0);
  game.Wait(2);
  EXPECT_EQ(list.ContentOffsetValue(), 0);

  list.ScrollTo(list.ContentContainer().Child(4), 20);
  game.Wait(1);
  EXPECT_EQ(list.ContentOffsetValue(), 160);
}

TEST_F(SpriteGallery, ALinkInALocalisedTextCanBeTapped) {
  int taps = 0;
  On<GlyxUIItem>("Terms").OnClick.Subscribe([&](GlyxUIItem&) { ++taps; });
  auto& text = On<GlyxTextMesh>("Legal");
  // A letter has four vertices, so letter 11 begins at vertex 44, and the click lands on that
  // corner of it.
  const auto letter = [&](int index) {
    return PixelOf(text.Object().TransformPoint(text.CachedMesh().Vertices()[4 * index].position));
  };
  game.Click(letter(28));
  EXPECT_EQ(taps, 0);
  game.Click(letter(11));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(text.FormattedText().letters[11].top, Content::ParseColor("action"));
}

TEST(GlyxTextMesh, FormatsAndFitsItsText) {
  TestApp app;
  auto& mesh = *Instantiate(Content::Template("gallery/text")).GetComponent<GlyxTextMesh>();
  const auto formatted = [&](const std::string& text) {
    mesh.Edit().text = text;
    return mesh.FormattedText().Text();
  };
  // Digits are grouped by threes, a doubled caret prints one, ^cF00F leaves no letters, the angle
  // brackets around b go, and so does the lone caret at the end.
  EXPECT_EQ(formatted("1234567 ^^ ^cF00Fa<b>^"), "1 234 567 ^ ab");
  // A colour that can't be read, such as odd(1;2;3), stays out of the text too. The closing tag
  // brings c back to white.
  EXPECT_EQ(formatted("a<color=rgb(255;0;0)>b</color>c<color=odd(1;2;3)>"), "abc");
  EXPECT_EQ(mesh.FormattedText().letters[1].top, (Color{1, 0, 0, 1}));
  EXPECT_EQ(mesh.FormattedText().letters[2].top, kWhite);
  mesh.Edit().useShortNumbers = true;
  EXPECT_EQ(formatted("1234567 12345 123"), "1.2M 12.3k 123");
  mesh.Edit().useShortNumbers = false;

  mesh.Edit().maxTextLength = mesh.GetEstimatedMeshBoundsForString("win 1 000").size.x;
  mesh.Edit().breakMode = LineBreakMode::LineBreak;
  // The limit is the width of "win 1 000", so "win win" fits and the number moves to the next
  // line, the space inside it being no place to break. The last word stays whole on a line of its
  // own.
  EXPECT_EQ(formatted("win win 1000 extraordinarily"), "win win\n1 000\nextraordinarily");
  mesh.Edit().breakMode = LineBreakMode::ThreeDots;
  EXPECT_THAT(formatted("win win win"), testing::MatchesRegex("win w.{0,3}\\.\\.\\."));

  // Shrunk for its width, it must still shrink to its height.
  mesh.Edit().breakMode = LineBreakMode::ScaleDown;
  mesh.Edit().maxTextHeight = 15;
  formatted("win win win");
  EXPECT_FLOAT_EQ(mesh.TotalScale().y, 0.25f);

  // A text that fits its cell grows until it meets the nearer edge.
  mesh.Edit().breakMode = LineBreakMode::DoNothing;
  mesh.Edit().maxTextHeight = 1000;
  mesh.Edit().maxTextLength = 0;
  formatted("win");
  const float width = mesh.GetEstimatedMeshBoundsForString("win").size.x;
  mesh.Edit().maxTextLength = 3 * width;
  mesh.Edit().shouldScaleInCellSize = true;
  formatted("win");
  // The height of 1000 is out of reach, so the width decides: a cell three times as wide as the
  // word makes the scale three times that of the data.
  EXPECT_NEAR(mesh.TotalScale().x, 3 * mesh.Data().scale.x, 0.01f);
}

TEST(GlyxTextMesh, TintsEachLetterByTheRowOfTheGradientTextureThatItPicks) {
  TestApp app;
  auto& mesh = *Instantiate(Content::Template("gallery/text")).GetComponent<GlyxTextMesh>();
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};
  auto font = std::make_shared<GlyxFontData>();
  // Row 0 is a default gradient, which leaves a letter white, and row 1 runs from red at the head
  // to blue at the foot.
  font->gradientTexture = {Gradient{}, Gradient{{{0, red}, {1, blue}}}};
  mesh.Edit().font = font;
  // The head and the foot of the letter's quad, whose corners run top left, top right, bottom
  // left, bottom right.
  const auto tints = [&](int letter) {
    const std::span<const Vertex> vertices = mesh.CachedMesh().Vertices();
    return std::pair(vertices[4 * letter].color.Unpacked(), vertices[4 * letter + 2].color);
  };

  // The picks leave no letters, so the four H are letters 0 to 3: one without a pick, then rows 1,
  // 0 and 7.
  mesh.Edit().text = "H^1H^0H^7H";
  mesh.Commit();
  EXPECT_EQ(mesh.FormattedText().Text(), "HHHH");
  EXPECT_EQ(tints(0).second, PackedColor(kWhite));
  // An H spans the capitals, from the row's start to its end.
  EXPECT_GT(tints(1).first.r, 0.95f);
  EXPECT_LT(tints(1).first.b, 0.05f);
  EXPECT_EQ(tints(1).second, PackedColor(blue));
  EXPECT_EQ(tints(2).second, PackedColor(kWhite));
  EXPECT_EQ(tints(3).second, PackedColor(kWhite)) << "a row that the font lacks";

  // Row 1 becomes the row of the letters that pick none, and ^0 still overrules it.
  mesh.Edit().textureGradient = 1;
  mesh.Edit().text = "H^0H";
  mesh.Commit();
  EXPECT_EQ(tints(0).second, PackedColor(blue));
  EXPECT_EQ(tints(1).second, PackedColor(kWhite));

  // The font is shared, so the mesh hears of a change to it only when told.
  font->gradientTexture[1] = Gradient{{{0, kBlack}}};
  // A Commit alone keeps the built vertices, so the foot is still blue; after RebuildAll the next
  // Commit reads the font again.
  mesh.Commit();
  EXPECT_EQ(tints(0).second, PackedColor(blue));
  mesh.RebuildAll();
  mesh.Commit();
  EXPECT_EQ(tints(0).second, PackedColor(kBlack));
}

TEST(LocalisationManager, FallsBackToTheKeyEvenWithoutItsFile) {
  TestApp app;
  auto& manager =
      *Instantiate(Content::Template("managers/localisation")).GetComponent<LocalisationManager>();
  EXPECT_EQ(manager.GetTextByKey("game_motto"), "Glide in, gear up, hold out.");
  EXPECT_EQ(manager.CurrentLanguageFonts().size(), 1u);
  manager.SetKeysFile("text/none.csv");
  EXPECT_EQ(manager.GetTextByKey("game_motto"), "game_motto");
  EXPECT_THAT(app.TakeErrors(), ElementsAre("there is no content/text/none.csv"));
}

TEST(LocalisationManager, ReadsItsKeyFileOnceAndSwitchesLanguage) {
  TestApp app;
  auto& manager = app.Make<LocalisationManager>(R"({"components": {"LocalisationManager": {
      "keysFile": "text/keys.csv",
      "defaultLanguageAsset": {"languages": ["English"], "textAsset": "text/keys.csv"},
      "otherLanguagesAssets": [{"languages": ["Spanish"], "textAsset": "text/other.csv"}]}}})");
  // A value may hold a line break or a comma. An empty value counts as missing and a comment row
  // is no key, so both of those lookups give back the key asked for.
  EXPECT_EQ(manager.GetTextByKey("greeting"), "Hello, you\nthere");
  EXPECT_EQ(manager.GetTextByKey("quoted"), "x,y");
  EXPECT_EQ(manager.GetTextByKey("empty"), "empty");
  EXPECT_EQ(manager.GetTextByKey("[@comment] Keys for the localisation tests."),
            "[@comment] Keys for the localisation tests.");
  // One reading of the file logs the doubled greeting once, so a single error after four lookups
  // means that the file was read once.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("KEY ALLREADY EXISTS = greeting")));

  int changes = 0;
  LocalisationManager::OnLanguageChanged().Subscribe([&] { ++changes; });
  manager.ChangeLanguage("Spanish");
  EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("greeting"), "Hola");
  // Asking for the language in use changes nothing, and an unknown one falls back to the default,
  // English. That makes two changes: to Spanish and back.
  manager.ChangeLanguage("Spanish");
  manager.ChangeLanguage("Klingon");
  EXPECT_EQ(manager.GetTextByKey("greeting"), "Hello, you\nthere");
  EXPECT_EQ(changes, 2);
  // Back in English, the file is read again.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("KEY ALLREADY EXISTS = greeting")));
}

TEST(GlyxProgressBar, CoversThePartThatIsFilled) {
  // The rectangle covered gives the left and lower edges, then width and height, around the middle
  // of a bar of 64 by 64.
  struct Case {
    FillDirection direction;
    bool invert;
    float amount;
    Rect covered;
  };
  const Case cases[] = {
      {FillDirection::Horizontal, false, 0.51f, {-32, -32, 32, 64}},
      {FillDirection::Horizontal, true, 0.51f, {-1, -32, 33, 64}},
      {FillDirection::Radial180, false, 0.5f, {-32, -32, 64, 32}},
      {FillDirection::Radial360, false, 0.25f, {-32, 0, 32, 32}},
      {FillDirection::Radial360, true, 0.25f, {0, 0, 32, 32}},
      {FillDirection::Radial90, false, 0, {}},
  };
  TestApp app;
  auto& bar = Instantiate(Content::Template<GlyxProgressBar>("gallery/progress"));
  // One bar serves the whole table, so a round sets all three properties before the step that
  // brings its mesh up to date. 0.51 of 64 is 32.64, which puts the filled edge within a pixel of
  // the one listed; the distances of both corners together may come to 1.
  for (const auto& [direction, invert, amount, covered] : cases) {
    bar.SetFillDirection(direction);
    bar.SetInvert(invert);
    bar.SetFillAmount(amount);
    app.Step();
    const Bounds bounds = bar.CachedMesh().GetBounds();
    EXPECT_LE(
        Distance(Vec2(bounds.Min()), covered.Min()) + Distance(Vec2(bounds.Max()), covered.Max()),
        1)
        << EnumName(direction) << " " << invert;
  }
}

TEST(GlyxSprite, LandsOnWholePixelsWhereverItsParentsStand) {
  TestApp app;
  auto& sprite = app.Make<GlyxSprite>(R"({"position": [10.25, 0, 0],
      "children": {"Star": {"base": "gallery/sprite", "position": [3.5, 0, 0]}}})");
  app.Step();
  // 10.25 + 3.5 = 13.75 goes down to 13, not up to 14, and the left edge of the sprite lies 32
  // further left.
  EXPECT_EQ(sprite.Object().TransformPoint(sprite.CachedMesh().Vertices()[0].position).x, 13 - 32);

  GlyxSprite::PlaySpriteToFaceAnimation(sprite);
  EXPECT_EQ(sprite.Object().Parent()->ChildCount(), 2);
  app.Wait(0.5f);
  EXPECT_EQ(sprite.Object().Parent()->ChildCount(), 1);
}

TEST(SpriteRenderInitializer, ShowsASpriteOfItsCollectionThroughTheEngine) {
  TestApp app;
  constexpr std::string_view kShown = R"({"components": {"SpriteRenderer": {},
      "SpriteRenderInitializer": {"collection": "gallery", "spriteId": 99}}})";
  auto& first = app.Make<SpriteRenderInitializer>(kShown);
  auto& second = app.Make<SpriteRenderInitializer>(kShown);
  const SpriteRenderer& renderer = *first.GetComponent<SpriteRenderer>();
  EXPECT_EQ(first.SpriteID(), 0);
  EXPECT_EQ(renderer.Size(), Vec2(0.64f));
  EXPECT_EQ(renderer.GetSprite(), second.GetComponent<SpriteRenderer>()->GetSprite());

  const auto gallery = Content::Load<GlyxSpriteCollectionData>("gallery");
  first.SetSprite(gallery, "white", SpriteRenderInitializer::Anchor::UpperRight);
  EXPECT_EQ(first.SpriteID(), 3);
  EXPECT_EQ(renderer.Size(), Vec2(0.32f));
  // Anchored at its upper right, the sprite reaches left and down from the object, so its largest
  // x and y are 0.
  EXPECT_EQ(renderer.WorldBounds().Max(), Vec3(0, 0, renderer.WorldBounds().Max().z));

  first.SetSprite(gallery, "nothing");
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Sprite not found in collection: nothing")));
  EXPECT_EQ(first.SpriteID(), 3);
}

TEST(TorMesh, HasAColumnMoreThanItsSteps) {
  TestApp app;
  auto& ring = app.Make<TorMesh>(R"({"components": {"TorMesh": {}}})");
  // 44 vertices are 22 columns of two, and 126 indices are 21 steps of two triangles.
  EXPECT_EQ(ring.GetMesh().Vertices().size(), 44u);
  EXPECT_EQ(ring.GetMesh().Indices().size(), 126u);
  ring.SetBoundingBox({50, 40});
  EXPECT_EQ(ring.StretchSize(), Vec2(5, 0));
}

TEST(TrapezoidMesh, FadesItsBorderAndSitsOnItsAnchor) {
  TestApp app;
  const auto bounds = [](const TrapezoidMesh& shape) {
    Bounds box;
    for (const Vertex& vertex : shape.GetMesh().Vertices()) box.Encapsulate(vertex.position);
    return box;
  };
  auto& centred = app.Make<TrapezoidMesh>(R"({"components": {"TrapezoidMesh": {
      "vertAnchor": "Center", "horizAnchor": "Center", "topWidth": 1, "bottomWidth": 2,
      "height": 1}}})");
  auto& cornered = app.Make<TrapezoidMesh>(R"({"components": {"TrapezoidMesh": {
      "vertAnchor": "Bottom", "horizAnchor": "Left", "topWidth": 1, "bottomWidth": 2,
      "height": 1, "smoothFactorX": 0.5}}})");
  cornered.SetColor({1, 0, 0, 0.5f});

  const float factor = SizeHelper::HeightFactor();
  EXPECT_TRUE(Approximately(centred.GetMesh().Vertices()[0].position, Vec3(-1, -0.5f, 0) * factor));
  EXPECT_TRUE(Approximately(bounds(cornered).Min(), Vec3(0)));
  // The bottom is 2 wide and the smooth border adds 0.5 on either side, which makes 3.
  EXPECT_NEAR(bounds(cornered).Max().x, 3 * factor, 1e-4f);
  const auto& vertices = cornered.GetMesh().Vertices();
  ASSERT_EQ(vertices.size(), 8u);
  // An alpha of 0.5 falls between two steps of an 8-bit channel, hence the tolerance of one step.
  // The last vertex belongs to the border, which has faded to 0 there.
  EXPECT_NEAR(vertices[0].color.Unpacked().a, 0.5f, 1 / 255.0f);
  EXPECT_EQ(vertices[7].color.Unpacked().a, 0);
  EXPECT_EQ(vertices[0].color.Unpacked().g, 0);
}

TEST(GUIDynamicCounter, RunsUpToARoundedTarget) {
  TestApp app;
  auto& counter = app.Make<GUIDynamicCounter>(R"({"base": "gallery/text",
      "components": {"GUIDynamicCounter": {"counterLabel": ".", "isRoundCounter": true}}})");
  // The target 97 is rounded to 100, and the first figure on the way is a whole ten as well.
  counter.SetValue(97, false, "+");
  app.Step();
  EXPECT_EQ(counter.CounterLabel()->Text(), "+10");
  app.Wait(2);
  EXPECT_EQ(counter.CounterLabel()->Text(), "+100");
}

TEST(GUIBounceControl, RepeatsUntilItIsHidden) {
  TestApp app;
  auto& control = app.Make<GUIBounceControl>(
      R"({"components": {"GUIBounceControl": {"loopBounce": true, "duration": 0.4, "middleDelay": 0.2}}})");
  control.Show();
  app.Wait(0.8f);
  // One bounce and its delay take 0.4 + 0.2 = 0.6 seconds, so a scale above 1.1 at 0.8 belongs to
  // a repeat.
  EXPECT_GT(control.Object().LocalScale().x, 1.1f);
  control.Hide();
  app.Wait(0.6f);
  EXPECT_EQ(control.Object().LocalScale(), kOne);
}

// Each row gives the components of one object and a way to read what its tween moved. The reading
// ends at 7 throughout, so one check serves the whole table; the ambient light goes to 0.7 and is
// read times ten.
TEST(TweenKinds, EachMovesItsProperty) {
  struct Case {
    std::string components;
    std::function<float(SceneObject&)> read;
  };
  const auto material = [](SceneObject& o) {
    return o.GetComponent<MeshRenderer>()->SharedMaterial();
  };
  const Case cases[] = {
      {R"("TweenPosition": {"endPosition": 7})", [](SceneObject& o) { return o.Position().x; }},
      {R"("TweenRotation": {"endRotation": [0, 7, 0]})",
       [](SceneObject& o) { return o.EulerAngles().y; }},
      {R"("TweenTransform": {"beginTransform": "From", "endTransform": "To"})",
       [](SceneObject& o) { return o.Position().x; }},
      {R"("GlyxSprite": {"collection": "gallery"}, "TweenGlyxSpriteScale": {"endScale": 7})",
       [](SceneObject& o) { return o.GetComponent<GlyxSprite>()->Scale().x; }},
      {R"("GUILayoutCell": {}, "TweenGUICellSize": {"target": ".", "endSize": 7})",
       [](SceneObject& o) { return o.GetComponent<GUILayoutCell>()->SizeValue(); }},
      {R"("Camera": {}, "TweenFOV": {"endFOV": 7})",
       [](SceneObject& o) { return o.GetComponent<Camera>()->FieldOfView(); }},
      {R"("Camera": {}, "TweenCameraSize": {"endSize": 7})",
       [](SceneObject& o) { return o.GetComponent<Camera>()->OrthographicSize(); }},
      {R"("MeshRenderer": {}, "TweenMaterialTransparency": {"endTransparency": 7})",
       [&](SceneObject& o) { return material(o)->GetFloat("_Transparency"); }},
      {R"("MeshRenderer": {}, "ColorQuad": {}, "TweenTextureOffset": {"endOffset": 7})",
       [](SceneObject& o) { return o.GetComponent<ColorQuad>()->Offset().x; }},
      {R"("ParticleSystem": {}, "TweenParticleSystemStartSize": {"endSize": 7})",
       [](SceneObject& o) { return o.GetComponent<ParticleSystem>()->StartSize(); }},
      {R"("TweenAmbientLight": {"endColor": [0.7, 0, 0, 1]})",
       [](SceneObject&) { return Lighting::Ambient().r * 10; }},
  };
  TestApp app;
  for (const auto& [components, read] : cases) {
    auto& tween = app.Make<Tweener>(
        R"({"children": {"From": {}, "To": {"position": 7}, "It": {"components": {)" + components +
        "}}}}");
    tween.Play();
    // No row sets a duration, so 1.1 seconds has to outlast the default one.
    app.Wait(1.1f);
    EXPECT_NEAR(read(tween.Object()), 7, 1e-3) << components;
  }
}

}  // namespace
}  // namespace holdout
