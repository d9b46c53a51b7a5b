/*
 * Checks the life of two kinds of singleton: one that lives on a scene object and one that holds
 * settings. Both types are registered with the game before it starts. The tests cover creation on
 * first use, destruction, a second claimant and settings that have no file.
 */
#include "core/singletons/scriptable_singleton.h"
#include "core/singletons/singleton_scenelet.h"
#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {

struct Lighthouse : SingletonScenelet<Lighthouse> {};

struct UnwrittenSettings : ScriptableSingleton<UnwrittenSettings> {
  int answer = 42;
};

namespace {

class Singletons : public testing::Test {
 protected:
  TestGame game{
      EmptyScene([](TypeRegistry& types) { types.Add<Lighthouse, UnwrittenSettings>(); })};
};

TEST_F(Singletons, AreMadeOnDemandButNotAgainUntilTheNextRun) {
  EXPECT_EQ(Lighthouse::InstanceIfExist(), nullptr);
  Lighthouse& made = Lighthouse::Instance();
  EXPECT_EQ(made.Object().Path(), "AutoSingletons/Lighthouse");
  EXPECT_EQ(&Lighthouse::Instance(), &made);

  DestroyNow(made.Object());
  // Once destroyed, the instance is not made again in the same run: the Try form gives null and
  // the plain one throws. A restart lifts this.
  EXPECT_EQ(Lighthouse::TryInstance(), nullptr);
  EXPECT_THROW(Lighthouse::Instance(), std::logic_error);

  game.Restart();
  EXPECT_NE(Lighthouse::TryInstance(), nullptr);
}

TEST_F(Singletons, TheFirstOfTwoStaysTheInstance) {
  auto& first = SceneObject::Create("First").AddComponent<Lighthouse>();
  auto& second = SceneObject::Create("Second").AddComponent<Lighthouse>();
  EXPECT_TRUE(game.HasLogged("More than one awake of SingletonScenelet Lighthouse"));

  // The second one's destruction must not clear the instance, which still belongs to the first.
  DestroyNow(second);
  EXPECT_EQ(&Lighthouse::Instance(), &first);
}

TEST_F(Singletons, SettingsWithoutAFileKeepOneDefault) {
  EXPECT_FALSE(UnwrittenSettings::DoesInstanceExist());
  // Raising the default from 42 to 43 and reading it back shows that both calls reach the same
  // object.
  ++UnwrittenSettings::Instance().answer;

  EXPECT_EQ(UnwrittenSettings::Instance().answer, 43);
  EXPECT_TRUE(UnwrittenSettings::DoesInstanceExist());
  EXPECT_TRUE(game.HasLogged("No instance of UnwrittenSettings found, using default values"));
}

}  // namespace
}  // namespace holdout
