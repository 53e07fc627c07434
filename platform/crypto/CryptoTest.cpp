#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>
#include <string>
#include <vector>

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

std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The published AES-256-GCM vector with associated data (96-bit nonce), laid out as a sealed blob; then a
// round trip, and every way a blob must fail to open.
TEST(AesGcm, OpensThePublishedVectorAndRefusesAnyChange)
{
    Aes256Key key {};
    auto keyBytes = FromHex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    std::copy(keyBytes.begin(), keyBytes.end(), key.begin());
    const auto associated = FromHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    const auto blob = FromHex("cafebabefacedbaddecaf888"
                              "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b10"
                              "56828838c5f61e6393ba7a0abcc9f662"
                              "76fc6ece0f4e1768cddf8853bb2d551b");
    auto opened = AesGcmOpen(key, blob, associated);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Hex(*opened),
        "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de6"
        "57ba637b39");

    const auto sealed = AesGcmSeal(key, Bytes("token"), associated);
    ASSERT_EQ(sealed.size(), AesGcmNonceSize + 5 + AesGcmTagSize);
    EXPECT_NE(AesGcmSeal(key, Bytes("token"), associated), sealed) << "every seal takes a fresh nonce";
    auto back = AesGcmOpen(key, sealed, associated);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), "token");
    EXPECT_TRUE(AesGcmOpen(key, AesGcmSeal(key, {}, {}), {})) << "an empty secret seals too";

    for (std::size_t i = 0; i < sealed.size(); ++i) {
        auto changed = sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(AesGcmOpen(key, changed, associated)) << "byte " << i;
    }
    EXPECT_FALSE(AesGcmOpen(key, sealed, {}));
    EXPECT_FALSE(AesGcmOpen(NewAes256Key(), sealed, associated));
    EXPECT_FALSE(AesGcmOpen(key, std::span(sealed.data(), AesGcmNonceSize + AesGcmTagSize - 1), associated));
}

TEST(HmacSha256, MatchesPublishedVectors)
{
    // RFC 4231 test case 2, and the empty key/message case.
    EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex(HmacSha256("", "")), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

// A thread's context keeps its last key: calls under the same key, another key, a key that the last one
// starts with, an empty key and a key longer than a block (hashed first) must each give the digest of
// their own key, in any order.
TEST(HmacSha256, KeptKeyNeverLeaksIntoTheNextCall)
{
    const std::string jefe = "Jefe";
    const std::string jefeData = "what do ya want for nothing?";
    const std::string jefeDigest = "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843";
    const std::string longKey(131, '\xaa'); // RFC 4231 test case 6
    const std::string longData = "Test Using Larger Than Block-Size Key - Hash Key First";
    const std::string longDigest = "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54";
    const std::string emptyDigest = "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad";
    struct Call {
        std::string Key;
        std::string Data;
        std::string Digest;
    };
    const std::vector<Call> calls {{jefe, jefeData, jefeDigest}, {jefe, jefeData, jefeDigest}, {"", "", emptyDigest},
        {"", "", emptyDigest}, {jefe, jefeData, jefeDigest},
        {"Jef", jefeData, "89630a7f7bb95aced9efa60255f18a10e7d378665751be11dd40bb9594158c29"},
        {jefe, jefeData, jefeDigest}, {longKey, longData, longDigest}, {longKey, longData, longDigest},
        {jefe, jefeData, jefeDigest}};
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(Hex(HmacSha256(calls[i].Key, calls[i].Data)), calls[i].Digest) << "call " << i;
}

// Small draws come from a per-thread reserve: no draw repeats another, across refills of the reserve
// and across a fork (the child must not hand out what its parent drew before the fork).
TEST(SecureRandom, NoDrawRepeatsAcrossRefillsAndForks)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) { // several refills of the reserve, in draws of mixed sizes
        std::array<std::uint8_t, 16> guid {};
        FillSecureRandom(guid);
        EXPECT_TRUE(seen.insert(Hex(guid)).second);
        std::array<std::uint8_t, 7> odd {};
        FillSecureRandom(odd);
    }
    std::array<std::uint8_t, 100> large {};
    FillSecureRandom(large);
    EXPECT_NE(Hex(large), std::string(200, '0'));

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::array<std::uint8_t, 16> drawn {};
        FillSecureRandom(drawn);
        _exit(write(pipeEnds[1], drawn.data(), drawn.size()) == static_cast<ssize_t>(drawn.size()) ? 0 : 1);
    }
    std::array<std::uint8_t, 16> inChild {};
    ASSERT_EQ(read(pipeEnds[0], inChild.data(), inChild.size()), static_cast<ssize_t>(inChild.size()));
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::array<std::uint8_t, 16> inParent {};
    FillSecureRandom(inParent);
    EXPECT_NE(Hex(inChild), Hex(inParent));
    EXPECT_TRUE(seen.insert(Hex(inChild)).second);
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
