/*
 * Checks that an image comes back unchanged from encoding and decoding, in memory and through a
 * file, and that bad input gives an error with a text. Both tests start from a small generated
 * pattern. Three of the bad inputs are made from a good encoding, so they still begin with the PNG
 * signature and have to be refused further on.
 */
#include "platform/ui/Png.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

namespace ruvo::uikit {
namespace {

media::RgbaImage Checker(int width, int height)
{
    media::RgbaImage image {width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The channels differ from one another and alpha is 100 on the off squares, so swapped
            // channels or colours multiplied by alpha would show. The steps fit a byte up to 13
            // columns and 9 rows.
            bool on = (x + y) % 2 == 0;
            image.pixels.insert(image.pixels.end(),
                {static_cast<std::uint8_t>(on ? 255 : 0), static_cast<std::uint8_t>(x * 20),
                    static_cast<std::uint8_t>(y * 30), static_cast<std::uint8_t>(on ? 255 : 100)});
        }
    return image;
}

TEST(Png, RoundTripsRgbaExactlyThroughMemoryAndFiles)
{
    media::RgbaImage image = Checker(7, 5);
    auto encoded = Png::Encode(image);
    ASSERT_TRUE(encoded) << encoded.error;
    EXPECT_EQ(std::vector<std::uint8_t>(encoded.value->begin(), encoded.value->begin() + 8),
        (std::vector<std::uint8_t> {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    auto decoded = Png::Decode(*encoded.value);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.value->width, 7);
    EXPECT_EQ(decoded.value->height, 5);
    EXPECT_EQ(decoded.value->pixels, image.pixels);

    ruvo::testing::TemporaryFolder folder;
    auto path = folder.Path() / "shot.png";
    auto written = Png::WriteFile(path, image);
    ASSERT_TRUE(written) << written.error;
    auto read = Png::ReadFile(path);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->pixels, image.pixels);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";
}

TEST(Png, BadInputIsAnErrorValue)
{
    auto encoded = Png::Encode(Checker(4, 4));
    ASSERT_TRUE(encoded);
    std::vector<std::uint8_t> bytes = *encoded.value;

    // Width 9000 in the header (with a correct checksum): refused before the pixels are allocated.
    std::vector<std::uint8_t> wide = bytes;
    // Bytes 16 to 19 hold the width, high byte first: 0x2328 is 9000, above MaxSide.
    wide[16] = 0;
    wide[17] = 0;
    wide[18] = 0x23;
    wide[19] = 0x28;
    // The header chunk's checksum covers its type and 13 data bytes, 17 from offset 12, and is
    // stored high byte first at offset 29.
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, wide.data() + 12, 17));
    for (int i = 0; i < 4; ++i)
        wide[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));

    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    std::vector<std::uint8_t> flipped = bytes;
    // One bit changes while the stored checksums stay as they were, unlike in the header edit
    // above.
    flipped[bytes.size() / 2] ^= 0x40;
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"oversized", wide},
        {"cut in half", cut},
        {"a flipped bit in the image data", flipped},
    };
    for (const Case& c : cases) {
        auto decoded = Png::Decode(c.Bytes);
        EXPECT_FALSE(decoded) << c.What;
        EXPECT_FALSE(decoded.error.empty()) << c.What;
    }
    EXPECT_FALSE(Png::Encode({0, 0, {}}));
    // Four pixels need 16 bytes and three are given.
    EXPECT_FALSE(Png::Encode({2, 2, {1, 2, 3}}));
    EXPECT_FALSE(Png::ReadFile("/nonexistent/shot.png"));
}

} // namespace
} // namespace ruvo::uikit
