/*
 * Pins how the route table resolves names: default keys return their route text, and entries given
 * to the constructor are merged over the defaults.
 */
#include "services/network/NetworkingRoutes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruvo {
namespace {

TEST(NetworkingRoutes, DefaultTableMapsItsTwentyRoutesToThemselves)
{
    const auto& routes = *NetworkingRoutes::DefaultRoutes();
    EXPECT_EQ(routes.Count(), 20U);
    EXPECT_EQ(routes["me/sessions"], "me/sessions");
    EXPECT_EQ(routes[NetworkingRoutes::BatchingParallel], "$batchparallel");
    EXPECT_EQ(routes[NetworkingRoutes::LogoutFromSso], "me/logout/{0}");
    // A name without a default entry throws instead of yielding an empty route.
    EXPECT_THROW((void)routes[NetworkingRoutes::GetBuffsManifest], std::out_of_range);
}

TEST(NetworkingRoutes, OverridesReplaceOrAddEntries)
{
    const NetworkingRoutes routes({{"users", "v2/users"}, {"custom/name", "custom/route"}});
    EXPECT_EQ(routes["users"], "v2/users");
    EXPECT_EQ(routes["device/open"], "device/open");
    EXPECT_EQ(routes["custom/name"], "custom/route");
    // Overriding "users" adds nothing; "custom/name" makes it 20 + 1.
    EXPECT_EQ(routes.Count(), 21U);
}

} // namespace
} // namespace ruvo
