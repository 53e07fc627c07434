/*
 * Checks what a score cell shows for given grids, pending scores and kinds of game, using real
 * components in the test world. The fixture builds one game record. Cell binds new cells to it and
 * Store writes into its two grids, so cells made earlier also see later writes through the shared
 * pointer. Scores are derived when they are read, which is why the tests can change the record
 * between two expectations on the same cell. The category rules are static and are tested without
 * the fixture.
 */
#include "features/gameboard/GameBoardCellViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/ClassicGameboardScene.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/model/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_gameboard;

// A cell of the scripted first game's sheet over a game record whose grids the test fills.
class TutorialSheetCellTest : public ruvo::testing::EngineFixture {
protected:
    TutorialSheetCellTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        RegisterClassicGameboardTypes(registry);
        auto record = MakeGame({});
        Record = std::make_shared<ruvo::Game>(record.get(), nullptr, nullptr);
        // Player1 becomes the device player, so the device value in Store lands in the grid the
        // cell reads as its own and the other value in the opponent's.
        Record->SetDevicePlayer(Record->Player1);
    }
    GameBoardCellViewModel& Cell(RollCategory category)
    {
        auto& object = World().CreateGameObject("Cell");
        object.AddComponent<uikit::RectTransform>();
        auto& cell = object.AddComponent<GameBoardCellViewModel>();
        // The category goes in before the game because setting the game loads the icon of the
        // current category; in the other order the cell would load the icon of its default, Ones.
        cell.SetRollCategory(category);
        cell.SetGame(Record);
        return cell;
    }
    // Writes both grids on every call: leaving out the opponent's value puts that category back to
    // -1, not scored. The category's enumerator value is the grid index, and at() throws if the
    // grid has no such entry.
    void Store(RollCategory category, int device, int opponent = -1)
    {
        Record->Player1->State->GameBoard->at(static_cast<std::size_t>(category)) = device;
        Record->Player2->State->GameBoard->at(static_cast<std::size_t>(category)) = opponent;
    }

    std::shared_ptr<ruvo::Game> Record;
};

TEST_F(TutorialSheetCellTest, AScoreAboveTheCategorysHighestPlainScoreShowsThePlainPointsAndTheBonusMark)
{
    struct Case {
        RollCategory Category;
        int Stored;
        int Shown;
        int WithBonus;
        bool Mark;
    };
    // Five fours make 20, so 62 can only be 12 plus the bonus of 50. A stored 50 in Quintara
    // equals the highest plain score and is not above it, so it carries no mark, while 100 splits
    // into 50 and 50. The 0 in Chance is a real score, unlike -1.
    const std::vector<Case> cases = {
        {RollCategory::Fours, 62, 12, 62, true},
        {RollCategory::Fours, 12, 12, 12, false},
        {RollCategory::Quintara, 50, 50, 50, false},
        {RollCategory::Quintara, 100, 50, 100, true},
        {RollCategory::Chance, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        Store(c.Category, c.Stored);
        // A new cell for each case starts with its mark cleared, so a mark set by one case cannot
        // carry over into the next.
        auto& cell = Cell(c.Category);
        // This read comes before the mark is checked because reading the score is what sets the
        // mark; HasQuintaraBonus only returns the flag.
        EXPECT_EQ(cell.DevicePlayerScore(), c.Shown) << c.Stored;
        EXPECT_EQ(cell.HasQuintaraBonus(), c.Mark) << c.Stored;
        EXPECT_EQ(cell.DevicePlayerScoreWithQuintaraBonus(), c.WithBonus) << c.Stored;
        EXPECT_TRUE(cell.IsScoreLocked()) << "a stored score of 0 or more locks the cell";
    }
}

TEST_F(TutorialSheetCellTest, AnOpenCellShowsThePendingScoreAndTheOpponentsOnlyOnceScored)
{
    Store(RollCategory::Sixes, -1, -1);
    auto& cell = Cell(RollCategory::Sixes);
    EXPECT_FALSE(cell.IsScoreLocked()) << "-1 leaves the cell open";
    EXPECT_FALSE(cell.HasPendingScore());
    EXPECT_EQ(cell.OpponentPlayerScoreText(), "") << "the opponent has not scored it";

    // The pending value is 68, above the 30 that five sixes make, so 50 comes off and 18 is left.
    cell.SetPendingScore(18 + GameBoardCellViewModel::FiveOfAKindBonus);
    EXPECT_TRUE(cell.HasPendingScore());
    EXPECT_EQ(cell.PendingScore(), 18) << "the judged points plus the bonus show as the points and the mark";
    EXPECT_TRUE(cell.HasQuintaraBonus());
    // Both the pending score and the mark have to go: the grid still holds -1, so nothing is left
    // that could earn the mark.
    cell.ClearScore();
    EXPECT_FALSE(cell.HasPendingScore());
    EXPECT_FALSE(cell.HasQuintaraBonus());

    Store(RollCategory::Sixes, -1, 24);
    EXPECT_EQ(cell.OpponentPlayerScoreText(), "24");
    // 30 is the highest plain score of Sixes, so it shows in full, and it wins over the pending 6
    // set after it.
    Store(RollCategory::Sixes, 30, 24);
    cell.SetPendingScore(6);
    EXPECT_FALSE(cell.HasPendingScore()) << "a locked cell has no pending score";
    EXPECT_EQ(cell.DevicePlayerScore(), 30);
}

TEST_F(TutorialSheetCellTest, WithoutAGameRecordEveryScoreReadsZero)
{
    auto& object = World().CreateGameObject("Cell");
    object.AddComponent<uikit::RectTransform>();
    auto& cell = object.AddComponent<GameBoardCellViewModel>();
    // The pending score alone is not enough: with no record the cell reads 0 and not 12.
    cell.SetPendingScore(12);
    EXPECT_EQ(cell.DevicePlayerScore(), 0);
    EXPECT_EQ(cell.OpponentPlayerScore(), 0);
    EXPECT_FALSE(cell.IsScoreLocked());
    cell.ClearScore(); // does nothing
}

TEST_F(TutorialSheetCellTest, TheSheetsIconComesWithTheGameAndNoneShowsInTournamentFastPlayOrTreeClimbGames)
{
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    auto& fours = Cell(RollCategory::Fours);
    EXPECT_EQ(fours.CellIcon(), images.GameBoardsCellIcons[static_cast<std::size_t>(RollCategory::Fours)]);
    EXPECT_TRUE(fours.HasIcon());
    EXPECT_FALSE(Cell(RollCategory::TwoPair).HasIcon()) << "the sheet has no icon past Chance";

    // Each entry switches one kind on or off through its own field; for the tier, -1 means none.
    const std::vector<std::function<void(ruvo::Game&, bool)>> kinds = {
        [](ruvo::Game& game, bool on) { game.TournamentId = on ? std::optional<std::string>("cup") : std::nullopt; },
        [](ruvo::Game& game, bool on) { game.SitAndGoTierId = on ? 4 : -1; },
        [](ruvo::Game& game, bool on) { game.TreeClimbKey = on ? std::optional<std::string>("climb") : std::nullopt; },
    };
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        kinds[kind](*Record, true);
        EXPECT_FALSE(fours.HasIcon()) << kind;
        // Switching the kind off again lets the next one be tested alone, and shows that HasIcon
        // follows the record on each call without the game being set again.
        kinds[kind](*Record, false);
        EXPECT_TRUE(fours.HasIcon()) << kind;
    }
}

TEST(GameBoardCellViewModel, CategoryRulesOfTheSheet)
{
    // The indexes follow the enumerator order, Ones at 0 to Chance at 12: 1 to 5 are Twos to
    // Sixes, and 6 and 7 are Three and Four of a Kind.
    for (int i = 0; i < 13; ++i) {
        const auto category = static_cast<RollCategory>(i);
        EXPECT_EQ(GameBoardCellViewModel::DoesCategoryHaveGutterVisible(category), i >= 1 && i <= 5) << i;
        EXPECT_EQ(GameBoardCellViewModel::ShouldTipArrowLocationBeTop(category), i == 0 || i == 1 || i == 6 || i == 7)
            << i;
    }
    EXPECT_EQ(GameBoardCellViewModel::SectionThreshold(RollCategory::LargeStraight), 40);
    EXPECT_EQ(GameBoardCellViewModel::SectionThreshold(RollCategory::TwoPair), 0);
}

} // namespace
} // namespace ruvo::ui
