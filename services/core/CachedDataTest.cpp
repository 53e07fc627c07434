#include "services/core/CachedData.h"

#include "services/core/DomainEvents.h"
#include "services/core/Entities.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ruvo {
namespace {

const DateTime Start(2026, 3, 1, 12, 0, 0);

TEST(CachedData, RefreshesAtOnceWhenFreshEmptyOrDirtyOtherwiseOncePerIntervalOfServerTime)
{
    ServerClock::Reset(Start);
    CachedData<std::shared_ptr<int>> cached(nullptr, 60);
    EXPECT_TRUE(cached.CanRefreshData()); // never written
    std::vector<int> refreshed;
    cached.OnRefreshed.Subscribe([&](const std::shared_ptr<int>& data) { refreshed.push_back(data ? *data : -1); });

    cached.SetValue(std::make_shared<int>(5));
    EXPECT_EQ(refreshed, std::vector<int> {5});
    struct Case {
        double SecondsLater;
        bool Dirty;
        bool CanRefresh;
    };
    for (const auto& [seconds, dirty, canRefresh] : {Case {0, false, false}, Case {59, false, false},
             Case {60, false, true}, Case {61, false, true}, Case {1, true, true}}) {
        ServerClock::Reset(Start);
        cached.SetValue(std::make_shared<int>(5));
        ServerClock::Reset(Start.AddSeconds(seconds));
        if (dirty)
            cached.SetDataAsDirty();
        EXPECT_EQ(cached.CanRefreshData(), canRefresh) << seconds << " s, dirty " << dirty;
    }

    ServerClock::Reset(Start);
    cached.SetValue(nullptr); // none counts as nothing to keep
    EXPECT_TRUE(cached.CanRefreshData());
    ServerClock::Reset(ServerClock::DeviceUtcNow());
}

TEST(Entities, OneEventObjectPerTypeCarriesEachAnnouncement)
{
    std::vector<const DomainEntityReceivedEvent<int>*> seen;
    std::vector<int> values;
    auto handler = DomainEvents::RegisterDomainEventHandler<DomainEntityReceivedEvent<int>>(
        [&](const DomainEntityReceivedEvent<int>& event) {
            seen.push_back(&event);
            values.push_back(*event.Entity);
        });
    Entities::RaiseEntityChanged(std::make_shared<int>(1));
    Entities::RaiseEntityChanged(std::make_shared<int>(2));
    DomainEvents::UnregisterDomainEventHandler<DomainEntityReceivedEvent<int>>(*handler);
    EXPECT_EQ(values, (std::vector<int> {1, 2}));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(*seen[0]->Entity, 2); // a kept event shows the latest entity
}

} // namespace
} // namespace ruvo
