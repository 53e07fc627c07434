/*
 * Pins the exact bytes of the piggy bank settings, the full state and the balance-only reply, then
 * reads them back. The cases turn on which fields are written at zero: the settings and the
 * balance-only reply write theirs, while the full state leaves out an absent balance. Both replies
 * are also checked inside the response envelope.
 */
#include "core/common/messages/Response.h"
#include "core/economy/PiggyBankBalanceResponse.h"
#include "core/economy/PiggyBankResponse.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(PiggyBankRecords, ConfigWritesItsDatesAndExactRatioAlways)
{
    // Without an id, field 1 is missing. Each date is a nested message of 4 bytes, and a zero
    // ratio is an empty nested message, 32 00.
    EXPECT_EQ(BytesOf(PiggyBankConfigDto {}), Hex("12 04 08 01 10 0F 1A 04 08 01 10 0F 20 00 28 00 32 00 38 00"));
    const auto none = ValueOf<PiggyBankConfigDto>(Bytes {});
    EXPECT_EQ(none.StartDate, DateTime::MinValue());
    EXPECT_EQ(none.EndDate, DateTime::MinValue());
    EXPECT_TRUE(none.SpendFillRatio.IsZero());

    PiggyBankConfigDto config;
    config.PiggyBankId = "pb";
    config.StartDate = DateTime(1970, 1, 2);
    config.EndDate = DateTime(1970, 1, 9);
    config.MaxQuantity = 300;
    config.FullTimerSeconds = 60;
    config.SpendFillRatio = Decimal(50, 0, false, 2);
    config.MinPurchaseBalance = 100;
    // Dates travel as zigzag day counts from the Unix epoch: day 1 is 02 and day 8 is 10. The
    // ratio 0.50 is the number 50 (32 in hex) with scale 2, written doubled as 04.
    const Bytes bytes = Concat(
        {Delimited({0x0A}, Text("pb")), Hex("12 02 08 02 1A 02 08 10 20 AC 02 28 3C 32 04 08 32 18 04 38 64")});
    EXPECT_EQ(BytesOf(config), bytes);
    const auto back = ValueOf<PiggyBankConfigDto>(bytes);
    EXPECT_EQ(back.EndDate, DateTime(1970, 1, 9));
    // Equality ignores scale, so 0.50 equals 0.5; only the text and the bytes show that the scale
    // survived.
    EXPECT_EQ(back.SpendFillRatio, Decimal(5, 0, false, 1));
    EXPECT_EQ(back.SpendFillRatio.ToString(), "0.50") << "the ratio keeps its scale";
    EXPECT_EQ(BytesOf(back), bytes);
}

TEST(PiggyBankRecords, BalanceIsTriStateAndWritesBackAsRead)
{
    const struct {
        const char* Case;
        Bytes Data;
        std::optional<std::int32_t> Balance;
    } rows[] = {
        {"absent", Bytes {}, std::nullopt},
        {"zero", Hex("10 00"), 0},
        {"some", Hex("10 2A"), 42},
    };
    for (const auto& row : rows) {
        const auto read = ValueOf<PiggyBankResponse>(row.Data);
        EXPECT_EQ(read.CurrentBalance, row.Balance) << row.Case;
        EXPECT_FALSE(read.PiggyBankConfig) << row.Case << ": no config";
        // Writing back tells an absent balance from a zero one by its bytes.
        EXPECT_EQ(BytesOf(read), row.Data) << row.Case;
    }

    PiggyBankResponse full;
    full.PiggyBankConfig = std::make_shared<PiggyBankConfigDto>();
    full.CurrentBalance = 7;
    const Bytes bytes = Concat({Delimited({0x0A}, BytesOf(PiggyBankConfigDto {})), Hex("10 07")});
    EXPECT_EQ(BytesOf(full), bytes);
    const auto envelope = ValueOf<Response<PiggyBankResponse>>(EnvelopeBytes(bytes));
    ASSERT_TRUE(envelope.Data && envelope.Data->PiggyBankConfig);
    EXPECT_EQ(envelope.Data->CurrentBalance, 7);
}

TEST(PiggyBankRecords, BalanceReplyWritesAZeroBalance)
{
    EXPECT_EQ(BytesOf(PiggyBankBalanceResponse {}), Hex("08 00"));
    EXPECT_EQ(ValueOf<PiggyBankBalanceResponse>(Hex("08 05")).CurrentBalance, 5);
    Response<PiggyBankBalanceResponse> envelope(std::make_shared<PiggyBankBalanceResponse>());
    // The payload sits in envelope field 101 (tag AA 06) with its length, 2.
    EXPECT_EQ(BytesOf(envelope), Hex("10 01 AA 06 02 08 00"));
    EXPECT_EQ(ValueOf<Response<PiggyBankBalanceResponse>>(Hex("10 01 AA 06 02 08 03")).Data->CurrentBalance, 3);
}

} // namespace
} // namespace ruvo
