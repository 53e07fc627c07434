#include "services/core/OrvantaServices.h"
#include "services/core/OrvantaServicesConfiguration.h"

#include <gtest/gtest.h>

namespace ruvo {

TEST(OrvantaServicesConfiguration, DefaultsAreTheLibrarys)
{
    OrvantaServicesConfiguration configuration;
    EXPECT_EQ(configuration.MaxConcurrentApiRequests, 3);
    EXPECT_FLOAT_EQ(configuration.NetworkTimeoutSeconds, 10);
    EXPECT_TRUE(configuration.AllowNetworkRequestBatching);
    EXPECT_TRUE(configuration.IsPusherEnabled);
    EXPECT_TRUE(configuration.IsDLCEnabled);
    EXPECT_TRUE(configuration.PurgeDlcOnClientUpdates);
    EXPECT_TRUE(configuration.IsGiftingServiceEnabled);
    EXPECT_FALSE(configuration.IsBuffsServiceEnabled);
    EXPECT_FALSE(configuration.IsOfflineEnabled);
    EXPECT_TRUE(configuration.IsFilePersistenceEnabled);
    EXPECT_FALSE(configuration.ServerUrl.has_value());
}

TEST(OrvantaPlayerPrefs, UnsignedValuesParseOnlyFromDecimalText)
{
    struct Case {
        const char* Text;
        std::optional<std::uint32_t> Expected;
    };
    const Case cases[] = {
        {"4294967295", 4294967295U},
        {"0", 0U},
        {" 17 ", 17U},
        {"abc", std::nullopt},
        {"4294967296", std::nullopt},
        {"-1", std::nullopt},
        {"12x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrvantaPlayerPrefs::ParseUInt(c.Text), c.Expected) << c.Text;
    }
}

TEST(OrvantaAnalytics, TracksOnlyWithATracker)
{
    OrvantaAnalytics::TrackEventsWith(nullptr);
    EXPECT_FALSE(OrvantaAnalytics::HasTracker());
    OrvantaAnalytics::TrackEvent("ignored", {});
    std::vector<std::string> seen;
    OrvantaAnalytics::TrackEventsWith([&](const std::string& name, const OrvantaAnalytics::Properties& props) {
        seen.push_back(name + ":" + std::get<std::string>(props.at("path")));
    });
    OrvantaAnalytics::TrackEvent("sys.api_request", {{"path", std::string("games/turn")}});
    EXPECT_EQ(seen, (std::vector<std::string> {"sys.api_request:games/turn"}));
    OrvantaAnalytics::TrackEventsWith(nullptr);
}

} // namespace ruvo
