/*
 * Checks how the component switches its object, in a test world where depth changes are raised as
 * plain events and no stack is created. The first test forces landscape, the second leaves it off.
 */
#include "ui/navigation/DisabledWhenViewStackTop.h"

#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class DisabledWhenViewStackTopTest : public ruvo::testing::EngineFixture {
protected:
    // ForceLandscape is static and outlives a test, so it is put back here even after a failed
    // one; the second test relies on it being false.
    ~DisabledWhenViewStackTopTest() override { shell::ScreenManager::ForceLandscape = false; }
    static void Depth(int depth) { DomainEvents::Raise(RootViewChangedEvent {.NewDepth = depth}); }
};

TEST_F(DisabledWhenViewStackTopTest, WhereLandscapeIsForcedItShowsOnlyAboveTheFirstScreen)
{
    shell::ScreenManager::ForceLandscape = true;
    auto& element = World().CreateGameObject("Back");
    element.AddComponent<DisabledWhenViewStackTop>();
    StepFrames(1);
    EXPECT_FALSE(element.ActiveSelf()); // no screen on the stack yet
    Depth(2);
    EXPECT_TRUE(element.ActiveSelf());
    Depth(1);
    EXPECT_FALSE(element.ActiveSelf()); // heard while its own object is off
    Depth(3);
    EXPECT_TRUE(element.ActiveSelf());
    World().Destroy(&element);
    StepFrames(1);
    Depth(1); // the handler left with the component
}

TEST_F(DisabledWhenViewStackTopTest, ElsewhereItNeverChangesItsObject)
{
    auto& element = World().CreateGameObject("Back");
    element.AddComponent<DisabledWhenViewStackTop>();
    StepFrames(1);
    Depth(1);
    EXPECT_TRUE(element.ActiveSelf());
    // Switched off by hand, so that a component wrongly reacting to depth 2 would show.
    element.SetActive(false);
    Depth(2);
    EXPECT_FALSE(element.ActiveSelf());
}

} // namespace
} // namespace ruvo::ui
