#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/loot.h"
#include "combat/loot/loot_crate.h"
#include "combat/weapons/weapon.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/hud/backpack_slot_hud.h"
#include "match/air_drops/location_air_drop.h"
#include "match/air_drops/location_air_drop_loot_spawner.h"
#include "support/test_match.h"

namespace holdout {
namespace {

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
  Vec3 Near(float x, float z) { return Flat(Player().Position()) + Vec3(x, 0, z); }

  static Vec3 FindClearing() {
    const LayerMask clutter = ~Layers::Mask({"Ground", "Character", "Ignore Raycast"});
    for (float z = -30; z < 30; z += 2) {
      for (float x = -40; x < 40; x += 2) {
        if (!Physics::CheckSphere({x, 0, z}, 5, clutter)) return {x, 0, z};
      }
    }
    throw DriverError("The island has no clearing");
  }

  /// Steers for the place until `isDone`.
  bool WalkTowards(Vec3 place, const std::function<bool()>& isDone) {
    const auto steer = [&](Vec3 way) {
      constexpr float kCloseEnough = 0.3f;
      match.SetKey(Key::W, way.z > kCloseEnough);
      match.SetKey(Key::S, way.z < -kCloseEnough);
      match.SetKey(Key::D, way.x > kCloseEnough);
      match.SetKey(Key::A, way.x < -kCloseEnough);
    };
    for (int i = 0; i < 45 && !isDone(); ++i) steer(place - Player().Position());
    steer(kZero);
    match.Wait(0.3f);
    return isDone();
  }

  /// Lays "loot/<name>" a few steps away, to the left and the right in turn, and walks over it.
  bool Collect(std::string_view name) {
    side = -side;
    const Ref<SceneObject> loot = match.Place("loot/" + std::string(name), Near(1.8f * side, 0));
    return WalkTowards(loot->Position(), [&] { return !loot; });
  }

  static Vec2 FromTop(Vec2 screenPoint) {
    return {screenPoint.x, Screen::Size().y - screenPoint.y};
  }
  static Vec2 PixelOf(const Character& target) {
    return FromTop(Camera::Main()->WorldToScreenPoint(target.CenterPosition()));
  }
  static Vec2 PixelOf(const BackpackSlot& slot) {
    return FromTop(RectTransform::Of(slot.GetBackpackSlotHUD()->Object()).ScreenRect().Center());
  }

  static bool Shows(const BackpackSlot& slot, const std::shared_ptr<Sprite>& sprite) {
    const auto images = slot.GetBackpackSlotHUD()->GetComponentsInChildren<Image>();
    return std::ranges::count(images, sprite, &Image::GetSprite) > 0;
  }
  static bool Shows(const BackpackSlot& slot, std::string_view text) {
    const auto labels = slot.GetBackpackSlotHUD()->GetComponentsInChildren<Label>();
    return std::ranges::count(labels, text, &Label::Text) > 0;
  }

  TestMatch match;
  float side = 1;
};

TEST_F(CombatPlaythrough, FindsAGunKillsWithItImprovesItAndThrowsItAway) {
  ASSERT_TRUE(Collect("weapons/beretta"));
  BackpackWeaponSlot& slot = *Weapons().SelectedSlot();
  const auto singleIcon = slot.IconImage();
  EXPECT_TRUE(Shows(slot, singleIcon));
  EXPECT_TRUE(Shows(slot, "27"));

  const Ref<Character> bot = match.AddBot(Near(0, 3.5f));
  match.Press(PixelOf(*bot));
  EXPECT_TRUE(match.WaitUntil([&] { return bot->IsDead(); }, 6));
  EXPECT_TRUE(Player().IsAiming());
  match.Release();
  EXPECT_EQ(Player().FragsCount(), 1);

  match.Wait(0.4f);
  match.Click(PixelOf(slot));
  EXPECT_TRUE(match.WaitUntil([&] { return InHand().GetMagazineCase()->IsFullMagazine(); }, 1.5f));
  EXPECT_LT(slot.Reserve(), 27);
  EXPECT_TRUE(Shows(slot, std::to_string(slot.Reserve())));

  ASSERT_TRUE(Collect("weapons/beretta"));
  EXPECT_EQ(InHand().GetWeaponType(), WeaponType::DualBeretta);
  EXPECT_FALSE(Shows(slot, singleIcon));

  const auto plainBackground = slot.RarityIconImage();
  ASSERT_TRUE(Collect("weapons/beretta"));
  EXPECT_EQ(InHand().CurrentRarity(), WeaponRarity::Green);
  EXPECT_FALSE(Shows(slot, plainBackground));

  const auto dualIcon = slot.IconImage();
  match.Press(PixelOf(slot));
  match.Wait(1);
  match.Release();
  EXPECT_EQ(InHand().GetWeaponType(), WeaponType::None);
  EXPECT_FALSE(Shows(slot, dualIcon));
  match.Wait(1.2f);
  EXPECT_FALSE(Weapons().HasAnotherWeapon());
}

TEST_F(CombatPlaythrough, HealsRaisesAShieldAndThrowsAGrenade) {
  for (const char* name : {"supplies/bandage", "supplies/small_shield", "weapons/grenade"}) {
    ASSERT_TRUE(Collect(name));
  }
  CharacterHealth& health = Player().GetCharacterHealth();
  health.ChangeHpAmount(-50);
  const float hurt = health.Health();

  const BackpackSlot& bandage = *Supplies().GetAnyHealth();
  EXPECT_TRUE(Shows(bandage, bandage.IconImage()));
  match.Click(PixelOf(bandage));
  match.Wait(1.6f);
  EXPECT_EQ(health.Health(), hurt + 30);
  EXPECT_FALSE(Shows(bandage, bandage.IconImage()));

  match.Click(PixelOf(*Supplies().GetAnyShield()));
  match.Wait(1.4f);
  EXPECT_EQ(Player().GetComponent<CharacterShield>()->CurrentShield(), 25);

  const Ref<Character> bot = match.AddBot(Near(0, 4));
  const CharacterHealth& victim = bot->GetCharacterHealth();
  match.Click(PixelOf(*bot));
  EXPECT_TRUE(match.WaitUntil([&] { return bot->IsDead() || victim.Health() < 60; }, 3));
  EXPECT_TRUE(Shows(*Weapons().SelectedSlot(), "1"));
}

TEST_F(CombatPlaythrough, PunchesABoxAndOpensACrateAndAnAirDrop) {
  const Ref<BaseHealthController> box = match.Place<BaseHealthController>("world/box", Near(0, 2));
  EXPECT_TRUE(WalkTowards(box->Position(), [&] { return !box || box->Health() < 0; }));

  const auto open = [&](const LootCrate& crate) {
    WalkTowards(crate.Position(), [&] { return Distance(crate.Position(), Near(0, 0)) < 1.4f; });
    const std::size_t before = Scenes::FindAll<Loot>().size();
    return match.WaitUntil([&] { return crate.IsOpened(); }, 2.5f) &&
           Scenes::FindAll<Loot>().size() > before;
  };
  EXPECT_TRUE(open(match.Place<LootCrate>("loot/crates/rich", Near(0, -3))));

  LocationAirDrop& drop = LocationAirDropLootSpawner::Instance()->Spawn();
  drop.Object().SetPosition(Near(3, 0) + kUp * 2.0f);
  ASSERT_TRUE(match.WaitUntil([&] { return !drop.IsFlying(); }, 2));
  EXPECT_TRUE(open(drop.GetLootCrate()));
}

}  // namespace

}  // namespace holdout
