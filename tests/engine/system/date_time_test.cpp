/*
 * Checks calendar arithmetic, the reading and writing of times, their stored forms across zones,
 * and the text form of numbers. Tests that depend on local time start a game and set the offset or
 * zone on its clock before they convert anything.
 */
#include "engine/system/calendar/date_time.h"

#include "engine/system/number_text.h"
#include "progression/utc_stamp.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
  // Ticks are 100 nanoseconds counted from the start of year 1: 719,162 days of 864,000,000,000
  // ticks each.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  const DateTime leapDay = DateTime(2024, 2, 28, 23, 30, 0).AddMinutes(45);
  EXPECT_EQ(leapDay.ToString(), "2024-02-29 00:15:00");
  // 31 days of January and 29 of February. Weekdays count from Sunday as 0, so the 4 below is a
  // Thursday.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);

  // Arithmetic past either end stops at that end, while the constructor throws for a day that does
  // not exist.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(leapDay.AddDays(1e30).ToString(), "9999-12-31 23:59:59");
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ParsesAnInstantIntoLocalTimeAndRefusesAnythingElse) {
  TestGame game(EmptyScene());
  game.Clock().SetUtcOffset(TimeSpan(3, 0, 0));
  const auto read = [](std::string_view text) {
    const auto time = DateTime::TryParse(text);
    return time ? time->ToString("yyyy-MM-dd HH:mm:ss.fff") : "nothing";
  };

  EXPECT_EQ(read("2026-12-31T23:59:59.999Z"), "2027-01-01 02:59:59.999");
  // 10:00 at two and a half hours behind UTC is 12:30 UTC, and 15:30 at the clock's three hours
  // ahead. The text without a zone below is taken as local and stays as it is.
  EXPECT_EQ(read("2026-05-01T10:00:00-02:30"), "2026-05-01 15:30:00.000");
  EXPECT_EQ(read("2026-05-01 10:00"), "2026-05-01 10:00:00.000");
  for (const char* bad :
       {"", "2026-13-01", "2026-05-01T24:00:00", "2026-05-01T10:00:00Zx", "26-5-1"}) {
    EXPECT_EQ(read(bad), "nothing") << bad;
  }
}

TEST(DateTime, StoredTimesComeBackAsTheirInstantInUtc) {
  TestGame game(EmptyScene());
  game.Clock().SetZone("Europe/Berlin");
  // Both are 02:30 in Berlin, an hour apart: through local time they would be one.
  const auto first = DateTime::TryParseUtc("2026-10-25T00:30:00Z");
  // 02:30 at one hour ahead is 01:30 UTC, an hour after the first.
  const auto second = DateTime::TryParseUtc("2026-10-25 02:30:00+01:00");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*second - *first, TimeSpan(1, 0, 0));
  EXPECT_EQ(second->Kind(), DateTimeKind::Utc);

  // Without a zone, as older versions wrote them: the device's time then.
  const auto read = [](std::string_view text) {
    const auto time = ReadUtcStamp(text);
    return time ? time->ToString() : "nothing";
  };
  // Berlin is two hours ahead of UTC in July and one in December, so the offset must be that of
  // the stored date, not today's.
  EXPECT_EQ(read("2026-07-01 14:00:00"), "2026-07-01 12:00:00");
  EXPECT_EQ(read("2026-12-01 14:00:00"), "2026-12-01 13:00:00");
  EXPECT_EQ(read("2026-07-01 14:00:00Z"), "2026-07-01 14:00:00");
  EXPECT_EQ(AsUtc(DateTime()), DateTime::MinValue()) << "never stays never";
  EXPECT_EQ(read("soon"), "nothing");
  EXPECT_THROW(game.Clock().SetZone("Nowhere/Atlantis"), std::invalid_argument);
}

TEST(DateTime, BinaryFormKeepsTheInstantAcrossZones) {
  TestGame game(EmptyScene());
  game.Clock().SetUtcOffset(TimeSpan(3, 0, 0));
  const int64_t stored = DateTime::Now().ToBinary();
  const DateTime localZero = DateTime().WithKind(DateTimeKind::Local);
  // Three hours ahead of UTC, this local time lies before the earliest UTC one. Converting it
  // stops at the minimum, yet the binary form must still give back the same value.
  EXPECT_EQ(DateTime::FromBinary(localZero.ToBinary()), localZero);
  EXPECT_EQ(localZero.ToUniversalTime(), DateTime::MinValue());

  game.Clock().SetUtcOffset(TimeSpan(-5, 0, 0));
  // Stored at 15:00 with three hours ahead, which is 12:00 UTC, and so 07:00 at five hours behind.
  EXPECT_EQ(DateTime::FromBinary(stored)->ToString(), "2026-06-15 07:00:00");
  EXPECT_EQ(DateTime::FromBinary(DateTime::UtcNow().ToBinary())->Kind(), DateTimeKind::Utc);
  EXPECT_FALSE(DateTime::FromBinary(INT64_MAX));
}

TEST(NumberText, WritesTheShortestFormAndReadsOnlyWholeTexts) {
  EXPECT_EQ(NumberText(0.1f), "0.1");
  EXPECT_EQ(NumberText(4.0), "4");
  // A half rounds away from zero, and a negative number that rounds to zero loses its sign.
  EXPECT_EQ(FixedText(2.5, 0), "3");
  EXPECT_EQ(FixedText(-0.01, 1), "0.0");
  EXPECT_EQ(ParseFloat(NumberText(1e20f)), 1e20f);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // The last one is one more than a 32-bit int can hold; it must be refused, not wrapped or cut to
  // the largest value.
  for (const char* bad : {"", "1,5", "12a", "+-1", "2147483648"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace holdout
