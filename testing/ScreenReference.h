#pragma once

// Compares a screen as drawn with its committed reference image (PNG). The shot itself is written next to the
// build for people to look at; with RUVO_UPDATE_SCREENSHOTS=1 the shot is written as the reference instead (look at
// it before committing it). At most 0.2 % of the pixels may differ by more than 8 in a channel.

#include "platform/ui/ImageCompare.h"
#include "platform/ui/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ruvo::testing {

inline void ExpectMatchesReference(const media::RgbaImage& screen, const std::filesystem::path& shot,
    const std::filesystem::path& reference, const std::string& name)
{
    std::filesystem::create_directories(shot.parent_path());
    ASSERT_TRUE(uikit::Png::WriteFile(shot, screen));
    if (const char* update = std::getenv("RUVO_UPDATE_SCREENSHOTS"); update && std::string(update) == "1") {
        ASSERT_TRUE(uikit::Png::WriteFile(reference, screen));
        return;
    }
    auto expected = uikit::Png::ReadFile(reference);
    ASSERT_TRUE(expected) << expected.error << " (RUVO_UPDATE_SCREENSHOTS=1 writes it)";
    const auto difference = uikit::CompareImages(screen, *expected.value, 8);
    ASSERT_TRUE(difference.SameSize);
    EXPECT_LE(difference.DifferentFraction(), 0.002) << name << ": " << difference.DifferentPixels << " pixels";
}

} // namespace ruvo::testing
