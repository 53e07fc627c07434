#pragma once

// How far two images are apart, for screenshot tests: a rendered screen is compared with a committed reference
// within a tolerance, so glyph rasterization of another FreeType version or a rounding change does not fail a
// test while a moved or missing element does.

#include "platform/media/JpegCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ruvo::uikit {

struct ImageDifference {
    bool SameSize = false;
    std::int64_t Pixels = 0;
    // Pixels with a channel further apart than the tolerance.
    std::int64_t DifferentPixels = 0;
    int MaxChannelDifference = 0;

    double DifferentFraction() const { return Pixels > 0 ? static_cast<double>(DifferentPixels) / Pixels : 1.0; }
};

inline ImageDifference CompareImages(const media::RgbaImage& a, const media::RgbaImage& b, int channelTolerance)
{
    ImageDifference difference;
    difference.SameSize = a.width == b.width && a.height == b.height && a.pixels.size() == b.pixels.size();
    if (!difference.SameSize)
        return difference;
    difference.Pixels = static_cast<std::int64_t>(a.width) * a.height;
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(static_cast<int>(a.pixels[i + c]) - static_cast<int>(b.pixels[i + c])));
        difference.MaxChannelDifference = std::max(difference.MaxChannelDifference, worst);
        if (worst > channelTolerance)
            ++difference.DifferentPixels;
    }
    return difference;
}

} // namespace ruvo::uikit
