/*
 * Checks, with two concealers whose enabled times overlap, that visibility events come only at the
 * ends of the overlap. The fixture records the events it hears in Shown, so an unwanted repeat
 * would appear as an extra entry.
 */
#include "ui/widgets/SunburstConcealer.h"

#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {
namespace {

class SunburstConcealerTest : public testing::EngineFixture {
protected:
    SunburstConcealerTest()
    {
        // The count is static and outlives a test's world, so the fixture starts it from zero.
        SunburstConcealer::ResetCount();
        _handler = DomainEvents::RegisterDomainEventHandler<SunburstVisibilityEvent>(
            std::function<void(const SunburstVisibilityEvent&)>(
                [this](const SunburstVisibilityEvent& e) { Shown.push_back(e.IsVisible); }));
    }
    ~SunburstConcealerTest() override
    {
        // The handler captures this fixture, so it is unregistered before Shown is destroyed.
        DomainEvents::UnregisterDomainEventHandler<SunburstVisibilityEvent>(*_handler);
        SunburstConcealer::ResetCount();
    }

    std::shared_ptr<GenericHandler<SunburstVisibilityEvent>> _handler;
    std::vector<bool> Shown;
};

TEST_F(SunburstConcealerTest, OverlappingConcealersHideTheSunburstOnceAndShowItWhenTheLastCloses)
{
    auto& first = World().CreateGameObject("First");
    first.AddComponent<SunburstConcealer>();
    auto& second = World().CreateGameObject("Second");
    second.AddComponent<SunburstConcealer>();
    EXPECT_EQ(SunburstConcealer::ActiveConcealers(), 2);
    EXPECT_EQ(Shown, (std::vector<bool> {false}));

    // One concealer is still enabled, so the count drops from 2 to 1 and nothing is raised.
    first.SetActive(false);
    EXPECT_EQ(Shown, (std::vector<bool> {false}));
    second.SetActive(false);
    EXPECT_EQ(Shown, (std::vector<bool> {false, true}));
    first.SetActive(true);
    EXPECT_EQ(Shown, (std::vector<bool> {false, true, false}));
}

} // namespace
} // namespace ruvo::ui
