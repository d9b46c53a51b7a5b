/*
 * Reads and writes objects as JSON and stores them in the player preferences. Parcel has a field
 * for each kind of value, and most tests turn text into a Parcel and back, comparing the result as
 * text. Input that cannot be parsed gives null, while a damaged date is reported as an error, so
 * callers have to handle both.
 */
#include "core/json/json_convert.h"

#include "core/storage/custom_player_prefs.h"
#include "engine/system/random.h"
#include "support/test_game.h"

namespace holdout {
namespace {

enum class Flavour { Plain = 0, Salted = 3 };

struct Parcel {
  static void Describe(Fields<Parcel>& fields) {
    fields.Add("name", &Parcel::name);
    fields.Add("count", &Parcel::count);
    fields.Add("weights", &Parcel::weights);
    fields.Add("stock", &Parcel::stock);
    fields.Add("sent", &Parcel::sent);
    fields.Add("curve", &Parcel::curve);
    fields.Add("any", &Parcel::any);
  }

  std::optional<std::string> name;
  // This field is not optional, so it is written even when the input lacks it, which is why 7
  // appears in many expected texts below.
  int count = 7;
  std::optional<std::vector<float>> weights;
  std::optional<Table<Flavour, bool>> stock;
  std::optional<DateTime> sent;
  std::optional<Curve> curve;
  DataNode any;
};

// This is exactly the form the writer produces, down to field order, escapes and the enum key
// written as a bare number, so that reading and writing it back can be compared character by
// character.
constexpr std::string_view kFullParcel =
    R"({"name":"\u00e9\u000b/\"\n\ud83d\ude00","count":-2,"weights":[0.1,4],"stock":{3:true},)"
    R"("sent":{"__type":"DateTime","iso":"2024-03-05T14:07:09Z"},)"
    R"("curve":{"__type":"AnimationCurve","keys":[{"inTangent":1,"outTangent":2,"inWeight":0,)"
    R"("outWeight":0,"weightedMode":0,"time":0.5,"value":3}]},"any":{"a":[1,2.5,null]}})";

std::string Reread(std::string_view text) {
  // A failed parse gives an empty optional, which is written as "null".
  return JsonConvert::SerializeObject(JsonConvert::DeserializeObject<Parcel>(text));
}

TEST(JsonConvert, ReadsAndWritesEveryKindOfValue) {
  TestGame game(EmptyScene());
  game.Clock().SetUtcOffset({2, 0, 0});

  const Parcel parcel = JsonConvert::DeserializeObject<Parcel>(kFullParcel).value();

  EXPECT_EQ(parcel.name, "é\v/\"\n😀");
  EXPECT_TRUE(parcel.stock->At(Flavour::Salted));
  // The text holds 14:07:09 in UTC, and the clock is two hours ahead, so the local value is
  // 16:07:09.
  EXPECT_EQ(parcel.sent, DateTime(2024, 3, 5, 16, 7, 9));
  EXPECT_EQ(JsonConvert::SerializeObject(parcel), kFullParcel);
}

TEST(JsonConvert, ForgivesWhatItCanAndGivesNullForTheRest) {
  TestGame game(EmptyScene());
  // A value of the wrong type leaves the field at its default, but inside a list it becomes 0 so
  // that the other items keep their places. Stray commas and braces, unknown fields and text after
  // the end are skipped. A missing end, a missing colon or extreme nesting spoils the whole text.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"count":1.5})", R"({"count":0})"},
      {R"({"count":"3","name":4,"weights":{}})", R"({"count":7})"},
      {R"({{,,"other":[{"x":1}] "count" : 2} rest)", R"({"count":2})"},
      {R"({"name":"a\qb","stock":{"Salted":false}})",
       R"({"name":"ab","count":7,"stock":{3:false}})"},
      {R"({"weights":[1,"x",null]})", R"({"count":7,"weights":[1,0,0]})"},
      {R"({"count":2)", "null"},
      {R"({"count" 2})", "null"},
      {R"({"weights":[1:2]})", "null"},
      {R"({"any":)" + std::string(100000, '[') + std::string(100000, ']') + "}", "null"},
      {"[]", "null"},
      {"", "null"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Reread(text), expected) << text.substr(0, 60);

  EXPECT_THROW(Reread(R"({"sent":{"__type":"DateTime"}})"), ContentError);
}

TEST(JsonConvert, SurvivesCutAndScrambledText) {
  TestGame game(EmptyScene());
  for (std::size_t length = 0; length < kFullParcel.size(); ++length) {
    std::string scrambled(kFullParcel);
    scrambled[length] = static_cast<char>(Random::Range(0, 256));
    Random::Pick(scrambled) = Random::Pick(kFullParcel);
    // Damage may make the text unreadable or give a different parcel; the one exception allowed
    // here is ContentError, and another kind would fail the test.
    try {
      Reread(scrambled);
    } catch (const ContentError&) {
      // A broken date or curve is reported.
    }
    // Each shortened text lacks at least the final brace, so not even the longest one counts as
    // complete.
    EXPECT_EQ(Reread(kFullParcel.substr(0, length)), "null");
  }
}

TEST(CustomPlayerPrefs, KeepsFlagsDatesAndObjectsAcrossARestart) {
  TestGame game(EmptyScene());
  game.Clock().SetUtcOffset({2, 0, 0});
  const DateTime then = DateTime::Now();
  CustomPlayerPrefs::SetBool("flag", true);
  CustomPlayerPrefs::SetInt("two", 2);
  CustomPlayerPrefs::SetDateTime("date", then);
  CustomPlayerPrefs::SetObjectValue("parcel", Parcel{.count = 9});
  CustomPlayerPrefs::SetObjectValue("none", std::optional<Parcel>());

  game.Restart();

  EXPECT_TRUE(CustomPlayerPrefs::GetBool("flag"));
  // A stored number 2 reads as false, not as the default of true: the default is for keys that
  // hold nothing.
  EXPECT_FALSE(CustomPlayerPrefs::GetBool("two", true));
  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("date"), then);
  EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<Parcel>("parcel").value().count, 9);
  // An empty object is saved as an empty string, so the key exists and the fallback text is not
  // used.
  EXPECT_EQ(CustomPlayerPrefs::GetString("none", "missing"), "");
  EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<Parcel>("none"));
}

TEST(CustomPlayerPrefs, ReportsADamagedValueAndGivesTheDefault) {
  TestGame game(EmptyScene());
  // The expected errors have to be announced before the reads that cause them.
  game.ExpectError("\"bad\" is not a date");
  game.ExpectError("\"bad\" cannot be read");
  CustomPlayerPrefs::SetString("bad", R"({"sent":{"__type":"DateTime","iso":"soon"}})");

  EXPECT_EQ(CustomPlayerPrefs::GetDateTime("bad"), DateTime::MinValue());
  EXPECT_FALSE(CustomPlayerPrefs::GetObjectValue<Parcel>("bad"));
}

}  // namespace
}  // namespace holdout
