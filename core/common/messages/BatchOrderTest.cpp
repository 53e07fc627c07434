#include "core/common/messages/BatchOrder.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using Deps = std::vector<std::optional<std::size_t>>;
using Positions = std::vector<std::size_t>;

Positions UnplaceablePositions(const BatchOrder& batch)
{
    Positions positions;
    for (const auto& call : batch.Unplaceable)
        positions.push_back(call.Position);
    return positions;
}

TEST(BatchOrder, PlacesCallsAfterTheirDependeesAndChoosesTheRoute)
{
    struct Case {
        const char* name;
        Deps dependsOn;
        Positions order;
        std::string_view route;
    };
    const Case cases[] = {
        {"independent calls keep queue order", {std::nullopt, std::nullopt}, {0, 1}, "$batchparallel"},
        {"dependent queued first moves behind", {1, std::nullopt}, {1, 0}, "$batch"},
        {"third on first, second on third", {std::nullopt, 2, 0}, {0, 2, 1}, "$batch"},
        {"dependee already earlier", {std::nullopt, 0, std::nullopt}, {0, 1, 2}, "$batch"},
        {"chain queued backwards", {1, 2, 3, std::nullopt}, {3, 2, 1, 0}, "$batch"},
    };
    for (const Case& c : cases) {
        const BatchOrder batch = OrderBatch(c.dependsOn);
        EXPECT_EQ(batch.Order, c.order) << c.name;
        EXPECT_EQ(batch.Route(), c.route) << c.name;
        EXPECT_TRUE(batch.Unplaceable.empty()) << c.name;
    }
}

TEST(BatchOrder, SetsApartCallsThatCanNeverBePlacedAndKeepsTheRest)
{
    // 0 waits for a call outside the flush, 1 waits for 0; 2 and 3 wait for each other, 4 for 3;
    // 5 depends on itself; 6 and 7 are sound.
    const Deps dependsOn = {DependeeNotInBatch, 0, 3, 2, 3, 5, std::nullopt, 6};
    const BatchOrder batch = OrderBatch(dependsOn);
    EXPECT_EQ(batch.Order, (Positions {6, 7}));
    EXPECT_EQ(batch.Route(), "$batch");
    EXPECT_EQ(UnplaceablePositions(batch), (Positions {0, 1, 2, 3, 4, 5}));
    const UnplaceableReason reasons[] = {
        UnplaceableReason::DependeeNotInBatch,
        UnplaceableReason::DependeeNotInBatch,
        UnplaceableReason::CyclicDependency,
        UnplaceableReason::CyclicDependency,
        UnplaceableReason::CyclicDependency,
        UnplaceableReason::CyclicDependency,
    };
    for (std::size_t i = 0; i < batch.Unplaceable.size(); ++i)
        EXPECT_EQ(batch.Unplaceable[i].Reason, reasons[i]) << i;
}

TEST(BatchOrder, RouteIsParallelWhenOnlyUnplaceableCallsHadDependencies)
{
    const BatchOrder batch = OrderBatch(Deps {std::nullopt, 7, std::nullopt});
    EXPECT_EQ(batch.Order, (Positions {0, 2}));
    EXPECT_EQ(UnplaceablePositions(batch), (Positions {1}));
    EXPECT_EQ(batch.Route(), "$batchparallel");
}

TEST(BatchOrder, UnplaceableCallErrorIsANewDependentRequestFailure)
{
    const auto first = UnplaceableBatchCallError();
    EXPECT_EQ(first->ErrorCode, -16);
    EXPECT_EQ(first->StatusCode, 417);
    EXPECT_EQ(first->Message, "Dependee response failed - Cyclic dependency detected.");
    EXPECT_NE(first, UnplaceableBatchCallError());
}

} // namespace
} // namespace ruvo
