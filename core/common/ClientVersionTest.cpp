/*
 * Pins how versions are parsed, printed, ordered, hashed and put on the wire. Parsing is tested
 * from both a fresh value and one already filled, because missing parts keep whatever was there.
 * The failing cases check which parts were stored before the throw as well as the type of error.
 * The wire cases do the same for absent fields, reading into a default and into a filled version.
 */
#include "core/common/ClientVersion.h"
#include "core/common/StringFormat.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace ruvo {
namespace {

using namespace testing;

TEST(ClientVersion, ParsesAndPrints)
{
    // "1.2.3.beta" passes because reading stops after the third part, so the bad fourth one is
    // never parsed.
    const struct {
        const char* Text;
        ClientVersion Expected;
    } cases[] = {
        {"6.12.1", {6, 12, 1}},
        {"7", {7, 0, 0}},
        {"7.1", {7, 1, 0}},
        {"1.2.3.4", {1, 2, 3}},
        {"1.2.3.beta", {1, 2, 3}},
        {" 2 . 3 . 4 ", {2, 3, 4}},
        {"-1.0.0", {-1, 0, 0}},
        {"+1.2.3", {1, 2, 3}},
    };
    // Parts are checked one by one, so a failure names the part and its text and does not depend
    // on operator==.
    for (const auto& c : cases) {
        const ClientVersion version(c.Text);
        EXPECT_EQ(version.MajorVersion, c.Expected.MajorVersion) << c.Text;
        EXPECT_EQ(version.MinorVersion, c.Expected.MinorVersion) << c.Text;
        EXPECT_EQ(version.Revision, c.Expected.Revision) << c.Text;
    }
    EXPECT_EQ(ClientVersion("6.12.1").VersionString(), "6.12.1");
    EXPECT_EQ(ClientVersion("-1.0.0").ToString(), "-1.0.0");
    EXPECT_EQ(Format("v{0}", ClientVersion(5, 6, 0)), "v5.6.0");
    EXPECT_EQ(ClientVersion(std::nullopt), ClientVersion::MinValue());
    EXPECT_EQ(ClientVersion(""), ClientVersion(0, 0, 0));
}

TEST(ClientVersion, SettingTheTextKeepsPartsItDoesNotHave)
{
    ClientVersion version(1, 2, 3);
    // Only the major part is replaced; a missing part is not reset to 0.
    version.SetVersionString("7");
    EXPECT_EQ(version, ClientVersion(7, 2, 3));
    version.SetVersionString("");
    version.SetVersionString(std::nullopt);
    EXPECT_EQ(version, ClientVersion(7, 2, 3));
}

TEST(ClientVersion, BadPartsFailAfterStoringThePartsBeforeThem)
{
    ClientVersion version(9, 9, 9);
    // The 1 is stored, then the empty second part throws, so minor and revision stay 9.
    EXPECT_THROW(version.SetVersionString("1..3"), FormatError);
    EXPECT_EQ(version, ClientVersion(1, 9, 9));
    EXPECT_THROW(ClientVersion("6.x.1"), FormatError);
    // A minus after a digit is not a sign, and in the next case the space inside "2 3" is not
    // trimmed.
    EXPECT_THROW(ClientVersion("3-beta"), FormatError);
    EXPECT_THROW(ClientVersion("1.2 3"), FormatError);
    // One above the int32 maximum fails, while the same digits with a minus are exactly the
    // minimum.
    EXPECT_THROW(ClientVersion("2147483648"), std::overflow_error);
    EXPECT_EQ(ClientVersion("-2147483648").MajorVersion, INT32_MIN);
}

TEST(ClientVersion, ComparesPartsNumerically)
{
    // As plain text "5.10.0" would sort before "5.9.9"; comparing numbers puts 10 above 9.
    EXPECT_GT(ClientVersion("5.10.0"), ClientVersion("5.9.9"));
    EXPECT_GE(ClientVersion("6.0.0"), ClientVersion("5.6.0"));
    EXPECT_GE(ClientVersion("5.6.0"), ClientVersion("5.6.0"));
    // A high revision never outweighs a lower minor part.
    EXPECT_FALSE(ClientVersion("5.5.99") >= ClientVersion("5.6.0"));
    EXPECT_LE(ClientVersion("5.6.0"), ClientVersion("5.6.0"));
    EXPECT_FALSE(ClientVersion("5.6.0") > ClientVersion("5.6.0"));
    EXPECT_LT(ClientVersion(-1, 0, 0), ClientVersion(0, 0, 0));
    EXPECT_EQ(ClientVersion(1, 2, 3).CompareTo(ClientVersion(1, 2, 4)), -1);
    EXPECT_EQ(ClientVersion(1, 3, 0).CompareTo(ClientVersion(1, 2, 4)), 1);
    EXPECT_EQ(ClientVersion(1, 2, 3).CompareTo(ClientVersion(1, 2, 3)), 0);
}

TEST(ClientVersion, EqualVersionsHashAlike)
{
    EXPECT_EQ(ClientVersion(1, 2, 3).GetHashCode(), 158400);
    EXPECT_EQ(ClientVersion(0, 0, 0).GetHashCode(), 0);
    // With minor and revision 0 this is 397 * 397.
    EXPECT_EQ(ClientVersion(1, 0, 0).GetHashCode(), 157609);
    EXPECT_EQ(ClientVersion(INT32_MAX, INT32_MAX, INT32_MAX).GetHashCode(),
        ClientVersion(INT32_MAX, INT32_MAX, INT32_MAX).GetHashCode()); // wraps without overflow
    // The set needs both the std::hash specialization and operator== to see the built and the
    // parsed version as one entry.
    const std::unordered_set<ClientVersion> set = {ClientVersion(1, 2, 3), ClientVersion("1.2.3")};
    EXPECT_EQ(set.size(), 1u);
}

TEST(ClientVersion, WireFormWritesAllThreeFields)
{
    // The tags 08, 10 and 18 are fields 1, 2 and 3 as varints; 12 is 0C.
    EXPECT_EQ(BytesOf(ClientVersion(6, 12, 1)), (std::vector<std::uint8_t> {0x08, 0x06, 0x10, 0x0C, 0x18, 0x01}));
    // Zeros are written too, so a default version still takes six bytes.
    EXPECT_EQ(BytesOf(ClientVersion()), (std::vector<std::uint8_t> {0x08, 0x00, 0x10, 0x00, 0x18, 0x00}));
    EXPECT_EQ(ValueOf<ClientVersion>({}), ClientVersion(0, 0, 0));
    EXPECT_EQ(ValueOf<ClientVersion>({0x10, 0x04}), ClientVersion(0, 4, 0));
    // The second argument is the value being read into; only field 2 arrives, so 1 and 3 remain.
    EXPECT_EQ(ValueOf<ClientVersion>({0x10, 0x04}, ClientVersion(1, 2, 3)),
        ClientVersion(1, 4, 3)); // absent fields keep their value
    // The unknown field (tag 20, value 7) sits before field 3, which shows that reading goes on
    // correctly after it.
    EXPECT_EQ(
        ValueOf<ClientVersion>({0x08, 0x05, 0x20, 0x07, 0x18, 0x02}), ClientVersion(5, 0, 2)); // field 4 is skipped
    const ClientVersion negative(-1, 0, 0);
    // A negative part has to survive the varint form.
    EXPECT_EQ(ValueOf<ClientVersion>(BytesOf(negative)), negative);
    EXPECT_EQ(wire::KeyOf<ClientVersion>, 22);
}

TEST(ClientVersion, AbsentVersionsCompareEqualOnlyToAbsent)
{
    // An absent version differs from any present one, in either operand order.
    const std::optional<ClientVersion> none;
    const std::optional<ClientVersion> some = ClientVersion(1, 2, 3);
    EXPECT_TRUE(none == std::optional<ClientVersion> {});
    EXPECT_FALSE(some == none);
    EXPECT_FALSE(none == some);
    EXPECT_TRUE(some == std::optional<ClientVersion>(ClientVersion("1.2.3")));
}

} // namespace
} // namespace ruvo
