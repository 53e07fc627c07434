// The score cells of the dynamic board lifted above a prompt and put back: only the upper section rises, a lifted
// cell takes no taps, and turning the highlight off restores the defaults whether or not the cell was lifted.
#include "features/gameboard/GameCellHighlight.h"

#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"

#include <gtest/gtest.h>

#include <map>

namespace ruvo::ui {
namespace {

using namespace testing_look;

class GameCellHighlightTest : public LookFixture {
protected:
    struct Lift {
        std::string Layer;
        int Order;
        bool Override;
        bool Taps;
    };
    Lift LiftOf(GameboardCategoryCellViewModel& cell)
    {
        auto* highlight = cell.GetComponentInChildren<GameCellHighlight>(true);
        auto* canvas = highlight->GetComponent<uikit::Canvas>();
        auto* taps = highlight->GetComponent<uikit::CanvasGroup>();
        return {canvas->SortingLayerName, canvas->SortingOrder, canvas->OverrideSorting, taps->BlocksRaycasts};
    }
};

TEST_F(GameCellHighlightTest, TheUpperSectionRisesAboveThePromptAndComesBackWhenItCloses)
{
    OpenScripted(50);
    struct Case {
        int X, Y;
        bool Lifted;
    };
    // Ones and Fives are upper-section cells; Three of a Kind and Chance lower ones; (0, 6) the bonus cell.
    const std::vector<Case> cases {{0, 0, true}, {0, 4, true}, {1, 0, false}, {1, 6, false}, {0, 6, false}};
    std::map<std::pair<int, int>, GameboardCategoryCellViewModel*> cells;
    for (const auto& c : cases)
        cells[{c.X, c.Y}] = &Cell(c.X, c.Y);
    StepFrames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        const auto before = LiftOf(*cells[{c.X, c.Y}]);
        EXPECT_EQ(before.Layer, "Default");
        EXPECT_EQ(before.Order, 0);
        EXPECT_FALSE(before.Override);
        EXPECT_TRUE(before.Taps) << "a cell never lifted takes taps";
    }

    DomainEvents::Raise(HighlightRightSectionEvent {});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        const auto lifted = LiftOf(*cells[{c.X, c.Y}]);
        EXPECT_EQ(lifted.Override, c.Lifted);
        EXPECT_EQ(lifted.Order, c.Lifted ? GameCellHighlight::LiftedSortingOrder : 0);
        EXPECT_EQ(lifted.Taps, !c.Lifted) << "a lifted cell takes no taps";
    }

    DomainEvents::Raise(HighlightCellTurnOffEvent {});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        const auto after = LiftOf(*cells[{c.X, c.Y}]);
        EXPECT_EQ(after.Layer, "Default");
        EXPECT_EQ(after.Order, 0);
        EXPECT_FALSE(after.Override);
        EXPECT_TRUE(after.Taps);
    }
}

TEST_F(GameCellHighlightTest, ADestroyedCellNoLongerHearsThePrompt)
{
    OpenScripted(50);
    auto& cell = Cell(0, 0);
    auto* highlight = cell.GetComponentInChildren<GameCellHighlight>(true);
    ASSERT_NE(highlight, nullptr);
    World().Destroy(&cell.GetGameObject());
    StepFrames(1);
    DomainEvents::Raise(HighlightRightSectionEvent {}); // must not reach the destroyed component
    DomainEvents::Raise(HighlightCellTurnOffEvent {});
    SUCCEED();
}

} // namespace
} // namespace ruvo::ui
