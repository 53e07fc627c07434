#include "core/common/ObfuscatorUtility.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineRandomImpl.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace ruvo {
namespace {

class ObfuscatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _saved = DeploymentSettings::Current();
        DeploymentSettings settings;
        settings.ScrambleMask = 0x5A; // a throwaway test mask
        DeploymentSettings::Install(settings);
        CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
    }
    void TearDown() override { DeploymentSettings::Install(_saved); }
    DeploymentSettings _saved;
};

TEST_F(ObfuscatorTest, ScramblingTwiceRestoresAndPiecesEqualTheWhole)
{
    const std::vector<std::uint8_t> plain = {0x00, 0x01, 0x5A, 0xFF, 0x80, 0x7F};
    std::vector<std::uint8_t> whole = plain;
    ObfuscatorUtility::Obfuscate(whole, 0, 6);
    EXPECT_NE(whole, plain);
    EXPECT_EQ(whole[0], 0x5A);
    std::vector<std::uint8_t> pieces = plain;
    ObfuscatorUtility::Obfuscate(pieces, 0, 2);
    ObfuscatorUtility::Obfuscate(pieces, 2, 4);
    EXPECT_EQ(pieces, whole);
    ObfuscatorUtility::Obfuscate(whole, 0, 6);
    EXPECT_EQ(whole, plain);
    EXPECT_EQ(ObfuscatorUtility::Obfuscate(ObfuscatorUtility::Obfuscate(std::uint8_t {0x33})), 0x33);

    std::vector<std::uint8_t> untouched = plain;
    ObfuscatorUtility::Obfuscate(untouched, 3, 0);
    ObfuscatorUtility::Obfuscate(untouched, 3, -2);
    EXPECT_EQ(untouched, plain);
    EXPECT_THROW(ObfuscatorUtility::Obfuscate(untouched, 4, 3), std::out_of_range);
    EXPECT_EQ(untouched, plain);
}

TEST_F(ObfuscatorTest, ScrambledValuesRoundTripAndKeepTheirSign)
{
    const std::int32_t values[] = {0, 1, -1, 255, -256, 12345, -12345, (1 << 22) - 1, -((1 << 22) - 1)};
    for (const std::int32_t v : values) {
        for (int i = 0; i < 50; ++i) {
            const double scrambled = ObfuscatorUtility::ObfuscateValue(v);
            ASSERT_EQ(ObfuscatorUtility::UnobfuscateValue(scrambled), v) << v;
            if (v < 0)
                ASSERT_LT(scrambled, 0) << v;
            else
                ASSERT_GE(scrambled, 0) << v;
        }
    }
    std::set<double> forms;
    for (int i = 0; i < 20; ++i)
        forms.insert(ObfuscatorUtility::ObfuscateValue(77));
    EXPECT_GT(forms.size(), 15u);
}

// At the ends of the int32 range the largest fraction the generator gives would round the sum up
// to the next integer; the scrambled form stays below it, so the value still reads back.
TEST_F(ObfuscatorTest, TheLargestFractionNeverReachesTheNextInteger)
{
    const double largest = 2147483646.0 / 2147483647.0;
    for (const std::int32_t x : {INT32_MAX, INT32_MIN, (1 << 30) + 7, -(1 << 30) - 7, 0, 5}) {
        const double scrambled = ObfuscatorUtility::WithFraction(x, largest);
        EXPECT_EQ(std::trunc(scrambled), static_cast<double>(x)) << x;
        EXPECT_EQ(ObfuscatorUtility::UnobfuscateValue(scrambled), x ^ 0x5A) << x;
    }
    EXPECT_EQ(ObfuscatorUtility::WithFraction(5, 0.25), 5.25);
    EXPECT_EQ(ObfuscatorUtility::WithFraction(-5, 0.25), -5.25);
}

TEST_F(ObfuscatorTest, WithoutAConfiguredMaskScramblingFails)
{
    DeploymentSettings::Install({});
    std::vector<std::uint8_t> bytes = {1, 2};
    EXPECT_THROW(ObfuscatorUtility::Obfuscate(bytes, 0, 2), MissingDeploymentSetting);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t> {1, 2}));
}

} // namespace
} // namespace ruvo
