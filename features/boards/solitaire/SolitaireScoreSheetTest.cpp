/*
 * Runs the real score sheet scene against scripted services and a clock that the tests move by
 * hand. The fixtures build on one another: the base opens a game from a record, SolitaireSheetTest
 * adds the draw service and scene loader, and later fixtures add the scoring of a last card, the
 * end-of-game prompt or draw steps that finish on command. A test usually opens a record, builds
 * the sheet, transitions in, then acts and steps frames or time. Record, Data and Board are shared
 * by the test and the views, so an edited record goes through UpdateGameData before the views are
 * checked.
 */
#include "features/boards/solitaire/SolitaireTestSupport.h"

#include "core/games/PlayedGameTurnDto.h"
#include "core/live_events/GameEventResponse.h"
#include "features/boards/solitaire/SolitaireEndCelebratoryViewModel.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/gameboard/GameModeEndGamePromptViewModel.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/gameboard/GameboardEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace ruvo::ui {
namespace {

using namespace testing_solitaire;

// Draws answered at once by the test: a reply of the same game with the drawn card's new category, or no reply.
class ScriptedDraws final : public IGameboardGameModes {
public:
    // The Stars calls belong to another mode; they are here because the interface demands them.
    void StarsRespin(GameEventType, const std::string&, ReplyCallback) override { }
    void StarsNudge(GameEventType, const std::string&, int, const std::string&, int, ReplyCallback) override { }
    void StarsBuyTurns(GameEventType, const std::string&, const std::string&, int, ReplyCallback) override { }
    void SolitaireDraw(
        GameEventType, const std::string& eventId, int cellId, int, const std::string&, ReplyCallback callback) override
    {
        // Noted before the reply, so requests still on their way and failed ones count too.
        Draws.push_back(eventId + " " + std::to_string(cellId));
        // With Hold set the callback is kept for the test to answer later, or never. Otherwise the
        // reply arrives inside the call, before the tap that caused it returns.
        if (Hold) {
            Held = std::move(callback);
            return;
        }
        // A null Next is the answer of a failed draw.
        callback(Next);
    }
    // Reports the warning as dismissed at once, so whatever waits behind it goes on without a
    // popup.
    void CheckEndOfGameWarning(GameEventType, std::function<void()> onDismissed) override { onDismissed(); }
    std::vector<std::string> Draws;
    std::shared_ptr<GameEventResponse> Next;
    bool Hold = false;
    ReplyCallback Held;
};

class SolitaireSheetTest : public SolitaireFixture {
protected:
    SolitaireSheetTest()
    {
        // Both services must be in place before a test builds the sheet. The members are already
        // initialised when this body runs, so the pointers registered are not null.
        CommonServiceFactory::Register<IGameboardGameModes>(Modes);
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
    }
    ~SolitaireSheetTest() override
    {
        // Taken out again in reverse order, before the base fixture is torn down, so that no later
        // test meets this one's services.
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        CommonServiceFactory::Unregister<IGameboardGameModes>();
    }

    // Starts from a fresh record and not from the test's current one: changes a test has made to
    // Record are absent from the reply.
    std::shared_ptr<GameEventResponse> DrawReply(RollCategory newCategory, int cellId)
    {
        auto reply = std::make_shared<GameEventResponse>();
        reply->Game = SolitaireRecord();
        for (auto& cell : *reply->Game->GameLayout->SolitaireLayout->GameCells)
            if (cell->GameCellId == cellId)
                cell->Category = newCategory;
        // The reply uses up the draw, as a turn allows one. A test that wants a second draw has to
        // set DrawAvailable again.
        reply->Game->Player->SolitaireDrawStatus->DrawAvailable = false;
        reply->Game->Player->SolitaireDrawStatus->FreeDrawsCount = 0;
        return reply;
    }

    std::shared_ptr<ScriptedDraws> Modes = std::make_shared<ScriptedDraws>();
    std::shared_ptr<HandingSceneLoader> Loader = std::make_shared<HandingSceneLoader>();
};

TEST_F(SolitaireSheetTest, ThePilesPriceTextInEachCase)
{
    OpenSolitaire(SolitaireRecord());
    auto& sheet = BuildSheet();
    const std::string gem = CommodityStringHelper::GetSprite(std::string("Gems")).value_or("");
    struct Case {
        int Free;
        int Owned;
        std::string Text;
        bool Affordable;
    };
    // The price is 5 gems. Owning 5 is just enough and 4 turns the text to "MORE".
    // CanAffordDrawCost looks at the gems alone: with one free draw and no gems the text is "FREE"
    // and the result is still false.
    const std::vector<Case> cases {
        {2, 10, "FREE x2", true},
        {1, 0, "FREE", false},
        {0, 10, "5 " + gem, true},
        {0, 5, "5 " + gem, true},
        {0, 4, "MORE " + gem, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text + " with " + std::to_string(c.Owned));
        Record->Player->SolitaireDrawStatus->FreeDrawsCount = c.Free;
        Data->UpdateGameData(Record);
        SetGems(c.Owned);
        EXPECT_EQ(sheet.SolitaireDrawCostText(), c.Text);
        EXPECT_EQ(sheet.CanAffordDrawCost(), c.Affordable);
        EXPECT_EQ(sheet.FreeDrawCount(), c.Free);
    }
    CommonServiceFactory::Unregister<InventoryService>();
    EXPECT_FALSE(sheet.CanAffordDrawCost()) << "no inventory, no purchase";
    // An inventory goes back in, so the checks that follow differ by the missing board and not by
    // a missing service.
    CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
    // Without a board the getters must fall back to 0, false and an empty key.
    Service->Board.reset();
    EXPECT_EQ(sheet.FreeDrawCount(), 0);
    EXPECT_FALSE(sheet.IsDrawAvailable());
    EXPECT_EQ(sheet.DrawCostCommodityKey(), "");
}

TEST_F(SolitaireSheetTest, PileTapsStartAndCancelDrawModeOpenTheStoreOrDoNothing)
{
    OpenSolitaire(SolitaireRecord());
    auto& sheet = BuildSheet();
    TransitionIn();
    Announcements heard(sheet);
    EventLog events;
    events.Add<SolitaireDrawCardEvent>();
    std::vector<PopupType> popups;
    GameboardEventRegistrations listen;
    listen.Listen<PopupEvent>([&](const PopupEvent& event) { popups.push_back(event.Type); });
    std::vector<bool> drawing;
    listen.Listen<SolitaireDrawCardEvent>(
        [&](const SolitaireDrawCardEvent& event) { drawing.push_back(event.IsDrawing); });

    // The record offers a free draw, so the first tap enters draw mode without asking for gems.
    sheet.OnDrawCardClicked();
    EXPECT_TRUE(sheet.IsDrawingSolitaire());
    EXPECT_EQ(heard.TriggerCount("StartDrawCard"), 1);
    sheet.OnDrawCardClicked();
    EXPECT_FALSE(sheet.IsDrawingSolitaire()) << "a second tap cancels";
    EXPECT_EQ(heard.TriggerCount("FinishDrawCard"), 1);
    EXPECT_EQ(drawing, (std::vector<bool> {true, false}));

    // A new roll ends draw mode.
    sheet.OnDrawCardClicked();
    Board->Roll();
    EXPECT_FALSE(sheet.IsDrawingSolitaire());
    EXPECT_EQ(heard.TriggerCount("FinishDrawCard"), 2);

    // No free draw and too few gems: the gameboard store instead.
    Record->Player->SolitaireDrawStatus->FreeDrawsCount = 0;
    Data->UpdateGameData(Record);
    SetGems(2);
    sheet.OnDrawCardClicked();
    EXPECT_FALSE(sheet.IsDrawingSolitaire());
    EXPECT_EQ(popups, (std::vector<PopupType> {PopupType::StoreFront}));

    // Nothing while submitting, after the game, or when the server allows no draw.
    SetGems(10);
    Submitter->Submitting = true;
    sheet.OnDrawCardClicked();
    // Each obstacle is removed before the next is set up; otherwise an earlier one could hide that
    // a later check has stopped working.
    Submitter->Submitting = false;
    Record->Status = PvEGameStatus::Lost;
    Data->UpdateGameData(Record);
    sheet.OnDrawCardClicked();
    Record->Status = PvEGameStatus::Playing;
    Record->Player->SolitaireDrawStatus->DrawAvailable = false;
    Data->UpdateGameData(Record);
    sheet.OnDrawCardClicked();
    EXPECT_FALSE(sheet.IsDrawingSolitaire());
    // The two starts are the first tap and the one ended by the roll; none of the refused taps
    // added another.
    EXPECT_EQ(heard.TriggerCount("StartDrawCard"), 2);
    EXPECT_EQ(popups.size(), 1U);

    std::vector<TactileFeedbackEvent> feedback;
    listen.Listen<TactileFeedbackEvent>([&](const TactileFeedbackEvent& event) { feedback.push_back(event); });
    sheet.OnGrayedOutDrawCardClicked();
    ASSERT_EQ(feedback.size(), 1U);
    EXPECT_EQ(feedback[0].Message, "Only one draw per turn");
    EXPECT_FLOAT_EQ(feedback[0].IdleTime(), 1.0f);
}

TEST_F(SolitaireSheetTest, ScreenBuildsRowsStacksAndCardsWithTheirPlaces)
{
    auto record = SolitaireRecord();
    // Card 3 is alone in its stack, so scoring it before the game opens gives a board with a stack
    // already cleared.
    SetPoints(*record, 3, 25);
    OpenSolitaire(record);
    EventLog cleared;
    cleared.Add<SolitaireStackClearedEvent>();
    auto& sheet = BuildSheet();
    TransitionIn();
    // The copies made by the lists are counted; the template row and stack under their inactive
    // holders are not.
    ASSERT_EQ(sheet.GetGameObject().GetComponentsInChildren<SolitaireRowViewModel>().size(), 2U);
    ASSERT_EQ(sheet.GetGameObject().GetComponentsInChildren<SolitaireStackViewModel>().size(), 3U);
    // Anchors, arrows and colours by place and category; the board hands the highest indexes (1 row, 1 column).
    struct Case {
        int Id;
        bool Top, Bottom, Left, Right, Contained, Invisible;
        GameboardSubmitToolViewModel::ArrowLocation Arrow;
        const char* Anchor;
        engine::Color Corner;
        const char* Number;
    };
    using Arrow = GameboardSubmitToolViewModel::ArrowLocation;
    const engine::Color red {0.68f, 0.12f, 0.17f, 1};
    const engine::Color white {1, 1, 1, 1};
    // Cards 1 and 2 share a stack, 3 is alone to their right, 4 and 5 lie in the lower row. Card 2
    // covers card 1, so 2 shows its front and 1 its back. Cards of the top row use the "TipUpper"
    // anchors with the arrow on the tooltip's top; the bottom row is the mirror image.
    const std::vector<Case> cases {
        {1, true, false, true, false, false, false, Arrow::Top, "TipUpperLeft", red, "1"},
        {2, true, false, true, false, true, false, Arrow::Top, "TipUpperLeft", red, "2"},
        {3, true, false, false, true, true, true, Arrow::Top, "TipUpperRight", red, ""},
        {4, false, true, true, false, false, false, Arrow::Bottom, "TipLowerLeft", white, ""},
        {5, false, true, true, false, true, false, Arrow::Bottom, "TipLowerLeft", red, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        auto* card = CardView(c.Id);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->IsTop(), c.Top);
        EXPECT_EQ(card->IsBottom(), c.Bottom);
        EXPECT_EQ(card->IsLeft(), c.Left);
        EXPECT_EQ(card->IsRight(), c.Right);
        EXPECT_EQ(card->ContainerVisible(), c.Contained) << "the top card and those above it";
        EXPECT_EQ(card->IsCellInvisible(), c.Invisible) << "scored with points: left the stack";
        EXPECT_EQ(card->ScoreTipArrowLocation(), c.Arrow);
        ASSERT_TRUE(card->ToolTipLocation());
        EXPECT_EQ(card->ToolTipLocation()->GetGameObject().Name(), c.Anchor);
        EXPECT_EQ(card->CornerImageColor(), c.Corner);
        EXPECT_EQ(card->NumberCategoryText(), c.Number);
    }
    EXPECT_TRUE(CardView(3)->IsNonQuintaraSpecialCategory());
    EXPECT_TRUE(CardView(4)->IsQuintaraCategory());
    EXPECT_TRUE(StackOf(3)->StackCompletion()) << "the opened board shows a cleared stack without animation";
    // A stack that was cleared before the visit must not be celebrated again, so no event may have
    // been raised by opening the board.
    EXPECT_TRUE(cleared.Names.empty());
    EXPECT_EQ(StackOf(3)->CompletionBonusPoints(), "+50");
}

class SolitaireStackClearTest : public SolitaireSheetTest {
protected:
    // Scores the FullHouse card (the lone card of the second stack) as a played turn does.
    void ScoreFullHouse()
    {
        // The data is updated before the event is raised, because the views that react to the
        // event read the points from the data.
        SetPoints(*Record, 3, 25);
        Data->UpdateGameData(Record);
        DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {Board->GameId(), RollCategory::FullHouse, 3, false, 0});
    }
    int Ended(const std::vector<std::string>& names) const
    {
        // Counts by name, since other animations may raise the same event when they end.
        return static_cast<int>(std::count(names.begin(), names.end(), "SolitaireAnimationSequence"));
    }
};

TEST_F(SolitaireStackClearTest, AClearedStackPlaysTheLogoThenItsClearingAndReleasesTheQueue)
{
    OpenSolitaire(SolitaireRecord());
    BuildSheet();
    TransitionIn();
    auto* stack = StackOf(3);
    ASSERT_TRUE(stack);
    Announcements stackHeard(*stack);
    std::vector<bool> clearedEvents;
    std::vector<std::string> ended;
    GameboardEventRegistrations listen;
    listen.Listen<SolitaireStackClearedEvent>(
        [&](const SolitaireStackClearedEvent& event) { clearedEvents.push_back(event.IsCleared); });
    listen.Listen<AnimationEndedEvent>([&](const AnimationEndedEvent& event) { ended.push_back(event.AnimationName); });
    ScoreFullHouse();
    // One frame is far less than the 0.3 s of the card's scored animation, so nothing may have
    // been announced yet.
    StepFrames(1);
    EXPECT_TRUE(clearedEvents.empty()) << "the card's scored animation plays first";
    // Now past those 0.3 s. From here the logo plays for 0.6 s, until about 0.9, and the stack's
    // own clearing for 0.4 s, until about 1.3.
    AdvanceTime(0.4);
    ASSERT_EQ(clearedEvents, (std::vector<bool> {true}));
    EXPECT_EQ(stackHeard.TriggerCount("StackClearOff"), 1);
    // The property may already be true because the points are in the data; the check fails only if
    // the change has been announced as well, which would show it too early.
    EXPECT_FALSE(stack->StackCompletion() && stackHeard.Count("StackCompletion") > 0) << "not before the logo";
    EXPECT_TRUE(Sequencer->HasActionBeenQueued("WaitForSolitaireAnimation"));
    // About 0.7 s in, still before the logo's end at 0.9.
    AdvanceTime(0.3);
    EXPECT_EQ(Ended(ended), 0) << "the logo animation still plays";
    // About 1.7 s in, past the end of the stack's clearing at 1.3.
    AdvanceTime(1.0);
    EXPECT_TRUE(stack->StackCompletion());
    EXPECT_EQ(Ended(ended), 1);
    StepFrames(2);
    EXPECT_FALSE(Sequencer->HasActionBeenQueued("WaitForSolitaireAnimation")) << "the wait ended with the animation";
    EXPECT_TRUE(Loader->Asked.empty()) << "other stacks remain: no celebration";
    // The sequences put together for the clearing sit on the sheet's and the stack's own objects
    // and must be removed afterwards, or each cleared stack would leave one more. The scene's
    // permanent draw sequence is on a child and isn't counted.
    EXPECT_EQ(Sheet->GetGameObject().GetComponents<SequenceableSerialSequence>().size(), 0U);
    EXPECT_EQ(stack->GetGameObject().GetComponents<SequenceableSerialSequence>().size(), 0U);
}

TEST_F(SolitaireStackClearTest, TheLastStackLoadsTheCelebrationBesideItsClearing)
{
    auto record = SolitaireRecord();
    // Scores every card but number 3, so the FullHouse turn clears the last stack.
    for (int id : {1, 2, 4, 5})
        SetPoints(*record, id, 6);
    OpenSolitaire(record);
    BuildSheet();
    auto& celebrationRoot = World().CreateGameObject("Celebration");
    auto& celebration = SolitaireScenes::BuildCelebration(World(), celebrationRoot);
    // The loader hands out what is stored under the view model's name, so the celebration must be
    // there before the last card is scored.
    Loader->Ready["SolitaireEndCelebratoryViewModel"] = &celebration;
    TransitionIn();
    EXPECT_FALSE(Sheet->AreAllStacksCleared());
    ScoreFullHouse();
    // The scored animation's 0.3 s are over and the logo has just begun: the scene is already
    // asked for, so that loading overlaps with the logo, but it isn't shown yet.
    AdvanceTime(0.4);
    EXPECT_TRUE(Sheet->AreAllStacksCleared());
    ASSERT_EQ(Loader->Asked, (std::vector<std::string> {"SolitaireEndCelebratoryViewModel"}));
    EXPECT_FALSE(Sheet->IsInSolitaireCelebratory());
    // About 1.1 s in, after the logo's end at 0.9.
    AdvanceTime(0.7);
    EXPECT_TRUE(Sheet->IsInSolitaireCelebratory()) << "one frame after the logo animation";
    EXPECT_TRUE(Sheet->CelebratoryRenderTexture());
    // The sparks fly for 1.2 s from about 0.9, so they are done near 2.1; this step reaches about
    // 2.6.
    AdvanceTime(1.5);
    EXPECT_FALSE(Sheet->IsInSolitaireCelebratory()) << "the celebration's animation ended";
}

TEST_F(SolitaireStackClearTest, AMissingCelebrationLeavesTheWaitToItsTimeOutAndAnEmptyBoardIsNotFinished)
{
    auto record = SolitaireRecord();
    for (int id : {1, 2, 4, 5})
        SetPoints(*record, id, 6);
    OpenSolitaire(record);
    BuildSheet();
    TransitionIn();
    // Nothing is stored in the loader this time, so the celebration is asked for but its end never
    // comes.
    ScoreFullHouse();
    AdvanceTime(0.5);
    EXPECT_TRUE(Sequencer->HasActionBeenQueued("WaitForSolitaireAnimation"));
    // About 5.8 s after the score. The wait began once the scored animation was over, near 0.3, so
    // its 5 s have run out.
    AdvanceTime(5.3);
    EXPECT_FALSE(Sequencer->HasActionBeenQueued("WaitForSolitaireAnimation")) << "bounded by its 5 s time-out";

    auto empty = SolitaireRecord("solitaire-2");
    // Both the layout's cells and the player's gameboard are emptied, so neither source can still
    // yield a stack.
    empty->GameLayout->SolitaireLayout->GameCells->clear();
    empty->Player->State->Gameboard->clear();
    OpenSolitaire(empty);
    // A check over no stacks at all would pass of itself; the sheet has to treat the empty board
    // as a case of its own.
    EXPECT_FALSE(Sheet->AreAllStacksCleared()) << "a board without stacks has nothing to celebrate";
    Service->Board.reset();
    EXPECT_FALSE(Sheet->AreAllStacksCleared());
}

class SolitairePromptTest : public SolitaireSheetTest {
protected:
    GameModeEndGamePromptViewModel& Prompt()
    {
        auto& parent = World().CreateGameObject("Popups");
        // A plain world object has no rectangle, and the prompt is laid out inside its parent.
        parent.AddComponent<uikit::RectTransform>();
        auto& prompt = BuildGameModeEndGamePrompt(World(), parent);
        // Stored under the name by which the sheet asks for it; a test must call Prompt() before
        // the moment the prompt is due.
        Loader->Ready["GameModeEndGamePromptViewModel"] = &prompt;
        return prompt;
    }
};

TEST_F(SolitairePromptTest, AGameOutOfMovesAsksForThePromptAtOnceAndAFinishedOneNever)
{
    Prompt();
    auto record = SolitaireRecord();
    // Set before the game opens, so the transition in is what brings up the prompt.
    record->Player->State->SolitaireOutOfMoves = true;
    OpenSolitaire(record);
    BuildSheet();
    TransitionIn();
    EXPECT_EQ(Loader->Asked, (std::vector<std::string> {"GameModeEndGamePromptViewModel"}));

    Loader->Asked.clear();
    // The out-of-moves flag is still set on this record, so the finished status alone has to keep
    // the prompt away.
    record->Status = PvEGameStatus::Lost;
    Data->UpdateGameData(record);
    DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
    StepFrames(2);
    EXPECT_TRUE(Loader->Asked.empty());
}

TEST_F(SolitairePromptTest, TheFooterNamesThePointsMissingByObjectiveAndTheButtonThePrice)
{
    const std::string gem = CommodityStringHelper::GetSprite(std::string("Gems")).value_or("");
    auto record = SolitaireRecord();
    SetPoints(*record, 1, 40);
    OpenSolitaire(record);
    auto& sheet = BuildSheet();
    // Read from the board, not written as a number, so the distances of 25 and 60 hold whatever
    // the record's cards add up to.
    const int score = Board->PlayerScore();
    struct Case {
        const char* Objective;
        std::optional<int> SoloWin;
        std::string Footer;
    };
    const std::string playOn = "Draw an extra card to continue playing!";
    const auto away = [](int points) {
        return "You're only " + std::to_string(points) + " points away. Draw an extra card to continue playing!";
    };
    // The points missing are named for the score objective, whose target is 25 above the score,
    // and for a game without objective that has a winning score. Stacks and categories aren't
    // counted in points, so their winning score of 500 must be ignored.
    const std::vector<Case> cases {
        {"SolitaireScore", std::nullopt, away(25)},
        {"SolitaireStacks", 500, playOn},
        {"SolitaireCategory", 500, playOn},
        {nullptr, std::nullopt, playOn},
        {nullptr, score + 60, away(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Objective ? c.Objective : "none");
        // The record is reused from case to case, so the previous objective has to be removed
        // first.
        record->Objective = nullptr;
        if (c.Objective) {
            record->Objective = std::make_shared<GameObjectiveDto>();
            record->Objective->GameObjectiveTypeId = c.Objective;
            record->Objective->TargetCount = score + 25;
        }
        record->SoloWinConditionScore = c.SoloWin;
        Data->UpdateGameData(record);
        EXPECT_EQ(sheet.EndGamePromptFooter(Data.get()), c.Footer);
    }
    EXPECT_EQ(sheet.EndGamePromptFooter(nullptr), playOn);
    EXPECT_EQ(sheet.EndGamePromptButtonTitle(Data.get()), "Use Draw");
    record->Player->SolitaireDrawStatus->FreeDrawsCount = 0;
    EXPECT_EQ(sheet.EndGamePromptButtonTitle(Data.get()), "Use Draw 5 " + gem);
}

TEST_F(SolitairePromptTest, AfterATurnThePromptWaitsForTheBoardsAnimationOrTheNoScoreOne)
{
    Prompt();
    auto record = SolitaireRecord();
    OpenSolitaire(record);
    BuildSheet();
    TransitionIn();
    // Set after the transition in, so that opening the board doesn't already ask for the prompt.
    record->Player->State->SolitaireOutOfMoves = true;
    record->Player->LastRoll = std::make_shared<common::GameTurnDto>(common::GameTurnDto {1, 3, {{{1, 1, 1, 2, 3}}}});
    Data->UpdateGameData(record);
    // A turn that cleared nothing: the no-score wait (3 s at most), then 0.5 s.
    DomainEvents::Raise(GameDataUpdateEvent(Data, Board->GameEventData(), GameDataUpdateContext::NewOpponentTurn));
    // Two entries are queued: the wait for the no-score animation, and behind it the overlay that
    // brings the prompt.
    EXPECT_TRUE(Sequencer->HasActionBeenQueued("SolitaireNoScoreAnimationCompletePromptReady"));
    EXPECT_TRUE(Sequencer->HasActionBeenQueued("ShowEndOfGameOverlay"));
    StepFrames(2);
    EXPECT_TRUE(Loader->Asked.empty()) << "behind the no-score wait";
    // The wait lasts at most 3 s and the pause after it 0.5 s, so 4 s are enough for both.
    AdvanceTime(4.0);
    EXPECT_EQ(Loader->Asked, (std::vector<std::string> {"GameModeEndGamePromptViewModel"}));
}

// The scene's draw steps replaced by steps the test finishes.
class SolitaireDrawTest : public SolitaireSheetTest {
protected:
    // The scene's 0.3 s timer and the lock-in tween are swapped for steps that end when the test
    // says so, which lets each phase be checked for itself. The swap comes before the transition
    // in, so that no draw can have picked up the scene's own steps.
    void Prepare()
    {
        OpenSolitaire(SolitaireRecord());
        auto& sheet = BuildSheet();
        auto& steps = World().CreateGameObject("Steps");
        Pile = &steps.AddComponent<ManualStep>();
        LockIn = &steps.AddComponent<ManualStep>();
        sheet._drawCardSequenceable = engine::Handle<Sequenceable>(Pile);
        sheet._cardLockInSequenceable = engine::Handle<Sequenceable>(LockIn);
        TransitionIn();
    }
    // Draw mode, then a tap on the top card of the first stack (Twos).
    SolitaireCategoryCellViewModel& DrawOnTwos()
    {
        Sheet->OnDrawCardClicked();
        auto* twos = CardView(2);
        EXPECT_TRUE(twos && twos->IsDrawingCard()) << "the top card wiggles";
        // The command behind the card's replace tap area, called directly. Unless Hold is set, the
        // reply has been handled by the time it returns.
        twos->ReplaceCell();
        return *twos;
    }
    // Plain pointers: the steps belong to the world's "Steps" object and are valid while that
    // object lives.
    ManualStep* Pile = nullptr;
    ManualStep* LockIn = nullptr;
};

TEST_F(SolitaireDrawTest, ADrawPlaysThePileTheLockInAndFinishesOnceThenASecondDrawDoesTheSame)
{
    Prepare();
    EXPECT_FALSE(CardView(1)->IsDrawingCard()) << "only top cards wiggle";
    Modes->Next = DrawReply(RollCategory::FullHouse, 2);
    int refreshes = 0;
    GameboardEventRegistrations listen;
    listen.Listen<GameboardRefreshEvent>([&](const GameboardRefreshEvent& event) {
        // The refresh event is raised in other contexts too; the finish of a draw is the one with
        // GameDataRefresh.
        refreshes += event.UpdateContext == GameDataUpdateContext::GameDataRefresh ? 1 : 0;
    });
    auto& twos = DrawOnTwos();
    // No frame has passed yet. The service replied inside the tap, so the request, the drawn card
    // and the cleanup still to do can be checked at once.
    EXPECT_EQ(Modes->Draws, (std::vector<std::string> {"e1 2"}));
    EXPECT_EQ(Sheet->DrawingCellId(), 2);
    ASSERT_TRUE(Sheet->DrawCardInfo());
    EXPECT_EQ(Sheet->DrawCardInfo()->CellCategory, RollCategory::FullHouse) << "the drawn card is the reply's";
    EXPECT_TRUE(Sheet->HasDrawCleanup());
    // The sequence starts the pile's step within these frames; nothing further happens until the
    // test finishes it.
    StepFrames(2);
    EXPECT_EQ(Pile->Started, 1);
    EXPECT_FALSE(Sheet->IsLockinCardVisible());
    Pile->Finish();
    StepFrames(1);
    EXPECT_TRUE(Sheet->IsLockinCardVisible()) << "as soon as the pile's animation ends";
    AdvanceTime(0.4); // the card's own fly-out
    EXPECT_EQ(LockIn->Started, 1);
    LockIn->Finish();
    StepFrames(3);
    EXPECT_FALSE(Sheet->IsLockinCardVisible());
    // -1 stands for no draw under way.
    EXPECT_EQ(Sheet->DrawingCellId(), -1);
    EXPECT_FALSE(Sheet->HasDrawCleanup()) << "the pile's parallel step and the tween target are gone";
    EXPECT_FALSE(Sheet->IsDrawingSolitaire());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(twos.CellCategory(), RollCategory::FullHouse);
    EXPECT_FALSE(SolitaireCategoryCellViewModel::DrawInFlight("solitaire-1"));
    // The step is reset after use, since the next draw plays the same one again.
    EXPECT_EQ(LockIn->Resets, 1);

    // A second draw in the same visit: its own handlers, each run once.
    Record->Player->SolitaireDrawStatus->DrawAvailable = true;
    Data->UpdateGameData(Record);
    Modes->Next = DrawReply(RollCategory::Sixes, 2);
    DrawOnTwos();
    StepFrames(2);
    Pile->Finish();
    AdvanceTime(0.4);
    LockIn->Finish();
    StepFrames(3);
    // Handlers left over from the first draw would raise the count to 3 here.
    EXPECT_EQ(refreshes, 2) << "the first draw's finish did not run again";
    EXPECT_EQ(LockIn->Resets, 2);
    EXPECT_EQ(Pile->Started, 2);
}

TEST_F(SolitaireDrawTest, OneDrawAtATimeAndAFailedDrawEndsDrawMode)
{
    Prepare();
    // The reply stays open, so the draw is in flight for as long as the test wants.
    Modes->Hold = true;
    DrawOnTwos();
    // A top card of another stack: the lock applies to the whole game and not just to the card
    // first tapped.
    CardView(3)->ReplaceCell();
    EXPECT_EQ(Modes->Draws.size(), 1U) << "a second tap while the reply is on its way does nothing";
    EXPECT_TRUE(SolitaireCategoryCellViewModel::DrawInFlight("solitaire-1"));
    // The callback is taken out of the member before it is called, so Held is already empty should
    // the reply lead to another draw.
    auto reply = std::exchange(Modes->Held, nullptr);
    reply(nullptr);
    EXPECT_FALSE(SolitaireCategoryCellViewModel::DrawInFlight("solitaire-1"));
    EXPECT_FALSE(Sheet->IsDrawingSolitaire());
    EXPECT_EQ(Sheet->DrawingCellId(), -1) << "no sequence for a failed draw";
    EXPECT_EQ(Pile->Started, 0);
}

TEST_F(SolitaireDrawTest, LeavingTheBoardMidDrawFinishesItOnceAndFreesTheNextDraw)
{
    Prepare();
    Modes->Next = DrawReply(RollCategory::FullHouse, 2);
    DrawOnTwos();
    // Enough for the pile's step to be running; the board is then left with the draw half played.
    StepFrames(2);
    int refreshes = 0;
    GameboardEventRegistrations listen;
    listen.Listen<GameboardRefreshEvent>([&](const GameboardRefreshEvent& event) {
        refreshes += event.UpdateContext == GameDataUpdateContext::GameDataRefresh ? 1 : 0;
    });
    // The three calls follow the order of a real departure: about to leave, hidden, transition
    // complete. Together they must finish the draw once, not once each.
    Sheet->OnParentWillTransitionOut();
    Sheet->SetIsVisible(false);
    Sheet->HandleParentSegueComplete();
    EXPECT_EQ(Sheet->DrawingCellId(), -1);
    EXPECT_FALSE(Sheet->HasDrawCleanup());
    EXPECT_EQ(refreshes, 1);
    // The abandoned step ends after the board was left, and 8 frames give a leftover handler time
    // to run; the count must stay at 1.
    Pile->Finish();
    StepFrames(8);
    EXPECT_EQ(refreshes, 1) << "the cut-short sequence does not finish the draw a second time";

    // A reply that never comes does not hold back the draws of the next visit.
    Modes->Hold = true;
    Sheet->SetIsVisible(true);
    TransitionIn();
    Record->Player->SolitaireDrawStatus->DrawAvailable = true;
    Data->UpdateGameData(Record);
    DrawOnTwos();
    EXPECT_TRUE(SolitaireCategoryCellViewModel::DrawInFlight("solitaire-1"));
    // Here the first of the three calls is enough to clear the flag. The flag is looked up by game
    // id and not on a card, so if it stayed set it would block the next visit as well.
    Sheet->OnParentWillTransitionOut();
    EXPECT_FALSE(SolitaireCategoryCellViewModel::DrawInFlight("solitaire-1")) << "leaving the board clears the flag";
    TransitionIn();
    Sheet->OnDrawCardClicked();
    CardView(2)->ReplaceCell();
    // The finished draw, the one never answered and this one.
    EXPECT_EQ(Modes->Draws.size(), 3U);
}

} // namespace
} // namespace ruvo::ui
