#include "combat/loot/pickups/loot.h"

#include "combat/firing_range.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/drops/loot_throw_directions.h"
#include "combat/loot/tables/loot_chances.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;

std::vector<int> Headings(ILootThrowDirectionProvider&& provider, int count) {
  std::vector<int> headings;
  for (int i = 0; i < count; ++i) {
    headings.push_back(RoundToInt(SignedAngle(kForward, provider.ConsumeDirection(), kUp)));
  }
  return headings;
}

std::vector<std::string> Roll(std::string_view table) {
  std::vector<std::string> names;
  for (const Loot* loot : FromData<LootChances>(DataNode::Parse(table)).ProbabilityLoots()) {
    names.push_back(loot->Name());
  }
  return names;
}

TEST(LootThrowDirections, SpreadEvenlyAndStartOver) {
  EXPECT_THAT(Headings(SectorLootThrowDirectionProvider(kForward, 180, 1), 2), ElementsAre(0, 0));
  EXPECT_THAT(Headings(SectorLootThrowDirectionProvider(kForward, 180, 2), 3),
              ElementsAre(-45, 45, -45));
  EXPECT_THAT(Headings(CircularLootThrowDirectionProvider(kForward, 3), 4),
              ElementsAre(0, 120, -120, 0));
}

TEST(LootInstantiateData, SurvivesBeingWrittenAndRefusesHalfADirection) {
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(LootInstantiateData::SerializeData(bytes, {}), 1);
  EXPECT_FALSE(LootInstantiateData::DeserializeData(bytes).FlyDirection());

  bytes.clear();
  LootInstantiateData::SerializeData(bytes, LootInstantiateData({1, 2, 3}));
  EXPECT_EQ(LootInstantiateData::DeserializeData(bytes).FlyDirection(), Vec3(1, 2, 3));
  bytes.pop_back();
  EXPECT_THROW(LootInstantiateData::DeserializeData(bytes), std::invalid_argument);
}

TEST(LootChances, ARollComesInOrderAndAGrenadeBringsNoAmmunition) {
  TestGame game;
  game.RunFrames(2);
  EXPECT_THAT(Roll(R"({
    "healthProbabilityLoots": [
      { "number": 2, "probability": 101, "lootPrefab": "@loot/supplies/bandage" },
      { "probability": 0, "lootPrefab": "@loot/supplies/medkit" }],
    "weaponProbabilityLoots": [
      { "probability": 101, "weaponChanseLoots": [
        { "chance": 0, "lootPrefab": "@loot/weapons/awp" },
        { "chance": 101, "magazinesNumber": 2, "lootPrefab": "@loot/weapons/uzi" }] },
      { "probability": 101, "weaponChanseLoots": [{ "lootPrefab": "@loot/weapons/bow" }] },
      { "probability": 101, "weaponChanseLoots": [
        { "chance": 101, "magazinesNumber": 2, "lootPrefab": "@loot/weapons/grenade" }] }],
    "ammoProbabilityLoot": { "ammoChanseLoots": [{ "lootPrefab": "@loot/ammo" }] },
    "coinElementsMaxCount": 1, "coinsSpawnChance": 1, "coinElementPrefab": "@loot/coin" })"),
              ElementsAre("Bandage", "Bandage", "Uzi", "Ammo", "Ammo", "Grenade", "Coin"));
}

TEST(Loot, IsOutOfReachInFlightAndEndsUpOnTheGroundWhateverItHits) {
  FiringRange range;
  range.Wall({0, 0, 6});
  range.Breakable({4, 0, 5}, R"("health": 10)");
  const auto throwFrom = [&](Vec3 place, Vec3 velocity) -> Loot& {
    return LootFactory::Instance().ThrowAmmo(Ammo::Type::Default, range.At(place),
                                             LootInstantiateData(velocity));
  };
  Loot& atTheWall = throwFrom({0, 0.8f, 5}, {0, 3, 5});
  Loot& ontoTheBox = throwFrom({4, 2, 5}, -kUp);
  EXPECT_FALSE(atTheWall.IsAvailableToBeLooted(&range.Player()));

  range.Wait(1.5f);
  for (Loot* loot : {&atTheWall, &ontoTheBox}) {
    EXPECT_TRUE(loot->IsAvailableToBeLooted(&range.Player()));
    EXPECT_NEAR(loot->Position().y, 0, 0.01f);
  }
  EXPECT_LT(atTheWall.Position().z, 6);
}

}  // namespace

}  // namespace holdout
