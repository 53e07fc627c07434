#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::crypto {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(HmacSha256, MatchesPublishedVectors)
{
    // RFC 4231 test case 2, and the empty key/message case.
    EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex(HmacSha256("", "")), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Sha256, MatchesPublishedVectors)
{
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // In pieces, the same digest; the hasher starts again after Finish.
    Sha256Hasher hasher;
    hasher.Update(Bytes("a"));
    hasher.Update(Bytes(""));
    hasher.Update(Bytes("bc"));
    EXPECT_EQ(Hex(hasher.Finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(hasher.Finish()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Base64, EncodesWithPaddingAndRoundTrips)
{
    const struct {
        std::string_view Plain;
        std::string_view Encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {"hello world", "aGVsbG8gd29ybGQ="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(Bytes(c.Plain)), c.Encoded);
        const auto decoded = Base64Decode(c.Encoded);
        ASSERT_TRUE(decoded.has_value()) << c.Encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.Plain);
    }
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, RefusesMalformedText)
{
    for (std::string_view bad :
        {"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm9v Zg==", "Zm-v", "Zg==Zg==", "=Zg=", "Zm9*"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace ruvo::crypto
