/*
 * These tests drive the opponent's dice tray with domain events and stepped frames, and check when
 * it shows, what its banner says and when it leaves. The tray tests put a board into Service,
 * build the tray, announce the board's arrival and then ask for the replay. The fixture holds the
 * tray and the game record that these steps share. One test compares a software-drawn picture with
 * a stored one, and the last test looks at the score labels of two cells instead of the tray.
 */
#include "features/presentation/OpponentDazuRollsViewModel.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/DazuTrayTestSupport.h"
#include "features/presentation/OpponentDazuTrayScene.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace presentationtest;
using namespace testing_screen;

// Opponent stays null until BuildOpponentTray has run, so Shown and SecondsUntilShown may be
// called only after it. BoardComesIn announces whatever board Service holds, which
// OpenWithOpponentRoll puts there.
class OpponentReplayTest : public DazuTrayFixture {
protected:
    OpponentDazuRollsViewModel& BuildOpponentTray()
    {
        // The tray is loaded by hand: one frame passes after it is built, then OnLoaded is called.
        // The first test expects it to be hidden from then on, until a replay shows it.
        Opponent = &BuildOpponentDazuTray(World(), Canvas->GetGameObject(), scenes::Centered(700, 200, 0, 0));
        StepFrames(1);
        Opponent->OnLoaded();
        return *Opponent;
    }

    // A head-to-head game of that type in which the opponent scored 3 3 3 4 4, by default as a full house for 25.
    std::shared_ptr<DynamicGameboard> OpenWithOpponentRoll(GameType type, const char* name = "bob",
        RollCategory category = RollCategory::FullHouse, bool devicePlayersTurn = true)
    {
        Record = MakeGame(std::vector<std::int32_t>(15, 2));
        Record->Player2->State->TurnCount = 3;
        Record->Player2->DisplayName = name;
        Record->Player2->LastRoll = std::make_shared<LastRollDto>();
        Record->Player2->LastRoll->Ruvo = std::vector<std::int32_t> {3, 3, 3, 4, 4};
        Record->Player2->LastRoll->Category = category;
        // The points are a fixed 25 and do not follow the category or the dice, so a roll opened
        // as Threes also carries 25.
        Record->Player2->LastRoll->Points = 25;
        // Both fields change together: the opponent becomes the current player and the outcome is
        // a loss. The towers case uses this record for the last opponent turn.
        if (!devicePlayersTurn) {
            Record->CurrentPlayerId = OpponentUserId;
            Record->Outcome = GameOutcome::Lost;
        }
        auto board = std::make_shared<DynamicGameboard>(std::make_shared<HeadToHeadGame>(Record, type),
            std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
            std::make_shared<LocalRollService>(), true, nullptr);
        // Tray and test must speak of the same board, so the one made here becomes the service's
        // board before any event names it.
        Service->Board = board;
        return board;
    }

    void BoardComesIn() { DomainEvents::Raise(OnGameboardWillTransitionInEvent(Service->Board, true, false)); }
    void BeginReplay() { DomainEvents::Raise(BeginOpponentRollAnimationEvent {}); }
    bool Shown() const { return Opponent->GetGameObject().ActiveSelf(); }
    double Now() { return World().GetTime().ScaledTime(); }
    // Steps until the tray shows (or the limit passes); the time it took.
    double SecondsUntilShown(double limit)
    {
        // The tray is looked at before the first step, so one that already shows gives 0. A tray
        // that never shows gives the limit or up to a frame more, so a caller tells a timeout by a
        // result near the limit.
        const double start = Now();
        while (!Shown() && Now() - start < limit)
            StepFrames(1);
        return Now() - start;
    }

    OpponentDazuRollsViewModel* Opponent = nullptr;
    std::shared_ptr<GameDto> Record;
};

TEST_F(OpponentReplayTest, ThresholdMessagesHoldTheReplayAtMostTwoSecondsAndItsEndReleasesItAtOnce)
{
    // Frames of 10 ms keep the measuring error small; the tolerance of 0.03 s below is three
    // frames.
    FrameInterval = std::chrono::milliseconds(10);
    OpenWithOpponentRoll(GameType::PvP);
    BuildOpponentTray();
    EXPECT_FALSE(Shown()) << "hidden after the load step";
    BoardComesIn();

    // The hold is counted from the message and not from the request. The message starts at 0 s and
    // the replay is asked for at 0.5 s, so a wait of 1.5 s more puts the tray on screen at 2 s.
    DomainEvents::Raise(HighScoreThresholdEvent::Instance());
    AdvanceTime(0.5);
    BeginReplay();
    EXPECT_NEAR(SecondsUntilShown(3), 1.5, 0.03);

    // A message that ends frees the dice at once.
    Opponent->GetGameObject().SetActive(false);
    // The tray was hidden by hand so that Shown can tell the second replay from the first. Only
    // 0.3 s of the two-second hold has passed when the message ends, so the hold running out
    // cannot be what shows the tray.
    DomainEvents::Raise(MediumScoreThresholdEvent::Instance());
    BeginReplay();
    AdvanceTime(0.3);
    EXPECT_FALSE(Shown());
    DomainEvents::Raise(AnimationEndedEvent(nullptr, "ThresholdMessage"));
    EXPECT_LE(SecondsUntilShown(1), 0.05);
}

TEST_F(OpponentReplayTest, TheBannerNamesTheOpponentAsPlainTextAndTheDiceShowTheirValues)
{
    // The name holds tags on purpose: put into the banner unescaped, they would be read as markup
    // and vanish from the shown text.
    OpenWithOpponentRoll(GameType::PvP, "<b>bob</b>");
    BuildOpponentTray();
    // The listener is added before the replay so that Raised also holds the triggers that start
    // the dice.
    Opponent->AddListener(Raised);
    BoardComesIn();
    BeginReplay();
    StepFrames(2);
    ASSERT_TRUE(Shown());
    const std::string banner = Opponent->OpponentRoll();
    EXPECT_EQ(banner, uikit::RichText::Escape("<b>bob</b>") + " played 25, Full House");
    // Joining the text of the parsed runs gives what a reader sees, without markup, and it is
    // compared with the name as typed.
    std::u32string shown;
    for (const auto& run : uikit::RichText::Parse(banner))
        shown += run.Text;
    EXPECT_EQ(shown, uikit::RichText::DecodeUtf8("<b>bob</b> played 25, Full House"))
        << "the name shows as typed, never as markup";
    // Each die's trigger carries its face as sideIndex, so the faces in the order of the triggers
    // must repeat the dice of the last roll.
    std::vector<int> faces;
    for (const auto& trigger : Raised.Triggers)
        if (trigger.Tag.find("DieRoll") != std::string::npos)
            faces.push_back(trigger.Data.Get<Dazu3DRotationData>().sideIndex);
    EXPECT_EQ(faces, (std::vector<int> {3, 3, 3, 4, 4}));
    EXPECT_TRUE(Opponent->AreDazuReady());
}

TEST_F(OpponentReplayTest, WhoseTurnItIsDecidesWhetherTheTrayStaysOrLeavesAtOnce)
{
    // The tray leaves in every case, and the flag tells only whether it is still there after two
    // seconds. Pass and play also expects an empty banner.
    struct Case {
        const char* Name;
        GameType Type;
        bool DevicePlayersTurn;
        bool StaysForTheDelay;
        const char* Banner;
    };
    const Case cases[] = {
        {"head to head", GameType::PvP, true, true, "bob played 25, Full House"},
        {"towers, last opponent turn", GameType::DMS, false, true, "bob played 25, Full House"},
        {"pass and play", GameType::Local, true, false, ""},
    };
    for (const auto& c : cases) {
        OpenWithOpponentRoll(c.Type, "bob", RollCategory::FullHouse, c.DevicePlayersTurn);
        BuildOpponentTray();
        // New journals for each case keep the events of the earlier cases out of the counts below.
        Journal<OpponentRollWillTransitionOutEvent> leaving;
        Journal<OpponentDazuAnimationEndedEvent> ended;
        BoardComesIn();
        BeginReplay();
        StepFrames(2);
        EXPECT_EQ(Opponent->OpponentRoll(), c.Banner) << c.Name;
        // Two seconds in, a leaving event must be there exactly when the tray does not stay. Five
        // seconds later both kinds must have left, and just once.
        AdvanceTime(2);
        EXPECT_EQ(leaving.Events.empty(), c.StaysForTheDelay) << c.Name;
        AdvanceTime(5);
        ASSERT_EQ(leaving.Events.size(), 1u) << c.Name;
        EXPECT_EQ(leaving.Events[0].CellId, 9) << c.Name; // a full house's cell on the classic sheet
        EXPECT_EQ(leaving.Events[0].RollCategory, RollCategory::FullHouse) << c.Name;
        EXPECT_EQ(ended.Events.size(), 1u) << c.Name;
        EXPECT_FALSE(ended.Events[0].IsTutorial) << c.Name;
        EXPECT_FALSE(Shown()) << c.Name;
        // The old tray has to be gone before the next case raises its events, or it could answer
        // them as well. The frame lets the destruction take effect.
        World().Destroy(&Opponent->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(OpponentReplayTest, ASkinThatNeverArrivesGivesWayToTheDefaultSkin)
{
    OpenWithOpponentRoll(GameType::PvP);
    BuildOpponentTray();
    // With the answers held back, the load of the opponent's skin stays open and only the wait
    // limit can let the replay go on.
    Assets->HoldAnswers = true;
    Opponent->CurrentTheme = "Ember.Dazu"; // another skin than the opponent's, so that it loads
    BoardComesIn();
    BeginReplay();
    // The two steps of time bracket the limit: half a second before it the tray is still hidden,
    // half a second after it the tray shows.
    AdvanceTime(OpponentDazuRollsViewModel::SkinWaitLimitSeconds - 0.5);
    EXPECT_FALSE(Shown());
    AdvanceTime(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Opponent->LoadedSkin(), DazuSkin::GetDefault());
}

TEST_F(OpponentReplayTest, TheBoardLeavingHidesTheTrayAndDropsTheReplayRegistration)
{
    OpenWithOpponentRoll(GameType::PvP);
    BuildOpponentTray();
    BoardComesIn();
    // The board leaves after it has come in but before the replay is asked for, so the request
    // must find nobody registered for it.
    DomainEvents::Raise(OnGameboardWillTransitionOutEvent(Service->Board));
    BeginReplay();
    // A full second gives a replay that started by mistake the time to show itself.
    AdvanceTime(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Opponent->IsReplaying());
}

// The opponent tray with its banner, drawn by the software back end on a 375 x 667 portrait screen.
class OpponentTrayScreenshotTest : public OpponentReplayTest {
protected:
    // The order of these members matters, as they are built from top to bottom: the screen size is
    // in force before the UI system is made, and Backend exists when Ui takes it.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(OpponentTrayScreenshotTest, TheTrayShowsTheOpponentsDiceUnderTheBanner)
{
    OpenWithOpponentRoll(GameType::PvP);
    BuildOpponentTray();
    BoardComesIn();
    BeginReplay();
    AdvanceTime(1.0);
    ASSERT_TRUE(Shown());
    const auto image = Backend->ReadScreen();
    ASSERT_TRUE(image);
    const std::string name = "OpponentDazuTrayBanner";
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_PRESENTATION_SCREENSHOTS) + "/" + name + ".png",
        std::string(RUVO_PRESENTATION_TESTDATA) + "/" + name + ".png", name);
}

// The opponent's score in a cell hides until the opponent's dice land in it and then counts up from zero.
TEST_F(OpponentReplayTest, TheCellsOpponentScoreWaitsForTheLandingInItsOwnCell)
{
    // The last roll counts as Threes here, so the label of that category has a score to hold back
    // while the other has none.
    OpenWithOpponentRoll(GameType::PvP, "bob", RollCategory::Threes);
    auto make = [&](const char* name, std::optional<int> cellId) -> OpponentScoreAnimationAdapter& {
        auto& object = scenes::AddRect(World(), Canvas->GetGameObject(), name, scenes::Centered(100, 50));
        object.AddComponent<uikit::Text>();
        object.AddComponent<TweeningIntOverRichText>();
        auto& adapter = object.AddComponent<OpponentScoreAnimationAdapter>();
        // The score of 9 is what the three threes of the roll add up to, and it is the value the
        // count must end on.
        adapter.SetOpponentScore(9);
        adapter.Init(RollCategory::Threes, cellId);
        return adapter;
    };
    auto& cell = make("Threes", std::nullopt);
    auto& other = make("Fours", std::nullopt);
    // Both labels are made as Threes, and this second Init turns one into Fours, so it no longer
    // matches the opponent's last move and stays visible.
    other.Init(RollCategory::Fours);
    StepFrames(1);
    const auto alpha = [](OpponentScoreAnimationAdapter& a) { return a.GetComponent<uikit::Text>()->GetColor().A; };
    BeginReplay();
    EXPECT_EQ(alpha(cell), 0.0f) << "the opponent's last move waits for its dice";
    EXPECT_EQ(alpha(other), 1.0f);
    // The cells were made without an id, and the landing finds its label by the Threes category.
    DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent(RollCategory::Threes, -1));
    EXPECT_EQ(alpha(cell), 1.0f);
    AdvanceTime(3);
    EXPECT_EQ(cell.GetComponent<TweeningIntOverRichText>()->CurrentValue(), 9);
    EXPECT_EQ(cell.GetComponent<uikit::Text>()->GetText(), "9");
}

} // namespace
} // namespace ruvo::ui
