/*
 * Pins the exact bytes of the roll, scored category and turn records. The tests write a value and
 * compare it with literal tag and value bytes, then read bytes back, including orders and
 * encodings the writer does not produce itself.
 */
#include "core/games/Roll.h"
#include "core/games/RollCategory.h"
#include "core/games/RollCategoryWithPoints.h"
#include "core/games/Turn.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo {
namespace {

using namespace testing;

TEST(RollRecords, RollWritesBothFieldsAlways)
{
    EXPECT_EQ(BytesOf(Roll {6, true}), (Bytes {0x08, 6, 0x10, 1}));
    EXPECT_EQ(BytesOf(Roll {}), (Bytes {0x08, 0, 0x10, 0}));
    // Fields may arrive in either order, and a repeated single field keeps its last value: die 3,
    // then 4, reads as 4.
    EXPECT_EQ(ValueOf<Roll>({0x10, 1, 0x08, 3, 0x08, 4}), (Roll {4, true}));
}

TEST(RollRecords, CategoryWithPointsWritesListsOnlyWhenPresent)
{
    RollCategoryWithPoints bare(RollCategory::Chance, 22);
    EXPECT_EQ(BytesOf(bare), (Bytes {0x08, 12, 0x10, 22, 0x18, 0}));

    RollCategoryWithPoints full(RollCategory::Quintara, 50);
    full.Ruvo = std::vector<std::int32_t> {5, 5};
    full.ActiveBuffIds = std::vector<std::string> {"b"};
    full.GameEmoteCommodityKey = "e";
    // Lists are written unpacked, so each die repeats tag 0x20.
    EXPECT_EQ(BytesOf(full), (Bytes {0x08, 11, 0x10, 50, 0x18, 0, 0x20, 5, 0x20, 5, 0x2A, 1, 'b', 0x32, 1, 'e'}));
    EXPECT_EQ(ValueOf<RollCategoryWithPoints>(BytesOf(full)), full);
}

TEST(RollRecords, CategoryWithPointsReadsPackedAndUnpackedDiceAndUnknownCategories)
{
    // Dice 1, 2 packed then 3 unpacked; category 20 names no category and is kept as it is.
    auto read = ValueOf<RollCategoryWithPoints>({0x22, 2, 1, 2, 0x20, 3, 0x08, 20, 0x38, 9});
    EXPECT_EQ(read.Ruvo, (std::vector<std::int32_t> {1, 2, 3}));
    EXPECT_EQ(ToInt(read.Category), 20);
    EXPECT_FALSE(read.ActiveBuffIds);
    // The unknown field 7 (0x38) is skipped on reading, so it is missing here.
    EXPECT_EQ(BytesOf(read), (Bytes {0x08, 20, 0x10, 0, 0x18, 0, 0x20, 1, 0x20, 2, 0x20, 3}));
}

TEST(RollRecords, TurnRoundTripsItsTimestamp)
{
    Turn turn {42, DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc)};
    Bytes bytes = BytesOf(turn);
    // Stops the test before the indexing below could run past a short buffer.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[1], 42);
    EXPECT_EQ(bytes[2], 0x12); // the nested date-time
    Turn read = ValueOf<Turn>(bytes);
    EXPECT_EQ(read.UserId, 42);
    EXPECT_EQ(read.Timestamp, turn.Timestamp);
}

} // namespace
} // namespace ruvo
