#include "core/common/ObfuscatedInt32.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/IRandom.h"
#include "core/common/ObfuscatorUtility.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace ruvo {
namespace {

using namespace testing;

struct Counted {
    ObfuscatedInt32 Count;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Counted::Count)); }
};

// A random source with a fixed seed, to reach a chosen fraction.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::int32_t seed)
        : _random(seed)
    { }
    RandomGenerator& Random() override { return _random; }

private:
    RandomGenerator _random;
};

TEST(ObfuscatedInt32, HoldsOnlyTheScrambledFormAndReadsThePlainValue)
{
    ScrambledValues scrambling;
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    for (const std::int32_t plain : {0, 1, -5, 255, 4096, (1 << 22) + 3, max, min}) {
        ObfuscatedInt32 value;
        value = plain;
        EXPECT_EQ(value.Value(), plain);
        EXPECT_NE(std::trunc(value.Scrambled()), static_cast<double>(plain)) << "the plain number is not in memory";
        ObfuscatedInt32 copy = value;
        EXPECT_EQ(copy.Scrambled(), value.Scrambled()) << "a copy keeps the form as stored";
        ObfuscatedInt32 again;
        again = plain;
        EXPECT_EQ(again, value) << "compared by the plain number, whatever the fractions";
    }
    ObfuscatedInt32 three(3);
    EXPECT_FALSE(three == ObfuscatedInt32(4));
    EXPECT_EQ(three + 1, 4) << "reads convert to the plain number";
}

TEST(ObfuscatedInt32, ANeverAssignedValueReadsZeroWithoutTheMask)
{
    const DeploymentSettings saved = DeploymentSettings::Current();
    DeploymentSettings::Install({});
    ObfuscatedInt32 value;
    EXPECT_EQ(value.Value(), 0);
    EXPECT_EQ(BytesOf(Counted {}), Hex("08 00"));
    EXPECT_THROW(value = 1, MissingDeploymentSetting);

    // Written or read without a mask, a held value fails the write or read, never escapes.
    Counted counted;
    {
        ScrambledValues scrambling;
        counted.Count = 7;
    }
    EXPECT_EQ(WriteWire(counted).Error.Kind, wire::WireErrorKind::ScramblingUnavailable);
    EXPECT_EQ(ReadWire<Counted>(Hex("08 07")).Error.Kind, wire::WireErrorKind::ScramblingUnavailable);
    DeploymentSettings::Install(saved);
}

TEST(ObfuscatedInt32, ALargeValueNeverReadsBackAsAnother)
{
    // This seed's first fraction lies within half a step of 1 at 2^31, where a sum rounded up to the
    // next integer would read the largest int32 back 7 lower: the scrambler keeps the fraction below 1,
    // and the holder checks the read-back besides.
    constexpr std::int32_t seed = 2050300;
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    ScrambledValues scrambling;
    CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>(seed));
    EXPECT_EQ(ObfuscatorUtility::UnobfuscateValue(ObfuscatorUtility::ObfuscateValue(max)), max);

    CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>(seed));
    ObfuscatedInt32 value;
    value = max;
    EXPECT_EQ(value.Value(), max) << "the draw that does not read back is taken again";
    CommonServiceFactory::Unregister<IRandom>();
}

TEST(ObfuscatedInt32, TravelsAsThePlainInt32)
{
    ScrambledValues scrambling;
    Counted counted;
    counted.Count = -5;
    EXPECT_EQ(BytesOf(counted), Hex("08 FB FF FF FF FF FF FF FF FF 01"));
    EXPECT_EQ(ValueOf<Counted>(Hex("08 FB FF FF FF FF FF FF FF FF 01")).Count, -5);
    // An int32 takes the low 32 bits of a longer varint; a wrong wire type fails.
    EXPECT_EQ(ValueOf<Counted>(Hex("08 FF FF FF FF 0F")).Count, -1);
    EXPECT_EQ(ReadWire<Counted>(Hex("0A 00")).Error.Kind, wire::WireErrorKind::Malformed);
}

} // namespace
} // namespace ruvo
