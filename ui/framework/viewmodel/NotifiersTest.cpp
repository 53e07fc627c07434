/*
 * Checks the notification helpers: property changes sent by name to subscribers, set-if-changed
 * functions that report whether they wrote, and the component that raises an event when it stops
 * running. The first and last tests collect what their handlers hear in a list, so that order and
 * number of calls can be compared.
 */
#include "ui/framework/viewmodel/Notifiers.h"

#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class AwardsManager final : public PropertyNotifyingComponent { };

class NotifiersTest : public testing::EngineFixture { };

TEST_F(NotifiersTest, PropertyChangesReachSubscribersInOrderUntilTheyLeave)
{
    auto& manager = World().CreateGameObject("Awards").AddComponent<AwardsManager>();
    manager.RaisePropertyChanged("Nobody"); // no subscribers: nothing happens
    std::vector<std::string> heard;
    // The token is kept because Unsubscribe needs it; the second subscriber stays to the end and
    // needs none.
    auto first = manager.OnPropertyChanged.Subscribe([&](const std::string& name) { heard.push_back("1:" + name); });
    manager.OnPropertyChanged.Subscribe([&](const std::string& name) { heard.push_back("2:" + name); });
    manager.RaisePropertyChanged("Level");
    manager.OnPropertyChanged.Unsubscribe(first);
    manager.RaisePropertyChanged("Stars");
    // Level reaches both in the order they subscribed; Stars comes after the first has left and
    // reaches only the second.
    EXPECT_EQ(heard, (std::vector<std::string> {"1:Level", "2:Level", "2:Stars"}));

    PropertyNotifier plain;
    // Raising through the interface has to reach callbacks that were subscribed on the concrete
    // object.
    IPropertyNotifier& notifier = plain;
    notifier.RaisePropertyChanged("Nobody");
    plain.OnPropertyChanged.Subscribe([&](const std::string& name) { heard.push_back("plain:" + name); });
    notifier.RaisePropertyChanged("Score");
    EXPECT_EQ(heard.back(), "plain:Score");
}

TEST(SetPropertyUtilityTest, ReportsOnlyRealChanges)
{
    engine::Color color {1, 0, 0, 1};
    EXPECT_FALSE(SetPropertyUtility::SetColor(color, {1, 0, 0, 1}));
    // Only alpha differs, 1 against 0.5, and a single component is enough for the whole colour to
    // be stored.
    EXPECT_TRUE(SetPropertyUtility::SetColor(color, {1, 0, 0, 0.5f}));
    EXPECT_EQ(color.A, 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    engine::Color withNan {nan, 0, 0, 1};
    EXPECT_TRUE(SetPropertyUtility::SetColor(withNan, {nan, 0, 0, 1}));
    // The first call stored a NaN again, and NaN never equals itself, so the same input still
    // counts as a change.
    EXPECT_TRUE(SetPropertyUtility::SetColor(withNan, {nan, 0, 0, 1}));

    int count = 3;
    EXPECT_FALSE(SetPropertyUtility::SetStruct(count, 3));
    EXPECT_TRUE(SetPropertyUtility::SetStruct(count, 4));
    EXPECT_EQ(count, 4);

    std::shared_ptr<std::string> text;
    EXPECT_FALSE(SetPropertyUtility::SetClass(text, std::shared_ptr<std::string>()));
    EXPECT_TRUE(SetPropertyUtility::SetClass(text, std::make_shared<std::string>("a")));
    // The two pointers differ, but std::string can be compared, so the equal contents decide.
    EXPECT_FALSE(SetPropertyUtility::SetClass(text, std::make_shared<std::string>("a"))); // equal value
    EXPECT_TRUE(SetPropertyUtility::SetClass(text, std::shared_ptr<std::string>()));
    EXPECT_EQ(text, nullptr);
}

TEST_F(NotifiersTest, DisabledNotifierRaisesItsEventEachTimeItStopsRunning)
{
    std::vector<std::string> names;
    auto handler
        = DomainEvents::RegisterDomainEventHandler<ObjectDisabledEvent>(std::function<void(const ObjectDisabledEvent&)>(
            [&](const ObjectDisabledEvent& event) { names.push_back(event.Name); }));
    auto& object = World().CreateGameObject("Panel");
    auto& notifier = object.AddComponent<ObjectDisabledNotifier>();
    notifier.EventName = "PanelClosed";
    object.SetActive(false);
    object.SetActive(true);
    object.SetActive(false);
    // Two deactivations give two events; the activation between them gives none.
    EXPECT_EQ(names, (std::vector<std::string> {"PanelClosed", "PanelClosed"}));

    object.SetActive(true);
    notifier.SetEnabled(false); // switched off
    notifier.SetEnabled(true);
    World().Destroy(&object); // destroyed
    StepFrames(1);
    // The two events from before, one for switching the component off and one for destroying its
    // object: 2 + 1 + 1 = 4.
    EXPECT_EQ(names.size(), 4u);
    // The handler holds a reference to the local names and must not stay registered beyond this
    // test.
    DomainEvents::UnregisterDomainEventHandler<ObjectDisabledEvent>(*handler);
}

} // namespace
} // namespace ruvo::ui
