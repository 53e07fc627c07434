#include "core/wire/DateTime.h"
#include "core/wire/Decimal.h"
#include "core/wire/Guid.h"

#include <gtest/gtest.h>

#include <set>

namespace ruvo {
namespace {

TEST(Guid, KeepsThePlatformByteOrderAndBothTextForms)
{
    auto guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    ASSERT_TRUE(guid);
    std::array<std::uint8_t, 16> expected
        = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(guid->ToByteArray(), expected);
    EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(guid->ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(Guid::Parse("00112233445566778899aabbccddeeff"), guid);
    EXPECT_EQ(Guid::Parse("{00112233-4455-6677-8899-aabbccddeeff}"), guid);
    for (const char* bad : {"", "0011223344556677", "00112233-4455-6677-8899-aabbccddeefg",
             "00112233+4455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeeff0"}) {
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    }
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, NewGuidIsRandomVersionFour)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        Guid guid = Guid::NewGuid();
        std::string text = guid.ToString();
        EXPECT_EQ(text[14], '4');
        EXPECT_TRUE(text[19] == '8' || text[19] == '9' || text[19] == 'a' || text[19] == 'b');
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Decimal, ComparesByValueAndKeepsItsScaleInText)
{
    Decimal a(15, 0, false, 1);
    Decimal b(150, 0, false, 2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.ToString(), "1.5");
    EXPECT_EQ(b.ToString(), "1.50");
    EXPECT_LT(Decimal(-1), Decimal());
    EXPECT_EQ(Decimal(0, 0, true, 3), Decimal());
    EXPECT_EQ(Decimal(5, 0, false, 3).ToString(), "0.005");
    EXPECT_EQ(Decimal::Parse("-12.340"), Decimal(12340, 0, true, 3));
    EXPECT_EQ(Decimal::Parse("-12.340")->ToString(), "-12.340");
    EXPECT_FALSE(Decimal::Parse("1.2.3"));
    EXPECT_FALSE(Decimal::Parse("79228162514264337593543950336")); // 2^96
    EXPECT_DOUBLE_EQ(Decimal(25, 0, true, 1).ToDouble(), -2.5);
}

TEST(DateTime, CountsTicksFromYearOne)
{
    DateTime epoch(1970, 1, 1);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    DateTime leap(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Millisecond(), 999);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue());
    EXPECT_EQ(leap.ToString(), "2024-02-29T23:59:58.9990000");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_EQ(DateTime(1970, 1, 2) - epoch, TimeSpan::FromDays(1));
}

} // namespace
} // namespace ruvo
