#include "app/AppOptions.h"

#include <gtest/gtest.h>

using ruvo::app::AppOptions;
using ruvo::app::ParseAppOptions;

TEST(AppOptions, ParsesEveryOptionInBothSpellings)
{
    auto result = ParseAppOptions({"--data", "/tmp/d", "--server=https://example.test", "--frames=12", "--headless"});
    ASSERT_TRUE(result.Options) << result.Error;
    EXPECT_EQ(result.Options->DataFolder, "/tmp/d");
    EXPECT_EQ(result.Options->ServerBaseUrl, "https://example.test");
    EXPECT_EQ(result.Options->Frames, AppOptions::FrameMode::Count);
    EXPECT_EQ(result.Options->FrameCount, 12);
    EXPECT_TRUE(result.Options->Headless);
}

TEST(AppOptions, DefaultsRunUntilQuit)
{
    auto result = ParseAppOptions({});
    ASSERT_TRUE(result.Options);
    EXPECT_EQ(result.Options->Frames, AppOptions::FrameMode::UntilQuit);
    EXPECT_FALSE(result.Options->Headless);
}

TEST(AppOptions, RejectsBadInputWithAClearError)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--frames", "ten"}, "option --frames needs a whole number of frames, got \"ten\""},
        {{"--frames=-1"}, "option --frames needs a whole number of frames, got \"-1\""},
        {{"--frames"}, "option --frames needs a value"},
        {{"--server", "ftp://x"}, "option --server needs an http:// or https:// URL, got \"ftp://x\""},
        {{"--data="}, "option --data needs a non-empty value"},
        {{"--colour"}, "unknown option \"--colour\" (see --help)"},
    };
    for (const auto& c : cases) {
        auto result = ParseAppOptions(c.args);
        EXPECT_FALSE(result.Options);
        EXPECT_EQ(result.Error, c.error);
    }
}
