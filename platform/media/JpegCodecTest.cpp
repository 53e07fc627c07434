/*
 * Checks the JPEG codec from both sides: a generated gradient must survive encoding and decoding
 * with small differences, and unusable images or bytes must come back as an error with a text. The
 * failure tests are tables of named rows run through one loop, and the name tells which row
 * failed. The bad byte rows are mostly made by damaging a JPEG that EncodeJpeg has just produced,
 * so the tests need no image files.
 */
#include "platform/media/JpegCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ruvo::media {
namespace {

// A smooth gradient: JPEG keeps it close, so a wrong channel order or row stride shows at once.
RgbaImage Gradient(std::int32_t width, std::int32_t height)
{
    // Both sides must be at least 2, because the steps divide by width - 1 and height - 1. At
    // width 40, red runs from 0 at x = 0 through 130 at x = 20 to 255 at x = 39.
    RgbaImage image {width, height, {}};
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            image.pixels.push_back(static_cast<std::uint8_t>(x * 255 / (width - 1)));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 255 / (height - 1)));
            image.pixels.push_back(128);
            image.pixels.push_back(255);
        }
    return image;
}

TEST(JpegCodec, EncodedImageDecodesBackClose)
{
    const auto image = Gradient(40, 24);
    const auto encoded = EncodeJpeg(image);
    ASSERT_TRUE(encoded) << encoded.error;
    // Asserted rather than expected, since the next lines index into the bytes.
    ASSERT_GE(encoded.value->size(), 4u);
    EXPECT_EQ((*encoded.value)[0], 0xFF);
    EXPECT_EQ((*encoded.value)[1], 0xD8);

    const auto decoded = DecodeJpeg(*encoded.value);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.value->width, 40);
    EXPECT_EQ(decoded.value->height, 24);
    ASSERT_EQ(decoded.value->pixels.size(), image.pixels.size());
    int worst = 0;
    // Compares every channel, alpha included: the gradient's alpha is 255, which is what the
    // decoder fills in.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(image.pixels[i]) - int(decoded.value->pixels[i])));
    // JPEG is lossy, so the test allows a difference of 16 out of 255 rather than asking for equal
    // pixels.
    EXPECT_LE(worst, 16);

    const auto lowQuality = EncodeJpeg(image, 10);
    ASSERT_TRUE(lowQuality);
    EXPECT_LT(lowQuality.value->size(), encoded.value->size()) << "the quality reaches the encoder";
}

TEST(JpegCodec, BadImagesAreNotEncoded)
{
    auto shortPixels = Gradient(4, 4);
    // Leaves 63 bytes where 4 x 4 pixels need 64.
    shortPixels.pixels.pop_back();
    const struct {
        const char* name;
        RgbaImage image;
        int quality;
    } rows[] = {
        {"empty", RgbaImage {}, kDefaultJpegQuality},
        {"pixels short", shortPixels, kDefaultJpegQuality},
        {"too wide", RgbaImage {kMaxJpegSide + 1, 1, {}}, kDefaultJpegQuality},
        {"quality 0", Gradient(4, 4), 0},
        {"quality 101", Gradient(4, 4), 101},
    };
    for (const auto& row : rows) {
        const auto result = EncodeJpeg(row.image, row.quality);
        EXPECT_FALSE(result) << row.name;
        EXPECT_FALSE(result.error.empty()) << row.name;
    }
}

TEST(JpegCodec, BadBytesDecodeAsErrors)
{
    const auto good = *EncodeJpeg(Gradient(32, 32)).value;
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 2);
    // Overwrites the second half but keeps the last two bytes, so the data still has its end
    // marker and the damage lies before it.
    std::vector<std::uint8_t> corrupt = good;
    for (std::size_t i = corrupt.size() / 2; i < corrupt.size() - 2; ++i)
        corrupt[i] = 0xFF;
    // A frame header claiming 65535 x 65535 pixels: refused before anything is allocated.
    std::vector<std::uint8_t> huge = good;
    // Finds the frame header by its marker. Height and width are two bytes each at offsets 5 to 8,
    // so four 0xFF bytes make both 65535; the i + 8 bound keeps those writes inside the data.
    for (std::size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xFF;
            break;
        }
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {"empty", {}},
        {"start marker only", headerOnly},
        {"truncated", truncated},
        {"garbage", std::vector<std::uint8_t>(200, 0x5A)},
        {"corrupt scan", corrupt},
        {"huge", huge},
    };
    for (const auto& row : rows) {
        const auto result = DecodeJpeg(row.bytes);
        EXPECT_FALSE(result) << row.name;
        EXPECT_FALSE(result.error.empty()) << row.name;
    }
}

} // namespace
} // namespace ruvo::media
