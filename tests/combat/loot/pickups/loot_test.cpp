/*
 * Follows loot from the odds that choose it to the moment it can be picked up: throw directions,
 * the bytes that carry a throw, table rolls, stack sizes and the flight to the ground. Tables and
 * factories are written as JSON text, and a roll is judged by the names of the prefabs it returns.
 * The rolls draw from one shared random stream, so the test of exact odds copies that stream to
 * foresee the draws and puts it back after each roll.
 */
#include "combat/loot/pickups/loot.h"

#include <fmt/core.h>

#include "combat/firing_range.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/drops/loot_throw_directions.h"
#include "combat/loot/tables/loot_chances.h"
#include "core/packing/custom_types.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;

// Consumes directions one after another and gives each as whole degrees from forward. The angles
// are signed, so a heading of 240 shows up as -120.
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

// A sector is cut into equal slices and each throw goes down the middle of one: 180 degrees for 2
// throws gives slices of 90 with middles at -45 and 45. A full circle for 3 steps by 120 from
// forward. One call more than the planned number begins again at the first heading.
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
  // A record with a direction is 13 bytes long, one byte more than three floats. The 12 left here
  // are neither that nor the single byte of an empty record, so reading must throw instead of
  // making up a direction.
  bytes.pop_back();
  EXPECT_THROW(LootInstantiateData::DeserializeData(bytes), std::invalid_argument);
}

TEST(LootChances, ARollComesInOrderAndAGrenadeBringsNoAmmunition) {
  TestGame game;
  game.RunFrames(2);
  // Odds of 101 hit on every draw and odds of 0 on none. The bandage comes twice for its number of
  // 2, and the uzi is followed by two lots of ammunition for its 2 magazines. The bow's group is
  // hit, but its one entry states no chance and yields nothing. The grenade also asks for 2
  // magazines, yet brings none.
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

TEST(LootInstantiateData, IsKnownToTheSerialiserOnceRegistered) {
  TestGame game(EmptyScene());
  // The type must still be unknown at this point, or the first registration below would not return
  // true.
  EXPECT_EQ(CustomTypes::Find(LootInstantiateData::SERIAL_ID), nullptr);
  EXPECT_TRUE(LootInstantiateData::RegisterType());
  EXPECT_FALSE(LootInstantiateData::RegisterType());

  const CustomTypes::Entry& entry = *CustomTypes::Find(LootInstantiateData::SERIAL_ID);
  const LootInstantiateData thrown({1, 2, 3});
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(entry.serialize(bytes, &thrown), 13);
  // static_pointer_cast checks nothing, so the id looked up must belong to the very type named
  // here.
  const auto read = std::static_pointer_cast<LootInstantiateData>(entry.deserialize(bytes));
  EXPECT_EQ(read->FlyDirection(), Vec3(1, 2, 3));
}

TEST(LootFactory, StackSizesAreListedOnceAndTheDefaultsSizeCoversTheRest) {
  // The default names a listed type, which changes nothing.
  constexpr std::string_view factory = R"({ "components": { "LootFactory": {
    "lootStacksInfos": [ROWS],
    "defaultLootStackInfo": { "stackSize": 3, "lootType": TURRET } } } })";
  constexpr std::string_view turret = R"({ "lootGenericType": "Weapon", "weaponType": "Turret" })";
  // The rows go in first and contain "Turret", but the search is case-sensitive, so TURRET still
  // finds the default's placeholder.
  const auto make = [&](TestGame& game, std::string_view rows) -> LootFactory& {
    std::string text(factory);
    text.replace(text.find("ROWS"), 4, rows);
    text.replace(text.find("TURRET"), 6, turret);
    return game.Make<LootFactory>(text);
  };
  const std::string row = fmt::format(R"({{ "stackSize": 1, "lootType": {} }})", turret);
  {
    TestGame game(EmptyScene());
    const LootFactory& listed = make(game, row);
    EXPECT_EQ(listed.GetLootStackSize(LootType::Of(WeaponType::Turret)), 1);
    EXPECT_EQ(listed.GetLootStackSize(LootType::Of(WeaponType::Grenade)), 3);
  }
  TestGame game(EmptyScene());
  const LootFactory& twice = make(game, row + ", " + row);
  // The doubled row is for turrets, yet asking about grenades throws as well: the list is refused
  // as a whole. It is the lookup that throws, since the factory has been made by then.
  EXPECT_THROW(twice.GetLootStackSize(LootType::Of(WeaponType::Grenade)), std::invalid_argument);
}

TEST(LootChances, EveryOddsTestIsStrictButThoseOfCoinsAndTheDailyKey) {
  TestGame game;
  game.RunFrames(2);
  // The two draws that the roll will make next, and the first as a percentage.
  RandomStream next = Random::Stream();
  const float first = next.Value();
  const float second = next.Value();
  const auto percent = [](float draw) { return draw * LootChances::PERCENTS; };
  // The neighbouring float is the smallest change there is, so a case and its partner differ only
  // in whether the odds equal the draw. The second argument just sets the direction.
  const auto above = [](float value) { return std::nextafter(value, 1000.0f); };
  const auto below = [](float value) { return std::nextafter(value, -1.0f); };

  constexpr std::string_view supply =
      R"("healthProbabilityLoots": [{ "probability": ODDS, "lootPrefab": "@loot/supplies/bandage" }])";
  constexpr std::string_view group = R"("weaponProbabilityLoots": [{ "probability": ODDS,
      "weaponChanseLoots": [{ "chance": 100, "lootPrefab": "@loot/weapons/bow" }] }])";
  // The group always hits but uses up the first draw, which leaves the second to choose the
  // weapon. The awp, at 100, takes over when the bow misses.
  constexpr std::string_view pick = R"("weaponProbabilityLoots": [{ "probability": 101,
      "weaponChanseLoots": [{ "chance": ODDS, "lootPrefab": "@loot/weapons/bow" },
                            { "chance": 100, "lootPrefab": "@loot/weapons/awp" }] }])";
  constexpr std::string_view ammo = R"("ammoProbabilityLoot": { "probability": ODDS,
      "ammoChanseLoots": [{ "chance": 100, "lootPrefab": "@loot/ammo" }] })";
  // A number of 0 keeps the ammunition from using a draw, so the first one decides the coin.
  constexpr std::string_view coin = R"("ammoProbabilityLoot": { "number": 0 },
      "coinElementsMaxCount": 1, "coinsSpawnChance": ODDS, "coinElementPrefab": "@loot/coin")";
  constexpr std::string_view key = R"("ammoProbabilityLoot": { "number": 0 },
      "dailyKeysSpawnChance": ODDS, "dailyKeyElementPrefab": "@loot/daily_key")";
  const struct {
    std::string_view table;
    float odds;
    std::vector<std::string> loot;
  } cases[] = {
      {supply, percent(first), {}},     {supply, above(percent(first)), {"Bandage"}},
      {group, percent(first), {}},      {group, above(percent(first)), {"Bow"}},
      {pick, percent(second), {"Awp"}}, {pick, above(percent(second)), {"Bow"}},
      {ammo, percent(first), {}},       {ammo, above(percent(first)), {"Ammo"}},
      {coin, first, {"Coin"}},          {coin, below(first), {}},
      {key, first, {"DailyKey"}},       {key, below(first), {}},
  };
  for (const auto& [table, odds, loot] : cases) {
    std::string text = "{" + std::string(table) + "}";
    // Nine significant digits bring any float back exactly; fewer could round away the one step
    // between two cases.
    text.replace(text.find("ODDS"), 4, fmt::format("{:.9g}", odds));
    auto chances = FromData<LootChances>(DataNode::Parse(text));
    // Every roll sees the same two draws.
    const RandomStream before = Random::Stream();
    const std::vector<Ref<Loot>> rolled = chances.ProbabilityLoots();
    Random::Stream() = before;

    std::vector<std::string> names;
    for (const Loot* item : rolled) names.push_back(item->Name());
    EXPECT_EQ(names, loot) << text;
    EXPECT_TRUE(chances.SpawnedObjectPrefabs() == rolled) << "It keeps its latest roll";
  }
}

TEST(Loot, IsOutOfReachInFlightAndEndsUpOnTheGroundWhateverItHits) {
  FiringRange range;
  range.Wall({0, 0, 6});
  range.Breakable({4, 0, 5}, R"("health": 10)");
  const auto throwFrom = [&](Vec3 place, Vec3 velocity) -> Loot& {
    return LootFactory::Instance().ThrowAmmo(Ammo::Type::Default, range.At(place),
                                             LootInstantiateData(velocity));
  };
  // At 5 units a second towards a wall 1 unit away, this one meets it early in its flight. The
  // other drops straight onto a box and must not come to rest on top.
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
