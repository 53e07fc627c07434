#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardTestSupport.h"

#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

std::string Cells(int firstId, int count, double multiplier = 1.0)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::string("{\"GameCellId\":") + std::to_string(firstId + i) + ",\"Category\":"
            + std::to_string((firstId + i - 1) % 13) + ",\"Multiplier\":" + std::to_string(multiplier) + "}";
    }
    return text;
}

std::shared_ptr<TwoColumnGameLayout> Layout(const std::string& left, const std::string& right, bool bonus)
{
    std::string json = "{\"ColumnLayout\":{\"LeftColumn\":{\"GameCells\":[" + left + "]"
        + (bonus ? ",\"Bonus\":{\"BonusScoreThreshold\":63,\"BonusPoints\":35}" : "")
        + "},\"RightColumn\":{\"GameCells\":[" + right + "]}}}";
    return std::make_shared<TwoColumnGameLayout>(ReadGameLayoutJson(json));
}

class DynamicGameboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
    }
    void TearDown() override
    {
        Board.reset();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
    }

    void Open(std::vector<std::int32_t> queue, std::shared_ptr<TwoColumnGameLayout> layout = nullptr)
    {
        queue.resize(15, 2);
        Games->Cache.clear();
        Game = std::make_shared<HeadToHeadGame>(MakeGame(std::move(queue)));
        if (layout) {
            Game->SetGameLayout(layout);
        }
        Submitter = std::make_shared<FakeSubmitter>();
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        Board = std::make_unique<DynamicGameboard>(Game, std::make_shared<DefaultRulesService>(), Submitter, rolls);
    }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<HeadToHeadGame> Game;
    std::shared_ptr<FakeSubmitter> Submitter;
    std::unique_ptr<DynamicGameboard> Board;
};

TEST_F(DynamicGameboardTest, BuildsTheTwoColumnCellsLevelWithEachOther)
{
    struct Case {
        const char* Name;
        std::shared_ptr<TwoColumnGameLayout> Layout;
        int Rows;
        int LeftCells;
        int LeftPlaceholders;
        int RightPlaceholders;
    };
    const std::vector<Case> cases {
        // Six upper cells and the bonus against seven lower cells.
        {"classic", TwoColumnGameLayout::GetDefaultLayout(), 7, 6, 0, 0},
        // A left column of eight keeps six; the short right column is padded.
        {"long left", Layout(Cells(1, 8), Cells(20, 3), false), 8, 6, 2, 5},
        {"short right", Layout(Cells(1, 6), Cells(7, 2), true), 7, 6, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Open({}, c.Layout);
        int leftCells = 0;
        int placeholders[2] = {0, 0};
        int rows[2] = {0, 0};
        for (const auto& cell : Board->GameboardCategoryCells()) {
            EXPECT_EQ(cell->MaxRows, c.Rows);
            ++rows[cell->X];
            if (dynamic_cast<const EmptyCategoryCellInfo*>(cell.get())) {
                ++placeholders[cell->X];
            } else if (cell->X == 0 && dynamic_cast<const RegularCategoryCellInfo*>(cell.get())) {
                ++leftCells;
            }
        }
        EXPECT_EQ(rows[0], c.Rows);
        EXPECT_EQ(rows[1], c.Rows);
        EXPECT_EQ(leftCells, c.LeftCells);
        EXPECT_EQ(placeholders[0], c.LeftPlaceholders);
        EXPECT_EQ(placeholders[1], c.RightPlaceholders);
    }
}

TEST_F(DynamicGameboardTest, ScoresTheChosenCellThroughItsDescription)
{
    // Chance doubled by its multiplier.
    Open({1, 2, 3, 4, 6}, Layout(Cells(1, 6), Cells(7, 7, 2.0), true));
    EventLog log;
    log.Listen<SelectedGameboardCellChangedEvent>();
    Board->Roll();
    Board->SelectCellId(13);
    EXPECT_EQ(Board->PendingScore(), 32);
    Board->SelectCellId(13); // the same cell again: nothing happens
    Board->SelectCellId(10);
    EXPECT_EQ(Board->PendingScore(), 60);
    EXPECT_EQ(log.Names.size(), 2U);
    EXPECT_FALSE(Board->TrySubmitTurn());
    EXPECT_EQ(Submitter->Turns.at(0).Score, 60);

    // A die the rules refuse, doubled, is still no score.
    Open({1, 2, 3, 4, 9}, Layout(Cells(1, 6), Cells(7, 7, 2.0), true));
    Board->Roll();
    Board->SelectCellId(13);
    EXPECT_FALSE(Board->HasPendingScore());
    EXPECT_TRUE(Board->TrySubmitTurn());
    EXPECT_TRUE(Submitter->Turns.empty());
}

TEST_F(DynamicGameboardTest, GrantsTheFiveOfAKindBonusOnlyOnceTheFiveOfAKindCellHoldsPoints)
{
    struct Case {
        int QuintaraCell;
        const char* Event;
        int Bonus;
    };
    // Open cell: the first five of a kind; 50 in it: a bonus; filled with 0: neither.
    const std::vector<Case> cases {
        {-1, "FirstQuintaraRolledEvent", 0}, {50, "ExtraQuintaraRolledEvent", 50}, {0, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.QuintaraCell);
        Open({4, 4, 4, 4, 4});
        Game->Record->Player1->State->GameBoard->at(ToInt(RollCategory::Quintara)) = c.QuintaraCell;
        EventLog log;
        log.Listen<FirstQuintaraRolledEvent, ExtraQuintaraRolledEvent>();
        Board->Roll();
        EXPECT_EQ(log.Names.empty() ? std::string() : log.Names.back(), c.Event);
        Board->SelectCellId(13);
        EXPECT_EQ(Board->HasDevicePlayerPendingQuintaraBonus(13), c.Bonus > 0);
        Board->TrySubmitTurn();
        EXPECT_EQ(Submitter->Turns.at(0).Score, 20);
        EXPECT_EQ(Submitter->Turns.at(0).Bonus, c.Bonus);
    }
}

TEST_F(DynamicGameboardTest, ReadsEachPlayersCellsAndUpperSection)
{
    auto record = MakeGame({});
    record->Player2->State->GameBoard->at(1) = 8;
    record->Player1->State->GameBoard->at(0) = 3;
    record->Player1->State->GameBoard->at(5) = 24;
    Game = std::make_shared<HeadToHeadGame>(record);
    Board = std::make_unique<DynamicGameboard>(
        Game, std::make_shared<DefaultRulesService>(), nullptr, std::make_shared<OnlineGameRollService>());
    EXPECT_EQ(Board->GetUpperSectionScore(true), 8);
    EXPECT_EQ(Board->GetOpponentPlayerScore(2), 8);
    EXPECT_EQ(Board->GetUpperSectionScore(false), 27);
    EXPECT_EQ(Board->GetDevicePlayerScore(6), 24);
    EXPECT_TRUE(Board->HasDevicePlayerScore(1));
    EXPECT_FALSE(Board->HasDevicePlayerScore(2));
}

} // namespace
} // namespace ruvo
