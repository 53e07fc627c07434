/*
 * Tests the marker that points at the player whose turn it is and the adapter that counts a cell's
 * score up. Both are driven by domain events and observed from outside. The marker tests put a
 * board into the service, raise transition, refresh or replay events, and read the animator's
 * state, its bool and the marker's position. The cell tests raise dice arrivals and read the text,
 * the adapter's flag and the reports it sends. Frames and time are stepped by hand, so a check can
 * fall in the middle of a movement or count.
 */
#include "features/gameboard/CurrentPlayerMarker.h"
#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/PlayControlsTestSupport.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/core/DomainEventListeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// A head-to-head game that is won by reaching a score alone.
class SoloGame final : public DefaultGameData {
public:
    // The base is initialised before Record, so game.get() reads the pointer before std::move
    // empties it. Record then keeps the game record alive for as long as this object.
    explicit SoloGame(std::shared_ptr<GameDto> game)
        : DefaultGameData(game.get())
        , Record(std::move(game))
    { }
    std::optional<std::string> GameId() const override { return Record->GameId; }
    std::int32_t CurrentPlayerId() const override { return Record->CurrentPlayerId; }
    // The return type is qualified because the method hides the enum's name in this class. In
    // GameType::PvP the lookup before the :: skips functions and finds the enum.
    ruvo::GameType GameType() const override { return GameType::PvP; }
    std::optional<DateTime> LastMoveDate() const override { return Record->LastMoveDate; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    // This sets the solo row of the opening test apart from the first row, which is PvP on the
    // player's turn as well.
    bool HasSoloWinConditionScore() const override { return true; }
    ruvo::GameOutcome GameOutcome() const override { return Record->Outcome; }
    ruvo::GameStatus GameStatus() const override { return Record->Status; }
    ruvo::StartContext StartContext() const override { return StartContext::Unknown; }

    std::shared_ptr<GameDto> Record;
};

// The header's marker with its animator controller, and what it reports.
class CurrentPlayerMarkerTest : public PlayControlsFixture {
protected:
    CurrentPlayerMarkerTest()
    {
        // As the boards' headers build it: under the device player's total at -100, the opponent's at 100.
        Marker = &scenes::BuildCurrentPlayerMarker(World(), *Canvas, -100, 100, 0);
        Holder = &Marker->GetGameObject();
        // Listening starts after this first frame, so Moves leaves out whatever the marker reports
        // while it is being set up.
        StepFrames(1);
        Finished.Listen<PlayerMarkerFinishedAnimationEvent>(
            [this](const PlayerMarkerFinishedAnimationEvent&) { ++Moves; });
    }
    // The handler captures this fixture, so it is removed before the fixture's members go.
    ~CurrentPlayerMarkerTest() override { Finished.Clear(); }

    // The solo branch builds its own game and board and puts the board into the service itself. It
    // returns early, so type and playerTurn have no effect there.
    void Open(GameType type, bool playerTurn, bool solo = false)
    {
        if (solo) {
            auto game = std::make_shared<SoloGame>(MakeGame(std::vector<std::int32_t>(40, 3)));
            game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
            Service->Board = std::make_shared<DynamicGameboard>(game, std::make_shared<DefaultRulesService>(),
                Submitter, std::make_shared<LocalRollService>(), true, nullptr);
            return;
        }
        OpenBoard(type, [&](GameDto& game) {
            // Without this change the record keeps the device player as the current one.
            if (!playerTurn)
                game.CurrentPlayerId = testing_gameboard::OpponentUserId;
        });
    }
    void TransitionIn(bool willAnimateOpponentRoll)
    {
        // The event carries the board the service holds at this moment, so Open has to come first.
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Service->Board, willAnimateOpponentRoll, false));
    }
    engine::Animator& Animator() const { return *Holder->GetComponent<engine::Animator>(); }
    std::string State() const { return Animator().GetCurrentAnimatorStateInfo(0).Name; }
    bool PointsAtPlayer() const { return Animator().GetBool(CurrentPlayerMarker::PlayerTurnAttribute); }
    // The marker rests at -100 under the device player's total and at 100 under the opponent's.
    float X() const { return Holder->GetComponent<uikit::RectTransform>()->AnchoredPosition().X; }

    engine::GameObject* Holder = nullptr;
    CurrentPlayerMarker* Marker = nullptr;
    DomainEventListeners Finished;
    // Counts finished movements only. Being placed by a trigger does not add to it.
    int Moves = 0;
};

TEST_F(CurrentPlayerMarkerTest, TheBoardsOpeningPlacesTheMarkerAtOnceByItsTrigger)
{
    struct Case {
        const char* Name;
        GameType Type;
        bool PlayerTurn;
        bool WillAnimateOpponentRoll;
        bool Solo;
        const char* State;
        bool PointsAtPlayer;
    };
    // PlayerTurn alone does not settle the result. An announced replay places the marker at the
    // opponent on the player's own turn, and pass and play points at the local player on the
    // other's turn.
    const Case cases[] = {
        {"the device player's turn", GameType::PvP, true, false, false, "AtPlayer", true},
        {"the opponent's turn", GameType::PvP, false, false, false, "AtOpponent", false},
        {"the opponent's roll about to be replayed", GameType::PvP, true, true, false, "AtOpponent", false},
        {"a game with a solo win-condition score", GameType::PvP, true, false, true, "AtSoloGame", true},
        {"pass and play: the local player always", GameType::Local, false, false, false, "AtPlayer", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The marker is inactive while the event arrives, so the check must stay pending over the
        // two frames below and finish only once the object is active again.
        Holder->SetActive(false);
        Open(c.Type, c.PlayerTurn, c.Solo);
        TransitionIn(c.WillAnimateOpponentRoll);
        StepFrames(2);
        EXPECT_TRUE(Marker->IsCheckingStartingPlayer()) << "it waits for the animator";
        Holder->SetActive(true);
        StepFrames(3);
        EXPECT_FALSE(Marker->IsCheckingStartingPlayer());
        // A pass-and-play marker at the opponent moves to the local player by the bool; the others stay put.
        AdvanceTime(scenes::CurrentPlayerMarkerMoveSeconds + 0.1);
        EXPECT_EQ(State(), c.State);
        EXPECT_EQ(PointsAtPlayer(), c.PointsAtPlayer);
    }
}

TEST_F(CurrentPlayerMarkerTest, ASubmittedTurnMovesToTheOpponentAndTheReplaysEndMovesBack)
{
    Open(GameType::PvP, true);
    Holder->SetActive(true);
    // An announced replay starts the marker at the opponent although it is the device player's
    // turn, which leaves it a way to go when the replay ends.
    TransitionIn(true);
    StepFrames(2);
    ASSERT_EQ(State(), "AtOpponent");
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(), 100) << "placed under the opponent's total";

    DomainEvents::Raise(OpponentDazuAnimationEndedEvent(false));
    StepFrames(1);
    EXPECT_TRUE(PointsAtPlayer());
    // Halfway through the move the position must lie strictly between 100 and -100, which a jump
    // to either end would fail. The second half gets 0.1 seconds extra so that the end is surely
    // passed.
    AdvanceTime(scenes::CurrentPlayerMarkerMoveSeconds / 2);
    EXPECT_GT(X(), -100) << "on its way";
    EXPECT_LT(X(), 100);
    AdvanceTime(scenes::CurrentPlayerMarkerMoveSeconds / 2 + 0.1);
    EXPECT_EQ(State(), "AtPlayer") << "moved without a trigger";
    EXPECT_FLOAT_EQ(X(), -100) << "under the device player's total";
    // Still one, so the first placement at the opponent was not reported as a move.
    EXPECT_EQ(Moves, 1) << "the move's end is reported";

    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::PreTurnSubmitted, false});
    StepFrames(1);
    EXPECT_TRUE(PointsAtPlayer()) << "only a submitted or arrived turn moves it";
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::TurnSubmitted, false});
    AdvanceTime(scenes::CurrentPlayerMarkerMoveSeconds + 0.1);
    EXPECT_EQ(State(), "AtOpponent");
    EXPECT_EQ(Moves, 2);

    // The opponent's replay ends while the board says it is not the device player's turn: only the tutorial's moves.
    Open(GameType::PvP, false);
    // The submitted turn above left the marker at the opponent, so the bool is false beforehand
    // and a wrong reaction to this event would show.
    DomainEvents::Raise(OpponentDazuAnimationEndedEvent(false));
    StepFrames(2);
    EXPECT_FALSE(PointsAtPlayer());
    DomainEvents::Raise(OpponentDazuAnimationEndedEvent(true));
    StepFrames(2);
    EXPECT_TRUE(PointsAtPlayer());

    // In pass and play a submitted turn leaves the marker at the local player.
    Open(GameType::Local, true);
    // The marker points at the player from the step before. The same event sent it to the opponent
    // in the PvP game, so staying put comes from the pass-and-play type.
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::TurnSubmitted, false});
    StepFrames(2);
    EXPECT_TRUE(PointsAtPlayer());
}

// A cell's score text with its counting text and the adapter, and the counts' reports.
class CellScoreCountTest : public PlayControlsFixture {
protected:
    CellScoreCountTest()
    {
        Reports.Listen<GameboardCellScoreFinishedCountingEvent>(
            [this](const GameboardCellScoreFinishedCountingEvent& done) {
                // A finished count becomes one string, such as "Chance 7" or "tutorial Fives 7",
                // so one comparison covers category, cell and origin together.
                Finished.push_back(std::string(done.IsTutorial ? "tutorial " : "") + RollCategoryName(done.RollCategory)
                    + " " + std::to_string(done.CellId));
            });
        Reports.Listen<ScoreBelowThresholdsEvent>([this](const ScoreBelowThresholdsEvent&) { ++BelowThresholds; });
    }
    ~CellScoreCountTest() override { Reports.Clear(); }

    // Names only the two categories these tests use; another one would show up as "other" in a
    // failed comparison.
    static std::string RollCategoryName(RollCategory category)
    {
        return category == RollCategory::Chance ? "Chance" : category == RollCategory::Fives ? "Fives" : "other";
    }

    DevicePlayerScoreAnimationAdapter& AddCell(bool tutorial = false)
    {
        auto& score
            = scenes::AddLabel(World(), *Canvas, "Score", scenes::Centered(80, 40, 0, 0), "", 30, scenes::Palette::Ink);
        auto& counter = score.GetGameObject().AddComponent<TweeningIntOverRichText>();
        // A count lasts one second, so the tests use 0.5 seconds for the middle and 1.1 for a
        // count that has surely ended.
        counter.Duration = 1;
        // Counter and Text point at the newest cell only and are not valid after that cell is
        // destroyed, until AddCell is called again.
        Counter = &counter;
        Text = &score;
        auto& adapter = score.GetGameObject().AddComponent<DevicePlayerScoreAnimationAdapter>();
        adapter.SetIsTutorial(tutorial);
        return adapter;
    }
    // A cellId of -1 makes an arrival without a cell, which only a match by category can accept.
    static PlayerDieMovedtoScoreboardEvent Arrival(RollCategory category, int cellId, int die, bool tutorial = false)
    {
        PlayerDieMovedtoScoreboardEvent arrived;
        arrived.GameId = tutorial ? "" : "game-1";
        arrived.RollCategory = category;
        arrived.RollCellId = cellId;
        arrived.IsTutorial = tutorial;
        arrived.DieIndex = die;
        return arrived;
    }

    DomainEventListeners Reports;
    std::vector<std::string> Finished;
    int BelowThresholds = 0;
    TweeningIntOverRichText* Counter = nullptr;
    uikit::Text* Text = nullptr;
};

TEST_F(CellScoreCountTest, TheFiveDiceOfTheRollCountTheCellUpOnceFromZero)
{
    auto& adapter = AddCell();
    adapter.Init(RollCategory::Chance, 7);
    // The target is set before the first die lands, because that arrival starts the count.
    adapter.SetPlayerScore(35);
    StepFrames(1);
    for (int die = 0; die < 5; ++die) {
        DomainEvents::Raise(Arrival(RollCategory::Chance, 7, die));
        StepFrames(1);
    }
    AdvanceTime(0.5);
    // At an even pace, a little over half of the second gives a little over 17 of 35, well inside
    // the accepted 11 to 24. If no count had started, std::stoi would throw on a text without a
    // number.
    const int halfway = std::stoi(Text->GetText());
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 25) << "counting once, from 0, not restarted by the later dice";
    AdvanceTime(0.6);
    EXPECT_EQ(Text->GetText(), "35");
    EXPECT_EQ(Finished, std::vector<std::string> {"Chance 7"});
    EXPECT_TRUE(adapter.HasAnimated());

    // The same arrival as before is ignored now, because the adapter remembers that it has
    // animated. Only the reset below lets it count again.
    DomainEvents::Raise(Arrival(RollCategory::Chance, 7, 0));
    AdvanceTime(1.1);
    EXPECT_EQ(Finished.size(), 1u) << "the roll was counted";
    adapter.ResetAnimationState();
    DomainEvents::Raise(Arrival(RollCategory::Chance, 7, 0));
    AdvanceTime(1.1);
    EXPECT_EQ(Finished.size(), 2u) << "the next roll counts again";
    EXPECT_EQ(BelowThresholds, 0) << "only on the tutorial";
}

TEST_F(CellScoreCountTest, ACellWithAnIdCountsForItsIdAndOneWithItsCategoryAloneForTheCategory)
{
    struct Case {
        const char* Name;
        bool TutorialCell;
        std::optional<int> CellId;
        PlayerDieMovedtoScoreboardEvent Arrived;
        bool Counts;
    };
    // A board's cell with an id needs both the category and the id to match, and a cell without
    // one needs the category alone. The tutorial's cell goes by category even though it has id 7.
    // Tutorial and board arrivals never cross over.
    const Case cases[] = {
        {"the dynamic board's cell", false, 7, Arrival(RollCategory::Fives, 7, 0), true},
        {"another cell of the category", false, 7, Arrival(RollCategory::Fives, 9, 0), false},
        {"an arrival without a cell id at a cell with one", false, 7, Arrival(RollCategory::Fives, -1, 0), false},
        {"another category", false, 7, Arrival(RollCategory::Chance, 7, 0), false},
        {"a classic cell, by its category", false, std::nullopt, Arrival(RollCategory::Fives, -1, 0), true},
        {"a classic cell, another category", false, std::nullopt, Arrival(RollCategory::Chance, -1, 0), false},
        {"the tutorial's cell, by its category", true, 7, Arrival(RollCategory::Fives, -1, 0, true), true},
        {"the tutorial's cell hears no other arrivals", true, 7, Arrival(RollCategory::Fives, 7, 0), false},
        {"a board's cell hears no tutorial arrivals", false, 7, Arrival(RollCategory::Fives, 7, 0, true), false},
        {"a flight that knows no die or category", false, std::nullopt, PlayerDieMovedtoScoreboardEvent {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new cell for each row starts with HasAnimated false, so a true value can only come
        // from this row's arrival.
        auto& adapter = AddCell(c.TutorialCell);
        if (c.CellId)
            adapter.Init(RollCategory::Fives, *c.CellId);
        else
            adapter.Init(RollCategory::Fives);
        adapter.SetPlayerScore(15);
        Finished.clear();
        BelowThresholds = 0;
        // No frame passes between adding the adapter and this event, so the adapter must already
        // be listening once it is added and initialised.
        DomainEvents::Raise(c.Arrived);
        AdvanceTime(1.1);
        EXPECT_EQ(adapter.HasAnimated(), c.Counts);
        EXPECT_EQ(Finished.size(), c.Counts ? 1u : 0u);
        // The report of a score below the thresholds is expected from a tutorial cell that has
        // counted, and from no other.
        EXPECT_EQ(BelowThresholds, c.Counts && c.TutorialCell ? 1 : 0);
        // A cell left alive would hear the next row's arrival as well and could add its own
        // report. The frame lets the removal take effect before the next cell is built.
        World().Destroy(&adapter.GetGameObject());
        StepFrames(1);
    }
}

TEST_F(CellScoreCountTest, TheTextHidesForItsOwnRollAndShowsWhenNoRollWillRevealIt)
{
    auto& adapter = AddCell();
    adapter.Setup(RollCategory::Fives);
    EXPECT_EQ(Text->GetColor().A, 1) << "not initialized: left alone";
    adapter.Init(RollCategory::Fives, 3);
    adapter.Setup(RollCategory::Chance);
    EXPECT_EQ(Text->GetColor().A, 1);
    adapter.Setup(RollCategory::Fives);
    // The text is hidden through its alpha while its object stays active, so the adapter goes on
    // hearing events.
    EXPECT_EQ(Text->GetColor().A, 0) << "its own roll is on its way";
    DomainEvents::Raise(BeginDevicePlayerRollAnimationEvent {});
    EXPECT_EQ(Text->GetColor().A, 1);
    adapter.Setup(RollCategory::Fives);
    // The last argument says whether a roll animation follows: true keeps the text hidden, false
    // shows it. The adapter needs no board for this, so null is passed.
    DomainEvents::Raise(OnGameboardWillTransitionInEvent(nullptr, false, true));
    EXPECT_EQ(Text->GetColor().A, 0) << "a roll animation will reveal it";
    DomainEvents::Raise(OnGameboardWillTransitionInEvent(nullptr, false, false));
    EXPECT_EQ(Text->GetColor().A, 1);

    DomainEvents::Raise(Arrival(RollCategory::Fives, 3, 0));
    // The flag is set as soon as the die arrives, not when the count ends, so no time has to pass
    // here.
    EXPECT_TRUE(adapter.HasAnimated());
    adapter.GetGameObject().SetActive(false);
    adapter.GetGameObject().SetActive(true);
    EXPECT_FALSE(adapter.HasAnimated()) << "shown again, it counts the next roll";
    adapter.Reset();
    EXPECT_FALSE(adapter.IsInitialized());

    // The device player's last move: a board open, scored in this category, the opponent's turn.
    adapter.Init(RollCategory::Fives, 3);
    // No board is open yet, and the answer is false instead of a failure.
    EXPECT_FALSE(adapter.IsPlayerLastMove());
    // The adapter is not initialised again afterwards, so it must look up the board when asked.
    // The answer needs the opponent to be the current player and the device player's last roll to
    // be in the cell's category.
    OpenBoard(GameType::PvP, [](GameDto& game) {
        game.CurrentPlayerId = testing_gameboard::OpponentUserId;
        game.Player1->LastRoll = std::make_shared<LastRollDto>();
        game.Player1->LastRoll->Category = RollCategory::Fives;
    });
    EXPECT_TRUE(adapter.IsPlayerLastMove());
}

} // namespace
} // namespace ruvo::ui
