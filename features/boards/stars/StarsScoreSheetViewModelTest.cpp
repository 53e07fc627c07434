/*
 * Drives the Stars board's reels through whole turns in a test world and checks what the sheet,
 * its columns, the combo overlay and the end-game prompt show. A test opens the board with a
 * window of rows and some scores, changes the game record, raises the domain events a real turn
 * would raise, and then steps frames until the awaited state is reached. Requests to the game
 * service stay open until the test answers them through Modes, so the state between request and
 * reply can be checked. The record must be changed before the event is raised, and the board must
 * be shown before a column is used.
 */
#include "features/boards/stars/StarsBoardScene.h"
#include "features/boards/stars/StarsBoardTestSupport.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "game/manager/GameOverEvents.h"
#include "testing/CapturedLog.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/scroll/Marquee.h"
#include "ui/widgets/scroll/MarqueeItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ruvo::ui {
namespace {

using namespace testing_stars;
using State = StarsComboAnimationStatus::State;

// Adds the two things the turn tests share: a way to feed in a finished turn, and a record of the
// order in which the reels came to rest.
class StarsScoreSheetViewModelTest : public StarsBoardFixture {
protected:
    // The server's answer to a turn: the reels moved by one row, the played cell scored.
    void PlayTurn(int playedCell, std::map<int, int> points, int nextFirstRow, int turnsLeft = 2)
    {
        // The record is replaced before either event goes out, so handlers that read Data see the
        // new points, window and turns. The update event precedes the played-turn event; the
        // second names the scored cell. No frame passes in between, so the caller must step frames
        // to see the queued work run.
        Data->UpdateGameData(StarsRecord(nextFirstRow, points, turnsLeft));
        GameDataUpdateEvent update(Data, EventData, GameDataUpdateContext::NewOpponentTurn);
        DomainEvents::Raise(update);
        PlayedTurnEvent played;
        played.GameId = Board->GameId();
        played.CellId = playedCell;
        DomainEvents::Raise(played);
    }
    void RecordStops()
    {
        // Needs the three columns to exist, so it is called after ShowStars. Each finished spin
        // appends its column index, which makes {0, 1, 2} mean left to right with no column
        // reported twice.
        for (int i = 0; i < 3; ++i)
            Column(i).OnColumnSpinFinished.Subscribe([this, i](StarsColumnViewModel*) { Stops.push_back(i); });
    }
    std::vector<int> Stops;
};

TEST_F(StarsScoreSheetViewModelTest, TheReelsShowTheWindowWithItsNeighboursAndTheCounters)
{
    // The first visible row is 1, so the window is rows 1 to 3 with row 2 in the centre. With one
    // neighbour above and one below, each reel holds rows 0 to 4.
    ShowStars(1, {{StarsId(0, 1), 12}});
    ASSERT_TRUE(Sheet && Overlay);
    EXPECT_FALSE(Sheet->IsLoading);
    ASSERT_EQ(Sheet->Columns().size(), 3u);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(CentreRow(column), 2) << column;
        auto rows = Rows(column);
        // Sorted because the order in which the reel's cells are returned is not what is checked
        // here, just that each of the five rows appears once.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<int> {0, 1, 2, 3, 4})) << column;
    }
    EXPECT_EQ(Sheet->StarsTurnsRemaining(), 3);
    EXPECT_FALSE(Sheet->IsSpinning());
    auto* scored = CellOf(StarsId(0, 1));
    ASSERT_TRUE(scored);
    EXPECT_TRUE(scored->IsScoreLockedWithPoints());
    EXPECT_EQ(scored->DevicePlayerScoreWithQuintaraBonus(), 12);
    EXPECT_TRUE(scored->IsSetUp());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<StarsScoreSheetViewModel>(), Sheet);
}

// One turn: the stamp, the combo the scored cell made lit and celebrated by the overlay, then the spin and the stops
// left to right on the new centre cells.
TEST_F(StarsScoreSheetViewModelTest, ATurnLightsItsComboShowsTheOverlayThenSpinsAndStopsLeftToRight)
{
    // Columns 0 and 1 of row 0 are already scored, so playing column 2 of that row completes
    // exactly one line. That is where the later "1 Row" comes from.
    ShowStars(0, {{StarsId(0, 0), 10}, {StarsId(1, 0), 20}});
    Announcements sheetNotes(*Sheet);
    Announcements overlayNotes(*Overlay);
    RecordStops();
    std::vector<bool> spins;
    GameboardEventRegistrations spy;
    spy.Listen<StarsSpinEvent>([&spins](const StarsSpinEvent& evt) { spins.push_back(evt.IsSpinning); });

    PlayTurn(StarsId(2, 0), {{StarsId(0, 0), 10}, {StarsId(1, 0), 20}, {StarsId(2, 0), 30}}, 1);
    StepFrames(1);
    EXPECT_EQ(sheetNotes.TriggerCount("ComboLights"), 1);
    EXPECT_EQ(Sheet->ComboAnimationStatus().CurrentStatus(), State::PendingOverlay);
    EXPECT_TRUE(CellOf(StarsId(2, 0))->HasCombo());
    // The spin event reports true within the first frame, while the sheet itself is still at rest:
    // IsSpinning is checked to be false further down, with the overlay open. The event therefore
    // can't be read as a sign that the reels are moving.
    EXPECT_FALSE(spins.empty());
    EXPECT_TRUE(spins.front());

    // The combo cells' animation ends: the overlay opens with one line and its bonus.
    StepUntil([this] { return Sheet->ComboAnimationStatus().CurrentStatus() == State::ShowingOverlay; }, 3);
    StepFrames(1);
    EXPECT_EQ(overlayNotes.TriggerCount("ComboOn"), 1);
    EXPECT_EQ(Overlay->ComboText(), "1 Row");
    EXPECT_EQ(Overlay->ComboScoreText(), "50 Points");
    EXPECT_FALSE(Sheet->IsSpinning());

    // The celebration ends; the queued update and the spin follow, and the reels stop one after the other.
    StepUntil([this] { return Sheet->IsSpinning(); }, 6);
    EXPECT_EQ(Sheet->ComboAnimationStatus().CurrentStatus(), State::None);
    EXPECT_TRUE(Sheet->IsSpinning());
    // Waits for both conditions, since the sheet's own IsSpinning is a separate value from the
    // three column callbacks. The new window starts at row 1, so each reel must rest on row 2.
    StepUntil([this] { return Stops.size() == 3 && !Sheet->IsSpinning(); });
    EXPECT_EQ(Stops, (std::vector<int> {0, 1, 2}));
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(CentreRow(column), 2) << column;
    }
    EXPECT_FALSE(spins.back());
}

TEST_F(StarsScoreSheetViewModelTest, EachSkipTapHurriesTheNextColumnAndATapAtRestOnlyAnnounces)
{
    ShowStars(0, {});
    RecordStops();
    Announcements notes(*Sheet);
    // At rest there is no pending stop to hurry: the tap raises one IsSpinning notification and no
    // column reports a finished spin.
    Sheet->SkipSpin();
    EXPECT_EQ(notes.Count("IsSpinning"), 1);
    EXPECT_TRUE(Stops.empty());

    PlayTurn(StarsId(0, 0), {{StarsId(0, 0), 5}}, 1);
    StepUntil([this] { return Sheet->IsSpinning(); }, 6);
    ASSERT_TRUE(Sheet->IsSpinning());
    StepFrames(2);
    // Three taps: each replaces the next pending stop by one at full speed; the order stays left to right.
    for (int tap = 0; tap < 3; ++tap)
        Sheet->SkipSpin();
    double waited = 0;
    // A hand-written wait that counts 0.02 seconds for each frame and gives up after about 1000 of
    // them, so a reel that never stops fails the expectations below instead of hanging the run.
    while ((Stops.size() < 3 || Sheet->IsSpinning()) && waited < 20) {
        StepFrames(1);
        waited += 0.02;
    }
    EXPECT_EQ(Stops, (std::vector<int> {0, 1, 2}));
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(CentreRow(column), 2) << column;
}

TEST_F(StarsScoreSheetViewModelTest, OnlyTheLastColumnSlowsDownWithTheComboCurveAndOnlyWhenTheWindowHoldsACombo)
{
    // The choice of curve is observed through its debug message, so rewording that message breaks
    // this test. The capture starts before the board opens and its counts add up over both turns:
    // 0 after the first, 1 after the second.
    ruvo::testing::CapturedLog log;
    ShowStars(0, {});
    // The new window (rows 1 to 3) holds no combo.
    PlayTurn(StarsId(0, 0), {{StarsId(0, 0), 1}}, 1);
    StepUntil([this] { return Sheet->IsSpinning(); }, 8);
    StepUntil([this] { return !Sheet->IsSpinning(); }, 20);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Stopping last column with comboSlowDownCurve"), 0u);
    // The next one (rows 2 to 4) holds the completed row 2.
    PlayTurn(StarsId(2, 2), {{StarsId(0, 0), 1}, {StarsId(0, 2), 4}, {StarsId(1, 2), 4}, {StarsId(2, 2), 4}}, 2);
    StepUntil([this] { return Sheet->IsSpinning(); }, 8);
    StepUntil([this] { return !Sheet->IsSpinning(); }, 20);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Stopping last column with comboSlowDownCurve"), 1u);
}

TEST_F(StarsScoreSheetViewModelTest, AMissingAnimationEndStillLetsTheReelsSpin)
{
    ShowStars(0, {{StarsId(0, 0), 10}, {StarsId(1, 0), 20}});
    // Nothing in the scene reports the combo cells' end.
    for (auto* cue : Screen->GetGameObject().GetComponentsInChildren<StarsAnimationCue>(true))
        World().DestroyImmediate(cue);
    StepFrames(1);
    PlayTurn(StarsId(2, 0), {{StarsId(0, 0), 10}, {StarsId(1, 0), 20}, {StarsId(2, 0), 30}}, 1);
    StepFrames(2);
    ASSERT_EQ(Sheet->ComboAnimationStatus().CurrentStatus(), State::PendingOverlay);
    // With the cues gone, the status can leave PendingOverlay just through the timeout. The limit
    // is 6 + 2 = 8 seconds, which leaves two seconds after the timeout for the spin to begin.
    StepUntil([this] { return Sheet->IsSpinning(); }, StarsScoreSheetViewModel::ComboStatusTimeoutSeconds + 2);
    EXPECT_TRUE(Sheet->IsSpinning());
    EXPECT_EQ(Sheet->ComboAnimationStatus().CurrentStatus(), State::None);
}

TEST_F(StarsScoreSheetViewModelTest, AFullWindowIsCelebratedAndRespunAfterTheCelebration)
{
    std::map<int, int> all;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            all[StarsId(column, row)] = 5;
    // All nine cells of rows 0 to 2 are scored before the board opens, so the celebration and the
    // respin must start from the opening itself, without a played turn.
    ShowStars(0, all);
    auto* sheet = Sheet->CurrentScoreSheet();
    ASSERT_TRUE(sheet);
    // Three rows and two diagonals, all celebrated.
    EXPECT_EQ(sheet->CurrentTurnComboCount(), 5);
    StepUntil([this] { return !Modes->Calls.empty(); }, 6);
    EXPECT_EQ(Modes->Calls, (std::vector<std::string> {"respin ev"}));
    EXPECT_EQ(Overlay->ComboText(), "Ultimate");
    // Five lines with no fifth bonus give "0 Points"; the overlay test at the end shows the same
    // result for a list of three bonuses.
    EXPECT_EQ(Overlay->ComboScoreText(), "0 Points");
}

TEST_F(StarsScoreSheetViewModelTest, LeavingDuringASpinCancelsTheStopsAndRebindsWithoutSpinning)
{
    ShowStars(0, {});
    PlayTurn(StarsId(0, 0), {{StarsId(0, 0), 5}}, 1);
    StepUntil([this] { return Sheet->IsSpinning(); }, 6);
    ASSERT_TRUE(Sheet->IsSpinning());
    // Called in the middle of the spin. The flags must be cleared before the call returns, without
    // a frame in between. The frames after it let the reels settle on row 2, the centre of the new
    // window, instead of the old centre, row 1.
    Sheet->OnParentWillTransitionOut();
    EXPECT_FALSE(Sheet->IsSpinning());
    EXPECT_EQ(Sheet->ComboAnimationStatus().CurrentStatus(), State::None);
    StepFrames(3);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(CentreRow(column), 2) << column;
        EXPECT_FALSE(Column(column).IsSpinning());
    }
}

// --- Nudging ---

void SetNudge(GameDtoV2& game, int column, int free, int price, const char* key)
{
    auto& status = *game.Player->StarsStatus;
    // Created just when absent, so setting one column's nudge keeps those of the others. The
    // column's own entry is replaced by a new object each time. The game must already have a
    // player with a Stars status.
    if (!status.ColumnNudgeStatus)
        status.ColumnNudgeStatus.emplace();
    auto nudge = std::make_shared<StarsColumnNudgeStatusDto>();
    nudge->Column = column;
    nudge->NudgeAvailable = true;
    nudge->FreeNudgesCount = free;
    nudge->CostQuantity = price;
    nudge->CostCommodityKey = key;
    (*status.ColumnNudgeStatus)[column] = nudge;
}

TEST_F(StarsScoreSheetViewModelTest, NudgePriceTexts)
{
    ShowStars(0, {});
    struct Case {
        int Free;
        int Price;
        const char* Key;
        std::string Text;
    };
    const std::string sprite = CommodityStringHelper::GetSprite(std::string("BonusRolls")).value_or("");
    // Free nudges win over a price: three free ones at price 50 read "Free x3", and a single one
    // drops the count. A price is shown when no free nudge is left and both a quantity above zero
    // and a commodity key are present; otherwise the text falls back to "Free".
    const std::vector<Case> cases {
        {1, 0, "", "Free"},
        {3, 50, "BonusRolls", "Free x3"},
        {0, 50, "BonusRolls", "50 " + sprite},
        {0, 0, "BonusRolls", "Free"},
        {0, 50, "", "Free"},
    };
    for (const Case& c : cases) {
        SetNudge(*Data->Game(), 1, c.Free, c.Price, c.Key);
        EXPECT_EQ(Column(1).StarsNudgeCostText(), c.Text) << c.Free << " " << c.Price << " " << c.Key;
    }
    // Column 0 has no nudge entry at all and still reads "Free", so the text says nothing about
    // whether a nudge is possible. CanNudge has to be asked for that.
    EXPECT_EQ(Column(0).StarsNudgeCostText(), "Free");
    EXPECT_FALSE(Column(0).CanNudge());
    EXPECT_TRUE(Column(1).CanNudge());
}

TEST_F(StarsScoreSheetViewModelTest, AnAcceptedNudgeMovesTheReelAndARefusedOneLeavesTheColumnNudgeable)
{
    ShowStars(1, {});
    SetNudge(*Data->Game(), 0, 1, 0, "");
    ASSERT_TRUE(Column(0).CanNudge());
    int completed = 0;
    auto* sheet = Sheet->CurrentScoreSheet();
    const auto previous = sheet->NudgeCompleteAction;
    // Wraps the action already set on the sheet instead of replacing it, so the existing
    // completion handling still runs and the test can count the calls. The earlier action may be
    // empty, hence the check before calling it.
    sheet->NudgeCompleteAction = [&completed, previous] {
        ++completed;
        if (previous)
            previous();
    };

    // Refused: the request fails and the column can be nudged again.
    Column(0).Nudge();
    EXPECT_FALSE(Column(0).CanNudge());
    EXPECT_TRUE(Sheet->IsNudging());
    // A null reply stands for the failed request. It must clear the nudging state of both the
    // sheet and the column and raise one alert, or the column would stay blocked for the second
    // attempt below.
    Modes->Answer(nullptr);
    EXPECT_FALSE(Sheet->IsNudging());
    EXPECT_FALSE(Column(0).IsNudgingColumn());
    EXPECT_TRUE(Column(0).CanNudge());
    EXPECT_EQ(Presenter->Alerts.size(), 1u);

    // Accepted: the reel moves one cell up (the ring cell above the middle comes into the middle).
    Column(0).Nudge();
    ASSERT_EQ(Modes->Calls.size(), 2u);
    EXPECT_EQ(Modes->Calls[1], "nudge 0  0");
    auto moved = StarsRecord(1, {});
    SetNudge(*moved, 0, 0, 0, "");
    Modes->Answer(Reply(moved));
    // The reply alone does not finish the nudge: the completion action is awaited over the
    // following frames, and it must run exactly once.
    StepUntil([&completed] { return completed > 0; }, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Column(0).IsNudgingColumn());
    EXPECT_FALSE(Sheet->IsNudging());
}

// --- Out of turns ---

// Hands every request for the end-game prompt the prompt built here.
class PromptLoader final : public IViewModelSceneLoader {
public:
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }
    GameModeEndGamePromptViewModel* Prompt = nullptr;
    int Requests = 0;

protected:
    void RequestViewModel(std::string, ViewModelHandler handler, LoadingStyle, std::function<void()>) override
    {
        // Counts the request even when no prompt is set, so tests can check that none was made.
        // The handler runs inside the call, which means the prompt has its data before the request
        // returns. Prompt is a plain pointer to a component created in the test world.
        ++Requests;
        if (Prompt)
            handler(*Prompt);
    }
};

class StarsOutOfTurnsTest : public StarsScoreSheetViewModelTest {
protected:
    StarsOutOfTurnsTest()
    {
        // Registered in the constructor, before a test body shows the board, because a board
        // opened without turns asks for its prompt during ShowStars.
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        auto& object = World().CreateGameObject("Prompt");
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(false);
        Loader->Prompt = &object.AddComponent<GameModeEndGamePromptViewModel>();
    }
    // Runs before the base fixture's destructor, so the loader is out of the shared service
    // registry before the rest of the fixture is torn down.
    ~StarsOutOfTurnsTest() override { CommonServiceFactory::Unregister<IViewModelSceneLoader>(); }
    std::shared_ptr<PromptLoader> Loader = std::make_shared<PromptLoader>();
};

TEST_F(StarsOutOfTurnsTest, ABoardOpenedWithoutTurnsOffersMoreTurnsAtOnceWithItsTexts)
{
    auto record = StarsRecord(0, {}, 0);
    ShowStars(0, {}, 0);
    // Read right after ShowStars with no frames stepped by the test: opening with zero turns has
    // no two-second delay, unlike running out after a turn.
    const auto* prompt = Loader->Prompt->StarsPromptDto();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->PromptTitle, "Out of turns");
    EXPECT_EQ(prompt->FooterDescription, "Play on with 3 extra turns!");
    EXPECT_EQ(prompt->CustomButtonTitle, "Play On  0 ");
    EXPECT_EQ(prompt->EventId, "ev");
}

TEST_F(StarsOutOfTurnsTest, TheFooterCountsThePointsMissingToTheTarget)
{
    ShowStars(0, {{StarsId(0, 0), 280}});
    // The target is set relative to the current score, so the missing points are 20 whatever the
    // score adds up to. With the "StarsCombos" objective the sentence about points disappears,
    // although the target is still set.
    Data->Game()->SoloWinConditionScore = Board->PlayerScore() + 20;
    EXPECT_EQ(Sheet->EndGamePromptFooterDescription(*Data), "You're only 20 points away! Play on with 3 extra turns!");
    Data->Game()->Objective = std::make_shared<GameObjectiveDto>();
    Data->Game()->Objective->GameObjectiveTypeId = "StarsCombos";
    EXPECT_EQ(Sheet->EndGamePromptFooterDescription(*Data), "Play on with 3 extra turns!");
    Data->Game()->Player->StarsStatus->OutOfTurnsCostQuantity = 40;
    Data->Game()->Player->StarsStatus->OutOfTurnsCostCommodityKey = "BonusRolls";
    EXPECT_EQ(Sheet->BuyTurnsButtonText(*Data),
        "Play On  40 " + CommodityStringHelper::GetSprite(std::string("BonusRolls")).value_or(""));
}

TEST_F(StarsOutOfTurnsTest, TheLastTurnsReplyOpensThePromptTwoSecondsLaterAndBuyingSpinsAgain)
{
    ShowStars(0, {});
    ASSERT_EQ(Loader->Requests, 0);
    PlayTurn(StarsId(0, 0), {{StarsId(0, 0), 5}}, 1, 0);
    StepUntil([this] { return Loader->Requests > 0; }, 10);
    EXPECT_EQ(Loader->Requests, 1);
    const auto* prompt = Loader->Prompt->StarsPromptDto();
    ASSERT_TRUE(prompt && prompt->CustomButtonAction);
    // The last turn still spins the reels. They must be at rest before the purchase, or the spin
    // awaited after the reply could be the one left over from the turn.
    StepUntil([this] { return !Sheet->IsSpinning(); }, 20);

    prompt->CustomButtonAction();
    ASSERT_FALSE(Modes->Calls.empty());
    EXPECT_EQ(Modes->Calls.back(), "buy  0");
    Modes->Answer(Reply(StarsRecord(1, {{StarsId(0, 0), 5}}, 3)));
    StepUntil([this] { return Sheet->IsSpinning(); }, 3);
    EXPECT_TRUE(Sheet->IsSpinning());
}

TEST_F(StarsOutOfTurnsTest, FinishingFromThePromptEndsTheGameAsThePromptsEnd)
{
    ShowStars(0, {}, 0);
    const auto* prompt = Loader->Prompt->StarsPromptDto();
    ASSERT_TRUE(prompt && prompt->FinishGameAction);
    std::vector<bool> ends;
    GameboardEventRegistrations spy;
    spy.Listen<GameOverEvent>([&ends](const GameOverEvent& evt) { ends.push_back(evt.IsEndGamePromptGameEnd); });
    auto finished = StarsRecord(0, {}, 0);
    finished->Status = PvEGameStatus::Won;
    prompt->FinishGameAction(finished);
    // Comparing the whole list demands exactly one game-over event, marked as coming from the
    // prompt. An unmarked or repeated event would fail.
    EXPECT_EQ(ends, (std::vector<bool> {true}));
}

TEST_F(StarsOutOfTurnsTest, NoPromptForAGameThatIsOver)
{
    auto over = StarsRecord(0, {}, 0);
    // Opened with one turn left, so the opening itself makes no request. The record is then set to
    // zero turns and a won game directly, and the refresh event makes the board look at it again.
    ShowStars(0, {}, 1);
    Data->Game()->Player->StarsStatus->TurnsRemaining = 0;
    Data->Game()->Status = PvEGameStatus::Won;
    DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
    StepFrames(3);
    EXPECT_EQ(Loader->Requests, 0);
}

// --- The combo overlay, the tip rows and the skin ---

TEST_F(StarsScoreSheetViewModelTest, ComboOverlayTextsByLinesAndBonuses)
{
    struct Case {
        int Rows;
        std::vector<std::int32_t> Bonuses;
        std::string Combo;
        std::string Score;
    };
    // The bonus is picked by the number of lines: three lines take the third entry, 300, and one
    // line the first, 50. Five lines read "Ultimate" and take the fifth entry, 1000, or zero
    // points when the list ends earlier.
    const std::vector<Case> cases {
        {3, {50, 150, 300}, "3 Row", "300 Points"},
        {1, {50, 150, 300}, "1 Row", "50 Points"},
        {5, {50, 150, 300, 600, 1000}, "Ultimate", "1000 Points"},
        {5, {50, 150, 300}, "Ultimate", "0 Points"},
    };
    for (const Case& c : cases) {
        // A new overlay for each case, so the checks before SetData see the state without a model:
        // an empty combo text and "0 Points".
        auto& object = World().CreateGameObject("Overlay");
        object.AddComponent<uikit::RectTransform>();
        auto& overlay = object.AddComponent<StarsComboOverlayViewModel>();
        EXPECT_EQ(overlay.ComboText(), "");
        EXPECT_EQ(overlay.ComboScoreText(), "0 Points");
        overlay.SetData(engine::Value::Boxed(std::make_shared<StarsComboOverlayModel>(c.Rows, c.Bonuses)));
        EXPECT_EQ(overlay.ComboText(), c.Combo);
        EXPECT_EQ(overlay.ComboScoreText(), c.Score);
    }
}

} // namespace
} // namespace ruvo::ui
