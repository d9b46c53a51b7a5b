// What the island does for a player with keyboard and mouse. To look at each moment, name a folder
// for the pictures in HOLDOUT_SHOTS.

#include <fmt/format.h>

#include <cstdlib>

#include "characters/emotes/character_graffity.h"
#include "characters/emotes/image_spawners.h"
#include "characters/health/character_health.h"
#include "characters/motion/character_motion.h"
#include "characters/widgets/character_screen_follower.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "combat/projectiles/projectile.h"
#include "combat/weapons/weapon.h"
#include "core/utility/layer_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "match/location/location.h"
#include "match/world/breakables/dissected_wall.h"
#include "match/world/breakables/explode_damage.h"
#include "match/world/breakables/explosive_health_controller.h"
#include "match/world/door.h"
#include "match/world/house.h"
#include "match/world/location_trigger_hider.h"
#include "match/world/plants/bush.h"
#include "match/world/terrain_triggers.h"
#include "support/test_match.h"

namespace holdout {
namespace {

/// Whether a fighter-high box of this size holds nothing that blocks, hides or wets.
bool IsOpen(Vec3 center, Vec2 size, const SceneObject* except = nullptr) {
  // The box reaches from 0.3 to 0.9 above the center, clear of the ground. The second part of size
  // runs along z, so {5, 10} is 5 wide and 10 long.
  const Vec3 half{size.x / 2, 0.3f, size.y / 2};
  return std::ranges::all_of(
      Physics::OverlapBox(center + kUp * 0.6f, half, kNoRotation,
                          ~(LayerManager::GroundMask() | LayerManager::CharacterMask())),
      [&](const Collider* collider) {
        // Parts of characters don't count, nor does the object a test is about to approach, which
        // would otherwise block its own lane.
        return collider->GetComponentInParent<Character>() != nullptr ||
               (except != nullptr && collider->Object().IsInside(*except));
      });
}

// Also inherits from TestMatch, so the tests can call its controls directly.
class LivingIsland : public testing::Test, public TestMatch {
 protected:
  LivingIsland() {
    // With the loot gone, a walking player picks up just what a test lays down. The frames that
    // follow let the removal take effect before the player is moved.
    for (SceneObject* loot : Map().LootRoot().Children()) Destroy(loot);
    RunFrames();
    clearing = FindClearing();
    Teleport(*player, clearing);
  }

  /// Room to throw things northwards, as near to the middle as can be.
  static Vec3 FindClearing() {
    // Searches in rings from the middle outwards, so the first open place is also among the
    // nearest.
    for (int reach = 0; reach < 60; reach += 2) {
      for (int yaw = 0; yaw < 360; yaw += 10) {
        const Vec3 place = Euler(0, yaw, 0) * kForward * float(reach);
        // The box is centered 4 ahead and 10 long, so it covers the ground from 1 behind the place
        // to 9 in front of it.
        if (IsOpen(place + kForward * 4.0f, {5, 10})) return place;
      }
    }
    throw DriverError("The island has no clearing");
  }

  /// Puts the player near the first `T` that passes the test and lies open to one side.
  template <class T, class Test>
  T& Approach(float distance, Test test) {
    for (T* thing : Scenes::FindAll<T>()) {
      if (!test(*thing)) continue;
      // The south side comes first, so if it is open the player ends up looking north at the
      // thing.
      for (const Vec3& side : {-kForward, kRight, -kRight, kForward}) {
        const Vec3 place = Flat(thing->Position());
        const Vec2 lane = side.x == 0 ? Vec2(1, distance) : Vec2(distance, 1);
        // For a distance of 4 the lane starts 0.5 from the thing and ends at 4.5, half a step
        // behind the player. The lane is as long as the distance and 1 wide, turned to match the
        // side.
        if (!IsOpen(place + side * (distance / 2 + 0.5f), lane, &thing->Object())) continue;
        Teleport(*player, place + side * distance);
        return *thing;
      }
    }
    throw DriverError("The island has no such thing in the open");
  }

  void Steer(Vec3 way) {
    constexpr float kSlack = 0.2f;
    // Opposite keys get the same number with opposite signs, so no more than one of each pair can
    // be pressed.
    const std::pair<Key, float> keys[] = {
        {Key::D, way.x}, {Key::A, -way.x}, {Key::W, way.z}, {Key::S, -way.z}};
    for (const auto& [key, share] : keys) {
      // Calls SetKey just when a key has to change, because Steer runs again on each check of the
      // wait in WalkTo.
      if (Input::GetKey(key) != (share > kSlack)) SetKey(key, share > kSlack);
    }
  }

  void WalkTo(Vec3 goal) {
    const bool hasArrived = WaitUntil(
        [&] {
          Steer(goal - player->Position());
          // Must be wider than the dead zone of Steer. With both axes within 0.2 all keys are up,
          // and the player is then at most 0.29 away, which already counts as arrived.
          return Length(Flat(goal - player->Position())) < 0.4f;
        },
        8);
    // Lets go of the keys before a failure is thrown as well, so none stays pressed.
    Steer(kZero);
    if (!hasArrived) throw DriverError("The player got stuck");
  }

  void PickUp(WeaponType type) {
    // Drops the weapon straight down onto the player, who picks it up in the ordinary way.
    LootFactory::Instance().ThrowWeapon(type, player->Position() + kUp, -kUp, Weapon::Rarity::White,
                                        0, 30);
    if (!WaitUntil([&] { return player->CurrentWeapon().GetWeaponType() == type; }, 4)) {
      throw DriverError("The weapon was not picked up");
    }
    Wait(0.5f);
  }

  void FireAt(Vec3 target) {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(target);
    // The mouse counts from the top of the screen, the camera from the bottom, hence the
    // subtraction.
    Click(Vec2(onScreen.x, Screen::Size().y - onScreen.y));
    Wait(0.3f);
  }

  /// Gives the place where it has come to lie.
  Vec3 Throw(WeaponType type) {
    PickUp(type);
    FireAt(clearing + kForward * 5.0f);
    // Gives the gadget time to fly and settle, since its place is read right after.
    Wait(1.2f);
    return Flat(Find<Projectile>().Position());
  }

  bool HurtsANearbyBot(WeaponType gadget, std::string_view picture) {
    const Vec3 place = Throw(gadget);
    Look(fmt::format("{}_set", picture));
    // The bot is added after the gadget has been set and the first picture taken, 1.2 to its side.
    const Ref bot = &AddBot(place + kRight * 1.2f);
    const bool isHurt = WaitUntil([&] { return Wounds(*bot) > 0; }, 3);
    Wait(0.1f);
    Look(picture);
    return isHurt;
  }

  void Look(std::string_view name) {
    if (const char* folder = std::getenv("HOLDOUT_SHOTS"))
      Shot(fmt::format("{}/{}.png", folder, name));
  }

  static float Wounds(const Character& character) {
    // Points lost so far, so an unhurt character gives 0.
    return character.GetCharacterHealth().MaxHealth() - character.GetCharacterHealth().Health();
  }

  Vec3 clearing = kZero;
};

TEST_F(LivingIsland, EveryHouseCanBeReachedThroughEachOfItsDoors) {
  const std::vector<House*> houses = Scenes::FindAll<House>();
  EXPECT_GE(houses.size(), 12u);
  for (const House* house : houses) {
    SCOPED_TRACE(house->Object().Path());
    for (const SceneObject* door : house->Doors()) {
      // Doors face into the house, so forward leads inside and backward leads out.
      const Vec3 inside = door->Position() + door->Forward() * 1.5f;
      const Vec3 outside = door->Position() - door->Forward() * 1.5f;
      EXPECT_EQ(NavMesh::CalculatePath(clearing, inside).status, NavMeshPathStatus::Complete);
      // The two points lie 3 apart on either side of the door. A path of about that length goes
      // straight through it, whereas a way round by another door would be longer.
      EXPECT_NEAR(NavMesh::CalculatePath(outside, inside).Length(), 3, 0.3f) << door->Name();
    }
  }
}

TEST_F(LivingIsland, ADoorOpensAndTheRoofFadesAndReturns) {
  House& house = Find<House>();
  const SceneObject& doorway = *house.Doors().front();
  const SceneObject& leaf = doorway.GetComponentInChildren<Door>()->Object();
  const auto& hider = *house.GetComponentInChildren<LocationTriggerHider>();
  // Far enough away for the door to stay shut, and the same spot is used at the end to see it shut
  // again.
  const Vec3 outside = doorway.Position() - doorway.Forward() * 2.8f;
  Teleport(*player, outside);
  Wait(1);
  Look("house_shut");

  WalkTo(doorway.Position() - doorway.Forward());
  Wait(0.2f);
  // 270 degrees is a quarter turn backwards from 0, the angle of the shut door.
  EXPECT_NEAR(leaf.LocalEulerAngles().y, 270, 0.01f);
  Look("house_door");

  WalkTo(doorway.Position() + doorway.Forward() * 2.8f);
  Wait(0.6f);
  // Compared exactly, so the wait must be long enough for the fade to finish.
  EXPECT_EQ(hider.CurrentAlpha(), 0);
  EXPECT_EQ(player->CurrentHouse(), &house);
  Look("house_inside");

  WalkTo(outside);
  Wait(0.4f);
  EXPECT_EQ(hider.CurrentAlpha(), 1);
  EXPECT_EQ(leaf.LocalEulerAngles().y, 0);
}

TEST_F(LivingIsland, ABotFetchesAGunFromAHouseAndComesOutAgain) {
  const SceneObject& doorway = *Find<House>().Doors().front();
  // Keeps the player well away from the door, so the bot is left to fetch the gun.
  Teleport(*player, doorway.Position() - kForward * 45.0f);
  // The gun lies 2.5 behind the door and the bot starts 2 in front of it, so it has to go inside.
  Instantiate(Content::Template("loot/weapons/uzi"), doorway.Position() + doorway.Forward() * 2.5f,
              kNoRotation, &Map().LootRoot());
  Character& bot = AddBot(doorway.Position() - doorway.Forward() * 2.0f, /*thinks=*/true);

  EXPECT_TRUE(
      WaitUntil([&] { return bot.CurrentWeapon().GetWeaponType() != WeaponType::None; }, 10));
  // The weapon must have been picked up while the bot was still indoors.
  EXPECT_NE(bot.CurrentHouse(), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return bot.CurrentHouse() == nullptr; }, 20));
}

TEST_F(LivingIsland, ABushHidesThePlayerUntilAShotIsFired) {
  // The gun comes first, as picking it up takes a while and Approach then moves the player anyway.
  PickUp(WeaponType::Beretta);
  const Bush& bush = Approach<Bush>(4.5f, [](Bush&) { return true; });
  WalkTo(bush.Position());
  EXPECT_TRUE(WaitUntil([&] { return !player->Info().IsVisible(); }, 3));
  Wait(0.5f);
  Look("bush_hidden");

  // Aims past the bush, since it is the shot itself that gives the player away.
  FireAt(bush.Position() + kRight * 5.0f);
  EXPECT_TRUE(player->Info().IsVisible());
  Look("bush_revealed");
}

TEST_F(LivingIsland, SwimmingPutsTheWeaponAwayAndGivesItBack) {
  PickUp(WeaponType::Beretta);
  Vec3 bank = kZero;
  const auto hasSouthBank = [&](const Water* water) {
    // Sets bank as a side effect. The search stops at the first water that fits, so bank then
    // belongs to that one. It lies 1.5 south of the water's edge, which puts the goal 4 to the
    // north 2.5 beyond that edge.
    bank = {water->Position().x, 0, water->GetComponent<Collider>()->GetBounds().Min().z - 1.5f};
    return Map().MapBounds().Contains(bank) &&
           IsOpen(bank + kForward * 2.0f, {1, 5}, &water->Object());
  };
  ASSERT_TRUE(std::ranges::any_of(Scenes::FindAll<Water>(), hasSouthBank));
  Teleport(*player, bank);

  WalkTo(bank + kForward * 4.0f);
  EXPECT_TRUE(player->IsInWater());
  // The gun is put away, not lost: back on the bank it must be in hand again.
  EXPECT_EQ(player->CurrentWeapon().GetWeaponType(), WeaponType::None);
  Look("swimming");

  WalkTo(bank);
  EXPECT_FALSE(player->IsInWater());
  EXPECT_EQ(player->CurrentWeapon().GetWeaponType(), WeaponType::Beretta);
}

TEST_F(LivingIsland, AChainOfBarrelsKillsAndIsCreditedToTheShooter) {
  PickUp(WeaponType::Beretta);
  Ref<ExplodeDamage> second;
  const Ref first = &Approach<ExplodeDamage>(4, [&](ExplodeDamage& barrel) {
    // Cleared for each barrel tried. Approach may turn one down for want of an open lane, and the
    // neighbor found for it must not be left over for the next.
    second = nullptr;
    for (ExplodeDamage* other : Scenes::FindAll<ExplodeDamage>()) {
      if (other != &barrel && Distance(other->Position(), barrel.Position()) < 2.8f) second = other;
    }
    return second != nullptr;
  });
  const Ref victim =
      &AddBot(second->Position() + Normalized(second->Position() - first->Position()));
  Wait(0.5f);
  Look("barrels");

  // Stops as soon as the first barrel is gone, with four shots at most.
  for (int shot = 0; shot < 4 && first; ++shot) FireAt(first->Position());
  Look("barrels_blast");
  Wait(0.6f);
  EXPECT_FALSE(first || second);
  EXPECT_TRUE(victim->IsDead());
  // The player shot just the first barrel but still gets the kill.
  EXPECT_EQ(player->FragsCount(), 1);
  Look("barrels_after");
}

TEST_F(LivingIsland, AWallIsShotToPieces) {
  PickUp(WeaponType::Beretta);
  const auto& wall = Approach<DissectedWall>(4, [](DissectedWall&) { return true; });
  Wait(0.5f);
  Look("wall");
  const auto& health = *wall.GetComponent<ExplosiveHealthController>();
  for (int shot = 0; shot < 20 && !health.IsDestructed(); ++shot) FireAt(wall.Position());
  EXPECT_TRUE(health.IsDestructed());
  Look("wall_falling");
  Wait(1);
  Look("wall_fallen");
  // This is a check too: WalkTo throws if the remains of the wall still block the way.
  WalkTo(wall.Position());
}

TEST_F(LivingIsland, AMineHurtsABot) { EXPECT_TRUE(HurtsANearbyBot(WeaponType::Mine, "mine")); }

TEST_F(LivingIsland, ASharkHurtsABot) {
  EXPECT_TRUE(HurtsANearbyBot(WeaponType::SharkTrap, "shark"));
}

TEST_F(LivingIsland, ATurretHurtsABot) {
  EXPECT_TRUE(HurtsANearbyBot(WeaponType::Turret, "turret"));
}

TEST_F(LivingIsland, FlamesHurtABot) {
  EXPECT_TRUE(HurtsANearbyBot(WeaponType::FlameArea, "flames"));
}

TEST_F(LivingIsland, ATrapHoldsABot) {
  const Vec3 place = Throw(WeaponType::Trap);
  // The bot is put right onto the trap, because it does not walk there by itself.
  const Character& bot = AddBot(place);
  Wait(0.3f);
  EXPECT_LT(bot.GetCharacterMotion().SpeedFactor(), 0.2f);
  Look("trap");
}

TEST_F(LivingIsland, ADanceSpeakerMakesABotDance) {
  const Character& bot = AddBot(Throw(WeaponType::DanceSpeaker) + kRight);
  Wait(0.5f);
  EXPECT_TRUE(bot.Info().IsLocked());
  Look("dance_speaker");
}

TEST_F(LivingIsland, AHealingSpeakerHealsThePlayer) {
  player->GetCharacterHealth().ChangeHpAmount(-60);
  // The walk starts after the speaker has landed and ends one step south of it.
  WalkTo(Throw(WeaponType::HealingSpeaker) - kForward);
  Wait(1);
  // The loss of 60 must have shrunk to less than 52, which means more than 8 points were given
  // back.
  EXPECT_LT(Wounds(*player), 52);
  Look("healing_speaker");
}

TEST_F(LivingIsland, TheEmotePanelShowsAnEmojiGraffitiAndADance) {
  const auto choose = [&](std::string_view emote) {
    // The panel is opened anew for each emote. The pauses give it time to appear and the emote
    // time to start before the test looks.
    Click("Emotes");
    Wait(0.5f);
    Look("emote_panel");
    Click(emote);
    Wait(0.6f);
    Look(emote);
  };
  Wait(0.5f);
  choose("Smiling");
  EXPECT_TRUE(player->GetCharacterScreenFollower()->Emoji().Object().IsActive());
  choose("Swords");
  EXPECT_TRUE(player->GetComponent<CharacterGraffity>()->Graffity()->IsActive());
  choose("Floss");
  EXPECT_TRUE(player->Info().IsDancing());
}

}  // namespace
}  // namespace holdout
