/*
 * Checks the values that analytics events carry, first on the event classes alone and then through
 * a button. The first two tests call the static helpers and a constructor directly. The component
 * test invokes a command binding in an engine world and collects what arrives on the domain-event
 * bus, so it covers the path from command through component to event.
 */
#include "features/analytics/UXV5AnalyticsEventComponent.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "services/analytics/AnalyticStringVariable.h"
#include "services/analytics/FamilyLobbyAnalyticsEvent.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "ui/framework/bindings/CommandBinding.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo::ui {
namespace {

// The card position is the column's and the row's digits behind "100", read back as an integer; what does not read
// as a 32-bit integer gives 0 and the warning.
TEST(UXV5AnalyticsEvent, CardPositionsAreTheDigitsBehindThePrefix)
{
    struct Case {
        int Column;
        int Row;
        std::int32_t Position;
    };
    // Column 2 and row 3 give "100" + "2" + "3", so 10023. The digits are joined without a
    // separator, so 1, 10 and 11, 0 both give 100110. The last four rows fail: two are too large
    // for 32 bits, and a minus sign in the middle, as in "100-12", is no integer.
    const Case cases[] = {
        {2, 3, 10023},
        {12, 5, 100125},
        {0, 0, 10000},
        {1, 10, 100110},
        {11, 0, 100110},
        {99999, 99999, 0},
        {-1, 2, 0},
        {3, -4, 0},
        {std::numeric_limits<int>::max(), 0, 0},
    };
    testing::CapturedLog logs;
    int outOfRange = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(UXV5AnalyticsEvent::GetCardPosition(c.Column, c.Row), c.Position) << c.Column << ", " << c.Row;
        // Counts the rows that expect 0, four here, and the log must hold exactly that many
        // warnings. A valid position starts with 100 and so is never 0.
        outOfRange += c.Position == 0 && (c.Column != 0 || c.Row != 0) ? 1 : 0;
    }
    EXPECT_EQ(
        logs.Count(LogLevel::Warn, UXV5AnalyticsEvent::CardPositionWarning), static_cast<std::size_t>(outOfRange));

    // The constructor derives the position from column and row and keeps both; the texts it is not
    // given stay empty.
    const UXV5AnalyticsEvent cell(2, 3, UXV5AnalyticsEvent::ModuleNamePlayTurn, UXV5AnalyticsEvent::CardTypeGameCellPvp,
        UXV5AnalyticsEvent::ScreenTypeMainLobby, "your_turn");
    EXPECT_EQ(cell.CardPosition, 10023);
    EXPECT_EQ(cell.Column, 2);
    EXPECT_EQ(cell.Row, 3);
    EXPECT_EQ(cell.ModuleName, "play_turns");
    EXPECT_EQ(cell.CardStatus, "your_turn");
    EXPECT_TRUE(cell.ActionButton.empty() && cell.ActionType.empty() && cell.CardSubType.empty());
}

// The casts make values outside the declared enumerators, one above and one below, to show that
// the lookup falls back to an empty name instead of failing.
TEST(FamilyLobbyAnalyticsEvent, ActionsAndKindsAreSentByNameAndAnUndeclaredOneAsEmpty)
{
    using Event = FamilyLobbyAnalyticsEvent;
    EXPECT_EQ(Event::GetActionName(Event::ActionIds::ActionFamilyLobbyEntrance), "family_lobby_entrance");
    EXPECT_EQ(Event::GetActionName(Event::ActionIds::ActionSalePopup), "popup_store");
    EXPECT_EQ(Event::GetActionName(static_cast<Event::ActionIds>(42)), "");
    EXPECT_EQ(Event::GetActionTypeName(Event::ActionTypeIds::ActionTypeQuickLink), "quick_link");
    EXPECT_EQ(Event::GetActionTypeName(static_cast<Event::ActionTypeIds>(-1)), "");
}

class UXV5AnalyticsEventComponentTest : public ruvo::testing::EngineFixture {
protected:
    // The world is shut down before the bus, so components can still reach the bus while they are
    // destroyed. Shutting the bus down also keeps this test's handler, which refers to a local
    // vector, out of later tests.
    void TearDown() override
    {
        ShutDown();
        DomainEvents::ShutDown();
    }
};

// The button's command raises the event too, with the values of the assets it has (none: empty texts, position 0);
// once the component is gone the command raises nothing.
TEST_F(UXV5AnalyticsEventComponentTest, TheButtonsCommandRaisesTheEventFromItsAssets)
{
    std::vector<UXV5AnalyticsEvent> raised;
    DomainEvents::RegisterDomainEventHandler<UXV5AnalyticsEvent>(
        [&raised](const UXV5AnalyticsEvent& event) { raised.push_back(event); });
    auto& button = World().CreateGameObject("Button");
    auto& command = button.AddComponent<CommandBinding>();
    command.optional = true;
    auto& component = button.AddComponent<UXV5AnalyticsEventComponent>();

    command.Invoke();
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_TRUE(raised[0].ScreenType.empty() && raised[0].ModuleName.empty() && raised[0].CardType.empty());
    EXPECT_EQ(raised[0].CardPosition, 0);

    // The assets are set after the first command, so the second event shows that they are read at
    // each invocation and not once at creation.
    component._screenType = std::make_shared<AnalyticStringVariable>(AnalyticStringVariable {"store"});
    component._actionType = std::make_shared<AnalyticStringVariable>(AnalyticStringVariable {"click"});
    component._cardPosition = std::make_shared<IntVariable>(IntVariable {10023});
    command.Invoke();
    ASSERT_EQ(raised.size(), 2U);
    EXPECT_EQ(raised[1].ScreenType, "store");
    EXPECT_EQ(raised[1].ActionType, "click");
    EXPECT_EQ(raised[1].CardPosition, 10023);
    // The component supplies a finished position, so the event has no column to report.
    EXPECT_FALSE(raised[1].Column.has_value());

    // Destroys the component alone; the button and its command live on, so the last Invoke really
    // runs and the count must stay at 2.
    World().DestroyImmediate(&component);
    command.Invoke();
    EXPECT_EQ(raised.size(), 2U);
}

} // namespace
} // namespace ruvo::ui
