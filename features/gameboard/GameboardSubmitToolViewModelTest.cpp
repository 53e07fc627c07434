/*
 * Drives the submit tool and checks the texts of its tip, the events it raises and the things that
 * close it. The fixture records each toggle in Toggled and each bubble position in Anchors, and
 * the tests compare these lists in the order of the calls. A board has to be open before Show is
 * used, because the cell id is looked up on that board.
 */
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/PlayControlsTestSupport.h"
#include "features/gameboard/SubmitToolScene.h"
#include "services/app/PreferenceStoreExtras.h"
#include "ui/framework/startup/ScreenManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using Arrow = GameboardSubmitToolViewModel::ArrowLocation;

class GameboardSubmitToolViewModelTest : public PlayControlsFixture {
protected:
    GameboardSubmitToolViewModelTest()
    {
        Tool = &scenes::BuildSubmitTool(World(), *Canvas);
        // A plain rectangle serves as the target that the tips point at.
        auto& cell = scenes::AddRect(World(), *Canvas, "Cell", scenes::Centered(300, 100, 0, 300));
        Target = cell.GetComponent<uikit::RectTransform>();
        StepFrames(1);
        // Both handlers capture this, so the destructor has to unregister them before the fixture
        // goes.
        Toggles = DomainEvents::RegisterDomainEventHandler<ToggleSubmitToolEvent>(
            std::function<void(const ToggleSubmitToolEvent&)>(
                [this](const ToggleSubmitToolEvent& toggle) { Toggled.push_back(toggle.shouldDisplay); }));
        Tips = DomainEvents::RegisterDomainEventHandler<ToolTipsDisplayedEvent>(
            std::function<void(const ToolTipsDisplayedEvent& tip)>(
                [this](const ToolTipsDisplayedEvent& tip) { Anchors.push_back(tip.TargetPosition); }));
    }
    ~GameboardSubmitToolViewModelTest() override
    {
        DomainEvents::UnregisterDomainEventHandler<ToggleSubmitToolEvent>(*Toggles);
        DomainEvents::UnregisterDomainEventHandler<ToolTipsDisplayedEvent>(*Tips);
    }

    // The id of the board's cell of that category.
    int CellOf(RollCategory category) const
    {
        // Ids are tried from 0 up and the first match wins. A miss marks the test as failed but
        // does not stop it, and the caller goes on with -1.
        for (int id = 0; id < 40; ++id)
            if (Service->Board->GetRollCategoryByCellId(id) == category)
                return id;
        ADD_FAILURE() << "no cell";
        return -1;
    }

    // Leaving out the multiplier passes no value, which is different from passing a number: the
    // tool then keeps the one it had.
    void Show(RollCategory category, std::optional<int> multiplier = std::nullopt,
        const std::vector<PuzzleElement>* elements = nullptr, bool fertilizer = false, Arrow arrow = Arrow::Top)
    {
        Tool->ShowScoreTip(CellOf(category), Target, arrow, multiplier, false, elements, fertilizer);
    }

    // Sets the multiplier and the displayed multiplier to the same value, so the tests don't tell
    // the two apart.
    static PuzzleElement Element(const char* type, std::optional<float> multiplier = std::nullopt)
    {
        auto dto = std::make_shared<PuzzleElementDto>();
        dto->PuzzleType = type;
        dto->Multiplier = multiplier;
        dto->DisplayMultiplier = multiplier;
        return PuzzleElement(dto, "game-1", true);
    }

    GameboardSubmitToolViewModel* Tool = nullptr;
    uikit::RectTransform* Target = nullptr;
    std::vector<bool> Toggled;
    // One position for each ToolTipsDisplayedEvent, so the index follows the order of the tips
    // shown.
    std::vector<engine::Vector3> Anchors;
    std::shared_ptr<GenericHandler<ToggleSubmitToolEvent>> Toggles;
    std::shared_ptr<GenericHandler<ToolTipsDisplayedEvent>> Tips;
};

TEST_F(GameboardSubmitToolViewModelTest, ATipNamesTheCategoryPointsAtTheCellAndTellsTheCells)
{
    // Fills the slot at index 1 so that Twos counts as scored, while Ones stays open.
    OpenBoard(GameType::PvP, [](GameDto& game) { (*game.Player1->State->GameBoard)[1] = 4; });
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>(), Tool);

    Show(RollCategory::Ones);
    EXPECT_TRUE(Tool->ShowTip());
    EXPECT_TRUE(Tool->ShowDetails());
    EXPECT_FALSE(Tool->Category().empty());
    EXPECT_FALSE(Tool->Description().empty());
    EXPECT_EQ(Tool->MessageText(), "") << "an open cell shows no message";
    EXPECT_TRUE(Tool->ShowTopArrow());
    EXPECT_EQ(Toggled, (std::vector<bool> {true}));
    ASSERT_EQ(Anchors.size(), 1u);
    // A top arrow puts the anchor 0.4 of the target's height below its position; the bottom arrow
    // further down puts it 0.2 above.
    EXPECT_NEAR(Anchors[0].Y, Target->Position().Y - Target->GetRect().Height * 0.4f, 1e-3);

    Show(RollCategory::Twos, std::nullopt, nullptr, false, Arrow::Bottom);
    EXPECT_EQ(Tool->MessageText(), "*Combination committed!") << "a cell the player scored";
    EXPECT_TRUE(Tool->ShowBottomArrow());
    EXPECT_NEAR(Anchors[1].Y, Target->Position().Y + Target->GetRect().Height * 0.2f, 1e-3);

    Tool->Dismiss();
    EXPECT_FALSE(Tool->ShowTip());
    // Showing a tip over an open one raises true again, so two tips and one dismissal give three
    // entries.
    EXPECT_EQ(Toggled, (std::vector<bool> {true, true, false}));
}

TEST_F(GameboardSubmitToolViewModelTest, UnknownCellsMissingTargetsAndScoreTipsOffShowLess)
{
    OpenBoard();
    // No category belongs to id 999, so the call ends before any state or event changes.
    Tool->ShowScoreTip(999, Target, Arrow::Top, 3, false, nullptr, false);
    EXPECT_FALSE(Tool->ShowTip());
    EXPECT_TRUE(Toggled.empty()) << "a cell without a category changes nothing";

    // The cell is valid this time and only the target is missing, which separates keeping the
    // values from showing the tip.
    Tool->ShowScoreTip(CellOf(RollCategory::Chance), nullptr, Arrow::Top, 3, false, nullptr, false);
    EXPECT_EQ(Tool->Multiplier(), 3) << "the values are kept";
    EXPECT_FALSE(Tool->ShowTip());
    EXPECT_TRUE(Toggled.empty()) << "but nothing shows without a target";

    // The preference is written before its event is raised, so a handler that reads it finds the
    // new value.
    PreferenceStoreExtras::SetBool(PreferenceStoreExtras::ScoreTipsPreferenceKey, false);
    DomainEvents::Raise(PlayerPrefChangedEvent {PreferenceStoreExtras::ScoreTipsPreferenceKey});
    Show(RollCategory::Chance);
    EXPECT_TRUE(Tool->ShowTip()) << "the bubble still shows";
    EXPECT_FALSE(Tool->ShowDetails());
}

TEST_F(GameboardSubmitToolViewModelTest, TheMultiplierStaysUntilANewOneAndYieldsToPuzzleAndFertilizerLines)
{
    OpenBoard();
    Show(RollCategory::Chance, 3);
    // No multiplier is passed here, so the 3 from the call before must survive.
    Show(RollCategory::Chance);
    EXPECT_EQ(Tool->Multiplier(), 3);
    EXPECT_TRUE(Tool->HasMultiplier());
    EXPECT_EQ(Tool->MultiplierDescription(), "Multiplier: Score multiplied by 3");

    // With fertilizer the 2 moves into the fertilizer line, and the plain multiplier line goes
    // away.
    Show(RollCategory::Chance, 2, nullptr, true);
    EXPECT_FALSE(Tool->HasMultiplier());
    EXPECT_EQ(Tool->FertilizerDescription(), "Fertilizer:\nScore multiplied by 2\n<b>For this turn only!</b>");
}

TEST_F(GameboardSubmitToolViewModelTest, PuzzleLinesSortByWeightDropBubblePipsAndShowTwoDecimals)
{
    OpenBoard();
    // The elements are given out of display order. The ice comes out first, then the flying and
    // the looping multiplier; the bubble, although first in the list, is not among the three lines
    // checked.
    const std::vector<PuzzleElement> elements {Element("multiplier_bubble", 1.333f), Element("flying_multiplier", 2),
        Element("multiplier_bubble_multiplier", 5), Element("ice"), Element("looping_multiplier", 2.5f)};
    Show(RollCategory::Chance, std::nullopt, &elements);
    EXPECT_EQ(Tool->PuzzleElementDescription1(), "Ice:\nScore over 0 above or below Ice to clear");
    EXPECT_EQ(Tool->PuzzleElementDescription2(), "Flying Multiplier:\nMoves down every turn.\nScore multiplied by 2");
    // At most two decimals are shown and no padding is added: 2 stays 2, 2.5 stays 2.5 and 1.333
    // becomes 1.33.
    EXPECT_EQ(Tool->PuzzleElementDescription3(),
        "Looping Multiplier:\nMultiplier changes every turn.\nScore is now multiplied by 2.5");
    EXPECT_FALSE(Tool->HasMultiplier());

    // Asked for directly, as its text is not covered by the lines above.
    const auto bubble = Element("multiplier_bubble", 1.333f);
    EXPECT_EQ(Tool->GetDescriptionForPuzzleElement(&bubble),
        "Multiplier Bubble:\nScore over 0 to send x1.33 multipliers to three random categories");

    // A list that holds nothing but pips must leave no line at all.
    const std::vector<PuzzleElement> pips {Element("multiplier_bubble_multiplier", 2)};
    Show(RollCategory::Chance, std::nullopt, &pips);
    EXPECT_FALSE(Tool->HasPuzzleElementDescription1());

    const auto unknown = Element("lava");
    // Cleared first, so that the count of one warning belongs to the call below.
    Console().Clear();
    EXPECT_EQ(Tool->GetDescriptionForPuzzleElement(&unknown), "");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Tooltip text for lava is not setup"), 1u);
}

TEST_F(GameboardSubmitToolViewModelTest, SubmissionsRotationsAndRefreshesCloseTheTip)
{
    auto board = OpenBoard();
    // No tip has been shown yet, so the single false comes from the submission alone.
    DomainEvents::Raise(TurnSubmitEndEvent {"game-1"});
    EXPECT_EQ(Toggled, (std::vector<bool> {false})) << "closed even when it was not open";

    board->Roll();
    board->SelectCellId(CellOf(RollCategory::Chance));
    Show(RollCategory::Chance);
    // This one event has two effects, closing the tip and dropping the selected cell.
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {});
    EXPECT_FALSE(Tool->ShowTip());
    EXPECT_FALSE(board->SelectedCellId()) << "a rotation clears the chosen cell";

    // The rotation closed the tip, so it is opened again to test the refresh by itself.
    Show(RollCategory::Chance);
    Tool->OnGameboardRefreshed(GameDataUpdateContext::TurnSubmitted);
    EXPECT_FALSE(Tool->ShowTip());

    Tool->SetEnabled(false);
    // The earlier rotation cleared the selection, so a cell is chosen again; it must outlast the
    // next rotation while the tool is disabled.
    board->SelectCellId(CellOf(RollCategory::Chance));
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {});
    EXPECT_TRUE(board->SelectedCellId()) << "an inactive tool ignores rotations";
}

TEST_F(GameboardSubmitToolViewModelTest, SubmittingWithoutAChosenCellClosesTheTip)
{
    auto board = OpenBoard();
    board->Roll();
    // Drops whatever opening the board and rolling recorded, so the list shows only what
    // SubmitTurn raises.
    Toggled.clear();
    Tool->SubmitTurn();
    EXPECT_EQ(Toggled, (std::vector<bool> {false}));
    // An attempt without a cell must not leave submitting switched off.
    EXPECT_TRUE(Tool->EnableSubmit());
}

TEST_F(GameboardSubmitToolViewModelTest, TheScoreTipIsDrawn)
{
    StartDrawing();
    OpenBoard();
    // A multiplier with neither puzzle elements nor fertilizer is the case in which the tip has
    // its plain multiplier line.
    Show(RollCategory::FullHouse, 2);
    ExpectScreen("SubmitToolScoreTip");
}

} // namespace
} // namespace ruvo::ui
