/*
 * Plays through fights, healing and looting with simulated keys and mouse, then compares the state
 * of the game with what the HUD shows. The fixture puts the player on a clearing, lays out loot,
 * bots and barrels relative to the player, and turns places in the world into points to click. Its
 * readers turn widgets back into texts, numbers and shares. The steps within a test build on one
 * another: the weapon, the health and the backpack slots left by one step are what the next one
 * starts from.
 */
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "characters/widgets/character_screen_follower.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "combat/weapons/weapon.h"
#include "engine/physics/physics.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/hud/backpack_slot_hud.h"
#include "gui/widgets/gui_progress_bar.h"
#include "match/air_drops/location_air_drop.h"
#include "match/air_drops/location_air_drop_loot_spawner.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;

/// The player on a clear stretch of the island, moved by the keys and the mouse alone.
class CombatPlaythrough : public ::testing::Test {
 protected:
  CombatPlaythrough() {
    match.Teleport(Player(), FindClearing());
    match.Wait(0.5f);
  }

  Character& Player() { return *match.player; }
  Weapon& InHand() { return Player().CurrentWeapon(); }
  BackpackWeapon& Weapons() { return *Player().Info().GetBackpackWeapon(); }
  BackpackSupply& Supplies() { return *Player().Info().GetBackpackSupply(); }
  // Worked out from where the player stands at the moment of the call, at ground level, so the
  // same offsets give another place after a walk.
  Vec3 Near(float x, float z) { return Flat(Player().Position()) + Vec3(x, 0, z); }

  static Vec3 FindClearing() {
    // Everything counts as clutter except the layers named here, which would otherwise make each
    // spot look taken.
    const LayerMask clutter = ~Layers::Mask({"Ground", "Character", "Ignore Raycast"});
    for (float z = -30; z < 30; z += 2) {
      for (float x = -40; x < 40; x += 2) {
        // Scans a grid with steps of 2 and takes the first spot with a free radius of 5, not the
        // best one.
        if (!Physics::CheckSphere({x, 0, z}, 5, clutter)) return {x, 0, z};
      }
    }
    throw DriverError("The island has no clearing");
  }

  /// Steers for the place until `isDone`.
  bool WalkTowards(Vec3 place, const std::function<bool()>& isDone) {
    // Each axis has its own pair of keys and a dead zone, so the player does not swing to and fro
    // around the goal. An offset of 1.8 to the right and 0.1 ahead presses D alone.
    const auto steer = [&](Vec3 way) {
      constexpr float kCloseEnough = 0.3f;
      match.SetKey(Key::W, way.z > kCloseEnough);
      match.SetKey(Key::S, way.z < -kCloseEnough);
      match.SetKey(Key::D, way.x > kCloseEnough);
      match.SetKey(Key::A, way.x < -kCloseEnough);
    };
    // Gives up after 45 rounds, so a goal that can't be reached ends in false instead of a hang.
    // The direction is worked out anew in each round, but the place stays fixed. There is no wait
    // here, as the game moves on within the SetKey calls.
    for (int i = 0; i < 45 && !isDone(); ++i) steer(place - Player().Position());
    // A zero way lies inside both dead zones, which lets go of all four keys.
    steer(kZero);
    match.Wait(0.3f);
    // Asks once more after the pause, so that something finished in the last moments still counts.
    return isDone();
  }

  /// Lays "loot/<name>" a few steps away, to the left and the right in turn, and walks over it.
  bool Collect(std::string_view name) {
    // Flipped before use: side starts at 1, so the first item lies at -1.8 and the next at 1.8
    // from wherever the player then stands.
    side = -side;
    laid = match.Place("loot/" + std::string(name), Near(1.8f * side, 0));
    // The reference turns empty when the item is destroyed, which is the sign that it was taken.
    // An item that is refused stays, and the result is false.
    return WalkTowards(laid->Position(), [&] { return !laid; });
  }

  static Vec2 FromTop(Vec2 screenPoint) {
    // Screen points count upwards from the bottom, the mouse downwards from the top. On a screen
    // 720 high, 100 becomes 620.
    return {screenPoint.x, Screen::Size().y - screenPoint.y};
  }
  static Vec2 PixelOf(Vec3 place) { return FromTop(Camera::Main()->WorldToScreenPoint(place)); }
  static Vec2 PixelOf(const Character& target) { return PixelOf(target.CenterPosition()); }
  static Vec2 PixelOf(const BackpackSlot& slot) {
    return FromTop(RectTransform::Of(slot.GetBackpackSlotHUD()->Object()).ScreenRect().Center());
  }

  static bool Shows(const BackpackSlot& slot, const std::shared_ptr<Sprite>& sprite) {
    const auto images = slot.GetBackpackSlotHUD()->GetComponentsInChildren<Image>();
    // Looks for the very same sprite object, so a test must keep the old icon before a slot
    // changes if it wants to show that the icon is gone.
    return std::ranges::count(images, sprite, &Image::GetSprite) > 0;
  }
  static bool Shows(const BackpackSlot& slot, std::string_view text) {
    const auto labels = slot.GetBackpackSlotHUD()->GetComponentsInChildren<Label>();
    return std::ranges::count(labels, text, &Label::Text) > 0;
  }

  // What the HUD shows, read from the visible widgets alone.

  /// The texts of the visible widgets whose path ends so, top of the screen first.
  std::vector<std::string> Texts(std::string_view pathEnd) const {
    std::vector<std::pair<float, std::string>> found;
    for (const Driver::Widget& widget : match.Widgets()) {
      if (widget.path.ends_with(pathEnd)) found.emplace_back(widget.rectangle.y, widget.text);
    }
    // Stable, so widgets at the same height keep the order in which they were listed.
    std::ranges::stable_sort(found, {}, &std::pair<float, std::string>::first);
    std::vector<std::string> texts;
    for (auto& [top, text] : found) texts.push_back(std::move(text));
    return texts;
  }
  std::string Counter(std::string_view name) const {
    const auto texts = Texts(std::string("Statistic/Counters/") + std::string(name) + "/Label");
    return texts.empty() ? "" : texts.front();
  }
  /// "killer victim" for each line of the kill feed, newest first.
  std::vector<std::string> KillFeed() const {
    const auto killers = Texts("/Killer");
    const auto victims = Texts("/Victim");
    std::vector<std::string> lines;
    // Both lists are sorted by height, so equal positions belong to the same line. The shorter
    // list sets the limit in case one half of a line is not visible.
    for (std::size_t i = 0; i < std::min(killers.size(), victims.size()); ++i) {
      lines.push_back(killers[i] + " " + victims[i]);
    }
    return lines;
  }

  /// The number on a bar over the player's head, or "" while the bar is hidden.
  static std::string Number(const SceneObject& bar) {
    const auto labels = bar.GetComponentsInChildren<Label>();
    return labels.empty() ? "" : labels.front()->Text();
  }
  /// How full the front of a bar over the player's head is, or -1 while it is hidden.
  static float Filled(const SceneObject& bar) {
    for (const Slider* slider : bar.GetComponentsInChildren<Slider>()) {
      if (slider->Object().Name() == "Front") return slider->NormalizedValue();
    }
    // Differs from an empty bar, which still has a value of its own.
    return -1;
  }
  /// A bar rounds up, so that nobody alive reads 0.
  static std::string Whole(float points) {
    // For example, 41.2 points read "42" and 0.3 points read "1".
    return std::to_string(static_cast<int>(std::ceil(points)));
  }
  /// The bars keep a stub of their rounded ends when empty.
  static float BarFor(float share) {
    constexpr float kStub = 0.112f;
    // A share of 0 gives 0.112, a quarter gives 0.334 and a full bar gives 1.
    return kStub + (1 - kStub) * share;
  }
  const SceneObject& HealthBar() { return Player().GetCharacterScreenFollower()->HpRoot(); }
  const SceneObject& ShieldBar() { return Player().GetCharacterScreenFollower()->ShieldRoot(); }
  /// The share of the magazine bar that is lit, or -1 while it is hidden.
  float MagazineShown() {
    const SceneObject& root = Player().GetCharacterScreenFollower()->MagazineRoot();
    const auto bars = root.GetComponentsInChildren<GUIProgressBarWithKits>();
    if (bars.empty()) return -1;
    SceneObject& mask = *bars.front()->Object().Find("Mask");
    // The mask cuts off the unlit part of the kits, so its width divided by theirs is the share
    // that can be seen.
    return RectTransform::Of(mask).ScreenRect().width /
           RectTransform::Of(*mask.Find("Kits")).ScreenRect().width;
  }
  float MagazineHeld() {
    const IMagazineCase& magazine = *InHand().GetMagazineCase();
    // The cast comes before the division; with whole numbers, any magazine that is not full would
    // give 0.
    return static_cast<float>(magazine.CurrentAmmoAmount()) / magazine.MaxAmmoAmount();
  }

  void Look(std::string_view name) {
    // Without the variable no pictures are taken, and the checks are the same either way.
    if (const char* folder = std::getenv("HOLDOUT_SHOTS")) {
      match.Shot(fmt::format("{}/{}.png", folder, name));
    }
  }

  // Declared before laid and so destroyed after it, which means the reference goes before the
  // match does.
  TestMatch match;
  float side = 1;
  /// What `Collect` laid out last.
  Ref<SceneObject> laid;
};

TEST_F(CombatPlaythrough, FindsAGunKillsWithItImprovesItAndThrowsItAway) {
  EXPECT_EQ(MagazineShown(), -1);
  EXPECT_EQ(Number(HealthBar()), "100");
  const std::string playersAtStart = Counter("Players");
  EXPECT_EQ(Counter("Kills"), "0");

  ASSERT_TRUE(Collect("weapons/beretta"));
  BackpackWeaponSlot& slot = *Weapons().SelectedSlot();
  // Kept for later, since the same slot gets another icon when the second gun is picked up.
  const auto singleIcon = slot.IconImage();
  EXPECT_TRUE(Shows(slot, singleIcon));
  EXPECT_TRUE(Shows(slot, "27"));
  EXPECT_NEAR(MagazineShown(), 1, 0.02f);

  const Ref<Character> bot = match.AddBot(Near(0, 3.5f));
  // Holds the button down until Release, so the player keeps firing at this one point of the
  // screen.
  match.Press(PixelOf(*bot));
  match.Wait(0.25f);
  EXPECT_TRUE(Player().IsAiming());
  Look("firefight");
  EXPECT_TRUE(match.WaitUntil([&] { return bot->IsDead(); }, 6));
  match.Release();
  match.Wait(0.5f);
  EXPECT_EQ(Player().FragsCount(), 1);
  EXPECT_EQ(Counter("Kills"), "1");
  EXPECT_EQ(Counter("Players"), std::to_string(std::stoi(playersAtStart) - 1));
  EXPECT_THAT(KillFeed(), ElementsAre(Player().GetNickname() + " " + bot->GetNickname()));
  Look("kill");
  // The next steps need a magazine that is no longer full. Otherwise the bar would have nothing to
  // show and the reload nothing to fill.
  ASSERT_LT(MagazineHeld(), 1);
  EXPECT_NEAR(MagazineShown(), MagazineHeld(), 0.06f);

  // A short click on the slot of the weapon in hand reloads it. Further down, holding the button
  // on the same slot for a second throws the weapon away.
  match.Click(PixelOf(slot));
  EXPECT_TRUE(match.WaitUntil([&] { return InHand().GetMagazineCase()->IsFullMagazine(); }, 1.5f));
  match.Wait(0.5f);
  EXPECT_NEAR(MagazineShown(), 1, 0.02f);
  // The rounds for the reload come out of the reserve, which started at 27.
  EXPECT_LT(slot.Reserve(), 27);
  EXPECT_TRUE(Shows(slot, std::to_string(slot.Reserve())));

  // The second gun of the same kind makes a pair, and the third raises the rarity. Both stay in
  // the same slot, so the slot reference remains good.
  ASSERT_TRUE(Collect("weapons/beretta"));
  EXPECT_EQ(InHand().GetWeaponType(), WeaponType::DualBeretta);
  EXPECT_FALSE(Shows(slot, singleIcon));
  EXPECT_TRUE(Shows(slot, slot.IconImage()));
  EXPECT_NEAR(MagazineShown(), MagazineHeld(), 0.06f);

  const auto plainBackground = slot.RarityIconImage();
  ASSERT_TRUE(Collect("weapons/beretta"));
  EXPECT_EQ(InHand().CurrentRarity(), WeaponRarity::Green);
  EXPECT_FALSE(Shows(slot, plainBackground));
  EXPECT_TRUE(Shows(slot, slot.RarityIconImage()));

  const auto dualIcon = slot.IconImage();
  match.Press(PixelOf(slot));
  match.Wait(1);
  match.Release();
  EXPECT_EQ(InHand().GetWeaponType(), WeaponType::None);
  EXPECT_FALSE(Shows(slot, dualIcon));
  match.Wait(0.5f);
  EXPECT_EQ(MagazineShown(), -1);
  match.Wait(0.7f);
  // Checked 1.2 seconds after the release, to see that no weapon has come back.
  EXPECT_FALSE(Weapons().HasAnotherWeapon());
}

TEST_F(CombatPlaythrough, HealsRaisesAShieldAndThrowsAGrenade) {
  for (const char* name : {"weapons/uzi", "weapons/awp", "supplies/bandage",
                           "supplies/small_shield", "weapons/grenade"}) {
    ASSERT_TRUE(Collect(name)) << name;
  }
  // The five items above have filled the backpack. The medkit therefore stays on the ground, and
  // the walk ends without success.
  EXPECT_FALSE(Collect("supplies/medkit"));
  const Ref<SceneObject> refused = laid;
  Look("full_backpack");

  // A barrel shot too close for comfort.
  CharacterHealth& health = Player().GetCharacterHealth();
  const Ref<SceneObject> barrel = match.Place("world/barrel", Near(0, 2.2f));
  match.Press(PixelOf(barrel->Position() + kUp * 0.5f));
  EXPECT_TRUE(match.WaitUntil([&] { return !barrel; }, 3));
  match.Release();
  match.Wait(0.5f);
  const float hurt = health.Health();
  // The bandage gives back 30 points and full health is 100. From 70 or more the limit could cut
  // the gain short, and the exact sum below would not hold.
  ASSERT_LT(hurt, 70);
  EXPECT_EQ(Number(HealthBar()), Whole(hurt));
  EXPECT_NEAR(Filled(HealthBar()), BarFor(hurt / 100), 0.01f);

  const BackpackSlot& bandage = *Supplies().GetAnyHealth();
  // Saved before the bandage is used up, because the medkit then takes over its place and the old
  // icon must be gone.
  const auto bandageIcon = bandage.IconImage();
  EXPECT_TRUE(Shows(bandage, bandageIcon));
  match.Click(PixelOf(bandage));
  match.Wait(1.6f);
  EXPECT_EQ(health.Health(), hurt + 30);
  EXPECT_EQ(Number(HealthBar()), Whole(hurt + 30));
  EXPECT_NEAR(Filled(HealthBar()), BarFor((hurt + 30) / 100), 0.01f);
  // The medkit that found no room goes into the slot that the bandage has left.
  EXPECT_FALSE(refused);
  // Asked for again, as the one health item in the backpack is now the medkit.
  const BackpackSlot& medkit = *Supplies().GetAnyHealth();
  EXPECT_TRUE(Shows(medkit, medkit.IconImage()));
  EXPECT_FALSE(Shows(medkit, bandageIcon));

  EXPECT_EQ(Number(ShieldBar()), "");
  match.Click(PixelOf(*Supplies().GetAnyShield()));
  match.Wait(1.4f);
  EXPECT_EQ(Player().GetComponent<CharacterShield>()->CurrentShield(), 25);
  EXPECT_EQ(Number(ShieldBar()), "25");
  EXPECT_NEAR(Filled(ShieldBar()), BarFor(0.25f), 0.01f);

  const BackpackWeaponSlot& grenades = *Weapons().FindSlot(WeaponType::Grenade);
  match.Click(PixelOf(grenades));
  match.Wait(0.5f);
  ASSERT_EQ(InHand().GetWeaponType(), WeaponType::Grenade);
  // The one in hand counts with the rest.
  const int held = grenades.Reserve() + 1;
  EXPECT_TRUE(Shows(grenades, std::to_string(held)));
  const Ref<Character> bot = match.AddBot(Near(0, 4));
  const CharacterHealth& victim = bot->GetCharacterHealth();
  match.Click(PixelOf(*bot));
  // Either outcome proves the hit: a bot that dies, or one that lives with less than 60 points.
  EXPECT_TRUE(match.WaitUntil([&] { return bot->IsDead() || victim.Health() < 60; }, 3));
  match.Wait(0.15f);
  Look("explosion");
  EXPECT_TRUE(Shows(grenades, std::to_string(held - 1)));
}

TEST_F(CombatPlaythrough, PunchesABoxAndOpensACrateAndAnAirDrop) {
  const Ref<BaseHealthController> box = match.Place<BaseHealthController>("world/box", Near(0, 2));
  // With no weapon in hand, walking up to the box is enough to punch it. The reference is tested
  // first, since a box that has been destroyed can't be asked for its health.
  EXPECT_TRUE(WalkTowards(box->Position(), [&] { return !box || box->Health() < 0; }));

  // Walks up to the crate and takes what comes out of it into the empty backpack.
  const auto open = [&](const LootCrate& crate) {
    WalkTowards(crate.Position(), [&] { return Distance(crate.Position(), Near(0, 0)) < 1.4f; });
    // The result of the walk is ignored, as the crate opening is what counts. If the player never
    // got close, this wait runs out and the test fails.
    if (!match.WaitUntil([&] { return crate.IsOpened(); }, 2.5f)) return false;
    match.Wait(1.5f);
    // Walking to one may pick up another on the way.
    std::vector<Ref<const Loot>> spilled;
    // Gathered before the first step, as references that turn empty when an item is taken. The
    // radius of 6 leaves out loot that lies elsewhere on the island.
    for (const Loot* loot : Scenes::FindAll<Loot>()) {
      if (Distance(loot->Position(), crate.Position()) <= 6) spilled.emplace_back(loot);
    }
    for (const Ref<const Loot>& lying : spilled) {
      if (lying) WalkTowards(lying->Position(), [&] { return !lying; });
    }
    return true;
  };
  const auto filledSlots = [&] { return Texts("/Item/Rarity/Icon").size(); };
  EXPECT_EQ(filledSlots(), 0u);
  EXPECT_TRUE(open(match.Place<LootCrate>("loot/crates/rich", Near(0, -3))));
  const std::size_t fromTheCrate = filledSlots();
  EXPECT_GT(fromTheCrate, 0u);

  LocationAirDrop* const dropped = LocationAirDropLootSpawner::Instance()->Spawn();
  // Spawn gives a pointer, so the test stops here if it is null, before the drop is used.
  ASSERT_TRUE(dropped);
  LocationAirDrop& drop = *dropped;
  // Moves the drop to 2 above the ground, close to the player, which leaves a fall short enough
  // for the wait of 2 seconds.
  drop.Object().SetPosition(Near(3, 0) + kUp * 2.0f);
  ASSERT_TRUE(match.WaitUntil([&] { return !drop.IsFlying(); }, 2));
  EXPECT_TRUE(open(drop.GetLootCrate()));
  EXPECT_GT(filledSlots(), fromTheCrate);
}

}  // namespace

}  // namespace holdout
