/*
 * Checks which bytes an empty rivalry writes, and that a rivalry's level and track can be read
 * back and counted.
 */
#include "core/social/RivalryDto.h"

#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(RivalryDto, WritesItsValuesAlwaysAndReadsItsTrackBack)
{
    // 08, 10 and 30 are the varint tags of fields 1, 2 and 6; the absent track and bonus write
    // nothing.
    EXPECT_EQ(BytesOf(RivalryDto {}), Hex("08 00 10 00 30 00")) << "rival, level and streak travel even at 0";
    RivalryDto rivalry;
    rivalry.RivalUserId = 7;
    rivalry.Level = 2;
    rivalry.Track.emplace();
    for (bool completed : {true, false, true}) {
        auto node = std::make_shared<RivalryTrackDto>();
        node->Completed = completed;
        rivalry.Track->push_back(node);
    }
    const auto back = ValueOf<RivalryDto>(BytesOf(rivalry));
    EXPECT_EQ(back.Level, 2);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(back.Track);
    EXPECT_EQ(back.Track->size(), 3U);
    EXPECT_EQ(CompletedGamesInTrack(back), 2);
    EXPECT_EQ(CompletedGamesInTrack(RivalryDto {}), 0) << "no track";
}

} // namespace
} // namespace ruvo
